// The remedy pictures, drawn at 554 x 450 (shown at half size in the
// monograph window): plants as botanical plates grown from a parameter
// record, minerals as lit specimens, and the five animal sources.

#include "Botany.h"
#include "Pictures.h"

#include <QHash>

#include <algorithm>
#include <cmath>

using namespace art;

namespace {

constexpr int kW = 554, kH = 450;
const QPointF kFoot(277, 392);

// ============================================================ plants

using Extra = void (*)(Plate &, const PlantTraits &);

struct PlantRemedy {
  const char *key;
  PlantTraits traits;
  Extra extra = nullptr;     // drawn after the plant, inside its shadow layer
  bool roots = true;
  Extra custom = nullptr;    // replaces the plant altogether
  QPointF foot = kFoot;      // where the plant springs from
};

PlantTraits make(std::initializer_list<std::function<void(PlantTraits &)>> edits)
{
  PlantTraits s;
  for (auto &e : edits)
    e(s);
  return s;
}

// ------------------------------------------------------- special additions

void bryoniaTendrils(Plate &pl, const PlantTraits &)
{
  pl.tendril(QPointF(180, 200), -150, 120, hex("#6a9a4a"));
  pl.tendril(QPointF(380, 160), -30, 110, hex("#6a9a4a"));
  pl.tendril(QPointF(300, 110), -80, 90, hex("#6a9a4a"));
}

void coffeeCherries(Plate &pl, const PlantTraits &)
{
  PlantTraits star;
  star.flower = FlowerShape::Star;
  star.petal = QColor(255, 255, 255);
  star.centre = hex("#f3e6b0");
  for (QPointF f : {QPointF(345, 75), QPointF(362, 92), QPointF(335, 98)})
    pl.flower(f, -60, 13, star);
}

void cocculusBunches(Plate &pl, const PlantTraits &)
{
  const QPointF tops[] = {QPointF(215, 215), QPointF(335, 165), QPointF(260, 300)};
  for (QPointF t : tops) {
    pl.p.setPen(QPen(hex("#6b5a3a"), 1.6));
    pl.p.drawLine(t, t + QPointF(0, 60));
    pl.p.setPen(Qt::NoPen);
    for (int row = 0; row < 6; ++row)
      for (int k = 0; k <= (5 - row) / 2 + 1; ++k) {
        const double w = (5 - row) * 4.5;
        const QPointF c = t + QPointF(-w + k * 2 * w / std::max(1, (5 - row) / 2 + 1) + pl.rng.range(-2, 2), 18 + row * 11);
        pl.berry(c, 7, pl.rng.chance(0.2) ? hex("#5a3a6a") : hex("#2a1a34"), false);
      }
  }
}

void phytolaccaBerries(Plate &pl, const PlantTraits &)
{
  const QPointF tops[] = {QPointF(230, 150), QPointF(330, 205)};
  for (QPointF t : tops) {
    QPainterPath rac;
    rac.moveTo(t);
    rac.quadTo(t + QPointF(20, 40), t + QPointF(12, 110));
    pl.stemLine(rac, 2.5, hex("#b0306a"), false);
    for (int k = 0; k < 12; ++k) {
      const QPointF q = rac.pointAtPercent(0.1 + 0.9 * k / 11.0);
      const int side = k % 2 ? 1 : -1;
      const QPointF b = q + QPointF(side * 8, 4);
      pl.p.setPen(QPen(hex("#c0407a"), 1.2));
      pl.p.drawLine(q, b);
      pl.p.setPen(Qt::NoPen);
      pl.berry(b, 7.5 - k * 0.15, k > 9 ? hex("#6a7a3a") : hex("#2e1030"), false);
      pl.p.setBrush(alpha(hex("#000000"), 0.35));
      pl.p.drawEllipse(b + QPointF(0, 1), 2, 1);
    }
  }
}

void ipecacBerries(Plate &pl, const PlantTraits &)
{
  // a cluster of dark berries below the flower head
  for (int i = 0; i < 6; ++i)
    pl.berry(QPointF(262 + pl.rng.range(-14, 14), 172 + pl.rng.range(-10, 10)), 7, hex("#3a2a70"), false);
}

void rhusAutumn(Plate &pl, const PlantTraits &s)
{
  pl.leaf(QPointF(270, 250), -20, s.leafLength * 0.8, s.leafWidth, LeafShape::Trifoliate, hex("#c8402a"), true);
  pl.leaf(QPointF(285, 330), 200, s.leafLength * 0.75, s.leafWidth, LeafShape::Trifoliate, hex("#d87a2a"), true);
  for (int i = 0; i < 6; ++i)
    pl.berry(QPointF(250 + pl.rng.range(-10, 10), 190 + i * 7), 4.5, hex("#f0ead0"), false);
}

void alliumCepa(Plate &pl, const PlantTraits &)
{
  // green tubular leaves and a flower globe on a tall stalk
  const QPointF neck(235, 255);
  const QColor leafCol = hex("#5a9a4a");
  const double tips[][2] = {{120, 90}, {170, 60}, {330, 80}, {380, 130}};
  for (auto &t : tips) {
    const QPointF end(t[0], t[1]);
    pl.p.setBrush(vgrad(end.y(), neck.y(), lighter(leafCol, 0.15), darker(leafCol, 0.1)));
    pl.p.drawPath(pl.taper(neck, (neck + end) / 2 + QPointF(0, -40), end, 13, 3));
  }
  QPainterPath stalk;
  stalk.moveTo(neck);
  stalk.quadTo(neck + QPointF(10, -100), QPointF(255, 62));
  pl.stemLine(stalk, 5, leafCol, false);
  const QPointF globe(255, 55);
  for (int i = 0; i < 60; ++i) {
    const double a = pl.rng.range(0, 2 * kPi);
    const double r = 28 * std::sqrt(pl.rng.uni());
    const QPointF q = globe + QPointF(std::cos(a) * r, std::sin(a) * r);
    pl.p.setBrush(pl.rng.chance(0.5) ? hex("#f4eef8") : hex("#d8c4e8"));
    for (int k = 0; k < 6; ++k)
      pl.p.drawEllipse(polar(q, 3, k * kPi / 3), 2.2, 2.2);
  }
  // the bulb with its roots
  pl.roots(QPointF(235, 405), 40, hex("#d8c8a0"));
  QPainterPath bulb;
  bulb.moveTo(neck + QPointF(-10, 0));
  bulb.cubicTo(QPointF(215, 300), QPointF(150, 320), QPointF(160, 370));
  bulb.cubicTo(QPointF(170, 410), QPointF(300, 410), QPointF(310, 370));
  bulb.cubicTo(QPointF(320, 320), QPointF(255, 300), neck + QPointF(10, 0));
  bulb.closeSubpath();
  QRadialGradient g(QPointF(205, 335), 110);
  g.setColorAt(0, hex("#d45a8a"));
  g.setColorAt(0.6, hex("#9a2a5e"));
  g.setColorAt(1, hex("#5e1638"));
  pl.p.setBrush(g);
  pl.p.drawPath(bulb);
  pl.p.save();
  pl.p.setClipPath(bulb, Qt::IntersectClip);
  pl.p.setBrush(Qt::NoBrush);
  for (int i = -4; i <= 4; ++i) {
    QPainterPath line;
    line.moveTo(neck);
    line.cubicTo(QPointF(235 + i * 18, 300), QPointF(235 + i * 26, 370), QPointF(235 + i * 12, 405));
    pl.p.setPen(QPen(alpha(i % 2 ? hex("#f0a0c0") : hex("#4a0a28"), 0.45), 1.6));
    pl.p.drawPath(line);
  }
  pl.p.setPen(Qt::NoPen);
  pl.p.setBrush(alpha(QColor(255, 255, 255), 0.25));
  pl.p.drawEllipse(QPointF(200, 330), 16, 34);
  pl.p.restore();
  // a cut half showing the rings
  const QPointF half(405, 372);
  QPainterPath cut = ellipse(half, 62, 40);
  pl.p.setBrush(hex("#8a2050"));
  pl.p.drawPath(cut);
  for (int i = 1; i < 7; ++i) {
    const double f = 1 - i * 0.13;
    pl.p.setBrush(i % 2 ? hex("#f6eaf0") : hex("#e8c0d4"));
    pl.p.drawEllipse(half + QPointF(0, i * 0.8), 58 * f, 37 * f);
  }
  pl.p.setBrush(hex("#f8f0f4"));
  pl.p.drawEllipse(half + QPointF(0, 6), 8, 5);
}

void colocynthis(Plate &pl, const PlantTraits &)
{
  // a trailing vine with cut leaves, yellow flowers and striped gourds
  QPainterPath vine;
  vine.moveTo(40, 300);
  vine.cubicTo(QPointF(140, 240), QPointF(240, 330), QPointF(330, 260));
  vine.cubicTo(QPointF(400, 210), QPointF(470, 250), QPointF(520, 200));
  pl.stemLine(vine, 3.5, hex("#6a8a4a"), true);
  for (int i = 0; i < 7; ++i) {
    const double t = 0.08 + i * 0.13;
    const QPointF q = vine.pointAtPercent(t);
    pl.leaf(q, -90 + (i % 2 ? 35 : -35) + pl.rng.range(-10, 10), 55, 0.7, LeafShape::Lobed, hex("#6a9a5a"));
    if (i % 2)
      pl.tendril(q, 20, 60, hex("#7a9a5a"));
  }
  PlantTraits fl;
  fl.flower = FlowerShape::Cup;
  fl.petal = hex("#f7d93a");
  fl.centre = hex("#d8a020");
  for (double t : {0.3, 0.62, 0.9})
    pl.flower(vine.pointAtPercent(t) + QPointF(0, -22), -90, 16, fl);
  auto gourd = [&](QPointF c, double r, const QColor &a, const QColor &b) {
    pl.p.setBrush(darker(a, 0.1));
    pl.p.drawEllipse(c, r, r * 0.93);
    pl.p.save();
    pl.p.setClipPath(ellipse(c, r, r * 0.93), Qt::IntersectClip);
    for (int i = -5; i <= 5; ++i) {
      QPainterPath band;
      band.moveTo(c + QPointF(0, -r));
      band.quadTo(c + QPointF(i * r * 0.3, 0), c + QPointF(0, r));
      pl.p.setBrush(Qt::NoBrush);
      pl.p.setPen(QPen(b, r * 0.12));
      pl.p.drawPath(band);
    }
    pl.p.setPen(Qt::NoPen);
    QRadialGradient g(c + QPointF(-r * 0.4, -r * 0.4), r * 1.6);
    g.setColorAt(0, QColor(255, 255, 255, 110));
    g.setColorAt(0.5, QColor(255, 255, 255, 0));
    g.setColorAt(1, QColor(0, 0, 0, 80));
    pl.p.setBrush(g);
    pl.p.drawEllipse(c, r, r);
    pl.p.restore();
  };
  gourd(QPointF(300, 350), 58, hex("#6e9a3a"), hex("#e8e0a0"));
  gourd(QPointF(150, 370), 36, hex("#e8b82a"), hex("#f6e07a"));
}

void drosera(Plate &pl, const PlantTraits &)
{
  const QPointF c(277, 360);
  // the rosette lies flat on the ground: leaves in every direction, seen at a slant
  struct L { double a, len, br; };
  std::vector<L> ls;
  const int n = 14;
  for (int i = 0; i < n; ++i)
    ls.push_back({deg(i * 360.0 / n + pl.rng.range(-8, 8)), pl.rng.range(75, 115), pl.rng.range(15, 20)});
  std::sort(ls.begin(), ls.end(), [](const L &a, const L &b) { return std::sin(a.a) < std::sin(b.a); });
  auto leafAt = [&](const L &l) {
    const QPointF blade(c.x() + std::cos(l.a) * l.len, c.y() + std::sin(l.a) * l.len * 0.42 - 10);
    QPainterPath stalk;
    stalk.moveTo(c);
    stalk.quadTo((c + blade) / 2 + QPointF(0, -16), blade);
    pl.p.setBrush(Qt::NoBrush);
    pl.p.setPen(QPen(hex("#8aa050"), 3, Qt::SolidLine, Qt::RoundCap));
    pl.p.drawPath(stalk);
    pl.p.setPen(Qt::NoPen);
    const double br = l.br;
    // tentacles with a drop of dew at each tip
    for (int k = 0; k < 22; ++k) {
      const double ta = deg(k * 360.0 / 22);
      const QPointF from = blade + QPointF(std::cos(ta) * br * 0.6, std::sin(ta) * br * 0.5);
      const QPointF to = blade + QPointF(std::cos(ta) * br * 1.6, std::sin(ta) * br * 1.35);
      pl.p.setPen(QPen(hex("#c42a2a"), 1.3, Qt::SolidLine, Qt::RoundCap));
      pl.p.drawLine(from, to);
      pl.p.setPen(Qt::NoPen);
      pl.p.setBrush(QColor(255, 255, 255, 190));
      pl.p.drawEllipse(to, 2.6, 2.6);
      pl.p.setBrush(QColor(255, 255, 255, 255));
      pl.p.drawEllipse(to + QPointF(-0.8, -0.8), 1.0, 1.0);
    }
    QRadialGradient g(blade, br);
    g.setColorAt(0, hex("#a6c058"));
    g.setColorAt(0.55, hex("#c85a3a"));
    g.setColorAt(1, hex("#9a2626"));
    pl.p.setBrush(g);
    pl.p.drawEllipse(blade, br, br * 0.85);
    for (int k = 0; k < 12; ++k) {
      const QPointF d = blade + QPointF(pl.rng.range(-br * 0.6, br * 0.6), pl.rng.range(-br * 0.5, br * 0.5));
      pl.p.setBrush(QColor(255, 255, 255, 210));
      pl.p.drawEllipse(d, 1.7, 1.7);
    }
  };
  // back leaves, then the flower stalk, then the front leaves
  for (const L &l : ls)
    if (std::sin(l.a) < 0)
      leafAt(l);
  QPainterPath stalk;
  stalk.moveTo(c);
  stalk.cubicTo(c + QPointF(-10, -150), c + QPointF(40, -250), c + QPointF(20, -300));
  stalk.quadTo(c + QPointF(0, -325), c + QPointF(-18, -310));
  pl.stemLine(stalk, 2.6, hex("#a04a3a"), false);
  PlantTraits fl;
  fl.flower = FlowerShape::Cup;
  fl.petal = QColor(255, 255, 255);
  fl.petal2 = hex("#f0d0d8");
  fl.centre = hex("#f0e0a0");
  for (double t : {0.72, 0.82, 0.92})
    pl.flower(stalk.pointAtPercent(t) + QPointF(14, 0), -60, 14, fl);
  for (const L &l : ls)
    if (std::sin(l.a) >= 0)
      leafAt(l);
}

void ignatiaFruit(Plate &pl, const PlantTraits &)
{
  // the pear-shaped fruit and a few of its hard seeds
  const QPointF c(330, 270);
  QPainterPath fruit;
  fruit.moveTo(c + QPointF(0, -60));
  fruit.cubicTo(c + QPointF(30, -60), c + QPointF(25, -20), c + QPointF(45, 10));
  fruit.cubicTo(c + QPointF(70, 50), c + QPointF(40, 85), c + QPointF(0, 85));
  fruit.cubicTo(c + QPointF(-40, 85), c + QPointF(-70, 50), c + QPointF(-45, 10));
  fruit.cubicTo(c + QPointF(-25, -20), c + QPointF(-30, -60), c + QPointF(0, -60));
  pl.p.setPen(QPen(hex("#6a5a3a"), 3));
  pl.p.drawLine(c + QPointF(0, -60), c + QPointF(-10, -95));
  pl.p.setPen(Qt::NoPen);
  QRadialGradient g(c + QPointF(-18, 10), 90);
  g.setColorAt(0, hex("#f2e6a0"));
  g.setColorAt(0.6, hex("#c8c060"));
  g.setColorAt(1, hex("#8a8a3a"));
  pl.p.setBrush(g);
  pl.p.drawPath(fruit);
  pl.p.setBrush(QColor(255, 255, 255, 90));
  pl.p.drawEllipse(c + QPointF(-18, 5), 9, 24);
  for (int i = 0; i < 5; ++i) {
    const QPointF s(150 + i * 38 + pl.rng.range(-6, 6), 395 + pl.rng.range(-6, 6));
    Rng r(uint64_t(i) + 77);
    QPainterPath seed = blob(s, 13, 0.55, 6, r, 0.8);
    pl.p.setBrush(vgrad(s.y() - 12, s.y() + 12, hex("#9a8a70"), hex("#5a4a38")));
    pl.p.drawPath(seed);
    pl.p.setBrush(QColor(255, 255, 255, 70));
    pl.p.drawEllipse(s + QPointF(-4, -4), 4, 2.5);
  }
}

void nuxVomica(Plate &pl, const PlantTraits &)
{
  // orange fruits on the branch, one cut open, and the flat velvety seeds
  const QPointF fruits[] = {QPointF(352, 168), QPointF(392, 205)};
  for (QPointF f : fruits) {
    pl.p.setPen(QPen(hex("#5a4a2a"), 2.5));
    pl.p.drawLine(f + QPointF(-20, -32), f + QPointF(-6, -30));
    pl.p.setPen(Qt::NoPen);
    pl.berry(f, 32, hex("#f08a1a"), false);
  }
  const QPointF cut(180, 320);
  pl.p.setBrush(hex("#e8780a"));
  pl.p.drawEllipse(cut, 46, 40);
  pl.p.setBrush(hex("#fbf2dc"));
  pl.p.drawEllipse(cut, 40, 34);
  for (int i = 0; i < 4; ++i) {
    const QPointF s = cut + QPointF((i % 2 ? 1 : -1) * 14, (i / 2 ? 1 : -1) * 11);
    pl.p.setBrush(hex("#b8b098"));
    pl.p.drawEllipse(s, 11, 9);
  }
  for (int i = 0; i < 4; ++i) {
    const QPointF s(300 + i * 52 + pl.rng.range(-6, 6), 380 + (i % 2) * 14);
    QRadialGradient g(s + QPointF(-5, -5), 26);
    g.setColorAt(0, hex("#d6d2c0"));
    g.setColorAt(1, hex("#8a8670"));
    pl.p.setBrush(g);
    pl.p.drawEllipse(s, 22, 17);
    pl.p.setPen(QPen(QColor(255, 255, 255, 90), 0.8));
    for (int k = 0; k < 18; ++k) {
      const double a = k * kPi / 9;
      pl.p.drawLine(s + QPointF(std::cos(a) * 5, std::sin(a) * 4), s + QPointF(std::cos(a) * 19, std::sin(a) * 14));
    }
    pl.p.setPen(Qt::NoPen);
    pl.p.setBrush(hex("#7a7660"));
    pl.p.drawEllipse(s, 3, 2.5);
  }
}

void lycopodium(Plate &pl, const PlantTraits &)
{
  const QColor green = hex("#4f7f3a");
  auto scaly = [&](const QPainterPath &axis, double w) {
    // a slender axis clothed in fine, forward-pointing needles
    pl.stemLine(axis, w * 0.35, darker(green, 0.2), false);
    const int n = int(axis.length() / 2.2);
    for (int i = 0; i < n; ++i) {
      const double t = double(i) / std::max(1, n - 1);
      const QPointF q = axis.pointAtPercent(t);
      const double a = deg(-axis.angleAtPercent(t));
      const double len = w * (1.4 - 0.6 * t) * pl.rng.range(0.8, 1.15);
      for (int side : {-1, 1}) {
        const QPointF tip = polar(q, len, a + side * pl.rng.range(0.45, 0.75));
        const QColor c = pl.rng.chance(0.35) ? lighter(green, 0.3) : (pl.rng.chance(0.5) ? green : darker(green, 0.18));
        pl.p.setPen(QPen(c, 0.9, Qt::SolidLine, Qt::RoundCap));
        pl.p.drawLine(q, tip);
      }
    }
    pl.p.setPen(Qt::NoPen);
  };
  QPainterPath runner;
  runner.moveTo(30, 380);
  runner.cubicTo(QPointF(150, 350), QPointF(300, 400), QPointF(525, 360));
  scaly(runner, 6);
  const double ts[] = {0.15, 0.32, 0.5, 0.68, 0.85};
  for (int i = 0; i < 5; ++i) {
    const QPointF b = runner.pointAtPercent(ts[i]);
    const double h = pl.rng.range(110, 170);
    const QPointF top = b + QPointF(pl.rng.range(-20, 20), -h);
    QPainterPath up;
    up.moveTo(b);
    up.quadTo(b + QPointF(0, -h * 0.6), top);
    scaly(up, 7);
    // forked side branches
    const QPointF fork = up.pointAtPercent(0.5);
    QPainterPath side;
    side.moveTo(fork);
    side.quadTo(fork + QPointF((i % 2 ? 30 : -30), -20), fork + QPointF((i % 2 ? 40 : -40), -60));
    scaly(side, 6);
    if (i % 2 == 0) {
      // a pair of pale cones on a bare stalk
      pl.p.setPen(QPen(hex("#b8b070"), 2));
      pl.p.drawLine(top, top + QPointF(0, -40));
      pl.p.drawLine(top + QPointF(0, -40), top + QPointF(-10, -55));
      pl.p.drawLine(top + QPointF(0, -40), top + QPointF(10, -55));
      pl.p.setPen(Qt::NoPen);
      for (int side2 : {-1, 1}) {
        const QPointF cc = top + QPointF(side2 * 12, -80);
        QPainterPath cone = roundRect(QRectF(cc.x() - 6, cc.y() - 26, 12, 52), 6);
        pl.p.setBrush(vgrad(cc.y() - 26, cc.y() + 26, hex("#f0e070"), hex("#c8b040")));
        pl.p.drawPath(cone);
        pl.p.setPen(QPen(hex("#a89030"), 0.8));
        for (int k = 0; k < 8; ++k)
          pl.p.drawLine(QPointF(cc.x() - 6, cc.y() - 22 + k * 6), QPointF(cc.x() + 6, cc.y() - 19 + k * 6));
        pl.p.setPen(Qt::NoPen);
      }
    }
  }
  // drifting spores
  for (int i = 0; i < 70; ++i) {
    pl.p.setBrush(QColor(240, 210, 60, int(pl.rng.range(90, 200))));
    pl.p.drawEllipse(QPointF(pl.rng.range(100, 460), pl.rng.range(40, 200)), 1.4, 1.4);
  }
}

void podophyllum(Plate &pl, const PlantTraits &)
{
  const QPointF fork(270, 222);
  QPainterPath stem;
  stem.moveTo(kFoot);
  stem.quadTo(kFoot + QPointF(-5, -100), fork);
  pl.stemLine(stem, 5, hex("#7a9a4a"), false);
  pl.roots(kFoot, 30, hex("#a08060"));
  // a leaf held flat like an umbrella on its stalk, seen a little from above:
  // deeply cut into lobes, each cleft at its tip and drooping at the edge
  auto umbrella = [&](QPointF c, double r, double turn, int lobes) {
    QPainterPath stalk;
    stalk.moveTo(fork);
    stalk.quadTo(QPointF((fork.x() + c.x()) / 2, fork.y() - 10), c);
    pl.stemLine(stalk, 4, hex("#7a9a4a"), false);
    const double tiltY = 0.36, droop = 0.42 * r;
    auto project = [&](double d, double v, double a) {
      const double X = d * std::cos(a) - v * std::sin(a), Y = d * std::sin(a) + v * std::cos(a);
      const double t = d / r;
      return c + QPointF(X, Y * tiltY + droop * t * t);
    };
    struct Lobe { double a; QPainterPath path; QPointF tip; };
    std::vector<Lobe> all;
    for (int i = 0; i < lobes; ++i) {
      const double a = deg(turn + i * 360.0 / lobes);
      const double len = r * (0.92 + 0.08 * std::sin(i * 2.1));
      const double hw = len * 0.23;
      std::vector<QPointF> pts;
      // along one edge out to the tip, the cleft, and back along the other
      const int n = 10;
      for (int k = 0; k <= n; ++k) {
        const double u = 0.05 + 0.9 * k / n;
        const double w = hw * std::pow(std::sin(kPi * std::min(1.0, u * 0.62 + 0.08)), 0.9) * (1 + 0.12 * std::sin(u * 19 + i));
        pts.push_back(project(len * u, -w, a));
      }
      pts.push_back(project(len * 1.0, -hw * 0.28, a));
      pts.push_back(project(len * 0.84, 0, a));
      pts.push_back(project(len * 1.0, hw * 0.28, a));
      for (int k = n; k >= 0; --k) {
        const double u = 0.05 + 0.9 * k / n;
        const double w = hw * std::pow(std::sin(kPi * std::min(1.0, u * 0.62 + 0.08)), 0.9) * (1 + 0.12 * std::sin(u * 23 + i * 1.7));
        pts.push_back(project(len * u, w, a));
      }
      all.push_back({a, smoothClosed(pts), project(len * 0.8, 0, a)});
    }
    // back lobes first
    std::sort(all.begin(), all.end(), [](const Lobe &x, const Lobe &y) { return std::sin(x.a) < std::sin(y.a); });
    const QColor leafCol = hex("#4e8c40");
    for (const Lobe &l : all) {
      const double front = (std::sin(l.a) + 1) / 2;   // 0 at the back .. 1 in front
      const QColor col = mix(lighter(leafCol, 0.16), darker(leafCol, 0.04), front);
      softShadow(pl.p, l.path, QPointF(1, 3), 4, QColor(30, 50, 20, 60));
      QLinearGradient g(c, l.tip);
      g.setColorAt(0, lighter(col, 0.08));
      g.setColorAt(1, darker(col, 0.1 + 0.1 * front));
      pl.p.setBrush(g);
      pl.p.drawPath(l.path);
      // midrib and a few side veins
      pl.p.setBrush(Qt::NoBrush);
      pl.p.setPen(QPen(alpha(lighter(leafCol, 0.45), 0.75), 1.2, Qt::SolidLine, Qt::RoundCap));
      pl.p.drawLine(c, l.tip);
      pl.p.setPen(QPen(alpha(lighter(leafCol, 0.4), 0.45), 0.8, Qt::SolidLine, Qt::RoundCap));
      for (int k = 1; k <= 3; ++k) {
        const QPointF on = c + (l.tip - c) * (k / 4.0);
        for (int side : {-1, 1}) {
          const QPointF dir = QPointF(std::cos(l.a + side * 0.6), std::sin(l.a + side * 0.6) * tiltY);
          pl.p.drawLine(on, on + dir * (r * 0.12));
        }
      }
      pl.p.setPen(Qt::NoPen);
    }
    // where the stalk meets the leaf
    pl.p.setBrush(lighter(leafCol, 0.25));
    pl.p.drawEllipse(c, 3.5, 2.2);
  };
  umbrella(QPointF(180, 142), 100, 8, 7);
  umbrella(QPointF(372, 124), 110, -14, 7);
  // the single nodding flower hangs below, in the fork between the two stalks
  PlantTraits fl;
  fl.flower = FlowerShape::Cup;
  fl.petal = hex("#fbfaf2");
  fl.petal2 = hex("#e8e0c8");
  fl.centre = hex("#e8c040");
  fl.petals = 6;
  QPainterPath ped;
  ped.moveTo(fork);
  ped.quadTo(fork + QPointF(18, 6), fork + QPointF(16, 38));
  pl.stemLine(ped, 2, hex("#7a9a4a"), false);
  pl.flower(fork + QPointF(16, 52), 80, 26, fl);
  pl.berry(QPointF(330, 362), 18, hex("#e8c83a"), false);
}

void chinaBark(Plate &pl, const PlantTraits &)
{
  // quills of dried red-brown bark, the part that is used, laid at the foot
  struct Quill { QPointF c; double a, len, w; };
  const Quill quills[] = {{QPointF(150, 388), -8, 150, 22}, {QPointF(400, 392), 6, 170, 26}, {QPointF(395, 366), -4, 130, 18}};
  for (const Quill &q : quills) {
    pl.p.save();
    pl.p.translate(q.c);
    pl.p.rotate(q.a);
    pl.p.setPen(Qt::NoPen);
    pl.p.setBrush(vgrad(-q.w / 2, q.w / 2, hex("#b86a44"), hex("#5a2a16")));
    pl.p.drawRoundedRect(QRectF(-q.len / 2, -q.w / 2, q.len, q.w), q.w * 0.3, q.w * 0.3);
    pl.p.setPen(QPen(QColor(70, 30, 14, 150), 1.2));
    for (int i = 0; i < 7; ++i) {
      const double x = -q.len / 2 + 10 + pl.rng.range(0, q.len - 20);
      pl.p.drawLine(QPointF(x, -q.w / 2 + 2), QPointF(x + pl.rng.range(-3, 3), q.w / 2 - 2));
    }
    pl.p.setPen(Qt::NoPen);
    // the rolled end, showing the curl of the bark
    pl.p.setBrush(hex("#d89a70"));
    pl.p.drawEllipse(QPointF(q.len / 2 - 2, 0), q.w * 0.22, q.w * 0.48);
    pl.p.setBrush(hex("#6a3018"));
    pl.p.drawEllipse(QPointF(q.len / 2 - 1, 1), q.w * 0.12, q.w * 0.28);
    pl.p.restore();
  }
}

void sarsaparillaVine(Plate &pl, const PlantTraits &)
{
  const QColor vine = hex("#6a9a4a");
  pl.tendril(QPointF(200, 170), -140, 100, vine);
  pl.tendril(QPointF(360, 150), -40, 110, vine);
  pl.tendril(QPointF(320, 250), -20, 80, vine);
  pl.tendril(QPointF(215, 265), -160, 80, vine);
  // umbels of dark berries
  for (QPointF u : {QPointF(170, 235), QPointF(385, 205)}) {
    for (int k = 0; k < 7; ++k) {
      const double a = deg(40 + k * 16);
      const QPointF b = polar(u, 26, a);
      pl.p.setPen(QPen(hex("#7a8a4a"), 1.2));
      pl.p.drawLine(u, b);
      pl.p.setPen(Qt::NoPen);
      pl.berry(b, 6.5, k % 3 ? hex("#1e1a2a") : hex("#4a2a3a"), false);
    }
  }
}

void viburnumBerries(Plate &pl, const PlantTraits &)
{
  // a hanging cluster of translucent scarlet berries from the year before
  const QPointF top(390, 250);
  for (int k = 0; k < 11; ++k) {
    const QPointF b = top + QPointF(pl.rng.range(-22, 22), 14 + pl.rng.range(0, 40));
    pl.p.setPen(QPen(hex("#8a4a2a"), 1));
    pl.p.drawLine(top, b);
    pl.p.setPen(Qt::NoPen);
    pl.berry(b, 8, hex("#d8201a"), false);
  }
}

// ------------------------------------------------------------ the plants

std::vector<PlantRemedy> plantTable()
{
  using S = PlantTraits &;
  std::vector<PlantRemedy> t;
  t.push_back({"aconite", make({[](S s) {
                 s.stems = 2; s.height = 0.78; s.spread = 0.22; s.stem = hex("#5e7f4a"); s.stemWidth = 4.5;
                 s.leaf = LeafShape::Palmate; s.leafColor = hex("#3f7a45"); s.leafLength = 80; s.leaves = 5; s.leafAngle = 58;
                 s.leafTop = 0.5; s.flower = FlowerShape::Hood; s.arrangement = Arrangement::Raceme; s.petal = hex("#4f4fc0");
                 s.flowers = 9; s.flowerSize = 26;
               }})});
  t.push_back({"allium-cepa", {}, nullptr, false, alliumCepa});
  t.push_back({"arnica", make({[](S s) {
                 s.stems = 3; s.height = 0.66; s.spread = 0.32; s.hairy = true; s.leaf = LeafShape::Ovate;
                 s.leafColor = hex("#6e9c4e"); s.leafLength = 64; s.leafWidth = 0.45; s.leaves = 2; s.opposite = true; s.basal = 5;
                 s.leafTop = 0.4; s.flower = FlowerShape::Daisy; s.petal = hex("#f7b52a"); s.centre = hex("#e8901a"); s.petals = 13;
                 s.flowerSize = 46;
               }})});
  t.push_back({"belladonna", make({[](S s) {
                 s.stems = 2; s.height = 0.78; s.spread = 0.45; s.branching = true; s.stem = hex("#6a7a4a");
                 s.leaf = LeafShape::Ovate; s.leafColor = hex("#4f7d3e"); s.leafLength = 95; s.leafWidth = 0.5; s.leaves = 5;
                 s.flower = FlowerShape::Bell; s.arrangement = Arrangement::Axillary; s.petal = hex("#6e3658"); s.petal2 = hex("#8a6a3a");
                 s.flowers = 3; s.flowerSize = 26; s.nodding = true; s.fruit = hex("#15141c"); s.fruitSize = 14; s.fruits = 3;
                 s.fruitCalyx = true;
               }})});
  t.push_back({"bellis", make({[](S s) {
                 s.stems = 4; s.height = 0.42; s.spread = 0.32; s.basal = 9; s.leaves = 0; s.leaf = LeafShape::Ovate;
                 s.leafColor = hex("#5e9a48"); s.leafLength = 72; s.leafWidth = 0.45; s.flower = FlowerShape::Daisy;
                 s.petal = QColor(255, 255, 255); s.petal2 = hex("#f28aa8"); s.centre = hex("#f7c52a"); s.petals = 24; s.flowerSize = 38;
                 s.hairy = true;
               }})});
  t.push_back({"bryonia", make({[](S s) {
                 s.stems = 2; s.height = 0.78; s.spread = 0.9; s.curve = 0.3; s.stem = hex("#6a9a4a"); s.stemWidth = 3;
                 s.leaf = LeafShape::Lobed; s.leafColor = hex("#5a8f45"); s.leafLength = 70; s.leafWidth = 0.6; s.leaves = 6;
                 s.leafAngle = 62; s.flower = FlowerShape::Cup; s.arrangement = Arrangement::Axillary; s.petal = hex("#e8eac0");
                 s.petal2 = hex("#8aa060"); s.centre = hex("#c8c080"); s.flowers = 4; s.flowerSize = 13; s.fruit = hex("#d8322a");
                 s.fruitSize = 7; s.fruits = 4; s.hairy = true;
               }}), bryoniaTendrils});
  t.push_back({"calendula", make({[](S s) {
                 s.stems = 3; s.height = 0.6; s.spread = 0.36; s.hairy = true; s.leaf = LeafShape::Lanceolate;
                 s.leafColor = hex("#7aa85a"); s.leafLength = 70; s.leafWidth = 0.3; s.leaves = 5; s.flower = FlowerShape::DoubleDaisy;
                 s.petal = hex("#f8961e"); s.petal2 = hex("#e8640a"); s.centre = hex("#a84a0a"); s.petals = 16; s.flowerSize = 48;
               }})});
  t.push_back({"chamomilla", make({[](S s) {
                 s.stems = 5; s.height = 0.64; s.spread = 0.2; s.branching = true; s.stemWidth = 2.4; s.stem = hex("#7aa050");
                 s.leaf = LeafShape::Feathery; s.leafColor = hex("#6e9e4e"); s.leafLength = 56; s.leaves = 5; s.leafAngle = 45;
                 s.flower = FlowerShape::Daisy; s.petal = QColor(255, 255, 255); s.centre = hex("#f3c31c"); s.petals = 15;
                 s.flowerSize = 22;
               }})});
  t.push_back({"cocculus", make({[](S s) {
                 s.stems = 1; s.height = 0.82; s.curve = 0.25; s.stem = hex("#6b5a3a"); s.stemWidth = 5; s.leaf = LeafShape::Heart;
                 s.leafColor = hex("#456f3a"); s.leafLength = 88; s.leafWidth = 0.72; s.leaves = 5; s.glossy = true;
               }}), cocculusBunches, false});
  t.push_back({"coffea", make({[](S s) {
                 s.stems = 1; s.height = 0.85; s.lean = 0.45; s.curve = 0.05; s.stem = hex("#7a6a4a"); s.stemWidth = 5;
                 s.leaf = LeafShape::Elliptic; s.leafColor = hex("#2f6b3a"); s.leafLength = 100; s.leafWidth = 0.38; s.leaves = 4;
                 s.opposite = true; s.leafAngle = 62; s.glossy = true; s.leafTop = 0.9; s.fruit = hex("#c8202a"); s.fruits = 6; s.fruitAtNodes = true; s.fruitSize = 10;
                 s.leaves = 5; s.leafLength = 110;
               }}), coffeeCherries, false, nullptr, QPointF(170, 410)});
  t.push_back({"colocynthis", {}, nullptr, false, colocynthis});
  t.push_back({"drosera", {}, nullptr, true, drosera});
  t.push_back({"dulcamara", make({[](S s) {
                 s.stems = 2; s.spread = 0.5; s.height = 0.8; s.curve = 0.3; s.stem = hex("#6a5a3a"); s.stemWidth = 4; s.leaf = LeafShape::Hastate;
                 s.leafColor = hex("#4f7f40"); s.leafLength = 70; s.leafWidth = 0.5; s.leaves = 6; s.flower = FlowerShape::Star;
                 s.arrangement = Arrangement::Cluster; s.petal = hex("#7b4fc0"); s.centre = hex("#ffd23a"); s.flowers = 6;
                 s.flowerSize = 20; s.fruit = hex("#e0301e"); s.fruitSize = 8; s.fruits = 4;
               }})});
  t.push_back({"eupatorium", make({[](S s) {
                 s.stems = 1; s.height = 0.68; s.hairy = true; s.leaf = LeafShape::Perfoliate; s.leafColor = hex("#6a9a50");
                 s.leafLength = 85; s.leafWidth = 0.3; s.leaves = 4; s.leafAngle = 90; s.leafTop = 0.7; s.flower = FlowerShape::Fuzzy; s.branching = true;
                 s.arrangement = Arrangement::Cluster; s.petal = hex("#f6f4ec"); s.petal2 = hex("#dcd8c8"); s.flowers = 16;
                 s.flowerSize = 18;
               }})});
  t.push_back({"euphrasia", make({[](S s) {
                 s.stems = 4; s.height = 0.55; s.spread = 0.3; s.branching = true; s.stemWidth = 2.2; s.stem = hex("#7a5a4a");
                 s.leaf = LeafShape::Serrated; s.leafColor = hex("#5a8a48"); s.leafLength = 32; s.leafWidth = 0.65; s.leaves = 5;
                 s.opposite = true; s.flower = FlowerShape::Tiny; s.arrangement = Arrangement::Axillary; s.petal = QColor(255, 255, 255);
                 s.petal2 = hex("#7a5ac8"); s.centre = hex("#f5d02a"); s.flowerSize = 24; s.flowers = 3;
               }})});
  t.push_back({"gelsemium", make({[](S s) {
                 s.stems = 2; s.height = 0.8; s.spread = 0.5; s.curve = 0.35; s.stem = hex("#6a7a3a"); s.stemWidth = 3;
                 s.leaf = LeafShape::Lanceolate; s.leafColor = hex("#3f7a3f"); s.leafLength = 66; s.leafWidth = 0.3; s.leaves = 5;
                 s.opposite = true; s.glossy = true; s.flower = FlowerShape::Trumpet; s.arrangement = Arrangement::Axillary;
                 s.petal = hex("#f7d21e"); s.petal2 = hex("#e8a80a"); s.flowerSize = 28; s.flowers = 3;
               }})});
  t.push_back({"hypericum", make({[](S s) {
                 s.stems = 3; s.height = 0.66; s.spread = 0.3; s.branching = true; s.stem = hex("#7a7a3a"); s.stemWidth = 3;
                 s.leaf = LeafShape::Elliptic; s.leafColor = hex("#5e8f45"); s.leafLength = 40; s.leafWidth = 0.4; s.leaves = 7;
                 s.opposite = true; s.flower = FlowerShape::Cup; s.arrangement = Arrangement::Cluster; s.petal = hex("#f9cc1a");
                 s.petal2 = hex("#e0a000"); s.centre = hex("#f0b000"); s.flowerSize = 24; s.flowers = 4;
               }})});
  t.push_back({"ignatia", make({[](S s) {
                 s.stems = 1; s.height = 0.8; s.lean = -0.3; s.curve = 0.1; s.stem = hex("#6a5a3a"); s.stemWidth = 5;
                 s.leaf = LeafShape::Ovate; s.leafColor = hex("#3a6e3a"); s.leafLength = 80; s.leafWidth = 0.5; s.leaves = 5;
                 s.opposite = true; s.glossy = true; s.leafTop = 0.95;
               }}), ignatiaFruit, false});
  t.push_back({"ipecac", make({[](S s) {
                 s.stems = 1; s.height = 0.7; s.stem = hex("#6a7a4a"); s.leaf = LeafShape::Ovate; s.leafColor = hex("#3f7035");
                 s.leafLength = 85; s.leaves = 3; s.opposite = true; s.glossy = true; s.flower = FlowerShape::Cup;
                 s.arrangement = Arrangement::Cluster; s.petal = QColor(255, 255, 255); s.centre = hex("#e8e0c0"); s.flowerSize = 12;
                 s.flowers = 12;
               }}), ipecacBerries});
  t.push_back({"ledum", make({[](S s) {
                 s.stems = 3; s.height = 0.64; s.spread = 0.3; s.stem = hex("#7a4a30"); s.stemWidth = 3.5; s.leaf = LeafShape::Linear;
                 s.leafColor = hex("#3a5a30"); s.leafLength = 50; s.leafWidth = 0.14; s.leaves = 10; s.leafAngle = 40;
                 s.flower = FlowerShape::Cup; s.arrangement = Arrangement::Cluster; s.petal = QColor(255, 255, 255);
                 s.centre = hex("#e8d890"); s.flowerSize = 17; s.flowers = 10; s.hairy = true;
               }})});
  t.push_back({"lycopodium", {}, nullptr, false, lycopodium});
  t.push_back({"nux-vomica", make({[](S s) {
                 s.stems = 1; s.height = 0.7; s.lean = 0.5; s.curve = 0.05; s.stem = hex("#6a5a3a"); s.stemWidth = 5;
                 s.leaf = LeafShape::Elliptic; s.leafColor = hex("#3a6a34"); s.leafLength = 78; s.leafWidth = 0.5; s.leaves = 4;
                 s.opposite = true; s.glossy = true; s.leafTop = 0.9;
               }}), nuxVomica, false});
  t.push_back({"phytolacca", make({[](S s) {
                 s.stems = 1; s.height = 0.85; s.stem = hex("#b0306a"); s.stemWidth = 5; s.leaf = LeafShape::Elliptic;
                 s.leafColor = hex("#4f8a3e"); s.leafLength = 95; s.leafWidth = 0.42; s.leaves = 5; s.glossy = true; s.leafTop = 0.65;
                 s.flower = FlowerShape::Cup; s.arrangement = Arrangement::Raceme; s.petal = hex("#f4dce8"); s.centre = hex("#8ab04a");
                 s.flowers = 12; s.flowerSize = 8;
               }}), phytolaccaBerries});
  t.push_back({"podophyllum", {}, nullptr, false, podophyllum});
  t.push_back({"pulsatilla", make({[](S s) {
                 s.stems = 3; s.height = 0.55; s.spread = 0.38; s.hairy = true; s.stem = hex("#7a8a5a"); s.stemWidth = 3.5;
                 s.leaf = LeafShape::Feathery; s.leafColor = hex("#7a9a6a"); s.leafLength = 60; s.basal = 6; s.leaves = 1;
                 s.leafTop = 0.6; s.flower = FlowerShape::Pasque; s.petal = hex("#7e4ab8"); s.centre = hex("#ffd21a");
                 s.flowerSize = 38;
               }})});
  t.push_back({"rhus-tox", make({[](S s) {
                 s.stems = 1; s.height = 0.8; s.curve = 0.3; s.stem = hex("#7a4a3a"); s.stemWidth = 4; s.leaf = LeafShape::Trifoliate;
                 s.leafColor = hex("#4a8a3a"); s.leafLength = 80; s.leaves = 4; s.leafAngle = 52; s.glossy = true; s.leafTop = 0.95;
               }}), rhusAutumn});
  t.push_back({"ruta", make({[](S s) {
                 s.stems = 3; s.height = 0.6; s.spread = 0.3; s.stem = hex("#7a9a7a"); s.leaf = LeafShape::Pinnate;
                 s.leafColor = hex("#7a9e94"); s.leafLength = 62; s.leaves = 6; s.flower = FlowerShape::Cup;
                 s.arrangement = Arrangement::Cluster; s.petal = hex("#ecd41e"); s.petals = 4; s.flowerSize = 16; s.flowers = 6;
                 s.centre = hex("#9aa020");
               }})});
  t.push_back({"sabadilla", make({[](S s) {
                 s.stems = 1; s.height = 0.85; s.stemWidth = 3.5; s.stem = hex("#7a9a4a"); s.leaf = LeafShape::Grass;
                 s.leafColor = hex("#5a8a48"); s.leafLength = 150; s.leafWidth = 0.09; s.basal = 8; s.leaves = 0;
                 s.flower = FlowerShape::Cup; s.arrangement = Arrangement::Raceme; s.petal = hex("#efe8c0"); s.petals = 6;
                 s.centre = hex("#b8a040"); s.flowerSize = 12; s.flowers = 18;
               }})});
  t.push_back({"staphysagria", make({[](S s) {
                 s.stems = 2; s.height = 0.8; s.spread = 0.25; s.hairy = true; s.leaf = LeafShape::Palmate;
                 s.leafColor = hex("#4f7f45"); s.leafLength = 78; s.leaves = 4; s.leafTop = 0.55; s.flower = FlowerShape::Spur;
                 s.arrangement = Arrangement::Raceme; s.petal = hex("#4a5ad0"); s.centre = hex("#2a2a60"); s.flowerSize = 24;
                 s.flowers = 8;
               }})});
  t.push_back({"symphytum", make({[](S s) {
                 s.stems = 2; s.height = 0.7; s.spread = 0.4; s.hairy = true; s.leaf = LeafShape::Lanceolate;
                 s.leafColor = hex("#4f7f3e"); s.leafLength = 105; s.leafWidth = 0.36; s.leaves = 4; s.leafAngle = 40;
                 s.flower = FlowerShape::Tubular; s.arrangement = Arrangement::Cyme; s.petal = hex("#9a5ab0"); s.petal2 = hex("#e6b8e6");
                 s.flowerSize = 27; s.flowers = 5;
               }})});
  t.push_back({"tabacum", make({[](S s) {
                 s.stems = 1; s.height = 0.7; s.stemWidth = 6; s.hairy = true; s.leaf = LeafShape::Elliptic;
                 s.leafColor = hex("#6a9a4a"); s.leafLength = 120; s.leafWidth = 0.45; s.leaves = 5; s.leafAngle = 55;
                 s.leafTop = 0.7; s.flower = FlowerShape::Trumpet; s.arrangement = Arrangement::Cluster; s.petal = hex("#f08ab0");
                 s.petal2 = hex("#c04a7a"); s.flowerSize = 30; s.flowers = 5;
               }})});
  t.push_back({"urtica", make({[](S s) {
                 s.stems = 2; s.height = 0.8; s.spread = 0.3; s.hairy = true; s.leaf = LeafShape::Serrated;
                 s.leafColor = hex("#3f7a3a"); s.leafLength = 66; s.leafWidth = 0.55; s.leaves = 4; s.opposite = true;
                 s.flower = FlowerShape::Catkin; s.arrangement = Arrangement::Axillary; s.petal = hex("#8aaa5a"); s.petal2 = hex("#a8c070");
                 s.flowerSize = 28; s.flowers = 4; s.nodding = true;
               }})});
  t.push_back({"veratrum", make({[](S s) {
                 s.stems = 1; s.height = 0.78; s.stemWidth = 6; s.leaf = LeafShape::Pleated; s.leafColor = hex("#6a9a4a");
                 s.leafLength = 100; s.leafWidth = 0.5; s.leaves = 6; s.leafAngle = 40; s.leafTop = 0.6; s.flower = FlowerShape::Star;
                 s.arrangement = Arrangement::Panicle; s.petal = hex("#dfe8b4"); s.centre = hex("#8a9a40"); s.petals = 6;
                 s.flowerSize = 18; s.flowers = 8;
               }})});
  t.push_back({"china", make({[](S s) {
                 s.stems = 1; s.height = 0.64; s.curve = 0.1; s.stem = hex("#6a4a30"); s.stemWidth = 5; s.branching = true;
                 s.leaf = LeafShape::Elliptic; s.leafColor = hex("#2f6a36"); s.leafLength = 92; s.leafWidth = 0.48; s.leaves = 4;
                 s.opposite = true; s.glossy = true; s.leafTop = 0.8; s.flower = FlowerShape::Tubular; s.arrangement = Arrangement::Panicle;
                 s.petal = hex("#f0a0b8"); s.petal2 = hex("#fbe0e8"); s.flowerSize = 16; s.flowers = 12;
               }}), chinaBark, false, nullptr, QPointF(277, 372)});
  t.push_back({"hamamelis", make({[](S s) {
                 s.stems = 3; s.height = 0.74; s.spread = 0.38; s.curve = 0.25; s.stem = hex("#6a5040"); s.stemWidth = 3.5;
                 s.branching = true; s.leaf = LeafShape::Serrated; s.leafColor = hex("#c89a30"); s.leafLength = 58; s.leafWidth = 0.7;
                 s.leaves = 3; s.leafTop = 0.6; s.flower = FlowerShape::Star; s.arrangement = Arrangement::Axillary; s.petals = 4;
                 s.petal = hex("#f4d21a"); s.centre = hex("#9a5a1a"); s.flowerSize = 26; s.flowers = 4;
               }}), nullptr, false});
  t.push_back({"rumex", make({[](S s) {
                 s.stems = 1; s.height = 0.72; s.stem = hex("#8a5a3a"); s.stemWidth = 4.5; s.leaf = LeafShape::Lanceolate;
                 s.leafColor = hex("#4f8a3e"); s.leafLength = 120; s.leafWidth = 0.22; s.basal = 7; s.leaves = 3; s.leafTop = 0.45;
                 s.flower = FlowerShape::Tiny; s.arrangement = Arrangement::Panicle; s.petal = hex("#a8602a"); s.petal2 = hex("#7a8a3a");
                 s.centre = hex("#6a3a1a"); s.flowerSize = 12; s.flowers = 22;
               }})});
  t.push_back({"sarsaparilla", make({[](S s) {
                 s.stems = 2; s.height = 0.78; s.spread = 0.8; s.curve = 0.35; s.stem = hex("#5a8a3a"); s.stemWidth = 3;
                 s.leaf = LeafShape::Heart; s.leafColor = hex("#3f7a3a"); s.leafLength = 72; s.leafWidth = 0.7; s.leaves = 5;
                 s.leafAngle = 60; s.glossy = true; s.flower = FlowerShape::Star; s.arrangement = Arrangement::Cluster;
                 s.petal = hex("#d8e0a0"); s.centre = hex("#a0a050"); s.petals = 6; s.flowerSize = 12; s.flowers = 8;
               }}), sarsaparillaVine});
  t.push_back({"viburnum", make({[](S s) {
                 s.stems = 3; s.height = 0.6; s.spread = 0.34; s.stem = hex("#7a6a4a"); s.stemWidth = 3.5; s.branching = true;
                 s.leaf = LeafShape::Lobed; s.leafColor = hex("#4a8a3a"); s.leafLength = 66; s.leafWidth = 0.8; s.leaves = 4;
                 s.opposite = true; s.flower = FlowerShape::Cup; s.arrangement = Arrangement::Cluster; s.petal = QColor(255, 255, 255);
                 s.petal2 = hex("#eef2e0"); s.centre = hex("#e8e4b0"); s.flowerSize = 20; s.flowers = 9;
               }}), viburnumBerries, false});
  return t;
}

QImage drawPlant(const PlantRemedy &r, uint64_t seed)
{
  Plate pl(kW, kH, seed);
  pl.paper();
  pl.shadowed([&] {
    if (r.custom) {
      r.custom(pl, r.traits);
      return;
    }
    if (r.roots)
      pl.roots(r.foot, 34, hex("#a08060"));
    pl.grow(r.traits, r.foot);
    if (r.extra)
      r.extra(pl, r.traits);
  });
  return pl.finish();
}

// ========================================================== minerals

class Specimen {
public:
  Specimen(uint64_t seed) : img(canvas(kW, kH)), rng(seed) { begin(p, img); }
  QImage img;
  QPainter p;
  Rng rng;

  void stage(const QColor &centre, const QColor &edge)
  {
    QRadialGradient g(QPointF(kW * 0.5, kH * 0.42), kW * 0.75);
    g.setColorAt(0, centre);
    g.setColorAt(1, edge);
    p.fillRect(QRectF(0, 0, kW, kH), g);
    // a soft floor
    QRadialGradient f(QPointF(kW * 0.5, kH * 0.86), kW * 0.5);
    f.setColorAt(0, alpha(lighter(centre, 0.15), 0.5));
    f.setColorAt(1, alpha(centre, 0));
    p.save();
    p.translate(kW * 0.5, kH * 0.86);
    p.scale(1, 0.22);
    p.translate(-kW * 0.5, -kH * 0.86);
    p.setPen(Qt::NoPen);
    p.setBrush(f);
    p.drawEllipse(QPointF(kW * 0.5, kH * 0.86), kW * 0.5, kW * 0.5);
    p.restore();
  }

  void contact(QPointF c, double rx, double ry, double opacity = 0.5) { groundShadow(p, c, rx, ry, opacity, QColor(10, 10, 20)); }

  // A prism with a pointed end, seen from the side: three visible faces
  // and a pyramid, lit from the upper left.
  void prism(QPointF base, double angleDeg, double len, double w, const QColor &col, double opacity = 1.0, bool pointed = true,
             double tipLen = -1)
  {
    if (tipLen < 0)
      tipLen = w * 0.9;
    p.save();
    p.translate(base);
    p.rotate(angleDeg);  // along +x
    p.setOpacity(opacity);
    const double body = len - (pointed ? tipLen : 0);
    const double h = w / 2;
    QPainterPath left, mid, right, tipL, tipM, tipR;
    left.addPolygon(QPolygonF({QPointF(0, -h), QPointF(body, -h), QPointF(body, -h * 0.35), QPointF(0, -h * 0.35)}));
    mid.addPolygon(QPolygonF({QPointF(0, -h * 0.35), QPointF(body, -h * 0.35), QPointF(body, h * 0.4), QPointF(0, h * 0.4)}));
    right.addPolygon(QPolygonF({QPointF(0, h * 0.4), QPointF(body, h * 0.4), QPointF(body, h), QPointF(0, h)}));
    const QPointF apex(len, pointed ? h * 0.05 : 0);
    if (pointed) {
      tipL.addPolygon(QPolygonF({QPointF(body, -h), apex, QPointF(body, -h * 0.35)}));
      tipM.addPolygon(QPolygonF({QPointF(body, -h * 0.35), apex, QPointF(body, h * 0.4)}));
      tipR.addPolygon(QPolygonF({QPointF(body, h * 0.4), apex, QPointF(body, h)}));
    } else {
      tipM.addPolygon(QPolygonF({QPointF(body, -h), QPointF(body + w * 0.12, -h * 0.4), QPointF(body + w * 0.12, h * 0.5), QPointF(body, h)}));
    }
    p.setPen(Qt::NoPen);
    auto face = [&](const QPainterPath &f, const QColor &c) {
      QLinearGradient g(0, 0, len, 0);
      g.setColorAt(0, darker(c, 0.12));
      g.setColorAt(1, lighter(c, 0.1));
      p.setBrush(g);
      p.drawPath(f);
    };
    face(right, darker(col, 0.35));
    face(mid, col);
    face(left, lighter(col, 0.3));
    p.setBrush(lighter(col, 0.45));
    p.drawPath(tipL);
    p.setBrush(lighter(col, 0.15));
    p.drawPath(tipM);
    p.setBrush(darker(col, 0.2));
    p.drawPath(tipR);
    // edges catching the light
    p.setPen(QPen(alpha(lighter(col, 0.7), 0.7), 1));
    p.drawLine(QPointF(0, -h * 0.35), QPointF(body, -h * 0.35));
    p.drawLine(QPointF(body, -h * 0.35), apex);
    p.setPen(QPen(alpha(QColor(255, 255, 255), 0.55), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(body * 0.25, -h * 0.72), QPointF(body * 0.85, -h * 0.72));
    p.setPen(Qt::NoPen);
    p.restore();
  }

  void cluster(QPointF base, int n, double fanDeg, double minLen, double maxLen, double minW, double maxW, const QColor &col,
               double opacity = 1.0, double hueJitter = 6)
  {
    struct C { double a, len, w; };
    std::vector<C> cs;
    for (int i = 0; i < n; ++i)
      cs.push_back({-90 + rng.range(-fanDeg / 2, fanDeg / 2), rng.range(minLen, maxLen), rng.range(minW, maxW)});
    // back ones first: the more upright, the nearer the front
    std::sort(cs.begin(), cs.end(), [](const C &a, const C &b) { return std::abs(a.a + 90) > std::abs(b.a + 90); });
    for (const C &c : cs)
      prism(base + QPointF(rng.range(-12, 12), rng.range(-4, 6)), c.a, c.len, c.w, hueShift(col, rng.range(-hueJitter, hueJitter)),
            opacity);
  }

  // Rock matrix
  void rock(QPointF c, double rx, double ry, const QColor &col)
  {
    QPainterPath r = blob(c, rx, 0.25, 12, rng, ry / rx);
    softShadow(p, r, QPointF(6, 10), 14, QColor(0, 0, 0, 120));
    QRadialGradient g(c + QPointF(-rx * 0.3, -ry * 0.5), rx * 1.3);
    g.setColorAt(0, lighter(col, 0.2));
    g.setColorAt(1, darker(col, 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(r);
    p.save();
    p.setClipPath(r, Qt::IntersectClip);
    for (int i = 0; i < 120; ++i) {
      const QPointF q = c + QPointF(rng.range(-rx, rx), rng.range(-ry, ry));
      p.setBrush(alpha(rng.chance(0.5) ? lighter(col, 0.3) : darker(col, 0.4), 0.35));
      p.drawEllipse(q, rng.range(1, 4), rng.range(1, 3));
    }
    p.restore();
  }

  void cube(QPointF c, double s, const QColor &col, double opacity = 1.0, bool hopper = true)
  {
    // isometric cube centred on c
    const QPointF top(c.x(), c.y() - s * 0.5);
    const QPointF l(c.x() - s * 0.5, c.y() - s * 0.22), r(c.x() + s * 0.5, c.y() - s * 0.22);
    const QPointF m(c.x(), c.y() + s * 0.06);
    const QPointF bl(l.x(), l.y() + s * 0.56), br(r.x(), r.y() + s * 0.56), bm(m.x(), m.y() + s * 0.56);
    p.save();
    p.setOpacity(opacity);
    p.setPen(Qt::NoPen);
    QPainterPath tf, lf, rf;
    tf.addPolygon(QPolygonF({top, r, m, l}));
    lf.addPolygon(QPolygonF({l, m, bm, bl}));
    rf.addPolygon(QPolygonF({m, r, br, bm}));
    p.setBrush(lighter(col, 0.3));
    p.drawPath(tf);
    p.setBrush(col);
    p.drawPath(lf);
    p.setBrush(darker(col, 0.25));
    p.drawPath(rf);
    if (hopper) {
      // stepped hollows on the faces
      for (int k = 1; k <= 3; ++k) {
        const double f = 1 - k * 0.22;
        auto shrink = [&](const QPainterPath &face, QPointF centre) {
          QTransform t;
          t.translate(centre.x(), centre.y());
          t.scale(f, f);
          t.translate(-centre.x(), -centre.y());
          return t.map(face);
        };
        p.setBrush(alpha(k % 2 ? darker(col, 0.08) : lighter(col, 0.15), 0.6));
        p.drawPath(shrink(tf, (top + m) / 2));
        p.setBrush(alpha(k % 2 ? darker(col, 0.12) : lighter(col, 0.06), 0.5));
        p.drawPath(shrink(lf, (l + bm) / 2));
        p.setBrush(alpha(k % 2 ? darker(col, 0.3) : darker(col, 0.15), 0.5));
        p.drawPath(shrink(rf, (m + br) / 2));
      }
    }
    p.setPen(QPen(alpha(QColor(255, 255, 255), 0.6), 1.2));
    p.drawLine(l, top);
    p.drawLine(top, r);
    p.drawLine(l, m);
    p.drawLine(m, bm);
    p.setPen(Qt::NoPen);
    p.restore();
  }

  void octahedron(QPointF c, double s, const QColor &col, double opacity = 1.0)
  {
    const QPointF top(c.x(), c.y() - s), bot(c.x(), c.y() + s);
    const QPointF l(c.x() - s * 0.75, c.y() + s * 0.05), r(c.x() + s * 0.75, c.y() - s * 0.05), f(c.x() - s * 0.1, c.y() + s * 0.22);
    p.save();
    p.setOpacity(opacity);
    p.setPen(Qt::NoPen);
    auto tri = [&](QPointF a, QPointF b, QPointF d, const QColor &cc) {
      QPainterPath t;
      t.addPolygon(QPolygonF({a, b, d}));
      p.setBrush(cc);
      p.drawPath(t);
    };
    tri(top, l, f, lighter(col, 0.35));
    tri(top, f, r, lighter(col, 0.1));
    tri(bot, l, f, darker(col, 0.1));
    tri(bot, f, r, darker(col, 0.3));
    p.setPen(QPen(alpha(QColor(255, 255, 255), 0.6), 1));
    p.drawLine(top, f);
    p.drawLine(l, f);
    p.drawLine(f, r);
    p.setPen(Qt::NoPen);
    p.restore();
  }

  void droplet(QPointF c, double rx, double ry)
  {
    // a bead of liquid metal: mirror-bright with a dark rim
    contact(c + QPointF(3, ry * 0.8), rx * 1.1, ry * 0.35, 0.6);
    QLinearGradient g(0, c.y() - ry, 0, c.y() + ry);
    g.setColorAt(0, QColor(250, 252, 255));
    g.setColorAt(0.35, QColor(170, 176, 190));
    g.setColorAt(0.55, QColor(70, 74, 88));
    g.setColorAt(0.8, QColor(190, 196, 210));
    g.setColorAt(1, QColor(120, 126, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, rx, ry);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(c + QPointF(-rx * 0.35, -ry * 0.45), rx * 0.22, ry * 0.14);
  }

  void powderHeap(QPointF base, double w, double h, const QColor &col)
  {
    QPainterPath heap;
    heap.moveTo(base.x() - w / 2, base.y());
    heap.cubicTo(QPointF(base.x() - w * 0.3, base.y() - h * 0.2), QPointF(base.x() - w * 0.15, base.y() - h), QPointF(base.x(), base.y() - h));
    heap.cubicTo(QPointF(base.x() + w * 0.15, base.y() - h), QPointF(base.x() + w * 0.3, base.y() - h * 0.2), QPointF(base.x() + w / 2, base.y()));
    heap.quadTo(QPointF(base.x(), base.y() + h * 0.15), QPointF(base.x() - w / 2, base.y()));
    QLinearGradient g(base.x() - w / 2, base.y() - h, base.x() + w / 2, base.y());
    g.setColorAt(0, lighter(col, 0.25));
    g.setColorAt(1, darker(col, 0.25));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(heap);
    p.save();
    p.setClipPath(heap, Qt::IntersectClip);
    for (int i = 0; i < 500; ++i) {
      const QPointF q(rng.range(base.x() - w / 2, base.x() + w / 2), rng.range(base.y() - h, base.y()));
      p.setBrush(alpha(rng.chance(0.5) ? lighter(col, 0.4) : darker(col, 0.3), 0.5));
      p.drawEllipse(q, 1.1, 1.1);
    }
    p.restore();
  }

  void glassVessel(const QPainterPath &outline, const QColor &liquid, double liquidTop, const QRectF &bounds)
  {
    softShadow(p, outline, QPointF(8, 10), 14, QColor(0, 0, 0, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(QColor(220, 235, 250), 0.22));
    p.drawPath(outline);
    if (liquid.isValid()) {
      p.save();
      p.setClipPath(outline, Qt::IntersectClip);
      p.setBrush(vgrad(liquidTop, bounds.bottom(), alpha(lighter(liquid, 0.2), 0.85), alpha(liquid, 0.95)));
      p.drawRect(QRectF(bounds.left() - 5, liquidTop, bounds.width() + 10, bounds.bottom() - liquidTop + 5));
      p.setBrush(alpha(lighter(liquid, 0.45), 0.9));
      p.drawRect(QRectF(bounds.left() - 5, liquidTop, bounds.width() + 10, 3));
      p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(alpha(QColor(230, 240, 255), 0.8), 2));
    p.drawPath(outline);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(QColor(255, 255, 255), 0.45));
    p.drawRoundedRect(QRectF(bounds.left() + bounds.width() * 0.16, bounds.top() + bounds.height() * 0.3, bounds.width() * 0.06,
                             bounds.height() * 0.5),
                      4, 4);
  }

  QImage finish()
  {
    p.end();
    grain(img, 1.4, uint32_t(rng.next()));
    return img;
  }
};

void sulphur(Specimen &s)
{
  s.stage(hex("#4a4f5e"), hex("#1c1e26"));
  s.contact(QPointF(277, 372), 170, 26);
  s.rock(QPointF(277, 350), 170, 48, hex("#6a6458"));
  // bipyramids of bright yellow sulphur
  const QColor y = hex("#f2d21a");
  for (int i = 0; i < 9; ++i) {
    const QPointF c(160 + i * 30 + s.rng.range(-10, 10), 300 - s.rng.range(0, 70) * (1 - std::abs(i - 4) / 5.0));
    const double sz = s.rng.range(26, 48);
    s.p.save();
    s.p.translate(c);
    s.p.rotate(s.rng.range(-25, 25));
    s.octahedron(QPointF(0, 0), sz, hueShift(y, s.rng.range(-6, 4)));
    s.p.restore();
  }
  s.octahedron(QPointF(277, 250), 62, y);
}

void natrumMur(Specimen &s)
{
  s.stage(hex("#5a6478"), hex("#1e2230"));
  s.contact(QPointF(277, 380), 180, 24);
  const QColor salt = hex("#e6ecf2");
  s.cube(QPointF(200, 330), 110, darker(salt, 0.05));
  s.cube(QPointF(350, 320), 130, salt);
  s.cube(QPointF(280, 230), 90, lighter(salt, 0.05));
  s.cube(QPointF(420, 375), 50, salt);
  s.p.setPen(Qt::NoPen);
  for (int i = 0; i < 80; ++i) {
    s.p.setBrush(QColor(240, 244, 250, int(s.rng.range(120, 230))));
    const double r = s.rng.range(1.5, 4);
    s.p.drawRect(QRectF(s.rng.range(120, 450), s.rng.range(385, 410), r, r));
  }
}

void silicea(Specimen &s)
{
  s.stage(hex("#4e5a6e"), hex("#1a1e2a"));
  s.contact(QPointF(277, 372), 150, 24);
  s.rock(QPointF(277, 355), 150, 40, hex("#5a5650"));
  s.cluster(QPointF(277, 340), 11, 110, 120, 260, 30, 54, hex("#c8d8e8"), 0.82, 3);
  // sparkles
  for (int i = 0; i < 6; ++i) {
    const QPointF c(s.rng.range(150, 400), s.rng.range(80, 280));
    s.p.setBrush(QColor(255, 255, 255, 220));
    s.p.setPen(Qt::NoPen);
    QPainterPath star;
    star.moveTo(c + QPointF(0, -9));
    star.quadTo(c, c + QPointF(9, 0));
    star.quadTo(c, c + QPointF(0, 9));
    star.quadTo(c, c + QPointF(-9, 0));
    star.quadTo(c, c + QPointF(0, -9));
    s.p.drawPath(star);
  }
}

void antimonium(Specimen &s)
{
  // stibnite: radiating, striated steel-grey blades
  s.stage(hex("#5a5e66"), hex("#202226"));
  s.contact(QPointF(277, 372), 150, 24);
  s.rock(QPointF(277, 355), 140, 40, hex("#7a6a58"));
  s.cluster(QPointF(277, 345), 16, 150, 150, 290, 12, 22, hex("#8a909c"), 1.0, 2);
}

void argentumNit(Specimen &s)
{
  s.stage(hex("#4e5866"), hex("#1c2028"));
  s.contact(QPointF(260, 385), 160, 20);
  // a brown apothecary bottle and spilled white crystals, with a coil of silver wire
  QPainterPath bottle;
  bottle.moveTo(180, 390);
  bottle.lineTo(180, 230);
  bottle.quadTo(180, 200, 215, 195);
  bottle.lineTo(215, 165);
  bottle.lineTo(265, 165);
  bottle.lineTo(265, 195);
  bottle.quadTo(300, 200, 300, 230);
  bottle.lineTo(300, 390);
  bottle.closeSubpath();
  s.glassVessel(bottle, hex("#5a3a1e"), 200, bottle.boundingRect());
  QPainterPath stopper = roundRect(QRectF(208, 140, 64, 30), 8);
  s.p.setBrush(vgrad(140, 170, hex("#7a5a3a"), hex("#4a301a")));
  s.p.drawPath(stopper);
  s.p.setBrush(hex("#f6f2ea"));
  s.p.drawRoundedRect(QRectF(195, 270, 90, 60), 4, 4);
  s.p.setBrush(hex("#5a3a1e"));
  s.p.drawRect(QRectF(205, 290, 70, 4));
  s.p.drawRect(QRectF(205, 302, 50, 4));
  for (int i = 0; i < 14; ++i)
    s.prism(QPointF(320 + s.rng.range(0, 140), 395 + s.rng.range(-6, 6)), s.rng.range(-170, -10), s.rng.range(18, 34),
            s.rng.range(8, 14), hex("#eef2f6"), 0.9);
  // silver wire
  QPainterPath wire;
  QPointF q(380, 330);
  wire.moveTo(q);
  for (int i = 0; i < 90; ++i) {
    const double a = i * 0.28;
    q = QPointF(400 + std::cos(a) * (30 - i * 0.2), 320 + std::sin(a) * (16 - i * 0.1) - i * 0.6);
    wire.lineTo(q);
  }
  s.p.setBrush(Qt::NoBrush);
  s.p.setPen(QPen(hex("#8a8e98"), 5, Qt::SolidLine, Qt::RoundCap));
  s.p.drawPath(wire);
  s.p.setPen(QPen(hex("#eef2f8"), 2, Qt::SolidLine, Qt::RoundCap));
  s.p.drawPath(wire.translated(-1, -1));
  s.p.setPen(Qt::NoPen);
}

void arsenicum(Specimen &s)
{
  s.stage(hex("#4a4e58"), hex("#181a20"));
  s.contact(QPointF(277, 372), 170, 24);
  s.rock(QPointF(277, 345), 170, 55, hex("#4a4a52"));
  for (int i = 0; i < 14; ++i) {
    const QPointF c(150 + s.rng.range(0, 250), 310 + s.rng.range(-40, 20));
    s.octahedron(c, s.rng.range(10, 24), hex("#f2f2f4"));
  }
  s.octahedron(QPointF(270, 265), 40, hex("#f6f6f8"));
}

void carboVeg(Specimen &s)
{
  s.stage(hex("#5a5048"), hex("#1e1a18"));
  s.contact(QPointF(277, 380), 190, 26);
  // charcoal sticks: split wood, black with a silvery sheen and cracked ends
  struct Stick { QPointF c; double a, len, w; };
  const Stick sticks[] = {{QPointF(230, 320), -12, 330, 64}, {QPointF(320, 360), 8, 300, 58}, {QPointF(290, 268), -4, 250, 50}};
  for (const Stick &st : sticks) {
    s.p.save();
    s.p.translate(st.c);
    s.p.rotate(st.a);
    QPainterPath body = roundRect(QRectF(-st.len / 2, -st.w / 2, st.len, st.w), st.w * 0.3);
    softShadow(s.p, body, QPointF(6, 10), 12, QColor(0, 0, 0, 140));
    s.p.setBrush(vgrad(-st.w / 2, st.w / 2, hex("#5a5a60"), hex("#101014")));
    s.p.drawPath(body);
    s.p.setPen(QPen(QColor(140, 140, 150, 90), 1.2));
    for (int i = 0; i < 8; ++i) {
      const double y = -st.w / 2 + st.w * (i + 0.5) / 8;
      s.p.drawLine(QPointF(-st.len / 2 + 10, y), QPointF(st.len / 2 - 10, y + s.rng.range(-2, 2)));
    }
    s.p.setPen(QPen(QColor(0, 0, 0, 160), 1.5));
    for (int i = 0; i < 6; ++i) {
      const double x = s.rng.range(-st.len / 2 + 20, st.len / 2 - 20);
      s.p.drawLine(QPointF(x, -st.w / 2 + 3), QPointF(x + 4, st.w / 2 - 3));
    }
    s.p.setPen(Qt::NoPen);
    // the end grain with growth rings
    const QPointF e(st.len / 2 - st.w * 0.15, 0);
    s.p.setBrush(hex("#2a2a2e"));
    s.p.drawEllipse(e, st.w * 0.22, st.w * 0.48);
    s.p.setBrush(Qt::NoBrush);
    for (int k = 1; k < 5; ++k) {
      s.p.setPen(QPen(QColor(110, 110, 120, 150), 1));
      s.p.drawEllipse(e, st.w * 0.22 * k / 5, st.w * 0.48 * k / 5);
    }
    s.p.setPen(Qt::NoPen);
    s.p.restore();
  }
  // a faint ember glow at one end
  QRadialGradient g(QPointF(410, 293), 46);
  g.setColorAt(0, QColor(255, 120, 40, 120));
  g.setColorAt(1, QColor(255, 120, 40, 0));
  s.p.setBrush(g);
  s.p.drawEllipse(QPointF(410, 293), 46, 46);
}

void causticum(Specimen &s)
{
  s.stage(hex("#56606a"), hex("#1c2026"));
  s.contact(QPointF(250, 390), 170, 22);
  // a glass retort and lumps of slaked lime
  QPainterPath retort;
  retort.addEllipse(QPointF(230, 310), 85, 78);
  QPainterPath neck;
  neck.moveTo(280, 250);
  neck.quadTo(360, 200, 470, 230);
  neck.lineTo(472, 242);
  neck.quadTo(360, 218, 300, 275);
  neck.closeSubpath();
  retort = retort.united(neck);
  s.glassVessel(retort, hex("#cfe6f0"), 320, QRectF(145, 232, 170, 156));
  for (int i = 0; i < 5; ++i) {
    const QPointF c(350 + i * 30 + s.rng.range(-6, 6), 388 + s.rng.range(-4, 4));
    QPainterPath lump = blob(c, s.rng.range(14, 22), 0.5, 8, s.rng, 0.7);
    s.p.setBrush(vgrad(c.y() - 20, c.y() + 14, hex("#fbfaf6"), hex("#c8c4bc")));
    s.p.drawPath(lump);
  }
  for (int i = 0; i < 5; ++i) {
    s.p.setBrush(QColor(255, 255, 255, 150));
    s.p.drawEllipse(QPointF(200 + s.rng.range(0, 60), 345 + s.rng.range(0, 30)), 3, 3);
  }
}

void ferrumPhos(Specimen &s)
{
  s.stage(hex("#5e5450"), hex("#1e1a1a"));
  s.contact(QPointF(277, 392), 200, 22);
  // a porcelain mortar filled with rust-red powder, the pestle resting in it
  QPainterPath mortar;
  mortar.moveTo(150, 270);
  mortar.cubicTo(QPointF(150, 360), QPointF(210, 390), QPointF(277, 390));
  mortar.cubicTo(QPointF(344, 390), QPointF(404, 360), QPointF(404, 270));
  mortar.closeSubpath();
  softShadow(s.p, mortar, QPointF(8, 10), 14, QColor(0, 0, 0, 120));
  QLinearGradient g(150, 0, 404, 0);
  g.setColorAt(0, hex("#e4e2de"));
  g.setColorAt(0.3, hex("#fbfbf8"));
  g.setColorAt(1, hex("#a8a6a2"));
  s.p.setBrush(g);
  s.p.drawPath(mortar);
  s.p.setBrush(hex("#f4f2ee"));
  s.p.drawEllipse(QPointF(277, 270), 127, 26);
  s.p.setBrush(hex("#8a3a1e"));
  s.p.drawEllipse(QPointF(277, 274), 112, 20);
  s.powderHeap(QPointF(277, 282), 200, 34, hex("#b44a22"));
  // pestle
  s.p.save();
  s.p.translate(330, 250);
  s.p.rotate(-55);
  QPainterPath pestle = roundRect(QRectF(-20, -14, 190, 28), 14);
  QLinearGradient pg(0, -14, 0, 14);
  pg.setColorAt(0, hex("#ffffff"));
  pg.setColorAt(1, hex("#b8b6b0"));
  s.p.setBrush(pg);
  s.p.drawPath(pestle);
  s.p.restore();
  // rusty crystals in front
  for (int i = 0; i < 7; ++i)
    s.prism(QPointF(110 + i * 55 + s.rng.range(-8, 8), 408), -90 + s.rng.range(-40, 40), s.rng.range(20, 34), s.rng.range(10, 14),
            hex("#a8401c"));
}

void glonoinum(Specimen &s)
{
  s.stage(hex("#4a5466"), hex("#181c26"));
  s.contact(QPointF(277, 396), 130, 18);
  QPainterPath flask;
  flask.addEllipse(QPointF(277, 320), 95, 80);
  flask.addRect(QRectF(250, 150, 54, 110));
  flask.setFillRule(Qt::WindingFill);
  flask = flask.simplified();
  s.glassVessel(flask, hex("#efe08a"), 300, QRectF(182, 150, 190, 250));
  s.p.setBrush(vgrad(120, 160, hex("#e8eef6"), hex("#a8b4c4")));
  s.p.drawRoundedRect(QRectF(244, 118, 66, 38), 10, 10);
  // oily drops on the glass
  for (int i = 0; i < 6; ++i) {
    const QPointF c(s.rng.range(200, 350), s.rng.range(300, 380));
    s.p.setBrush(QColor(255, 250, 210, 180));
    s.p.drawEllipse(c, 4, 6);
  }
  for (int i = 0; i < 3; ++i) {
    const QPointF c(390 + i * 30, 392);
    s.p.setBrush(QColor(240, 226, 130, 220));
    s.p.drawEllipse(c, 10 - i * 2, 5 - i);
    s.p.setBrush(QColor(255, 255, 255, 200));
    s.p.drawEllipse(c + QPointF(-3, -2), 2.5, 1.2);
  }
}

void heparSulph(Specimen &s)
{
  s.stage(hex("#4e5a66"), hex("#1a1e24"));
  s.contact(QPointF(277, 380), 190, 24);
  // an oyster shell holding white calcium sulphide and a few sulphur crystals
  QPainterPath shell;
  shell.moveTo(120, 340);
  shell.cubicTo(QPointF(110, 260), QPointF(230, 220), QPointF(330, 235));
  shell.cubicTo(QPointF(430, 250), QPointF(460, 320), QPointF(420, 370));
  shell.cubicTo(QPointF(360, 400), QPointF(180, 400), QPointF(120, 340));
  softShadow(s.p, shell, QPointF(8, 10), 14, QColor(0, 0, 0, 130));
  s.p.setBrush(vgrad(220, 400, hex("#b8aa98"), hex("#6a5e52")));
  s.p.drawPath(shell);
  s.p.setBrush(Qt::NoBrush);
  for (int i = 1; i < 6; ++i) {
    s.p.setPen(QPen(QColor(90, 80, 70, 140), 2));
    QTransform t;
    t.translate(290, 320);
    t.scale(1 - i * 0.12, 1 - i * 0.12);
    t.translate(-290, -320);
    s.p.drawPath(t.map(shell));
  }
  s.p.setPen(Qt::NoPen);
  QPainterPath inner = ellipse(QPointF(290, 315), 130, 55);
  QLinearGradient nacre(160, 260, 420, 370);
  nacre.setColorAt(0, hex("#f4f0f8"));
  nacre.setColorAt(0.4, hex("#dfe8f2"));
  nacre.setColorAt(0.7, hex("#f2e6ee"));
  nacre.setColorAt(1, hex("#c8ccd8"));
  s.p.setBrush(nacre);
  s.p.drawPath(inner);
  s.powderHeap(QPointF(290, 330), 180, 40, hex("#f2f0e8"));
  for (int i = 0; i < 4; ++i)
    s.octahedron(QPointF(220 + i * 45, 372 + (i % 2) * 10), 14, hex("#f2d21a"));
}

void kaliBich(Specimen &s)
{
  s.stage(hex("#4e4a58"), hex("#1a1820"));
  s.contact(QPointF(277, 372), 170, 24);
  s.rock(QPointF(277, 350), 160, 40, hex("#5a5450"));
  s.cluster(QPointF(277, 335), 12, 120, 90, 190, 34, 60, hex("#f0561a"), 1.0, 8);
}

void magPhos(Specimen &s)
{
  s.stage(hex("#5a5a6e"), hex("#1c1c28"));
  s.contact(QPointF(277, 388), 170, 20);
  // a white saucer with fine white crystals and a lilac sheen
  QPainterPath saucer = ellipse(QPointF(277, 370), 170, 36);
  softShadow(s.p, saucer, QPointF(6, 8), 12, QColor(0, 0, 0, 120));
  s.p.setBrush(vgrad(334, 406, hex("#fbfbff"), hex("#c4c4d4")));
  s.p.drawPath(saucer);
  s.p.setBrush(hex("#e6e6f0"));
  s.p.drawEllipse(QPointF(277, 366), 120, 22);
  s.cluster(QPointF(277, 360), 18, 140, 60, 170, 10, 20, hex("#ece8f6"), 0.95, 4);
  s.powderHeap(QPointF(200, 372), 70, 14, hex("#f4f2f8"));
  s.powderHeap(QPointF(360, 374), 60, 12, hex("#f4f2f8"));
}

void calcPhos(Specimen &s)
{
  s.stage(hex("#525a64"), hex("#1c2024"));
  s.contact(QPointF(277, 376), 170, 24);
  s.rock(QPointF(277, 356), 160, 42, hex("#7a7064"));
  // apatite: six-sided sea-green prisms, with the fine white precipitated powder beside them
  s.cluster(QPointF(300, 342), 9, 100, 90, 200, 28, 44, hex("#8ac8b0"), 0.9, 6);
  s.powderHeap(QPointF(160, 388), 120, 30, hex("#f6f4ee"));
}

void kaliPhos(Specimen &s)
{
  s.stage(hex("#4a5670"), hex("#181c2a"));
  s.contact(QPointF(277, 390), 180, 20);
  // a glass watch dish heaped with colourless crystals, a few spilled in front
  QPainterPath dish = ellipse(QPointF(277, 366), 175, 40);
  softShadow(s.p, dish, QPointF(6, 8), 12, QColor(0, 0, 0, 120));
  s.p.setBrush(vgrad(326, 406, QColor(220, 236, 250, 150), QColor(120, 150, 180, 170)));
  s.p.drawPath(dish);
  s.p.setBrush(QColor(240, 248, 255, 90));
  s.p.drawEllipse(QPointF(277, 360), 140, 26);
  s.powderHeap(QPointF(277, 368), 220, 48, hex("#f4f6fa"));
  s.cluster(QPointF(277, 350), 12, 120, 60, 130, 18, 30, hex("#e8f0f8"), 0.85, 5);
  for (int i = 0; i < 6; ++i)
    s.prism(QPointF(90 + i * 75 + s.rng.range(-10, 10), 412), -90 + s.rng.range(-50, 50), s.rng.range(18, 28), s.rng.range(8, 12),
            hex("#eef4fa"), 0.9);
}

void borax(Specimen &s)
{
  s.stage(hex("#5a5e6a"), hex("#1e2026"));
  s.contact(QPointF(277, 372), 160, 24);
  s.rock(QPointF(277, 352), 150, 40, hex("#8a7a60"));
  // stout, milky-white prisms with blunt ends
  s.cluster(QPointF(277, 338), 8, 120, 110, 200, 46, 70, hex("#f0eee4"), 0.95, 7);
  for (int i = 0; i < 4; ++i)
    s.cube(QPointF(130 + i * 95, 398 + (i % 2) * 6), 22, hex("#ecebe2"), 0.95, false);
}

void mercurius(Specimen &s)
{
  s.stage(hex("#4e5460"), hex("#15171c"));
  // a dish of polished black stone with beads of quicksilver
  QPainterPath slab = ellipse(QPointF(277, 350), 220, 60);
  s.p.setBrush(vgrad(290, 410, hex("#3a3e48"), hex("#101216")));
  s.p.drawPath(slab);
  s.p.setBrush(alpha(QColor(255, 255, 255), 0.06));
  s.p.drawEllipse(QPointF(240, 335), 140, 30);
  s.droplet(QPointF(260, 330), 58, 30);
  s.droplet(QPointF(370, 355), 30, 17);
  s.droplet(QPointF(160, 360), 22, 12);
  s.droplet(QPointF(420, 320), 14, 8);
  s.droplet(QPointF(330, 385), 12, 7);
  s.droplet(QPointF(200, 320), 9, 5);
  for (int i = 0; i < 14; ++i)
    s.droplet(QPointF(s.rng.range(120, 440), s.rng.range(320, 395)), 3.5, 2.2);
}

void petroleum(Specimen &s)
{
  s.stage(hex("#4e4e50"), hex("#161616"));
  s.contact(QPointF(220, 395), 90, 14);
  QPainterPath flask;
  flask.moveTo(200, 160);
  flask.lineTo(240, 160);
  flask.lineTo(240, 240);
  flask.lineTo(300, 390);
  flask.lineTo(140, 390);
  flask.lineTo(200, 240);
  flask.closeSubpath();
  s.glassVessel(flask, hex("#3a2612"), 290, QRectF(140, 160, 160, 230));
  // a slick with a rainbow sheen and a falling drop
  QPainterPath slick = blob(QPointF(390, 380), 80, 0.3, 10, s.rng, 0.25);
  s.p.setBrush(hex("#141210"));
  s.p.drawPath(slick);
  s.p.save();
  s.p.setClipPath(slick, Qt::IntersectClip);
  QConicalGradient rb(QPointF(390, 380), 30);
  rb.setColorAt(0, QColor(255, 80, 180, 90));
  rb.setColorAt(0.25, QColor(80, 200, 255, 90));
  rb.setColorAt(0.5, QColor(120, 255, 120, 90));
  rb.setColorAt(0.75, QColor(255, 220, 80, 90));
  rb.setColorAt(1, QColor(255, 80, 180, 90));
  s.p.setBrush(rb);
  s.p.drawEllipse(QPointF(400, 378), 50, 12);
  s.p.restore();
  QPainterPath dropP;
  const QPointF d(395, 270);
  dropP.moveTo(d + QPointF(0, -34));
  dropP.cubicTo(d + QPointF(8, -14), d + QPointF(20, 0), d + QPointF(20, 10));
  dropP.cubicTo(d + QPointF(20, 26), d + QPointF(-20, 26), d + QPointF(-20, 10));
  dropP.cubicTo(d + QPointF(-20, 0), d + QPointF(-8, -14), d + QPointF(0, -34));
  s.p.setBrush(vgrad(d.y() - 34, d.y() + 24, hex("#4a3420"), hex("#0a0806")));
  s.p.drawPath(dropP);
  s.p.setBrush(QColor(255, 255, 255, 170));
  s.p.drawEllipse(d + QPointF(-8, 2), 3, 7);
}

void phosphorus(Specimen &s)
{
  s.stage(hex("#1e2830"), hex("#070a0e"));
  // a jar of water with waxy sticks that glow green in the dark
  const QRectF jar(165, 150, 224, 240);
  QPainterPath jarP = roundRect(jar, 24);
  softShadow(s.p, circle(QPointF(277, 300), 130), QPointF(0, 0), 40, QColor(120, 255, 160, 90));
  s.glassVessel(jarP, hex("#2a5060"), 190, jar);
  s.p.setBrush(vgrad(132, 156, hex("#5a6470"), hex("#2a3038")));
  s.p.drawRoundedRect(QRectF(160, 130, 234, 28), 8, 8);
  struct Stick { QPointF c; double a; };
  const Stick sticks[] = {{QPointF(240, 330), -70}, {QPointF(290, 345), -95}, {QPointF(325, 325), -115}};
  for (const Stick &st : sticks) {
    s.p.save();
    s.p.translate(st.c);
    s.p.rotate(st.a);
    QPainterPath stick = roundRect(QRectF(-60, -11, 120, 22), 10);
    softShadow(s.p, stick, QPointF(0, 0), 16, QColor(150, 255, 170, 200));
    s.p.setBrush(vgrad(-11, 11, hex("#fbf6d8"), hex("#d8d2a0")));
    s.p.drawPath(stick);
    s.p.restore();
  }
  QRadialGradient g(QPointF(277, 300), 160);
  g.setColorAt(0, QColor(140, 255, 170, 80));
  g.setColorAt(1, QColor(140, 255, 170, 0));
  s.p.setBrush(g);
  s.p.drawEllipse(QPointF(277, 300), 160, 160);
  for (int i = 0; i < 16; ++i) {
    const QPointF c(s.rng.range(190, 360), s.rng.range(200, 370));
    s.p.setBrush(QColor(200, 255, 220, 160));
    s.p.drawEllipse(c, 2, 2);
  }
}

// =========================================================== animals

void apis(Plate &pl)
{
  // honeycomb in the background
  pl.p.setPen(Qt::NoPen);
  const double r = 30;
  for (int row = 0; row < 10; ++row)
    for (int col = 0; col < 12; ++col) {
      const QPointF c(col * r * 1.73 + (row % 2) * r * 0.866 - 10, row * r * 1.5 + 20);
      const double d = std::hypot(c.x() - 420, c.y() - 330) / 300;
      if (d > 1.0)
        continue;
      QPainterPath hexP;
      for (int k = 0; k < 6; ++k) {
        const QPointF q = polar(c, r * 0.92, deg(30 + k * 60));
        if (k == 0)
          hexP.moveTo(q);
        else
          hexP.lineTo(q);
      }
      hexP.closeSubpath();
      pl.p.setBrush(alpha(hex("#e8a820"), 0.55 * (1 - d)));
      pl.p.drawPath(hexP);
      pl.p.setBrush(alpha(hex("#ffd060"), 0.5 * (1 - d)));
      pl.p.drawEllipse(c + QPointF(-6, -6), r * 0.3, r * 0.22);
    }
  pl.shadowed([&] {
    QPainter &p = pl.p;
    p.save();
    p.translate(270, 220);
    p.rotate(-14);
    const double s = 1.0;
    // wings
    for (int k = 0; k < 2; ++k) {
      p.save();
      p.translate(-10, -40);
      p.rotate(k == 0 ? -32 : -8);
      QPainterPath wing = leafPath(170 * s, 42 * s, 0.55, 0.3, 0.1);
      p.setBrush(QColor(230, 244, 255, 140));
      p.setPen(QPen(QColor(120, 140, 170, 200), 1.4));
      p.drawPath(wing);
      p.setPen(QPen(QColor(120, 140, 170, 150), 1));
      p.drawLine(QPointF(10, 0), QPointF(150, -5));
      p.drawLine(QPointF(40, -18), QPointF(120, 20));
      p.drawLine(QPointF(60, 22), QPointF(110, -25));
      p.restore();
    }
    p.setPen(Qt::NoPen);
    // legs
    p.setPen(QPen(hex("#2a2020"), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 0; i < 3; ++i) {
      QPainterPath leg;
      const QPointF a(-30 + i * 30, 20);
      leg.moveTo(a);
      leg.lineTo(a + QPointF(-20 + i * 8, 45));
      leg.lineTo(a + QPointF(-34 + i * 14, 80));
      p.drawPath(leg);
    }
    p.setPen(Qt::NoPen);
    // abdomen with bands
    QPainterPath abd = ellipse(QPointF(100, 10), 95, 58);
    QRadialGradient ag(QPointF(80, -15), 120);
    ag.setColorAt(0, hex("#ffc84a"));
    ag.setColorAt(1, hex("#b86a0a"));
    p.setBrush(ag);
    p.drawPath(abd);
    p.save();
    p.setClipPath(abd, Qt::IntersectClip);
    for (int i = 0; i < 4; ++i) {
      p.setBrush(hex("#2a1e18"));
      QPainterPath band;
      const double x = 55 + i * 36;
      band.moveTo(x, -70);
      band.quadTo(x + 14, 0, x, 70);
      band.lineTo(x + 18, 70);
      band.quadTo(x + 32, 0, x + 18, -70);
      band.closeSubpath();
      p.drawPath(band);
    }
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QPointF(80, -25), 50, 14);
    p.restore();
    // fuzzy thorax
    QPainterPath th = circle(QPointF(-15, 0), 50);
    p.setBrush(hex("#8a5a20"));
    p.drawPath(th);
    p.setPen(QPen(hex("#e8b050"), 1.4, Qt::SolidLine, Qt::RoundCap));
    Rng r(9);
    for (int i = 0; i < 260; ++i) {
      const double a = r.range(0, 2 * kPi), rr = 50 * std::sqrt(r.uni());
      const QPointF q(-15 + std::cos(a) * rr, std::sin(a) * rr);
      p.drawLine(q, polar(q, 6, a + r.range(-0.5, 0.5)));
    }
    p.setPen(Qt::NoPen);
    // head, eye, antennae
    QPainterPath head = ellipse(QPointF(-80, 10), 32, 38);
    p.setBrush(hex("#3a2a20"));
    p.drawPath(head);
    p.setBrush(hex("#1a1414"));
    p.drawEllipse(QPointF(-78, 0), 16, 24);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QPointF(-82, -10), 5, 7);
    p.setPen(QPen(hex("#2a2020"), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath ant;
    ant.moveTo(-98, -18);
    ant.lineTo(-120, -60);
    ant.lineTo(-150, -70);
    ant.moveTo(-90, -24);
    ant.lineTo(-100, -72);
    ant.lineTo(-126, -92);
    p.drawPath(ant);
    p.setPen(Qt::NoPen);
    p.restore();
  });
}

void cantharis(Plate &pl)
{
  pl.shadowed([&] {
    QPainter &p = pl.p;
    p.save();
    p.translate(290, 235);
    p.rotate(-25);
    p.scale(1.15, 1.15);
    // legs
    p.setPen(QPen(hex("#1a3a2a"), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 0; i < 3; ++i)
      for (int side : {-1, 1}) {
        QPainterPath leg;
        const QPointF a(-78 + i * 34, side * 20);
        leg.moveTo(a);
        leg.lineTo(a + QPointF(-22 + i * 26, side * 52));
        leg.lineTo(a + QPointF(-50 + i * 50, side * 82));
        p.drawPath(leg);
      }
    // antennae
    p.setPen(QPen(hex("#1a2a20"), 3.5, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1}) {
      QPainterPath an;
      an.moveTo(-135, side * 10);
      an.quadTo(-180, side * 30, -215, side * 70);
      p.drawPath(an);
    }
    p.setPen(Qt::NoPen);
    auto metal = [&](const QPainterPath &path, QPointF hi) {
      QRadialGradient g(hi, 140);
      g.setColorAt(0, hex("#c8ff9a"));
      g.setColorAt(0.25, hex("#4ed07a"));
      g.setColorAt(0.6, hex("#1a8a5a"));
      g.setColorAt(1, hex("#0a3a3a"));
      p.setBrush(g);
      p.drawPath(path);
    };
    // wing cases, pronotum, head
    QPainterPath elytra;
    elytra.moveTo(-42, -6);
    elytra.cubicTo(QPointF(-44, -36), QPointF(-30, -40), QPointF(0, -40));
    elytra.cubicTo(QPointF(90, -40), QPointF(170, -34), QPointF(182, -6));
    elytra.quadTo(QPointF(186, 0), QPointF(182, 6));
    elytra.cubicTo(QPointF(170, 34), QPointF(90, 40), QPointF(0, 40));
    elytra.cubicTo(QPointF(-30, 40), QPointF(-44, 36), QPointF(-42, 6));
    elytra.closeSubpath();
    metal(elytra, QPointF(40, -25));
    p.setPen(QPen(hex("#0a3a2a"), 2));
    p.drawLine(QPointF(-38, 0), QPointF(176, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QPointF(50, -22), 70, 8);
    QPainterPath pron = ellipse(QPointF(-68, 0), 32, 30);
    metal(pron, QPointF(-80, -15));
    QPainterPath headP = ellipse(QPointF(-118, 0), 24, 26);
    metal(headP, QPointF(-125, -12));
    p.setBrush(hex("#102018"));
    p.drawEllipse(QPointF(-130, -18), 7, 7);
    p.drawEllipse(QPointF(-130, 18), 7, 7);
    p.restore();
  });
  // a leaf it sits on is left out: the beetle alone, as in a specimen drawer
}

void lachesis(Plate &pl)
{
  pl.shadowed([&] {
    QPainter &p = pl.p;
    // a snake lying in stacked coils, the head resting on top
    const QPointF c(270, 300);
    const double turns = 2.35;
    const int n = 900;
    auto at = [&](double t) {
      const double a = deg(20) + 2 * kPi * turns * t;
      const double r = 165 - 110 * t;
      return QPointF(c.x() + std::cos(a) * r, c.y() + std::sin(a) * r * 0.4 - 70 * t);
    };
    auto width = [&](double t) { return 40.0 * std::min(1.0, 0.2 + t * 5.0) * (1 - 0.15 * t); };
    const QColor light = hex("#e4c08a"), mid = hex("#c0905a"), dark = hex("#3a2414");
    const int chunk = n / int(turns * 2 + 1);
    for (int start = 0; start < n; start += chunk) {
      const int end = std::min(n, start + chunk + 2);
      for (int i = start; i < end; ++i) {
        const double t = double(i) / n;
        const QPointF q = at(t);
        const double w = width(t);
        QRadialGradient g(q + QPointF(-w * 0.15, -w * 0.3), w * 0.75);
        g.setColorAt(0, light);
        g.setColorAt(0.65, mid);
        g.setColorAt(1, darker(mid, 0.35));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(q, w * 0.5, w * 0.42);
      }
      // dark diamonds along the back of this stretch
      for (int i = start; i < end; ++i) {
        if (i % 34 != 0 || i < 20)
          continue;
        const double t = double(i) / n;
        const QPointF q = at(t), q2 = at(t + 0.002);
        const double w = width(t);
        const double a = std::atan2(q2.y() - q.y(), q2.x() - q.x());
        p.save();
        p.translate(q + QPointF(0, -w * 0.12));
        p.rotate(a * 180 / kPi);
        QPainterPath d;
        d.moveTo(-w * 0.45, 0);
        d.lineTo(0, -w * 0.3);
        d.lineTo(w * 0.45, 0);
        d.lineTo(0, w * 0.3);
        d.closeSubpath();
        p.setBrush(alpha(dark, 0.85));
        p.drawPath(d);
        p.setBrush(alpha(light, 0.6));
        p.drawEllipse(QPointF(0, 0), w * 0.08, w * 0.06);
        p.restore();
      }
    }
    // the head, broad and flat, pointing forward off the top coil
    const QPointF neck = at(1.0);
    const QPointF tip = neck + QPointF(70, -12);
    QPainterPath head;
    head.moveTo(neck + QPointF(0, -16));
    head.cubicTo(neck + QPointF(30, -30), tip + QPointF(-12, -14), tip);
    head.cubicTo(tip + QPointF(-6, 12), neck + QPointF(30, 20), neck + QPointF(0, 16));
    head.closeSubpath();
    p.setBrush(vgrad(neck.y() - 30, neck.y() + 20, light, darker(mid, 0.2)));
    p.drawPath(head);
    p.setBrush(alpha(dark, 0.7));
    p.drawPath(head.intersected(roundRect(QRectF(neck.x() + 8, neck.y() - 40, 60, 22), 8)));
    p.setBrush(hex("#1a1008"));
    p.drawEllipse(tip + QPointF(-26, -6), 5, 4);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(tip + QPointF(-27, -7), 1.6, 1.2);
    p.setPen(QPen(hex("#c0303a"), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tip, tip + QPointF(20, 2));
    p.drawLine(tip + QPointF(20, 2), tip + QPointF(28, -4));
    p.drawLine(tip + QPointF(20, 2), tip + QPointF(28, 8));
    p.setPen(Qt::NoPen);
  });
}

void underwater(Plate &pl, const QColor &top, const QColor &bottom)
{
  QPainter &p = pl.p;
  p.fillRect(QRectF(0, 0, kW, kH), vgrad(0, kH, top, bottom));
  // light rays from the surface
  softLayer(p, QRectF(0, 0, kW, kH), 10, QPointF(0, 0), 0.5, [&](QPainter &q) {
    q.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
      QPainterPath ray;
      const double x = 40 + i * 95;
      ray.moveTo(x, 0);
      ray.lineTo(x + 40, 0);
      ray.lineTo(x + 120, kH);
      ray.lineTo(x + 60, kH);
      ray.closeSubpath();
      q.setBrush(vgrad(0, kH, QColor(255, 255, 255, 70), QColor(255, 255, 255, 0)));
      q.drawPath(ray);
    }
  });
  for (int i = 0; i < 30; ++i) {
    const QPointF c(pl.rng.range(20, kW - 20), pl.rng.range(20, kH - 40));
    const double r = pl.rng.range(2, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.2));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.3), r * 0.25, r * 0.25);
  }
  // sandy floor
  QPainterPath sand;
  sand.moveTo(0, 400);
  sand.cubicTo(QPointF(150, 380), QPointF(350, 410), QPointF(kW, 392));
  sand.lineTo(kW, kH);
  sand.lineTo(0, kH);
  sand.closeSubpath();
  p.setBrush(vgrad(380, kH, hex("#d8c89a"), hex("#a89870")));
  p.drawPath(sand);
}

void sepia(Plate &pl)
{
  underwater(pl, hex("#4aa0c0"), hex("#1a5a7a"));
  // an ink cloud trailing behind
  softLayer(pl.p, QRectF(0, 0, kW, kH), 18, QPointF(0, 0), 0.8, [&](QPainter &q) {
    q.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
      q.setBrush(QColor(20, 20, 40, 90));
      q.drawEllipse(QPointF(440 + pl.rng.range(-40, 70), 180 + pl.rng.range(-60, 60)), pl.rng.range(20, 50), pl.rng.range(16, 40));
    }
  });
  pl.shadowed([&] {
    QPainter &p = pl.p;
    p.save();
    p.translate(260, 220);
    // undulating fin around the mantle
    QPainterPath fin;
    const int n = 60;
    for (int i = 0; i <= n; ++i) {
      const double t = double(i) / n;
      const double x = -110 + 250 * t;
      const double y = -62 * std::sin(kPi * (0.1 + 0.85 * t)) - 8 - 5 * std::sin(t * 30);
      if (i == 0)
        fin.moveTo(x, y);
      else
        fin.lineTo(x, y);
    }
    for (int i = n; i >= 0; --i) {
      const double t = double(i) / n;
      const double x = -110 + 250 * t;
      const double y = 62 * std::sin(kPi * (0.1 + 0.85 * t)) + 8 + 5 * std::sin(t * 30 + 1);
      fin.lineTo(x, y);
    }
    fin.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(hex("#e8c8a0"), 0.8));
    p.drawPath(fin);
    // mantle
    QPainterPath mantle = ellipse(QPointF(20, 0), 120, 52);
    QRadialGradient g(QPointF(0, -20), 140);
    g.setColorAt(0, hex("#c8946a"));
    g.setColorAt(1, hex("#6a4028"));
    p.setBrush(g);
    p.drawPath(mantle);
    // zebra and mottle pattern
    p.save();
    p.setClipPath(mantle, Qt::IntersectClip);
    p.setPen(QPen(alpha(hex("#3a2010"), 0.5), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
      const double x = -90 + i * 18;
      QPainterPath zz;
      zz.moveTo(x, -50);
      zz.quadTo(x + 8, -30, x + 2, -12);
      p.drawPath(zz);
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
      p.setBrush(alpha(pl.rng.chance(0.5) ? hex("#f0d0a8") : hex("#4a2a18"), 0.35));
      p.drawEllipse(QPointF(pl.rng.range(-90, 130), pl.rng.range(-40, 40)), pl.rng.range(3, 8), pl.rng.range(2, 5));
    }
    p.restore();
    // head and arms
    QPainterPath headP = ellipse(QPointF(-110, 5), 40, 36);
    p.setBrush(hex("#b07a50"));
    p.drawPath(headP);
    p.setPen(QPen(hex("#a06a44"), 9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
      QPainterPath arm;
      arm.moveTo(-140, -10 + i * 6);
      arm.cubicTo(QPointF(-180, -20 + i * 10), QPointF(-200, 10 + i * 6), QPointF(-215 - i * 3, 20 + i * 10 - (i % 2) * 14));
      p.setPen(QPen(i % 2 ? hex("#a06a44") : hex("#b88058"), 9 - i * 0.6, Qt::SolidLine, Qt::RoundCap));
      p.drawPath(arm);
    }
    p.setPen(Qt::NoPen);
    // the W-shaped pupil
    p.setBrush(hex("#f2e0b0"));
    p.drawEllipse(QPointF(-100, -8), 17, 14);
    p.setPen(QPen(hex("#1a1008"), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath w;
    w.moveTo(-112, -12);
    w.quadTo(-108, -2, -104, -8);
    w.quadTo(-100, -2, -96, -8);
    w.quadTo(-92, -2, -88, -12);
    p.drawPath(w);
    p.setPen(Qt::NoPen);
    p.restore();
  });
}

void spongia(Plate &pl)
{
  underwater(pl, hex("#5ab0c8"), hex("#1e6a88"));
  pl.shadowed([&] {
    QPainter &p = pl.p;
    const QPointF c(277, 300);
    QPainterPath sponge = blob(c, 120, 0.35, 14, pl.rng, 0.75);
    QRadialGradient g(c + QPointF(-40, -50), 180);
    g.setColorAt(0, hex("#f0c878"));
    g.setColorAt(0.6, hex("#c88a3a"));
    g.setColorAt(1, hex("#7a4a1e"));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(sponge);
    p.save();
    p.setClipPath(sponge, Qt::IntersectClip);
    // pores, large and small
    for (int i = 0; i < 260; ++i) {
      const QPointF q = c + QPointF(pl.rng.range(-130, 130), pl.rng.range(-100, 100));
      const double r = pl.rng.chance(0.1) ? pl.rng.range(7, 12) : pl.rng.range(1.5, 4.5);
      p.setBrush(alpha(hex("#5a3210"), 0.7));
      p.drawEllipse(q, r, r * 0.8);
      p.setBrush(alpha(hex("#f8dca0"), 0.45));
      p.drawEllipse(q + QPointF(-r * 0.4, -r * 0.5), r * 0.5, r * 0.3);
    }
    p.restore();
    // oscula: the large openings on top
    for (int i = 0; i < 3; ++i) {
      const QPointF o = c + QPointF(-60 + i * 60, -70 + (i % 2) * 12);
      p.setBrush(hex("#4a2a10"));
      p.drawEllipse(o, 14, 7);
    }
  });
}

void calcCarb(Plate &pl)
{
  // an opened oyster: the rough, layered outer valve, the pearly inside, and
  // the white chalky middle layer of the shell scraped into a heap in front
  pl.shadowed([&] {
    QPainter &p = pl.p;
    p.setPen(Qt::NoPen);
    auto valve = [&](QPointF c, double rx, double ry, double rot, bool inside) {
      p.save();
      p.translate(c);
      p.rotate(rot);
      QPainterPath shell = blob(QPointF(0, 0), rx, 0.12, 12, pl.rng, ry / rx);
      p.setBrush(vgrad(-ry, ry, hex("#a89a86"), hex("#5a4e40")));
      p.drawPath(shell);
      p.setBrush(Qt::NoBrush);
      for (int i = 1; i < 7; ++i) {
        p.setPen(QPen(i % 2 ? QColor(70, 60, 50, 150) : QColor(210, 200, 186, 140), 2.2));
        QTransform t;
        t.translate(-rx * 0.55, 0);
        t.scale(1 - i * 0.12, 1 - i * 0.12);
        t.translate(rx * 0.55, 0);
        p.drawPath(t.map(shell));
      }
      p.setPen(Qt::NoPen);
      if (inside) {
        QLinearGradient nacre(-rx, -ry, rx, ry);
        nacre.setColorAt(0, hex("#f6f2fa"));
        nacre.setColorAt(0.35, hex("#dde8f4"));
        nacre.setColorAt(0.65, hex("#f4e6f0"));
        nacre.setColorAt(1, hex("#c4cad8"));
        p.setBrush(nacre);
        p.drawPath(ellipse(QPointF(rx * 0.05, 0), rx * 0.78, ry * 0.7));
        p.setBrush(alpha(hex("#8a7a9a"), 0.55));
        p.drawEllipse(QPointF(rx * 0.25, ry * 0.05), rx * 0.12, ry * 0.14);  // the muscle scar
      }
      p.restore();
    };
    valve(QPointF(190, 250), 140, 92, -18, false);
    valve(QPointF(340, 300), 150, 96, 14, true);
    // the chalk: a soft white heap with broken flakes of shell
    const QPointF heap(250, 392);
    QPainterPath mound;
    mound.moveTo(heap + QPointF(-130, 0));
    mound.cubicTo(heap + QPointF(-80, -46), heap + QPointF(60, -52), heap + QPointF(130, 0));
    mound.closeSubpath();
    p.setBrush(vgrad(heap.y() - 52, heap.y(), hex("#ffffff"), hex("#d8d4ca")));
    p.drawPath(mound);
    for (int i = 0; i < 40; ++i) {
      p.setBrush(QColor(250, 248, 242, int(pl.rng.range(150, 255))));
      p.drawEllipse(heap + QPointF(pl.rng.range(-150, 150), pl.rng.range(-4, 10)), 2.2, 1.6);
    }
    for (int i = 0; i < 5; ++i) {
      const QPointF c = heap + QPointF(pl.rng.range(-110, 110), pl.rng.range(-30, -6));
      p.setBrush(vgrad(c.y() - 8, c.y() + 8, hex("#c8bca8"), hex("#8a7c6a")));
      p.drawPath(blob(c, pl.rng.range(7, 12), 0.4, 6, pl.rng, 0.6));
    }
  });
}

// ============================================================ registry

struct Other {
  const char *key;
  void (*mineral)(Specimen &) = nullptr;
  void (*animal)(Plate &) = nullptr;
  bool paper = true;
};

const Other kOthers[] = {
  {"antimonium-tart", antimonium}, {"argentum-nit", argentumNit}, {"arsenicum", arsenicum},
  {"carbo-veg", carboVeg},         {"causticum", causticum},      {"ferrum-phos", ferrumPhos},
  {"glonoinum", glonoinum},        {"hepar-sulph", heparSulph},   {"kali-bich", kaliBich},
  {"mag-phos", magPhos},           {"mercurius", mercurius},      {"natrum-mur", natrumMur},
  {"petroleum", petroleum},        {"phosphorus", phosphorus},    {"silicea", silicea},
  {"sulphur", sulphur},             {"calc-phos", calcPhos},       {"kali-phos", kaliPhos},
  {"borax", borax},
  {"calc-carb", nullptr, calcCarb, true},
  {"apis", nullptr, apis, true},   {"cantharis", nullptr, cantharis, true}, {"lachesis", nullptr, lachesis, true},
  {"sepia", nullptr, sepia, false}, {"spongia", nullptr, spongia, false},
};

// A picture for a remedy that no recipe covers yet: a generic plate by source.
QImage fallback(const RemedySource &r)
{
  const uint64_t seed = seedOf(r.key);
  if (r.source == QLatin1String("mineral")) {
    Specimen s(seed);
    s.stage(hex("#4e5666"), hex("#1a1e26"));
    s.contact(QPointF(277, 372), 150, 24);
    s.rock(QPointF(277, 355), 150, 40, hex("#5a5650"));
    s.cluster(QPointF(277, 340), 9, 110, 110, 220, 30, 50, hueShift(hex("#c8a8e8"), double(seed % 360)), 0.9);
    return s.finish();
  }
  PlantRemedy pr;
  pr.key = "";
  pr.traits.stems = 2;
  pr.traits.flower = FlowerShape::Cup;
  pr.traits.arrangement = Arrangement::Cluster;
  pr.traits.flowers = 5;
  pr.traits.petal = hueShift(hex("#f0a0c0"), double(seed % 360));
  return drawPlant(pr, seed);
}

} // namespace

std::vector<Picture> remedyPictures(const std::vector<RemedySource> &remedies)
{
  static const std::vector<PlantRemedy> plants = plantTable();
  std::vector<Picture> out;
  for (const RemedySource &r : remedies) {
    const QString path = QStringLiteral("remedies/%1.jpg").arg(r.image);
    const uint64_t seed = seedOf(r.key);
    const PlantRemedy *plant = nullptr;
    for (const PlantRemedy &pr : plants)
      if (r.key == QLatin1String(pr.key))
        plant = &pr;
    const Other *other = nullptr;
    for (const Other &o : kOthers)
      if (r.key == QLatin1String(o.key))
        other = &o;
    if (plant) {
      out.push_back({path, [plant, seed] { return drawPlant(*plant, seed); }});
    } else if (other && other->mineral) {
      out.push_back({path, [other, seed] {
                       Specimen s(seed);
                       other->mineral(s);
                       return s.finish();
                     }});
    } else if (other && other->animal) {
      out.push_back({path, [other, seed] {
                       Plate pl(kW, kH, seed);
                       if (other->paper)
                         pl.paper();
                       other->animal(pl);
                       return pl.finish();
                     }});
    } else {
      out.push_back({path, [r] { return fallback(r); }});
    }
  }
  return out;
}
