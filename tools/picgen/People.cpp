// The two pictures with people: "Sick.jpg", the main window's tile for an
// acute consultation (400 x 600), and "Family.jpg", beside the list of
// conditions (drawn at 554 x 516).

#include "Landscape.h"
#include "Pictures.h"
#include "Props.h"

using namespace art;

namespace {

QImage sick()
{
  const int W = 400, H = 600;
  QImage img = canvas(W, H);
  QPainter p;
  begin(p, img);
  Kit k(p, 4242);
  // a warm room: wall, skirting, floor
  p.fillRect(QRectF(0, 0, W, H), vgrad(0, 470, hex("#f6e6d4"), hex("#ecd2bb")));
  p.fillRect(QRectF(0, 470, W, H - 470), vgrad(470, H, hex("#c99a72"), hex("#a87650")));
  p.setPen(QPen(alpha(hex("#8a5e3e"), 0.35), 1.5));
  for (int i = 1; i < 6; ++i)
    p.drawLine(QPointF(0, 470 + i * 24), QPointF(W, 470 + i * 24));
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(0, 462, W, 10), hex("#fbf4ec"));
  // the window: a grey rainy day outside
  k.window(QRectF(40, 50, 150, 170), hex("#fbf6ee"), hex("#8fa6c0"), hex("#c8d6e4"), false);
  p.save();
  p.setClipRect(QRectF(44, 54, 142, 162));
  k.cloud(QPointF(90, 100), 110, hex("#e4eaf2"));
  k.cloud(QPointF(160, 150), 80, hex("#dbe3ee"));
  p.setPen(QPen(QColor(255, 255, 255, 160), 1.6, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 26; ++i) {
    const QPointF a(k.rng.range(44, 186), k.rng.range(60, 210));
    p.drawLine(a, a + QPointF(-3, 10));
  }
  p.setPen(Qt::NoPen);
  p.restore();
  // a picture frame with a sun on the wall
  QPainterPath frame = roundRect(QRectF(262, 80, 96, 78), 4);
  k.drop(frame, 0.4);
  p.setBrush(hex("#b88a5a"));
  p.drawPath(frame);
  p.setBrush(hex("#fff6e0"));
  p.drawRect(QRectF(270, 88, 80, 62));
  k.sun(QPointF(310, 116), 13, 10);
  // a rug and the sofa
  groundShadow(p, QPointF(200, 505), 210, 30, 0.25);
  p.setBrush(hex("#e9a48a"));
  p.drawEllipse(QPointF(200, 520), 180, 32);
  p.setBrush(hex("#f2bca6"));
  p.drawEllipse(QPointF(200, 520), 150, 24);
  const QColor sofa = hex("#5f8fb8");
  QPainterPath back = roundRect(QRectF(20, 300, 360, 150), 34);
  QPainterPath seat = roundRect(QRectF(30, 400, 340, 72), 20);
  QPainterPath armL = roundRect(QRectF(8, 360, 62, 112), 28), armR = roundRect(QRectF(330, 360, 62, 112), 28);
  k.drop(back.united(seat).united(armL).united(armR));
  k.shaded(back, darker(sofa, 0.08), 0.12, 0.1);
  k.shaded(seat, sofa, 0.15, 0.1);
  p.setBrush(darker(sofa, 0.35));
  p.drawRect(QRectF(50, 470, 14, 18));
  p.drawRect(QRectF(336, 470, 14, 18));
  // cushion
  QPainterPath cushion = roundRect(QRectF(62, 338, 80, 70), 22);
  k.shaded(rotatedPath(cushion, QPointF(102, 373), -12), hex("#f3c35a"), 0.2, 0.12);
  // the person wrapped in a blanket
  const QPointF headC(214, 262);
  QPainterPath wrap;
  wrap.moveTo(headC + QPointF(-62, 34));
  wrap.cubicTo(QPointF(130, 330), QPointF(100, 420), QPointF(104, 470));
  wrap.lineTo(318, 470);
  wrap.cubicTo(QPointF(325, 420), QPointF(300, 330), headC + QPointF(62, 34));
  wrap.cubicTo(headC + QPointF(40, 60), headC + QPointF(-40, 60), headC + QPointF(-62, 34));
  wrap.closeSubpath();
  k.drop(wrap, 0.8);
  const QColor blanket = hex("#e86f6a");
  k.shaded(wrap, blanket, 0.15, 0.15);
  p.save();
  p.setClipPath(wrap, Qt::IntersectClip);
  // tartan
  for (int i = -6; i < 10; ++i) {
    p.setBrush(alpha(hex("#f7d8a0"), 0.55));
    p.drawRect(QRectF(60 + i * 34, 250, 8, 260));
    p.setBrush(alpha(darker(blanket, 0.35), 0.35));
    p.drawRect(QRectF(40, 300 + i * 34, 340, 10));
    p.setBrush(alpha(hex("#ffffff"), 0.25));
    p.drawRect(QRectF(40, 312 + i * 34, 340, 3));
  }
  // folds
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(alpha(darker(blanket, 0.4), 0.45), 4, Qt::SolidLine, Qt::RoundCap));
  QPainterPath f1;
  f1.moveTo(160, 330);
  f1.cubicTo(QPointF(170, 380), QPointF(150, 420), QPointF(160, 470));
  p.drawPath(f1);
  QPainterPath f2;
  f2.moveTo(270, 330);
  f2.cubicTo(QPointF(262, 390), QPointF(285, 430), QPointF(278, 470));
  p.drawPath(f2);
  p.setPen(Qt::NoPen);
  p.restore();
  // slippers
  for (double x : {178.0, 244.0}) {
    QPainterPath sl = roundRect(QRectF(x - 28, 462, 56, 24), 12);
    k.shaded(sl, hex("#9a7ad0"), 0.2, 0.12);
    p.setBrush(hex("#ffffff"));
    p.drawEllipse(QPointF(x + 14, 468), 9, 6);
  }
  // head with a hat of tousled hair, unwell
  k.face(headC, 50, hex("#f3c6a5"), hex("#6b4a3a"), Hair::Short, Expression::Unwell);
  k.thermometer(headC + QPointF(34, 32), 70, 18, 0.8);
  // a hot drink held in two hands
  const QPointF mugBase(214, 416);
  k.mug(mugBase, 70, hex("#fbfbfd"), hex("#b0703c"), true, 2);
  p.setBrush(hex("#f3c6a5"));
  p.drawEllipse(mugBase + QPointF(-34, -28), 14, 12);
  p.drawEllipse(mugBase + QPointF(30, -24), 14, 12);
  p.setBrush(alpha(darker(hex("#f3c6a5"), 0.2), 0.6));
  p.drawEllipse(mugBase + QPointF(-30, -22), 8, 3);
  p.drawEllipse(mugBase + QPointF(26, -18), 8, 3);
  // a little side table with tissues
  QPainterPath top = ellipse(QPointF(350, 494), 46, 12);
  p.setBrush(hex("#8a5e3e"));
  p.drawRect(QRectF(344, 494, 12, 70));
  p.drawEllipse(QPointF(350, 566), 26, 7);
  k.shaded(top, hex("#b88458"), 0.15, 0.1);
  k.tissueBox(QPointF(342, 494), 82, hex("#8fd0b8"), hex("#ffffff"));
  p.end();
  grain(img, 1.2, 4242);
  return img;
}

QImage family()
{
  const int W = 554, H = 516;
  Landscape L(W, H, 5151);
  L.sky({hex("#9fd0f2"), hex("#cfe8f7"), hex("#f4f8ee")}, 330);
  L.sun(QPointF(455, 85), 30, hex("#fff6d0"), hex("#fff0b0"), 170);
  L.clouds(3, 60, 150, 110, 170, hex("#ffffff"), hex("#d8e4f0"));
  auto far = L.rolling(330, 40, 0.005, 71);
  L.hills(far, hex("#a8d48a"), hex("#94c276"));
  L.roundTrees(far, hex("#6fa85a"), hex("#8cc46a"), 60, 7, 11, 4);
  L.cottage(QPointF(470, L.at(far, 470) + 10), 56, hex("#fbf2e4"), hex("#d0604a"), false);
  auto near = L.rolling(400, 30, 0.004, 72);
  L.hills(near, hex("#8ccc62"), hex("#6aae46"), hex("#d6f0a8"), 5);
  L.roundTree(QPointF(70, L.at(near, 70) + 8), 230, 72, hex("#4f9a44"), hex("#74bc56"), hex("#7a5034"));
  L.flowers(near, H, {hex("#ffffff"), hex("#ffe04a"), hex("#ff9ab0"), hex("#b48ae8")}, 160, 1.5, 6);
  L.p.end();
  QImage img = L.img;
  QPainter p;
  begin(p, img);
  Kit k(p, 5151);
  // a soft heart of light behind the family
  softShadow(p, [] {
    QPainterPath h;
    const QPointF c(282, 250);
    const double s = 330;
    h.moveTo(c.x(), c.y() + s * 0.45);
    h.cubicTo(QPointF(c.x() - s * 0.1, c.y() + s * 0.3), QPointF(c.x() - s * 0.55, c.y() + s * 0.05), QPointF(c.x() - s * 0.5, c.y() - s * 0.2));
    h.cubicTo(QPointF(c.x() - s * 0.45, c.y() - s * 0.5), QPointF(c.x() - s * 0.05, c.y() - s * 0.5), QPointF(c.x(), c.y() - s * 0.22));
    h.cubicTo(QPointF(c.x() + s * 0.05, c.y() - s * 0.5), QPointF(c.x() + s * 0.45, c.y() - s * 0.5), QPointF(c.x() + s * 0.5, c.y() - s * 0.2));
    h.cubicTo(QPointF(c.x() + s * 0.55, c.y() + s * 0.05), QPointF(c.x() + s * 0.1, c.y() + s * 0.3), QPointF(c.x(), c.y() + s * 0.45));
    return h;
  }(), QPointF(0, 0), 30, QColor(255, 250, 235, 150));
  const double ground = 478;
  groundShadow(p, QPointF(285, ground + 4), 230, 22, 0.28);
  // dad, mum, a girl and a little boy
  const QColor dadSkin = hex("#d9a47c"), mumSkin = hex("#f3c6a5"), kidSkin = hex("#e8b892");
  const QPointF dad(190, ground), mum(360, ground), girl(268, ground), boy(448, ground);
  const double hDad = 330, hMum = 305, hGirl = 200, hBoy = 150;
  auto [dL, dR] = Kit::shoulders(dad, hDad);
  auto [mL, mR] = Kit::shoulders(mum, hMum);
  auto [gL, gR] = Kit::shoulders(girl, hGirl, true);
  auto [bL, bR] = Kit::shoulders(boy, hBoy, true);
  // arms that reach behind others come first
  k.arm(dR, dR + QPointF(40, 20), mL + QPointF(16, 12), 22, hex("#4f86c6"), dadSkin);  // dad's arm round mum
  k.figure(mum, hMum, mumSkin, hex("#9a4a2a"), Hair::Long, hex("#ef7b72"), hex("#5a6a9a"), Expression::Smile, true);
  k.figure(dad, hDad, dadSkin, hex("#3a2a22"), Hair::Short, hex("#4f86c6"), hex("#34507a"), Expression::Smile);
  k.arm(dL, dL + QPointF(-26, 70), dL + QPointF(-14, 140), 22, hex("#4f86c6"), dadSkin);
  k.arm(mR, mR + QPointF(30, 60), bL + QPointF(-4, 56), 20, hex("#ef7b72"), mumSkin);  // mum holds the boy's hand
  k.figure(boy, hBoy, kidSkin, hex("#5a3a26"), Hair::Curly, hex("#6cc07a"), hex("#3f6fb0"), Expression::Smile, false, true);
  k.arm(bL, bL + QPointF(-8, 30), bL + QPointF(-4, 56), 14, hex("#6cc07a"), kidSkin);
  k.arm(bR, bR + QPointF(14, 30), bR + QPointF(16, 58), 14, hex("#6cc07a"), kidSkin);
  k.figure(girl, hGirl, kidSkin, hex("#7a4a2a"), Hair::Bun, hex("#f6c445"), hex("#f6c445"), Expression::Smile, true, true);
  k.arm(gL, gL + QPointF(-20, 30), gL + QPointF(-30, 60), 14, hex("#f6c445"), kidSkin);
  k.arm(gR, gR + QPointF(24, 26), gR + QPointF(40, 50), 14, hex("#f6c445"), kidSkin);
  k.arm(mL, mL + QPointF(-30, 50), gR + QPointF(40, 50), 20, hex("#ef7b72"), mumSkin);  // mum's hand on the girl's
  // the girl holds a balloon
  const QPointF hand = gL + QPointF(-30, 60);
  p.setPen(QPen(QColor(120, 120, 130), 1.4));
  p.setBrush(Qt::NoBrush);
  QPainterPath string;
  string.moveTo(hand);
  string.cubicTo(hand + QPointF(-20, -60), hand + QPointF(10, -120), QPointF(200, 95));
  p.drawPath(string);
  p.setPen(Qt::NoPen);
  k.heart(QPointF(200, 70), 70, hex("#f0506e"));
  p.setBrush(QColor(255, 255, 255, 140));
  p.drawEllipse(QPointF(186, 60), 7, 10);
  // grass in front of their feet
  for (int i = 0; i < 9; ++i)
    k.grassTuft(QPointF(40 + i * 60, H + 4), 34, hex("#5ea646"), 7);
  p.end();
  grain(img, 1.2, 5151);
  return img;
}

} // namespace

std::vector<Picture> peoplePictures()
{
  return {{QStringLiteral("Sick.jpg"), sick}, {QStringLiteral("Family.jpg"), family}};
}
