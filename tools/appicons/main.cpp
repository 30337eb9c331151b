// appicons: draws the application's own pictures (button icons, header logo, splash
// picture, rank badges) into a folder. The build runs it and embeds the result.
//
//   appicons OUTPUT-FOLDER
//   appicons --theme FOLDER ICON-ID    the application icon as hicolor theme PNGs
//
// Every picture is drawn at twice its size in device-independent pixels, so that it stays
// sharp on high-density screens (the application gives the pictures a pixel ratio of 2).
// One palette for all: a calm teal brand, with a distinct hue per action.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr int kScale = 2;  // file pixels per design pixel

const QColor kTealDark(0x17, 0x5E, 0x58);
const QColor kTeal(0x23, 0x8C, 0x7E);
const QColor kTealLight(0x6F, 0xC8, 0xB4);

QString g_out;
int g_failures = 0;

void Save(const QImage& image, const QString& name) {
  const QString path = QDir(g_out).filePath(name);
  const bool jpeg = name.endsWith(QLatin1String(".jpg"));
  if (!image.save(path, jpeg ? "JPEG" : "PNG", jpeg ? 95 : -1)) {
    std::fprintf(stderr, "appicons: cannot write %s\n", qPrintable(path));
    ++g_failures;
  }
}

QImage Canvas(int designW, int designH, bool opaque = false) {
  QImage img(designW * kScale, designH * kScale, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  img.fill(opaque ? Qt::white : Qt::transparent);
  return img;
}

QFont Font(int pixelSize, QFont::Weight weight = QFont::Bold) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(pixelSize);
  f.setWeight(weight);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// A round medallion: soft shadow, a vertical gradient of `base`, a darker rim and a gloss
// on the upper half. Drawn in a square of side `side` pixels.
void Medallion(QPainter& p, const QPointF& c, double r, const QColor& base) {
  p.save();
  p.setPen(Qt::NoPen);
  // Shadow: a few widening rings of low alpha, offset downward.
  for (int i = 6; i >= 1; --i) {
    p.setBrush(QColor(0, 0, 0, 9));
    p.drawEllipse(QPointF(c.x(), c.y() + r * 0.06), r + i * 0.9, r + i * 0.9);
  }
  QLinearGradient body(c.x(), c.y() - r, c.x(), c.y() + r);
  body.setColorAt(0.0, base.lighter(128));
  body.setColorAt(0.55, base);
  body.setColorAt(1.0, base.darker(118));
  p.setBrush(body);
  p.setPen(QPen(base.darker(135), r * 0.045));
  p.drawEllipse(c, r, r);
  // Gloss.
  QLinearGradient gloss(c.x(), c.y() - r, c.x(), c.y());
  gloss.setColorAt(0.0, QColor(255, 255, 255, 110));
  gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(gloss);
  p.drawEllipse(QRectF(c.x() - r * 0.78, c.y() - r * 0.92, r * 1.56, r * 1.0));
  p.restore();
}

QColor g_glyphColour = Qt::white;

QPen GlyphPen(double width) {
  return QPen(g_glyphColour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A 48 × 48 button icon: a medallion of `base` with a white glyph drawn by `glyph` in a
// coordinate system where the medallion is the unit circle's 100-unit square (-50..50).
void Icon(const QString& name, const QColor& base, const std::function<void(QPainter&)>& glyph) {
  QImage img = Canvas(48, 48);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double side = img.width();
  const QPointF c(side / 2, side / 2 - side * 0.015);
  const double r = side * 0.44;
  Medallion(p, c, r, base);
  p.translate(c);
  p.scale(r / 50.0, r / 50.0);
  // A faint shadow under the glyph gives it depth on the lighter colours.
  p.save();
  p.translate(0, 2.5);
  g_glyphColour = QColor(0, 0, 0, 45);
  glyph(p);
  p.restore();
  g_glyphColour = Qt::white;
  glyph(p);
  p.end();
  Save(img, name);
}

void Icons() {
  // Continue / Select / Yes: a check mark.
  Icon(QStringLiteral("SelectContinue.png"), QColor(0x2E, 0x9E, 0x6A), [](QPainter& p) {
    p.setPen(GlyphPen(11));
    QPainterPath path;
    path.moveTo(-22, 2);
    path.lineTo(-7, 17);
    path.lineTo(23, -15);
    p.drawPath(path);
  });
  // Previous: an arrow pointing left.
  Icon(QStringLiteral("Previous.png"), QColor(0x4A, 0x78, 0xA8), [](QPainter& p) {
    p.setPen(GlyphPen(10));
    p.drawLine(QPointF(-21, 0), QPointF(22, 0));
    QPainterPath head;
    head.moveTo(-3, -19);
    head.lineTo(-22, 0);
    head.lineTo(-3, 19);
    p.drawPath(head);
  });
  // No: a cross.
  Icon(QStringLiteral("No.png"), QColor(0xCF, 0x56, 0x4A), [](QPainter& p) {
    p.setPen(GlyphPen(11));
    p.drawLine(QPointF(-16, -16), QPointF(16, 16));
    p.drawLine(QPointF(16, -16), QPointF(-16, 16));
  });
  // Don't know: a question mark.
  Icon(QStringLiteral("DontKnow.png"), QColor(0xE0, 0x9C, 0x2A), [](QPainter& p) {
    p.setPen(GlyphPen(10));
    QPainterPath q;
    q.moveTo(-14, -12);
    q.cubicTo(-14, -30, 16, -30, 16, -12);
    q.cubicTo(16, -2, 2, 0, 1, 10);
    p.drawPath(q);
    p.setPen(Qt::NoPen);
    p.setBrush(g_glyphColour);
    p.drawEllipse(QPointF(1, 25), 6.5, 6.5);
  });
  // Start Again: a circular arrow.
  Icon(QStringLiteral("StartOver.png"), QColor(0x24, 0x88, 0x9A), [](QPainter& p) {
    p.setPen(GlyphPen(9.5));
    const QRectF ring(-21, -21, 42, 42);
    p.drawArc(ring, 100 * 16, 290 * 16);
    // Arrow head at the arc's start (angle 100°), pointing along the turn.
    const double a = 100.0 * M_PI / 180.0;
    const QPointF tip(21 * std::cos(a), -21 * std::sin(a));
    p.setPen(Qt::NoPen);
    p.setBrush(g_glyphColour);
    QPainterPath head;
    head.moveTo(tip + QPointF(14, 0));
    head.lineTo(tip + QPointF(-6, -13));
    head.lineTo(tip + QPointF(-6, 13));
    head.closeSubpath();
    p.drawPath(head);
  });
  // Add another condition: a plus.
  Icon(QStringLiteral("AddAnotherCondition.png"), QColor(0x3B, 0xA0, 0x52), [](QPainter& p) {
    p.setPen(GlyphPen(11));
    p.drawLine(QPointF(0, -21), QPointF(0, 21));
    p.drawLine(QPointF(-21, 0), QPointF(21, 0));
  });
  // Information: a lower-case i.
  Icon(QStringLiteral("Info.png"), QColor(0x36, 0x74, 0xBE), [](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(g_glyphColour);
    p.drawEllipse(QPointF(0, -20), 7, 7);
    p.drawRoundedRect(QRectF(-6, -7, 12, 33), 4, 4);
  });
  // Quit: the power symbol.
  Icon(QStringLiteral("Quit.png"), QColor(0x5A, 0x64, 0x70), [](QPainter& p) {
    p.setPen(GlyphPen(9.5));
    p.drawArc(QRectF(-21, -19, 42, 42), 125 * 16, 290 * 16);
    p.drawLine(QPointF(0, -25), QPointF(0, -2));
  });
}

// A leaf of length `len` along +x from the origin.
QPainterPath Leaf(double len, double width) {
  QPainterPath leaf;
  leaf.moveTo(0, 0);
  leaf.cubicTo(len * 0.3, -width, len * 0.75, -width * 0.9, len, 0);
  leaf.cubicTo(len * 0.75, width * 0.9, len * 0.3, width, 0, 0);
  return leaf;
}

// The brand mark: a sprig of two leaves and a globule, in `colour`, centred on the origin
// and about 100 units tall.
void Sprig(QPainter& p, const QColor& colour, const QColor& vein) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  // Stem.
  QPainterPath stem;
  stem.moveTo(-4, 46);
  stem.cubicTo(-2, 20, 2, 0, 10, -22);
  p.setPen(QPen(colour, 6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(stem);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  // Left leaf.
  p.save();
  p.translate(-1, 18);
  p.rotate(-150);
  p.drawPath(Leaf(46, 17));
  p.setPen(QPen(vein, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4, 0), QPointF(38, 0));
  p.restore();
  // Right leaf.
  p.save();
  p.translate(3, 4);
  p.rotate(-35);
  p.drawPath(Leaf(50, 18));
  p.setPen(QPen(vein, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4, 0), QPointF(42, 0));
  p.restore();
  // Globule at the tip.
  p.drawEllipse(QPointF(12, -32), 9, 9);
  p.restore();
}

// The brand medallion with the sprig, centred on `c` with radius `r` (r = 66 is the
// logo's own size; the sprig is scaled with it).
void BrandMedallion(QPainter& p, const QPointF& c, double r, bool shadow) {
  p.save();
  p.setPen(Qt::NoPen);
  if (shadow) {
    for (int i = 5; i >= 1; --i) {
      p.setBrush(QColor(0, 0, 0, 8));
      p.drawEllipse(QPointF(c.x(), c.y() + r * 0.06), r + i * r / 55, r + i * r / 55);
    }
  }
  QRadialGradient body(c.x() - r * 0.3, c.y() - r * 0.4, r * 1.6);
  body.setColorAt(0.0, kTealLight);
  body.setColorAt(0.6, kTeal);
  body.setColorAt(1.0, kTealDark);
  p.setBrush(body);
  p.drawEllipse(c, r, r);
  p.setPen(QPen(QColor(255, 255, 255, 150), std::max(1.0, r * 3 / 66)));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r - r * 7 / 66, r - r * 7 / 66);
  p.translate(c.x() + r * 2 / 66, c.y() + r * 4 / 66);
  p.scale(1.02 * r / 66, 1.02 * r / 66);
  Sprig(p, Qt::white, kTeal);
  p.restore();
}

void Logo() {
  // 153 × 123: the brand medallion over the word "Pelmo".
  QImage img = Canvas(153, 123);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  BrandMedallion(p, QPointF(img.width() / 2.0, 80), 66, /*shadow=*/true);
  // The word mark.
  QFont f = Font(50, QFont::Bold);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  p.setFont(f);
  p.setPen(kTealDark);
  p.drawText(QRectF(0, 152, img.width(), 88), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Pelmo"));
  p.end();
  Save(img, QStringLiteral("Pelmo.image.png"));
}

void SplashPicture() {
  // 322 × 251: dawn over a calm earth, the sprig and the name.
  QImage img = Canvas(322, 251, /*opaque=*/true);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const double W = img.width(), H = img.height();

  QLinearGradient sky(0, 0, 0, H);
  sky.setColorAt(0.0, QColor(0xB9, 0xE2, 0xE0));
  sky.setColorAt(0.55, QColor(0xE9, 0xF5, 0xEE));
  sky.setColorAt(0.80, QColor(0xFB, 0xF1, 0xDA));
  sky.setColorAt(1.0, QColor(0xFB, 0xEB, 0xC8));
  p.fillRect(img.rect(), sky);

  // The sun's glow rising behind the horizon.
  const QPointF sun(W * 0.5, H * 0.80);
  QRadialGradient glow(sun, W * 0.55);
  glow.setColorAt(0.0, QColor(255, 236, 190, 230));
  glow.setColorAt(0.35, QColor(255, 240, 210, 110));
  glow.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.fillRect(img.rect(), glow);

  // Soft clouds.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 120));
  for (const QRectF& e :
       {QRectF(40, 70, 150, 26), QRectF(90, 58, 110, 30), QRectF(430, 96, 170, 24), QRectF(470, 84, 100, 26)})
    p.drawEllipse(e);

  // The earth: a great circle whose top forms the horizon.
  const double R = W * 1.15;
  const QPointF centre(W / 2, H * 0.74 + R);
  QPainterPath earth;
  earth.addEllipse(centre, R, R);
  // Atmosphere.
  for (int i = 12; i >= 1; --i) {
    p.setBrush(QColor(120, 200, 220, 10));
    p.drawEllipse(centre, R + i * 2.2, R + i * 2.2);
  }
  QRadialGradient ocean(centre.x(), centre.y() - R, R * 0.9);
  ocean.setColorAt(0.0, QColor(0x4F, 0xB3, 0xC4));
  ocean.setColorAt(0.35, QColor(0x2B, 0x86, 0x9C));
  ocean.setColorAt(1.0, QColor(0x17, 0x55, 0x6C));
  p.setBrush(ocean);
  p.drawPath(earth);
  // Land.
  p.save();
  p.setClipPath(earth);
  QLinearGradient land(0, H * 0.72, 0, H);
  land.setColorAt(0.0, QColor(0x7C, 0xC2, 0x7A));
  land.setColorAt(1.0, QColor(0x3C, 0x8A, 0x4E));
  p.setBrush(land);
  QPainterPath a;
  a.moveTo(W * 0.05, H * 0.80);
  a.cubicTo(W * 0.12, H * 0.74, W * 0.25, H * 0.76, W * 0.30, H * 0.79);
  a.cubicTo(W * 0.34, H * 0.83, W * 0.28, H * 0.90, W * 0.20, H * 0.95);
  a.cubicTo(W * 0.12, H * 1.0, W * 0.02, H * 0.92, W * 0.05, H * 0.80);
  p.drawPath(a);
  QPainterPath b;
  b.moveTo(W * 0.55, H * 0.76);
  b.cubicTo(W * 0.63, H * 0.735, W * 0.78, H * 0.74, W * 0.86, H * 0.78);
  b.cubicTo(W * 0.92, H * 0.82, W * 0.84, H * 0.86, W * 0.76, H * 0.85);
  b.cubicTo(W * 0.70, H * 0.90, W * 0.64, H * 0.98, W * 0.58, H * 0.93);
  b.cubicTo(W * 0.54, H * 0.88, W * 0.50, H * 0.80, W * 0.55, H * 0.76);
  p.drawPath(b);
  QPainterPath c;
  c.addEllipse(QRectF(W * 0.40, H * 0.88, W * 0.08, H * 0.04));
  p.drawPath(c);
  // Light on the horizon.
  QLinearGradient rim(0, H * 0.73, 0, H * 0.80);
  rim.setColorAt(0.0, QColor(255, 245, 215, 150));
  rim.setColorAt(1.0, QColor(255, 245, 215, 0));
  p.fillRect(QRectF(0, H * 0.70, W, H * 0.12), rim);
  p.restore();

  // The sprig, small, above the name.
  p.save();
  p.translate(W / 2, H * 0.235);
  p.scale(0.8, 0.8);
  Sprig(p, kTeal, QColor(0xE9, 0xF5, 0xEE));
  p.restore();

  // The name.
  QFont name = Font(104, QFont::Light);
  name.setLetterSpacing(QFont::AbsoluteSpacing, 4);
  p.setFont(name);
  p.setPen(QColor(255, 255, 255, 170));
  p.drawText(QRectF(0, H * 0.355 + 2, W, 140), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Pelmo"));
  p.setPen(kTealDark);
  p.drawText(QRectF(0, H * 0.355, W, 140), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Pelmo"));
  // A fine rule and the version.
  p.setPen(QPen(QColor(0x17, 0x5E, 0x58, 120), 1.5));
  p.drawLine(QPointF(W / 2 - 70, H * 0.64), QPointF(W / 2 + 70, H * 0.64));
  QFont version = Font(22, QFont::Normal);
  version.setLetterSpacing(QFont::AbsoluteSpacing, 3);
  p.setFont(version);
  p.setPen(kTealDark);
  p.drawText(QRectF(0, H * 0.645, W, 36), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("2.1"));
  p.end();
  Save(img, QStringLiteral("m.earth.png"));
}

void Badge(const QString& name, const QColor& colour) {
  // 24 × 24 on white (JPEG has no transparency; the remedy buttons are white).
  QImage img = Canvas(24, 24, /*opaque=*/true);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(img.width() / 2.0, img.height() / 2.0);
  Medallion(p, c, img.width() * 0.40, colour);
  p.end();
  Save(img, name);
}

void Badges() {
  Badge(QStringLiteral("Green.jpg"), QColor(0x3C, 0xA8, 0x5A));
  Badge(QStringLiteral("Yellow.jpg"), QColor(0xF0, 0xC0, 0x2E));
  Badge(QStringLiteral("Red.jpg"), QColor(0xD8, 0x46, 0x3E));
  Badge(QStringLiteral("Blue.jpg"), QColor(0x38, 0x72, 0xC2));
  Badge(QStringLiteral("Grey.jpg"), QColor(0x98, 0x9E, 0xA5));
}

void StronglySmall() {
  // 32 × 32: a star on the deep blue of the strongly-indicated mark.
  QImage img = Canvas(32, 32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(img.width() / 2.0, img.height() / 2.0);
  Medallion(p, c, img.width() * 0.42, QColor(0, 0, 192));
  QPainterPath star;
  const double outer = img.width() * 0.27, inner = outer * 0.45;
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double rr = (i % 2 == 0) ? outer : inner;
    const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
    if (i == 0)
      star.moveTo(pt);
    else
      star.lineTo(pt);
  }
  star.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(star);
  p.end();
  Save(img, QStringLiteral("stronglysmall.png"));
}

}  // namespace

// The application icon: the brand medallion filling a square of `side` pixels, without
// the word mark, which would not read at menu sizes.
QImage AppIcon(int side) {
  QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double r = side * (side <= 24 ? 0.49 : 0.46);
  BrandMedallion(p, QPointF(side / 2.0, side / 2.0), r, /*shadow=*/side >= 48);
  p.end();
  return img;
}

void AppIcons() {
  Save(AppIcon(256), QStringLiteral("AppIcon.png"));
}

// The icon theme's files for the desktop: hicolor/<n>x<n>/apps/<id>.png.
int ThemeIcons(const QString& folder, const QString& id) {
  for (int side : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(folder).arg(side);
    if (!QDir().mkpath(dir) || !AppIcon(side).save(dir + QLatin1Char('/') + id + QStringLiteral(".png"), "PNG")) {
      std::fprintf(stderr, "appicons: cannot write the %dx%d icon in %s\n", side, side, qPrintable(dir));
      return 1;
    }
  }
  return 0;
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc == 4 && QByteArray(argv[1]) == "--theme") {
    return ThemeIcons(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: appicons OUTPUT-FOLDER\n       appicons --theme FOLDER ICON-ID\n");
    return 2;
  }
  g_out = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(g_out)) {
    std::fprintf(stderr, "appicons: cannot make %s\n", argv[1]);
    return 1;
  }
  Icons();
  Logo();
  SplashPicture();
  Badges();
  StronglySmall();
  AppIcons();
  return g_failures == 0 ? 0 : 1;
}
