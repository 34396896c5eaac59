// The picture's canvas against QPainter: our own one-pixel rasterizer and the painting in
// bands on every core give the pictures QPainter gives for the same primitives.
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>

#include "AppFixture.h"
#include "RedrawSettings.h"
#include "app/widgets/PictureBox.h"
#include "app/painting/PainterCanvas.h"
#include "app/painting/PainterPrim.h"
#include "app/painting/RasterCanvas.h"
#include "core/trace/RecordingCanvas.h"

using namespace kavrel;

namespace {

// Our picture may differ from QPainter's in at most one pixel in a thousand of those painted.
void ExpectLikeQPainter(const QImage& ours, const QImage& reference, const QImage& before, const char* what) {
  const long diff = DifferingPixels(ours, reference), written = std::max(1L, DifferingPixels(before, reference));
  if (diff) qWarning("%s: %ld of %ld painted pixels differ from QPainter's", what, diff, written);
  QVERIFY2(diff * 1000 <= written, what);
}

// A canvas whose millimetres are its pixels, y down.
template <class C>
void PixelScale(C& c) {
  c.SetScale(0, 0, c.PixelWidth(), c.PixelHeight());
}

// Draws the same primitives on our canvas and on QPainter's, from the same background.
void DrawBoth(RasterCanvas& ours, PainterCanvas& qp, const std::function<void(Canvas&)>& draw) {
  for (Canvas* c : {static_cast<Canvas*>(&ours), static_cast<Canvas*>(&qp)}) {
    c->SetDrawMode(DrawMode::Copy);
    c->SetLineStyle(LineStyle::Solid);
    c->SetDrawWidth(1);
    draw(*c);
  }
}

enum class Ends { Inside, OneFarOut, BothFarOut, Short, Zero };

struct Line {
  double x1, y1, x2, y2;
  Color color;
};

std::vector<Line> RandomLines(Ends ends, int n, int w, int h, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> inX(-3, w + 3), inY(-3, h + 3), far(-12.0, 12.0), shortStep(-2, 2);
  std::vector<Line> lines;
  for (int k = 0; k < n; ++k) {
    Line l{inX(rng), inY(rng), 0, 0, RGB(rng() % 256, rng() % 256, rng() % 256)};
    switch (ends) {
      case Ends::Inside: l.x2 = inX(rng); l.y2 = inY(rng); break;
      case Ends::OneFarOut: l.x2 = far(rng) * w; l.y2 = far(rng) * h; break;
      case Ends::BothFarOut:
        l.x1 = far(rng) * w; l.y1 = far(rng) * h; l.x2 = far(rng) * w; l.y2 = far(rng) * h;
        break;
      case Ends::Short: l.x2 = l.x1 + shortStep(rng) * (k % 3 ? 1 : 0.01); l.y2 = l.y1 + shortStep(rng); break;
      case Ends::Zero: l.x2 = l.x1; l.y2 = l.y1; break;
    }
    if (k % 2) {
      std::swap(l.x1, l.x2);
      std::swap(l.y1, l.y2);
    }
    lines.push_back(l);
  }
  return lines;
}

// A background that is not plain, so that exclusive-or shows what lies under it.
void Stripes(Canvas& c) {
  c.Clear(RGB(20, 40, 60));
  for (int y = 0; y < c.PixelHeight(); y += 3) c.Line(0, y + 0.5, c.PixelWidth(), y + 0.5, RGB(200, 100, 7 * y % 256));
}

// Draws on our canvas (painted by `workers`) and on QPainter's, both over stripes: how many
// pixels differ.
long DifferFromQPainter(int w, int h, int workers, const std::function<void(Canvas&)>& draw) {
  RasterCanvas ours(w, h, workers);
  PainterCanvas qp(w, h);
  PixelScale(ours);
  PixelScale(qp);
  DrawBoth(ours, qp, Stripes);
  DrawBoth(ours, qp, draw);
  return DifferingPixels(ours.Image(), qp.Image());
}

// Lines, points, circles and arcs of every width, style and mode.
void RandomMix(Canvas& c, unsigned seed, int n) {
  std::mt19937 rng(seed);
  const double w = c.PixelWidth(), h = c.PixelHeight();
  std::uniform_real_distribution<double> x(-0.3 * w, 1.3 * w), y(-0.3 * h, 1.3 * h), u(0, 1);
  for (int k = 0; k < n; ++k) {
    c.SetDrawWidth(u(rng) < 0.7 ? 1 : 2 + static_cast<int>(rng() % 3));
    c.SetLineStyle(static_cast<LineStyle>(rng() % 3));
    c.SetDrawMode(u(rng) < 0.5 ? DrawMode::Copy : DrawMode::Xor);
    const Color col = RGB(rng() % 256, rng() % 256, rng() % 256);
    const double r = u(rng) < 0.7 ? 1 + 20 * u(rng) : 0.7 * h * u(rng);
    switch (rng() % 5) {
      case 0:
      case 1: c.Line(x(rng), y(rng), x(rng), y(rng), col); break;
      case 2: c.Point(x(rng), y(rng), col); break;
      case 3: c.Circle(x(rng), y(rng), r, col); break;
      case 4: c.Arc(x(rng), y(rng), r, col, 6.3 * u(rng), 6.3 * u(rng)); break;
    }
  }
}

}  // namespace

class RasterTest : public QObject {
  Q_OBJECT
 private slots:
  void onePixelLinesAndPointsAsQPainter_data();
  void onePixelLinesAndPointsAsQPainter();
  void everyPrimitiveInBandsAsQPainter();
  void ellipseOutlinesExactlyAsQPainter();
  void wideLinesExactlyAsQPainter();
  void exclusiveOrTwiceRestoresThePicture();
  void whatCannotReachThePictureIsDropped();
  void outlinesPassingByPaintNothingThere();
  void bandsPickTheirItems();
  void benchmarkSettingsPaintAsQPainter();
  void windowShowsThePicture();
};

void RasterTest::onePixelLinesAndPointsAsQPainter_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("ends");
  const char* styles[] = {"solid", "dot", "dash-dot"};
  const char* modes[] = {"copy", "xor"};
  const char* ends[] = {"inside", "one end far out", "both ends far out", "short", "zero length"};
  for (int s = 0; s < 3; ++s)
    for (int m = 0; m < 2; ++m)
      for (int e = 0; e < 5; ++e)
        QTest::addRow("%s %s %s", styles[s], modes[m], ends[e]) << s << m << e;
}

void RasterTest::onePixelLinesAndPointsAsQPainter() {
  QFETCH(int, style);
  QFETCH(int, mode);
  QFETCH(int, ends);
  constexpr int W = 301, H = 187;
  RasterCanvas ours(W, H, 5);
  PainterCanvas qp(W, H);
  PixelScale(ours);
  PixelScale(qp);
  const auto lines = RandomLines(static_cast<Ends>(ends), 1500, W, H, 1000u + style * 10 + mode * 100 + ends);
  DrawBoth(ours, qp, Stripes);
  const QImage before = qp.Image().copy();
  DrawBoth(ours, qp, [&](Canvas& c) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> px(-2, W + 2), py(-2, H + 2);
    c.SetLineStyle(static_cast<LineStyle>(style));
    c.SetDrawMode(mode ? DrawMode::Xor : DrawMode::Copy);
    for (const Line& l : lines) c.Line(l.x1, l.y1, l.x2, l.y2, l.color);
    for (int k = 0; k < 300; ++k) c.Point(px(rng), py(rng), RGB(k, 255 - k % 256, 99));
  });
  ExpectLikeQPainter(ours.Image(), qp.Image(), before, QTest::currentDataTag());
}

void RasterTest::everyPrimitiveInBandsAsQPainter() {
  // Circles, arcs and wide pens go to QPainter; those reaching over several bands are
  // painted whole by one worker or clipped band by band. Any number of bands gives QPainter's
  // picture.
  constexpr int W = 257, H = 203;
  PainterCanvas qp(W, H);
  PixelScale(qp);
  Stripes(qp);
  const QImage before = qp.Image().copy();
  RandomMix(qp, 42, 2500);
  for (int workers : {1, 2, 5, 16, 64}) {
    RasterCanvas ours(W, H, workers);
    PixelScale(ours);
    Stripes(ours);
    RandomMix(ours, 42, 2500);
    ExpectLikeQPainter(ours.Image(), qp.Image(), before, qPrintable(QString("%1 workers").arg(workers)));
  }
  // Drawn on a list beside the picture and added to it whole, copied or referred to: its
  // painter primitives fill several of the list's chunks.
  ListCanvas side(W, H);
  PixelScale(side);
  RandomMix(side, 42, 2500);
  QVERIFY(side.List().PainterCount() > 4 * PaintList::kPainterChunk);
  for (bool copy : {true, false}) {
    RasterCanvas ours(W, H, 5);
    PixelScale(ours);
    Stripes(ours);
    if (copy)
      ours.Append(side.List());
    else
      ours.Refer(side.List());
    ExpectLikeQPainter(ours.Image(), qp.Image(), before, copy ? "copied" : "referred to");
  }
}

void RasterTest::ellipseOutlinesExactlyAsQPainter() {
  // One-pixel outlines inside the picture are our own: tool marks of a pixel or two, circles
  // and ellipses up to a hundred pixels across, centres anywhere or on half and quarter
  // pixels (and so some on whole pixels, which QPainter paints another way), copied and
  // exclusive-ored, over bands that cut them. Each batch must give QPainter's pixels exactly.
  constexpr int W = 230, H = 170;
  std::mt19937 rng(2024);
  std::uniform_real_distribution<double> u(0, 1);
  for (int batch = 0; batch < 60; ++batch) {
    std::vector<std::array<double, 5>> shapes;
    for (int k = 0; k < 40; ++k) {
      const int size = (batch + k) % 3;
      double rx = size == 0 ? 0.5 + 3 * u(rng) : size == 1 ? 3 + 25 * u(rng) : 10 + 45 * u(rng);
      double ry = k % 4 == 0 ? 0.5 + 45 * u(rng) : rx;
      if (k == 13) rx = ry = 400 + 2000 * u(rng);
      double cx = rx + 2 + u(rng) * (W - 2 * rx - 5), cy = ry + 2 + u(rng) * (H - 2 * ry - 5);
      if (k % 5 == 0) {
        cx = std::round(cx * 2) / 2;
        cy = std::round(cy * 4) / 4;
      }
      if (k % 7 == 6) {
        // Reaching past an edge of the picture, or round it (a pipe's outline seen close up).
        cx = -rx + u(rng) * (W + 2 * rx);
        cy = k % 14 == 6 ? -ry / 2 : H + ry / 3;
      }
      if (k == 13) {
        cx = W / 2.0 + 0.3;
        cy = H / 2.0;
      }
      shapes.push_back({cx, cy, rx, ry, double(RGB(rng() % 256, 255, 40))});
    }
    if (batch < 2) {
      // Outlines where QPainter moves a piece half a step across after a jump along y.
      const double jumps[][4] = {{145.50798419780241, 39.403820354632046, 23.929741046873925, 6.9542709579564006},
                                 {73.73019747843658, 108.53500998120808, 29.191735349965573, 34.762733236747003},
                                 {150.47639851729571, 138.24576061090977, 3.4064405476591002, 13.451427755152011},
                                 {138.20402075120677, 37.689746173911047, 33.524079245312393, 17.812079069102928}};
      for (const auto& j : jumps) shapes.push_back({j[0], j[1], j[2], j[3], double(RGB(9, 99, 199))});
    }
    const DrawMode mode = batch % 2 ? DrawMode::Xor : DrawMode::Copy;
    QCOMPARE(DifferFromQPainter(W, H, 1 + batch % 7,
                                [&](Canvas& c) {
                                  c.SetDrawMode(mode);
                                  for (const auto& [cx, cy, rx, ry, color] : shapes) {
                                    // An ellipse through a canvas whose scale differs along x and y.
                                    c.SetScale(0, 0, W * ry / rx, H);
                                    c.Circle(cx * ry / rx, cy, ry, static_cast<Color>(color));
                                  }
                                }),
             0L);
  }
}

void RasterTest::wideLinesExactlyAsQPainter() {
  // Solid lines of wider pens inside the picture are our own too, band by band: any slope,
  // nearly level or upright, short, on whole and half pixels, copied and exclusive-ored.
  constexpr int W = 241, H = 173;
  std::mt19937 rng(77);
  std::uniform_real_distribution<double> u(0, 1);
  for (int batch = 0; batch < 48; ++batch) {
    struct WideLine {
      double x1, y1, x2, y2;
      int width;
      Color color;
    };
    std::vector<WideLine> lines;
    for (int k = 0; k < 40; ++k) {
      WideLine l{2 + u(rng) * (W - 4), 2 + u(rng) * (H - 4), 2 + u(rng) * (W - 4), 2 + u(rng) * (H - 4),
                 2 + k % 4, RGB(rng() % 256, 40, 255)};
      switch (k % 5) {
        case 1: l.y2 = l.y1 + (u(rng) - 0.5) * 0.03; break;
        case 2: l.x2 = l.x1 + (u(rng) - 0.5) * 0.03; break;
        case 3: l.x2 = std::clamp(l.x1 + (u(rng) - 0.5) * 8, 2.0, W - 2.0); break;
        case 4:
          l.x1 = std::round(l.x1);
          l.y1 = std::round(l.y1 * 2) / 2;
          break;
      }
      if (k % 10 == 9) {
        // A wide pen at the picture's top and left edges reaches past them.
        l.width = 12;
        l.y1 = 1.5;
        l.x2 = 1.5;
      }
      lines.push_back(l);
    }
    QCOMPARE(DifferFromQPainter(W, H, 1 + batch % 7,
                                [&](Canvas& c) {
                                  c.SetDrawMode(batch % 2 ? DrawMode::Xor : DrawMode::Copy);
                                  for (const WideLine& l : lines) {
                                    c.SetDrawWidth(l.width);
                                    c.Line(l.x1, l.y1, l.x2, l.y2, l.color);
                                  }
                                }),
             0L);
  }
}

void RasterTest::exclusiveOrTwiceRestoresThePicture() {
  constexpr int W = 240, H = 160;
  RasterCanvas ours(W, H, 4);
  PixelScale(ours);
  Stripes(ours);
  RandomMix(ours, 5, 300);
  const QImage before = ours.Image().copy();
  // Twice the same exclusive-or primitives, shown in between or not.
  for (bool showBetween : {false, true}) {
    for (int pass = 0; pass < 2; ++pass) {
      std::mt19937 rng(99);
      std::uniform_real_distribution<double> x(-50, W + 50), y(-50, H + 50), u(0, 1);
      ours.SetDrawMode(DrawMode::Xor);
      for (int k = 0; k < 800; ++k) {
        ours.SetDrawWidth(k % 5 == 0 ? 3 : 1);
        ours.SetLineStyle(static_cast<LineStyle>(k % 3));
        const Color col = RGB(rng() % 256, rng() % 256, rng() % 256);
        switch (k % 4) {
          case 0: ours.Line(x(rng), y(rng), x(rng), y(rng), col); break;
          case 1: ours.Point(x(rng), y(rng), col); break;
          case 2: ours.Circle(x(rng), y(rng), 1 + 60 * u(rng), col); break;
          case 3: ours.Arc(x(rng), y(rng), 1 + 60 * u(rng), col, 6 * u(rng), 6 * u(rng)); break;
        }
      }
      if (showBetween && pass == 0) QVERIFY(DifferingPixels(ours.Image(), before) > 0);
    }
    const QImage& after = ours.Image();
    QCOMPARE(after.sizeInBytes(), before.sizeInBytes());
    QVERIFY(std::memcmp(after.constBits(), before.constBits(), size_t(after.sizeInBytes())) == 0);
  }
}

void RasterTest::whatCannotReachThePictureIsDropped() {
  constexpr int W = 100, H = 80;
  struct Case {
    const char* what;
    std::function<void(Canvas&)> draw;
    size_t kept;
  };
  const Case cases[] = {
      {"line beside the picture", [](Canvas& c) { c.Line(-50, 10, -3, 70, 1); }, 0},
      {"line below the picture", [](Canvas& c) { c.Line(10, 83, 90, 200, 1); }, 0},
      {"line across a corner outside", [](Canvas& c) { c.Line(-20, 5, 5, -20, 1); }, 0},
      {"wide line within its width", [](Canvas& c) { c.SetDrawWidth(4); c.Line(-3, 10, -3, 70, 1); }, 1},
      {"wide line beyond its width", [](Canvas& c) { c.SetDrawWidth(4); c.Line(-9, 10, -9, 70, 1); }, 0},
      {"line across", [](Canvas& c) { c.Line(-500, 40, 600, 41, 1); }, 1},
      {"zero length inside", [](Canvas& c) { c.Line(20, 20, 20, 20, 1); }, 1},
      {"zero length outside", [](Canvas& c) { c.Line(-2, 20, -2, 20, 1); }, 0},
      {"point outside", [](Canvas& c) { c.Point(50, 80.6, 1); }, 0},
      {"circle beside", [](Canvas& c) { c.Circle(-30, 40, 20, 1); }, 0},
      {"circle reaching in", [](Canvas& c) { c.Circle(-30, 40, 31, 1); }, 1},
      {"arc whose box misses", [](Canvas& c) { c.Arc(150, 40, 30, 1, 0, 1); }, 0},
      {"circle round the whole picture", [](Canvas& c) { c.Circle(50, 40, 500, 1); }, 0},
      {"circle whose outline crosses the top", [](Canvas& c) { c.Circle(50, -460, 480, 1); }, 1},
      {"wide arc passing above", [](Canvas& c) { c.SetDrawWidth(4); c.Arc(50, 1000, 1020, 1, 0, 6.28); }, 0},
  };
  for (const Case& k : cases) {
    ListCanvas c(W, H);
    PixelScale(c);
    k.draw(c);
    QVERIFY2(c.List().Size() == k.kept, k.what);
  }
}

void RasterTest::outlinesPassingByPaintNothingThere() {
  // A circle or arc whose outline passes outside a band is left out of it, and out of the
  // picture: QPainter paints none of those pixels for it. Radii from a pixel to thousands,
  // ellipses, arcs, wide pens and dashes, each outline passing just farther from the band
  // than the margin kept for its pen, or farther still.
  constexpr int W = 300, H = 200;
  std::mt19937 rng(77);
  std::uniform_real_distribution<double> u(0, 1);
  PenCache pens;
  int left = 0;
  for (int k = 0; k < 3000; ++k) {
    PainterPrim p;
    p.shape = k % 2 ? PainterPrim::Shape::Arc : PainterPrim::Shape::Ellipse;
    p.width = 1 + static_cast<int>(rng() % 6);
    p.style = static_cast<LineStyle>(rng() % 3);
    p.mode = k % 3 ? DrawMode::Copy : DrawMode::Xor;
    p.color = RGB(255, 255, 255);
    const int row0 = static_cast<int>(rng() % H), row1 = std::min(H, row0 + 1 + static_cast<int>(rng() % 60));
    const double rx = std::exp(u(rng) * std::log(5000.0)), ry = k % 5 ? rx : rx * (0.5 + 1.5 * u(rng));
    // Through a point this far above or below the band, mostly as its top or bottom (the
    // outline passing the band closest), else with its centre off in any direction.
    const double gap = p.width + 4 + 1e-3 * std::max(rx, ry) + (k % 4 ? 0.5 : 8) * u(rng);
    const bool above = rng() % 2;
    const double tx = -20 + (W + 40) * u(rng), ty = above ? row0 - gap : row1 + gap;
    const double a = k % 3 ? (above ? 1.5708 : -1.5708) + 0.2 * (u(rng) - 0.5) : 6.2832 * u(rng);
    const double cx = tx - rx * std::cos(a), cy = ty - ry * std::sin(a);
    if (p.shape == PainterPrim::Shape::Ellipse) {
      p.x1 = cx, p.y1 = cy, p.x2 = rx, p.y2 = ry;
    } else {
      p.x1 = cx - rx, p.y1 = cy - ry, p.x2 = 2 * rx, p.y2 = 2 * ry;
      p.start16 = static_cast<int>(rng() % 5760);
      p.span16 = 1 + static_cast<int>(rng() % 5760);
    }
    if (OutlineReaches(p, 0, row0, W, row1)) continue;
    ++left;
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(0);
    {
      QPainter painter(&img);
      PaintPrim(painter, pens, p);
    }
    for (int y = row0; y < row1; ++y)
      for (int x = 0; x < W; ++x)
        if ((img.pixel(x, y) & 0xFFFFFFu) != 0)
          QFAIL(qPrintable(QString("case %1: (%2, %3) painted, rows %4 to %5 left out").arg(k).arg(x).arg(y).arg(row0).arg(row1)));
  }
  QVERIFY(left > 1000);
}

void RasterTest::bandsPickTheirItems() {
  // A band takes the items whose rows reach it, in order, from chunks of any length.
  std::mt19937 rng(5);
  std::vector<std::int32_t> first(PaintList::kChunk), last(PaintList::kChunk);
  std::uint16_t picked[PaintList::kChunk];
  for (int round = 0; round < 400; ++round) {
    const std::size_t count = round < 40 ? static_cast<std::size_t>(round) : rng() % (PaintList::kChunk + 1);
    for (std::size_t k = 0; k < count; ++k) {
      first[k] = static_cast<std::int32_t>(rng() % 300);
      last[k] = first[k] + static_cast<std::int32_t>(rng() % (round % 3 ? 5 : 200));
    }
    const int row0 = static_cast<int>(rng() % 310), row1 = row0 + 1 + static_cast<int>(rng() % 40);
    std::vector<std::uint16_t> expected;
    for (std::size_t k = 0; k < count; ++k)
      if (last[k] >= row0 && first[k] < row1) expected.push_back(static_cast<std::uint16_t>(k));
    const std::size_t n = PickInRows(first.data(), last.data(), count, row0, row1, picked);
    QCOMPARE(std::vector<std::uint16_t>(picked, picked + n), expected);
  }
}

void RasterTest::benchmarkSettingsPaintAsQPainter() {
  AppFixture a(Language::EnglishUS);
  Form1& f = a.f();
  constexpr int W = 1920, H = 1200;
  for (const RedrawSetting& s : RedrawSettings()) {
    ApplySetting(f, s, W, H);
    QCOMPARE(f.Canvas().PixelWidth(), W);
    // The primitives of one redraw, painted by QPainter and by our canvas.
    RecordingCanvas rec(W, H);
    const Canvas& pic = f.Canvas();
    rec.SetScale(pic.ScaleLeft(), pic.ScaleTop(), pic.ScaleWidth(), pic.ScaleHeight());
    f.SetDrawTarget(&rec);
    f.Command1_Click();
    f.SetDrawTarget(nullptr);
    // What the redraw leaves, drawn one setting and one ray after the other.
    const PointArrays points = f.State.Points;
    const DesignState design = f.State.Design;
    const Readouts readouts = f.ReadReadouts();
    PainterCanvas qp(W, H);
    rec.Replay(qp);
    RasterCanvas ours(W, H);
    rec.Replay(ours);
    QImage background = qp.Image().copy();
    background.fill(ToQColor(f.State.Colors.ColorB));
    ExpectLikeQPainter(ours.Image(), qp.Image(), background, s.name);
    // The window's own redraw paints the same picture and leaves the same.
    f.Command1_Click();
    ExpectLikeQPainter(f.Canvas().Image(), qp.Image(), background, s.name);
    QVERIFY2(std::memcmp(&points, &f.State.Points, sizeof points) == 0, s.name);
    QVERIFY2(std::memcmp(&design, &f.State.Design, sizeof design) == 0, s.name);
    const Readouts now = f.ReadReadouts();
    for (auto field : {&Readouts::Label6, &Readouts::Label7, &Readouts::Label8, &Readouts::Label9, &Readouts::Label11,
                       &Readouts::Label12})
      QCOMPARE(now.*field, readouts.*field);
  }
}

void RasterTest::windowShowsThePicture() {
  // The bands copy the picture into the window's own image as they finish their rows: what
  // the window shows, where no read-out lies over the picture, is the picture's pixels, after
  // a redraw with memories and after a repaint of a part of it.
  AppFixture a(Language::EnglishUS);
  Form1& f = a.f();
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  auto* picture = f.findChild<PictureBox*>();
  QVERIFY(picture);
  auto compare = [&](const char* when) {
    for (int k = 0; k < 5; ++k) QApplication::processEvents();
    const QImage window = f.screen()->grabWindow(f.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = window.copy(QRect(picture->mapTo(&f, QPoint(0, 0)), picture->size()));
    const QImage& painted = f.Canvas().Image();
    QCOMPARE(shown.size(), painted.size());
    long differ = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) {
        bool under = false;
        for (const QWidget* w : picture->findChildren<QWidget*>())
          under = under || (w->isVisible() && w->geometry().contains(x, y));
        differ += !under && shown.pixel(x, y) != painted.pixel(x, y);
      }
    QVERIFY2(differ == 0, qPrintable(QString("%1: %2 pixels differ").arg(when).arg(differ)));
  };
  for (const RedrawSetting& s : RedrawSettings())
    if (std::string(s.name) == "forward_heavy_memories") PutSetting(f, s);
  f.Command1_Click();
  compare("after the redraw");
  // A line drawn in a corner, and only that corner repainted.
  Canvas& c = f.Canvas();
  const QRect corner(20, 30, 90, 60);
  c.SetScale(0, 0, c.PixelWidth(), c.PixelHeight());
  c.SetDrawWidth(1);
  c.Line(25, 35, 100, 80, RGB(255, 0, 255));
  picture->update(corner);
  compare("after a repaint of a corner");
  // Painted before it is shown: the repaint has nothing left to paint, only to copy.
  c.Line(100, 35, 25, 80, RGB(0, 255, 255));
  f.Canvas().Image();
  picture->update(corner);
  compare("after a repaint of what was painted before");
}

QTEST_MAIN(RasterTest)
#include "tst_raster.moc"
