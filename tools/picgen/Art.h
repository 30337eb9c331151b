// Shared drawing toolkit of the picture generator: a seeded random source,
// noise, colour arithmetic, blurred shadows and glows, and the small path
// shapes (leaves, petals, blobs) that several picture families reuse.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace art {

// A small, portable generator (SplitMix64): the same seed gives the same
// sequence on every compiler, unlike the standard distributions.
class Rng {
public:
  explicit Rng(uint64_t seed) : s_(seed) {}
  uint64_t next();
  double uni();                              // [0, 1)
  double range(double lo, double hi);        // [lo, hi)
  int below(int n);                          // 0 .. n-1
  bool chance(double p) { return uni() < p; }
  double gauss();                            // approx. standard normal
  template <typename T> const T &pick(const std::vector<T> &v) { return v[size_t(below(int(v.size())))]; }

private:
  uint64_t s_;
};

uint64_t seedOf(const QString &name);

// Value noise and fractal sums, deterministic for a given seed.
double noise1(double x, uint32_t seed);
double fbm1(double x, int octaves, uint32_t seed, double gain = 0.5);
double noise2(double x, double y, uint32_t seed);
double fbm2(double x, double y, int octaves, uint32_t seed, double gain = 0.5);

// Colours
QColor hex(const char *rgb, int alpha = 255);
QColor mix(const QColor &a, const QColor &b, double t);
QColor lighter(const QColor &c, double t);   // towards white
QColor darker(const QColor &c, double t);    // towards black
QColor alpha(const QColor &c, double a);     // a in 0..1
QColor hueShift(const QColor &c, double degrees, double satScale = 1.0, double valScale = 1.0);

// Gradients
QLinearGradient vgrad(double y0, double y1, const QColor &top, const QColor &bottom);
QLinearGradient vgrad(double y0, double y1, const std::vector<QColor> &stops);
QRadialGradient rgrad(QPointF c, double r, const QColor &inner, const QColor &outer);

// Blur of a premultiplied ARGB image (three box passes, close to a gaussian).
void blur(QImage &img, int radius);

// Draws `path` (in the painter's current coordinates) as a soft shadow:
// filled with `color`, blurred by `radius` device pixels, shifted by `offset`
// device pixels. A zero offset gives a glow.
void softShadow(QPainter &p, const QPainterPath &path, QPointF offset, double radius, const QColor &color);
// Same for anything drawn by `paint` in the painter's current coordinates.
void softLayer(QPainter &p, const QRectF &bounds, double radius, QPointF offset, double opacity,
               const std::function<void(QPainter &)> &paint);
// An elliptical contact shadow on the ground.
void groundShadow(QPainter &p, QPointF centre, double rx, double ry, double opacity, const QColor &c = QColor(30, 25, 40));

// Fine grain against banding in gradients once the picture is compressed.
void grain(QImage &img, double amount, uint32_t seed);
void vignette(QImage &img, double strength);

// Shapes
QPainterPath circle(QPointF c, double r);
QPainterPath ellipse(QPointF c, double rx, double ry);
QPainterPath roundRect(const QRectF &r, double radius);
// A leaf along +x from the origin: length, half-width, where the widest
// point lies (0..1), tip sharpness (0 round .. 1 sharp), base shape (0 wedge .. 1 heart).
QPainterPath leafPath(double length, double halfWidth, double widest = 0.4, double tip = 0.7, double base = 0.0);
// A serrated version (teeth along both edges).
QPainterPath serratedLeafPath(double length, double halfWidth, int teeth, double toothDepth, double widest = 0.35);
// A petal along +x from the origin.
QPainterPath petalPath(double length, double halfWidth, double widest = 0.6, double tipNotch = 0.0);
// A wobbly closed blob through `n` points around `c`.
QPainterPath blob(QPointF c, double r, double wobble, int n, Rng &rng, double squashY = 1.0);
// A closed smooth curve (Catmull-Rom) through the points.
QPainterPath smoothClosed(const std::vector<QPointF> &pts);
QPainterPath smoothOpen(const std::vector<QPointF> &pts);
QPainterPath rotatedPath(const QPainterPath &path, QPointF about, double angleDeg);

// Polar helper
inline QPointF polar(QPointF c, double r, double radians) { return c + QPointF(r * std::cos(radians), r * std::sin(radians)); }

constexpr double kPi = 3.14159265358979323846;
inline double deg(double d) { return d * kPi / 180.0; }
inline double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
inline double smooth(double t) { t = clamp01(t); return t * t * (3 - 2 * t); }

// A fresh premultiplied ARGB canvas and its finishing into an opaque picture.
QImage canvas(int w, int h, const QColor &fill = Qt::white);
void begin(QPainter &p, QImage &img);

} // namespace art
