// A layered landscape painter: sky, lights, clouds, ridges of mountains and
// hills, trees, water with reflections, and foreground ground covers. Each
// scenic picture is a short recipe of calls on one of these.
#pragma once

#include "Art.h"

#include <vector>

namespace art {

class Landscape {
public:
  Landscape(int w, int h, uint64_t seed);
  ~Landscape();

  const int W, H;
  QImage img;
  QPainter p;
  Rng rng;

  using Profile = std::vector<double>;  // ground height (y) for every x, W + 1 values

  // Sky and lights
  void sky(const std::vector<QColor> &stops, double horizonY);
  void glow(QPointF c, double r, const QColor &col, double strength = 1.0);
  void sun(QPointF c, double r, const QColor &core, const QColor &halo, double haloR);
  void moon(QPointF c, double r, double crescent, const QColor &col, double haloR);
  void stars(int n, double maxY, double brightness = 1.0);
  void milkyWay(QPointF from, QPointF to, double width, const QColor &tint);
  void aurora(double topY, double bottomY, const QColor &a, const QColor &b);
  void cloud(QPointF base, double width, double height, const QColor &lit, const QColor &shade, double opacity = 1.0);
  void clouds(int n, double y0, double y1, double minW, double maxW, const QColor &lit, const QColor &shade,
              double opacity = 1.0);
  void streaks(int n, double y0, double y1, const QColor &col, double opacity, double thickness = 1.0);
  void birds(int n, QRectF area, const QColor &col, double size = 1.0);
  void rainbow(QPointF c, double r, double width, double opacity);

  // Terrain
  Profile ridged(double baseY, double amp, double scale, uint32_t seed, double peakX = -1, double peakBoost = 0);
  Profile rolling(double baseY, double amp, double scale, uint32_t seed, int octaves = 3);
  Profile flat(double y);
  QPainterPath below(const Profile &pr) const;  // region under a profile
  double at(const Profile &pr, double x) const;

  void mountains(const Profile &pr, const QColor &top, const QColor &base, const QColor &shadow, double sunDir,
                 double snowLevel = -1, const QColor &snow = QColor(), const QColor &snowShade = QColor());
  void hills(const Profile &pr, const QColor &top, const QColor &base, const QColor &rim = QColor(), double rimWidth = 0);
  void pines(const Profile &pr, const QColor &col, double spacing, double minH, double maxH, double sink = 4,
             double fromX = -20, double toX = 1e9, const QColor &snowTint = QColor());
  void roundTrees(const Profile &pr, const QColor &col, const QColor &light, double spacing, double minR, double maxR,
                  double sink = 2, double fromX = -20, double toX = 1e9, double stem = 2.3);
  void mist(double y, double height, const QColor &col, double opacity);

  // Water
  void reflect(double waterY, const QColor &tint, double tintAmount, double ripple, double squash = 1.0);
  void ripples(double y0, double y1, const QColor &col, int n, double opacity);
  void glitter(double y0, double y1, double cx, double spread, const QColor &col, int n);
  void sea(double horizonY, double bottomY, const QColor &far, const QColor &near, const QColor &waveCol);
  void shore(const Profile &pr, const QColor &sandTop, const QColor &sandBottom, const QColor &foam);

  // Ground cover and plants of the foreground
  void grass(double y0, double y1, const std::vector<QColor> &cols, int n, double minH, double maxH);
  void flowers(const Profile &top, double y1, const std::vector<QColor> &cols, int n, double minR, double maxR);
  void rows(QPointF vanish, double y0, double y1, int count, const QColor &a, const QColor &b, const QColor &dot,
            double dotDensity);
  void snowfall(int n, double opacity);
  void fireflies(int n, QRectF area, const QColor &col);

  // Features
  void pineTree(QPointF base, double h, const QColor &col, const QColor &light = QColor(), const QColor &snow = QColor());
  void roundTree(QPointF base, double h, double r, const QColor &col, const QColor &light, const QColor &trunk);
  void birch(double x, double yTop, double yBottom, double w);
  void palm(QPointF base, double h, double lean, const QColor &trunk, const QColor &leaf);
  void acacia(QPointF base, double h, const QColor &col);
  void lighthouse(QPointF base, double h);
  void windmill(QPointF base, double h, const QColor &body, const QColor &sail);
  void sailboat(QPointF waterline, double h, const QColor &sail, const QColor &hull);
  void rowboat(QPointF c, double w, const QColor &hull);
  void pier(double x0, double x1, double y, double depth, const QColor &wood);
  void cottage(QPointF base, double w, const QColor &wall, const QColor &roof, bool lit);
  void blossomBranch(QPointF from, QPointF to, const QColor &bark, const QColor &petal, int flowers);
  void rock(QPointF base, double w, double h, const QColor &col);

  QImage finish(double grainAmount = 1.6);

private:
  uint32_t nseed_;
};

} // namespace art
