#include "Botany.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
QColor twoTone(const QColor &c, bool darkSide) { return darkSide ? darker(hueShift(c, 4), 0.16) : lighter(c, 0.06); }
} // namespace

Plate::Plate(int w, int h, uint64_t seed) : W(w), H(h), img(canvas(w, h)), rng(seed), groundY(h * 0.93)
{
  begin(p, img);
}

QImage Plate::finish()
{
  p.end();
  grain(img, 1.4, uint32_t(rng.next()));
  return img;
}

void Plate::paper()
{
  p.fillRect(QRectF(0, 0, W, H), vgrad(0, H, hex("#fbf7ec"), hex("#f1e8d3")));
  // paper fibre: faint mottling
  p.end();
  const uint32_t s = uint32_t(rng.next());
  for (int y = 0; y < H; ++y) {
    QRgb *row = reinterpret_cast<QRgb *>(img.scanLine(y));
    for (int x = 0; x < W; ++x) {
      const double n = fbm2(x * 0.02, y * 0.02, 4, s) * 7 + fbm2(x * 0.2, y * 0.05, 2, s + 1) * 2.5;
      const QRgb v = row[x];
      auto c = [n](int ch) { return std::clamp(int(ch + n), 0, 255); };
      row[x] = qRgba(c(qRed(v)), c(qGreen(v)), c(qBlue(v)), 255);
    }
  }
  vignette(img, 0.12);
  begin(p, img);
  // the plate frame
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(alpha(hex("#a08a64"), 0.55), 1.6));
  p.drawRect(QRectF(14, 14, W - 28, H - 28));
  p.setPen(QPen(alpha(hex("#a08a64"), 0.35), 0.8));
  p.drawRect(QRectF(19, 19, W - 38, H - 38));
  p.setPen(Qt::NoPen);
}

void Plate::shadowed(const std::function<void()> &paint, double blurRadius, QPointF offset, double opacity)
{
  p.end();
  QImage layer(img.size(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  begin(p, layer);
  paint();
  p.end();
  QImage shadow = layer.copy();
  {
    QPainter q(&shadow);
    q.setCompositionMode(QPainter::CompositionMode_SourceIn);
    q.fillRect(shadow.rect(), QColor(70, 55, 40));
  }
  const int ds = 2;
  QImage small = shadow.scaled(shadow.width() / ds, shadow.height() / ds, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  blur(small, int(blurRadius / ds));
  begin(p, img);
  p.save();
  p.setOpacity(opacity);
  p.drawImage(QRectF(offset, QSizeF(img.size())), small);
  p.restore();
  p.drawImage(0, 0, layer);
}

// ------------------------------------------------------------------- leaves

QPainterPath Plate::taper(QPointF a, QPointF ctrl, QPointF b, double w0, double w1)
{
  // a curved band from a (width w0) to b (width w1)
  const int n = 24;
  std::vector<QPointF> left, right;
  for (int i = 0; i <= n; ++i) {
    const double t = double(i) / n;
    const QPointF q = (1 - t) * (1 - t) * a + 2 * (1 - t) * t * ctrl + t * t * b;
    const QPointF d = 2 * (1 - t) * (ctrl - a) + 2 * t * (b - ctrl);
    const double len = std::max(1e-6, std::hypot(d.x(), d.y()));
    const QPointF nrm(-d.y() / len, d.x() / len);
    const double w = lerp(w0, w1, t) / 2;
    left.push_back(q + nrm * w);
    right.push_back(q - nrm * w);
  }
  QPainterPath path;
  path.moveTo(left[0]);
  for (size_t i = 1; i < left.size(); ++i)
    path.lineTo(left[i]);
  for (auto it = right.rbegin(); it != right.rend(); ++it)
    path.lineTo(*it);
  path.closeSubpath();
  return path;
}

void Plate::leaf(QPointF base, double angleDeg, double L, double width, LeafShape shape, const QColor &col, bool glossy)
{
  const double hw = L * width / 2;
  p.save();
  p.translate(base);
  p.rotate(angleDeg);
  p.setPen(Qt::NoPen);
  const QColor vein = alpha(lighter(col, 0.35), 0.75);

  auto fillTwoTone = [&](const QPainterPath &path) {
    p.setBrush(twoTone(col, false));
    p.drawPath(path);
    p.save();
    p.setClipPath(path, Qt::IntersectClip);
    p.setBrush(twoTone(col, true));
    p.drawRect(QRectF(-L, 0, L * 3, L * 2));
    p.restore();
  };
  auto veins = [&](double len, double hwid, int n, double pitch) {
    p.setPen(QPen(vein, std::max(0.9, len * 0.018), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, 0), QPointF(len * 0.92, 0));
    p.setPen(QPen(alpha(vein, 0.55), std::max(0.7, len * 0.01), Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i <= n; ++i) {
      const double x = len * (0.1 + 0.75 * i / (n + 1));
      const double reach = hwid * 0.75 * std::sin(kPi * std::min(0.98, x / len + 0.1));
      for (int side : {-1, 1}) {
        QPainterPath v;
        v.moveTo(x, 0);
        v.quadTo(x + reach * pitch * 0.5, side * reach * 0.6, x + reach * pitch, side * reach);
        p.drawPath(v);
      }
    }
    p.setPen(Qt::NoPen);
  };

  switch (shape) {
  case LeafShape::Ovate:
  case LeafShape::Lanceolate:
  case LeafShape::Linear:
  case LeafShape::Elliptic:
  case LeafShape::Heart: {
    const double widest = shape == LeafShape::Ovate ? 0.36 : shape == LeafShape::Heart ? 0.3 : shape == LeafShape::Elliptic ? 0.5 : 0.45;
    const double baseShape = shape == LeafShape::Heart ? 1.0 : shape == LeafShape::Ovate ? 0.15 : 0.0;
    // a short petiole
    p.setBrush(darker(col, 0.1));
    p.drawRoundedRect(QRectF(-L * 0.12, -L * 0.012 - 0.6, L * 0.14, L * 0.024 + 1.2), 1, 1);
    const QPainterPath path = leafPath(L, hw, widest, 0.85, baseShape);
    fillTwoTone(path);
    if (shape != LeafShape::Linear)
      veins(L, hw, 5, 1.0);
    else {
      p.setPen(QPen(vein, 1));
      p.drawLine(QPointF(0, 0), QPointF(L * 0.9, 0));
      p.setPen(Qt::NoPen);
    }
    if (glossy) {
      p.setBrush(alpha(QColor(255, 255, 255), 0.28));
      p.drawPath(leafPath(L * 0.7, hw * 0.25, 0.5, 0.9).translated(L * 0.12, -hw * 0.45));
    }
    break;
  }
  case LeafShape::Serrated: {
    p.setBrush(darker(col, 0.1));
    p.drawRoundedRect(QRectF(-L * 0.2, -1.2, L * 0.22, 2.4), 1, 1);
    QPainterPath path = serratedLeafPath(L, hw, 11, 0.28, 0.3);
    // heart-shaped base
    path = path.united(ellipse(QPointF(L * 0.08, -hw * 0.35), L * 0.1, hw * 0.45)).united(ellipse(QPointF(L * 0.08, hw * 0.35), L * 0.1, hw * 0.45));
    fillTwoTone(path);
    veins(L, hw, 5, 1.2);
    break;
  }
  case LeafShape::Hastate: {
    QPainterPath path = leafPath(L, hw, 0.3, 0.9, 0.6);
    QTransform t1, t2;
    t1.rotate(-115);
    t2.rotate(115);
    path = path.united(t1.map(leafPath(L * 0.35, hw * 0.4, 0.45, 0.8))).united(t2.map(leafPath(L * 0.35, hw * 0.4, 0.45, 0.8)));
    fillTwoTone(path);
    veins(L, hw, 4, 1.0);
    break;
  }
  case LeafShape::Palmate:
  case LeafShape::Lobed: {
    // lobes radiate from the end of the petiole
    const double pet = L * 0.35;
    p.setBrush(darker(col, 0.08));
    p.drawRoundedRect(QRectF(0, -1.3, pet, 2.6), 1, 1);
    const int lobes = shape == LeafShape::Palmate ? 7 : 5;
    const double fan = shape == LeafShape::Palmate ? 150 : 130;
    QPainterPath all;
    for (int i = 0; i < lobes; ++i) {
      const double a = -fan / 2 + fan * i / (lobes - 1);
      const double len = L * (1 - std::abs(a) / fan * 0.55);
      QTransform t;
      t.translate(pet, 0);
      t.rotate(a);
      const QPainterPath lobe = shape == LeafShape::Palmate ? serratedLeafPath(len, len * 0.12, 5, 0.5, 0.55)
                                                            : leafPath(len, len * 0.26, 0.5, 0.75);
      all = all.united(t.map(lobe));
    }
    fillTwoTone(all);
    p.setPen(QPen(vein, 1.1, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < lobes; ++i) {
      const double a = deg(-fan / 2 + fan * i / (lobes - 1));
      const double len = L * (1 - std::abs(-fan / 2 + fan * i / (lobes - 1)) / fan * 0.55);
      p.drawLine(QPointF(pet, 0), QPointF(pet + std::cos(a) * len * 0.85, std::sin(a) * len * 0.85));
    }
    p.setPen(Qt::NoPen);
    break;
  }
  case LeafShape::Trifoliate: {
    const double pet = L * 0.4;
    p.setBrush(darker(col, 0.1));
    p.drawRoundedRect(QRectF(0, -1.4, pet + L * 0.3, 2.8), 1, 1);
    struct Leaflet { double x, a, s; };
    const Leaflet lf[] = {{pet, -62, 0.62}, {pet, 62, 0.62}, {pet + L * 0.22, 0, 0.8}};
    for (const Leaflet &l : lf) {
      p.save();
      p.translate(l.x, 0);
      p.rotate(l.a);
      const double len = L * l.s;
      QPainterPath path = serratedLeafPath(len, len * 0.3, 4, 0.12, 0.42);
      QPainterPath smoothLeaf = leafPath(len, len * 0.3, 0.42, 0.85, 0.1);
      path = smoothLeaf.intersected(path.united(leafPath(len, len * 0.27, 0.42, 0.85, 0.1)));
      const QColor c = l.a == 0 ? col : hueShift(col, -10 * (l.a > 0 ? 1 : 0.5));
      p.setBrush(twoTone(c, false));
      p.drawPath(path);
      p.save();
      p.setClipPath(path, Qt::IntersectClip);
      p.setBrush(twoTone(c, true));
      p.drawRect(QRectF(-len, 0, len * 3, len * 2));
      p.restore();
      p.setBrush(alpha(QColor(255, 255, 255), 0.25));
      p.drawPath(leafPath(len * 0.65, len * 0.06, 0.5, 0.9).translated(len * 0.15, -len * 0.08));
      p.setPen(QPen(vein, 1));
      p.drawLine(QPointF(0, 0), QPointF(len * 0.9, 0));
      p.setPen(Qt::NoPen);
      p.restore();
    }
    break;
  }
  case LeafShape::Feathery: {
    // thread-like segments (chamomile, pulsatilla)
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(col, std::max(1.0, L * 0.02), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(L, 0));
    for (int i = 1; i < 9; ++i) {
      const double x = L * i / 9.0;
      const double len = L * 0.28 * (1 - x / L * 0.6);
      for (int side : {-1, 1}) {
        const QPointF a(x, 0), b(x + len * 0.6, side * len);
        p.setPen(QPen(i % 2 ? col : darker(col, 0.12), std::max(0.9, L * 0.014), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
        p.drawLine(a + (b - a) * 0.5, a + (b - a) * 0.5 + QPointF(len * 0.35, side * len * 0.15));
        p.drawLine(a + (b - a) * 0.5, a + (b - a) * 0.5 + QPointF(-len * 0.05, side * len * 0.35));
      }
    }
    p.setPen(Qt::NoPen);
    break;
  }
  case LeafShape::Pinnate: {
    // a rachis with pairs of rounded leaflets (rue)
    p.setPen(QPen(darker(col, 0.1), std::max(1.0, L * 0.02), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(L * 0.92, 0));
    p.setPen(Qt::NoPen);
    const int pairs = 4;
    for (int i = 0; i < pairs; ++i) {
      const double x = L * (0.2 + 0.65 * i / pairs);
      const double len = L * 0.26 * (1 - i * 0.12);
      for (int side : {-1, 1}) {
        p.save();
        p.translate(x, 0);
        p.rotate(side * 55);
        const QPainterPath lf = leafPath(len, len * 0.32, 0.68, 0.1);
        p.setBrush(side < 0 ? twoTone(col, false) : twoTone(col, true));
        p.drawPath(lf);
        p.restore();
      }
    }
    p.save();
    p.translate(L * 0.85, 0);
    p.setBrush(twoTone(col, false));
    p.drawPath(leafPath(L * 0.25, L * 0.08, 0.68, 0.1));
    p.restore();
    break;
  }
  case LeafShape::Grass: {
    const QPainterPath blade = taper(QPointF(0, 0), QPointF(L * 0.55, -L * 0.02), QPointF(L, L * 0.18), L * width * 0.5, 1.0);
    fillTwoTone(blade);
    break;
  }
  case LeafShape::Pleated: {
    const QPainterPath path = leafPath(L, hw, 0.45, 0.75, 0.1);
    fillTwoTone(path);
    p.save();
    p.setClipPath(path, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    for (int i = -4; i <= 4; ++i) {
      QPainterPath v;
      v.moveTo(0, 0);
      v.quadTo(L * 0.45, i * hw * 0.28, L, 0);
      p.setPen(QPen(i % 2 ? alpha(darker(col, 0.25), 0.5) : alpha(lighter(col, 0.35), 0.6), 1.4));
      p.drawPath(v);
    }
    p.restore();
    p.setPen(Qt::NoPen);
    break;
  }
  case LeafShape::Perfoliate: {
    // two opposite leaves joined round the stem: drawn as one leaf through the origin
    QPainterPath a = leafPath(L, hw, 0.25, 0.9, 0.0);
    QTransform flip;
    flip.rotate(180);
    QPainterPath both = a.united(flip.map(a)).united(ellipse(QPointF(0, 0), L * 0.12, hw * 0.9));
    fillTwoTone(both);
    p.setPen(QPen(vein, 1));
    p.drawLine(QPointF(-L * 0.9, 0), QPointF(L * 0.9, 0));
    p.setPen(Qt::NoPen);
    // wrinkled texture
    p.setBrush(alpha(lighter(col, 0.3), 0.35));
    for (int i = 0; i < 22; ++i)
      p.drawEllipse(QPointF(rng.range(-L * 0.8, L * 0.8), rng.range(-hw * 0.5, hw * 0.5)), 1.4, 1.4);
    break;
  }
  }
  p.restore();
}

void Plate::stemLine(const QPainterPath &path, double width, const QColor &col, bool hairy)
{
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(darker(col, 0.15), width, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
  p.setPen(QPen(lighter(col, 0.15), width * 0.45, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path.translated(-width * 0.18, 0));
  if (hairy) {
    p.setPen(QPen(alpha(QColor(255, 255, 255), 0.75), 0.7));
    for (int i = 0; i < 60; ++i) {
      const double t = rng.uni();
      const QPointF q = path.pointAtPercent(t);
      const double a = deg(-path.angleAtPercent(t)) + (rng.chance(0.5) ? 1 : -1) * rng.range(0.6, 1.2);
      p.drawLine(q, polar(q, width * 1.4, a));
    }
  }
  p.setPen(Qt::NoPen);
}

void Plate::tendril(QPointF from, double angleDeg, double s, const QColor &col)
{
  QPainterPath t;
  t.moveTo(from);
  QPointF q = from;
  double a = deg(angleDeg);
  for (int i = 0; i < 40; ++i) {
    const double step = s * 0.06 * (1 - i / 48.0);
    a += 0.02 + i * 0.008;
    q = polar(q, step, a);
    t.lineTo(q);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(col, 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(t);
  p.setPen(Qt::NoPen);
}

// ------------------------------------------------------------------ flowers

void Plate::berry(QPointF at, double r, const QColor &col, bool calyx, const QColor &calyxCol)
{
  if (calyx) {
    p.setBrush(calyxCol);
    for (int i = 0; i < 5; ++i) {
      p.save();
      p.translate(at + QPointF(0, -r * 0.6));
      p.rotate(-90 + (i - 2) * 38);
      p.drawPath(leafPath(r * 1.3, r * 0.3, 0.4, 0.9));
      p.restore();
    }
  }
  QRadialGradient g(at + QPointF(-r * 0.35, -r * 0.35), r * 1.4);
  g.setColorAt(0, lighter(col, 0.35));
  g.setColorAt(0.5, col);
  g.setColorAt(1, darker(col, 0.35));
  p.setBrush(g);
  p.drawEllipse(at, r, r);
  p.setBrush(alpha(QColor(255, 255, 255), 0.8));
  p.drawEllipse(at + QPointF(-r * 0.35, -r * 0.38), r * 0.22, r * 0.15);
}

void Plate::flower(QPointF at, double angleDeg, double r, const PlantTraits &s) { flowerAt(at, angleDeg, r, s, 0); }

void Plate::flowerAt(QPointF at, double angleDeg, double r, const PlantTraits &s, int index)
{
  const QColor pet = s.petal, pet2 = s.petal2.isValid() ? s.petal2 : darker(s.petal, 0.15);
  p.save();
  p.translate(at);
  p.setPen(Qt::NoPen);
  switch (s.flower) {
  case FlowerShape::None:
    break;
  case FlowerShape::Daisy:
  case FlowerShape::DoubleDaisy: {
    // seen a little from the side: squash along the facing direction
    p.rotate(angleDeg + 90);
    p.scale(1.0, 0.78);
    const int rings = s.flower == FlowerShape::DoubleDaisy ? 3 : 1;
    for (int ring = 0; ring < rings; ++ring) {
      const double rr = r * (1 - ring * 0.22);
      const int n = s.petals + ring * 2;
      const QColor c = ring == 0 ? pet : mix(pet, pet2, ring / 2.0);
      for (int back = 1; back >= 0; --back) {
        for (int i = 0; i < n; ++i) {
          p.save();
          p.rotate((i + back * 0.5) * 360.0 / n + index * 7);
          const double len = rr * (0.96 + 0.08 * std::sin(i * 2.3 + index));
          const QPainterPath pp = petalPath(len, rr * (s.flower == FlowerShape::DoubleDaisy ? 0.18 : 0.12), 0.6,
                                            s.petal2.isValid() && s.flower == FlowerShape::Daisy ? 0.0 : 0.08);
          QLinearGradient g(0, 0, len, 0);
          g.setColorAt(0, darker(c, back ? 0.22 : 0.08));
          g.setColorAt(1, back ? darker(c, 0.12) : lighter(c, 0.1));
          if (s.flower == FlowerShape::Daisy && s.petal2.isValid()) {
            g.setColorAt(0.65, c);  // white rays with coloured tips (daisy)
            g.setColorAt(1, s.petal2);
          }
          p.setBrush(g);
          p.drawPath(pp);
          p.restore();
        }
      }
    }
    // the disc: a little dome of florets
    const double dr = r * 0.34;
    QRadialGradient g(QPointF(-dr * 0.3, -dr * 0.3), dr * 1.4);
    g.setColorAt(0, lighter(s.centre, 0.35));
    g.setColorAt(0.7, s.centre);
    g.setColorAt(1, darker(s.centre, 0.25));
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), dr, dr);
    p.setBrush(alpha(darker(s.centre, 0.3), 0.6));
    for (int i = 0; i < 40; ++i) {
      const double a = i * 2.39996;
      const double rr = dr * 0.9 * std::sqrt(i / 40.0);
      p.drawEllipse(QPointF(rr * std::cos(a), rr * std::sin(a)), dr * 0.06, dr * 0.06);
    }
    break;
  }
  case FlowerShape::Cup:
  case FlowerShape::Star: {
    p.rotate(angleDeg + 90);
    p.scale(1.0, 0.85);
    const bool star = s.flower == FlowerShape::Star;
    for (int i = 0; i < s.petals; ++i) {
      p.save();
      p.rotate(i * 360.0 / s.petals + index * 11);
      const QPainterPath pp = star ? petalPath(r, r * 0.22, 0.4, 0.0) : petalPath(r, r * 0.48, 0.62, 0.0);
      QLinearGradient g(0, 0, r, 0);
      g.setColorAt(0, darker(pet, 0.12));
      g.setColorAt(0.6, pet);
      g.setColorAt(1, lighter(pet, 0.12));
      p.setBrush(g);
      // pale petals get a fine edge so that they stand out from the plate
      if (pet.lightness() > 200)
        p.setPen(QPen(alpha(darker(mix(pet, s.centre, 0.3), 0.35), 0.55), r > 14 ? 0.9 : 0.7));
      p.drawPath(pp);
      p.setPen(Qt::NoPen);
      if (s.petal2.isValid() && !star) {
        p.setPen(QPen(alpha(s.petal2, 0.7), 0.9));
        p.drawLine(QPointF(r * 0.15, 0), QPointF(r * 0.75, 0));
        p.setPen(Qt::NoPen);
      }
      p.restore();
    }
    if (star) {
      // a beak of yellow anthers
      p.setBrush(s.centre);
      QPainterPath cone;
      cone.moveTo(-r * 0.16, 0);
      cone.lineTo(0, -r * 0.5);
      cone.lineTo(r * 0.16, 0);
      cone.quadTo(0, r * 0.12, -r * 0.16, 0);
      p.drawPath(cone);
      p.setBrush(alpha(QColor(255, 255, 255), 0.5));
      p.drawEllipse(QPointF(-r * 0.04, -r * 0.2), r * 0.03, r * 0.1);
    } else {
      // a boss of stamens
      p.setPen(QPen(darker(s.centre, 0.1), std::max(0.6, r * 0.03)));
      for (int i = 0; i < 28; ++i) {
        const double a = i * 2.39996;
        const double len = r * (0.35 + 0.25 * ((i * 7) % 5) / 5.0);
        const QPointF e(len * std::cos(a), len * std::sin(a));
        p.drawLine(QPointF(0, 0), e);
      }
      p.setPen(Qt::NoPen);
      p.setBrush(s.centre);
      for (int i = 0; i < 28; ++i) {
        const double a = i * 2.39996;
        const double len = r * (0.35 + 0.25 * ((i * 7) % 5) / 5.0);
        p.drawEllipse(QPointF(len * std::cos(a), len * std::sin(a)), r * 0.045, r * 0.045);
      }
      p.setBrush(darker(s.centre, 0.2));
      p.drawEllipse(QPointF(0, 0), r * 0.12, r * 0.12);
    }
    break;
  }
  case FlowerShape::Tubular: {
    // a comfrey bell along +x: a slim tube swelling towards the mouth, a
    // rim of five small turned-back lobes, pointed sepals at the base
    p.rotate(angleDeg);
    const double len = r * 1.45, base = r * 0.17, belly = r * 0.36, mouth = r * 0.3;
    QPainterPath bell;
    bell.moveTo(0, -base);
    bell.cubicTo(QPointF(len * 0.35, -base * 1.1), QPointF(len * 0.6, -belly), QPointF(len * 0.82, -belly));
    bell.cubicTo(QPointF(len * 0.92, -belly), QPointF(len * 0.95, -mouth), QPointF(len, -mouth * 1.25));
    for (int i = 0; i < 3; ++i) {
      const double y0 = -mouth * 1.25 + 2.5 * mouth * i / 3, y1 = -mouth * 1.25 + 2.5 * mouth * (i + 1) / 3;
      bell.quadTo(QPointF(len + r * 0.16, (y0 + y1) / 2), QPointF(len, y1));
    }
    bell.cubicTo(QPointF(len * 0.95, mouth), QPointF(len * 0.92, belly), QPointF(len * 0.82, belly));
    bell.cubicTo(QPointF(len * 0.6, belly), QPointF(len * 0.35, base * 1.1), QPointF(0, base));
    bell.closeSubpath();
    // round across the tube, paler towards the mouth
    QLinearGradient g(0, -belly, 0, belly);
    g.setColorAt(0, lighter(pet, 0.3));
    g.setColorAt(0.35, lighter(pet, 0.08));
    g.setColorAt(1, darker(pet, 0.28));
    p.setBrush(g);
    p.drawPath(bell);
    if (s.petal2.isValid()) {
      QLinearGradient tipG(len * 0.45, 0, len, 0);
      tipG.setColorAt(0, alpha(s.petal2, 0));
      tipG.setColorAt(1, alpha(s.petal2, 0.7));
      p.setBrush(tipG);
      p.drawPath(bell);
    }
    // the lengthwise folds and a highlight
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(alpha(darker(pet, 0.35), 0.35), 0.9, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1}) {
      QPainterPath fold;
      fold.moveTo(len * 0.2, side * base * 0.5);
      fold.quadTo(QPointF(len * 0.7, side * belly * 0.62), QPointF(len * 0.98, side * mouth * 0.75));
      p.drawPath(fold);
    }
    p.setPen(QPen(alpha(QColor(255, 255, 255), 0.5), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(len * 0.25, -base * 0.55), QPointF(len * 0.75, -belly * 0.6));
    p.setPen(Qt::NoPen);
    // the dark opening seen at the lip
    p.setBrush(alpha(darker(pet, 0.45), 0.6));
    p.drawEllipse(QPointF(len + r * 0.02, 0), r * 0.05, mouth * 0.8);
    // sepals
    p.setBrush(hex("#6f9a4e"));
    for (int i = -1; i <= 1; ++i) {
      p.save();
      p.translate(-r * 0.05, 0);
      p.rotate(i * 22);
      p.drawPath(leafPath(r * 0.42, r * 0.065, 0.35, 1.0));
      p.restore();
    }
    break;
  }
  case FlowerShape::Bell:
  case FlowerShape::Pasque: {
    // drawn pointing along +x (the mouth at +x)
    p.rotate(angleDeg);
    const double len = r * 1.3, mouth = r * (s.flower == FlowerShape::Pasque ? 0.85 : 0.7);
    QPainterPath bell;
    bell.moveTo(0, -r * 0.22);
    bell.cubicTo(QPointF(len * 0.35, -r * 0.5), QPointF(len * 0.6, -mouth * 0.9), QPointF(len, -mouth));
    const int lobes = s.flower == FlowerShape::Pasque ? 3 : 3;
    for (int i = 0; i < lobes; ++i) {
      const double y0 = -mouth + 2 * mouth * i / lobes, y1 = -mouth + 2 * mouth * (i + 1) / lobes;
      bell.quadTo(QPointF(len * (s.flower == FlowerShape::Pasque ? 1.12 : 0.9), (y0 + y1) / 2), QPointF(len, y1));
    }
    bell.cubicTo(QPointF(len * 0.6, mouth * 0.9), QPointF(len * 0.35, r * 0.5), QPointF(0, r * 0.22));
    bell.closeSubpath();
    QLinearGradient g(0, -mouth, 0, mouth);
    g.setColorAt(0, lighter(pet, 0.15));
    g.setColorAt(0.5, pet);
    g.setColorAt(1, darker(pet, 0.25));
    p.setBrush(g);
    p.drawPath(bell);
    if (s.petal2.isValid()) {
      p.save();
      p.setClipPath(bell, Qt::IntersectClip);
      p.setBrush(alpha(s.petal2, 0.65));
      p.drawRect(QRectF(len * 0.65, -mouth * 1.2, len, mouth * 2.4));
      p.restore();
    }
    // ribs
    p.setPen(QPen(alpha(darker(pet, 0.3), 0.45), 1));
    p.drawLine(QPointF(len * 0.1, 0), QPointF(len * 0.95, 0));
    p.setPen(Qt::NoPen);
    if (s.flower == FlowerShape::Pasque) {
      // silky hairs and the yellow stamens at the mouth
      p.setPen(QPen(alpha(QColor(255, 255, 255), 0.6), 0.7));
      for (int i = 0; i < 26; ++i) {
        const QPointF q(rng.range(0, len * 0.8), rng.range(-mouth * 0.6, mouth * 0.6));
        p.drawLine(q, q + QPointF(rng.range(-3, 3), q.y() < 0 ? -4 : 4));
      }
      p.setPen(Qt::NoPen);
      p.setBrush(s.centre);
      for (int i = 0; i < 9; ++i)
        p.drawEllipse(QPointF(len * 1.0 + rng.range(0, r * 0.18), rng.range(-mouth * 0.4, mouth * 0.4)), r * 0.07, r * 0.07);
    }
    // calyx
    p.setBrush(hex("#6f9a4e"));
    for (int i = -1; i <= 1; ++i) {
      p.save();
      p.rotate(i * 28);
      p.drawPath(leafPath(r * 0.5, r * 0.12, 0.4, 0.9));
      p.restore();
    }
    break;
  }
  case FlowerShape::Trumpet: {
    p.rotate(angleDeg);
    const double len = r * 1.8;
    QPainterPath t;
    t.moveTo(0, -r * 0.12);
    t.cubicTo(QPointF(len * 0.5, -r * 0.14), QPointF(len * 0.75, -r * 0.25), QPointF(len * 0.82, -r * 0.55));
    t.lineTo(len * 0.82, r * 0.55);
    t.cubicTo(QPointF(len * 0.75, r * 0.25), QPointF(len * 0.5, r * 0.14), QPointF(0, r * 0.12));
    t.closeSubpath();
    QLinearGradient g(0, -r * 0.3, 0, r * 0.3);
    g.setColorAt(0, lighter(pet, 0.2));
    g.setColorAt(1, darker(pet, 0.15));
    p.setBrush(g);
    p.drawPath(t);
    // the open limb of five lobes, seen obliquely
    p.translate(len * 0.84, 0);
    p.scale(0.38, 1.0);
    for (int i = 0; i < 5; ++i) {
      p.save();
      p.rotate(i * 72 + 18);
      p.setBrush(i % 2 ? pet : lighter(pet, 0.08));
      p.drawPath(petalPath(r * 0.7, r * 0.4, 0.65, s.petal2.isValid() ? 0.0 : 0.1));
      p.restore();
    }
    p.setBrush(s.petal2.isValid() ? s.petal2 : darker(pet, 0.25));
    p.drawEllipse(QPointF(0, 0), r * 0.18, r * 0.18);
    break;
  }
  case FlowerShape::Hood: {
    // monkshood: a tall helmet over small side petals, facing +x
    p.rotate(angleDeg);
    p.rotate(90);  // helmet up when angle points the flower outwards to the right
    QPainterPath helmet;
    helmet.moveTo(-r * 0.35, 0);
    helmet.cubicTo(QPointF(-r * 0.45, -r * 0.9), QPointF(r * 0.1, -r * 1.25), QPointF(r * 0.45, -r * 0.85));
    helmet.quadTo(QPointF(r * 0.7, -r * 0.55), QPointF(r * 0.75, -r * 0.25));
    helmet.quadTo(QPointF(r * 0.4, -r * 0.3), QPointF(r * 0.3, -r * 0.05));
    helmet.closeSubpath();
    QPainterPath side1 = ellipse(QPointF(-r * 0.05, r * 0.12), r * 0.42, r * 0.3);
    QPainterPath lower;
    lower.moveTo(-r * 0.2, r * 0.25);
    lower.quadTo(QPointF(-r * 0.05, r * 0.75), QPointF(r * 0.25, r * 0.7));
    lower.quadTo(QPointF(r * 0.1, r * 0.45), QPointF(r * 0.2, r * 0.2));
    lower.closeSubpath();
    QLinearGradient g(-r * 0.5, -r, r * 0.7, r * 0.5);
    g.setColorAt(0, lighter(pet, 0.25));
    g.setColorAt(0.6, pet);
    g.setColorAt(1, darker(pet, 0.3));
    p.setBrush(darker(pet, 0.15));
    p.drawPath(lower);
    p.setBrush(g);
    p.drawPath(side1);
    p.drawPath(helmet);
    p.setBrush(alpha(QColor(255, 255, 255), 0.25));
    p.drawPath(helmet.intersected(ellipse(QPointF(-r * 0.2, -r * 0.6), r * 0.2, r * 0.4)));
    break;
  }
  case FlowerShape::Spur: {
    // larkspur: five spreading sepals and a spur behind
    p.rotate(angleDeg + 90);
    p.setBrush(darker(pet, 0.15));
    QPainterPath spur;
    spur.moveTo(-r * 0.15, -r * 0.2);
    spur.cubicTo(QPointF(-r * 0.2, -r * 0.9), QPointF(r * 0.3, -r * 1.3), QPointF(r * 0.5, -r * 1.1));
    spur.quadTo(QPointF(r * 0.15, -r * 0.9), QPointF(r * 0.15, -r * 0.2));
    spur.closeSubpath();
    p.drawPath(spur);
    for (int i = 0; i < 5; ++i) {
      p.save();
      p.rotate(i * 72 + 36);
      QLinearGradient g(0, 0, r, 0);
      g.setColorAt(0, darker(pet, 0.1));
      g.setColorAt(1, lighter(pet, 0.12));
      p.setBrush(g);
      p.drawPath(petalPath(r * 0.85, r * 0.36, 0.6));
      p.restore();
    }
    p.setBrush(s.centre);
    p.drawEllipse(QPointF(0, 0), r * 0.22, r * 0.2);
    p.setBrush(darker(s.centre, 0.3));
    p.drawEllipse(QPointF(0, r * 0.04), r * 0.1, r * 0.08);
    break;
  }
  case FlowerShape::Tiny: {
    // eyebright: a white two-lipped flower with violet lines and a yellow spot
    p.rotate(angleDeg + 90);
    for (int i = 0; i < 3; ++i) {
      p.save();
      p.rotate(20 + i * 50);
      p.setBrush(pet);
      if (pet.lightness() > 200)
        p.setPen(QPen(alpha(darker(pet2, 0.1), 0.45), 0.7));
      p.drawPath(petalPath(r, r * 0.4, 0.65, 0.25));
      p.setPen(Qt::NoPen);
      p.setPen(QPen(pet2, 0.8));
      p.drawLine(QPointF(r * 0.1, 0), QPointF(r * 0.7, 0));
      p.drawLine(QPointF(r * 0.1, 0), QPointF(r * 0.6, r * 0.15));
      p.setPen(Qt::NoPen);
      p.restore();
    }
    for (int i = 0; i < 2; ++i) {
      p.save();
      p.rotate(-115 - i * 40);
      p.setBrush(mix(pet, pet2, 0.35));
      p.drawPath(petalPath(r * 0.75, r * 0.32, 0.6, 0.2));
      p.restore();
    }
    p.setBrush(s.centre);
    p.drawEllipse(QPointF(r * 0.1, r * 0.2), r * 0.16, r * 0.12);
    break;
  }
  case FlowerShape::Fuzzy: {
    // a head of tiny fluffy florets
    for (int i = 0; i < 14; ++i) {
      const QPointF q(rng.gauss() * r * 0.35, rng.gauss() * r * 0.22 - r * 0.1);
      p.setBrush(i % 3 ? pet : pet2);
      p.drawEllipse(q, r * 0.26, r * 0.24);
    }
    p.setPen(QPen(alpha(darker(pet, 0.25), 0.9), 0.9));
    for (int i = 0; i < 26; ++i) {
      const QPointF q(rng.gauss() * r * 0.38, rng.gauss() * r * 0.25 - r * 0.1);
      p.drawLine(q, q + QPointF(rng.range(-3, 3), rng.range(-5, -1)));
    }
    p.setPen(Qt::NoPen);
    break;
  }
  case FlowerShape::Catkin: {
    // a hanging strand of small green flower clusters
    p.rotate(angleDeg);
    const int beads = 9;
    for (int i = 0; i < beads; ++i) {
      const double x = r * 2.4 * i / beads;
      const double y = std::sin(i * 0.8) * r * 0.12;
      p.setBrush(i % 2 ? pet : pet2);
      p.drawEllipse(QPointF(x, y), r * 0.16, r * 0.16);
      p.drawEllipse(QPointF(x + r * 0.06, y + r * 0.12), r * 0.12, r * 0.12);
      p.drawEllipse(QPointF(x + r * 0.06, y - r * 0.12), r * 0.12, r * 0.12);
    }
    break;
  }
  }
  p.restore();
}

// --------------------------------------------------------------------- growth

void Plate::grow(const PlantTraits &s, QPointF foot)
{
  {
    const double H0 = H * s.height;
    struct StemInfo { QPainterPath path; double width; };
    std::vector<StemInfo> stems;
    for (int i = 0; i < s.stems; ++i) {
      const double off = s.stems == 1 ? 0 : (i - (s.stems - 1) / 2.0);
      const double a = -kPi / 2 + s.lean + off * s.spread + rng.range(-0.05, 0.05);
      const double h = H0 * (s.stems == 1 ? 1.0 : rng.range(0.78, 1.0)) * (1 - std::abs(off) * 0.08);
      const QPointF base = foot + QPointF(off * 6, 0);
      const QPointF tip = base + QPointF(std::cos(a) * h, std::sin(a) * h);
      const double bend = s.curve * h * (off == 0 ? (rng.chance(0.5) ? 1 : -1) : (off > 0 ? 1 : -1));
      const QPointF mid = (base + tip) / 2 + QPointF(bend, 0);
      QPainterPath path;
      path.moveTo(base);
      path.cubicTo(base + (mid - base) * 0.8 + QPointF(0, -h * 0.1), mid, tip);
      stems.push_back({path, s.stemWidth * (1 - std::abs(off) * 0.08)});
    }
    // basal rosette behind the stems
    for (int i = 0; i < s.basal; ++i) {
      const double a = -165 + 150.0 * (i + 0.5) / s.basal + rng.range(-6, 6);
      leaf(foot + QPointF(0, -4), a, s.leafLength * rng.range(0.85, 1.1), s.leafWidth, s.leaf, hueShift(s.leafColor, rng.range(-6, 6)),
           s.glossy);
    }
    for (const StemInfo &st : stems) {
      stemLine(st.path, st.width, s.stem, s.hairy);
      if (s.branching) {
        for (int b = 0; b < 2; ++b) {
          const double t = 0.45 + b * 0.2;
          const QPointF q = st.path.pointAtPercent(t);
          const double ang = deg(-st.path.angleAtPercent(t)) + (b % 2 ? 0.7 : -0.7);
          const QPointF e = polar(q, H0 * 0.28, ang);
          QPainterPath br;
          br.moveTo(q);
          br.quadTo((q + e) / 2 + QPointF(0, -10), e);
          stemLine(br, st.width * 0.7, s.stem, s.hairy);
          if (s.flower != FlowerShape::None) {
            if (s.nodding) {
              // the flower hangs from a short arched stalk
              const QPointF hang = e + QPointF((b % 2 ? 1 : -1) * s.flowerSize * 0.5, s.flowerSize * 0.4);
              QPainterPath ped;
              ped.moveTo(e);
              ped.quadTo(e + QPointF(0, -s.flowerSize * 0.4), hang);
              stemLine(ped, 1.4, s.stem, false);
              flowerAt(hang, 90 + rng.range(-15, 15), s.flowerSize * 0.85, s, b + 5);
            } else {
              flowerAt(e, ang * 180 / kPi, s.flowerSize * 0.85, s, b + 5);
            }
          }
        }
      }
    }
    for (const StemInfo &st : stems) {
      // leaves along the stem
      for (int k = 0; k < s.leaves; ++k) {
        const double t = 0.12 + (s.leafTop - 0.12) * (s.leaves == 1 ? 0.5 : double(k) / (s.leaves - 1));
        const QPointF q = st.path.pointAtPercent(t);
        const double sa = -st.path.angleAtPercent(t);  // stem direction in degrees (screen)
        const double scale = 1.0 - 0.45 * t;
        const int sides = s.opposite ? 2 : 1;
        for (int side = 0; side < sides; ++side) {
          const int dir = s.opposite ? (side ? 1 : -1) : (k % 2 ? 1 : -1);
          const double a = sa + dir * (s.leafAngle + rng.range(-8, 8));
          leaf(q, a, s.leafLength * scale * rng.range(0.85, 1.1), s.leafWidth, s.leaf,
               hueShift(s.leafColor, rng.range(-5, 5), 1.0, rng.range(0.95, 1.05)), s.glossy);
        }
      }
    }
    for (const StemInfo &st : stems) {
      const QPointF tip = st.path.pointAtPercent(1.0);
      const double tipAngle = -st.path.angleAtPercent(1.0);
      // fruit
      if (s.fruit.isValid() && s.fruitAtNodes) {
        for (int k = 0; k < s.leaves; ++k) {
          const double t = 0.12 + (s.leafTop - 0.12) * (s.leaves == 1 ? 0.5 : double(k) / (s.leaves - 1));
          const QPointF q = st.path.pointAtPercent(t);
          for (int i = 0; i < s.fruits; ++i) {
            const QColor c = rng.chance(0.25) ? mix(s.fruit, QColor(140, 180, 60), rng.range(0.4, 0.9)) : hueShift(s.fruit, rng.range(-8, 8));
            berry(q + QPointF(rng.range(-1.6, 1.6) * s.fruitSize, rng.range(-1.2, 1.2) * s.fruitSize), s.fruitSize * rng.range(0.85, 1.1), c,
                  false);
          }
        }
      } else if (s.fruit.isValid() && s.fruits > 0) {
        for (int k = 0; k < s.fruits; ++k) {
          const double t = 0.35 + 0.5 * k / std::max(1, s.fruits);
          const QPointF q = st.path.pointAtPercent(t);
          const int dir = k % 2 ? 1 : -1;
          const double sa = deg(-st.path.angleAtPercent(t));
          const QPointF hang = s.fruitHangs ? q + QPointF(dir * s.fruitSize * 2.2, s.fruitSize * 2.6)
                                            : polar(q, s.fruitSize * 2.5, sa + dir * 0.8);
          p.setPen(QPen(s.stem, 1.4));
          p.drawLine(q, hang);
          p.setPen(Qt::NoPen);
          berry(hang, s.fruitSize * rng.range(0.9, 1.1), s.fruit, s.fruitCalyx);
        }
      }
      if (s.flower == FlowerShape::None)
        continue;
      switch (s.arrangement) {
      case Arrangement::Single:
        flowerAt(tip, tipAngle, s.flowerSize, s, 0);
        break;
      case Arrangement::Raceme: {
        for (int k = 0; k < s.flowers; ++k) {
          const double t = 0.62 + 0.38 * k / std::max(1, s.flowers - 1);
          const QPointF q = st.path.pointAtPercent(std::min(1.0, t));
          const int dir = k % 2 ? 1 : -1;
          const double size = s.flowerSize * (1.0 - 0.45 * k / std::max(1, s.flowers));
          const double sa = -st.path.angleAtPercent(std::min(1.0, t));
          const double fa = s.nodding ? sa + dir * 110 : sa + dir * 70;
          const QPointF fp = polar(q, size * 0.6, deg(fa));
          p.setPen(QPen(s.stem, 1.3));
          p.drawLine(q, fp);
          p.setPen(Qt::NoPen);
          flowerAt(fp, s.flower == FlowerShape::Hood ? (dir > 0 ? 0 : 180) : fa, size, s, k);
        }
        break;
      }
      case Arrangement::Cluster: {
        // an umbel: pedicels fanning from the tip into a dome
        for (int k = 0; k < s.flowers; ++k) {
          const double a = deg(tipAngle) + (k - (s.flowers - 1) / 2.0) * (2.2 / std::max(1, s.flowers - 1));
          const double len = s.flowerSize * rng.range(1.1, 1.8);
          const QPointF fp = polar(tip, len, a);
          p.setPen(QPen(s.stem, 1.1));
          p.drawLine(tip, fp);
          p.setPen(Qt::NoPen);
          flowerAt(fp, a * 180 / kPi, s.flowerSize * rng.range(0.8, 1.0), s, k);
        }
        break;
      }
      case Arrangement::Axillary: {
        for (int k = 0; k < s.flowers; ++k) {
          const double t = 0.35 + 0.6 * k / std::max(1, s.flowers - 1);
          const QPointF q = st.path.pointAtPercent(t);
          const int dir = k % 2 ? -1 : 1;
          const double sa = -st.path.angleAtPercent(t);
          const double fa = sa + dir * 45;
          const QPointF fp = polar(q, s.flowerSize * 0.7, deg(fa));
          flowerAt(fp, s.nodding ? 90 : fa, s.flowerSize * (1 - 0.3 * t), s, k);
        }
        if (!s.nodding)
          flowerAt(tip, tipAngle, s.flowerSize, s, 99);
        break;
      }
      case Arrangement::Cyme: {
        // a curled stalk from the tip with hanging bells
        QPainterPath curl;
        curl.moveTo(tip);
        const QPointF end = tip + QPointF(s.flowerSize * 3.0, s.flowerSize * 0.5);
        curl.cubicTo(tip + QPointF(s.flowerSize * 0.4, -s.flowerSize * 1.6), tip + QPointF(s.flowerSize * 3.2, -s.flowerSize * 1.5), end);
        stemLine(curl, 2, s.stem, s.hairy);
        // each bell hangs on its own short pedicel, the youngest at the curl's end
        for (int k = 0; k < s.flowers; ++k) {
          const double t = 0.2 + 0.8 * k / std::max(1, s.flowers - 1);
          const QPointF q = curl.pointAtPercent(t);
          const double a = 90 + (k - (s.flowers - 1) / 2.0) * 20 + rng.range(-6, 6);
          const QPointF hang = polar(q, s.flowerSize * 0.32, deg(a - 25));
          p.setPen(QPen(s.stem, 1.4, Qt::SolidLine, Qt::RoundCap));
          p.drawLine(q, hang);
          p.setPen(Qt::NoPen);
          flowerAt(hang, a, s.flowerSize * (0.8 + 0.2 * t), s, k);
        }
        break;
      }
      case Arrangement::Panicle: {
        for (int b = 0; b < 5; ++b) {
          const double t = 0.7 + 0.3 * b / 4.0;
          const QPointF q = st.path.pointAtPercent(std::min(1.0, t));
          const int dir = b % 2 ? 1 : -1;
          const double sa = deg(-st.path.angleAtPercent(std::min(1.0, t)));
          const QPointF e = polar(q, s.flowerSize * (4 - b * 0.6), sa + dir * 0.7);
          p.setPen(QPen(s.stem, 1.5));
          p.drawLine(q, e);
          p.setPen(Qt::NoPen);
          for (int k = 0; k < 4; ++k)
            flowerAt(q + (e - q) * (0.3 + 0.7 * k / 3.0), rng.range(-90, 90), s.flowerSize * 0.9, s, k + b * 4);
        }
        for (int k = 0; k < s.flowers; ++k) {
          const double t = 0.75 + 0.25 * k / std::max(1, s.flowers - 1);
          flowerAt(st.path.pointAtPercent(std::min(1.0, t)) + QPointF(rng.range(-4, 4), 0), rng.range(-90, 90), s.flowerSize, s, k);
        }
        break;
      }
      }
    }
  }
}

} // namespace art

namespace art {

void Plate::roots(QPointF foot, double size, const QColor &col)
{
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 9; ++i) {
    QPainterPath r;
    r.moveTo(foot);
    QPointF q = foot;
    double a = deg(90 + rng.range(-60, 60));
    const int steps = 8;
    for (int k = 0; k < steps; ++k) {
      a += rng.range(-0.35, 0.35);
      q = polar(q, size / steps * rng.range(0.6, 1.2), a);
      r.lineTo(q);
    }
    p.setPen(QPen(i % 2 ? col : darker(col, 0.15), rng.range(0.9, 2.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(r);
  }
  p.setPen(Qt::NoPen);
}

} // namespace art
