// Draws resources/Dazedoval.jpg, the profile sketch of the 18 mm oval cutter (450 x 186
// pixels). Run once when the sketch changes; the build uses the committed picture.
//
//   g++ -std=c++20 -fPIC scripts/draw_oval_cutter.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_oval_cutter
//   QT_QPA_PLATFORM=offscreen /tmp/draw_oval_cutter resources/Dazedoval.jpg
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kPxPerMm = 7.0;  // drawing scale of the profile
const QColor kInk(20, 30, 60);
const QColor kDim(170, 30, 30);
const QColor kAxis(90, 110, 140);

// A dimension arrow head at `tip`, pointing along (dx, dy).
void Arrow(QPainter& p, QPointF tip, double dx, double dy) {
  const double n = std::hypot(dx, dy);
  dx /= n;
  dy /= n;
  QPolygonF head;
  head << tip << tip - QPointF(7 * dx - 2.5 * dy, 7 * dy + 2.5 * dx) << tip - QPointF(7 * dx + 2.5 * dy, 7 * dy - 2.5 * dx);
  p.setBrush(p.pen().color());
  p.drawPolygon(head);
  p.setBrush(Qt::NoBrush);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.jpg\n", argv[0]);
    return 2;
  }
  QImage image(450, 186, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  // Profile: tool axis vertical at x = ax, shank up, cutting head down.
  const double ax = 100;
  const double headR = 9.0 * kPxPerMm;   // 18 mm diameter
  const double shankR = 5.0 * kPxPerMm;  // 10 mm shank
  const double headTop = 92, headSide = 112;
  const double arcR = 10.0 * kPxPerMm;   // the oval tip: an arc of about R10
  const double sag = arcR - std::sqrt(arcR * arcR - headR * headR);
  const double arcCentreY = headSide + sag - arcR;  // centre above the tip

  QPainterPath body;
  body.moveTo(ax - shankR, 12);
  body.lineTo(ax + shankR, 12);
  body.lineTo(ax + shankR, headTop - 14);
  body.lineTo(ax + headR, headTop);
  body.lineTo(ax + headR, headSide);
  const double a0 = std::asin(headR / arcR) * 180 / M_PI;  // half angle of the tip arc
  body.arcTo(QRectF(ax - arcR, arcCentreY - arcR, 2 * arcR, 2 * arcR), -90 + a0, -2 * a0);
  body.lineTo(ax - headR, headTop);
  body.lineTo(ax - shankR, headTop - 14);
  body.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(215, 222, 235));
  p.drawPath(body);
  // Hatching of the carbide head.
  p.save();
  p.setClipPath(body);
  p.setPen(QPen(QColor(160, 170, 190), 1));
  for (int k = -200; k < 200; k += 7) p.drawLine(QPointF(ax + k, headTop - 14), QPointF(ax + k + 60, headSide + sag + 2));
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 2));
  p.drawPath(body);
  p.setPen(QPen(kInk, 1));
  p.drawLine(QPointF(ax - shankR, headTop - 14), QPointF(ax + shankR, headTop - 14));

  // Tool axis.
  p.setPen(QPen(kAxis, 1, Qt::DashDotLine));
  p.drawLine(QPointF(ax, 4), QPointF(ax, 182));

  QFont font("DejaVu Sans");
  font.setPixelSize(11);
  p.setFont(font);

  // Diameter 18 above the head.
  p.setPen(QPen(kDim, 1));
  const double dimY = 62;
  p.drawLine(QPointF(ax - headR, headTop - 2), QPointF(ax - headR, dimY - 4));
  p.drawLine(QPointF(ax + headR, headTop - 2), QPointF(ax + headR, dimY - 4));
  p.drawLine(QPointF(ax - headR, dimY), QPointF(ax + headR, dimY));
  Arrow(p, QPointF(ax - headR, dimY), -1, 0);
  Arrow(p, QPointF(ax + headR, dimY), 1, 0);
  p.fillRect(QRectF(ax - 18, dimY - 13, 36, 12), Qt::white);
  p.drawText(QRectF(ax - 18, dimY - 14, 36, 13), Qt::AlignCenter, QString::fromUtf8("φ18"));

  // Tip arc radius, a leader from the arc's centre to the arc.
  const QPointF centre(ax, arcCentreY);
  const double lead = 28 * M_PI / 180;
  const QPointF onArc(ax - arcR * std::sin(lead), arcCentreY + arcR * std::cos(lead));
  p.setPen(QPen(kDim, 1, Qt::DashLine));
  p.drawLine(centre, onArc);
  p.setPen(QPen(kDim, 1));
  Arrow(p, onArc, onArc.x() - centre.x(), onArc.y() - centre.y());
  p.drawLine(onArc, onArc + QPointF(-30, 16));
  p.drawText(QPointF(onArc.x() - 62, onArc.y() + 24), QString::fromUtf8("R≈10 tip"));

  // Notes and the cusp left between two passes.
  QFont title = font;
  title.setPixelSize(13);
  title.setBold(true);
  p.setFont(title);
  p.setPen(kInk);
  p.drawText(QPointF(216, 22), QString::fromUtf8("Dazed Oval cutter  φ18"));
  p.setFont(font);
  const char* notes[] = {"Tip: oval arc, R ≈ 10 mm", "Pitch 0.5 mm  →  cusp  3 µm", "Pitch 1.0 mm  →  cusp 14 µm",
                         "Pitch 2.0 mm  →  cusp 32 µm", "Surface tilt 3° or less"};
  for (int k = 0; k < 5; ++k) p.drawText(QPointF(216, 44 + 16 * k), QString::fromUtf8(notes[k]));

  // Two neighbouring passes over the surface: arcs of radius r a pitch p apart leave a cusp
  // of height h between them. Drawn out of scale, with y down.
  const double sx = 262, lowY = 160, r = 60, half = 26;  // first centre x, lowest points, radius, p / 2
  const double cy = lowY - r;                            // centre height of both arcs
  const double cuspY = cy + std::sqrt(r * r - half * half);
  // Only the surface left by the two passes: each arc up to the cusp.
  auto deg = [&](double x, double cx) { return -std::acos((x - cx) / r) * 180 / M_PI; };
  auto pass = [&](double cx, double from, double to) {
    const double a1 = deg(from, cx), a2 = deg(to, cx);
    p.drawArc(QRectF(cx - r, cy - r, 2 * r, 2 * r), static_cast<int>(a1 * 16), static_cast<int>((a2 - a1) * 16));
  };
  p.setPen(QPen(kInk, 1.5));
  pass(sx, sx - half - 16, sx + half);
  pass(sx + 2 * half, sx + half, sx + 3 * half + 16);
  p.setPen(QPen(kDim, 1));
  p.drawLine(QPointF(sx, lowY + 8), QPointF(sx + 2 * half, lowY + 8));
  Arrow(p, QPointF(sx, lowY + 8), -1, 0);
  Arrow(p, QPointF(sx + 2 * half, lowY + 8), 1, 0);
  p.drawText(QPointF(sx + half - 3, lowY + 20), "p");
  const double hx = sx + 3 * half + 26;
  p.setPen(QPen(kDim, 1, Qt::DotLine));
  p.drawLine(QPointF(sx + half + 3, cuspY), QPointF(hx + 4, cuspY));
  p.drawLine(QPointF(sx + 2 * half + 3, lowY), QPointF(hx + 4, lowY));
  p.setPen(QPen(kDim, 1));
  p.drawLine(QPointF(hx, cuspY - 10), QPointF(hx, cuspY));
  p.drawLine(QPointF(hx, lowY + 10), QPointF(hx, lowY));
  Arrow(p, QPointF(hx, cuspY), 0, 1);
  Arrow(p, QPointF(hx, lowY), 0, -1);
  p.drawText(QPointF(hx + 8, (cuspY + lowY) / 2 + 4), QString::fromUtf8("h = p² / 8R"));

  p.end();
  if (!image.save(argv[1], "JPG", 92)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
