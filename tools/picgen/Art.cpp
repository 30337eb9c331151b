#include "Art.h"

#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace art {

// ---------------------------------------------------------------- randomness

uint64_t Rng::next()
{
  uint64_t z = (s_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

double Rng::uni() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
double Rng::range(double lo, double hi) { return lo + (hi - lo) * uni(); }
int Rng::below(int n) { return n <= 0 ? 0 : int(next() % uint64_t(n)); }
double Rng::gauss() { return (uni() + uni() + uni() + uni() - 2.0) * 1.7320508; }

uint64_t seedOf(const QString &name)
{
  uint64_t h = 1469598103934665603ULL;
  for (QChar c : name) {
    h ^= c.unicode();
    h *= 1099511628211ULL;
  }
  return h;
}

static inline uint32_t hash32(int32_t x, int32_t y, uint32_t seed)
{
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

static inline double hashUnit(int32_t x, int32_t y, uint32_t seed)
{
  return double(hash32(x, y, seed) & 0xFFFFFF) / double(0xFFFFFF) * 2.0 - 1.0;
}

double noise1(double x, uint32_t seed)
{
  const double fx = std::floor(x);
  const int32_t ix = int32_t(fx);
  const double t = x - fx;
  const double u = t * t * (3 - 2 * t);
  return lerp(hashUnit(ix, 0, seed), hashUnit(ix + 1, 0, seed), u);
}

double fbm1(double x, int octaves, uint32_t seed, double gain)
{
  double sum = 0, amp = 1, norm = 0, f = 1;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * noise1(x * f, seed + uint32_t(i) * 131u);
    norm += amp;
    amp *= gain;
    f *= 2.03;
  }
  return sum / norm;
}

double noise2(double x, double y, uint32_t seed)
{
  const double fx = std::floor(x), fy = std::floor(y);
  const int32_t ix = int32_t(fx), iy = int32_t(fy);
  const double tx = x - fx, ty = y - fy;
  const double ux = tx * tx * (3 - 2 * tx), uy = ty * ty * (3 - 2 * ty);
  const double a = lerp(hashUnit(ix, iy, seed), hashUnit(ix + 1, iy, seed), ux);
  const double b = lerp(hashUnit(ix, iy + 1, seed), hashUnit(ix + 1, iy + 1, seed), ux);
  return lerp(a, b, uy);
}

double fbm2(double x, double y, int octaves, uint32_t seed, double gain)
{
  double sum = 0, amp = 1, norm = 0, f = 1;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * noise2(x * f, y * f, seed + uint32_t(i) * 977u);
    norm += amp;
    amp *= gain;
    f *= 2.01;
  }
  return sum / norm;
}

// ------------------------------------------------------------------- colours

QColor hex(const char *rgb, int a)
{
  QColor c(QString::fromLatin1(rgb));
  c.setAlpha(a);
  return c;
}

QColor mix(const QColor &a, const QColor &b, double t)
{
  t = clamp01(t);
  return QColor::fromRgbF(float(lerp(a.redF(), b.redF(), t)), float(lerp(a.greenF(), b.greenF(), t)),
                          float(lerp(a.blueF(), b.blueF(), t)), float(lerp(a.alphaF(), b.alphaF(), t)));
}

QColor lighter(const QColor &c, double t)
{
  QColor w(255, 255, 255, c.alpha());
  return mix(c, w, t);
}

QColor darker(const QColor &c, double t)
{
  QColor k(0, 0, 0, c.alpha());
  return mix(c, k, t);
}

QColor alpha(const QColor &c, double a)
{
  QColor r = c;
  r.setAlphaF(float(clamp01(a)));
  return r;
}

QColor hueShift(const QColor &c, double degrees, double satScale, double valScale)
{
  float h, s, v, a;
  c.getHsvF(&h, &s, &v, &a);
  if (h < 0)
    h = 0;
  double nh = std::fmod(h * 360.0 + degrees + 720.0, 360.0) / 360.0;
  return QColor::fromHsvF(float(nh), float(clamp01(s * satScale)), float(clamp01(v * valScale)), a);
}

QLinearGradient vgrad(double y0, double y1, const QColor &top, const QColor &bottom)
{
  QLinearGradient g(0, y0, 0, y1);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  return g;
}

QLinearGradient vgrad(double y0, double y1, const std::vector<QColor> &stops)
{
  QLinearGradient g(0, y0, 0, y1);
  for (size_t i = 0; i < stops.size(); ++i)
    g.setColorAt(stops.size() == 1 ? 0 : double(i) / double(stops.size() - 1), stops[i]);
  return g;
}

QRadialGradient rgrad(QPointF c, double r, const QColor &inner, const QColor &outer)
{
  QRadialGradient g(c, r);
  g.setColorAt(0, inner);
  g.setColorAt(1, outer);
  return g;
}

// ---------------------------------------------------------------------- blur

static void boxLine(const uint32_t *src, uint32_t *dst, int n, int step, int r, std::vector<int> &acc)
{
  // Sliding sums of the four channels, transparent beyond the ends.
  acc.assign(4, 0);
  int *s = acc.data();
  const int win = 2 * r + 1;
  auto add = [&](int i, int sign) {
    if (i < 0 || i >= n)
      return;
    const uint32_t v = src[size_t(i) * size_t(step)];
    s[0] += sign * int(v >> 24);
    s[1] += sign * int((v >> 16) & 0xFF);
    s[2] += sign * int((v >> 8) & 0xFF);
    s[3] += sign * int(v & 0xFF);
  };
  for (int i = -r; i < r; ++i)
    add(i, 1);
  for (int i = 0; i < n; ++i) {
    add(i + r, 1);
    const uint32_t a = uint32_t(s[0] / win), rr = uint32_t(s[1] / win), g = uint32_t(s[2] / win), b = uint32_t(s[3] / win);
    dst[i] = (a << 24) | (rr << 16) | (g << 8) | b;
    add(i - r, -1);
  }
}

void blur(QImage &img, int radius)
{
  if (radius < 1 || img.isNull())
    return;
  if (img.format() != QImage::Format_ARGB32_Premultiplied)
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int w = img.width(), h = img.height();
  const int stride = int(img.bytesPerLine() / 4);
  uint32_t *bits = reinterpret_cast<uint32_t *>(img.bits());
  const int r = std::max(1, radius / 2);
  std::vector<uint32_t> line(size_t(std::max(w, h)));
  std::vector<uint32_t> copy(size_t(std::max(w, h)));
  std::vector<int> acc;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) {
      uint32_t *row = bits + size_t(y) * size_t(stride);
      std::copy(row, row + w, copy.begin());
      boxLine(copy.data(), row, w, 1, r, acc);
    }
    for (int x = 0; x < w; ++x) {
      for (int y = 0; y < h; ++y)
        copy[size_t(y)] = bits[size_t(y) * size_t(stride) + size_t(x)];
      boxLine(copy.data(), line.data(), h, 1, r, acc);
      for (int y = 0; y < h; ++y)
        bits[size_t(y) * size_t(stride) + size_t(x)] = line[size_t(y)];
    }
  }
}

void softLayer(QPainter &p, const QRectF &bounds, double radius, QPointF offset, double opacity,
               const std::function<void(QPainter &)> &paint)
{
  const QTransform wt = p.worldTransform();
  const double m = radius * 2 + 2;
  QRectF dev = wt.mapRect(bounds).adjusted(-m, -m, m, m);
  const double ds = radius >= 8 ? 2.0 : 1.0;
  const QSize sz(int(std::ceil(dev.width() / ds)), int(std::ceil(dev.height() / ds)));
  if (sz.width() <= 0 || sz.height() <= 0)
    return;
  QImage img(sz, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  {
    QPainter q(&img);
    q.setRenderHint(QPainter::Antialiasing);
    q.setTransform(wt * QTransform::fromTranslate(-dev.left(), -dev.top()) * QTransform::fromScale(1 / ds, 1 / ds));
    paint(q);
  }
  blur(img, int(std::lround(radius / ds)));
  p.save();
  p.resetTransform();
  p.setOpacity(p.opacity() * opacity);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRectF(dev.topLeft() + offset, QSizeF(sz) * ds), img);
  p.restore();
}

void softShadow(QPainter &p, const QPainterPath &path, QPointF offset, double radius, const QColor &color)
{
  softLayer(p, path.boundingRect(), radius, offset, 1.0, [&](QPainter &q) {
    q.setPen(Qt::NoPen);
    q.setBrush(color);
    q.drawPath(path);
  });
}

void groundShadow(QPainter &p, QPointF centre, double rx, double ry, double opacity, const QColor &c)
{
  p.save();
  p.translate(centre);
  p.scale(1.0, ry / rx);
  QRadialGradient g(QPointF(0, 0), rx);
  g.setColorAt(0, alpha(c, opacity));
  g.setColorAt(0.55, alpha(c, opacity * 0.55));
  g.setColorAt(1, alpha(c, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 0), rx, rx);
  p.restore();
}

void grain(QImage &img, double amount, uint32_t seed)
{
  if (img.format() != QImage::Format_ARGB32_Premultiplied && img.format() != QImage::Format_RGB32)
    img = img.convertToFormat(QImage::Format_RGB32);
  Rng rng(seed);
  for (int y = 0; y < img.height(); ++y) {
    QRgb *row = reinterpret_cast<QRgb *>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const int d = int(std::lround((rng.uni() - 0.5) * 2 * amount));
      const QRgb v = row[x];
      auto c = [d](int ch) { return std::clamp(ch + d, 0, 255); };
      row[x] = qRgba(c(qRed(v)), c(qGreen(v)), c(qBlue(v)), qAlpha(v));
    }
  }
}

void vignette(QImage &img, double strength)
{
  const double cx = img.width() / 2.0, cy = img.height() / 2.0;
  const double rmax = std::sqrt(cx * cx + cy * cy);
  for (int y = 0; y < img.height(); ++y) {
    QRgb *row = reinterpret_cast<QRgb *>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const double d = std::hypot(x - cx, y - cy) / rmax;
      const double f = 1.0 - strength * smooth((d - 0.45) / 0.6);
      const QRgb v = row[x];
      row[x] = qRgba(int(qRed(v) * f), int(qGreen(v) * f), int(qBlue(v) * f), qAlpha(v));
    }
  }
}

// -------------------------------------------------------------------- shapes

QPainterPath circle(QPointF c, double r)
{
  QPainterPath p;
  p.addEllipse(c, r, r);
  return p;
}

QPainterPath ellipse(QPointF c, double rx, double ry)
{
  QPainterPath p;
  p.addEllipse(c, rx, ry);
  return p;
}

QPainterPath roundRect(const QRectF &r, double radius)
{
  QPainterPath p;
  p.addRoundedRect(r, radius, radius);
  return p;
}

QPainterPath leafPath(double L, double hw, double widest, double tip, double base)
{
  const double wL = L * widest;
  const QPointF tipCtl(L - (L - wL) * (0.15 + 0.35 * (1 - tip)), hw * (0.5 * (1 - tip) + 0.08));
  const QPointF baseCtl(-base * hw * 0.9, hw * 0.55 * (1 + base));
  auto flip = [](QPointF q) { return QPointF(q.x(), -q.y()); };
  QPainterPath p;
  p.moveTo(0, 0);
  p.cubicTo(flip(baseCtl), QPointF(wL * 0.5, -hw), QPointF(wL, -hw));
  p.cubicTo(QPointF(wL + (L - wL) * 0.5, -hw), flip(tipCtl), QPointF(L, 0));
  p.cubicTo(tipCtl, QPointF(wL + (L - wL) * 0.5, hw), QPointF(wL, hw));
  p.cubicTo(QPointF(wL * 0.5, hw), baseCtl, QPointF(0, 0));
  p.closeSubpath();
  return p;
}

static double widthProfile(double t, double widest)
{
  if (t <= 0 || t >= 1)
    return 0;
  const double a = std::log(0.5) / std::log(std::clamp(widest, 0.05, 0.95));
  return std::pow(std::sin(kPi * std::pow(t, a)), 0.8);
}

QPainterPath serratedLeafPath(double L, double hw, int teeth, double depth, double widest)
{
  std::vector<QPointF> upper, lower;
  upper.emplace_back(0, 0);
  const int n = teeth * 2;
  for (int i = 1; i < n; ++i) {
    const double t = double(i) / n;
    const bool toothTip = (i % 2) == 1;
    const double w = hw * widthProfile(t + (toothTip ? 0.02 : 0.0), widest);
    const double d = toothTip ? w : std::max(0.0, w - depth * hw * std::min(1.0, 0.4 + t));
    upper.emplace_back(L * t + (toothTip ? L * 0.015 : 0), -d);
    lower.emplace_back(L * t + (toothTip ? L * 0.015 : 0), d);
  }
  QPainterPath p;
  p.moveTo(0, 0);
  for (size_t i = 1; i < upper.size(); ++i)
    p.lineTo(upper[i]);
  p.lineTo(L, 0);
  for (auto it = lower.rbegin(); it != lower.rend(); ++it)
    p.lineTo(*it);
  p.closeSubpath();
  return p;
}

QPainterPath petalPath(double L, double hw, double widest, double notch)
{
  const double wL = L * widest;
  QPainterPath p;
  p.moveTo(0, 0);
  p.cubicTo(QPointF(wL * 0.3, -hw * 0.6), QPointF(wL * 0.6, -hw), QPointF(wL, -hw));
  if (notch > 0) {
    p.cubicTo(QPointF(wL + (L - wL) * 0.7, -hw), QPointF(L, -hw * 0.6), QPointF(L, -hw * 0.25));
    p.lineTo(L - notch * L, 0);
    p.lineTo(L, hw * 0.25);
    p.cubicTo(QPointF(L, hw * 0.6), QPointF(wL + (L - wL) * 0.7, hw), QPointF(wL, hw));
  } else {
    p.cubicTo(QPointF(wL + (L - wL) * 0.75, -hw), QPointF(L, -hw * 0.45), QPointF(L, 0));
    p.cubicTo(QPointF(L, hw * 0.45), QPointF(wL + (L - wL) * 0.75, hw), QPointF(wL, hw));
  }
  p.cubicTo(QPointF(wL * 0.6, hw), QPointF(wL * 0.3, hw * 0.6), QPointF(0, 0));
  p.closeSubpath();
  return p;
}

QPainterPath smoothClosed(const std::vector<QPointF> &pts)
{
  QPainterPath p;
  const size_t n = pts.size();
  if (n < 3)
    return p;
  p.moveTo(pts[0]);
  for (size_t i = 0; i < n; ++i) {
    const QPointF &p0 = pts[(i + n - 1) % n], &p1 = pts[i], &p2 = pts[(i + 1) % n], &p3 = pts[(i + 2) % n];
    p.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
  }
  p.closeSubpath();
  return p;
}

QPainterPath smoothOpen(const std::vector<QPointF> &pts)
{
  QPainterPath p;
  const size_t n = pts.size();
  if (n < 2)
    return p;
  p.moveTo(pts[0]);
  for (size_t i = 0; i + 1 < n; ++i) {
    const QPointF &p0 = pts[i == 0 ? 0 : i - 1], &p1 = pts[i], &p2 = pts[i + 1], &p3 = pts[std::min(n - 1, i + 2)];
    p.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
  }
  return p;
}

QPainterPath blob(QPointF c, double r, double wobble, int n, Rng &rng, double squashY)
{
  std::vector<QPointF> pts;
  const double phase = rng.range(0, 2 * kPi);
  for (int i = 0; i < n; ++i) {
    const double a = phase + 2 * kPi * i / n;
    const double rr = r * (1 + wobble * (rng.uni() - 0.5));
    pts.emplace_back(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a) * squashY);
  }
  return smoothClosed(pts);
}

QPainterPath rotatedPath(const QPainterPath &path, QPointF about, double angleDeg)
{
  QTransform t;
  t.translate(about.x(), about.y());
  t.rotate(angleDeg);
  t.translate(-about.x(), -about.y());
  return t.map(path);
}

QImage canvas(int w, int h, const QColor &fill)
{
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(fill);
  return img;
}

void begin(QPainter &p, QImage &img)
{
  p.begin(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

} // namespace art
