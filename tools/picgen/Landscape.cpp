#include "Landscape.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace art {

Landscape::Landscape(int w, int h, uint64_t seed)
  : W(w), H(h), img(canvas(w, h, Qt::black)), rng(seed), nseed_(uint32_t(seed ^ (seed >> 32)))
{
  begin(p, img);
}

Landscape::~Landscape()
{
  if (p.isActive())
    p.end();
}

QImage Landscape::finish(double grainAmount)
{
  p.end();
  grain(img, grainAmount, nseed_ + 7);
  return img;
}

// ----------------------------------------------------------------------- sky

void Landscape::sky(const std::vector<QColor> &stops, double horizonY)
{
  p.fillRect(QRectF(0, 0, W, H), vgrad(0, horizonY, stops));
}

void Landscape::glow(QPointF c, double r, const QColor &col, double strength)
{
  QRadialGradient g(c, r);
  g.setColorAt(0, alpha(col, 0.55 * strength));
  g.setColorAt(0.25, alpha(col, 0.28 * strength));
  g.setColorAt(0.6, alpha(col, 0.08 * strength));
  g.setColorAt(1, alpha(col, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

void Landscape::sun(QPointF c, double r, const QColor &core, const QColor &halo, double haloR)
{
  glow(c, haloR, halo, 1.0);
  glow(c, r * 2.2, lighter(halo, 0.3), 1.2);
  QRadialGradient g(c, r);
  g.setColorAt(0, lighter(core, 0.6));
  g.setColorAt(0.8, core);
  g.setColorAt(1, alpha(core, 0.9));
  p.setBrush(g);
  p.setPen(Qt::NoPen);
  p.drawEllipse(c, r, r);
}

void Landscape::moon(QPointF c, double r, double crescent, const QColor &col, double haloR)
{
  glow(c, haloR, col, 0.6);
  QPainterPath disc = circle(c, r);
  if (crescent > 0)
    disc = disc.subtracted(circle(c + QPointF(r * crescent * 1.1, -r * crescent * 0.35), r * 0.98));
  QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
  g.setColorAt(0, lighter(col, 0.5));
  g.setColorAt(1, col);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(disc);
  if (crescent <= 0) {
    // faint maria
    Rng r2(nseed_ + 99);
    p.save();
    p.setClipPath(disc, Qt::IntersectClip);
    for (int i = 0; i < 6; ++i) {
      QPointF m = c + QPointF(r2.range(-0.5, 0.5) * r, r2.range(-0.5, 0.5) * r);
      p.setBrush(alpha(darker(col, 0.25), 0.25));
      p.drawPath(blob(m, r * r2.range(0.12, 0.28), 0.4, 7, r2));
    }
    p.restore();
  }
}

void Landscape::stars(int n, double maxY, double brightness)
{
  p.setPen(Qt::NoPen);
  for (int i = 0; i < n; ++i) {
    const double x = rng.range(0, W);
    const double y = maxY * std::pow(rng.uni(), 1.35);
    const double fade = 1.0 - 0.75 * (y / maxY);
    const double s = rng.uni();
    const double r = s > 0.97 ? 1.9 : (s > 0.85 ? 1.3 : 0.8);
    const QColor tint = rng.chance(0.2) ? QColor(255, 225, 200) : (rng.chance(0.2) ? QColor(200, 220, 255) : QColor(255, 255, 255));
    p.setBrush(alpha(tint, clamp01(rng.range(0.35, 1.0) * fade * brightness)));
    p.drawEllipse(QPointF(x, y), r, r);
    if (s > 0.985) {
      glow(QPointF(x, y), 9, tint, 0.8 * brightness);
      p.setPen(QPen(alpha(tint, 0.5 * brightness), 0.7));
      p.drawLine(QPointF(x - 6, y), QPointF(x + 6, y));
      p.drawLine(QPointF(x, y - 6), QPointF(x, y + 6));
      p.setPen(Qt::NoPen);
    }
  }
}

void Landscape::milkyWay(QPointF from, QPointF to, double width, const QColor &tint)
{
  const QPointF d = to - from;
  const double len = std::hypot(d.x(), d.y());
  const double ang = std::atan2(d.y(), d.x());
  softLayer(p, QRectF(0, 0, W, H), 14, QPointF(0, 0), 1.0, [&](QPainter &q) {
    q.translate(from);
    q.rotate(ang * 180 / kPi);
    q.setPen(Qt::NoPen);
    for (int i = 0; i < 140; ++i) {
      const double t = rng.uni();
      const double off = rng.gauss() * width * 0.3;
      const double rr = rng.range(8, 26);
      const double a = 0.05 + 0.07 * (0.5 + 0.5 * noise1(t * 6, nseed_ + 3));
      q.setBrush(alpha(i % 5 == 0 ? QColor(255, 210, 220) : tint, a));
      q.drawEllipse(QPointF(t * len, off), rr * 1.6, rr);
    }
    // dark lane
    for (int i = 0; i < 40; ++i) {
      const double t = rng.uni();
      q.setBrush(QColor(5, 8, 25, 30));
      q.drawEllipse(QPointF(t * len, rng.gauss() * width * 0.08), rng.range(10, 20), rng.range(3, 7));
    }
  });
  p.save();
  p.translate(from);
  p.rotate(ang * 180 / kPi);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 700; ++i) {
    const double t = rng.uni();
    const double off = rng.gauss() * width * 0.28;
    p.setBrush(QColor(255, 255, 255, int(rng.range(40, 170))));
    const double r = rng.chance(0.05) ? 1.1 : 0.55;
    p.drawEllipse(QPointF(t * len, off), r, r);
  }
  p.restore();
}

void Landscape::aurora(double topY, double bottomY, const QColor &a, const QColor &b)
{
  softLayer(p, QRectF(0, 0, W, H), 6, QPointF(0, 0), 1.0, [&](QPainter &q) {
    q.setCompositionMode(QPainter::CompositionMode_Plus);
    for (int band = 0; band < 3; ++band) {
      const uint32_t s = nseed_ + 50 + uint32_t(band) * 17;
      for (int x = -10; x < W + 10; x += 2) {
        const double wave = fbm1(x * 0.006 + band * 3.1, 3, s);
        const double yb = lerp(topY, bottomY, 0.45 + 0.35 * wave + band * 0.08);
        const double len = (bottomY - topY) * (0.35 + 0.35 * (0.5 + 0.5 * fbm1(x * 0.03, 2, s + 5)));
        const double inten = clamp01(0.55 + 0.6 * fbm1(x * 0.015 + 10, 3, s + 9)) * (band == 0 ? 1.0 : 0.6);
        QLinearGradient g(0, yb - len, 0, yb);
        g.setColorAt(0, alpha(b, 0));
        g.setColorAt(0.6, alpha(mix(b, a, 0.5), 0.10 * inten));
        g.setColorAt(0.92, alpha(a, 0.34 * inten));
        g.setColorAt(1, alpha(a, 0));
        q.fillRect(QRectF(x, yb - len, 2.2, len), g);
      }
    }
  });
}

void Landscape::cloud(QPointF base, double width, double height, const QColor &lit, const QColor &shade, double opacity)
{
  QPainterPath path;
  const int lobes = 4 + rng.below(4);
  for (int i = 0; i < lobes; ++i) {
    const double t = (i + 0.5) / lobes;
    const double bump = std::sin(t * kPi);
    const double r = height * (0.45 + 0.55 * bump) * rng.range(0.75, 1.1);
    const QPointF c(base.x() - width / 2 + t * width, base.y() - r * 0.75);
    path.addEllipse(c, r * 1.15, r);
  }
  path.addRoundedRect(QRectF(base.x() - width / 2 - height * 0.3, base.y() - height * 0.5, width + height * 0.6, height * 0.5),
                      height * 0.25, height * 0.25);
  path.setFillRule(Qt::WindingFill);
  path = path.simplified();
  QPainterPath clip;
  clip.addRect(QRectF(base.x() - width, base.y() - height * 3, width * 2, height * 3));
  path = path.intersected(clip);
  p.save();
  p.setOpacity(opacity);
  softShadow(p, path, QPointF(0, 3), 8, alpha(shade, 0.35));
  QLinearGradient g(0, base.y() - height * 1.6, 0, base.y());
  g.setColorAt(0, lit);
  g.setColorAt(0.55, mix(lit, shade, 0.25));
  g.setColorAt(1, shade);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(path);
  p.restore();
}

void Landscape::clouds(int n, double y0, double y1, double minW, double maxW, const QColor &lit, const QColor &shade,
                       double opacity)
{
  for (int i = 0; i < n; ++i) {
    const double y = rng.range(y0, y1);
    const double t = (y - y0) / std::max(1.0, y1 - y0);
    const double w = rng.range(minW, maxW) * (1.1 - 0.4 * t);
    cloud(QPointF(rng.range(-0.1, 1.1) * W, y), w, w * rng.range(0.22, 0.32), lit, shade, opacity);
  }
}

void Landscape::streaks(int n, double y0, double y1, const QColor &col, double opacity, double thickness)
{
  softLayer(p, QRectF(0, 0, W, H), 5, QPointF(0, 0), opacity, [&](QPainter &q) {
    q.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
      const double y = rng.range(y0, y1);
      const double x = rng.range(-0.2, 1.0) * W;
      const double w = rng.range(0.25, 0.7) * W;
      const double h = rng.range(3, 9) * thickness;
      QLinearGradient g(x, 0, x + w, 0);
      g.setColorAt(0, alpha(col, 0));
      g.setColorAt(0.3, alpha(col, 0.8));
      g.setColorAt(0.7, alpha(col, 0.8));
      g.setColorAt(1, alpha(col, 0));
      q.setBrush(g);
      q.drawRoundedRect(QRectF(x, y, w, h), h / 2, h / 2);
    }
  });
}

void Landscape::birds(int n, QRectF area, const QColor &col, double size)
{
  p.save();
  p.setPen(QPen(col, 1.6 * size, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < n; ++i) {
    const QPointF c(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
    const double s = size * rng.range(5, 9);
    const double flap = rng.range(-0.3, 0.4);
    QPainterPath b;
    b.moveTo(c + QPointF(-s, -s * (0.3 + flap)));
    b.quadTo(c + QPointF(-s * 0.45, -s * 0.55), c);
    b.quadTo(c + QPointF(s * 0.45, -s * 0.55), c + QPointF(s, -s * (0.3 + flap)));
    p.drawPath(b);
  }
  p.restore();
}

void Landscape::rainbow(QPointF c, double r, double width, double opacity)
{
  const QColor bands[] = {QColor(230, 60, 60), QColor(245, 150, 50), QColor(250, 225, 80), QColor(90, 190, 90),
                          QColor(70, 140, 230), QColor(120, 90, 200)};
  softLayer(p, QRectF(c.x() - r - width, c.y() - r - width, 2 * (r + width), r + width), 4, QPointF(0, 0), opacity,
            [&](QPainter &q) {
              q.setBrush(Qt::NoBrush);
              for (int i = 0; i < 6; ++i) {
                const double rr = r - i * width / 6;
                q.setPen(QPen(bands[i], width / 6 + 0.8, Qt::SolidLine, Qt::FlatCap));
                q.drawArc(QRectF(c.x() - rr, c.y() - rr, 2 * rr, 2 * rr), 0, 180 * 16);
              }
            });
}

// ------------------------------------------------------------------- terrain

Landscape::Profile Landscape::ridged(double baseY, double amp, double scale, uint32_t seed, double peakX, double peakBoost)
{
  Profile pr(size_t(W + 1));
  for (int x = 0; x <= W; ++x) {
    double v = 0, a = 1, norm = 0, f = 1;
    for (int o = 0; o < 6; ++o) {
      const double n = noise1(x * scale * f, seed + uint32_t(o) * 71u);
      double r = 1 - std::fabs(n);
      r = r * r;
      v += r * a;
      norm += a;
      a *= 0.48;
      f *= 2.1;
    }
    v /= norm;
    double h = (v - 0.35) / 0.65;
    if (peakX >= 0) {
      const double d = (x - peakX) / (W * 0.28);
      h += peakBoost * std::exp(-d * d);
    }
    pr[size_t(x)] = baseY - amp * h;
  }
  return pr;
}

Landscape::Profile Landscape::rolling(double baseY, double amp, double scale, uint32_t seed, int octaves)
{
  Profile pr(size_t(W + 1));
  for (int x = 0; x <= W; ++x)
    pr[size_t(x)] = baseY - amp * fbm1(x * scale, octaves, seed, 0.45);
  return pr;
}

Landscape::Profile Landscape::flat(double y) { return Profile(size_t(W + 1), y); }

QPainterPath Landscape::below(const Profile &pr) const
{
  QPainterPath path;
  path.moveTo(-2, H + 2);
  path.lineTo(-2, pr[0]);
  for (int x = 0; x <= W; x += 2)
    path.lineTo(x, pr[size_t(x)]);
  path.lineTo(W + 2, pr[size_t(W)]);
  path.lineTo(W + 2, H + 2);
  path.closeSubpath();
  return path;
}

double Landscape::at(const Profile &pr, double x) const
{
  const int i = std::clamp(int(std::lround(x)), 0, W);
  return pr[size_t(i)];
}

void Landscape::mountains(const Profile &pr, const QColor &top, const QColor &base, const QColor &shadow, double sunDir,
                          double snowLevel, const QColor &snow, const QColor &snowShade)
{
  const QPainterPath body = below(pr);
  const double minY = *std::min_element(pr.begin(), pr.end());
  p.setPen(Qt::NoPen);
  p.setBrush(vgrad(minY, H * 0.5 + minY * 0.5 + 60, top, base));
  p.drawPath(body);

  p.save();
  p.setClipPath(body, Qt::IntersectClip);
  if (snowLevel > 0) {
    QPainterPath cap;
    cap.moveTo(-2, -2);
    for (int x = 0; x <= W; x += 2) {
      const double streak = std::pow(std::fabs(noise1(x * 0.09, nseed_ + 21)), 1.5) * 30;
      cap.lineTo(x, snowLevel + 14 * fbm1(x * 0.02, 3, nseed_ + 20) + streak);
    }
    cap.lineTo(W + 2, -2);
    cap.closeSubpath();
    p.setBrush(vgrad(minY, snowLevel + 40, lighter(snow, 0.3), snow));
    p.drawPath(cap);
  }
  // Faces turned away from the light: from every peak a jagged edge runs down.
  const int win = 22;
  for (int x = win; x <= W - win; ++x) {
    const double y = pr[size_t(x)];
    bool peak = true;
    for (int k = -win; k <= win && peak; ++k)
      if (pr[size_t(x + k)] < y)
        peak = false;
    if (!peak)
      continue;
    const double dir = -sunDir;  // the shadow lies on the far side from the sun
    Rng r2(uint64_t(x) * 131 + nseed_);
    QPainterPath sh;
    sh.moveTo(x, y);
    int v = x;
    while (v + int(dir) >= 0 && v + int(dir) <= W && (pr[size_t(v + int(dir))] >= pr[size_t(v)] - 0.2 || std::abs(v - x) < 6))
      v += int(dir);
    for (int k = x; k != v; k += int(dir))
      sh.lineTo(k, pr[size_t(k)]);
    sh.lineTo(v, pr[size_t(v)]);
    sh.lineTo(v + dir * 40, H);
    const double slant = r2.range(0.05, 0.45);
    const double bottomX = x + dir * (H - y) * slant;
    sh.lineTo(bottomX, H);
    const int steps = 9;
    for (int i = steps - 1; i > 0; --i) {
      const double t = double(i) / steps;
      const double yy = y + (H - y) * t;
      const double xx = x + (bottomX - x) * t + r2.range(-1, 1) * 12 * t;
      sh.lineTo(xx, yy);
    }
    sh.closeSubpath();
    p.setBrush(alpha(shadow, shadow.alphaF()));
    p.drawPath(sh);
    if (snowLevel > 0 && snowShade.isValid()) {
      QPainterPath cap2;
      cap2.addRect(QRectF(0, 0, W, snowLevel + 60));
      p.setBrush(alpha(snowShade, 0.35));
      p.drawPath(sh.intersected(cap2));
    }
  }
  p.restore();
  // haze at the foot
  p.save();
  p.setClipPath(body, Qt::IntersectClip);
  const double footTop = minY + (H - minY) * 0.25;
  p.fillRect(QRectF(0, footTop, W, H - footTop), vgrad(footTop, footTop + (H - footTop) * 0.5, alpha(base, 0), alpha(base, 0.6)));
  p.restore();
}

void Landscape::hills(const Profile &pr, const QColor &top, const QColor &base, const QColor &rim, double rimWidth)
{
  const QPainterPath body = below(pr);
  const double minY = *std::min_element(pr.begin(), pr.end());
  const double maxY = *std::max_element(pr.begin(), pr.end());
  p.setPen(Qt::NoPen);
  p.setBrush(vgrad(minY, maxY + (H - maxY) * 0.6 + 20, top, base));
  p.drawPath(body);
  if (rim.isValid() && rimWidth > 0) {
    QPainterPath edge;
    edge.moveTo(-2, pr[0]);
    for (int x = 0; x <= W; x += 2)
      edge.lineTo(x, pr[size_t(x)]);
    p.save();
    p.setClipPath(body, Qt::IntersectClip);
    softLayer(p, QRectF(0, minY - 10, W, maxY - minY + 20), rimWidth, QPointF(0, 0), 0.8, [&](QPainter &q) {
      q.setBrush(Qt::NoBrush);
      q.setPen(QPen(rim, rimWidth, Qt::SolidLine, Qt::RoundCap));
      q.drawPath(edge);
    });
    p.restore();
  }
}

void Landscape::pineTree(QPointF base, double h, const QColor &col, const QColor &light, const QColor &snow)
{
  const double w = h * 0.36;
  const int tiers = std::max(3, int(h / 9));
  QPainterPath tree;
  tree.moveTo(base.x(), base.y() - h);
  std::vector<QPointF> right, left;
  for (int i = 1; i <= tiers; ++i) {
    const double t = double(i) / tiers;
    const double y = base.y() - h + h * 0.92 * t;
    const double ww = w * (0.2 + 0.8 * t) * 0.5;
    right.emplace_back(base.x() + ww, y);
    right.emplace_back(base.x() + ww * 0.45, y - h * 0.02);
    left.emplace_back(base.x() - ww, y);
    left.emplace_back(base.x() - ww * 0.45, y - h * 0.02);
  }
  for (const QPointF &q : right)
    tree.lineTo(q);
  tree.lineTo(base.x() + w * 0.05, base.y() - h * 0.06);
  tree.lineTo(base.x() + w * 0.05, base.y());
  tree.lineTo(base.x() - w * 0.05, base.y());
  tree.lineTo(base.x() - w * 0.05, base.y() - h * 0.06);
  for (auto it = left.rbegin(); it != left.rend(); ++it)
    tree.lineTo(*it);
  tree.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(col);
  p.drawPath(tree);
  if (light.isValid()) {
    p.save();
    p.setClipPath(tree, Qt::IntersectClip);
    p.setBrush(light);
    p.drawRect(QRectF(base.x() - w, base.y() - h, w, h));
    p.restore();
  }
  if (snow.isValid()) {
    p.setBrush(snow);
    for (size_t i = 0; i + 1 < right.size(); i += 2) {
      const QPointF r = right[i], l = left[i];
      QPainterPath s;
      s.moveTo(l + QPointF(w * 0.02, -1));
      s.quadTo(QPointF(base.x(), l.y() - h * 0.08), r + QPointF(-w * 0.02, -1));
      s.quadTo(QPointF(base.x(), l.y() - h * 0.03), l + QPointF(w * 0.02, -1));
      p.drawPath(s);
    }
  }
}

void Landscape::pines(const Profile &pr, const QColor &col, double spacing, double minH, double maxH, double sink,
                      double fromX, double toX, const QColor &snowTint)
{
  std::vector<std::pair<double, double>> trees;
  for (double x = std::max(-10.0, fromX); x < std::min(double(W + 10), toX); x += spacing * rng.range(0.5, 1.3))
    trees.emplace_back(x, rng.range(minH, maxH));
  for (auto [x, h] : trees) {
    const double y = at(pr, x) + sink + rng.range(0, sink);
    pineTree(QPointF(x, y), h, mix(col, QColor(0, 0, 0), rng.range(0, 0.12)), QColor(), snowTint);
  }
}

void Landscape::roundTree(QPointF base, double h, double r, const QColor &col, const QColor &light, const QColor &trunk)
{
  p.setPen(Qt::NoPen);
  p.setBrush(trunk);
  p.drawRect(QRectF(base.x() - r * 0.09, base.y() - h + r, r * 0.18, h - r));
  const QPointF c(base.x(), base.y() - h + r * 0.2);
  QPainterPath crown;
  for (int i = 0; i < 5; ++i) {
    const double a = -kPi / 2 + (i - 2) * 0.75;
    crown.addEllipse(c + QPointF(std::cos(a) * r * 0.45, std::sin(a) * r * 0.3 + r * 0.15), r * 0.62, r * 0.58);
  }
  crown.setFillRule(Qt::WindingFill);
  crown = crown.simplified();
  p.setBrush(col);
  p.drawPath(crown);
  p.save();
  p.setClipPath(crown, Qt::IntersectClip);
  p.setBrush(light);
  p.drawEllipse(c + QPointF(-r * 0.45, -r * 0.5), r * 0.8, r * 0.75);
  p.restore();
}

void Landscape::roundTrees(const Profile &pr, const QColor &col, const QColor &light, double spacing, double minR,
                           double maxR, double sink, double fromX, double toX, double stem)
{
  std::vector<std::pair<double, double>> trees;
  for (double x = std::max(-10.0, fromX); x < std::min(double(W + 10), toX); x += spacing * rng.range(0.6, 1.4))
    trees.emplace_back(x, rng.range(minR, maxR));
  for (auto [x, r] : trees) {
    const double y = at(pr, x) + sink;
    const QColor c = hueShift(col, rng.range(-8, 8), 1.0, rng.range(0.9, 1.05));
    roundTree(QPointF(x, y), r * stem, r, c, hueShift(light, rng.range(-6, 6)), darker(col, 0.5));
  }
}

void Landscape::mist(double y, double height, const QColor &col, double opacity)
{
  softLayer(p, QRectF(0, y - height, W, height * 2), height * 0.4, QPointF(0, 0), opacity, [&](QPainter &q) {
    q.setPen(Qt::NoPen);
    for (int i = 0; i < 18; ++i) {
      const double x = rng.range(-0.2, 1.2) * W;
      const double w = rng.range(0.3, 0.7) * W;
      const double hh = height * rng.range(0.25, 0.6);
      q.setBrush(alpha(col, rng.range(0.35, 0.75)));
      q.drawEllipse(QPointF(x, y + rng.range(-0.5, 0.5) * height * 0.6), w / 2, hh / 2);
    }
  });
}

// --------------------------------------------------------------------- water

void Landscape::reflect(double waterY, const QColor &tint, double tintAmount, double ripple, double squash)
{
  p.end();
  const QImage src = img.copy();
  const int wy = int(waterY);
  const QRgb t = tint.rgb();
  for (int y = wy; y < H; ++y) {
    const double d = y - wy;
    int sy = wy - 1 - int(d / squash);
    if (sy < 0)
      sy = 0;
    const double depth = d / std::max(1.0, double(H - wy));
    const double amt = clamp01(tintAmount + depth * 0.25);
    const double off = ripple * (0.4 + depth * 1.6) *
                       (std::sin(d * 0.55 + noise1(d * 0.1, nseed_ + 5) * 4) + 0.5 * noise1(d * 0.7, nseed_ + 6));
    QRgb *row = reinterpret_cast<QRgb *>(img.scanLine(y));
    const QRgb *srow = reinterpret_cast<const QRgb *>(src.constScanLine(sy));
    for (int x = 0; x < W; ++x) {
      const int sx = std::clamp(int(x + off), 0, W - 1);
      const QRgb s = srow[sx];
      row[x] = qRgb(int(qRed(s) * (1 - amt) + qRed(t) * amt), int(qGreen(s) * (1 - amt) + qGreen(t) * amt),
                    int(qBlue(s) * (1 - amt) + qBlue(t) * amt));
    }
  }
  begin(p, img);
  // a light seam at the far shore
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(0, waterY, W, 1.5), alpha(lighter(tint, 0.6), 0.35));
}

void Landscape::ripples(double y0, double y1, const QColor &col, int n, double opacity)
{
  p.save();
  for (int i = 0; i < n; ++i) {
    const double t = std::pow(rng.uni(), 0.8);
    const double y = y0 + (y1 - y0) * t;
    const double len = rng.range(8, 40) * (0.4 + t * 1.6);
    const double x = rng.range(-20, W);
    p.setPen(QPen(alpha(col, opacity * rng.range(0.4, 1.0)), 0.6 + t * 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, y), QPointF(x + len, y));
  }
  p.restore();
}

void Landscape::glitter(double y0, double y1, double cx, double spread, const QColor &col, int n)
{
  p.save();
  for (int i = 0; i < n; ++i) {
    const double t = std::pow(rng.uni(), 0.9);
    const double y = y0 + (y1 - y0) * t;
    const double w = spread * (0.15 + t * 1.0);
    const double x = cx + rng.gauss() * w * 0.45;
    const double len = rng.range(3, 14) * (0.4 + t * 1.6);
    p.setPen(QPen(alpha(col, rng.range(0.35, 0.95) * (1 - 0.3 * t)), 0.8 + t * 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x - len / 2, y), QPointF(x + len / 2, y));
  }
  p.restore();
}

void Landscape::sea(double horizonY, double bottomY, const QColor &far, const QColor &near, const QColor &waveCol)
{
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(0, horizonY, W, bottomY - horizonY), vgrad(horizonY, bottomY, far, near));
  p.save();
  for (int i = 0; i < 260; ++i) {
    const double t = std::pow(rng.uni(), 1.6);
    const double y = horizonY + 2 + (bottomY - horizonY) * t;
    const double len = rng.range(6, 30) * (0.3 + t * 2.2);
    const double x = rng.range(-20, W);
    const double thick = 0.6 + t * 2.2;
    QPainterPath wv;
    wv.moveTo(x, y);
    wv.quadTo(x + len / 2, y - thick * 1.2, x + len, y);
    p.setPen(QPen(alpha(i % 3 == 0 ? darker(near, 0.2) : waveCol, rng.range(0.25, 0.6)), thick, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wv);
  }
  p.restore();
}

void Landscape::shore(const Profile &pr, const QColor &sandTop, const QColor &sandBottom, const QColor &foam)
{
  const QPainterPath body = below(pr);
  const double minY = *std::min_element(pr.begin(), pr.end());
  // wet band and foam just above the sand line
  QPainterPath foamLine;
  foamLine.moveTo(-2, pr[0] - 3);
  for (int x = 0; x <= W; x += 2)
    foamLine.lineTo(x, pr[size_t(x)] - 3 - 3 * (0.5 + 0.5 * noise1(x * 0.08, nseed_ + 31)));
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(alpha(foam, 0.55), 7, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(foamLine.translated(0, -6));
  p.setPen(QPen(alpha(foam, 0.9), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(foamLine);
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(vgrad(minY, H, sandTop, sandBottom));
  p.drawPath(body);
  p.save();
  p.setClipPath(body, Qt::IntersectClip);
  p.setBrush(alpha(darker(sandTop, 0.18), 0.6));
  QPainterPath wet;
  wet.moveTo(-2, pr[0]);
  for (int x = 0; x <= W; x += 2)
    wet.lineTo(x, pr[size_t(x)]);
  for (int x = W; x >= 0; x -= 2)
    wet.lineTo(x, pr[size_t(x)] + 10 + 6 * noise1(x * 0.03, nseed_ + 33));
  wet.closeSubpath();
  p.drawPath(wet);
  // sand ripples
  for (int i = 0; i < 90; ++i) {
    const double x = rng.range(0, W);
    const double y = rng.range(minY + 20, H);
    const double len = rng.range(10, 30) * (y / H);
    p.setPen(QPen(alpha(darker(sandBottom, 0.12), 0.35), 1.2));
    p.drawLine(QPointF(x, y), QPointF(x + len, y - len * 0.05));
  }
  p.restore();
}

// ------------------------------------------------------- ground and foliage

void Landscape::grass(double y0, double y1, const std::vector<QColor> &cols, int n, double minH, double maxH)
{
  p.save();
  for (int i = 0; i < n; ++i) {
    const double t = std::pow(rng.uni(), 0.7);
    const double y = y0 + (y1 - y0) * t;
    const double x = rng.range(-5, W + 5);
    const double h = lerp(minH, maxH, t) * rng.range(0.6, 1.2);
    const double lean = rng.range(-0.5, 0.5) * h;
    QPainterPath blade;
    blade.moveTo(x - 1.2 - t * 1.5, y);
    blade.quadTo(x + lean * 0.3, y - h * 0.6, x + lean, y - h);
    blade.quadTo(x + lean * 0.3 + 1, y - h * 0.55, x + 1.2 + t * 1.5, y);
    blade.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(rng.pick(cols));
    p.drawPath(blade);
  }
  p.restore();
}

void Landscape::flowers(const Profile &top, double y1, const std::vector<QColor> &cols, int n, double minR, double maxR)
{
  struct F { double x, y, r; QColor c; };
  std::vector<F> fs;
  for (int i = 0; i < n; ++i) {
    const double x = rng.range(0, W);
    const double yt = at(top, x) + 4;
    const double t = std::pow(rng.uni(), 1.3);
    const double y = yt + (y1 - yt) * t;
    const double depth = (y - yt) / std::max(1.0, y1 - yt);
    fs.push_back({x, y, lerp(minR, maxR, depth) * rng.range(0.7, 1.2), rng.pick(cols)});
  }
  std::sort(fs.begin(), fs.end(), [](const F &a, const F &b) { return a.y < b.y; });
  p.save();
  for (const F &f : fs) {
    p.setPen(Qt::NoPen);
    if (f.r > 3.5) {
      p.setPen(QPen(QColor(60, 110, 50, 200), std::max(0.8, f.r * 0.18)));
      p.drawLine(QPointF(f.x, f.y), QPointF(f.x + f.r * 0.2, f.y + f.r * 2.5));
      p.setPen(Qt::NoPen);
      p.setBrush(f.c);
      for (int k = 0; k < 5; ++k)
        p.drawEllipse(polar(QPointF(f.x, f.y), f.r * 0.55, k * 2 * kPi / 5 + f.x), f.r * 0.5, f.r * 0.5);
      p.setBrush(QColor(250, 210, 80));
      p.drawEllipse(QPointF(f.x, f.y), f.r * 0.3, f.r * 0.3);
    } else {
      p.setBrush(f.c);
      p.drawEllipse(QPointF(f.x, f.y), f.r, f.r * 0.8);
    }
  }
  p.restore();
}

void Landscape::rows(QPointF vanish, double y0, double y1, int count, const QColor &a, const QColor &b, const QColor &dot,
                     double dotDensity)
{
  // Rows converge on a vanishing point above the horizon y0.
  p.save();
  QPainterPath field;
  field.addRect(QRectF(-2, y0, W + 4, y1 - y0 + 2));
  p.setClipPath(field, Qt::IntersectClip);
  p.fillRect(QRectF(0, y0, W, y1 - y0), vgrad(y0, y1, mix(b, a, 0.5), b));
  const double spread = W * 3.2;
  for (int i = 0; i < count; ++i) {
    const double u0 = -spread / 2 + spread * i / count + W / 2;
    const double u1 = -spread / 2 + spread * (i + 0.55) / count + W / 2;
    QPainterPath row;
    row.moveTo(vanish);
    const double k = (y1 - vanish.y()) / (y1 - vanish.y());
    row.lineTo(vanish.x() + (u0 - vanish.x()) * k, y1);
    row.lineTo(vanish.x() + (u1 - vanish.x()) * k, y1);
    row.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(vgrad(y0, y1, mix(a, b, 0.3), a));
    p.drawPath(row);
    // dots (blossom texture) along the row
    if (dotDensity > 0) {
      const int nd = int(dotDensity * 60);
      for (int j = 0; j < nd; ++j) {
        const double t = std::pow(rng.uni(), 0.6);
        const double y = y0 + (y1 - y0) * t;
        const double f = (y - vanish.y()) / (y1 - vanish.y());
        const double xl = vanish.x() + (u0 - vanish.x()) * f, xr = vanish.x() + (u1 - vanish.x()) * f;
        const double x = rng.range(xl, xr);
        const double r = 0.6 + 3.2 * t * t;
        p.setBrush(alpha(rng.chance(0.5) ? dot : lighter(dot, 0.25), 0.85));
        p.drawEllipse(QPointF(x, y - r), r, r * 1.2);
      }
    }
  }
  p.restore();
}

void Landscape::snowfall(int n, double opacity)
{
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < n; ++i) {
    const double r = rng.chance(0.1) ? rng.range(2.2, 3.4) : rng.range(0.8, 1.8);
    p.setBrush(QColor(255, 255, 255, int(255 * opacity * rng.range(0.5, 1.0))));
    p.drawEllipse(QPointF(rng.range(0, W), rng.range(0, H)), r, r);
  }
  p.restore();
}

void Landscape::fireflies(int n, QRectF area, const QColor &col)
{
  for (int i = 0; i < n; ++i) {
    const QPointF c(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
    glow(c, rng.range(6, 14), col, 1.2);
    p.setBrush(lighter(col, 0.6));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 1.3, 1.3);
  }
}

// ------------------------------------------------------------------ features

void Landscape::birch(double x, double yTop, double yBottom, double w)
{
  QPainterPath trunk;
  trunk.moveTo(x - w / 2, yBottom);
  trunk.cubicTo(QPointF(x - w * 0.45, yBottom - (yBottom - yTop) * 0.5), QPointF(x - w * 0.4, yTop + 40), QPointF(x - w * 0.35, yTop));
  trunk.lineTo(x + w * 0.35, yTop);
  trunk.cubicTo(QPointF(x + w * 0.4, yTop + 40), QPointF(x + w * 0.45, yBottom - (yBottom - yTop) * 0.5), QPointF(x + w / 2, yBottom));
  trunk.closeSubpath();
  QLinearGradient g(x - w / 2, 0, x + w / 2, 0);
  g.setColorAt(0, QColor(250, 248, 240));
  g.setColorAt(0.6, QColor(228, 224, 214));
  g.setColorAt(1, QColor(170, 165, 160));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(trunk);
  p.save();
  p.setClipPath(trunk, Qt::IntersectClip);
  for (double y = yTop + rng.range(4, 20); y < yBottom; y += rng.range(10, 34)) {
    const double len = w * rng.range(0.3, 0.9);
    const double x0 = x - w / 2 + rng.range(0, w - len);
    p.setBrush(QColor(45, 40, 40, 220));
    p.drawRoundedRect(QRectF(x0, y, len, rng.range(1.5, 4)), 1.5, 1.5);
  }
  p.restore();
}

void Landscape::palm(QPointF base, double h, double lean, const QColor &trunk, const QColor &leaf)
{
  const QPointF top = base + QPointF(lean * h, -h);
  QPainterPath t;
  const QPointF ctrl = base + QPointF(lean * h * 0.1, -h * 0.6);
  p.setPen(QPen(trunk, h * 0.05, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  t.moveTo(base);
  t.quadTo(ctrl, top);
  p.drawPath(t);
  // rings
  p.setPen(QPen(darker(trunk, 0.3), 1.2));
  for (int i = 1; i < 14; ++i) {
    const double s = double(i) / 14;
    const QPointF a = (1 - s) * (1 - s) * base + 2 * (1 - s) * s * ctrl + s * s * top;
    p.drawLine(a + QPointF(-h * 0.022, 0), a + QPointF(h * 0.022, -h * 0.006));
  }
  // fronds
  for (int i = 0; i < 8; ++i) {
    const double ang = deg(-170 + i * 24 + rng.range(-8, 8));
    const double len = h * rng.range(0.38, 0.5);
    const QPointF tip = top + QPointF(std::cos(ang) * len, std::sin(ang) * len * 0.6 + len * 0.35);
    const QPointF mid = top + QPointF(std::cos(ang) * len * 0.5, std::sin(ang) * len * 0.5 - len * 0.05);
    QPainterPath f;
    f.moveTo(top);
    f.quadTo(mid + QPointF(0, -len * 0.12), tip);
    f.quadTo(mid + QPointF(0, len * 0.1), top);
    p.setPen(Qt::NoPen);
    p.setBrush(i % 2 ? leaf : darker(leaf, 0.15));
    p.drawPath(f);
    p.setPen(QPen(darker(leaf, 0.3), 1));
    QPainterPath rib;
    rib.moveTo(top);
    rib.quadTo(mid, tip);
    p.drawPath(rib);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 60, 30));
  p.drawEllipse(top + QPointF(3, 5), 4, 4);
  p.drawEllipse(top + QPointF(-3, 6), 4, 4);
}

void Landscape::acacia(QPointF base, double h, const QColor &col)
{
  p.setPen(QPen(col, h * 0.045, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  const QPointF fork = base + QPointF(0, -h * 0.45);
  p.drawLine(base, fork);
  p.setPen(QPen(col, h * 0.025, Qt::SolidLine, Qt::RoundCap));
  for (int i = -2; i <= 2; ++i)
    p.drawLine(fork, fork + QPointF(i * h * 0.16, -h * (0.4 - std::abs(i) * 0.05)));
  p.setPen(Qt::NoPen);
  p.setBrush(col);
  QPainterPath crown;
  const QPointF cc = base + QPointF(0, -h * 0.86);
  crown.addEllipse(cc, h * 0.55, h * 0.1);
  crown.addEllipse(cc + QPointF(-h * 0.22, -h * 0.06), h * 0.3, h * 0.08);
  crown.addEllipse(cc + QPointF(h * 0.25, -h * 0.05), h * 0.28, h * 0.08);
  crown.setFillRule(Qt::WindingFill);
  p.drawPath(crown.simplified());
}

void Landscape::lighthouse(QPointF base, double h)
{
  const double wb = h * 0.2, wt = h * 0.13;
  QPainterPath tower;
  tower.moveTo(base.x() - wb / 2, base.y());
  tower.lineTo(base.x() - wt / 2, base.y() - h * 0.8);
  tower.lineTo(base.x() + wt / 2, base.y() - h * 0.8);
  tower.lineTo(base.x() + wb / 2, base.y());
  tower.closeSubpath();
  QLinearGradient g(base.x() - wb / 2, 0, base.x() + wb / 2, 0);
  g.setColorAt(0, QColor(250, 250, 248));
  g.setColorAt(1, QColor(200, 205, 215));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(tower);
  p.save();
  p.setClipPath(tower, Qt::IntersectClip);
  for (int i = 0; i < 3; ++i) {
    const double y = base.y() - h * 0.8 * (0.12 + i * 0.3);
    QLinearGradient r(base.x() - wb / 2, 0, base.x() + wb / 2, 0);
    r.setColorAt(0, QColor(214, 60, 55));
    r.setColorAt(1, QColor(160, 40, 45));
    p.setBrush(r);
    p.drawRect(QRectF(base.x() - wb, y - h * 0.13, wb * 2, h * 0.13));
  }
  p.restore();
  const QPointF lamp(base.x(), base.y() - h * 0.87);
  p.setBrush(QColor(60, 60, 70));
  p.drawRect(QRectF(base.x() - wt * 0.65, base.y() - h * 0.81, wt * 1.3, h * 0.025));
  glow(lamp, h * 0.45, QColor(255, 230, 150), 0.9);
  p.setBrush(QColor(255, 240, 180));
  p.drawRect(QRectF(base.x() - wt * 0.38, base.y() - h * 0.92, wt * 0.76, h * 0.1));
  p.setBrush(QColor(170, 40, 45));
  QPainterPath roof;
  roof.moveTo(base.x() - wt * 0.55, base.y() - h * 0.92);
  roof.lineTo(base.x(), base.y() - h);
  roof.lineTo(base.x() + wt * 0.55, base.y() - h * 0.92);
  roof.closeSubpath();
  p.drawPath(roof);
}

void Landscape::windmill(QPointF base, double h, const QColor &body, const QColor &sail)
{
  QPainterPath tower;
  tower.moveTo(base.x() - h * 0.16, base.y());
  tower.lineTo(base.x() - h * 0.09, base.y() - h * 0.62);
  tower.lineTo(base.x() + h * 0.09, base.y() - h * 0.62);
  tower.lineTo(base.x() + h * 0.16, base.y());
  tower.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(body);
  p.drawPath(tower);
  QPainterPath cap;
  cap.moveTo(base.x() - h * 0.12, base.y() - h * 0.62);
  cap.quadTo(base.x(), base.y() - h * 0.8, base.x() + h * 0.12, base.y() - h * 0.62);
  cap.closeSubpath();
  p.setBrush(darker(body, 0.3));
  p.drawPath(cap);
  const QPointF hub(base.x(), base.y() - h * 0.64);
  for (int i = 0; i < 4; ++i) {
    p.save();
    p.translate(hub);
    p.rotate(20 + i * 90);
    p.setBrush(sail);
    p.drawRect(QRectF(h * 0.04, -h * 0.02, h * 0.48, h * 0.012));
    p.setBrush(alpha(sail, 0.85));
    p.drawRect(QRectF(h * 0.1, -h * 0.02, h * 0.42, h * 0.08));
    p.restore();
  }
  p.setBrush(darker(body, 0.5));
  p.drawEllipse(hub, h * 0.025, h * 0.025);
  p.setBrush(darker(body, 0.45));
  p.drawRoundedRect(QRectF(base.x() - h * 0.035, base.y() - h * 0.12, h * 0.07, h * 0.12), 3, 3);
}

void Landscape::sailboat(QPointF wl, double h, const QColor &sail, const QColor &hull)
{
  QPainterPath hl;
  hl.moveTo(wl.x() - h * 0.45, wl.y() - h * 0.08);
  hl.lineTo(wl.x() + h * 0.5, wl.y() - h * 0.08);
  hl.lineTo(wl.x() + h * 0.35, wl.y() + h * 0.02);
  hl.lineTo(wl.x() - h * 0.35, wl.y() + h * 0.02);
  hl.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(hull);
  p.drawPath(hl);
  QPainterPath main;
  main.moveTo(wl.x(), wl.y() - h);
  main.quadTo(wl.x() + h * 0.3, wl.y() - h * 0.5, wl.x() + h * 0.4, wl.y() - h * 0.13);
  main.lineTo(wl.x(), wl.y() - h * 0.13);
  main.closeSubpath();
  p.setBrush(sail);
  p.drawPath(main);
  QPainterPath jib;
  jib.moveTo(wl.x() - h * 0.03, wl.y() - h * 0.9);
  jib.lineTo(wl.x() - h * 0.03, wl.y() - h * 0.15);
  jib.lineTo(wl.x() - h * 0.34, wl.y() - h * 0.15);
  jib.closeSubpath();
  p.setBrush(darker(sail, 0.1));
  p.drawPath(jib);
}

void Landscape::rowboat(QPointF c, double w, const QColor &hull)
{
  QPainterPath b;
  b.moveTo(c.x() - w / 2, c.y() - w * 0.08);
  b.quadTo(c.x(), c.y() - w * 0.02, c.x() + w / 2, c.y() - w * 0.1);
  b.quadTo(c.x() + w * 0.38, c.y() + w * 0.1, c.x(), c.y() + w * 0.1);
  b.quadTo(c.x() - w * 0.4, c.y() + w * 0.1, c.x() - w / 2, c.y() - w * 0.08);
  p.setPen(Qt::NoPen);
  p.setBrush(hull);
  p.drawPath(b);
  p.setBrush(lighter(hull, 0.25));
  p.drawRect(QRectF(c.x() - w * 0.45, c.y() - w * 0.08, w * 0.9, w * 0.025));
}

void Landscape::pier(double x0, double x1, double y, double depth, const QColor &wood)
{
  p.setPen(Qt::NoPen);
  for (double x = x0 + 4; x < x1; x += (x1 - x0) / 6) {
    p.setBrush(darker(wood, 0.3));
    p.drawRect(QRectF(x, y, 4, depth));
  }
  p.setBrush(wood);
  p.drawRect(QRectF(x0, y - 5, x1 - x0, 6));
  p.setBrush(lighter(wood, 0.2));
  p.drawRect(QRectF(x0, y - 5, x1 - x0, 1.5));
}

void Landscape::cottage(QPointF base, double w, const QColor &wall, const QColor &roof, bool lit)
{
  const double h = w * 0.55;
  p.setPen(Qt::NoPen);
  p.setBrush(wall);
  p.drawRect(QRectF(base.x() - w / 2, base.y() - h, w, h));
  QPainterPath r;
  r.moveTo(base.x() - w * 0.6, base.y() - h);
  r.lineTo(base.x() - w * 0.3, base.y() - h - w * 0.38);
  r.lineTo(base.x() + w * 0.3, base.y() - h - w * 0.38);
  r.lineTo(base.x() + w * 0.6, base.y() - h);
  r.closeSubpath();
  p.setBrush(roof);
  p.drawPath(r);
  p.setBrush(darker(wall, 0.4));
  p.drawRect(QRectF(base.x() + w * 0.18, base.y() - h - w * 0.45, w * 0.1, w * 0.2));
  const QColor win = lit ? QColor(255, 215, 120) : darker(wall, 0.5);
  if (lit)
    glow(QPointF(base.x() - w * 0.2, base.y() - h * 0.55), w * 0.35, QColor(255, 200, 100), 0.8);
  p.setBrush(win);
  p.drawRect(QRectF(base.x() - w * 0.3, base.y() - h * 0.7, w * 0.18, w * 0.16));
  p.drawRect(QRectF(base.x() + w * 0.08, base.y() - h * 0.7, w * 0.18, w * 0.16));
  p.setBrush(darker(wall, 0.45));
  p.drawRect(QRectF(base.x() - w * 0.06, base.y() - h * 0.55, w * 0.12, h * 0.55));
}

void Landscape::blossomBranch(QPointF from, QPointF to, const QColor &bark, const QColor &petal, int flowers)
{
  std::vector<QPointF> twigs;
  std::function<void(QPointF, QPointF, double, int)> branch = [&](QPointF a, QPointF b, double width, int level) {
    const QPointF d = b - a;
    const QPointF n(-d.y(), d.x());
    const QPointF mid = a + d * 0.5 + n * rng.range(-0.12, 0.12);
    QPainterPath path;
    path.moveTo(a);
    path.quadTo(mid, b);
    p.setPen(QPen(bark, width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    twigs.push_back(b);
    twigs.push_back(mid);
    if (level >= 3)
      return;
    for (int i = 0; i < 3; ++i) {
      const double t = rng.range(0.3, 0.9);
      const QPointF s = a + d * t;
      const double ang = std::atan2(d.y(), d.x()) + rng.range(0.4, 0.9) * (i % 2 ? 1 : -1);
      const double len = std::hypot(d.x(), d.y()) * rng.range(0.3, 0.5);
      branch(s, s + QPointF(std::cos(ang) * len, std::sin(ang) * len), width * 0.55, level + 1);
    }
  };
  branch(from, to, 9, 0);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < flowers; ++i) {
    const QPointF c = rng.pick(twigs) + QPointF(rng.gauss() * 10, rng.gauss() * 10);
    const double r = rng.range(4, 9);
    const QColor pc = mix(petal, QColor(255, 255, 255), rng.range(0, 0.45));
    p.setBrush(pc);
    for (int k = 0; k < 5; ++k) {
      p.save();
      p.translate(c);
      p.rotate(k * 72 + i * 13);
      p.drawPath(petalPath(r, r * 0.45, 0.6, 0.12));
      p.restore();
    }
    p.setBrush(QColor(200, 70, 110));
    p.drawEllipse(c, r * 0.22, r * 0.22);
  }
}

void Landscape::rock(QPointF base, double w, double h, const QColor &col)
{
  QPainterPath r;
  r.moveTo(base.x() - w / 2, base.y());
  r.cubicTo(QPointF(base.x() - w / 2, base.y() - h * 0.7), QPointF(base.x() - w * 0.2, base.y() - h), QPointF(base.x() + w * 0.05, base.y() - h));
  r.cubicTo(QPointF(base.x() + w * 0.35, base.y() - h), QPointF(base.x() + w / 2, base.y() - h * 0.5), QPointF(base.x() + w / 2, base.y()));
  r.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(vgrad(base.y() - h, base.y(), lighter(col, 0.15), darker(col, 0.25)));
  p.drawPath(r);
  p.save();
  p.setClipPath(r, Qt::IntersectClip);
  p.setBrush(alpha(darker(col, 0.45), 0.5));
  p.drawEllipse(QPointF(base.x() + w * 0.35, base.y() - h * 0.2), w * 0.35, h * 0.9);
  p.restore();
}

} // namespace art
