// A small botanical-plate engine: plants grown from a parameter record
// (stems, leaves, flowers, fruit) and drawn in a flat illustration style on
// an ivory plate, plus the primitives that the special cases reuse.
#pragma once

#include "Art.h"

#include <vector>

namespace art {

enum class LeafShape {
  Ovate, Lanceolate, Linear, Serrated, Heart, Hastate, Palmate, Trifoliate, Feathery, Pinnate, Grass, Pleated,
  Perfoliate, Elliptic, Lobed
};

enum class FlowerShape {
  None, Daisy, DoubleDaisy, Cup, Star, Bell, Trumpet, Hood, Spur, Tiny, Fuzzy, Pasque, Tubular, Catkin
};

enum class Arrangement { Single, Raceme, Cluster, Axillary, Cyme, Panicle };

struct PlantTraits {
  // stems
  int stems = 1;
  double height = 0.7;      // of the plate height
  double spread = 0.25;     // how far apart the stem tips fan (radians between neighbours)
  double lean = 0.0;        // overall lean of the plant (radians, + to the right)
  double curve = 0.15;      // bend of each stem
  QColor stem = QColor(96, 140, 70);
  double stemWidth = 4;
  bool hairy = false;
  bool branching = false;   // side shoots from the main stem
  // leaves
  LeafShape leaf = LeafShape::Ovate;
  QColor leafColor = QColor(98, 150, 78);
  double leafLength = 70;
  double leafWidth = 0.42;  // width/length
  int leaves = 6;           // per stem
  bool opposite = false;
  int basal = 0;            // leaves in a rosette at the foot
  double leafAngle = 50;    // degrees away from the stem
  double leafTop = 0.75;    // leaves reach this far up the stem
  bool glossy = false;
  // flowers
  FlowerShape flower = FlowerShape::None;
  Arrangement arrangement = Arrangement::Single;
  QColor petal = QColor(255, 255, 255);
  QColor petal2 = QColor();  // second colour (tips, veins, inner ring)
  QColor centre = QColor(250, 200, 50);
  int petals = 5;
  double flowerSize = 26;
  int flowers = 1;           // per stem (raceme and clusters: how many)
  bool nodding = false;
  // fruit
  QColor fruit = QColor();   // none when invalid
  double fruitSize = 8;
  int fruits = 0;            // per stem
  bool fruitHangs = true;
  bool fruitCalyx = false;   // a star of sepals behind each berry
  bool fruitAtNodes = false; // clusters of `fruits` berries hugging the stem at the leaf nodes
};

class Plate {
public:
  Plate(int w, int h, uint64_t seed);
  const int W, H;
  QImage img;
  QPainter p;
  Rng rng;
  double groundY;

  void paper();                              // the ivory plate with its frame
  void grow(const PlantTraits &traits, QPointF foot);  // draws a whole plant (wrap in shadowed())
  void roots(QPointF foot, double size, const QColor &col);
  QImage finish();

  // Primitives (also used directly by special plants)
  void leaf(QPointF base, double angleDeg, double len, double width, LeafShape shape, const QColor &col, bool glossy = false);
  void flower(QPointF at, double angleDeg, double r, const PlantTraits &s);
  void berry(QPointF at, double r, const QColor &col, bool calyx, const QColor &calyxCol = QColor(80, 130, 60));
  void stemLine(const QPainterPath &path, double width, const QColor &col, bool hairy);
  void tendril(QPointF from, double angleDeg, double size, const QColor &col);
  QPainterPath taper(QPointF a, QPointF ctrl, QPointF b, double w0, double w1);

  // Draws the callback into a layer, then the layer with a soft shadow.
  void shadowed(const std::function<void()> &paint, double blurRadius = 9, QPointF offset = QPointF(6, 8), double opacity = 0.28);

private:
  void flowerAt(QPointF at, double angleDeg, double r, const PlantTraits &s, int index);
};

} // namespace art
