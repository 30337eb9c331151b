// Everyday objects, figures and backdrops in a flat illustration style with
// soft shading, shared by the condition pictures and the people pictures.
// Light falls from the upper left; every object casts a soft shadow.
#pragma once

#include "Art.h"

#include <utility>

namespace art {

enum class Expression { Smile, Content, Unwell, Asleep, Worried, Baby };
enum class Hair { Short, Long, Bun, Curly, Tuft, Bob, Bald };

struct Backdrop {
  QColor top, bottom;     // background gradient
  QColor halo;            // large soft disc behind the subject
  QColor table;           // table top (invalid colour: none)
  double tableY = 292;
};

class Kit {
public:
  Kit(QPainter &painter, uint64_t seed) : p(painter), rng(seed) {}
  QPainter &p;
  Rng rng;

  // Finishing helpers
  void shaded(const QPainterPath &path, const QColor &base, double lightAmount = 0.18, double darkAmount = 0.14);
  void cylinderFill(const QPainterPath &path, double x0, double x1, const QColor &base);
  void drop(const QPainterPath &path, double lift = 1.0);  // soft shadow below the object
  void shine(const QPainterPath &path, double opacity = 0.35);  // a bright crescent along the upper left
  void outline(const QPainterPath &path, const QColor &c, double w);

  // Backdrops
  void backdrop(int w, int h, const Backdrop &b, bool sparkles = true);
  void sparkle(QPointF c, double r, const QColor &col);
  void skyBackdrop(int w, int h, const QColor &top, const QColor &bottom, const QColor &ground, double groundY);

  // Objects (positions are the object's base centre unless said otherwise)
  void mug(QPointF base, double h, const QColor &body, const QColor &drink, bool withSteam = true, int pattern = 0);
  void steam(QPointF from, double h, int wisps, double spread = 1.0, const QColor &col = QColor(255, 255, 255));
  void teacup(QPointF base, double w, const QColor &china, const QColor &tea, bool withSteam = true);
  void tissueBox(QPointF base, double w, const QColor &box, const QColor &pattern);
  void thermometer(QPointF centre, double length, double angleDeg, double level = 0.7);
  void flannel(QPointF centre, double w, double angleDeg, const QColor &col);
  void bowl(QPointF base, double w, const QColor &china, const QColor &content, bool withSteam = false);
  void glass(QPointF base, double h, const QColor &liquid, double fill = 0.7, bool bubbles = false, double taper = 0.12);
  void wineGlass(QPointF base, double h, const QColor &wine, double fill);
  void jug(QPointF base, double h, const QColor &liquid);
  void honeyJar(QPointF base, double h);
  void honeyDipper(QPointF centre, double length, double angleDeg);
  void lemon(QPointF c, double r, double angleDeg);
  void lemonSlice(QPointF c, double r);
  void flower(QPointF c, double r, int petals, const QColor &petal, const QColor &centre, double angleDeg = 0, double petalWidth = 0.42);
  void stemmedFlower(QPointF base, double h, double r, int petals, const QColor &petal, const QColor &centre, double lean = 0);
  void leaf(QPointF base, double len, double angleDeg, const QColor &col, double width = 0.36);
  void grassTuft(QPointF base, double h, const QColor &col, int blades = 7);
  void bee(QPointF c, double size, double angleDeg = 0);
  void butterfly(QPointF c, double size, const QColor &wing, double angleDeg = 0);
  void sun(QPointF c, double r, int rays = 12);
  void cloud(QPointF c, double w, const QColor &col);
  void moon(QPointF c, double r, const QColor &col);
  void star(QPointF c, double r, const QColor &col, int points = 5);
  void heart(QPointF c, double size, const QColor &col);
  void plaster(QPointF c, double len, double angleDeg, const QColor &col = QColor(236, 190, 150));
  void bandageRoll(QPointF base, double w);
  void firstAidKit(QPointF base, double w);
  void icePack(QPointF c, double w, double angleDeg);
  void bottle(QPointF base, double h, const QColor &glass, const QColor &label, const QColor &cap);
  void tube(QPointF c, double len, double angleDeg, const QColor &body, const QColor &cap);
  void spoon(QPointF c, double len, double angleDeg, const QColor &content = QColor());
  void tooth(QPointF c, double h, bool sore);
  void toothbrush(QPointF c, double len, double angleDeg, const QColor &handle);
  void clock(QPointF c, double r, double hours, double minutes, const QColor &rim, bool bells = false);
  void plane(QPointF c, double len, double angleDeg, const QColor &body);
  void eye(QPointF c, double w, const QColor &iris, bool sore);
  void dropper(QPointF tip, double len, double angleDeg);
  void waterDrop(QPointF c, double r, const QColor &col = QColor(110, 180, 235));
  void ear(QPointF c, double h, const QColor &skin);
  void soundWaves(QPointF c, double r0, int n, double spreadDeg, double dirDeg, const QColor &col);
  void hotWaterBottle(QPointF c, double h, double angleDeg, const QColor &cover);
  void teethingRing(QPointF c, double r);
  void babyBottle(QPointF base, double h, const QColor &cap);
  void toiletRoll(QPointF base, double h);
  void banana(QPointF c, double len, double angleDeg);
  void gingerRoot(QPointF c, double w);
  void mintSprig(QPointF base, double h, double angleDeg);
  void plate(QPointF c, double w, const QColor &rim);
  void fork(QPointF c, double len, double angleDeg);
  void knife(QPointF c, double len, double angleDeg);
  void sunglasses(QPointF c, double w, double angleDeg, const QColor &frame);
  void cranberries(QPointF c, double r, int n);
  void kettle(QPointF base, double h, const QColor &body);
  void tap(QPointF mount, double size, double streamTo);
  void softPatch(QPointF c, double rx, double ry, const QColor &col);  // a patch of skin fading out
  void sunhat(QPointF c, double w, const QColor &straw, const QColor &band);
  void suncream(QPointF base, double h, const QColor &body);
  void microphone(QPointF base, double h);
  void umbrella(QPointF top, double w, const QColor &canopy);
  void raincloud(QPointF c, double w, int drops);
  void virus(QPointF c, double r, const QColor &col);
  void scarf(QPointF c, double w, const QColor &a, const QColor &b);
  void boat(QPointF c, double w, double tiltDeg);
  void waves(double y, double w, double amp, const QColor &col, int rows);
  void swirl(QPointF c, double r, const QColor &col, double widthPx = 4);
  void pillow(QPointF c, double w, const QColor &col);
  void bed(QPointF base, double w, const QColor &frame, const QColor &blanket);
  void window(const QRectF &r, const QColor &frame, const QColor &skyTop, const QColor &skyBottom, bool night);
  void curtains(int w, int h, const QColor &col);
  void spotlight(QPointF from, QPointF to, double spread, const QColor &col);
  void lips(QPointF c, double w, bool blister);
  void swaddledBaby(QPointF c, double size, const QColor &blanket);
  void compressOnHead(QPointF c, double r, const QColor &col);

  // Figures
  void face(QPointF c, double r, const QColor &skin, const QColor &hairCol, Hair hair, Expression ex);
  void figure(QPointF feet, double h, const QColor &skin, const QColor &hairCol, Hair hair, const QColor &top,
              const QColor &bottom, Expression ex = Expression::Smile, bool skirt = false, bool child = false);
  // An arm from the shoulder through the elbow to the hand, in a sleeve.
  void arm(QPointF shoulder, QPointF elbow, QPointF hand, double width, const QColor &sleeve, const QColor &skin,
           double sleeveEnd = 0.75);
  // Where figure() puts the shoulders: (left, right) for a figure of height h standing at feet.
  static std::pair<QPointF, QPointF> shoulders(QPointF feet, double h, bool child = false);
};

} // namespace art
