#include "Props.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
const QColor kShadow(45, 35, 70);
const QColor kWhite(255, 255, 255);

QPainterPath stroked(const QPainterPath &path, double w, Qt::PenCapStyle cap = Qt::RoundCap)
{
  QPainterPathStroker s;
  s.setWidth(w);
  s.setCapStyle(cap);
  s.setJoinStyle(Qt::RoundJoin);
  return s.createStroke(path).simplified();
}
} // namespace

// ------------------------------------------------------------------ finishing

void Kit::shaded(const QPainterPath &path, const QColor &base, double lightAmount, double darkAmount)
{
  const QRectF b = path.boundingRect();
  QLinearGradient g(b.topLeft(), b.bottomRight());
  g.setColorAt(0, lighter(base, lightAmount));
  g.setColorAt(0.55, base);
  g.setColorAt(1, darker(base, darkAmount));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(path);
}

void Kit::cylinderFill(const QPainterPath &path, double x0, double x1, const QColor &base)
{
  QLinearGradient g(x0, 0, x1, 0);
  g.setColorAt(0, lighter(base, 0.08));
  g.setColorAt(0.28, lighter(base, 0.3));
  g.setColorAt(0.45, lighter(base, 0.1));
  g.setColorAt(0.8, base);
  g.setColorAt(1, darker(base, 0.22));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(path);
}

void Kit::drop(const QPainterPath &path, double lift)
{
  softShadow(p, path, QPointF(5 * lift, 9 * lift), 16 * std::max(0.6, lift), alpha(kShadow, 0.26));
}

void Kit::shine(const QPainterPath &path, double opacity)
{
  const QRectF b = path.boundingRect();
  p.save();
  p.setClipPath(path, Qt::IntersectClip);
  QPainterPath off = path.translated(b.width() * 0.06, b.height() * 0.06);
  QPainterPath crescent = path.subtracted(off);
  p.setPen(Qt::NoPen);
  p.setBrush(alpha(kWhite, opacity));
  p.drawPath(crescent);
  p.restore();
}

void Kit::outline(const QPainterPath &path, const QColor &c, double w)
{
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(Qt::NoPen);
}

// ------------------------------------------------------------------ backdrops

void Kit::backdrop(int w, int h, const Backdrop &b, bool sparkles)
{
  p.fillRect(QRectF(0, 0, w, h), vgrad(0, h, b.top, b.bottom));
  // large soft disc behind the subject
  QRadialGradient g(QPointF(w * 0.5, h * 0.46), h * 0.56);
  g.setColorAt(0, alpha(b.halo, 0.95));
  g.setColorAt(0.7, alpha(b.halo, 0.75));
  g.setColorAt(0.72, alpha(b.halo, 0.0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(QPointF(w * 0.5, h * 0.46), h * 0.56, h * 0.56);
  if (sparkles) {
    // a few quiet decorations around the disc
    for (int i = 0; i < 9; ++i) {
      const double a = rng.range(0, 2 * kPi);
      const double r = h * rng.range(0.48, 0.7);
      const QPointF c(w * 0.5 + std::cos(a) * r * 1.35, h * 0.46 + std::sin(a) * r * 0.8);
      if (c.y() > b.tableY - 10 && b.table.isValid())
        continue;
      const int kind = rng.below(3);
      if (kind == 0)
        sparkle(c, rng.range(5, 9), alpha(kWhite, 0.8));
      else if (kind == 1) {
        p.setBrush(alpha(kWhite, 0.55));
        p.drawEllipse(c, 3.5, 3.5);
      } else {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(alpha(kWhite, 0.6), 2));
        p.drawEllipse(c, 5, 5);
        p.setPen(Qt::NoPen);
      }
    }
  }
  if (b.table.isValid()) {
    QPainterPath top;
    top.addRect(QRectF(0, b.tableY, w, h - b.tableY));
    p.setBrush(vgrad(b.tableY, h, lighter(b.table, 0.1), darker(b.table, 0.08)));
    p.drawPath(top);
    p.fillRect(QRectF(0, b.tableY, w, 3), alpha(lighter(b.table, 0.45), 0.9));
    p.fillRect(QRectF(0, b.tableY + 3, w, 10), vgrad(b.tableY + 3, b.tableY + 13, alpha(darker(b.table, 0.2), 0.25), alpha(b.table, 0)));
  }
}

void Kit::sparkle(QPointF c, double r, const QColor &col)
{
  QPainterPath s;
  s.moveTo(c.x(), c.y() - r);
  s.quadTo(c.x() + r * 0.15, c.y() - r * 0.15, c.x() + r, c.y());
  s.quadTo(c.x() + r * 0.15, c.y() + r * 0.15, c.x(), c.y() + r);
  s.quadTo(c.x() - r * 0.15, c.y() + r * 0.15, c.x() - r, c.y());
  s.quadTo(c.x() - r * 0.15, c.y() - r * 0.15, c.x(), c.y() - r);
  p.setPen(Qt::NoPen);
  p.setBrush(col);
  p.drawPath(s);
}

void Kit::skyBackdrop(int w, int h, const QColor &top, const QColor &bottom, const QColor &ground, double groundY)
{
  p.fillRect(QRectF(0, 0, w, h), vgrad(0, groundY, top, bottom));
  if (ground.isValid()) {
    QPainterPath g;
    g.moveTo(0, groundY + 8);
    g.cubicTo(QPointF(w * 0.3, groundY - 14), QPointF(w * 0.7, groundY + 10), QPointF(w, groundY - 6));
    g.lineTo(w, h);
    g.lineTo(0, h);
    g.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(vgrad(groundY - 14, h, lighter(ground, 0.12), darker(ground, 0.12)));
    p.drawPath(g);
  }
}

// -------------------------------------------------------------------- objects

void Kit::steam(QPointF from, double h, int wisps, double spread, const QColor &col)
{
  softLayer(p, QRectF(from.x() - h, from.y() - h * 1.2, h * 2, h * 1.3), 3, QPointF(0, 0), 1.0, [&](QPainter &q) {
    for (int i = 0; i < wisps; ++i) {
      const double x = from.x() + (i - (wisps - 1) / 2.0) * h * 0.28 * spread;
      const double len = h * (i % 2 ? 0.8 : 1.0);
      QPainterPath s;
      s.moveTo(x, from.y());
      s.cubicTo(QPointF(x - h * 0.16, from.y() - len * 0.3), QPointF(x + h * 0.16, from.y() - len * 0.55), QPointF(x, from.y() - len * 0.75));
      s.quadTo(QPointF(x - h * 0.1, from.y() - len * 0.9), QPointF(x - h * 0.02, from.y() - len));
      QLinearGradient g(0, from.y(), 0, from.y() - len);
      g.setColorAt(0, alpha(col, 0.0));
      g.setColorAt(0.25, alpha(col, 0.85));
      g.setColorAt(1, alpha(col, 0.0));
      q.setBrush(Qt::NoBrush);
      q.setPen(QPen(QBrush(g), h * 0.075, Qt::SolidLine, Qt::RoundCap));
      q.drawPath(s);
    }
  });
}

void Kit::mug(QPointF base, double h, const QColor &body, const QColor &drink, bool withSteam, int pattern)
{
  const double w = h * 0.86, ry = w * 0.16;
  const double x0 = base.x() - w / 2, x1 = base.x() + w / 2, top = base.y() - h;
  QPainterPath cup;
  cup.moveTo(x0, top);
  cup.lineTo(x0 + w * 0.02, base.y() - ry);
  cup.arcTo(QRectF(x0 + w * 0.02, base.y() - 2 * ry, w * 0.96, 2 * ry), 180, 180);
  cup.lineTo(x1, top);
  cup.arcTo(QRectF(x0, top - ry, w, 2 * ry), 0, 180);
  cup.closeSubpath();
  // handle
  QPainterPath handle;
  handle.moveTo(x1 - w * 0.04, top + h * 0.2);
  handle.cubicTo(QPointF(x1 + w * 0.42, top + h * 0.1), QPointF(x1 + w * 0.42, top + h * 0.75), QPointF(x1 - w * 0.04, top + h * 0.72));
  const QPainterPath handleShape = stroked(handle, w * 0.13);
  drop(cup.united(handleShape));
  shaded(handleShape, darker(body, 0.08));
  cylinderFill(cup, x0, x1, body);
  if (pattern == 1) {  // a band
    p.save();
    p.setClipPath(cup, Qt::IntersectClip);
    p.setBrush(alpha(kWhite, 0.85));
    p.drawRect(QRectF(x0, top + h * 0.42, w, h * 0.12));
    p.restore();
  } else if (pattern == 2) {  // a heart
    heart(QPointF(base.x() - w * 0.05, top + h * 0.52), w * 0.32, alpha(kWhite, 0.9));
  } else if (pattern == 3) {  // dots
    p.save();
    p.setClipPath(cup, Qt::IntersectClip);
    p.setBrush(alpha(kWhite, 0.8));
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 6; ++c)
        p.drawEllipse(QPointF(x0 + w * (0.1 + c * 0.18 + (r % 2) * 0.09), top + h * (0.3 + r * 0.17)), w * 0.03, w * 0.03);
    p.restore();
  }
  // rim and drink
  p.setBrush(lighter(body, 0.35));
  p.drawEllipse(QRectF(x0, top - ry, w, 2 * ry));
  p.setBrush(darker(body, 0.25));
  p.drawEllipse(QRectF(x0 + w * 0.05, top - ry * 0.8, w * 0.9, ry * 1.7));
  p.setBrush(vgrad(top - ry * 0.6, top + ry, lighter(drink, 0.15), drink));
  p.drawEllipse(QRectF(x0 + w * 0.07, top - ry * 0.55, w * 0.86, ry * 1.45));
  if (withSteam)
    steam(QPointF(base.x(), top - ry * 0.6), h * 0.9, 3);
}

void Kit::teacup(QPointF base, double w, const QColor &china, const QColor &tea, bool withSteam)
{
  // saucer
  QPainterPath saucer = ellipse(base + QPointF(0, -w * 0.04), w * 0.78, w * 0.14);
  drop(saucer, 0.6);
  shaded(saucer, china, 0.25, 0.12);
  p.setBrush(darker(china, 0.08));
  p.drawEllipse(base + QPointF(0, -w * 0.06), w * 0.45, w * 0.07);
  const double top = base.y() - w * 0.5, ry = w * 0.13;
  QPainterPath cup;
  cup.moveTo(base.x() - w / 2, top);
  cup.cubicTo(QPointF(base.x() - w / 2, top + w * 0.35), QPointF(base.x() - w * 0.25, base.y() - w * 0.06), QPointF(base.x(), base.y() - w * 0.06));
  cup.cubicTo(QPointF(base.x() + w * 0.25, base.y() - w * 0.06), QPointF(base.x() + w / 2, top + w * 0.35), QPointF(base.x() + w / 2, top));
  cup.arcTo(QRectF(base.x() - w / 2, top - ry, w, 2 * ry), 0, 180);
  QPainterPath handle;
  handle.moveTo(base.x() + w * 0.44, top + w * 0.08);
  handle.cubicTo(QPointF(base.x() + w * 0.78, top + w * 0.02), QPointF(base.x() + w * 0.72, top + w * 0.32), QPointF(base.x() + w * 0.36, top + w * 0.3));
  shaded(stroked(handle, w * 0.07), darker(china, 0.05));
  cylinderFill(cup, base.x() - w / 2, base.x() + w / 2, china);
  p.setBrush(lighter(china, 0.3));
  p.drawEllipse(QRectF(base.x() - w / 2, top - ry, w, 2 * ry));
  p.setBrush(vgrad(top - ry, top + ry, lighter(tea, 0.2), tea));
  p.drawEllipse(QRectF(base.x() - w * 0.45, top - ry * 0.78, w * 0.9, ry * 1.6));
  if (withSteam)
    steam(QPointF(base.x(), top - ry * 0.3), w * 0.75, 3);
}

void Kit::tissueBox(QPointF base, double w, const QColor &box, const QColor &pattern)
{
  const double h = w * 0.5, depth = w * 0.28;
  const QPointF fbl(base.x() - w / 2, base.y()), fbr(base.x() + w / 2 - depth * 0.6, base.y());
  const double fw = fbr.x() - fbl.x();
  QPainterPath front;
  front.addRect(QRectF(fbl.x(), base.y() - h, fw, h));
  QPainterPath side;
  side.moveTo(fbr.x(), base.y());
  side.lineTo(fbr.x() + depth * 0.6, base.y() - depth * 0.45);
  side.lineTo(fbr.x() + depth * 0.6, base.y() - h - depth * 0.45);
  side.lineTo(fbr.x(), base.y() - h);
  side.closeSubpath();
  QPainterPath topFace;
  topFace.moveTo(fbl.x(), base.y() - h);
  topFace.lineTo(fbr.x(), base.y() - h);
  topFace.lineTo(fbr.x() + depth * 0.6, base.y() - h - depth * 0.45);
  topFace.lineTo(fbl.x() + depth * 0.6, base.y() - h - depth * 0.45);
  topFace.closeSubpath();
  drop(front.united(side).united(topFace));
  shaded(front, box, 0.1, 0.08);
  p.setBrush(darker(box, 0.2));
  p.drawPath(side);
  p.setBrush(lighter(box, 0.22));
  p.drawPath(topFace);
  // pattern on the front: little leaves and dots
  p.save();
  p.setClipPath(front, Qt::IntersectClip);
  for (int i = 0; i < 7; ++i) {
    const QPointF c(fbl.x() + fw * (0.1 + i * 0.14), base.y() - h * (0.3 + 0.35 * (i % 2)));
    flower(c, h * 0.09, 5, alpha(pattern, 0.9), alpha(lighter(pattern, 0.5), 1));
  }
  p.restore();
  // oval opening and the tissue
  const QPointF slot(fbl.x() + fw * 0.5 + depth * 0.3, base.y() - h - depth * 0.22);
  p.setBrush(darker(box, 0.35));
  p.drawEllipse(slot, fw * 0.28, depth * 0.12);
  QPainterPath tissue;
  tissue.moveTo(slot + QPointF(-fw * 0.22, 0));
  tissue.cubicTo(slot + QPointF(-fw * 0.3, -h * 0.6), slot + QPointF(-fw * 0.05, -h * 0.5), slot + QPointF(-fw * 0.08, -h * 1.05));
  tissue.cubicTo(slot + QPointF(fw * 0.05, -h * 0.85), slot + QPointF(fw * 0.12, -h * 1.1), slot + QPointF(fw * 0.2, -h * 0.95));
  tissue.cubicTo(slot + QPointF(fw * 0.12, -h * 0.6), slot + QPointF(fw * 0.3, -h * 0.4), slot + QPointF(fw * 0.22, 0));
  tissue.closeSubpath();
  softShadow(p, tissue, QPointF(3, 3), 6, alpha(kShadow, 0.18));
  shaded(tissue, QColor(252, 252, 255), 0.0, 0.08);
  p.setPen(QPen(QColor(215, 222, 235), 1.5));
  p.setBrush(Qt::NoBrush);
  QPainterPath fold;
  fold.moveTo(slot + QPointF(-fw * 0.02, -h * 0.1));
  fold.cubicTo(slot + QPointF(0, -h * 0.4), slot + QPointF(fw * 0.08, -h * 0.6), slot + QPointF(fw * 0.06, -h * 0.9));
  p.drawPath(fold);
  p.setPen(Qt::NoPen);
}

void Kit::thermometer(QPointF c, double len, double angleDeg, double level)
{
  p.save();
  p.translate(c);
  p.rotate(angleDeg);
  const double w = len * 0.11;
  QPainterPath body;
  body.addRoundedRect(QRectF(-len / 2, -w / 2, len * 0.92, w), w / 2, w / 2);
  body.addEllipse(QPointF(len * 0.4, 0), w * 0.85, w * 0.85);
  body.setFillRule(Qt::WindingFill);
  body = body.simplified();
  drop(body, 0.7);
  shaded(body, QColor(240, 246, 252), 0.4, 0.1);
  outline(body, QColor(170, 190, 215), 1.5);
  // scale ticks
  p.setPen(QPen(QColor(140, 160, 190), 1.2));
  for (int i = 0; i < 10; ++i) {
    const double x = -len * 0.4 + i * len * 0.07;
    p.drawLine(QPointF(x, -w * 0.45), QPointF(x, -w * (i % 2 ? 0.22 : 0.1)));
  }
  p.setPen(Qt::NoPen);
  // mercury column and bulb
  const double colStart = len * 0.4, colEnd = len * 0.4 - len * 0.82 * level;
  QPainterPath column;
  column.addRoundedRect(QRectF(colEnd, -w * 0.15, colStart - colEnd, w * 0.3), w * 0.15, w * 0.15);
  p.setBrush(QColor(226, 62, 70));
  p.drawPath(column);
  QPainterPath bulb = circle(QPointF(len * 0.4, 0), w * 0.6);
  shaded(bulb, QColor(232, 70, 78), 0.3, 0.15);
  p.setBrush(alpha(kWhite, 0.7));
  p.drawEllipse(QPointF(len * 0.38, -w * 0.22), w * 0.16, w * 0.12);
  p.setBrush(alpha(kWhite, 0.55));
  p.drawRoundedRect(QRectF(-len * 0.45, -w * 0.38, len * 0.7, w * 0.12), 2, 2);
  p.restore();
}

void Kit::flannel(QPointF c, double w, double angleDeg, const QColor &col)
{
  // a face cloth folded in half: the lower layer peeks out, stripes at the ends, a little fringe
  p.save();
  p.translate(c);
  p.rotate(angleDeg);
  const double h = w * 0.36;
  auto layer = [&](double dx, double dy, double ww, double hh) {
    QPainterPath cl;
    cl.moveTo(-ww / 2 + dx, -hh / 2 + dy);
    cl.cubicTo(QPointF(-ww * 0.2 + dx, -hh / 2 + dy - hh * 0.08), QPointF(ww * 0.2 + dx, -hh / 2 + dy + hh * 0.06), QPointF(ww / 2 + dx, -hh / 2 + dy));
    cl.quadTo(QPointF(ww / 2 + dx + hh * 0.05, dy), QPointF(ww / 2 + dx, hh / 2 + dy));
    cl.cubicTo(QPointF(ww * 0.2 + dx, hh / 2 + dy + hh * 0.06), QPointF(-ww * 0.2 + dx, hh / 2 + dy - hh * 0.04), QPointF(-ww / 2 + dx, hh / 2 + dy));
    cl.quadTo(QPointF(-ww / 2 + dx - hh * 0.05, dy), QPointF(-ww / 2 + dx, -hh / 2 + dy));
    return cl;
  };
  const QPainterPath lower = layer(w * 0.03, h * 0.16, w * 1.0, h);
  const QPainterPath upper = layer(0, 0, w * 0.96, h);
  drop(lower.united(upper), 0.6);
  for (const QPainterPath *l : {&lower, &upper}) {
    const bool isUpper = l == &upper;
    shaded(*l, isUpper ? col : darker(col, 0.12), 0.22, 0.1);
    p.save();
    p.setClipPath(*l, Qt::IntersectClip);
    p.setBrush(lighter(col, 0.6));
    p.drawRect(QRectF(-w / 2 - 10, -h, w * 0.1 + 10, h * 2.5));
    p.drawRect(QRectF(w * 0.42, -h, w * 0.2, h * 2.5));
    p.setBrush(darker(col, 0.15));
    p.drawRect(QRectF(-w * 0.36, -h, w * 0.025, h * 2.5));
    p.drawRect(QRectF(w * 0.36, -h, w * 0.025, h * 2.5));
    p.restore();
    if (isUpper) {
      // soft fold shading along the folded edge
      p.save();
      p.setClipPath(*l, Qt::IntersectClip);
      p.setBrush(vgrad(h * 0.2, h / 2, alpha(darker(col, 0.3), 0), alpha(darker(col, 0.3), 0.3)));
      p.drawRect(QRectF(-w, h * 0.2, w * 2, h));
      p.setBrush(alpha(QColor(255, 255, 255), 0.3));
      p.drawRect(QRectF(-w, -h / 2, w * 2, h * 0.12));
      p.restore();
    }
  }
  // fringe on both ends of the upper layer
  p.setPen(QPen(lighter(col, 0.55), 2, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 8; ++i) {
    const double y = -h * 0.42 + i * h * 0.12;
    p.drawLine(QPointF(-w * 0.48, y), QPointF(-w * 0.48 - 8, y + 1));
    p.drawLine(QPointF(w * 0.48, y), QPointF(w * 0.48 + 8, y + 1));
  }
  p.setPen(Qt::NoPen);
  p.restore();
}

void Kit::bowl(QPointF base, double w, const QColor &china, const QColor &content, bool withSteam)
{
  const double h = w * 0.4, ry = w * 0.12, top = base.y() - h;
  QPainterPath b;
  b.moveTo(base.x() - w / 2, top);
  b.cubicTo(QPointF(base.x() - w / 2, top + h * 0.8), QPointF(base.x() - w * 0.25, base.y()), QPointF(base.x(), base.y()));
  b.cubicTo(QPointF(base.x() + w * 0.25, base.y()), QPointF(base.x() + w / 2, top + h * 0.8), QPointF(base.x() + w / 2, top));
  b.arcTo(QRectF(base.x() - w / 2, top - ry, w, 2 * ry), 0, 180);
  drop(b);
  cylinderFill(b, base.x() - w / 2, base.x() + w / 2, china);
  p.setBrush(lighter(china, 0.35));
  p.drawEllipse(QRectF(base.x() - w / 2, top - ry, w, 2 * ry));
  p.setBrush(vgrad(top - ry, top + ry, lighter(content, 0.2), content));
  p.drawEllipse(QRectF(base.x() - w * 0.46, top - ry * 0.8, w * 0.92, ry * 1.65));
  if (withSteam)
    steam(QPointF(base.x(), top - ry * 0.3), w * 0.5, 3);
}

void Kit::glass(QPointF base, double h, const QColor &liquid, double fill, bool bubbles, double taper)
{
  const double w = h * 0.58, ry = w * 0.12;
  const double topY = base.y() - h;
  QPainterPath g;
  g.moveTo(base.x() - w / 2, topY);
  g.lineTo(base.x() - w / 2 * (1 - taper), base.y() - ry);
  g.arcTo(QRectF(base.x() - w / 2 * (1 - taper), base.y() - 2 * ry, w * (1 - taper), 2 * ry), 180, 180);
  g.lineTo(base.x() + w / 2, topY);
  g.arcTo(QRectF(base.x() - w / 2, topY - ry, w, 2 * ry), 0, 180);
  softShadow(p, g, QPointF(5, 8), 14, alpha(kShadow, 0.16));
  p.setPen(Qt::NoPen);
  p.setBrush(alpha(QColor(230, 242, 252), 0.55));
  p.drawPath(g);
  // liquid
  const double ly = base.y() - h * fill;
  p.save();
  p.setClipPath(g, Qt::IntersectClip);
  QPainterPath liq;
  liq.addRect(QRectF(base.x() - w, ly, w * 2, h));
  p.setBrush(vgrad(ly, base.y(), alpha(lighter(liquid, 0.2), 0.85), alpha(liquid, 0.95)));
  p.drawPath(liq);
  const double wl = w * (1 - taper * (1 - fill)) / 2;
  p.setBrush(alpha(lighter(liquid, 0.35), 0.95));
  p.drawEllipse(QPointF(base.x(), ly), wl, ry * (1 - taper * (1 - fill)));
  if (bubbles) {
    p.setBrush(alpha(kWhite, 0.8));
    for (int i = 0; i < 16; ++i)
      p.drawEllipse(QPointF(base.x() + rng.range(-w * 0.35, w * 0.35), rng.range(ly + 6, base.y() - 8)), rng.range(1.2, 3), rng.range(1.2, 3));
  }
  p.restore();
  p.setBrush(alpha(kWhite, 0.5));
  p.drawRoundedRect(QRectF(base.x() - w * 0.36, topY + h * 0.08, w * 0.08, h * 0.78), w * 0.04, w * 0.04);
  outline(g, alpha(QColor(160, 185, 210), 0.9), 1.6);
  p.setPen(QPen(alpha(QColor(160, 185, 210), 0.9), 1.6));
  p.setBrush(alpha(kWhite, 0.25));
  p.drawEllipse(QRectF(base.x() - w / 2, topY - ry, w, 2 * ry));
  p.setPen(Qt::NoPen);
}

void Kit::wineGlass(QPointF base, double h, const QColor &wine, double fill)
{
  const double w = h * 0.5;
  const double bowlTop = base.y() - h, bowlBottom = base.y() - h * 0.45;
  QPainterPath bowlPath;
  bowlPath.moveTo(base.x() - w / 2, bowlTop);
  bowlPath.cubicTo(QPointF(base.x() - w / 2, bowlBottom - h * 0.05), QPointF(base.x() - w * 0.2, bowlBottom), QPointF(base.x(), bowlBottom));
  bowlPath.cubicTo(QPointF(base.x() + w * 0.2, bowlBottom), QPointF(base.x() + w / 2, bowlBottom - h * 0.05), QPointF(base.x() + w / 2, bowlTop));
  bowlPath.closeSubpath();
  QPainterPath stem;
  stem.addRect(QRectF(base.x() - w * 0.035, bowlBottom - 2, w * 0.07, base.y() - bowlBottom));
  QPainterPath foot = ellipse(base + QPointF(0, -w * 0.04), w * 0.36, w * 0.08);
  softShadow(p, bowlPath.united(stem).united(foot), QPointF(5, 8), 14, alpha(kShadow, 0.14));
  p.setPen(Qt::NoPen);
  p.setBrush(alpha(QColor(232, 242, 252), 0.55));
  p.drawPath(bowlPath);
  p.drawPath(stem);
  p.drawPath(foot);
  if (fill > 0) {
    p.save();
    p.setClipPath(bowlPath, Qt::IntersectClip);
    const double ly = bowlBottom - (bowlBottom - bowlTop) * fill;
    p.setBrush(vgrad(ly, bowlBottom, lighter(wine, 0.15), wine));
    p.drawRect(QRectF(base.x() - w, ly, w * 2, h));
    p.restore();
  }
  outline(bowlPath, alpha(QColor(160, 180, 205), 0.9), 1.5);
  outline(foot, alpha(QColor(160, 180, 205), 0.9), 1.2);
  p.setBrush(alpha(kWhite, 0.55));
  p.drawRoundedRect(QRectF(base.x() - w * 0.36, bowlTop + h * 0.06, w * 0.07, h * 0.3), 3, 3);
}

void Kit::jug(QPointF base, double h, const QColor &liquid)
{
  const double w = h * 0.62;
  QPainterPath j;
  j.moveTo(base.x() - w * 0.42, base.y() - h);
  j.lineTo(base.x() + w * 0.32, base.y() - h);
  j.lineTo(base.x() + w * 0.45, base.y() - h * 1.07);
  j.cubicTo(QPointF(base.x() + w * 0.5, base.y() - h * 0.9), QPointF(base.x() + w * 0.5, base.y() - h * 0.3), QPointF(base.x() + w * 0.42, base.y()));
  j.lineTo(base.x() - w * 0.42, base.y());
  j.cubicTo(QPointF(base.x() - w * 0.5, base.y() - h * 0.3), QPointF(base.x() - w * 0.5, base.y() - h * 0.8), QPointF(base.x() - w * 0.42, base.y() - h));
  QPainterPath handle;
  handle.moveTo(base.x() - w * 0.42, base.y() - h * 0.85);
  handle.cubicTo(QPointF(base.x() - w * 0.85, base.y() - h * 0.8), QPointF(base.x() - w * 0.85, base.y() - h * 0.3), QPointF(base.x() - w * 0.44, base.y() - h * 0.3));
  const QPainterPath hs = stroked(handle, w * 0.09);
  softShadow(p, j.united(hs), QPointF(5, 8), 14, alpha(kShadow, 0.16));
  p.setPen(Qt::NoPen);
  p.setBrush(alpha(QColor(230, 242, 252), 0.6));
  p.drawPath(hs);
  p.drawPath(j);
  p.save();
  p.setClipPath(j, Qt::IntersectClip);
  p.setBrush(vgrad(base.y() - h * 0.75, base.y(), alpha(lighter(liquid, 0.15), 0.92), alpha(liquid, 0.95)));
  p.drawRect(QRectF(base.x() - w, base.y() - h * 0.75, w * 2, h));
  p.setBrush(alpha(lighter(liquid, 0.3), 0.9));
  p.drawEllipse(QPointF(base.x(), base.y() - h * 0.75), w * 0.45, w * 0.06);
  p.restore();
  outline(j, alpha(QColor(160, 180, 205), 0.9), 1.6);
  p.setBrush(alpha(kWhite, 0.5));
  p.drawRoundedRect(QRectF(base.x() - w * 0.32, base.y() - h * 0.9, w * 0.07, h * 0.75), 3, 3);
}

void Kit::honeyJar(QPointF base, double h)
{
  const double w = h * 0.86;
  const QColor honey(240, 170, 40);
  QPainterPath jar;
  jar.moveTo(base.x() - w * 0.36, base.y() - h * 0.82);
  jar.cubicTo(QPointF(base.x() - w * 0.6, base.y() - h * 0.75), QPointF(base.x() - w * 0.55, base.y()), QPointF(base.x() - w * 0.3, base.y()));
  jar.lineTo(base.x() + w * 0.3, base.y());
  jar.cubicTo(QPointF(base.x() + w * 0.55, base.y()), QPointF(base.x() + w * 0.6, base.y() - h * 0.75), QPointF(base.x() + w * 0.36, base.y() - h * 0.82));
  jar.closeSubpath();
  drop(jar);
  QRadialGradient g(base + QPointF(-w * 0.15, -h * 0.5), w * 0.7);
  g.setColorAt(0, QColor(255, 214, 100));
  g.setColorAt(0.6, honey);
  g.setColorAt(1, QColor(200, 120, 20));
  p.setBrush(g);
  p.drawPath(jar);
  // lid with a gingham cloth
  QPainterPath cloth;
  cloth.moveTo(base.x() - w * 0.5, base.y() - h * 0.78);
  cloth.lineTo(base.x() - w * 0.42, base.y() - h * 0.98);
  cloth.quadTo(base.x(), base.y() - h * 1.06, base.x() + w * 0.42, base.y() - h * 0.98);
  cloth.lineTo(base.x() + w * 0.5, base.y() - h * 0.78);
  cloth.quadTo(base.x() + w * 0.25, base.y() - h * 0.7, base.x(), base.y() - h * 0.76);
  cloth.quadTo(base.x() - w * 0.25, base.y() - h * 0.7, base.x() - w * 0.5, base.y() - h * 0.78);
  shaded(cloth, QColor(226, 80, 80), 0.1, 0.1);
  p.save();
  p.setClipPath(cloth, Qt::IntersectClip);
  p.setBrush(alpha(kWhite, 0.55));
  for (double x = base.x() - w * 0.5; x < base.x() + w * 0.5; x += w * 0.12)
    p.drawRect(QRectF(x, base.y() - h * 1.1, w * 0.05, h * 0.4));
  for (double y = base.y() - h * 1.05; y < base.y() - h * 0.7; y += w * 0.1)
    p.drawRect(QRectF(base.x() - w, y, w * 2, w * 0.04));
  p.restore();
  p.setPen(QPen(QColor(150, 100, 50), 2.5));
  p.drawLine(QPointF(base.x() - w * 0.4, base.y() - h * 0.8), QPointF(base.x() + w * 0.4, base.y() - h * 0.8));
  p.setPen(Qt::NoPen);
  // label
  QPainterPath label = ellipse(base + QPointF(0, -h * 0.4), w * 0.26, h * 0.17);
  p.setBrush(QColor(255, 248, 225));
  p.drawPath(label);
  // a tiny bee on the label
  bee(base + QPointF(0, -h * 0.4), h * 0.16, -10);
  p.setBrush(alpha(kWhite, 0.45));
  p.drawRoundedRect(QRectF(base.x() - w * 0.38, base.y() - h * 0.65, w * 0.08, h * 0.45), 4, 4);
}

void Kit::honeyDipper(QPointF c, double len, double angleDeg)
{
  p.save();
  p.translate(c);
  p.rotate(angleDeg);
  const QColor wood(205, 150, 90);
  QPainterPath handle;
  handle.addRoundedRect(QRectF(-len / 2, -len * 0.025, len * 0.65, len * 0.05), len * 0.025, len * 0.025);
  QPainterPath head;
  for (int i = 0; i < 4; ++i)
    head.addEllipse(QPointF(len * 0.22 + i * len * 0.06, 0), len * 0.05, len * 0.1 - std::abs(i - 1.5) * len * 0.015);
  head.setFillRule(Qt::WindingFill);
  head = head.simplified();
  drop(handle.united(head), 0.6);
  shaded(handle, wood);
  shaded(head, QColor(240, 170, 40), 0.3, 0.15);
  p.setPen(QPen(alpha(QColor(180, 110, 20), 0.7), 1.2));
  for (int i = 0; i < 4; ++i)
    p.drawLine(QPointF(len * (0.24 + i * 0.06), -len * 0.08), QPointF(len * (0.24 + i * 0.06), len * 0.08));
  p.setPen(Qt::NoPen);
  // a drip
  QPainterPath drip;
  drip.moveTo(len * 0.3, len * 0.06);
  drip.quadTo(len * 0.32, len * 0.16, len * 0.3, len * 0.2);
  drip.quadTo(len * 0.27, len * 0.16, len * 0.28, len * 0.06);
  p.setBrush(QColor(240, 170, 40));
  p.drawPath(drip);
  p.restore();
}

void Kit::lemon(QPointF c, double r, double angleDeg)
{
  p.save();
  p.translate(c);
  p.rotate(angleDeg);
  QPainterPath L;
  L.moveTo(-r * 1.25, 0);
  L.cubicTo(QPointF(-r * 1.0, -r * 0.95), QPointF(r * 1.0, -r * 0.95), QPointF(r * 1.25, 0));
  L.cubicTo(QPointF(r * 1.0, r * 0.95), QPointF(-r * 1.0, r * 0.95), QPointF(-r * 1.25, 0));
  drop(L, 0.7);
  QRadialGradient g(QPointF(-r * 0.3, -r * 0.35), r * 1.4);
  g.setColorAt(0, QColor(255, 246, 150));
  g.setColorAt(0.6, QColor(250, 215, 40));
  g.setColorAt(1, QColor(220, 170, 20));
  p.setBrush(g);
  p.drawPath(L);
  p.setBrush(QColor(140, 170, 40));
  p.drawEllipse(QPointF(r * 1.22, 0), r * 0.08, r * 0.06);
  p.setBrush(alpha(kWhite, 0.55));
  p.drawEllipse(QPointF(-r * 0.35, -r * 0.4), r * 0.28, r * 0.12);
  p.restore();
}

void Kit::lemonSlice(QPointF c, double r)
{
  QPainterPath s = circle(c, r);
  drop(s, 0.5);
  p.setBrush(QColor(248, 205, 40));
  p.drawPath(s);
  p.setBrush(QColor(255, 250, 215));
  p.drawEllipse(c, r * 0.88, r * 0.88);
  for (int i = 0; i < 8; ++i) {
    p.save();
    p.translate(c);
    p.rotate(i * 45 + 22.5);
    p.setBrush(QColor(255, 226, 90));
    p.drawPath(petalPath(r * 0.78, r * 0.22, 0.75).translated(r * 0.06, 0));
    p.restore();
  }
  p.setBrush(QColor(255, 250, 225));
  p.drawEllipse(c, r * 0.1, r * 0.1);
}

void Kit::flower(QPointF c, double r, int petals, const QColor &petal, const QColor &centre, double angleDeg, double pw)
{
  p.setPen(Qt::NoPen);
  for (int i = 0; i < petals; ++i) {
    p.save();
    p.translate(c);
    p.rotate(angleDeg + i * 360.0 / petals);
    QPainterPath pt = petalPath(r, r * pw, 0.6);
    QLinearGradient g(0, 0, r, 0);
    g.setColorAt(0, darker(petal, 0.06));
    g.setColorAt(1, lighter(petal, 0.15));
    p.setBrush(g);
    p.drawPath(pt);
    p.restore();
  }
  QPainterPath ctr = circle(c, r * 0.3);
  shaded(ctr, centre, 0.3, 0.2);
}

void Kit::stemmedFlower(QPointF base, double h, double r, int petals, const QColor &petal, const QColor &centre, double lean)
{
  const QPointF head = base + QPointF(lean * h, -h);
  QPainterPath stem;
  stem.moveTo(base);
  stem.quadTo(base + QPointF(0, -h * 0.5), head);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(90, 150, 70), std::max(2.0, h * 0.025), Qt::SolidLine, Qt::RoundCap));
  p.drawPath(stem);
  p.setPen(Qt::NoPen);
  leaf(base + QPointF(lean * h * 0.3, -h * 0.35), h * 0.28, -40 + lean * 30, QColor(110, 170, 80));
  leaf(base + QPointF(lean * h * 0.2, -h * 0.2), h * 0.22, -150 + lean * 30, QColor(95, 155, 70));
  flower(head, r, petals, petal, centre, h);
}

void Kit::leaf(QPointF base, double len, double angleDeg, const QColor &col, double width)
{
  p.save();
  p.translate(base);
  p.rotate(angleDeg);
  QPainterPath l = leafPath(len, len * width / 2, 0.42, 0.8);
  QLinearGradient g(0, -len * width / 2, 0, len * width / 2);
  g.setColorAt(0, lighter(col, 0.15));
  g.setColorAt(1, darker(col, 0.15));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(l);
  p.setPen(QPen(alpha(lighter(col, 0.35), 0.8), std::max(1.0, len * 0.02)));
  p.drawLine(QPointF(len * 0.05, 0), QPointF(len * 0.85, 0));
  p.setPen(Qt::NoPen);
  p.restore();
}

void Kit::grassTuft(QPointF base, double h, const QColor &col, int blades)
{
  for (int i = 0; i < blades; ++i) {
    const double t = blades == 1 ? 0 : double(i) / (blades - 1) - 0.5;
    const double hh = h * (1 - std::abs(t) * 0.8) * rng.range(0.75, 1.05);
    const QPointF tip = base + QPointF(t * h * 0.9, -hh);
    QPainterPath b;
    b.moveTo(base + QPointF(t * h * 0.15 - 2.5, 0));
    b.quadTo(base + QPointF(t * h * 0.2, -hh * 0.6), tip);
    b.quadTo(base + QPointF(t * h * 0.25 + 2, -hh * 0.5), base + QPointF(t * h * 0.15 + 2.5, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(i % 2 ? col : darker(col, 0.12));
    p.drawPath(b);
  }
}

void Kit::bee(QPointF c, double s, double angleDeg)
{
  p.save();
  p.translate(c);
  p.rotate(angleDeg);
  // wings behind
  p.setPen(QPen(alpha(QColor(150, 190, 230), 0.9), std::max(1.0, s * 0.03)));
  p.setBrush(alpha(QColor(235, 248, 255), 0.8));
  p.save();
  p.rotate(-25);
  p.drawEllipse(QPointF(-s * 0.05, -s * 0.42), s * 0.2, s * 0.32);
  p.restore();
  p.save();
  p.rotate(15);
  p.drawEllipse(QPointF(s * 0.12, -s * 0.38), s * 0.16, s * 0.26);
  p.restore();
  p.setPen(Qt::NoPen);
  // body
  QPainterPath body = ellipse(QPointF(0, 0), s * 0.45, s * 0.32);
  softShadow(p, body, QPointF(2, 4), 5, alpha(kShadow, 0.2));
  shaded(body, QColor(250, 200, 40), 0.3, 0.1);
  p.save();
  p.setClipPath(body, Qt::IntersectClip);
  p.setBrush(QColor(50, 40, 45));
  for (int i = 0; i < 3; ++i)
    p.drawRect(QRectF(-s * 0.2 + i * s * 0.2, -s, s * 0.09, s * 2));
  p.drawEllipse(QPointF(s * 0.52, 0), s * 0.12, s * 0.2);
  p.restore();
  // stinger
  QPainterPath st;
  st.moveTo(s * 0.43, -s * 0.05);
  st.lineTo(s * 0.6, 0);
  st.lineTo(s * 0.43, s * 0.05);
  p.setBrush(QColor(50, 40, 45));
  p.drawPath(st);
  // head
  QPainterPath head = circle(QPointF(-s * 0.5, -s * 0.02), s * 0.22);
  shaded(head, QColor(60, 50, 55), 0.25, 0.1);
  p.setBrush(kWhite);
  p.drawEllipse(QPointF(-s * 0.58, -s * 0.08), s * 0.06, s * 0.06);
  p.setBrush(QColor(30, 25, 30));
  p.drawEllipse(QPointF(-s * 0.6, -s * 0.08), s * 0.03, s * 0.03);
  // antennae
  p.setPen(QPen(QColor(50, 40, 45), std::max(1.0, s * 0.035), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath an;
  an.moveTo(-s * 0.6, -s * 0.18);
  an.quadTo(-s * 0.72, -s * 0.4, -s * 0.85, -s * 0.42);
  an.moveTo(-s * 0.52, -s * 0.2);
  an.quadTo(-s * 0.55, -s * 0.45, -s * 0.66, -s * 0.5);
  p.drawPath(an);
  p.setPen(Qt::NoPen);
  p.restore();
}

void Kit::butterfly(QPointF c, double s, const QColor &wing, double angleDeg)
{
  p.save();
  p.translate(c);
  p.rotate(angleDeg);
  for (int side : {-1, 1}) {
    QPainterPath up = ellipse(QPointF(side * s * 0.32, -s * 0.2), s * 0.34, s * 0.28);
    QPainterPath lo = ellipse(QPointF(side * s * 0.24, s * 0.22), s * 0.22, s * 0.2);
    shaded(rotatedPath(up, QPointF(side * s * 0.32, -s * 0.2), side * 20), wing, 0.25, 0.1);
    shaded(lo, darker(wing, 0.08), 0.2, 0.1);
    p.setBrush(alpha(kWhite, 0.7));
    p.drawEllipse(QPointF(side * s * 0.42, -s * 0.25), s * 0.07, s * 0.07);
  }
  p.setBrush(QColor(60, 45, 60));
  p.drawRoundedRect(QRectF(-s * 0.05, -s * 0.35, s * 0.1, s * 0.7), s * 0.05, s * 0.05);
  p.setPen(QPen(QColor(60, 45, 60), std::max(1.0, s * 0.03), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(0, -s * 0.33), QPointF(-s * 0.15, -s * 0.55));
  p.drawLine(QPointF(0, -s * 0.33), QPointF(s * 0.15, -s * 0.55));
  p.setPen(Qt::NoPen);
  p.restore();
}

void Kit::sun(QPointF c, double r, int rays)
{
  QRadialGradient halo(c, r * 2.6);
  halo.setColorAt(0, QColor(255, 240, 150, 150));
  halo.setColorAt(1, QColor(255, 240, 150, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(halo);
  p.drawEllipse(c, r * 2.6, r * 2.6);
  for (int i = 0; i < rays; ++i) {
    p.save();
    p.translate(c);
    p.rotate(i * 360.0 / rays);
    QPainterPath ray = roundRect(QRectF(r * 1.2, -r * 0.09, r * (i % 2 ? 0.45 : 0.65), r * 0.18), r * 0.09);
    p.setBrush(QColor(255, 196, 60));
    p.drawPath(ray);
    p.restore();
  }
  QPainterPath disc = circle(c, r);
  QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
  g.setColorAt(0, QColor(255, 245, 160));
  g.setColorAt(1, QColor(255, 190, 40));
  p.setBrush(g);
  p.drawPath(disc);
}

void Kit::cloud(QPointF c, double w, const QColor &col)
{
  QPainterPath cl;
  cl.addEllipse(c + QPointF(-w * 0.22, 0), w * 0.24, w * 0.18);
  cl.addEllipse(c + QPointF(w * 0.02, -w * 0.1), w * 0.26, w * 0.24);
  cl.addEllipse(c + QPointF(w * 0.26, w * 0.01), w * 0.2, w * 0.16);
  cl.addRoundedRect(QRectF(c.x() - w * 0.44, c.y() - w * 0.02, w * 0.88, w * 0.17), w * 0.085, w * 0.085);
  cl.setFillRule(Qt::WindingFill);
  cl = cl.simplified();
  softShadow(p, cl, QPointF(3, 6), 10, alpha(kShadow, 0.12));
  p.setPen(Qt::NoPen);
  p.setBrush(vgrad(c.y() - w * 0.35, c.y() + w * 0.15, lighter(col, 0.4), col));
  p.drawPath(cl);
}

void Kit::moon(QPointF c, double r, const QColor &col)
{
  QPainterPath m = circle(c, r).subtracted(circle(c + QPointF(r * 0.55, -r * 0.3), r * 0.9));
  softShadow(p, m, QPointF(0, 0), r * 0.6, alpha(col, 0.6));
  shaded(m, col, 0.3, 0.1);
}

void Kit::star(QPointF c, double r, const QColor &col, int points)
{
  QPainterPath s;
  for (int i = 0; i < points * 2; ++i) {
    const double a = -kPi / 2 + i * kPi / points;
    const double rr = i % 2 ? r * 0.45 : r;
    const QPointF q = polar(c, rr, a);
    if (i == 0)
      s.moveTo(q);
    else
      s.lineTo(q);
  }
  s.closeSubpath();
  p.setPen(QPen(col, r * 0.15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(col);
  p.drawPath(s);
  p.setPen(Qt::NoPen);
}

void Kit::heart(QPointF c, double s, const QColor &col)
{
  QPainterPath h;
  h.moveTo(c.x(), c.y() + s * 0.45);
  h.cubicTo(QPointF(c.x() - s * 0.1, c.y() + s * 0.3), QPointF(c.x() - s * 0.55, c.y() + s * 0.05), QPointF(c.x() - s * 0.5, c.y() - s * 0.2));
  h.cubicTo(QPointF(c.x() - s * 0.45, c.y() - s * 0.5), QPointF(c.x() - s * 0.05, c.y() - s * 0.5), QPointF(c.x(), c.y() - s * 0.22));
  h.cubicTo(QPointF(c.x() + s * 0.05, c.y() - s * 0.5), QPointF(c.x() + s * 0.45, c.y() - s * 0.5), QPointF(c.x() + s * 0.5, c.y() - s * 0.2));
  h.cubicTo(QPointF(c.x() + s * 0.55, c.y() + s * 0.05), QPointF(c.x() + s * 0.1, c.y() + s * 0.3), QPointF(c.x(), c.y() + s * 0.45));
  p.setPen(Qt::NoPen);
  if (col.alpha() == 255)
    shaded(h, col, 0.25, 0.12);
  else {
    p.setBrush(col);
    p.drawPath(h);
  }
}

void Kit::plaster(QPointF c, double len, double angleDeg, const QColor &col)
{
  p.save();
  p.translate(c);
  p.rotate(angleDeg);
  const double w = len * 0.3;
  QPainterPath strip = roundRect(QRectF(-len / 2, -w / 2, len, w), w / 2);
  drop(strip, 0.5);
  shaded(strip, col, 0.2, 0.1);
  QPainterPath pad = roundRect(QRectF(-len * 0.17, -w * 0.36, len * 0.34, w * 0.72), w * 0.12);
  shaded(pad, lighter(col, 0.45), 0.2, 0.05);
  p.setBrush(alpha(darker(col, 0.25), 0.6));
  for (int side : {-1, 1})
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 2; ++j)
        p.drawEllipse(QPointF(side * len * (0.26 + i * 0.07), (j - 0.5) * w * 0.4), w * 0.04, w * 0.04);
  p.restore();
}

void Kit::bandageRoll(QPointF base, double w)
{
  const double h = w * 0.75, rx = w * 0.18;
  QPainterPath body;
  body.addRect(QRectF(base.x() - w / 2, base.y() - h, w, h));
  QPainterPath end = ellipse(QPointF(base.x() + w / 2, base.y() - h / 2), rx, h / 2);
  QPainterPath roll = body.united(end).united(ellipse(QPointF(base.x() - w / 2, base.y() - h / 2), rx, h / 2));
  drop(roll);
  QLinearGradient g(0, base.y() - h, 0, base.y());
  g.setColorAt(0, QColor(250, 250, 252));
  g.setColorAt(0.35, QColor(255, 255, 255));
  g.setColorAt(1, QColor(205, 210, 222));
  p.setBrush(g);
  p.drawPath(body.united(ellipse(QPointF(base.x() - w / 2, base.y() - h / 2), rx, h / 2)));
  shaded(end, QColor(240, 242, 248), 0.2, 0.1);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(205, 210, 225), 1.4));
  for (int i = 1; i < 5; ++i)
    p.drawEllipse(QPointF(base.x() + w / 2, base.y() - h / 2), rx * i / 5.0, h / 2 * i / 5.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 205, 218));
  p.drawEllipse(QPointF(base.x() + w / 2, base.y() - h / 2), rx * 0.18, h * 0.09);
  // the loose end
  QPainterPath tail;
  tail.moveTo(base.x() - w * 0.1, base.y());
  tail.cubicTo(QPointF(base.x() - w * 0.3, base.y() + 6), QPointF(base.x() - w * 0.7, base.y() + 2), QPointF(base.x() - w, base.y() + 8));
  tail.lineTo(base.x() - w * 1.0, base.y() + 8 - h * 0.6);
  tail.cubicTo(QPointF(base.x() - w * 0.7, base.y() - h * 0.55), QPointF(base.x() - w * 0.5, base.y() - h * 0.5), QPointF(base.x() - w * 0.3, base.y() - h * 0.55));
  tail.closeSubpath();
}

void Kit::firstAidKit(QPointF base, double w)
{
  const double h = w * 0.68;
  QPainterPath box = roundRect(QRectF(base.x() - w / 2, base.y() - h, w, h), w * 0.08);
  QPainterPath handle;
  handle.addRoundedRect(QRectF(base.x() - w * 0.18, base.y() - h - w * 0.12, w * 0.36, w * 0.16), w * 0.06, w * 0.06);
  handle = handle.subtracted(roundRect(QRectF(base.x() - w * 0.12, base.y() - h - w * 0.07, w * 0.24, w * 0.12), w * 0.03));
  drop(box.united(handle));
  shaded(handle, QColor(190, 40, 50));
  shaded(box, QColor(232, 62, 70), 0.15, 0.12);
  p.setBrush(darker(QColor(232, 62, 70), 0.15));
  p.drawRect(QRectF(base.x() - w / 2, base.y() - h * 0.62, w, h * 0.04));
  shine(box, 0.25);
  // cross
  const QPointF cc(base.x(), base.y() - h * 0.42);
  QPainterPath cross;
  cross.addRoundedRect(QRectF(cc.x() - w * 0.07, cc.y() - w * 0.2, w * 0.14, w * 0.4), 4, 4);
  cross.addRoundedRect(QRectF(cc.x() - w * 0.2, cc.y() - w * 0.07, w * 0.4, w * 0.14), 4, 4);
  cross.setFillRule(Qt::WindingFill);
  p.setBrush(kWhite);
  p.drawPath(cross.simplified());
}

void Kit::icePack(QPointF c, double w, double angleDeg)
{
  p.save();
  p.translate(c);
  p.rotate(angleDeg);
  const double h = w * 0.62;
  QPainterPath pack = roundRect(QRectF(-w / 2, -h / 2, w, h), h * 0.3);
  drop(pack, 0.6);
  QLinearGradient g(-w / 2, -h / 2, w / 2, h / 2);
  g.setColorAt(0, QColor(170, 225, 255));
  g.setColorAt(1, QColor(70, 150, 230));
  p.setBrush(g);
  p.drawPath(pack);
  p.setBrush(alpha(kWhite, 0.3));
  for (int i = 0; i < 3; ++i)
    p.drawRoundedRect(QRectF(-w * 0.36 + i * w * 0.25, -h * 0.32, w * 0.18, h * 0.64), w * 0.06, w * 0.06);
  shine(pack, 0.4);
  // frost sparkles
  for (int i = 0; i < 4; ++i)
    sparkle(QPointF(rng.range(-w * 0.4, w * 0.4), rng.range(-h * 0.35, h * 0.35)), w * 0.05, alpha(kWhite, 0.9));
  p.restore();
}

void Kit::bottle(QPointF base, double h, const QColor &glassCol, const QColor &label, const QColor &cap)
{
  const double w = h * 0.5;
  QPainterPath b;
  b.moveTo(base.x() - w * 0.16, base.y() - h * 0.86);
  b.lineTo(base.x() - w * 0.16, base.y() - h * 0.74);
  b.cubicTo(QPointF(base.x() - w * 0.5, base.y() - h * 0.7), QPointF(base.x() - w * 0.5, base.y() - h * 0.62), QPointF(base.x() - w * 0.5, base.y() - h * 0.55));
  b.lineTo(base.x() - w * 0.5, base.y() - w * 0.1);
  b.quadTo(base.x() - w * 0.5, base.y(), base.x() - w * 0.4, base.y());
  b.lineTo(base.x() + w * 0.4, base.y());
  b.quadTo(base.x() + w * 0.5, base.y(), base.x() + w * 0.5, base.y() - w * 0.1);
  b.lineTo(base.x() + w * 0.5, base.y() - h * 0.55);
  b.cubicTo(QPointF(base.x() + w * 0.5, base.y() - h * 0.62), QPointF(base.x() + w * 0.5, base.y() - h * 0.7), QPointF(base.x() + w * 0.16, base.y() - h * 0.74));
  b.lineTo(base.x() + w * 0.16, base.y() - h * 0.86);
  b.closeSubpath();
  QPainterPath capPath = roundRect(QRectF(base.x() - w * 0.22, base.y() - h, w * 0.44, h * 0.16), 4);
  drop(b.united(capPath));
  cylinderFill(b, base.x() - w / 2, base.x() + w / 2, glassCol);
  cylinderFill(capPath, base.x() - w * 0.22, base.x() + w * 0.22, cap);
  p.setPen(QPen(alpha(darker(cap, 0.3), 0.5), 1));
  for (int i = 1; i < 6; ++i)
    p.drawLine(QPointF(base.x() - w * 0.22 + i * w * 0.073, base.y() - h + 3), QPointF(base.x() - w * 0.22 + i * w * 0.073, base.y() - h * 0.84 - 3));
  p.setPen(Qt::NoPen);
  QPainterPath lab = roundRect(QRectF(base.x() - w * 0.5, base.y() - h * 0.48, w, h * 0.3), 2);
  p.save();
  p.setClipPath(b, Qt::IntersectClip);
  cylinderFill(lab, base.x() - w / 2, base.x() + w / 2, label);
  p.restore();
  p.setBrush(alpha(kWhite, 0.4));
  p.drawRoundedRect(QRectF(base.x() - w * 0.36, base.y() - h * 0.6, w * 0.08, h * 0.5), 4, 4);
}

void Kit::tube(QPointF c, double len, double angleDeg, const QColor &body, const QColor &cap)
{
  p.save();
  p.translate(c);
  p.rotate(angleDeg);
  const double w = len * 0.26;
  QPainterPath t;
  t.moveTo(-len / 2, -w / 2);
  t.lineTo(len * 0.3, -w * 0.42);
  t.quadTo(len * 0.36, -w * 0.4, len * 0.38, -w * 0.2);
  t.lineTo(len * 0.38, w * 0.2);
  t.quadTo(len * 0.36, w * 0.4, len * 0.3, w * 0.42);
  t.lineTo(-len / 2, w / 2);
  t.closeSubpath();
  QPainterPath crimp = roundRect(QRectF(-len / 2 - len * 0.05, -w * 0.55, len * 0.07, w * 1.1), 2);
  QPainterPath capP = roundRect(QRectF(len * 0.38, -w * 0.22, len * 0.14, w * 0.44), 3);
  drop(t.united(capP).united(crimp), 0.6);
  QLinearGradient g(0, -w / 2, 0, w / 2);
  g.setColorAt(0, lighter(body, 0.3));
  g.setColorAt(0.3, lighter(body, 0.5));
  g.setColorAt(1, darker(body, 0.15));
  p.setBrush(g);
  p.drawPath(t);
  shaded(crimp, darker(body, 0.1));
  QLinearGradient gc(0, -w * 0.22, 0, w * 0.22);
  gc.setColorAt(0, lighter(cap, 0.3));
  gc.setColorAt(1, darker(cap, 0.2));
  p.setBrush(gc);
  p.drawPath(capP);
  p.setBrush(alpha(kWhite, 0.85));
  p.drawRoundedRect(QRectF(-len * 0.25, -w * 0.22, len * 0.38, w * 0.44), 3, 3);
  p.setBrush(cap);
  p.drawRoundedRect(QRectF(-len * 0.2, -w * 0.1, len * 0.2, w * 0.08), 2, 2);
  p.drawRoundedRect(QRectF(-len * 0.2, w * 0.03, len * 0.28, w * 0.06), 2, 2);
  p.restore();
}

void Kit::spoon(QPointF c, double len, double angleDeg, const QColor &content)
{
  p.save();
  p.translate(c);
  p.rotate(angleDeg);
  QPainterPath handle = roundRect(QRectF(-len / 2, -len * 0.03, len * 0.62, len * 0.06), len * 0.03);
  QPainterPath bowlP = ellipse(QPointF(len * 0.3, 0), len * 0.2, len * 0.12);
  drop(handle.united(bowlP), 0.6);
  QColor steel(205, 212, 222);
  shaded(handle, steel, 0.35, 0.15);
  shaded(bowlP, steel, 0.4, 0.2);
  if (content.isValid()) {
    QPainterPath c2 = ellipse(QPointF(len * 0.3, 0), len * 0.16, len * 0.09);
    shaded(c2, content, 0.3, 0.1);
    p.setBrush(alpha(kWhite, 0.6));
    p.drawEllipse(QPointF(len * 0.25, -len * 0.03), len * 0.05, len * 0.02);
  }
  p.restore();
}

void Kit::tooth(QPointF c, double h, bool sore)
{
  const double w = h * 0.9;
  QPainterPath t;
  t.moveTo(c.x() - w * 0.48, c.y() - h * 0.2);
  t.cubicTo(QPointF(c.x() - w * 0.52, c.y() - h * 0.55), QPointF(c.x() - w * 0.2, c.y() - h * 0.6), QPointF(c.x(), c.y() - h * 0.45));
  t.cubicTo(QPointF(c.x() + w * 0.2, c.y() - h * 0.6), QPointF(c.x() + w * 0.52, c.y() - h * 0.55), QPointF(c.x() + w * 0.48, c.y() - h * 0.2));
  t.cubicTo(QPointF(c.x() + w * 0.45, c.y() + h * 0.05), QPointF(c.x() + w * 0.38, c.y() + h * 0.15), QPointF(c.x() + w * 0.33, c.y() + h * 0.4));
  t.cubicTo(QPointF(c.x() + w * 0.3, c.y() + h * 0.55), QPointF(c.x() + w * 0.14, c.y() + h * 0.58), QPointF(c.x() + w * 0.1, c.y() + h * 0.4));
  t.cubicTo(QPointF(c.x() + w * 0.06, c.y() + h * 0.22), QPointF(c.x() - w * 0.06, c.y() + h * 0.22), QPointF(c.x() - w * 0.1, c.y() + h * 0.4));
  t.cubicTo(QPointF(c.x() - w * 0.14, c.y() + h * 0.58), QPointF(c.x() - w * 0.3, c.y() + h * 0.55), QPointF(c.x() - w * 0.33, c.y() + h * 0.4));
  t.cubicTo(QPointF(c.x() - w * 0.38, c.y() + h * 0.15), QPointF(c.x() - w * 0.45, c.y() + h * 0.05), QPointF(c.x() - w * 0.48, c.y() - h * 0.2));
  drop(t);
  QRadialGradient g(c + QPointF(-w * 0.18, -h * 0.25), h * 0.8);
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(0.6, QColor(246, 248, 252));
  g.setColorAt(1, QColor(205, 215, 232));
  p.setBrush(g);
  p.drawPath(t);
  p.setBrush(alpha(kWhite, 0.9));
  p.drawEllipse(c + QPointF(-w * 0.25, -h * 0.3), w * 0.1, h * 0.07);
  if (sore) {
    // throbbing marks around the tooth
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
      for (int i = 0; i < 3; ++i) {
        const double a = deg(side < 0 ? 200 + i * 25 : -20 - i * 25);
        const QPointF a0 = polar(c + QPointF(0, -h * 0.05), h * 0.62, a);
        const QPointF a1 = polar(c + QPointF(0, -h * 0.05), h * 0.78, a);
        p.setPen(QPen(QColor(235, 90, 90), h * 0.04, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a0, a1);
      }
    }
    p.setPen(Qt::NoPen);
    QRadialGradient sg(c + QPointF(w * 0.2, h * 0.15), h * 0.22);
    sg.setColorAt(0, QColor(255, 120, 120, 120));
    sg.setColorAt(1, QColor(255, 120, 120, 0));
    p.setBrush(sg);
    p.save();
    p.setClipPath(t, Qt::IntersectClip);
    p.drawEllipse(c + QPointF(w * 0.2, h * 0.15), h * 0.22, h * 0.22);
    p.restore();
  }
}

void Kit::toothbrush(QPointF c, double len, double angleDeg, const QColor &handle)
{
  p.save();
  p.translate(c);
  p.rotate(angleDeg);
  QPainterPath h;
  h.moveTo(-len / 2, -len * 0.03);
  h.cubicTo(QPointF(-len * 0.1, -len * 0.05), QPointF(len * 0.2, -len * 0.02), QPointF(len * 0.48, -len * 0.025));
  h.lineTo(len * 0.48, len * 0.025);
  h.cubicTo(QPointF(len * 0.2, len * 0.02), QPointF(-len * 0.1, len * 0.05), QPointF(-len / 2, len * 0.03));
  h.closeSubpath();
  QPainterPath bristles = roundRect(QRectF(len * 0.24, -len * 0.11, len * 0.22, len * 0.09), 3);
  drop(h.united(bristles), 0.6);
  shaded(h, handle, 0.3, 0.12);
  p.setBrush(QColor(240, 248, 255));
  p.drawPath(bristles);
  p.setPen(QPen(QColor(140, 200, 240), 2));
  for (int i = 0; i < 6; ++i)
    p.drawLine(QPointF(len * (0.26 + i * 0.035), -len * 0.1), QPointF(len * (0.26 + i * 0.035), -len * 0.03));
  p.setPen(Qt::NoPen);
  // a swirl of paste
  QPainterPath paste;
  paste.addEllipse(QPointF(len * 0.3, -len * 0.13), len * 0.04, len * 0.025);
  paste.addEllipse(QPointF(len * 0.36, -len * 0.14), len * 0.045, len * 0.03);
  paste.addEllipse(QPointF(len * 0.42, -len * 0.13), len * 0.035, len * 0.025);
  paste.setFillRule(Qt::WindingFill);
  p.setBrush(kWhite);
  p.drawPath(paste.simplified());
  p.setBrush(QColor(120, 200, 220));
  p.drawEllipse(QPointF(len * 0.36, -len * 0.14), len * 0.025, len * 0.01);
  p.restore();
}

void Kit::clock(QPointF c, double r, double hours, double minutes, const QColor &rim, bool bells)
{
  QPainterPath face = circle(c, r);
  if (bells) {
    QPainterPath b1 = circle(c + QPointF(-r * 0.62, -r * 0.82), r * 0.3);
    QPainterPath b2 = circle(c + QPointF(r * 0.62, -r * 0.82), r * 0.3);
    QPainterPath legs;
    legs.addRoundedRect(QRectF(c.x() - r * 0.7, c.y() + r * 0.75, r * 0.14, r * 0.35), 3, 3);
    legs.addRoundedRect(QRectF(c.x() + r * 0.56, c.y() + r * 0.75, r * 0.14, r * 0.35), 3, 3);
    drop(face.united(b1).united(b2).united(legs));
    shaded(legs, darker(rim, 0.2));
    shaded(b1, lighter(rim, 0.1));
    shaded(b2, lighter(rim, 0.1));
  } else {
    drop(face);
  }
  shaded(face, rim, 0.25, 0.15);
  QPainterPath dial = circle(c, r * 0.84);
  QRadialGradient g(c - QPointF(r * 0.2, r * 0.2), r);
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(1, QColor(232, 236, 245));
  p.setBrush(g);
  p.drawPath(dial);
  for (int i = 0; i < 12; ++i) {
    const QPointF a = polar(c, r * 0.72, i * kPi / 6);
    p.setBrush(QColor(90, 95, 120));
    p.drawEllipse(a, i % 3 == 0 ? r * 0.05 : r * 0.025, i % 3 == 0 ? r * 0.05 : r * 0.025);
  }
  const double ha = -kPi / 2 + (hours + minutes / 60.0) * kPi / 6;
  const double ma = -kPi / 2 + minutes * kPi / 30;
  p.setPen(QPen(QColor(60, 60, 80), r * 0.07, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c, polar(c, r * 0.42, ha));
  p.setPen(QPen(QColor(60, 60, 80), r * 0.045, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c, polar(c, r * 0.62, ma));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 80, 80));
  p.drawEllipse(c, r * 0.06, r * 0.06);
}

void Kit::plane(QPointF c, double len, double angleDeg, const QColor &body)
{
  p.save();
  p.translate(c);
  p.rotate(angleDeg);
  QPainterPath fus;
  fus.moveTo(-len / 2, -len * 0.02);
  fus.cubicTo(QPointF(-len * 0.2, -len * 0.07), QPointF(len * 0.3, -len * 0.07), QPointF(len * 0.45, -len * 0.045));
  fus.quadTo(QPointF(len * 0.53, 0), QPointF(len * 0.45, len * 0.045));
  fus.cubicTo(QPointF(len * 0.3, len * 0.07), QPointF(-len * 0.2, len * 0.06), QPointF(-len / 2, len * 0.02));
  fus.closeSubpath();
  QPainterPath wingFar;
  wingFar.moveTo(len * 0.08, -len * 0.04);
  wingFar.lineTo(-len * 0.12, -len * 0.32);
  wingFar.lineTo(-len * 0.03, -len * 0.32);
  wingFar.lineTo(len * 0.2, -len * 0.04);
  wingFar.closeSubpath();
  QPainterPath wingNear;
  wingNear.moveTo(len * 0.08, len * 0.03);
  wingNear.lineTo(-len * 0.15, len * 0.38);
  wingNear.lineTo(-len * 0.04, len * 0.38);
  wingNear.lineTo(len * 0.22, len * 0.03);
  wingNear.closeSubpath();
  QPainterPath tail;
  tail.moveTo(-len * 0.36, -len * 0.03);
  tail.lineTo(-len * 0.5, -len * 0.2);
  tail.lineTo(-len * 0.43, -len * 0.2);
  tail.lineTo(-len * 0.26, -len * 0.04);
  tail.closeSubpath();
  drop(fus.united(wingNear).united(wingFar).united(tail), 1.4);
  shaded(wingFar, darker(body, 0.18));
  shaded(tail, darker(body, 0.1));
  QLinearGradient g(0, -len * 0.07, 0, len * 0.07);
  g.setColorAt(0, lighter(body, 0.4));
  g.setColorAt(0.5, body);
  g.setColorAt(1, darker(body, 0.18));
  p.setBrush(g);
  p.drawPath(fus);
  shaded(wingNear, body, 0.2, 0.15);
  p.setBrush(QColor(90, 160, 230));
  for (int i = 0; i < 7; ++i)
    p.drawEllipse(QPointF(-len * 0.22 + i * len * 0.07, -len * 0.015), len * 0.014, len * 0.014);
  p.drawEllipse(QPointF(len * 0.42, -len * 0.02), len * 0.03, len * 0.016);
  p.setBrush(QColor(230, 90, 90));
  p.drawPath(tail.intersected(roundRect(QRectF(-len * 0.52, -len * 0.21, len * 0.14, len * 0.08), 1)));
  p.restore();
}

void Kit::eye(QPointF c, double w, const QColor &iris, bool sore)
{
  const double h = w * 0.5;
  QPainterPath e;
  e.moveTo(c.x() - w / 2, c.y());
  e.cubicTo(QPointF(c.x() - w * 0.25, c.y() - h * 0.75), QPointF(c.x() + w * 0.25, c.y() - h * 0.75), QPointF(c.x() + w / 2, c.y()));
  e.cubicTo(QPointF(c.x() + w * 0.25, c.y() + h * 0.7), QPointF(c.x() - w * 0.25, c.y() + h * 0.7), QPointF(c.x() - w / 2, c.y()));
  // skin around the eye
  softPatch(c, w * 0.78, h * 1.15, QColor(248, 214, 190));
  p.setBrush(sore ? QColor(255, 232, 232) : kWhite);
  p.drawPath(e);
  p.save();
  p.setClipPath(e, Qt::IntersectClip);
  if (sore) {
    p.setPen(QPen(QColor(232, 110, 120, 200), 1.3));
    for (int i = 0; i < 8; ++i) {
      const double side = i % 2 ? 1 : -1;
      QPointF a(c.x() + side * w * 0.48, c.y() + rng.range(-h * 0.2, h * 0.2));
      QPainterPath v;
      v.moveTo(a);
      v.quadTo(a + QPointF(-side * w * 0.08, rng.range(-6, 6)), a + QPointF(-side * w * rng.range(0.14, 0.22), rng.range(-8, 8)));
      p.drawPath(v);
    }
    p.setPen(Qt::NoPen);
  }
  QPainterPath irisP = circle(c, h * 0.42);
  QRadialGradient g(c, h * 0.42);
  g.setColorAt(0, darker(iris, 0.3));
  g.setColorAt(0.5, iris);
  g.setColorAt(1, darker(iris, 0.35));
  p.setBrush(g);
  p.drawPath(irisP);
  p.setBrush(QColor(25, 25, 35));
  p.drawEllipse(c, h * 0.18, h * 0.18);
  p.setBrush(alpha(kWhite, 0.95));
  p.drawEllipse(c + QPointF(-h * 0.14, -h * 0.14), h * 0.09, h * 0.09);
  p.setBrush(alpha(darker(QColor(248, 214, 190), 0.2), 0.35));
  p.drawRect(QRectF(c.x() - w, c.y() - h, w * 2, h * 0.32));
  p.restore();
  p.setPen(QPen(QColor(80, 55, 50), 3.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath upper;
  upper.moveTo(c.x() - w / 2, c.y());
  upper.cubicTo(QPointF(c.x() - w * 0.25, c.y() - h * 0.75), QPointF(c.x() + w * 0.25, c.y() - h * 0.75), QPointF(c.x() + w / 2, c.y()));
  p.drawPath(upper);
  // lashes
  p.setPen(QPen(QColor(80, 55, 50), 2.2, Qt::SolidLine, Qt::RoundCap));
  for (int i = 1; i < 6; ++i) {
    const double t = i / 6.0;
    const QPointF a = upper.pointAtPercent(t);
    const double ang = -kPi / 2 + (t - 0.5) * 1.4;
    p.drawLine(a, polar(a, w * 0.07, ang));
  }
  p.setPen(QPen(alpha(QColor(190, 130, 110), 0.8), 2));
  QPainterPath crease;
  crease.moveTo(c.x() - w * 0.42, c.y() - h * 0.45);
  crease.cubicTo(QPointF(c.x() - w * 0.2, c.y() - h * 0.95), QPointF(c.x() + w * 0.2, c.y() - h * 0.95), QPointF(c.x() + w * 0.42, c.y() - h * 0.45));
  p.drawPath(crease);
  p.setPen(Qt::NoPen);
}

void Kit::dropper(QPointF tip, double len, double angleDeg)
{
  p.save();
  p.translate(tip);
  p.rotate(angleDeg);  // 0: the dropper points down
  const double w = len * 0.16;
  QPainterPath glassP;
  glassP.moveTo(-w * 0.12, 0);
  glassP.lineTo(-w * 0.35, -len * 0.22);
  glassP.lineTo(-w * 0.35, -len * 0.62);
  glassP.lineTo(w * 0.35, -len * 0.62);
  glassP.lineTo(w * 0.35, -len * 0.22);
  glassP.lineTo(w * 0.12, 0);
  glassP.closeSubpath();
  QPainterPath bulb = roundRect(QRectF(-w / 2, -len, w, len * 0.42), w * 0.5);
  drop(glassP.united(bulb), 0.8);
  p.setBrush(alpha(QColor(225, 240, 252), 0.85));
  p.drawPath(glassP);
  p.save();
  p.setClipPath(glassP, Qt::IntersectClip);
  p.setBrush(QColor(130, 200, 240, 200));
  p.drawRect(QRectF(-w, -len * 0.35, w * 2, len * 0.36));
  p.restore();
  outline(glassP, QColor(160, 190, 215), 1.3);
  shaded(bulb, QColor(120, 110, 200), 0.25, 0.15);
  p.setBrush(alpha(kWhite, 0.5));
  p.drawRoundedRect(QRectF(-w * 0.3, -len * 0.95, w * 0.15, len * 0.3), 3, 3);
  p.restore();
}

void Kit::waterDrop(QPointF c, double r, const QColor &col)
{
  QPainterPath d;
  d.moveTo(c.x(), c.y() - r * 1.6);
  d.cubicTo(QPointF(c.x() + r * 0.3, c.y() - r * 0.9), QPointF(c.x() + r, c.y() - r * 0.4), QPointF(c.x() + r, c.y() + r * 0.1));
  d.cubicTo(QPointF(c.x() + r, c.y() + r * 0.7), QPointF(c.x() + r * 0.5, c.y() + r), QPointF(c.x(), c.y() + r));
  d.cubicTo(QPointF(c.x() - r * 0.5, c.y() + r), QPointF(c.x() - r, c.y() + r * 0.7), QPointF(c.x() - r, c.y() + r * 0.1));
  d.cubicTo(QPointF(c.x() - r, c.y() - r * 0.4), QPointF(c.x() - r * 0.3, c.y() - r * 0.9), QPointF(c.x(), c.y() - r * 1.6));
  shaded(d, col, 0.35, 0.15);
  p.setBrush(alpha(kWhite, 0.7));
  p.drawEllipse(c + QPointF(-r * 0.38, -r * 0.1), r * 0.18, r * 0.28);
}

void Kit::ear(QPointF c, double h, const QColor &skin)
{
  const double w = h * 0.62;
  QPainterPath outer;
  outer.moveTo(c.x() - w * 0.3, c.y() + h * 0.42);
  outer.cubicTo(QPointF(c.x() - w * 0.6, c.y() + h * 0.1), QPointF(c.x() - w * 0.65, c.y() - h * 0.5), QPointF(c.x(), c.y() - h * 0.5));
  outer.cubicTo(QPointF(c.x() + w * 0.6, c.y() - h * 0.5), QPointF(c.x() + w * 0.65, c.y() - h * 0.05), QPointF(c.x() + w * 0.3, c.y() + h * 0.15));
  outer.cubicTo(QPointF(c.x() + w * 0.12, c.y() + h * 0.28), QPointF(c.x() + w * 0.2, c.y() + h * 0.5), QPointF(c.x() - w * 0.05, c.y() + h * 0.52));
  outer.cubicTo(QPointF(c.x() - w * 0.15, c.y() + h * 0.53), QPointF(c.x() - w * 0.25, c.y() + h * 0.48), QPointF(c.x() - w * 0.3, c.y() + h * 0.42));
  drop(outer);
  shaded(outer, skin, 0.15, 0.12);
  // inner fold (helix rim) and the bowl
  QPainterPath inner;
  inner.moveTo(c.x() - w * 0.2, c.y() + h * 0.25);
  inner.cubicTo(QPointF(c.x() - w * 0.42, c.y() - h * 0.05), QPointF(c.x() - w * 0.4, c.y() - h * 0.38), QPointF(c.x(), c.y() - h * 0.38));
  inner.cubicTo(QPointF(c.x() + w * 0.42, c.y() - h * 0.38), QPointF(c.x() + w * 0.44, c.y() - h * 0.05), QPointF(c.x() + w * 0.16, c.y() + h * 0.08));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(darker(skin, 0.18), h * 0.045, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(inner);
  QPainterPath bowlP;
  bowlP.moveTo(c.x() - w * 0.05, c.y() - h * 0.18);
  bowlP.cubicTo(QPointF(c.x() + w * 0.25, c.y() - h * 0.22), QPointF(c.x() + w * 0.22, c.y() + h * 0.05), QPointF(c.x() + w * 0.02, c.y() + h * 0.1));
  p.setPen(QPen(darker(skin, 0.22), h * 0.04, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(bowlP);
  p.setPen(Qt::NoPen);
  p.setBrush(alpha(darker(skin, 0.3), 0.55));
  p.drawEllipse(c + QPointF(-w * 0.02, h * 0.05), w * 0.09, h * 0.07);
  p.setBrush(alpha(QColor(240, 130, 120), 0.35));
  p.drawEllipse(c + QPointF(-w * 0.05, -h * 0.05), w * 0.32, h * 0.28);
}

void Kit::soundWaves(QPointF c, double r0, int n, double spreadDeg, double dirDeg, const QColor &col)
{
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < n; ++i) {
    const double r = r0 + i * r0 * 0.45;
    p.setPen(QPen(alpha(col, 0.9 - i * 0.2), r0 * 0.13, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int((-dirDeg - spreadDeg / 2) * 16), int(spreadDeg * 16));
  }
  p.setPen(Qt::NoPen);
}

void Kit::hotWaterBottle(QPointF c, double h, double angleDeg, const QColor &cover)
{
  p.save();
  p.translate(c);
  p.rotate(angleDeg);
  const double w = h * 0.68;
  QPainterPath b = roundRect(QRectF(-w / 2, -h * 0.38, w, h * 0.78), w * 0.22);
  QPainterPath neck;
  neck.moveTo(-w * 0.22, -h * 0.36);
  neck.lineTo(-w * 0.13, -h * 0.5);
  neck.lineTo(w * 0.13, -h * 0.5);
  neck.lineTo(w * 0.22, -h * 0.36);
  neck.closeSubpath();
  QPainterPath stopper = roundRect(QRectF(-w * 0.15, -h * 0.6, w * 0.3, h * 0.12), 4);
  drop(b.united(neck).united(stopper));
  shaded(neck, QColor(230, 100, 90));
  cylinderFill(stopper, -w * 0.15, w * 0.15, QColor(90, 90, 110));
  shaded(b, cover, 0.18, 0.12);
  // knitted cover: rows of little v stitches and a heart
  p.save();
  p.setClipPath(b, Qt::IntersectClip);
  p.setPen(QPen(alpha(darker(cover, 0.2), 0.45), 1.4, Qt::SolidLine, Qt::RoundCap));
  for (double y = -h * 0.36; y < h * 0.4; y += h * 0.05)
    for (double x = -w / 2; x < w / 2; x += w * 0.08) {
      p.drawLine(QPointF(x, y), QPointF(x + w * 0.04, y + h * 0.03));
      p.drawLine(QPointF(x + w * 0.08, y), QPointF(x + w * 0.04, y + h * 0.03));
    }
  p.setPen(Qt::NoPen);
  p.setBrush(lighter(cover, 0.5));
  p.drawRect(QRectF(-w, -h * 0.3, w * 2, h * 0.05));
  p.drawRect(QRectF(-w, h * 0.26, w * 2, h * 0.05));
  p.restore();
  heart(QPointF(0, h * 0.0), w * 0.42, lighter(cover, 0.6));
  p.restore();
}

void Kit::teethingRing(QPointF c, double r)
{
  // a ring of soft coloured beads with a chunky handle
  const QColor beads[] = {QColor(255, 150, 150), QColor(255, 205, 110), QColor(150, 215, 160), QColor(130, 190, 240),
                          QColor(200, 160, 235)};
  QPainterPath ring = circle(c, r).subtracted(circle(c, r * 0.58));
  drop(ring);
  const int n = 10;
  for (int i = 0; i < n; ++i) {
    const double a = -kPi / 2 + i * 2 * kPi / n;
    const QPointF q = polar(c, r * 0.79, a);
    QPainterPath bead = circle(q, r * 0.25);
    QRadialGradient g(q - QPointF(r * 0.08, r * 0.08), r * 0.3);
    const QColor col = beads[i % 5];
    g.setColorAt(0, lighter(col, 0.45));
    g.setColorAt(0.7, col);
    g.setColorAt(1, darker(col, 0.12));
    p.setBrush(g);
    p.drawPath(bead);
  }
  // the handle: a soft star on the ring
  const QPointF hc = polar(c, r * 1.05, deg(40));
  QPainterPath st;
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5;
    const QPointF q = polar(hc, i % 2 ? r * 0.22 : r * 0.45, a);
    if (i == 0)
      st.moveTo(q);
    else
      st.lineTo(q);
  }
  st.closeSubpath();
  QPainterPathStroker s;
  s.setWidth(r * 0.12);
  s.setJoinStyle(Qt::RoundJoin);
  QPainterPath soft = st.united(s.createStroke(st)).simplified();
  drop(soft, 0.6);
  shaded(soft, QColor(255, 215, 90), 0.3, 0.12);
  p.setBrush(alpha(kWhite, 0.6));
  p.drawEllipse(hc + QPointF(-r * 0.12, -r * 0.12), r * 0.08, r * 0.06);
  // bumps for sore gums
  p.setBrush(alpha(kWhite, 0.55));
  for (int i = 0; i < n; ++i) {
    const QPointF q = polar(c, r * 0.79, -kPi / 2 + i * 2 * kPi / n);
    p.drawEllipse(q + QPointF(-r * 0.08, -r * 0.08), r * 0.06, r * 0.05);
  }
}

void Kit::babyBottle(QPointF base, double h, const QColor &cap)
{
  const double w = h * 0.4;
  QPainterPath body = roundRect(QRectF(base.x() - w / 2, base.y() - h * 0.7, w, h * 0.7), w * 0.22);
  QPainterPath collar = roundRect(QRectF(base.x() - w * 0.56, base.y() - h * 0.8, w * 1.12, h * 0.14), 5);
  QPainterPath teat;
  teat.moveTo(base.x() - w * 0.32, base.y() - h * 0.8);
  teat.cubicTo(QPointF(base.x() - w * 0.3, base.y() - h * 0.9), QPointF(base.x() - w * 0.12, base.y() - h * 0.9), QPointF(base.x() - w * 0.1, base.y() - h * 0.96));
  teat.quadTo(QPointF(base.x(), base.y() - h * 1.04), QPointF(base.x() + w * 0.1, base.y() - h * 0.96));
  teat.cubicTo(QPointF(base.x() + w * 0.12, base.y() - h * 0.9), QPointF(base.x() + w * 0.3, base.y() - h * 0.9), QPointF(base.x() + w * 0.32, base.y() - h * 0.8));
  teat.closeSubpath();
  drop(body.united(collar).united(teat));
  shaded(teat, QColor(245, 210, 150), 0.3, 0.1);
  p.setBrush(alpha(QColor(235, 245, 252), 0.8));
  p.drawPath(body);
  p.save();
  p.setClipPath(body, Qt::IntersectClip);
  p.setBrush(vgrad(base.y() - h * 0.45, base.y(), QColor(255, 252, 240), QColor(245, 238, 220)));
  p.drawRect(QRectF(base.x() - w, base.y() - h * 0.45, w * 2, h));
  p.restore();
  outline(body, QColor(170, 195, 220), 1.4);
  p.setPen(QPen(QColor(150, 175, 205), 1.4));
  for (int i = 1; i < 5; ++i)
    p.drawLine(QPointF(base.x() + w * 0.22, base.y() - h * 0.12 * i), QPointF(base.x() + w * 0.42, base.y() - h * 0.12 * i));
  p.setPen(Qt::NoPen);
  cylinderFill(collar, base.x() - w * 0.56, base.x() + w * 0.56, cap);
  p.setBrush(alpha(kWhite, 0.5));
  p.drawRoundedRect(QRectF(base.x() - w * 0.36, base.y() - h * 0.62, w * 0.1, h * 0.5), 3, 3);
}

void Kit::toiletRoll(QPointF base, double h)
{
  const double w = h * 0.9, ry = w * 0.22;
  QPainterPath body;
  body.moveTo(base.x() - w / 2, base.y() - h);
  body.lineTo(base.x() - w / 2, base.y() - ry);
  body.arcTo(QRectF(base.x() - w / 2, base.y() - 2 * ry, w, 2 * ry), 180, 180);
  body.lineTo(base.x() + w / 2, base.y() - h);
  body.arcTo(QRectF(base.x() - w / 2, base.y() - h - ry, w, 2 * ry), 0, 180);
  QPainterPath sheet;
  sheet.moveTo(base.x() + w * 0.05, base.y() - ry * 0.95);
  sheet.lineTo(base.x() + w * 0.05, base.y() + h * 0.08);
  sheet.lineTo(base.x() + w * 0.55, base.y() + h * 0.1);
  sheet.lineTo(base.x() + w * 0.55, base.y() - h * 0.2);
  sheet.closeSubpath();
  drop(body);
  cylinderFill(body, base.x() - w / 2, base.x() + w / 2, QColor(245, 246, 250));
  p.setPen(QPen(QColor(210, 215, 228), 1.2));
  p.setBrush(Qt::NoBrush);
  for (int i = 1; i < 4; ++i)
    p.drawLine(QPointF(base.x() - w / 2 + 2, base.y() - h * 0.25 * i), QPointF(base.x() + w / 2 - 2, base.y() - h * 0.25 * i));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(QRectF(base.x() - w / 2, base.y() - h - ry, w, 2 * ry));
  p.setBrush(QColor(225, 200, 170));
  p.drawEllipse(QPointF(base.x(), base.y() - h), w * 0.2, ry * 0.45);
  p.setBrush(QColor(160, 130, 100));
  p.drawEllipse(QPointF(base.x(), base.y() - h), w * 0.14, ry * 0.3);
  p.setPen(QPen(QColor(225, 228, 238), 1));
  p.setBrush(Qt::NoBrush);
  for (int i = 1; i < 4; ++i)
    p.drawEllipse(QPointF(base.x(), base.y() - h), w * 0.2 + i * w * 0.07, ry * 0.45 + i * ry * 0.14);
  p.setPen(Qt::NoPen);
}

void Kit::banana(QPointF c, double len, double angleDeg)
{
  p.save();
  p.translate(c);
  p.rotate(angleDeg);
  QPainterPath b;
  b.moveTo(-len / 2, -len * 0.05);
  b.cubicTo(QPointF(-len * 0.2, len * 0.2), QPointF(len * 0.25, len * 0.2), QPointF(len / 2, -len * 0.08));
  b.cubicTo(QPointF(len * 0.25, len * 0.06), QPointF(-len * 0.2, len * 0.04), QPointF(-len / 2, -len * 0.05));
  drop(b, 0.6);
  QLinearGradient g(0, -len * 0.05, 0, len * 0.16);
  g.setColorAt(0, QColor(255, 240, 130));
  g.setColorAt(1, QColor(235, 190, 40));
  p.setBrush(g);
  p.drawPath(b);
  p.setBrush(QColor(110, 80, 40));
  p.drawEllipse(QPointF(-len / 2, -len * 0.05), len * 0.025, len * 0.02);
  p.setBrush(QColor(130, 150, 60));
  p.drawRoundedRect(QRectF(len * 0.44, -len * 0.12, len * 0.08, len * 0.05), 2, 2);
  p.restore();
}

void Kit::gingerRoot(QPointF c, double w)
{
  QPainterPath g;
  g.addEllipse(c, w * 0.32, w * 0.14);
  g.addEllipse(c + QPointF(-w * 0.3, -w * 0.1), w * 0.16, w * 0.11);
  g.addEllipse(c + QPointF(w * 0.25, -w * 0.12), w * 0.15, w * 0.1);
  g.addEllipse(c + QPointF(w * 0.38, w * 0.03), w * 0.13, w * 0.09);
  g.addEllipse(c + QPointF(-w * 0.1, -w * 0.15), w * 0.1, w * 0.12);
  g.setFillRule(Qt::WindingFill);
  g = g.simplified();
  drop(g, 0.6);
  shaded(g, QColor(222, 180, 110), 0.2, 0.15);
  p.setPen(QPen(alpha(QColor(170, 125, 70), 0.7), 1.3));
  for (int i = 0; i < 6; ++i) {
    const double x = c.x() - w * 0.3 + i * w * 0.12;
    p.drawLine(QPointF(x, c.y() - w * 0.06), QPointF(x + 3, c.y() + w * 0.06));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 225, 150));
  p.drawEllipse(c + QPointF(w * 0.5, w * 0.03), w * 0.04, w * 0.08);
}

void Kit::mintSprig(QPointF base, double h, double angleDeg)
{
  p.save();
  p.translate(base);
  p.rotate(angleDeg);
  p.setPen(QPen(QColor(80, 140, 70), h * 0.04, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(0, 0), QPointF(0, -h));
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 3; ++i) {
    const double y = -h * (0.3 + i * 0.28);
    const double s = h * (0.45 - i * 0.1);
    leaf(QPointF(0, y), s, -30, QColor(90, 180, 90), 0.6);
    leaf(QPointF(0, y), s, -150, QColor(80, 165, 85), 0.6);
  }
  leaf(QPointF(0, -h), h * 0.22, -90, QColor(110, 195, 100), 0.6);
  p.restore();
}

void Kit::plate(QPointF c, double w, const QColor &rim)
{
  QPainterPath pl = ellipse(c, w / 2, w * 0.16);
  drop(pl, 0.5);
  shaded(pl, QColor(250, 250, 252), 0.0, 0.08);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(rim, 3));
  p.drawEllipse(c, w * 0.45, w * 0.14);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(238, 240, 246));
  p.drawEllipse(c + QPointF(0, w * 0.01), w * 0.32, w * 0.095);
}

void Kit::fork(QPointF c, double len, double angleDeg)
{
  p.save();
  p.translate(c);
  p.rotate(angleDeg);
  QPainterPath f = roundRect(QRectF(-len / 2, -len * 0.025, len * 0.62, len * 0.05), len * 0.025);
  QPainterPath head = roundRect(QRectF(len * 0.1, -len * 0.06, len * 0.1, len * 0.12), len * 0.04);
  for (int i = 0; i < 4; ++i)
    head.addRoundedRect(QRectF(len * 0.18, -len * 0.06 + i * len * 0.034, len * 0.3, len * 0.02), 2, 2);
  head.setFillRule(Qt::WindingFill);
  QPainterPath all = f.united(head.simplified());
  drop(all, 0.4);
  shaded(all, QColor(200, 208, 220), 0.35, 0.15);
  p.restore();
}

void Kit::knife(QPointF c, double len, double angleDeg)
{
  p.save();
  p.translate(c);
  p.rotate(angleDeg);
  QPainterPath h = roundRect(QRectF(-len / 2, -len * 0.03, len * 0.45, len * 0.06), len * 0.03);
  QPainterPath blade;
  blade.moveTo(-len * 0.06, -len * 0.03);
  blade.lineTo(len * 0.42, -len * 0.035);
  blade.quadTo(len * 0.52, -len * 0.03, len * 0.5, len * 0.02);
  blade.lineTo(-len * 0.06, len * 0.025);
  blade.closeSubpath();
  drop(h.united(blade), 0.4);
  shaded(blade, QColor(215, 222, 232), 0.35, 0.15);
  shaded(h, QColor(200, 208, 220), 0.3, 0.15);
  p.restore();
}

void Kit::sunglasses(QPointF c, double w, double angleDeg, const QColor &frame)
{
  p.save();
  p.translate(c);
  p.rotate(angleDeg);
  QPainterPath lenses;
  for (int side : {-1, 1}) {
    QPainterPath l;
    const double cx = side * w * 0.24;
    l.moveTo(cx - w * 0.2, -w * 0.1);
    l.lineTo(cx + w * 0.2, -w * 0.1);
    l.cubicTo(QPointF(cx + w * 0.22, w * 0.1), QPointF(cx + w * 0.1, w * 0.16), QPointF(cx, w * 0.16));
    l.cubicTo(QPointF(cx - w * 0.12, w * 0.16), QPointF(cx - w * 0.22, w * 0.1), QPointF(cx - w * 0.2, -w * 0.1));
    lenses.addPath(l);
  }
  QPainterPath bridge;
  bridge.moveTo(-w * 0.05, -w * 0.06);
  bridge.quadTo(0, -w * 0.1, w * 0.05, -w * 0.06);
  drop(lenses, 0.6);
  p.setPen(QPen(frame, w * 0.03, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(bridge);
  p.drawLine(QPointF(-w * 0.44, -w * 0.09), QPointF(-w * 0.56, -w * 0.14));
  p.drawLine(QPointF(w * 0.44, -w * 0.09), QPointF(w * 0.56, -w * 0.14));
  QLinearGradient g(0, -w * 0.1, 0, w * 0.16);
  g.setColorAt(0, QColor(40, 50, 80));
  g.setColorAt(1, QColor(90, 60, 110));
  p.setBrush(g);
  p.drawPath(lenses);
  p.setPen(Qt::NoPen);
  p.setBrush(alpha(kWhite, 0.35));
  p.drawEllipse(QPointF(-w * 0.3, -w * 0.02), w * 0.05, w * 0.03);
  p.drawEllipse(QPointF(w * 0.18, -w * 0.02), w * 0.05, w * 0.03);
  p.restore();
}

void Kit::cranberries(QPointF c, double r, int n)
{
  std::vector<QPointF> pos;
  for (int i = 0; i < n; ++i)
    pos.emplace_back(c + QPointF(rng.gauss() * r * 1.4, std::abs(rng.gauss()) * -r * 0.5));
  std::sort(pos.begin(), pos.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
  for (QPointF q : pos) {
    const double rr = r * rng.range(0.8, 1.1);
    QPainterPath b = ellipse(q, rr, rr * 0.92);
    softShadow(p, b, QPointF(2, 3), 4, alpha(kShadow, 0.2));
    QRadialGradient g(q - QPointF(rr * 0.35, rr * 0.35), rr * 1.3);
    g.setColorAt(0, QColor(240, 90, 100));
    g.setColorAt(0.6, QColor(196, 28, 50));
    g.setColorAt(1, QColor(130, 10, 30));
    p.setBrush(g);
    p.drawPath(b);
    p.setBrush(alpha(kWhite, 0.7));
    p.drawEllipse(q - QPointF(rr * 0.35, rr * 0.35), rr * 0.16, rr * 0.12);
  }
}

void Kit::kettle(QPointF base, double h, const QColor &body)
{
  const double w = h * 1.1;
  QPainterPath k;
  k.moveTo(base.x() - w * 0.4, base.y());
  k.cubicTo(QPointF(base.x() - w * 0.52, base.y() - h * 0.4), QPointF(base.x() - w * 0.35, base.y() - h * 0.78), QPointF(base.x(), base.y() - h * 0.8));
  k.cubicTo(QPointF(base.x() + w * 0.35, base.y() - h * 0.78), QPointF(base.x() + w * 0.52, base.y() - h * 0.4), QPointF(base.x() + w * 0.4, base.y()));
  k.closeSubpath();
  QPainterPath spout;
  spout.moveTo(base.x() + w * 0.36, base.y() - h * 0.25);
  spout.cubicTo(QPointF(base.x() + w * 0.55, base.y() - h * 0.3), QPointF(base.x() + w * 0.6, base.y() - h * 0.5), QPointF(base.x() + w * 0.7, base.y() - h * 0.62));
  spout.lineTo(base.x() + w * 0.76, base.y() - h * 0.58);
  spout.cubicTo(QPointF(base.x() + w * 0.66, base.y() - h * 0.4), QPointF(base.x() + w * 0.6, base.y() - h * 0.18), QPointF(base.x() + w * 0.4, base.y() - h * 0.1));
  spout.closeSubpath();
  QPainterPath handle;
  handle.moveTo(base.x() - w * 0.28, base.y() - h * 0.72);
  handle.cubicTo(QPointF(base.x() - w * 0.2, base.y() - h * 1.12), QPointF(base.x() + w * 0.2, base.y() - h * 1.12), QPointF(base.x() + w * 0.28, base.y() - h * 0.72));
  const QPainterPath hs = stroked(handle, h * 0.07);
  QPainterPath lid = ellipse(QPointF(base.x(), base.y() - h * 0.8), w * 0.2, h * 0.05);
  QPainterPath knob = circle(QPointF(base.x(), base.y() - h * 0.86), h * 0.05);
  drop(k.united(spout).united(hs));
  shaded(hs, QColor(60, 60, 72), 0.3, 0.1);
  shaded(spout, darker(body, 0.08));
  cylinderFill(k, base.x() - w * 0.5, base.x() + w * 0.5, body);
  shaded(lid, lighter(body, 0.2));
  shaded(knob, QColor(60, 60, 72), 0.3, 0.1);
  p.setBrush(alpha(kWhite, 0.5));
  p.drawEllipse(QPointF(base.x() - w * 0.22, base.y() - h * 0.45), w * 0.06, h * 0.16);
  steam(QPointF(base.x() + w * 0.74, base.y() - h * 0.64), h * 0.7, 3, 0.8);
}

void Kit::softPatch(QPointF c, double rx, double ry, const QColor &col)
{
  p.save();
  p.translate(c);
  p.scale(1, ry / rx);
  QRadialGradient g(QPointF(0, 0), rx);
  g.setColorAt(0, col);
  g.setColorAt(0.7, alpha(col, 0.9));
  g.setColorAt(1, alpha(col, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 0), rx, rx);
  p.restore();
}

void Kit::tap(QPointF mount, double s, double streamTo)
{
  // a kitchen tap coming in from the top left, with running water
  QPainterPath pipe;
  pipe.moveTo(mount);
  pipe.lineTo(mount + QPointF(s * 0.55, 0));
  pipe.quadTo(mount + QPointF(s * 0.8, 0), mount + QPointF(s * 0.8, s * 0.25));
  pipe.lineTo(mount + QPointF(s * 0.8, s * 0.35));
  const QPainterPath ps = stroked(pipe, s * 0.14, Qt::FlatCap);
  QPainterPath nozzle = roundRect(QRectF(mount.x() + s * 0.7, mount.y() + s * 0.32, s * 0.2, s * 0.08), 3);
  QPainterPath knobP = roundRect(QRectF(mount.x() + s * 0.22, mount.y() - s * 0.2, s * 0.22, s * 0.14), 5);
  QPainterPath stemP = roundRect(QRectF(mount.x() + s * 0.3, mount.y() - s * 0.1, s * 0.06, s * 0.1), 2);
  drop(ps.united(nozzle).united(knobP));
  QColor chrome(200, 210, 222);
  shaded(stemP, chrome, 0.3, 0.2);
  shaded(knobP, QColor(120, 170, 230), 0.3, 0.15);
  shaded(ps, chrome, 0.45, 0.2);
  shaded(nozzle, darker(chrome, 0.1), 0.3, 0.2);
  // running water
  const double x = mount.x() + s * 0.8, y0 = mount.y() + s * 0.4, len = streamTo - y0;
  QPainterPath stream;
  stream.moveTo(x - s * 0.06, y0);
  stream.cubicTo(QPointF(x - s * 0.05, y0 + len * 0.33), QPointF(x - s * 0.06, y0 + len * 0.66), QPointF(x - s * 0.08, streamTo));
  stream.lineTo(x + s * 0.08, streamTo);
  stream.cubicTo(QPointF(x + s * 0.06, y0 + len * 0.66), QPointF(x + s * 0.05, y0 + len * 0.33), QPointF(x + s * 0.06, y0));
  stream.closeSubpath();
  QLinearGradient g(x - s * 0.08, 0, x + s * 0.08, 0);
  g.setColorAt(0, QColor(150, 210, 250, 200));
  g.setColorAt(0.35, QColor(235, 248, 255, 240));
  g.setColorAt(1, QColor(90, 170, 235, 210));
  p.setBrush(g);
  p.drawPath(stream);
  p.setBrush(alpha(kWhite, 0.8));
  for (double y = y0 + s * 0.15; y < streamTo - s * 0.12; y += s * 0.22)
    p.drawRoundedRect(QRectF(x - s * 0.03, y, s * 0.02, s * 0.1), 2, 2);
}

void Kit::sunhat(QPointF c, double w, const QColor &straw, const QColor &band)
{
  QPainterPath brim = ellipse(c, w / 2, w * 0.17);
  QPainterPath crown;
  crown.moveTo(c.x() - w * 0.24, c.y());
  crown.cubicTo(QPointF(c.x() - w * 0.26, c.y() - w * 0.3), QPointF(c.x() + w * 0.26, c.y() - w * 0.3), QPointF(c.x() + w * 0.24, c.y()));
  crown.closeSubpath();
  drop(brim.united(crown));
  shaded(brim, straw, 0.2, 0.12);
  p.save();
  p.setClipPath(brim, Qt::IntersectClip);
  p.setPen(QPen(alpha(darker(straw, 0.2), 0.5), 1.2));
  p.setBrush(Qt::NoBrush);
  for (int i = 1; i < 6; ++i)
    p.drawEllipse(c, w * 0.5 * i / 6.0 + w * 0.08, w * 0.17 * i / 6.0 + w * 0.03);
  p.restore();
  p.setPen(Qt::NoPen);
  shaded(crown, lighter(straw, 0.05), 0.25, 0.1);
  QPainterPath bandP;
  bandP.moveTo(c.x() - w * 0.245, c.y() - w * 0.02);
  bandP.quadTo(c.x(), c.y() + w * 0.03, c.x() + w * 0.245, c.y() - w * 0.02);
  bandP.lineTo(c.x() + w * 0.25, c.y() - w * 0.09);
  bandP.quadTo(c.x(), c.y() - w * 0.04, c.x() - w * 0.25, c.y() - w * 0.09);
  bandP.closeSubpath();
  shaded(bandP, band, 0.2, 0.15);
  flower(QPointF(c.x() - w * 0.15, c.y() - w * 0.05), w * 0.06, 5, kWhite, QColor(255, 200, 50));
}

void Kit::suncream(QPointF base, double h, const QColor &body)
{
  const double w = h * 0.42;
  QPainterPath b;
  b.moveTo(base.x() - w * 0.5, base.y() - h * 0.78);
  b.quadTo(base.x() - w * 0.55, base.y() - h * 0.4, base.x() - w * 0.5, base.y() - w * 0.12);
  b.quadTo(base.x() - w * 0.5, base.y(), base.x() - w * 0.35, base.y());
  b.lineTo(base.x() + w * 0.35, base.y());
  b.quadTo(base.x() + w * 0.5, base.y(), base.x() + w * 0.5, base.y() - w * 0.12);
  b.quadTo(base.x() + w * 0.55, base.y() - h * 0.4, base.x() + w * 0.5, base.y() - h * 0.78);
  b.closeSubpath();
  QPainterPath cap = roundRect(QRectF(base.x() - w * 0.36, base.y() - h, w * 0.72, h * 0.24), 5);
  drop(b.united(cap));
  cylinderFill(cap, base.x() - w * 0.36, base.x() + w * 0.36, QColor(250, 250, 252));
  cylinderFill(b, base.x() - w / 2, base.x() + w / 2, body);
  // a little sun on the label
  const QPointF sc(base.x(), base.y() - h * 0.42);
  p.setBrush(alpha(kWhite, 0.9));
  p.drawEllipse(sc, w * 0.3, w * 0.3);
  p.setBrush(QColor(255, 190, 50));
  for (int i = 0; i < 8; ++i) {
    p.save();
    p.translate(sc);
    p.rotate(i * 45);
    p.drawRoundedRect(QRectF(w * 0.13, -w * 0.02, w * 0.1, w * 0.04), 2, 2);
    p.restore();
  }
  p.drawEllipse(sc, w * 0.1, w * 0.1);
  p.setBrush(alpha(kWhite, 0.4));
  p.drawRoundedRect(QRectF(base.x() - w * 0.38, base.y() - h * 0.72, w * 0.09, h * 0.55), 4, 4);
}

void Kit::microphone(QPointF base, double h)
{
  const QColor metal(70, 72, 86);
  QPainterPath standBase = ellipse(base, h * 0.2, h * 0.04);
  QPainterPath pole = roundRect(QRectF(base.x() - h * 0.015, base.y() - h * 0.72, h * 0.03, h * 0.72), 2);
  drop(standBase.united(pole));
  shaded(standBase, metal, 0.3, 0.1);
  cylinderFill(pole, base.x() - h * 0.015, base.x() + h * 0.015, metal);
  p.save();
  p.translate(base + QPointF(0, -h * 0.74));
  p.rotate(-20);
  QPainterPath handle;
  handle.moveTo(-h * 0.05, -h * 0.02);
  handle.lineTo(h * 0.05, -h * 0.02);
  handle.lineTo(h * 0.035, -h * 0.2);
  handle.lineTo(-h * 0.035, -h * 0.2);
  handle.closeSubpath();
  shaded(handle, QColor(40, 40, 50), 0.3, 0.1);
  QPainterPath head = circle(QPointF(0, -h * 0.27), h * 0.09);
  QRadialGradient g(QPointF(-h * 0.03, -h * 0.3), h * 0.12);
  g.setColorAt(0, QColor(235, 238, 245));
  g.setColorAt(1, QColor(140, 145, 160));
  p.setBrush(g);
  p.drawPath(head);
  p.save();
  p.setClipPath(head, Qt::IntersectClip);
  p.setPen(QPen(alpha(QColor(90, 95, 110), 0.6), 1));
  for (double d = -h * 0.1; d < h * 0.1; d += h * 0.02) {
    p.drawLine(QPointF(d, -h * 0.4), QPointF(d, -h * 0.15));
    p.drawLine(QPointF(-h * 0.1, -h * 0.27 + d), QPointF(h * 0.1, -h * 0.27 + d));
  }
  p.restore();
  p.restore();
}

void Kit::umbrella(QPointF top, double w, const QColor &canopy)
{
  const double h = w * 0.42;
  QPainterPath c;
  c.moveTo(top.x() - w / 2, top.y() + h);
  c.cubicTo(QPointF(top.x() - w / 2, top.y() + h * 0.1), QPointF(top.x() - w * 0.2, top.y()), QPointF(top.x(), top.y()));
  c.cubicTo(QPointF(top.x() + w * 0.2, top.y()), QPointF(top.x() + w / 2, top.y() + h * 0.1), QPointF(top.x() + w / 2, top.y() + h));
  // scalloped lower edge
  const int n = 5;
  for (int i = n; i > 0; --i) {
    const double x1 = top.x() - w / 2 + w * i / n, x0 = top.x() - w / 2 + w * (i - 1) / n;
    c.quadTo(QPointF((x0 + x1) / 2, top.y() + h * 0.72), QPointF(x0, top.y() + h));
  }
  c.closeSubpath();
  QPainterPath shaft;
  shaft.moveTo(top.x(), top.y());
  shaft.lineTo(top.x(), top.y() + w * 0.95);
  shaft.quadTo(top.x(), top.y() + w * 1.08, top.x() + w * 0.08, top.y() + w * 1.08);
  shaft.quadTo(top.x() + w * 0.16, top.y() + w * 1.08, top.x() + w * 0.16, top.y() + w * 0.98);
  const QPainterPath ss = stroked(shaft, w * 0.03);
  drop(c.united(ss), 1.2);
  shaded(ss, QColor(90, 70, 60), 0.3, 0.1);
  shaded(c, canopy, 0.2, 0.15);
  p.save();
  p.setClipPath(c, Qt::IntersectClip);
  for (int i = 0; i < n; i += 2) {
    QPainterPath seg;
    const double x0 = top.x() - w / 2 + w * i / n, x1 = top.x() - w / 2 + w * (i + 1) / n;
    seg.moveTo(top);
    seg.lineTo(x0, top.y() + h * 1.1);
    seg.lineTo(x1, top.y() + h * 1.1);
    seg.closeSubpath();
    p.setBrush(alpha(lighter(canopy, 0.3), 0.6));
    p.drawPath(seg);
  }
  p.restore();
  p.setBrush(QColor(90, 70, 60));
  p.drawEllipse(top + QPointF(0, -w * 0.02), w * 0.025, w * 0.04);
}

void Kit::raincloud(QPointF c, double w, int drops)
{
  cloud(c, w, QColor(170, 182, 205));
  for (int i = 0; i < drops; ++i) {
    const QPointF d(c.x() - w * 0.35 + w * 0.7 * (i + 0.5) / drops + rng.range(-6, 6), c.y() + w * 0.3 + rng.range(0, w * 0.35));
    waterDrop(d, w * 0.035, QColor(110, 170, 230));
  }
}

void Kit::virus(QPointF c, double r, const QColor &col)
{
  for (int i = 0; i < 10; ++i) {
    const double a = i * kPi / 5 + 0.2;
    const QPointF tip = polar(c, r * 1.45, a);
    p.setPen(QPen(darker(col, 0.1), r * 0.14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(polar(c, r * 0.8, a), tip);
    p.setPen(Qt::NoPen);
    p.setBrush(lighter(col, 0.2));
    p.drawEllipse(tip, r * 0.18, r * 0.18);
  }
  QPainterPath body = circle(c, r);
  shaded(body, col, 0.3, 0.12);
  p.setBrush(alpha(darker(col, 0.15), 0.6));
  p.drawEllipse(c + QPointF(r * 0.3, r * 0.1), r * 0.16, r * 0.16);
  p.drawEllipse(c + QPointF(-r * 0.25, r * 0.35), r * 0.12, r * 0.12);
  p.drawEllipse(c + QPointF(-r * 0.1, -r * 0.35), r * 0.1, r * 0.1);
}

void Kit::scarf(QPointF c, double w, const QColor &a, const QColor &b)
{
  // a loosely coiled knitted scarf with a tassel end
  QPainterPath coil;
  coil.addEllipse(c, w * 0.45, w * 0.16);
  QPainterPath hole = ellipse(c + QPointF(0, -w * 0.02), w * 0.22, w * 0.06);
  QPainterPath tail;
  tail.moveTo(c + QPointF(w * 0.25, w * 0.05));
  tail.cubicTo(c + QPointF(w * 0.5, w * 0.2), c + QPointF(w * 0.6, w * 0.15), c + QPointF(w * 0.75, w * 0.2));
  tail.lineTo(c + QPointF(w * 0.78, w * 0.34));
  tail.cubicTo(c + QPointF(w * 0.55, w * 0.3), c + QPointF(w * 0.4, w * 0.3), c + QPointF(w * 0.12, w * 0.14));
  tail.closeSubpath();
  drop(coil.united(tail));
  shaded(tail, a);
  shaded(coil, a, 0.2, 0.12);
  p.setBrush(darker(a, 0.3));
  p.drawPath(hole);
  p.save();
  p.setClipPath(coil.united(tail).subtracted(hole), Qt::IntersectClip);
  p.setBrush(b);
  for (int i = 0; i < 5; ++i)
    p.drawRect(QRectF(c.x() - w * 0.5 + i * w * 0.28, c.y() - w, w * 0.09, w * 2));
  p.restore();
  p.setPen(QPen(b, 2.2, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 5; ++i)
    p.drawLine(c + QPointF(w * 0.765 + i * 0.0, w * (0.2 + i * 0.03)), c + QPointF(w * 0.86, w * (0.22 + i * 0.035)));
  p.setPen(Qt::NoPen);
}

void Kit::boat(QPointF c, double w, double tiltDeg)
{
  p.save();
  p.translate(c);
  p.rotate(tiltDeg);
  QPainterPath hull;
  hull.moveTo(-w / 2, -w * 0.05);
  hull.lineTo(w / 2, -w * 0.08);
  hull.cubicTo(QPointF(w * 0.42, w * 0.1), QPointF(w * 0.3, w * 0.16), QPointF(w * 0.2, w * 0.16));
  hull.lineTo(-w * 0.3, w * 0.16);
  hull.cubicTo(QPointF(-w * 0.38, w * 0.16), QPointF(-w * 0.46, w * 0.08), QPointF(-w / 2, -w * 0.05));
  QPainterPath cabin = roundRect(QRectF(-w * 0.22, -w * 0.26, w * 0.4, w * 0.22), 6);
  QPainterPath funnel = roundRect(QRectF(w * 0.02, -w * 0.42, w * 0.1, w * 0.18), 3);
  drop(hull.united(cabin).united(funnel), 0.8);
  shaded(funnel, QColor(230, 90, 80));
  shaded(cabin, QColor(250, 250, 252), 0.0, 0.1);
  p.setBrush(QColor(100, 170, 230));
  for (int i = 0; i < 3; ++i)
    p.drawEllipse(QPointF(-w * 0.14 + i * w * 0.11, -w * 0.15), w * 0.035, w * 0.035);
  shaded(hull, QColor(45, 100, 170), 0.2, 0.1);
  p.setBrush(QColor(250, 250, 252));
  p.drawRect(QRectF(-w / 2, -w * 0.06, w, w * 0.05));
  p.restore();
}

void Kit::waves(double y, double w, double amp, const QColor &col, int rows)
{
  for (int r = 0; r < rows; ++r) {
    const double yy = y + r * amp * 1.6;
    QPainterPath wv;
    wv.moveTo(-10, yy + 200);
    wv.lineTo(-10, yy);
    const double period = w / 5.0;
    for (double x = -10; x < w + period; x += period / 2) {
      wv.quadTo(QPointF(x + period / 4, yy - amp * ((int(x / (period / 2)) + r) % 2 ? 1 : -1)), QPointF(x + period / 2, yy));
    }
    wv.lineTo(w + 10, yy + 200);
    wv.closeSubpath();
    QColor cc = r == 0 ? lighter(col, 0.15) : (r == 1 ? col : darker(col, 0.12));
    p.setPen(Qt::NoPen);
    p.setBrush(vgrad(yy - amp, yy + 60, cc, darker(cc, 0.1)));
    p.drawPath(wv);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(alpha(kWhite, 0.5), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wv);
    p.setPen(Qt::NoPen);
  }
}

void Kit::swirl(QPointF c, double r, const QColor &col, double widthPx)
{
  QPainterPath s;
  const int n = 80;
  for (int i = 0; i <= n; ++i) {
    const double t = double(i) / n;
    const double a = t * 2.4 * 2 * kPi;
    const QPointF q = polar(c, r * t, a);
    if (i == 0)
      s.moveTo(q);
    else
      s.lineTo(q);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(col, widthPx, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(s);
  p.setPen(Qt::NoPen);
}

void Kit::pillow(QPointF c, double w, const QColor &col)
{
  const double h = w * 0.42;
  QPainterPath pl;
  pl.moveTo(c.x() - w / 2, c.y() - h / 2);
  pl.quadTo(c.x(), c.y() - h / 2 + h * 0.12, c.x() + w / 2, c.y() - h / 2);
  pl.quadTo(c.x() + w / 2 - w * 0.06, c.y(), c.x() + w / 2, c.y() + h / 2);
  pl.quadTo(c.x(), c.y() + h / 2 - h * 0.12, c.x() - w / 2, c.y() + h / 2);
  pl.quadTo(c.x() - w / 2 + w * 0.06, c.y(), c.x() - w / 2, c.y() - h / 2);
  drop(pl, 0.5);
  shaded(pl, col, 0.25, 0.1);
}

void Kit::bed(QPointF base, double w, const QColor &frame, const QColor &blanket)
{
  const double h = w * 0.35;
  QPainterPath head = roundRect(QRectF(base.x() - w / 2, base.y() - h * 1.45, w * 0.08, h * 1.45), 6);
  QPainterPath foot = roundRect(QRectF(base.x() + w / 2 - w * 0.06, base.y() - h * 0.95, w * 0.06, h * 0.95), 6);
  QPainterPath mattress = roundRect(QRectF(base.x() - w / 2 + w * 0.04, base.y() - h * 0.8, w * 0.92, h * 0.42), 8);
  QPainterPath blanketP;
  blanketP.moveTo(base.x() - w * 0.2, base.y() - h * 0.8);
  blanketP.cubicTo(QPointF(base.x(), base.y() - h * 0.9), QPointF(base.x() + w * 0.3, base.y() - h * 0.85), QPointF(base.x() + w * 0.45, base.y() - h * 0.82));
  blanketP.lineTo(base.x() + w * 0.46, base.y() - h * 0.25);
  blanketP.lineTo(base.x() - w * 0.2, base.y() - h * 0.25);
  blanketP.closeSubpath();
  QPainterPath legs;
  legs.addRect(QRectF(base.x() - w / 2 + w * 0.01, base.y() - h * 0.2, w * 0.05, h * 0.2));
  legs.addRect(QRectF(base.x() + w / 2 - w * 0.055, base.y() - h * 0.2, w * 0.045, h * 0.2));
  drop(head.united(foot).united(mattress).united(blanketP));
  shaded(legs, darker(frame, 0.2));
  shaded(head, frame, 0.2, 0.12);
  shaded(mattress, QColor(248, 248, 252), 0.0, 0.08);
  pillow(QPointF(base.x() - w * 0.32, base.y() - h * 0.9), w * 0.22, QColor(252, 252, 255));
  shaded(blanketP, blanket, 0.2, 0.12);
  p.save();
  p.setClipPath(blanketP, Qt::IntersectClip);
  p.setBrush(alpha(lighter(blanket, 0.4), 0.5));
  for (int i = 0; i < 6; ++i)
    p.drawRect(QRectF(base.x() - w * 0.2 + i * w * 0.12, base.y() - h, w * 0.03, h));
  p.setBrush(lighter(blanket, 0.5));
  p.drawRect(QRectF(base.x() - w * 0.2, base.y() - h, w * 0.06, h));
  p.restore();
  shaded(foot, frame, 0.2, 0.12);
}

void Kit::window(const QRectF &r, const QColor &frame, const QColor &skyTop, const QColor &skyBottom, bool night)
{
  QPainterPath outer = roundRect(r, 6);
  p.setPen(Qt::NoPen);
  p.setBrush(vgrad(r.top(), r.bottom(), skyTop, skyBottom));
  p.drawPath(outer);
  if (night) {
    p.save();
    p.setClipPath(outer, Qt::IntersectClip);
    for (int i = 0; i < 14; ++i)
      star(QPointF(rng.range(r.left() + 8, r.right() - 8), rng.range(r.top() + 8, r.bottom() - 8)), rng.range(1.5, 4),
           alpha(QColor(255, 245, 200), rng.range(0.6, 1.0)), 4);
    p.restore();
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(frame, 9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawRoundedRect(r, 6, 6);
  p.setPen(QPen(frame, 6));
  p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
  p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
  p.setPen(Qt::NoPen);
  p.setBrush(darker(frame, 0.1));
  p.drawRoundedRect(QRectF(r.left() - 10, r.bottom() + 2, r.width() + 20, 9), 3, 3);
}

void Kit::curtains(int w, int h, const QColor &col)
{
  for (int side : {-1, 1}) {
    QPainterPath c;
    const double x0 = side < 0 ? 0 : w;
    const double inner = side < 0 ? w * 0.2 : w * 0.8;
    c.moveTo(x0, 0);
    c.lineTo(inner + side * -10, 0);
    c.cubicTo(QPointF(inner, h * 0.3), QPointF(inner - side * w * 0.08, h * 0.55), QPointF(x0 - side * -w * 0.06, h * 0.62));
    c.cubicTo(QPointF(x0 - side * -w * 0.1, h * 0.75), QPointF(x0 - side * -w * 0.09, h * 0.9), QPointF(x0 - side * -w * 0.12, h));
    c.lineTo(x0, h);
    c.closeSubpath();
    softShadow(p, c, QPointF(side * -6, 6), 14, alpha(kShadow, 0.35));
    const QRectF b = c.boundingRect();
    QLinearGradient g(b.left(), 0, b.right(), 0);
    for (int i = 0; i <= 8; ++i)
      g.setColorAt(i / 8.0, i % 2 ? darker(col, 0.25) : lighter(col, 0.08));
    p.setBrush(g);
    p.drawPath(c);
    // tie-back
    p.setBrush(QColor(240, 190, 70));
    const double ty = h * 0.6;
    p.drawRoundedRect(QRectF(side < 0 ? 0 : w - w * 0.1, ty - 6, w * 0.1, 12), 5, 5);
  }
  // pelmet
  QPainterPath pel;
  pel.moveTo(0, 0);
  pel.lineTo(w, 0);
  pel.lineTo(w, h * 0.08);
  for (int i = 8; i > 0; --i)
    pel.quadTo(QPointF(w * (i - 0.5) / 8, h * 0.14), QPointF(w * (i - 1) / 8, h * 0.08));
  pel.closeSubpath();
  softShadow(p, pel, QPointF(0, 5), 10, alpha(kShadow, 0.3));
  shaded(pel, darker(col, 0.08), 0.15, 0.1);
  p.setBrush(QColor(240, 190, 70));
  p.drawRect(QRectF(0, h * 0.075, w, 3));
}

void Kit::spotlight(QPointF from, QPointF to, double spread, const QColor &col)
{
  const QPointF d = to - from;
  const double len = std::hypot(d.x(), d.y());
  const QPointF n(-d.y() / len, d.x() / len);
  QPainterPath beam;
  beam.moveTo(from + n * 6);
  beam.lineTo(to + n * spread);
  beam.lineTo(to - n * spread);
  beam.lineTo(from - n * 6);
  beam.closeSubpath();
  QLinearGradient g(from, to);
  g.setColorAt(0, alpha(col, 0.55));
  g.setColorAt(1, alpha(col, 0.12));
  softLayer(p, beam.boundingRect(), 10, QPointF(0, 0), 1.0, [&](QPainter &q) {
    q.setPen(Qt::NoPen);
    q.setBrush(g);
    q.drawPath(beam);
  });
  QRadialGradient pool(to, spread * 1.1);
  pool.setColorAt(0, alpha(col, 0.55));
  pool.setColorAt(1, alpha(col, 0));
  p.save();
  p.translate(to);
  p.scale(1, 0.28);
  p.translate(-to);
  p.setBrush(pool);
  p.drawEllipse(to, spread * 1.1, spread * 1.1);
  p.restore();
}

void Kit::lips(QPointF c, double w, bool blister)
{
  const double h = w * 0.42;
  QPainterPath upper;
  upper.moveTo(c.x() - w / 2, c.y());
  upper.cubicTo(QPointF(c.x() - w * 0.35, c.y() - h * 0.35), QPointF(c.x() - w * 0.2, c.y() - h * 0.62), QPointF(c.x() - w * 0.08, c.y() - h * 0.5));
  upper.quadTo(QPointF(c.x(), c.y() - h * 0.42), QPointF(c.x() + w * 0.08, c.y() - h * 0.5));
  upper.cubicTo(QPointF(c.x() + w * 0.2, c.y() - h * 0.62), QPointF(c.x() + w * 0.35, c.y() - h * 0.35), QPointF(c.x() + w / 2, c.y()));
  upper.cubicTo(QPointF(c.x() + w * 0.2, c.y() - h * 0.06), QPointF(c.x() - w * 0.2, c.y() - h * 0.06), QPointF(c.x() - w / 2, c.y()));
  QPainterPath lower;
  lower.moveTo(c.x() - w / 2, c.y());
  lower.cubicTo(QPointF(c.x() - w * 0.2, c.y() + h * 0.06), QPointF(c.x() + w * 0.2, c.y() + h * 0.06), QPointF(c.x() + w / 2, c.y()));
  lower.cubicTo(QPointF(c.x() + w * 0.3, c.y() + h * 0.62), QPointF(c.x() - w * 0.3, c.y() + h * 0.62), QPointF(c.x() - w / 2, c.y()));
  // skin around
  softPatch(c, w * 0.85, h * 1.45, QColor(246, 208, 182));
  drop(upper.united(lower), 0.3);
  shaded(upper, QColor(214, 92, 98), 0.1, 0.15);
  shaded(lower, QColor(228, 108, 112), 0.15, 0.12);
  p.setBrush(alpha(kWhite, 0.45));
  p.drawEllipse(c + QPointF(-w * 0.1, h * 0.25), w * 0.1, h * 0.06);
  p.setPen(QPen(QColor(170, 60, 70), 2));
  p.setBrush(Qt::NoBrush);
  QPainterPath line;
  line.moveTo(c.x() - w / 2, c.y());
  line.cubicTo(QPointF(c.x() - w * 0.2, c.y() + h * 0.02), QPointF(c.x() + w * 0.2, c.y() + h * 0.02), QPointF(c.x() + w / 2, c.y()));
  p.drawPath(line);
  p.setPen(Qt::NoPen);
  if (blister) {
    const QPointF b = c + QPointF(w * 0.36, -h * 0.32);
    QRadialGradient g(b, w * 0.12);
    g.setColorAt(0, QColor(240, 120, 120, 160));
    g.setColorAt(1, QColor(240, 120, 120, 0));
    p.setBrush(g);
    p.drawEllipse(b, w * 0.12, w * 0.12);
    for (int i = 0; i < 3; ++i) {
      const QPointF q = b + QPointF((i - 1) * w * 0.035, (i % 2) * -w * 0.03);
      QPainterPath v = circle(q, w * 0.028);
      shaded(v, QColor(255, 235, 220), 0.4, 0.1);
    }
  }
}

void Kit::swaddledBaby(QPointF c, double s, const QColor &blanket)
{
  QPainterPath wrap;
  wrap.moveTo(c.x() - s * 0.5, c.y() - s * 0.1);
  wrap.cubicTo(QPointF(c.x() - s * 0.5, c.y() - s * 0.55), QPointF(c.x() + s * 0.1, c.y() - s * 0.6), QPointF(c.x() + s * 0.55, c.y() - s * 0.25));
  wrap.cubicTo(QPointF(c.x() + s * 0.85, c.y() - s * 0.02), QPointF(c.x() + s * 0.8, c.y() + s * 0.35), QPointF(c.x() + s * 0.5, c.y() + s * 0.38));
  wrap.cubicTo(QPointF(c.x() + s * 0.1, c.y() + s * 0.42), QPointF(c.x() - s * 0.45, c.y() + s * 0.35), QPointF(c.x() - s * 0.5, c.y() - s * 0.1));
  drop(wrap);
  shaded(wrap, blanket, 0.25, 0.12);
  p.save();
  p.setClipPath(wrap, Qt::IntersectClip);
  p.setBrush(alpha(lighter(blanket, 0.5), 0.7));
  for (int i = 0; i < 9; ++i)
    star(QPointF(c.x() - s * 0.3 + (i % 3) * s * 0.35, c.y() - s * 0.2 + (i / 3) * s * 0.22), s * 0.04, alpha(kWhite, 0.7), 5);
  p.restore();
  QPainterPath fold;
  fold.moveTo(c.x() - s * 0.35, c.y() - s * 0.35);
  fold.cubicTo(QPointF(c.x(), c.y() - s * 0.15), QPointF(c.x() + s * 0.3, c.y() + s * 0.1), QPointF(c.x() + s * 0.62, c.y() + s * 0.3));
  p.setPen(QPen(darker(blanket, 0.15), s * 0.02, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(fold);
  p.setPen(Qt::NoPen);
  face(QPointF(c.x() - s * 0.4, c.y() - s * 0.08), s * 0.26, QColor(250, 214, 190), QColor(160, 110, 70), Hair::Tuft,
       Expression::Worried);
  // a hood around the face
  QPainterPath hood = circle(QPointF(c.x() - s * 0.38, c.y() - s * 0.1), s * 0.33).subtracted(circle(QPointF(c.x() - s * 0.42, c.y() - s * 0.07), s * 0.27));
  shaded(hood, lighter(blanket, 0.1), 0.25, 0.12);
}

void Kit::compressOnHead(QPointF c, double r, const QColor &col)
{
  QPainterPath band;
  band.moveTo(c.x() - r * 0.95, c.y() - r * 0.35);
  band.cubicTo(QPointF(c.x() - r * 0.5, c.y() - r * 0.62), QPointF(c.x() + r * 0.5, c.y() - r * 0.62), QPointF(c.x() + r * 0.95, c.y() - r * 0.35));
  band.lineTo(c.x() + r * 0.98, c.y() - r * 0.1);
  band.cubicTo(QPointF(c.x() + r * 0.5, c.y() - r * 0.36), QPointF(c.x() - r * 0.5, c.y() - r * 0.36), QPointF(c.x() - r * 0.98, c.y() - r * 0.1));
  band.closeSubpath();
  softShadow(p, band, QPointF(0, 4), 6, alpha(kShadow, 0.25));
  shaded(band, col, 0.25, 0.12);
  p.save();
  p.setClipPath(band, Qt::IntersectClip);
  p.setBrush(alpha(kWhite, 0.45));
  for (int i = 0; i < 5; ++i)
    p.drawRect(QRectF(c.x() - r + i * r * 0.45, c.y() - r, r * 0.1, r));
  p.restore();
}

// -------------------------------------------------------------------- figures

void Kit::face(QPointF c, double r, const QColor &skin, const QColor &hairCol, Hair hair, Expression ex)
{
  // hair behind the head
  if (hair == Hair::Long || hair == Hair::Bob) {
    QPainterPath back;
    const double len = hair == Hair::Long ? r * 1.5 : r * 0.85;
    back.moveTo(c.x() - r * 1.08, c.y());
    back.cubicTo(QPointF(c.x() - r * 1.2, c.y() - r * 1.4), QPointF(c.x() + r * 1.2, c.y() - r * 1.4), QPointF(c.x() + r * 1.08, c.y()));
    back.lineTo(c.x() + r * 1.1, c.y() + len);
    back.quadTo(QPointF(c.x(), c.y() + len + r * 0.1), QPointF(c.x() - r * 1.1, c.y() + len));
    back.closeSubpath();
    shaded(back, darker(hairCol, 0.08), 0.15, 0.15);
  }
  if (hair == Hair::Bun) {
    QPainterPath bun = circle(c + QPointF(0, -r * 1.05), r * 0.42);
    shaded(bun, hairCol, 0.2, 0.15);
  }
  // ears
  p.setBrush(darker(skin, 0.05));
  p.drawEllipse(c + QPointF(-r * 0.97, r * 0.08), r * 0.17, r * 0.22);
  p.drawEllipse(c + QPointF(r * 0.97, r * 0.08), r * 0.17, r * 0.22);
  QPainterPath head = ellipse(c, r, r * 1.02);
  QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.35), r * 1.5);
  g.setColorAt(0, lighter(skin, 0.15));
  g.setColorAt(0.7, skin);
  g.setColorAt(1, darker(skin, 0.1));
  p.setBrush(g);
  p.drawPath(head);
  // hair on top
  QPainterPath top;
  switch (hair) {
  case Hair::Short:
  case Hair::Bun:
  case Hair::Long:
  case Hair::Bob:
    top.moveTo(c.x() - r * 1.02, c.y() + r * 0.05);
    top.cubicTo(QPointF(c.x() - r * 1.15, c.y() - r * 1.25), QPointF(c.x() + r * 1.15, c.y() - r * 1.3), QPointF(c.x() + r * 1.02, c.y() + r * 0.05));
    top.cubicTo(QPointF(c.x() + r * 0.9, c.y() - r * 0.45), QPointF(c.x() + r * 0.3, c.y() - r * 0.6), QPointF(c.x() - r * 0.1, c.y() - r * 0.52));
    if (hair == Hair::Short)
      top.cubicTo(QPointF(c.x() - r * 0.5, c.y() - r * 0.45), QPointF(c.x() - r * 0.85, c.y() - r * 0.35), QPointF(c.x() - r * 1.02, c.y() + r * 0.05));
    else
      top.cubicTo(QPointF(c.x() - r * 0.6, c.y() - r * 0.35), QPointF(c.x() - r * 0.95, c.y() - r * 0.1), QPointF(c.x() - r * 1.02, c.y() + r * 0.05));
    top.closeSubpath();
    break;
  case Hair::Curly:
    for (int i = 0; i < 9; ++i) {
      const double a = kPi + i * kPi / 8;
      top.addEllipse(polar(c + QPointF(0, -r * 0.08), r * 0.92, a), r * 0.3, r * 0.3);
    }
    top.addEllipse(c + QPointF(0, -r * 0.55), r * 0.7, r * 0.4);
    top.setFillRule(Qt::WindingFill);
    top = top.simplified();
    break;
  case Hair::Tuft:
    top.moveTo(c.x() - r * 0.15, c.y() - r * 0.95);
    top.cubicTo(QPointF(c.x() - r * 0.1, c.y() - r * 1.35), QPointF(c.x() + r * 0.3, c.y() - r * 1.3), QPointF(c.x() + r * 0.2, c.y() - r * 1.1));
    top.cubicTo(QPointF(c.x() + r * 0.1, c.y() - r * 1.2), QPointF(c.x() + r * 0.05, c.y() - r * 1.0), QPointF(c.x() + r * 0.15, c.y() - r * 0.95));
    top.closeSubpath();
    break;
  case Hair::Bald:
    break;
  }
  if (!top.isEmpty())
    shaded(top, hairCol, 0.2, 0.15);
  // features
  const QColor ink(70, 50, 55);
  const double ey = c.y() + r * 0.05, ex1 = c.x() - r * 0.36, ex2 = c.x() + r * 0.36;
  p.setPen(Qt::NoPen);
  p.setBrush(alpha(QColor(240, 120, 120), ex == Expression::Unwell ? 0.55 : 0.32));
  p.drawEllipse(QPointF(c.x() - r * 0.55, c.y() + r * 0.35), r * 0.17, r * 0.11);
  p.drawEllipse(QPointF(c.x() + r * 0.55, c.y() + r * 0.35), r * 0.17, r * 0.11);
  const bool closed = ex == Expression::Asleep || ex == Expression::Unwell || ex == Expression::Content;
  if (closed) {
    p.setPen(QPen(ink, r * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (double x : {ex1, ex2}) {
      QPainterPath lid;
      if (ex == Expression::Content) {  // smiling closed eyes
        lid.moveTo(x - r * 0.13, ey + r * 0.03);
        lid.quadTo(x, ey - r * 0.12, x + r * 0.13, ey + r * 0.03);
      } else {
        lid.moveTo(x - r * 0.13, ey);
        lid.quadTo(x, ey + r * 0.1, x + r * 0.13, ey);
      }
      p.drawPath(lid);
    }
    p.setPen(Qt::NoPen);
  } else {
    for (double x : {ex1, ex2}) {
      p.setBrush(ink);
      p.drawEllipse(QPointF(x, ey), r * 0.09, r * 0.11);
      p.setBrush(kWhite);
      p.drawEllipse(QPointF(x - r * 0.03, ey - r * 0.04), r * 0.03, r * 0.03);
    }
  }
  if (ex == Expression::Worried || ex == Expression::Unwell) {
    p.setPen(QPen(alpha(ink, 0.8), r * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(ex1 - r * 0.12, ey - r * 0.22), QPointF(ex1 + r * 0.1, ey - r * 0.3));
    p.drawLine(QPointF(ex2 + r * 0.12, ey - r * 0.22), QPointF(ex2 - r * 0.1, ey - r * 0.3));
    p.setPen(Qt::NoPen);
  }
  // nose
  p.setBrush(alpha(darker(skin, 0.2), 0.6));
  p.drawEllipse(QPointF(c.x(), c.y() + r * 0.26), r * 0.07, r * 0.05);
  // mouth
  p.setPen(QPen(ink, r * 0.065, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath m;
  const double my = c.y() + r * 0.5;
  switch (ex) {
  case Expression::Smile:
    p.setPen(Qt::NoPen);
    m.moveTo(c.x() - r * 0.24, my - r * 0.03);
    m.quadTo(c.x(), my + r * 0.32, c.x() + r * 0.24, my - r * 0.03);
    m.closeSubpath();
    p.setBrush(QColor(180, 70, 80));
    p.drawPath(m);
    p.setBrush(kWhite);
    p.drawRect(QRectF(c.x() - r * 0.17, my - r * 0.02, r * 0.34, r * 0.06));
    break;
  case Expression::Content:
  case Expression::Baby:
    m.moveTo(c.x() - r * 0.18, my);
    m.quadTo(c.x(), my + r * 0.16, c.x() + r * 0.18, my);
    p.drawPath(m);
    break;
  case Expression::Asleep:
    m.moveTo(c.x() - r * 0.1, my + r * 0.04);
    m.quadTo(c.x(), my + r * 0.09, c.x() + r * 0.1, my + r * 0.04);
    p.drawPath(m);
    break;
  case Expression::Unwell:
  case Expression::Worried:
    m.moveTo(c.x() - r * 0.16, my + r * 0.08);
    m.quadTo(c.x(), my - r * 0.04, c.x() + r * 0.16, my + r * 0.08);
    p.drawPath(m);
    break;
  }
  p.setPen(Qt::NoPen);
}

std::pair<QPointF, QPointF> Kit::shoulders(QPointF feet, double h, bool child)
{
  const double shoulderY = feet.y() - h * (child ? 0.66 : 0.72);
  const double sw = h * (child ? 0.17 : 0.19);
  return {QPointF(feet.x() - sw * 0.82, shoulderY + h * 0.03), QPointF(feet.x() + sw * 0.82, shoulderY + h * 0.03)};
}

void Kit::arm(QPointF shoulder, QPointF elbow, QPointF hand, double width, const QColor &sleeve, const QColor &skin, double sleeveEnd)
{
  QPainterPath a;
  a.moveTo(shoulder);
  a.quadTo(elbow, hand);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(skin, width * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(a);
  // the sleeve covers the upper part of the arm
  QPainterPath s;
  s.moveTo(shoulder);
  const int n = 20;
  for (int i = 1; i <= n; ++i) {
    const double t = sleeveEnd * i / n;
    s.lineTo((1 - t) * (1 - t) * shoulder + 2 * (1 - t) * t * elbow + t * t * hand);
  }
  p.setPen(QPen(sleeve, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(s);
  p.setPen(QPen(alpha(darker(sleeve, 0.2), 0.5), width * 0.25, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(s.translated(width * 0.2, width * 0.2));
  p.setPen(Qt::NoPen);
  p.setBrush(skin);
  p.drawEllipse(hand, width * 0.5, width * 0.5);
}

void Kit::figure(QPointF feet, double h, const QColor &skin, const QColor &hairCol, Hair hair, const QColor &top,
                 const QColor &bottom, Expression ex, bool skirt, bool child)
{
  const double headR = h * (child ? 0.16 : 0.13);
  const double shoulderY = feet.y() - h * (child ? 0.66 : 0.72), hipY = feet.y() - h * (child ? 0.34 : 0.38);
  const double sw = h * (child ? 0.17 : 0.19);  // half shoulder width
  // legs, tapering a little towards the ankle
  const QColor shoe(70, 60, 70);
  auto legPath = [&](double cx, double top, double wTop, double wBottom) {
    QPainterPath l;
    l.moveTo(cx - wTop / 2, top);
    l.cubicTo(QPointF(cx - wTop / 2, top + (feet.y() - top) * 0.5), QPointF(cx - wBottom / 2, feet.y() - (feet.y() - top) * 0.3),
              QPointF(cx - wBottom / 2, feet.y() - 3));
    l.quadTo(QPointF(cx, feet.y() + 2), QPointF(cx + wBottom / 2, feet.y() - 3));
    l.cubicTo(QPointF(cx + wBottom / 2, feet.y() - (feet.y() - top) * 0.3), QPointF(cx + wTop / 2, top + (feet.y() - top) * 0.5),
              QPointF(cx + wTop / 2, top));
    l.closeSubpath();
    return l;
  };
  if (skirt) {
    QPainterPath legs = legPath(feet.x() - sw * 0.33, hipY, sw * 0.36, sw * 0.26);
    legs.addPath(legPath(feet.x() + sw * 0.33, hipY, sw * 0.36, sw * 0.26));
    p.setBrush(vgrad(hipY, feet.y(), skin, darker(skin, 0.08)));
    p.drawPath(legs);
  } else {
    QPainterPath legs = legPath(feet.x() - sw * 0.3, hipY - 4, sw * 0.56, sw * 0.44);
    legs.addPath(legPath(feet.x() + sw * 0.3, hipY - 4, sw * 0.56, sw * 0.44));
    legs.setFillRule(Qt::WindingFill);
    shaded(legs.simplified(), bottom, 0.15, 0.12);
    // the seam between the legs
    p.setPen(QPen(alpha(darker(bottom, 0.3), 0.5), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(feet.x(), hipY + h * 0.04), QPointF(feet.x(), hipY + h * 0.1));
    p.setPen(Qt::NoPen);
  }
  p.setBrush(shoe);
  p.drawEllipse(QPointF(feet.x() - sw * 0.36, feet.y()), sw * 0.34, sw * 0.15);
  p.drawEllipse(QPointF(feet.x() + sw * 0.36, feet.y()), sw * 0.34, sw * 0.15);
  // body: rounded shoulders, a gentle waist, a soft hem
  const double x = feet.x();
  const double waistY = skirt ? hipY - h * 0.08 : hipY - h * 0.12;
  QPainterPath body;
  body.moveTo(x - sw * 0.5, shoulderY);
  body.quadTo(QPointF(x, shoulderY + h * 0.035), QPointF(x + sw * 0.5, shoulderY));   // neckline
  body.cubicTo(QPointF(x + sw * 0.9, shoulderY - h * 0.004), QPointF(x + sw * 1.03, shoulderY + h * 0.03), QPointF(x + sw * 1.0, shoulderY + h * 0.09));
  if (skirt) {
    body.cubicTo(QPointF(x + sw * 0.96, shoulderY + h * 0.16), QPointF(x + sw * 0.74, waistY - h * 0.06), QPointF(x + sw * 0.76, waistY));
    body.cubicTo(QPointF(x + sw * 0.8, waistY + h * 0.08), QPointF(x + sw * 1.25, hipY + h * 0.06), QPointF(x + sw * 1.32, hipY + h * 0.12));
    body.cubicTo(QPointF(x + sw * 0.9, hipY + h * 0.17), QPointF(x - sw * 0.9, hipY + h * 0.17), QPointF(x - sw * 1.32, hipY + h * 0.12));
    body.cubicTo(QPointF(x - sw * 1.25, hipY + h * 0.06), QPointF(x - sw * 0.8, waistY + h * 0.08), QPointF(x - sw * 0.76, waistY));
    body.cubicTo(QPointF(x - sw * 0.74, waistY - h * 0.06), QPointF(x - sw * 0.96, shoulderY + h * 0.16), QPointF(x - sw * 1.0, shoulderY + h * 0.09));
  } else {
    body.cubicTo(QPointF(x + sw * 0.98, shoulderY + h * 0.18), QPointF(x + sw * 0.84, waistY - h * 0.04), QPointF(x + sw * 0.86, waistY));
    body.cubicTo(QPointF(x + sw * 0.88, waistY + h * 0.06), QPointF(x + sw * 0.9, hipY), QPointF(x + sw * 0.88, hipY + h * 0.02));
    body.quadTo(QPointF(x, hipY + h * 0.06), QPointF(x - sw * 0.88, hipY + h * 0.02));
    body.cubicTo(QPointF(x - sw * 0.9, hipY), QPointF(x - sw * 0.88, waistY + h * 0.06), QPointF(x - sw * 0.86, waistY));
    body.cubicTo(QPointF(x - sw * 0.84, waistY - h * 0.04), QPointF(x - sw * 0.98, shoulderY + h * 0.18), QPointF(x - sw * 1.0, shoulderY + h * 0.09));
  }
  body.cubicTo(QPointF(x - sw * 1.03, shoulderY + h * 0.03), QPointF(x - sw * 0.9, shoulderY - h * 0.004), QPointF(x - sw * 0.5, shoulderY));
  body.closeSubpath();
  shaded(body, top, 0.18, 0.14);
  // a soft fold at the waist and a lighter collar line
  p.save();
  p.setClipPath(body, Qt::IntersectClip);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(alpha(darker(top, 0.25), 0.35), std::max(1.0, h * 0.006), Qt::SolidLine, Qt::RoundCap));
  QPainterPath fold;
  fold.moveTo(x - sw * 0.7, waistY + h * 0.01);
  fold.quadTo(QPointF(x, waistY + h * 0.035), QPointF(x + sw * 0.7, waistY + h * 0.01));
  p.drawPath(fold);
  p.setPen(QPen(alpha(lighter(top, 0.4), 0.6), std::max(1.2, h * 0.008), Qt::SolidLine, Qt::RoundCap));
  QPainterPath collar;
  collar.moveTo(x - sw * 0.5, shoulderY + h * 0.004);
  collar.quadTo(QPointF(x, shoulderY + h * 0.04), QPointF(x + sw * 0.5, shoulderY + h * 0.004));
  p.drawPath(collar);
  p.setPen(Qt::NoPen);
  p.restore();
  // neck and head
  p.setBrush(darker(skin, 0.08));
  p.drawRect(QRectF(feet.x() - headR * 0.3, shoulderY - headR * 0.5, headR * 0.6, headR * 0.6));
  face(QPointF(feet.x(), shoulderY - headR * 1.1), headR, skin, hairCol, hair, ex);
}

} // namespace art
