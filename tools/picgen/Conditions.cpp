// The condition pictures: one friendly still life or small scene per
// condition, drawn at 508 x 368 (shown at half size beside the condition's
// disclaimer page).

#include "Pictures.h"
#include "Props.h"

using namespace art;

namespace {

constexpr int kW = 508, kH = 368;

Backdrop pastel(const char *top, const char *bottom, const char *halo, const char *table, double tableY = 292)
{
  Backdrop b;
  b.top = hex(top);
  b.bottom = hex(bottom);
  b.halo = hex(halo);
  b.table = table ? hex(table) : QColor();
  b.tableY = tableY;
  return b;
}

void commonCold(Kit &k)
{
  k.backdrop(kW, kH, pastel("#d6e8f7", "#bcd6ef", "#eef6fd", "#9fc0e0"));
  k.tissueBox(QPointF(190, 312), 200, hex("#7fb3e0"), hex("#ffffff"));
  k.mug(QPointF(370, 318), 112, hex("#f07b6e"), hex("#b0703c"), true, 1);
  // a crumpled tissue
  Rng r(5);
  QPainterPath crumple = blob(QPointF(290, 330), 20, 0.5, 9, r, 0.7);
  k.drop(crumple, 0.4);
  k.shaded(crumple, QColor(250, 251, 255), 0.0, 0.1);
}

void cough(Kit &k)
{
  k.backdrop(kW, kH, pastel("#fbe3d2", "#f5cdb6", "#fff3ea", "#d8a888"));
  // little puffs of a cough drifting across
  k.p.setPen(Qt::NoPen);
  for (int i = 0; i < 4; ++i) {
    const QPointF c(300 + i * 50, 118 - i * 18 + (i % 2) * 8);
    const double r = 15 + i * 5;
    QPainterPath puff;
    puff.addEllipse(c, r, r * 0.8);
    puff.addEllipse(c + QPointF(r * 0.7, r * 0.15), r * 0.7, r * 0.6);
    puff.addEllipse(c + QPointF(-r * 0.6, r * 0.25), r * 0.6, r * 0.5);
    puff.setFillRule(Qt::WindingFill);
    softShadow(k.p, puff.simplified(), QPointF(0, 4), 8, QColor(120, 80, 60, 40));
    k.p.setBrush(QColor(255, 255, 255, 215 - i * 35));
    k.p.drawPath(puff.simplified());
  }
  k.honeyJar(QPointF(312, 300), 100);
  k.bottle(QPointF(172, 318), 200, hex("#c9782e"), hex("#fff6e6"), hex("#4a7ab8"));
  // a drawn cough-mixture sign on the label: a little leaf
  k.leaf(QPointF(160, 262), 26, -40, hex("#7bb36a"), 0.42);
  k.spoon(QPointF(300, 340), 160, -8, hex("#d23a3a"));
  // lozenges, one still in its twisted wrapper
  const QColor loz[] = {hex("#f6b13a"), hex("#e8763a"), hex("#f6b13a")};
  const QPointF at[] = {{394, 312}, {428, 302}, {464, 314}};
  for (int i = 0; i < 3; ++i) {
    const QPointF c = at[i];
    QPainterPath l = ellipse(c, 16, 11);
    k.drop(l, 0.3);
    k.shaded(l, loz[i], 0.35, 0.15);
    k.p.setBrush(alpha(QColor(255, 255, 255), 0.7));
    k.p.drawEllipse(c + QPointF(-5, -4), 5, 2.5);
  }
  {
    const QPointF c(448, 344);
    QPainterPath w;
    w.addEllipse(c, 17, 12);
    for (int s : {-1, 1}) {
      QPainterPath tail;
      tail.moveTo(c + QPointF(s * 14, -3));
      tail.lineTo(c + QPointF(s * 32, -12));
      tail.quadTo(c + QPointF(s * 27, 0), c + QPointF(s * 32, 12));
      tail.lineTo(c + QPointF(s * 14, 3));
      tail.closeSubpath();
      w.addPath(tail);
    }
    w.setFillRule(Qt::WindingFill);
    w = w.simplified();
    k.drop(w, 0.3);
    k.shaded(w, hex("#f2a0b0"), 0.3, 0.15);
    k.p.setBrush(alpha(QColor(255, 255, 255), 0.6));
    for (int i = -1; i <= 1; ++i)
      k.p.drawRect(QRectF(c.x() - 2 + i * 9, c.y() - 11, 3, 22));
  }
}

void fever(Kit &k)
{
  k.backdrop(kW, kH, pastel("#ffe4d6", "#ffcfba", "#fff3ec", "#e7a98e"));
  k.bowl(QPointF(370, 300), 170, hex("#ffffff"), hex("#9fd4f2"));
  k.flannel(QPointF(175, 282), 190, -6, hex("#6fb7e9"));
  k.thermometer(QPointF(262, 335), 250, -7, 0.78);
  k.waterDrop(QPointF(130, 200), 9);
  k.waterDrop(QPointF(165, 170), 6);
  k.waterDrop(QPointF(445, 180), 8);
}

void earache(Kit &k)
{
  Backdrop b = pastel("#e6defa", "#d4c8f4", "#f5f1ff", nullptr);
  k.backdrop(kW, kH, b);
  k.ear(QPointF(200, 185), 230, hex("#f6c8a6"));
  k.soundWaves(QPointF(260, 190), 60, 3, 70, 0, hex("#8b74d6"));
  // a soft warm glow and a cotton wool ball
  Rng r(7);
  QPainterPath wool = blob(QPointF(400, 300), 26, 0.35, 10, r);
  k.drop(wool, 0.4);
  k.shaded(wool, QColor(252, 252, 255), 0.0, 0.1);
  k.sparkle(QPointF(130, 70), 10, QColor(255, 255, 255, 220));
}

void soreThroat(Kit &k)
{
  k.backdrop(kW, kH, pastel("#fff0c8", "#ffe0a0", "#fff8e4", "#e8b46a"));
  k.honeyJar(QPointF(150, 306), 165);
  k.teacup(QPointF(395, 306), 150, hex("#ffffff"), hex("#d8a050"));
  k.lemon(QPointF(262, 300), 32, -12);
  k.honeyDipper(QPointF(165, 344), 150, -6);
  k.p.save();
  k.p.translate(318, 340);
  k.p.scale(1, 0.45);
  k.lemonSlice(QPointF(0, 0), 28);
  k.p.restore();
}

void influenza(Kit &k)
{
  k.backdrop(kW, kH, pastel("#d8f0e4", "#bfe3d1", "#effaf4", "#8ec6ae"));
  k.virus(QPointF(95, 95), 20, hex("#a98be0"));
  k.virus(QPointF(420, 70), 14, hex("#f59ab0"));
  k.virus(QPointF(450, 170), 10, hex("#a98be0"));
  k.virus(QPointF(70, 200), 11, hex("#f59ab0"));
  k.bowl(QPointF(215, 318), 200, hex("#f6a04d"), hex("#f4d27a"), true);
  // noodles and carrot in the soup
  k.p.setPen(QPen(hex("#fff2c0"), 3, Qt::SolidLine, Qt::RoundCap));
  k.p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 5; ++i) {
    QPainterPath n;
    n.moveTo(160 + i * 20, 238 + (i % 2) * 6);
    n.cubicTo(QPointF(170 + i * 20, 230), QPointF(175 + i * 20, 248), QPointF(190 + i * 20, 240));
    k.p.drawPath(n);
  }
  k.p.setPen(Qt::NoPen);
  k.p.setBrush(hex("#f07a30"));
  k.p.drawEllipse(QPointF(200, 242), 7, 4);
  k.p.drawEllipse(QPointF(245, 236), 7, 4);
  k.p.setBrush(hex("#6ab04c"));
  k.p.drawEllipse(QPointF(225, 246), 4, 3);
  k.scarf(QPointF(380, 305), 150, hex("#e85d75"), hex("#ffd1dc"));
}

void hayFever(Kit &k)
{
  k.skyBackdrop(kW, kH, hex("#bfe3fb"), hex("#eaf7ff"), hex("#8cca6a"), 280);
  k.sun(QPointF(430, 70), 28, 12);
  k.cloud(QPointF(110, 80), 130, QColor(255, 255, 255));
  k.stemmedFlower(QPointF(120, 340), 150, 30, 8, hex("#ffffff"), hex("#ffc83a"), -0.1);
  k.stemmedFlower(QPointF(200, 345), 190, 34, 6, hex("#ff8fb0"), hex("#ffdf60"), 0.05);
  k.stemmedFlower(QPointF(300, 345), 130, 26, 12, hex("#ffd23a"), hex("#e8902a"), 0.08);
  k.stemmedFlower(QPointF(380, 345), 170, 30, 5, hex("#b78ae8"), hex("#ffe27a"), -0.05);
  for (int i = 0; i < 6; ++i)
    k.grassTuft(QPointF(30 + i * 90, 362), 50, hex("#5fae48"), 7);
  // pollen drifting on the breeze
  for (int i = 0; i < 60; ++i) {
    const QPointF c(k.rng.range(40, 480), k.rng.range(40, 260));
    const double r = k.rng.range(1.5, 4.5);
    softShadow(k.p, circle(c, r * 1.8), QPointF(0, 0), 4, QColor(255, 220, 80, 120));
    k.p.setBrush(QColor(255, 205, 50, 230));
    k.p.drawEllipse(c, r, r);
  }
}

void conjunctivitis(Kit &k)
{
  k.backdrop(kW, kH, pastel("#ffe0e6", "#fccad6", "#fff2f5", nullptr), false);
  k.eye(QPointF(240, 205), 280, hex("#4e8fc8"), true);
  k.dropper(QPointF(375, 90), 150, 25);
  k.waterDrop(QPointF(358, 130), 10, hex("#8fd0f5"));
  k.sparkle(QPointF(90, 80), 10, QColor(255, 255, 255, 220));
  k.sparkle(QPointF(440, 300), 8, QColor(255, 255, 255, 220));
}

void headache(Kit &k)
{
  k.backdrop(kW, kH, pastel("#e8e0f6", "#d6cbee", "#f6f2fd", nullptr), false);
  // shoulders
  QPainterPath shoulders;
  shoulders.moveTo(120, kH + 5);
  shoulders.cubicTo(QPointF(125, 300), QPointF(170, 285), QPointF(254, 285));
  shoulders.cubicTo(QPointF(338, 285), QPointF(383, 300), QPointF(388, kH + 5));
  shoulders.closeSubpath();
  k.shaded(shoulders, hex("#6c9bd2"), 0.15, 0.1);
  k.face(QPointF(254, 185), 92, hex("#f3c6a5"), hex("#6b4a3a"), Hair::Short, Expression::Unwell);
  k.compressOnHead(QPointF(254, 185), 92, hex("#9fd6f0"));
  // throbbing marks
  k.p.setPen(QPen(hex("#e9686a"), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  k.p.setBrush(Qt::NoBrush);
  for (int side : {-1, 1}) {
    for (int i = 0; i < 3; ++i) {
      const double a = deg(side < 0 ? 215 + i * 25 : -35 - i * 25);
      const QPointF c0 = polar(QPointF(254, 170), 125, a), c1 = polar(QPointF(254, 170), 150, a);
      QPainterPath z;
      z.moveTo(c0);
      z.lineTo((c0 + c1) / 2 + QPointF(5, -5));
      z.lineTo(c1);
      k.p.drawPath(z);
    }
  }
  k.p.setPen(Qt::NoPen);
  k.glass(QPointF(430, 350), 100, hex("#bfe4fb"), 0.7);
}

void coldSores(Kit &k)
{
  k.backdrop(kW, kH, pastel("#ffe9dc", "#ffd8c4", "#fff5ee", nullptr), false);
  k.lips(QPointF(220, 190), 250, true);
  k.tube(QPointF(400, 300), 170, -30, hex("#f4f7fb"), hex("#5aa0d8"));
  k.sparkle(QPointF(420, 80), 10, QColor(255, 255, 255, 230));
  k.sparkle(QPointF(70, 310), 8, QColor(255, 255, 255, 230));
}

void teething(Kit &k)
{
  k.backdrop(kW, kH, pastel("#e2f2fb", "#c9e6f6", "#f3faff", "#f2c9a0"));
  k.teethingRing(QPointF(205, 175), 88);
  // wooden toy blocks
  auto block = [&](QPointF base, double s, const QColor &c) {
    QPainterPath front = roundRect(QRectF(base.x() - s / 2, base.y() - s, s, s), 6);
    QPainterPath topF;
    topF.moveTo(base.x() - s / 2 + 3, base.y() - s);
    topF.lineTo(base.x() - s / 2 + s * 0.25, base.y() - s * 1.2);
    topF.lineTo(base.x() + s / 2 + s * 0.25, base.y() - s * 1.2);
    topF.lineTo(base.x() + s / 2 - 3, base.y() - s);
    topF.closeSubpath();
    QPainterPath side;
    side.moveTo(base.x() + s / 2, base.y() - s + 3);
    side.lineTo(base.x() + s / 2 + s * 0.25, base.y() - s * 1.2);
    side.lineTo(base.x() + s / 2 + s * 0.25, base.y() - s * 0.2);
    side.lineTo(base.x() + s / 2, base.y() - 3);
    side.closeSubpath();
    k.drop(front.united(topF).united(side), 0.6);
    k.shaded(front, c, 0.15, 0.1);
    k.p.setBrush(lighter(c, 0.3));
    k.p.drawPath(topF);
    k.p.setBrush(darker(c, 0.2));
    k.p.drawPath(side);
    k.p.setBrush(QColor(255, 255, 255, 210));
    k.star(QPointF(base.x(), base.y() - s / 2), s * 0.22, QColor(255, 255, 255, 220));
  };
  block(QPointF(370, 322), 70, hex("#f48b8b"));
  block(QPointF(440, 330), 58, hex("#8fc98a"));
  block(QPointF(398, 252), 56, hex("#ffd166"));
}

void colic(Kit &k)
{
  k.backdrop(kW, kH, pastel("#fbe6f0", "#f4d2e2", "#fff4f9", "#e3b2c8"));
  k.swaddledBaby(QPointF(230, 230), 260, hex("#9fd0ee"));
  k.babyBottle(QPointF(420, 318), 160, hex("#f59ab8"));
  k.star(QPointF(90, 80), 10, QColor(255, 255, 255, 220));
  k.star(QPointF(380, 60), 7, QColor(255, 255, 255, 220));
}

void diarrhoea(Kit &k)
{
  k.backdrop(kW, kH, pastel("#e4f3ea", "#cde8d8", "#f4fbf6", "#9cc8ae"));
  k.toiletRoll(QPointF(170, 312), 140);
  k.glass(QPointF(335, 312), 150, hex("#bfe6fb"), 0.75, true);
  k.lemonSlice(QPointF(322, 172), 20);
  k.banana(QPointF(250, 335), 150, -6);
}

void nausea(Kit &k)
{
  k.backdrop(kW, kH, pastel("#e6f4dc", "#d2eac4", "#f5fbf0", "#b2d396"));
  k.swirl(QPointF(110, 90), 42, alpha(hex("#7cb862"), 0.7), 7);
  k.teacup(QPointF(300, 318), 160, hex("#ffffff"), hex("#e6c070"));
  k.gingerRoot(QPointF(140, 312), 160);
  k.mintSprig(QPointF(430, 330), 120, 18);
  k.lemonSlice(QPointF(415, 220), 22);
}

void travelSickness(Kit &k)
{
  k.skyBackdrop(kW, kH, hex("#9fd3f5"), hex("#e3f4fd"), QColor(), 300);
  k.sun(QPointF(90, 70), 26, 12);
  k.cloud(QPointF(380, 70), 130, QColor(255, 255, 255));
  k.boat(QPointF(250, 228), 220, 9);
  k.waves(250, kW, 14, hex("#4a9ed8"), 3);
  k.swirl(QPointF(250, 110), 26, alpha(hex("#6fae52"), 0.85), 5);
  k.swirl(QPointF(300, 95), 18, alpha(hex("#6fae52"), 0.7), 4);
  // gulls
  k.p.setPen(QPen(hex("#4a5a6a"), 3, Qt::SolidLine, Qt::RoundCap));
  k.p.setBrush(Qt::NoBrush);
  for (QPointF g : {QPointF(400, 140), QPointF(440, 160)}) {
    QPainterPath b;
    b.moveTo(g + QPointF(-12, -4));
    b.quadTo(g + QPointF(-6, -9), g);
    b.quadTo(g + QPointF(6, -9), g + QPointF(12, -4));
    k.p.drawPath(b);
  }
  k.p.setPen(Qt::NoPen);
}

void indigestion(Kit &k)
{
  k.backdrop(kW, kH, pastel("#fff0dc", "#fbe0bf", "#fff8ee", "#d9a97a"));
  k.plate(QPointF(220, 318), 260, hex("#7fb3e0"));
  // a slice of cake on the plate
  QPainterPath slice;
  slice.moveTo(150, 305);
  slice.lineTo(290, 318);
  slice.lineTo(290, 268);
  slice.lineTo(175, 250);
  slice.closeSubpath();
  QPainterPath top;
  top.moveTo(175, 250);
  top.lineTo(290, 268);
  top.lineTo(250, 240);
  top.closeSubpath();
  k.drop(slice.united(top), 0.5);
  k.shaded(slice, hex("#f6d59a"), 0.1, 0.08);
  k.p.setBrush(hex("#b0523a"));
  k.p.drawPath(slice.intersected(roundRect(QRectF(140, 276, 160, 12), 2)));
  k.p.setBrush(hex("#fff4f0"));
  k.p.drawPath(top);
  k.p.setBrush(hex("#fff4f0"));
  k.p.drawPath(slice.intersected(roundRect(QRectF(140, 240, 160, 16), 2)));
  QPainterPath cherry = circle(QPointF(240, 238), 10);
  k.shaded(cherry, hex("#e0303a"), 0.3, 0.12);
  k.fork(QPointF(110, 330), 120, -70);
  k.glass(QPointF(410, 318), 150, hex("#e8f6fd"), 0.72, true);
  // fizz above the glass
  k.p.setBrush(QColor(255, 255, 255, 220));
  for (int i = 0; i < 10; ++i)
    k.p.drawEllipse(QPointF(k.rng.range(385, 435), k.rng.range(120, 160)), 2.5, 2.5);
}

void hangover(Kit &k)
{
  k.backdrop(kW, kH, pastel("#e8e6f7", "#d6d2ef", "#f6f5fd", "#a9a2d2"));
  k.wineGlass(QPointF(160, 316), 175, hex("#8c2040"), 0.12);
  k.glass(QPointF(300, 316), 150, hex("#c8ecfc"), 0.8, true);
  k.sunglasses(QPointF(420, 320), 130, -6, hex("#2a2a3a"));
  k.swirl(QPointF(100, 70), 18, alpha(hex("#9a90d0"), 0.8), 4);
  k.star(QPointF(140, 50), 7, alpha(hex("#ffd166"), 0.9));
  k.star(QPointF(70, 110), 6, alpha(hex("#ffd166"), 0.9));
}

void cystitis(Kit &k)
{
  k.backdrop(kW, kH, pastel("#fde4e8", "#f7cdd4", "#fff3f5", "#d99aa6"));
  k.jug(QPointF(175, 318), 170, hex("#c81e3c"));
  k.glass(QPointF(310, 318), 120, hex("#d42848"), 0.7);
  k.cranberries(QPointF(410, 316), 13, 14);
  k.leaf(QPointF(440, 290), 40, -40, hex("#5aa050"));
}

void periodPain(Kit &k)
{
  k.backdrop(kW, kH, pastel("#fde4ee", "#f7cfe0", "#fff3f8", "#d99ab8"));
  k.hotWaterBottle(QPointF(210, 205), 230, -14, hex("#f28fb0"));
  k.teacup(QPointF(390, 318), 130, hex("#ffffff"), hex("#f2d27a"));
  k.flower(QPointF(340, 335), 14, 12, hex("#ffffff"), hex("#ffcc33"));
  k.flower(QPointF(455, 338), 11, 12, hex("#ffffff"), hex("#ffcc33"));
}

void toothache(Kit &k)
{
  k.backdrop(kW, kH, pastel("#dff5f2", "#c4ebe5", "#f2fcfa", nullptr), false);
  k.tooth(QPointF(210, 180), 200, true);
  k.toothbrush(QPointF(390, 230), 230, -62, hex("#5fb0e6"));
  k.sparkle(QPointF(300, 70), 10, QColor(255, 255, 255, 230));
  k.sparkle(QPointF(90, 300), 8, QColor(255, 255, 255, 230));
}

void sleeplessness(Kit &k)
{
  k.backdrop(kW, kH, pastel("#2b2f66", "#1e2250", "#3c4282", "#5a4a7a"), false);
  k.window(QRectF(300, 40, 150, 150), hex("#e8e2f6"), hex("#1a1d48"), hex("#3a3a7a"), true);
  k.moon(QPointF(345, 90), 24, hex("#ffe9a0"));
  k.bed(QPointF(210, 330), 300, hex("#b27a55"), hex("#7fa6e6"));
  // a sleepless head on the pillow: eyes open
  k.face(QPointF(120, 248), 30, hex("#f3c6a5"), hex("#6b4a3a"), Hair::Short, Expression::Worried);
  // bedside table with an alarm clock
  QPainterPath table = roundRect(QRectF(385, 268, 90, 62), 5);
  k.drop(table, 0.5);
  k.shaded(table, hex("#b27a55"), 0.15, 0.1);
  k.p.setBrush(darker(hex("#b27a55"), 0.25));
  k.p.drawRoundedRect(QRectF(398, 290, 64, 4), 2, 2);
  k.clock(QPointF(430, 238), 26, 3, 10, hex("#f07b6e"), true);
  for (int i = 0; i < 8; ++i)
    k.star(QPointF(k.rng.range(30, 280), k.rng.range(25, 150)), k.rng.range(2, 5), QColor(255, 240, 190, 200), 4);
}

void nerves(Kit &k)
{
  k.p.fillRect(QRectF(0, 0, kW, kH), vgrad(0, kH, hex("#3a2350"), hex("#241536")));
  // stage floor
  QPainterPath floor;
  floor.addRect(QRectF(0, 290, kW, kH - 290));
  k.p.setPen(Qt::NoPen);
  k.p.setBrush(vgrad(290, kH, hex("#8a5a3a"), hex("#5a3826")));
  k.p.drawPath(floor);
  k.p.setPen(QPen(alpha(hex("#3a2418"), 0.5), 1.5));
  for (int i = 1; i < 5; ++i)
    k.p.drawLine(QPointF(0, 290 + i * 16), QPointF(kW, 290 + i * 16));
  k.p.setPen(Qt::NoPen);
  k.spotlight(QPointF(254, -10), QPointF(254, 318), 110, hex("#fff2c0"));
  k.microphone(QPointF(254, 318), 210);
  k.curtains(kW, kH, hex("#c0283c"));
  k.butterfly(QPointF(170, 150), 42, hex("#ffc24a"), -15);
  k.butterfly(QPointF(345, 120), 34, hex("#6fd0f0"), 12);
  k.butterfly(QPointF(320, 210), 26, hex("#f58ab8"), -5);
}

void shockGrief(Kit &k)
{
  k.backdrop(kW, kH, pastel("#e4e6f4", "#d0d4ec", "#f4f5fc", "#aab0d6"), false);
  // sun peeking out behind the cloud: things will brighten
  k.sun(QPointF(400, 70), 30, 12);
  k.raincloud(QPointF(330, 80), 190, 6);
  k.umbrella(QPointF(210, 110), 220, hex("#f28a8a"));
  k.heart(QPointF(206, 260), 110, hex("#f0607a"));
  k.p.setBrush(QColor(255, 255, 255, 150));
  k.p.drawEllipse(QPointF(180, 240), 10, 6);
}

// A finger (or thumb) along `angleDeg` from `base`: tapering slightly, with a
// rounded tip, seen from the back of the hand.
QPainterPath fingerPath(QPointF base, double angleDeg, double len, double w, double tipW = 0.86)
{
  const double t = w * tipW;
  QPainterPath f;
  f.moveTo(0, -w / 2);
  f.cubicTo(QPointF(len * 0.4, -w * 0.5), QPointF(len * 0.6, -t * 0.5), QPointF(len - t * 0.5, -t * 0.5));
  f.cubicTo(QPointF(len - t * 0.1, -t * 0.5), QPointF(len, -t * 0.28), QPointF(len, 0));
  f.cubicTo(QPointF(len, t * 0.28), QPointF(len - t * 0.1, t * 0.5), QPointF(len - t * 0.5, t * 0.5));
  f.cubicTo(QPointF(len * 0.6, t * 0.5), QPointF(len * 0.4, w * 0.5), QPointF(0, w / 2));
  f.closeSubpath();
  QTransform m;
  m.translate(base.x(), base.y());
  m.rotate(angleDeg);
  return m.map(f);
}

void bruises(Kit &k)
{
  k.backdrop(kW, kH, pastel("#ece4f8", "#dcd0f2", "#f8f4fe", "#b4a2dc"));
  // a right forearm seen from above, resting palm down on the table
  const QColor skin = hex("#f1c3a0");
  QPainterPath arm;
  arm.moveTo(-10, 236);
  arm.cubicTo(QPointF(100, 236), QPointF(230, 244), QPointF(305, 250));   // upper edge of the forearm
  arm.cubicTo(QPointF(330, 251), QPointF(345, 242), QPointF(368, 238));   // wrist into the back of the hand
  arm.cubicTo(QPointF(385, 235), QPointF(400, 234), QPointF(408, 238));
  arm.cubicTo(QPointF(418, 246), QPointF(420, 290), QPointF(410, 306));   // the knuckles
  arm.cubicTo(QPointF(400, 318), QPointF(375, 322), QPointF(350, 316));
  arm.cubicTo(QPointF(335, 312), QPointF(322, 308), QPointF(300, 307));   // underside of the wrist
  arm.cubicTo(QPointF(220, 310), QPointF(100, 318), QPointF(-10, 320));
  arm.closeSubpath();

  struct F { QPointF base; double angle, len, w; };
  const F fingers[] = {{{392, 306}, 17, 58, 18}, {{400, 287}, 7, 72, 20}, {{402, 267}, -1, 78, 21}, {{400, 247}, -9, 70, 21}};
  const F thumbDef{{350, 248}, -40, 68, 26};
  QPainterPath thumb = fingerPath(thumbDef.base, thumbDef.angle, thumbDef.len, thumbDef.w, 0.78);
  QPainterPath whole = arm.united(thumb);
  for (const F &f : fingers)
    whole = whole.united(fingerPath(f.base, f.angle, f.len, f.w));
  k.drop(whole, 0.7);

  auto nail = [&](const F &f, double tipW) {
    const double t = f.w * tipW;
    QTransform m;
    m.translate(f.base.x(), f.base.y());
    m.rotate(f.angle);
    QPainterPath n = roundRect(QRectF(f.len - t * 0.95, -t * 0.3, t * 0.82, t * 0.6), t * 0.28);
    k.p.setBrush(alpha(lighter(hex("#f4b8a8"), 0.45), 0.95));
    k.p.drawPath(m.map(n));
    k.p.setBrush(alpha(QColor(255, 255, 255), 0.55));
    k.p.drawPath(m.map(roundRect(QRectF(f.len - t * 0.9, -t * 0.24, t * 0.5, t * 0.16), t * 0.08)));
    // the crease of the middle joint
    k.p.setBrush(Qt::NoBrush);
    k.p.setPen(QPen(alpha(darker(skin, 0.22), 0.55), 1.4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath crease;
    const double cx = f.len * 0.5;
    crease.moveTo(cx - 1.5, -t * 0.28);
    crease.quadTo(cx + 2.5, 0, cx - 1.5, t * 0.28);
    k.p.drawPath(m.map(crease));
    k.p.setPen(Qt::NoPen);
  };
  auto digit = [&](const F &f, double tipW) {
    QPainterPath path = fingerPath(f.base, f.angle, f.len, f.w, tipW);
    softShadow(k.p, path, QPointF(1.5, 3), 4, alpha(QColor(120, 70, 60), 0.28));
    const QRectF b = path.boundingRect();
    k.p.setPen(Qt::NoPen);
    k.p.setBrush(vgrad(b.top(), b.bottom(), lighter(skin, 0.14), darker(skin, 0.06)));
    k.p.drawPath(path);
    nail(f, tipW);
  };
  digit(thumbDef, 0.78);
  for (const F &f : fingers)   // from the little finger up, so each casts its shadow on the next
    digit(f, 0.86);

  k.p.setPen(Qt::NoPen);
  k.p.setBrush(vgrad(230, 322, lighter(skin, 0.14), darker(skin, 0.1)));
  k.p.drawPath(arm);
  // knuckles and the faint tendons on the back of the hand
  k.p.save();
  k.p.setClipPath(arm, Qt::IntersectClip);
  for (const F &f : fingers) {
    const QPointF kn = f.base + QPointF(-4, 0);
    k.p.setBrush(rgrad(kn, 11, alpha(lighter(skin, 0.4), 0.45), alpha(lighter(skin, 0.4), 0)));
    k.p.drawEllipse(kn, 11, 9);
  }
  k.p.setBrush(Qt::NoBrush);
  k.p.setPen(QPen(alpha(darker(skin, 0.1), 0.2), 2.4, Qt::SolidLine, Qt::RoundCap));
  for (const F &f : fingers) {
    QPainterPath tendon;
    tendon.moveTo(340, 262 + (f.base.y() - 277) * 0.35);
    tendon.quadTo(370, f.base.y() - 1 + (f.base.y() - 277) * 0.1, f.base.x() - 12, f.base.y());
    k.p.drawPath(tendon);
  }
  k.p.setPen(Qt::NoPen);
  k.p.restore();
  // the bruise: purple core, blue and yellow-green rim
  QPointF bc(190, 276);
  k.p.save();
  k.p.setClipPath(arm, Qt::IntersectClip);
  QRadialGradient g(bc, 42);
  g.setColorAt(0, QColor(110, 60, 150, 230));
  g.setColorAt(0.45, QColor(120, 90, 190, 170));
  g.setColorAt(0.75, QColor(190, 190, 90, 90));
  g.setColorAt(1, QColor(200, 200, 100, 0));
  k.p.translate(bc);
  k.p.scale(1.3, 0.75);
  k.p.translate(-bc);
  k.p.setBrush(g);
  k.p.drawEllipse(bc, 42, 42);
  k.p.restore();
  k.icePack(QPointF(140, 150), 130, -12);
  k.sparkle(QPointF(230, 120), 8, QColor(255, 255, 255, 230));
}

void sprains(Kit &k)
{
  k.backdrop(kW, kH, pastel("#dff0f7", "#c6e3ef", "#f1f9fc", "#94c2d6"));
  k.pillow(QPointF(330, 292), 250, hex("#f6d36b"));
  // a leg lying along the cushion, seen from the side: the heel rests on it,
  // the foot points up, the ankle is wrapped in a crepe bandage
  const QColor skin = hex("#f1c3a0");
  QPainterPath leg;
  leg.moveTo(-10, 196);
  leg.cubicTo(QPointF(150, 200), QPointF(270, 212), QPointF(318, 206));   // the shin
  leg.cubicTo(QPointF(334, 196), QPointF(346, 150), QPointF(360, 118));   // the instep
  leg.cubicTo(QPointF(366, 102), QPointF(380, 92), QPointF(393, 94));     // over the big toe
  leg.cubicTo(QPointF(404, 96), QPointF(410, 106), QPointF(406, 120));
  leg.cubicTo(QPointF(404, 130), QPointF(396, 136), QPointF(398, 150));   // the ball of the foot
  leg.cubicTo(QPointF(400, 190), QPointF(402, 222), QPointF(398, 244));   // the sole
  leg.cubicTo(QPointF(394, 270), QPointF(368, 284), QPointF(345, 278));   // the heel
  leg.cubicTo(QPointF(330, 274), QPointF(318, 268), QPointF(300, 268));
  leg.cubicTo(QPointF(200, 276), QPointF(90, 272), QPointF(-10, 270));    // the calf
  leg.closeSubpath();
  // the smaller toes peek out behind the big one
  QPainterPath toes;
  toes.addEllipse(QPointF(381, 96), 8, 7);
  toes.addEllipse(QPointF(370, 101), 7, 6);
  toes.setFillRule(Qt::WindingFill);
  k.drop(leg.united(toes), 0.7);
  k.p.setPen(Qt::NoPen);
  k.p.setBrush(darker(skin, 0.1));
  k.p.drawPath(toes);
  // where the heel and calf press into the cushion
  softShadow(k.p, ellipse(QPointF(300, 274), 110, 8), QPointF(0, 2), 8, alpha(QColor(150, 100, 30), 0.35));
  k.p.setBrush(vgrad(96, 280, lighter(skin, 0.14), darker(skin, 0.1)));
  k.p.drawPath(leg);
  // the big toe's nail
  k.p.setBrush(lighter(hex("#f4b8a8"), 0.45));
  QPainterPath nailP = rotatedPath(roundRect(QRectF(389, 92, 14, 7), 3.5), QPointF(396, 96), 28);
  k.p.drawPath(nailP);
  // the bandage: a little thicker than the leg, from mid-shin over the ankle
  // to the middle of the foot, leaving toes and the back of the heel bare
  QPainterPath zone;
  zone.moveTo(250, 170);
  zone.lineTo(340, 170);
  zone.lineTo(352, 140);
  zone.lineTo(430, 158);
  zone.lineTo(430, 232);
  zone.lineTo(372, 266);
  zone.lineTo(346, 300);
  zone.lineTo(250, 300);
  zone.closeSubpath();
  QPainterPathStroker st;
  st.setWidth(7);
  st.setJoinStyle(Qt::RoundJoin);
  const QPainterPath thick = leg.united(st.createStroke(leg)).simplified();
  const QPainterPath wrap = thick.intersected(zone);
  softShadow(k.p, wrap, QPointF(1, 3), 5, alpha(QColor(90, 70, 50), 0.25));
  k.p.setBrush(vgrad(140, 290, hex("#fdf7ec"), hex("#e4d2b4")));
  k.p.drawPath(wrap);
  k.p.save();
  k.p.setClipPath(wrap, Qt::IntersectClip);
  // turns round the shin (bowed, as round a cylinder) and the figure of
  // eight over the instep
  k.p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 4; ++i) {
    const double x = 262 + i * 20;
    QPainterPath turn;
    turn.moveTo(x, 190);
    turn.quadTo(x + 18, 236, x + 8, 290);
    k.p.setPen(QPen(alpha(hex("#c9b08a"), 0.8), 2.2, Qt::SolidLine, Qt::RoundCap));
    k.p.drawPath(turn);
    k.p.setPen(QPen(alpha(QColor(255, 255, 255), 0.8), 1.4, Qt::SolidLine, Qt::RoundCap));
    k.p.drawPath(turn.translated(-3, 0));
  }
  for (int i = 0; i < 4; ++i) {
    const double y = 150 + i * 22;
    QPainterPath turn;
    turn.moveTo(330, y + 40);
    turn.quadTo(372, y + 26, 420, y - 6);
    k.p.setPen(QPen(alpha(hex("#c9b08a"), 0.8), 2.2, Qt::SolidLine, Qt::RoundCap));
    k.p.drawPath(turn);
    k.p.setPen(QPen(alpha(QColor(255, 255, 255), 0.8), 1.4, Qt::SolidLine, Qt::RoundCap));
    k.p.drawPath(turn.translated(0, -3));
  }
  QPainterPath cross;
  cross.moveTo(336, 270);
  cross.quadTo(360, 220, 410, 168);
  k.p.setPen(QPen(alpha(hex("#c9b08a"), 0.8), 2.2, Qt::SolidLine, Qt::RoundCap));
  k.p.drawPath(cross);
  // the fine crepe texture
  k.p.setPen(QPen(alpha(hex("#d9c6a6"), 0.45), 1));
  for (int i = 0; i < 40; ++i) {
    const double x = 250 + i * 4.5;
    k.p.drawLine(QPointF(x, 140), QPointF(x + 10, 300));
  }
  k.p.setPen(Qt::NoPen);
  k.p.restore();
  // the clip holding the end
  k.p.save();
  k.p.translate(318, 236);
  k.p.rotate(-18);
  k.p.setBrush(hex("#b9c3cc"));
  k.p.drawRoundedRect(QRectF(-9, -6, 18, 12), 2, 2);
  k.p.setBrush(hex("#e8eef3"));
  k.p.drawRoundedRect(QRectF(-7, -4, 14, 3), 1, 1);
  k.p.restore();
  k.icePack(QPointF(150, 130), 120, 10);
  k.sparkle(QPointF(460, 60), 9, QColor(255, 255, 255, 230));
}

void cuts(Kit &k)
{
  k.backdrop(kW, kH, pastel("#fde8e4", "#f8d2cc", "#fff5f3", "#dca59a"));
  k.firstAidKit(QPointF(185, 318), 190);
  k.plaster(QPointF(375, 210), 170, 40);
  k.plaster(QPointF(375, 210), 170, -40);
  k.plaster(QPointF(360, 312), 120, -8, hex("#f6cfa8"));
  k.sparkle(QPointF(460, 110), 9, QColor(255, 255, 255, 230));
}

void burns(Kit &k)
{
  k.backdrop(kW, kH, pastel("#dcefff", "#c2e1fb", "#f0f8ff", "#8cb8e0"));
  k.tap(QPointF(-10, 60), 190, 250);
  k.bowl(QPointF(150, 318), 190, hex("#ffffff"), hex("#a8dcf8"));
  // splash rings where the water meets the bowl
  k.p.setBrush(Qt::NoBrush);
  k.p.setPen(QPen(QColor(255, 255, 255, 200), 2));
  k.p.drawEllipse(QPointF(142, 243), 22, 5);
  k.p.drawEllipse(QPointF(142, 243), 36, 8);
  k.p.setPen(Qt::NoPen);
  k.kettle(QPointF(365, 318), 150, hex("#f07b6e"));
}

void bitesStings(Kit &k)
{
  k.skyBackdrop(kW, kH, hex("#c8ecff"), hex("#f0faff"), hex("#93cf6a"), 290);
  k.cloud(QPointF(420, 70), 120, QColor(255, 255, 255));
  k.stemmedFlower(QPointF(90, 350), 130, 30, 6, hex("#ff9ab8"), hex("#ffe070"), 0.1);
  k.stemmedFlower(QPointF(420, 350), 110, 26, 8, hex("#ffffff"), hex("#ffc83a"), -0.1);
  k.stemmedFlower(QPointF(470, 355), 80, 20, 5, hex("#b78ae8"), hex("#ffe27a"), 0.05);
  for (int i = 0; i < 5; ++i)
    k.grassTuft(QPointF(40 + i * 110, 366), 40, hex("#5fae48"), 6);
  // flight path
  k.p.setBrush(Qt::NoBrush);
  k.p.setPen(QPen(QColor(120, 120, 140, 180), 3, Qt::DashLine, Qt::RoundCap));
  QPainterPath path;
  path.moveTo(70, 230);
  path.cubicTo(QPointF(110, 120), QPointF(180, 260), QPointF(210, 170));
  k.p.drawPath(path);
  k.p.setPen(Qt::NoPen);
  k.bee(QPointF(290, 160), 130, -12);
}

void sunburn(Kit &k)
{
  k.skyBackdrop(kW, kH, hex("#7fcaf5"), hex("#d8f1fd"), QColor(), 250);
  k.sun(QPointF(410, 80), 46, 14);
  // sea and sand
  k.p.setPen(Qt::NoPen);
  k.p.fillRect(QRectF(0, 200, kW, 60), vgrad(200, 260, hex("#4fc0e0"), hex("#2aa0cc")));
  QPainterPath sand;
  sand.moveTo(0, 255);
  sand.cubicTo(QPointF(150, 240), QPointF(350, 262), QPointF(kW, 248));
  sand.lineTo(kW, kH);
  sand.lineTo(0, kH);
  sand.closeSubpath();
  k.p.setBrush(vgrad(240, kH, hex("#fbe6b6"), hex("#efcc8a")));
  k.p.drawPath(sand);
  k.p.setPen(QPen(QColor(255, 255, 255, 220), 4, Qt::SolidLine, Qt::RoundCap));
  k.p.setBrush(Qt::NoBrush);
  QPainterPath foam;
  foam.moveTo(0, 254);
  foam.cubicTo(QPointF(150, 239), QPointF(350, 261), QPointF(kW, 247));
  k.p.drawPath(foam);
  k.p.setPen(Qt::NoPen);
  k.sunhat(QPointF(190, 300), 240, hex("#f2d08a"), hex("#e85d75"));
  k.suncream(QPointF(370, 330), 130, hex("#ffb03a"));
  k.glass(QPointF(450, 336), 90, hex("#bfe6fb"), 0.7, true);
}

void jetLag(Kit &k)
{
  // night on the left turning into day on the right
  QLinearGradient g(0, 0, kW, 0);
  g.setColorAt(0, hex("#27306a"));
  g.setColorAt(0.45, hex("#6a70b8"));
  g.setColorAt(0.6, hex("#f7c6a8"));
  g.setColorAt(1, hex("#bfe6fb"));
  k.p.fillRect(QRectF(0, 0, kW, kH), g);
  for (int i = 0; i < 22; ++i)
    k.star(QPointF(k.rng.range(15, 200), k.rng.range(15, 350)), k.rng.range(1.5, 4.5), QColor(255, 245, 200, 220), 4);
  k.moon(QPointF(80, 80), 30, hex("#ffe9a0"));
  k.sun(QPointF(450, 70), 30, 12);
  k.cloud(QPointF(420, 300), 120, QColor(255, 255, 255));
  k.clock(QPointF(254, 215), 95, 10, 10, hex("#7fb3e0"));
  // a dashed route over the clock and the plane on it
  k.p.setBrush(Qt::NoBrush);
  k.p.setPen(QPen(QColor(255, 255, 255, 220), 3, Qt::DashLine, Qt::RoundCap));
  QPainterPath route;
  route.moveTo(40, 300);
  route.cubicTo(QPointF(140, 130), QPointF(250, 80), QPointF(340, 80));
  k.p.drawPath(route);
  k.p.setPen(Qt::NoPen);
  k.plane(QPointF(390, 78), 150, -10, hex("#ffffff"));
}

void constipation(Kit &k)
{
  k.backdrop(kW, kH, pastel("#eef5dc", "#dcebc2", "#f8fbee", "#b9d08e"));
  k.glass(QPointF(150, 318), 170, hex("#cdeeff"), 0.8, true);
  k.bowl(QPointF(335, 316), 200, hex("#ffffff"), hex("#7a3f5e"));
  // prunes heaped in the bowl and two on the table
  auto prune = [&](QPointF c, double r, double angleDeg) {
    k.p.save();
    k.p.translate(c);
    k.p.rotate(angleDeg);
    QPainterPath body = ellipse(QPointF(0, 0), r, r * 0.72);
    k.drop(body, 0.25);
    k.shaded(body, hex("#5a2a48"), 0.3, 0.2);
    k.p.setPen(QPen(alpha(hex("#3a1530"), 0.6), 1.4, Qt::SolidLine, Qt::RoundCap));
    k.p.setBrush(Qt::NoBrush);
    k.p.drawArc(QRectF(-r * 0.6, -r * 0.5, r * 1.2, r), 20 * 16, 140 * 16);
    k.p.setPen(Qt::NoPen);
    k.p.setBrush(alpha(QColor(255, 255, 255), 0.45));
    k.p.drawEllipse(QPointF(-r * 0.35, -r * 0.3), r * 0.22, r * 0.12);
    k.p.restore();
  };
  const QPointF heap[] = {{290, 244}, {325, 238}, {360, 243}, {392, 248}, {308, 226}, {345, 222}, {378, 230}};
  for (int i = 0; i < 7; ++i)
    prune(heap[i], 17 + (i % 3) * 2, -20 + i * 11);
  prune(QPointF(450, 336), 16, 15);
  prune(QPointF(230, 344), 14, -25);
  k.leaf(QPointF(420, 246), 44, -35, hex("#7bb36a"));
  k.leaf(QPointF(430, 250), 34, 10, hex("#8fc470"));
  k.sparkle(QPointF(80, 70), 10, QColor(255, 255, 255, 220));
}

void mouthUlcers(Kit &k)
{
  k.backdrop(kW, kH, pastel("#fbe6ee", "#f5d3e0", "#fff4f8", nullptr), false);
  k.lips(QPointF(215, 175), 250, false);
  // a small pale sore just inside the lower lip
  k.softPatch(QPointF(250, 205), 16, 9, QColor(240, 120, 130, 160));
  k.p.setBrush(QColor(255, 246, 226));
  k.p.drawEllipse(QPointF(250, 205), 5.5, 3.5);
  k.glass(QPointF(405, 330), 140, hex("#d8f0ff"), 0.7, false);
  k.toothbrush(QPointF(150, 300), 200, -10, hex("#f59ab8"));
  k.sparkle(QPointF(430, 70), 10, QColor(255, 255, 255, 230));
  k.sparkle(QPointF(70, 90), 8, QColor(255, 255, 255, 230));
}

void styesBoils(Kit &k)
{
  k.backdrop(kW, kH, pastel("#fff0dc", "#ffe0bc", "#fff8ee", "#e8b884"));
  const QPointF c(220, 150);
  const double w = 250, h = w * 0.5;
  k.eye(c, w, hex("#6a9f58"), false);
  // the stye: a small red swelling on the edge of the upper lid, with a pale head
  const QPointF bump(c.x() + w * 0.2, c.y() - h * 0.47);
  k.softPatch(bump, 26, 18, QColor(235, 110, 100, 170));
  QPainterPath swell = ellipse(bump, 11, 8);
  k.shaded(swell, hex("#e8746a"), 0.3, 0.15);
  k.p.setBrush(QColor(255, 240, 200));
  k.p.drawEllipse(bump + QPointF(0, -1.5), 3.5, 2.8);
  // a warm flannel compress and its bowl of warm water
  k.bowl(QPointF(385, 322), 170, hex("#ffffff"), hex("#bfe3f5"), true);
  k.flannel(QPointF(175, 318), 170, -5, hex("#f4a261"));
  k.steam(QPointF(175, 290), 50, 3, 0.8);
}

void crampBackache(Kit &k)
{
  k.backdrop(kW, kH, pastel("#fdeadb", "#f8d6bf", "#fff6ee", "#e0ae8c"));
  // a bare back seen from behind, a warm ache low down
  const QColor skin = hex("#f1c3a0");
  QPainterPath back;
  back.moveTo(150, kH + 5);
  back.cubicTo(QPointF(156, 320), QPointF(172, 270), QPointF(168, 230));   // the waist
  back.cubicTo(QPointF(164, 200), QPointF(150, 180), QPointF(152, 150));   // up to the armpit
  back.cubicTo(QPointF(154, 128), QPointF(180, 118), QPointF(222, 112));   // the shoulder
  back.cubicTo(QPointF(236, 110), QPointF(242, 102), QPointF(244, 90));    // the neck
  back.lineTo(276, 90);
  back.cubicTo(QPointF(278, 102), QPointF(284, 110), QPointF(298, 112));
  back.cubicTo(QPointF(340, 118), QPointF(366, 128), QPointF(368, 150));
  back.cubicTo(QPointF(370, 180), QPointF(356, 200), QPointF(352, 230));
  back.cubicTo(QPointF(348, 270), QPointF(364, 320), QPointF(370, kH + 5));
  back.closeSubpath();
  k.drop(back, 0.6);
  k.p.setPen(Qt::NoPen);
  k.p.setBrush(vgrad(90, kH, lighter(skin, 0.12), darker(skin, 0.08)));
  k.p.drawPath(back);
  // the neck, the ears and the back of the head
  k.p.setBrush(darker(skin, 0.06));
  k.p.drawRoundedRect(QRectF(243, 76, 34, 30), 10, 10);
  for (int s : {-1, 1})
    k.shaded(ellipse(QPointF(260 + s * 33, 70), 7, 11), skin, 0.1, 0.1);
  QPainterPath head = ellipse(QPointF(260, 60), 34, 38);
  k.shaded(head, hex("#6b4a3a"), 0.18, 0.12);
  k.p.save();
  k.p.setClipPath(back, Qt::IntersectClip);
  // shoulder blades and the line of the spine
  k.p.setBrush(Qt::NoBrush);
  k.p.setPen(QPen(alpha(darker(skin, 0.25), 0.35), 2.2, Qt::SolidLine, Qt::RoundCap));
  for (int s : {-1, 1}) {
    QPainterPath blade;
    blade.moveTo(260 + s * 30, 140);
    blade.quadTo(260 + s * 36, 190, 260 + s * 62, 205);
    k.p.drawPath(blade);
  }
  QPainterPath spine;
  spine.moveTo(260, 118);
  spine.cubicTo(QPointF(257, 190), QPointF(263, 260), QPointF(260, 330));
  k.p.drawPath(spine);
  k.p.setPen(Qt::NoPen);
  k.p.setBrush(alpha(lighter(skin, 0.4), 0.5));
  for (int i = 0; i < 9; ++i)
    k.p.drawEllipse(QPointF(260 + (i % 2 ? 1 : -1), 130 + i * 22), 3, 2);
  // the warm ache over the small of the back
  QRadialGradient g(QPointF(260, 292), 70);
  g.setColorAt(0, QColor(240, 80, 60, 150));
  g.setColorAt(0.6, QColor(250, 140, 90, 70));
  g.setColorAt(1, QColor(255, 180, 120, 0));
  k.p.setBrush(g);
  k.p.drawEllipse(QPointF(260, 292), 90, 60);
  k.p.restore();
  // the waistband of the trousers
  QPainterPath trousers;
  trousers.moveTo(140, 336);
  trousers.quadTo(260, 326, 380, 336);
  trousers.lineTo(384, kH + 5);
  trousers.lineTo(136, kH + 5);
  trousers.closeSubpath();
  k.shaded(trousers, hex("#5a86c0"), 0.12, 0.1);
  // aching marks beside the small of the back
  k.p.setPen(QPen(hex("#e9686a"), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  k.p.setBrush(Qt::NoBrush);
  for (int side : {-1, 1}) {
    for (int i = 0; i < 2; ++i) {
      const QPointF c0(260 + side * (100 + i * 6), 262 + i * 34), c1(260 + side * (126 + i * 6), 254 + i * 34);
      QPainterPath z;
      z.moveTo(c0);
      z.lineTo((c0 + c1) / 2 + QPointF(0, -8));
      z.lineTo(c1);
      k.p.drawPath(z);
    }
  }
  k.p.setPen(Qt::NoPen);
  k.hotWaterBottle(QPointF(444, 252), 140, 12, hex("#f2a06b"));
  k.glass(QPointF(62, 350), 95, hex("#c8ecfc"), 0.75);
  k.sparkle(QPointF(90, 80), 9, QColor(255, 255, 255, 230));
}

void recovery(Kit &k)
{
  k.backdrop(kW, kH, pastel("#e2f4ea", "#cbeadb", "#f3fbf6", "#9fcdb4"));
  // get-well flowers in a glass on the bedside table
  k.stemmedFlower(QPointF(130, 300), 200, 26, 8, hex("#ffffff"), hex("#ffc83a"), -0.12);
  k.stemmedFlower(QPointF(145, 300), 170, 24, 6, hex("#ff9ab8"), hex("#ffe070"), 0.1);
  k.stemmedFlower(QPointF(120, 300), 140, 20, 5, hex("#b78ae8"), hex("#ffe27a"), -0.02);
  k.glass(QPointF(133, 322), 110, hex("#cfeefc"), 0.55, false, 0.08);
  k.teacup(QPointF(282, 322), 130, hex("#ffffff"), hex("#e6c070"));
  k.bandageRoll(QPointF(420, 324), 92);
  k.plaster(QPointF(400, 190), 120, -24);
  k.tooth(QPointF(300, 110), 70, false);
  k.heart(QPointF(440, 80), 44, hex("#f0607a"));
  k.sparkle(QPointF(230, 60), 9, QColor(255, 255, 255, 230));
}

void chickenpox(Kit &k)
{
  k.backdrop(kW, kH, pastel("#fde6ec", "#f8d0dc", "#fff4f7", "#e0a8bc"));
  // a child's face dotted with spots: red marks, some with a small clear blister
  const QPointF fc(190, 168);
  const double fr = 96;
  k.face(fc, fr, hex("#f6cfae"), hex("#b5703e"), Hair::Curly, Expression::Unwell);
  k.p.save();
  k.p.setClipPath(ellipse(fc, fr * 0.98, fr));
  Rng r(11);
  const QPointF spots[] = {{-44, 40}, {40, 42}, {-4, -14}, {66, 4}, {-72, 18}, {-30, 56}, {22, 60}, {70, 46},
                           {-54, 72}, {4, 84}, {48, 78}, {-12, 30}, {30, 24}};
  for (const QPointF &o : spots) {
    const QPointF c = fc + o;
    const double sr = r.range(4.5, 7.5);
    k.p.setBrush(rgrad(c, sr * 1.9, alpha(hex("#e2505a"), 0.55), alpha(hex("#e2505a"), 0)));
    k.p.drawEllipse(c, sr * 1.9, sr * 1.9);
    k.p.setBrush(hex("#e05862"));
    k.p.drawEllipse(c, sr, sr);
    if (r.range(0, 1) < 0.6) {
      k.p.setBrush(alpha(QColor(255, 246, 240), 0.85));
      k.p.drawEllipse(c + QPointF(0, -0.5), sr * 0.55, sr * 0.5);
      k.p.setBrush(QColor(255, 255, 255, 230));
      k.p.drawEllipse(c + QPointF(-sr * 0.2, -sr * 0.25), sr * 0.18, sr * 0.14);
    }
  }
  k.p.restore();
  // shoulders in striped pyjamas
  QPainterPath body;
  body.moveTo(70, kH + 5);
  body.cubicTo(QPointF(74, 300), QPointF(120, 272), QPointF(190, 272));
  body.cubicTo(QPointF(260, 272), QPointF(306, 300), QPointF(310, kH + 5));
  body.closeSubpath();
  k.shaded(body, hex("#8fc3ea"), 0.15, 0.1);
  k.p.save();
  k.p.setClipPath(body);
  k.p.setBrush(alpha(QColor(255, 255, 255), 0.55));
  for (int i = 0; i < 8; ++i)
    k.p.drawRect(QRectF(60 + i * 34, 260, 12, 120));
  k.p.restore();
  // a soothing lotion, a ball of cotton wool and a pair of scratch mittens
  k.bottle(QPointF(378, 322), 170, hex("#f2b6c4"), hex("#ffffff"), hex("#8a6fc8"));
  Rng w(3);
  QPainterPath wool = blob(QPointF(330, 332), 22, 0.35, 10, w, 0.75);
  k.drop(wool, 0.4);
  k.shaded(wool, QColor(252, 252, 255), 0.0, 0.1);
  for (int i = 0; i < 2; ++i) {
    const QPointF m(450 + i * 24, 300 + i * 14);
    QPainterPath mitt = rotatedPath(roundRect(QRectF(m.x() - 16, m.y() - 22, 32, 44), 15), m, -12 + i * 18);
    k.drop(mitt, 0.4);
    k.shaded(mitt, i ? hex("#ffd36b") : hex("#ffc24a"), 0.2, 0.12);
    k.p.setBrush(alpha(QColor(255, 255, 255), 0.7));
    k.p.drawPath(rotatedPath(roundRect(QRectF(m.x() - 16, m.y() + 14, 32, 8), 3), m, -12 + i * 18));
  }
  k.sparkle(QPointF(60, 60), 9, QColor(255, 255, 255, 230));
}

void hives(Kit &k)
{
  k.backdrop(kW, kH, pastel("#e6f4e4", "#cfe8cc", "#f5fbf4", "#a6cf9e"));
  // a stinging nettle: an upright stem with pairs of toothed leaves
  const QColor nettle = hex("#4f9a44");
  k.p.setPen(QPen(darker(nettle, 0.2), 5, Qt::SolidLine, Qt::RoundCap));
  k.p.setBrush(Qt::NoBrush);
  QPainterPath stem;
  stem.moveTo(96, 322);
  stem.cubicTo(QPointF(92, 240), QPointF(104, 140), QPointF(98, 52));
  k.p.drawPath(stem);
  k.p.setPen(Qt::NoPen);
  for (int i = 0; i < 4; ++i) {
    const double y = 286 - i * 66;
    const double len = 86 - i * 14;
    for (int side : {-1, 1}) {
      k.p.save();
      k.p.translate(QPointF(97 + side * 2, y));
      k.p.rotate(side < 0 ? 200 + i * 6 : -20 - i * 6);
      const QPainterPath lf = serratedLeafPath(len, len * 0.3, 7, 0.22, 0.38);
      softShadow(k.p, lf, QPointF(2, 3), 4, alpha(QColor(40, 70, 30), 0.25));
      QLinearGradient g(0, -len * 0.3, 0, len * 0.3);
      g.setColorAt(0, lighter(nettle, 0.12));
      g.setColorAt(1, darker(nettle, 0.18));
      k.p.setBrush(g);
      k.p.drawPath(lf);
      k.p.setPen(QPen(alpha(lighter(nettle, 0.4), 0.8), 1.4));
      k.p.drawLine(QPointF(len * 0.05, 0), QPointF(len * 0.85, 0));
      k.p.setPen(Qt::NoPen);
      k.p.restore();
    }
  }
  // a magnifying glass over a patch of skin with raised, pale-centred weals
  const QPointF lc(300, 160);
  const double lr = 104;
  k.p.save();
  k.p.translate(lc);
  k.p.rotate(40);
  QPainterPath handle = roundRect(QRectF(lr + 4, -13, 118, 26), 12);
  k.p.restore();
  handle = rotatedPath(handle.translated(lc), lc, 40);
  k.drop(handle.united(circle(lc, lr + 10)), 0.7);
  k.shaded(handle, hex("#8b5a3c"), 0.2, 0.15);
  k.p.setBrush(vgrad(lc.y() - lr, lc.y() + lr, hex("#f8d6bd"), hex("#eebb98")));
  k.p.drawEllipse(lc, lr, lr);
  k.p.save();
  k.p.setClipPath(circle(lc, lr));
  Rng r(17);
  const QPointF weals[] = {{-48, -38}, {30, -52}, {44, 22}, {-30, 36}, {-2, -6}, {70, -8}, {8, 66}, {-72, 0}};
  for (const QPointF &o : weals) {
    const QPointF c = lc + o;
    const double wr = r.range(14, 24);
    QPainterPath flare = blob(c, wr * 1.6, 0.3, 9, r, 0.8);
    k.p.setBrush(rgrad(c, wr * 1.7, alpha(hex("#ef7f86"), 0.7), alpha(hex("#ef7f86"), 0)));
    k.p.drawPath(flare);
    QPainterPath weal = blob(c, wr, 0.35, 8, r, 0.8);
    softShadow(k.p, weal, QPointF(1, 2), 3, alpha(QColor(170, 70, 70), 0.35));
    k.p.setBrush(rgrad(c + QPointF(-wr * 0.2, -wr * 0.2), wr * 1.1, hex("#fff0ea"), hex("#f6aeb0")));
    k.p.drawPath(weal);
  }
  k.p.restore();
  // the rim and a glint on the glass
  k.p.setBrush(Qt::NoBrush);
  k.p.setPen(QPen(hex("#c98a3a"), 12));
  k.p.drawEllipse(lc, lr + 4, lr + 4);
  k.p.setPen(QPen(alpha(lighter(hex("#c98a3a"), 0.5), 0.9), 3));
  k.p.drawArc(QRectF(lc.x() - lr - 2, lc.y() - lr - 2, 2 * lr + 4, 2 * lr + 4), 100 * 16, 70 * 16);
  k.p.setPen(QPen(QColor(255, 255, 255, 150), 9, Qt::SolidLine, Qt::RoundCap));
  k.p.drawArc(QRectF(lc.x() - lr * 0.75, lc.y() - lr * 0.75, lr * 1.5, lr * 1.5), 110 * 16, 45 * 16);
  k.p.setPen(Qt::NoPen);
  // a cool compress and drops of water
  k.flannel(QPointF(240, 322), 150, 4, hex("#7cc4ee"));
  k.waterDrop(QPointF(338, 304), 8);
  k.waterDrop(QPointF(360, 326), 6);
  k.waterDrop(QPointF(150, 330), 5);
}

void croup(Kit &k)
{
  // a child's room at night: the window with the moon, a toy seal on the pillow
  k.backdrop(kW, kH, pastel("#343a78", "#262b5e", "#474e92", "#5b5088"), false);
  k.window(QRectF(340, 22, 130, 124), hex("#e8e2f6"), hex("#1a1d48"), hex("#3a3a7a"), true);
  k.moon(QPointF(424, 66), 20, hex("#ffe9a0"));
  for (int i = 0; i < 9; ++i)
    k.star(QPointF(k.rng.range(30, 290), k.rng.range(25, 140)), k.rng.range(2, 5), QColor(255, 240, 190, 200), 4);
  k.pillow(QPointF(200, 290), 300, hex("#b9cdf2"));
  // the seal: a plump grey body, a flipper, a tail and a friendly face
  const QColor fur = hex("#9aa6b8");
  QPainterPath body;
  body.moveTo(100, 268);
  body.cubicTo(QPointF(96, 220), QPointF(150, 196), QPointF(210, 206));
  body.cubicTo(QPointF(246, 160), QPointF(300, 150), QPointF(318, 186));
  body.cubicTo(QPointF(332, 214), QPointF(312, 258), QPointF(280, 270));
  body.cubicTo(QPointF(230, 284), QPointF(150, 286), QPointF(100, 268));
  body.closeSubpath();
  QPainterPath tail;
  tail.moveTo(108, 262);
  tail.cubicTo(QPointF(80, 250), QPointF(60, 262), QPointF(52, 250));
  tail.cubicTo(QPointF(58, 272), QPointF(70, 282), QPointF(110, 276));
  tail.closeSubpath();
  QPainterPath flipper;
  flipper.moveTo(220, 256);
  flipper.cubicTo(QPointF(230, 280), QPointF(212, 296), QPointF(196, 292));
  flipper.cubicTo(QPointF(200, 280), QPointF(202, 266), QPointF(220, 256));
  flipper.closeSubpath();
  k.drop(body.united(tail), 0.6);
  k.shaded(tail, darker(fur, 0.1), 0.15, 0.1);
  k.shaded(body, fur, 0.22, 0.12);
  k.shaded(flipper, darker(fur, 0.14), 0.15, 0.1);
  // belly
  k.p.save();
  k.p.setClipPath(body);
  k.p.setBrush(alpha(lighter(fur, 0.5), 0.6));
  k.p.drawEllipse(QPointF(220, 282), 90, 26);
  k.p.restore();
  // face: eyes, muzzle, nose and whiskers
  const QPointF muzzle(300, 196);
  k.p.setBrush(lighter(fur, 0.35));
  k.p.drawEllipse(muzzle, 20, 14);
  k.p.setBrush(hex("#2e2a36"));
  k.p.drawEllipse(QPointF(276, 178), 5.5, 6.5);
  k.p.drawEllipse(QPointF(300, 176), 5, 6);
  k.p.setBrush(QColor(255, 255, 255, 230));
  k.p.drawEllipse(QPointF(274.5, 176), 1.8, 1.8);
  k.p.drawEllipse(QPointF(298.5, 174), 1.7, 1.7);
  k.p.setBrush(hex("#3a3440"));
  k.p.drawEllipse(QPointF(304, 189), 6, 4);
  k.p.setPen(QPen(alpha(QColor(60, 55, 70), 0.7), 1.4, Qt::SolidLine, Qt::RoundCap));
  for (int i = -1; i <= 1; ++i) {
    k.p.drawLine(QPointF(310, 198 + i * 4), QPointF(336, 194 + i * 8));
    k.p.drawLine(QPointF(290, 198 + i * 4), QPointF(268, 196 + i * 8));
  }
  // an open mouth: the bark
  k.p.setPen(Qt::NoPen);
  k.p.setBrush(hex("#7a3a4a"));
  k.p.drawEllipse(QPointF(303, 204), 6, 4);
  k.soundWaves(QPointF(318, 202), 26, 3, 60, -10, hex("#ffd98a"));
  // a glass of water on the bedside table
  QPainterPath table = roundRect(QRectF(385, 268, 96, 62), 5);
  k.drop(table, 0.5);
  k.shaded(table, hex("#b27a55"), 0.15, 0.1);
  k.p.setBrush(darker(hex("#b27a55"), 0.25));
  k.p.drawRoundedRect(QRectF(398, 290, 70, 4), 2, 2);
  k.glass(QPointF(432, 268), 80, hex("#c8ecfc"), 0.7);
}

struct ConditionDef {
  const char *id;
  void (*draw)(Kit &);
};

const ConditionDef kConditions[] = {
  {"common-cold", commonCold},   {"cough", cough},
  {"fever", fever},              {"earache", earache},
  {"sore-throat", soreThroat},   {"influenza", influenza},
  {"hay-fever", hayFever},       {"conjunctivitis", conjunctivitis},
  {"headache", headache},        {"cold-sores", coldSores},
  {"teething", teething},        {"colic", colic},
  {"diarrhoea", diarrhoea},      {"nausea-vomiting", nausea},
  {"travel-sickness", travelSickness}, {"indigestion", indigestion},
  {"hangover", hangover},        {"cystitis", cystitis},
  {"period-pain", periodPain},   {"toothache", toothache},
  {"sleeplessness", sleeplessness}, {"nerves", nerves},
  {"shock-grief", shockGrief},   {"bruises-injuries", bruises},
  {"sprains-strains", sprains},  {"cuts-wounds", cuts},
  {"burns-scalds", burns},       {"bites-stings", bitesStings},
  {"sunburn-heat", sunburn},     {"jet-lag", jetLag},
  {"constipation", constipation},
  {"mouth-ulcers", mouthUlcers},
  {"styes-boils", styesBoils},
  {"cramp-backache", crampBackache},
  {"recovery", recovery},
  {"chickenpox", chickenpox},
  {"hives", hives},
  {"croup", croup},
};

} // namespace

std::vector<Picture> conditionPictures()
{
  std::vector<Picture> out;
  for (const ConditionDef &def : kConditions) {
    const QString id = QString::fromLatin1(def.id);
    out.push_back({QStringLiteral("conditions/%1.jpg").arg(id), [def, id] {
                     QImage img = canvas(kW, kH);
                     QPainter p;
                     begin(p, img);
                     Kit k(p, seedOf(id));
                     def.draw(k);
                     p.end();
                     grain(img, 1.2, uint32_t(seedOf(id)));
                     return img;
                   }});
  }
  return out;
}
