#include "core/views/Measure.h"

#include <gtest/gtest.h>

#include "core/trace/RecordingCanvas.h"

using namespace kavrel;

namespace {

constexpr Color kCross = 0x00112233, kBand = 0x00445566;

// A canvas 80 mm wide: the cross's arms reach 10 mm to either side.
struct Rig {
  RecordingCanvas canvas{800, 600};
  Measurement m;
  Rig() { canvas.SetScale(-40, 30, 80, -60); }
  MeasureTexts Down(int buttons, float x, float y) { return m.MouseDown(buttons, x, y, canvas, kCross); }
  MeasureTexts Move(int buttons, float x, float y, double v = 5920) {
    return m.MouseMove(buttons, x, y, v, canvas, kBand);
  }
  std::vector<Primitive> Lines() const { return canvas.OfKind(Primitive::Kind::Line); }
};

void ExpectLine(const Primitive& p, double x1, double y1, double x2, double y2, Color c) {
  EXPECT_DOUBLE_EQ(p.x1, x1);
  EXPECT_DOUBLE_EQ(p.y1, y1);
  EXPECT_DOUBLE_EQ(p.x2, x2);
  EXPECT_DOUBLE_EQ(p.y2, y2);
  EXPECT_EQ(p.color, c);
  EXPECT_EQ(p.mode, DrawMode::Xor);
}

}  // namespace

TEST(Measure, OriginAndPointerReadOuts) {
  Rig r;
  MeasureTexts t = r.Down(kRightButton, 10, -5);
  EXPECT_EQ(t.Label5, " X0=010.000  Y=0-005.000");
  EXPECT_FALSE(t.Label4);
  EXPECT_TRUE(t.Drew);
  t = r.Move(0, 12.5f, -20);
  EXPECT_FALSE(t.Drew);
  EXPECT_EQ(t.Label5, " X0=010.000 Y=0-005.000dX=002.50dY=015.00dR=015.21|\xCE\xB8|=009.46dt(uS)=002.6@05920m/S");
  EXPECT_EQ(t.Label4, "X=(012.50 Y=-020.00 R=023.58 A=032.01 dt(uS)=003.98@05920m/S");
}

TEST(Measure, LevelPointsShowNoAngle) {
  Rig r;
  r.Down(kRightButton, 3, -7);
  // Level with the origin, and on the surface line: the angle is 0, not 90.
  MeasureTexts t = r.Move(0, 8, -7);
  EXPECT_NE(t.Label5->find("|\xCE\xB8|=000.00"), std::string::npos);
  t = r.Move(0, 6, 0, 2000);
  EXPECT_EQ(t.Label4, "X=(006.00 Y=000.00 R=006.00 A=000.00 dt(uS)=003.00@02000m/S");
}

TEST(Measure, NoOriginReadOutUntilARightClick) {
  Rig r;
  MeasureTexts t = r.Move(0, 1, -1);
  EXPECT_TRUE(t.Label4);
  EXPECT_FALSE(t.Label5);
  r.Down(kRightButton, 0, 0);
  r.m.PictureCleared();  // a redraw ends the origin read-out
  EXPECT_FALSE(r.Move(0, 1, -1).Label5);
}

TEST(Measure, TimeBaseVelocity) {
  struct Case {
    int row;
    bool transverse;
    double lens, couplant, longitudinal, trans, expected;
  } cases[] = {
      {0, false, 2325, 1500, 5920, 3200, 2325}, {1, true, 2325, 1500, 5920, 3200, 1500},
      {2, false, 2325, 1500, 5920, 3200, 5920}, {2, true, 2325, 1500, 5920, 3200, 3200},
      {-1, true, 2325, 1500, 5920, 3200, 3200}, {-1, false, 2325, 1500, 5000, 3200, 5000},
      {0, false, 0, 1500, 5920, 3200, 5920},    {1, false, 2325, -3, 6000, 3200, 5920},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TimeBaseVelocity(c.row, c.transverse, c.lens, c.couplant, c.longitudinal, c.trans), c.expected)
        << "row " << c.row;
}

TEST(Measure, CrossMovesWithExclusiveOrPen) {
  Rig r;
  r.Down(kRightButton, 10, -5);
  r.Down(kRightButton, 1, 2);
  auto lines = r.Lines();
  ASSERT_EQ(lines.size(), 6u);
  // The first cross, the same cross again to take it off, then the new one; vertical arm first.
  ExpectLine(lines[0], 10, -15, 10, 5, kCross);
  ExpectLine(lines[1], 0, -5, 20, -5, kCross);
  ExpectLine(lines[2], 10, -15, 10, 5, kCross);
  ExpectLine(lines[3], 0, -5, 20, -5, kCross);
  ExpectLine(lines[4], 1, -8, 1, 12, kCross);
  ExpectLine(lines[5], -9, 2, 11, 2, kCross);
  EXPECT_EQ(r.canvas.Mode(), DrawMode::Copy);

  // After a redraw the old cross is gone: a right click erases nothing.
  r.m.PictureCleared();
  r.canvas.Reset();
  r.Down(kRightButton, 4, 4);
  EXPECT_EQ(r.Lines().size(), 2u);
}

TEST(Measure, DragDrawsRubberBandAndKeepsReadOuts) {
  Rig r;
  MeasureTexts t = r.Down(kLeftButton, 0, 0);
  EXPECT_FALSE(t.Label9 || t.Drew);
  EXPECT_TRUE(r.Lines().empty());
  t = r.Move(kLeftButton, 1, 1);
  EXPECT_FALSE(t.Label4 || t.Label5 || t.Label9);  // read-outs stand still during a drag
  EXPECT_TRUE(t.Drew);
  t = r.Move(kLeftButton, 2, 3);
  auto lines = r.Lines();
  ASSERT_EQ(lines.size(), 3u);
  ExpectLine(lines[0], 0, 0, 1, 1, kBand);
  ExpectLine(lines[1], 0, 0, 1, 1, kBand);  // the previous band, taken off
  ExpectLine(lines[2], 0, 0, 2, 3, kBand);
  EXPECT_EQ(r.canvas.Mode(), DrawMode::Copy);
}

TEST(Measure, DragHistory) {
  Rig r;
  auto drag = [&r](float x1, float y1, float x2, float y2, const std::string& label9) {
    r.Down(kLeftButton, x1, y1);
    r.Move(kLeftButton, x2, y2);
    return *r.m.MouseUp(kLeftButton, label9).Label9;
  };
  // The first measurement of a run replaces the label's text; later ones append.
  std::string label9 = drag(0, 0, 30, -40, "length 12.3 mm");
  EXPECT_EQ(label9, "050.00 \xCE\xB8=036.87");
  label9 = drag(0, 0, 30, -40, label9);
  EXPECT_EQ(label9, "050.00 \xCE\xB8=036.87  R=050.00 \xCE\xB8=036.87");
  // Vertical and horizontal drags.
  EXPECT_EQ(drag(5, 5, 5, -7, ""), "  R=012.00 \xCE\xB8=000.00");
  EXPECT_EQ(drag(5, 5, -3, 5, ""), "  R=008.00 \xCE\xB8=090.00");
  // A click without a move measures from the press point to itself, not to the last drag's end.
  r.Down(kLeftButton, 7, 7);
  EXPECT_EQ(*r.m.MouseUp(kLeftButton, "").Label9, "  R=000.00 \xCE\xB8=000.00");
  // Only the left button's release measures.
  EXPECT_FALSE(r.m.MouseUp(kRightButton, "x").Label9);
}

TEST(Measure, HistoryKeepsItsLast75Characters) {
  Rig r;
  r.m.FirstMeasure = 0;
  r.Down(kLeftButton, 0, 0);
  r.Move(kLeftButton, 3, 4);
  // Japanese text from the ray trace in front: the oldest characters go first, whole.
  const std::string old = "\xE6\x8C\xAF\xE5\x8B\x95\xE5\xAD\x90\xE9\x95\xB7" + std::string(70, 'x');
  const std::string label9 = *r.m.MouseUp(kLeftButton, old).Label9;
  const std::string added = "  R=005.00 \xCE\xB8=036.87";  // 19 characters
  EXPECT_EQ(label9, std::string(56, 'x') + added);
}

TEST(Measure, RedrawDuringDragEndsTheBand) {
  Rig r;
  r.Down(kLeftButton, 0, 0);
  r.Move(kLeftButton, 6, 8);
  r.m.PictureCleared();
  r.canvas.Reset();
  // Later moves read out instead of drawing; the release still measures the stored points.
  EXPECT_TRUE(r.Move(kLeftButton, 9, 9).Label4);
  EXPECT_TRUE(r.Lines().empty());
  EXPECT_EQ(*r.m.MouseUp(kLeftButton, "").Label9, "010.00 \xCE\xB8=036.87");
}

TEST(Measure, BothButtonsSetTheOriginAndArmADrag) {
  Rig r;
  MeasureTexts t = r.Down(kLeftButton | kRightButton, 2, -2);
  EXPECT_EQ(t.Label5, " X0=002.000  Y=0-002.000");
  EXPECT_EQ(r.m.OriginShown, -1);
  EXPECT_EQ(r.m.DragActive, -1);
}
