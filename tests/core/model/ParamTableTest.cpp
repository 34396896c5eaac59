#include "core/model/ParamTable.h"

#include <gtest/gtest.h>

using namespace kavrel;

// Each box feeds its own parameter, read as the tracers take it: lengths, velocities and counts
// as they stand, the diameter as its magnitude, the probe tilt in radians and the lens-face
// tilt in radians with its sign reversed.
TEST(ParamTable, BoxesFeedTheirParameters) {
  const std::array<double, kParamCount> numbers = {10, 50, 2325, 1500, 5920, 13, -12.5, 100, 3200,
                                                   30, 60, -2.25, 4, 7, 2, -7, 12};
  BoxValues v;
  ReadBoxes(numbers, v);
  EXPECT_EQ(v.XtalPosY, 10);
  EXPECT_EQ(v.XtalRadius, 50);
  EXPECT_EQ(v.VelocityDelay, 2325);
  EXPECT_EQ(v.VelocityCouplant, 1500);
  EXPECT_EQ(v.VelocityMaterial, 5920);
  EXPECT_EQ(v.RayCount, 13);
  EXPECT_EQ(v.XtalDiameter, 12.5);
  EXPECT_EQ(v.PipeRadius, 100);
  EXPECT_EQ(v.VelocityTrans, 3200);
  EXPECT_NEAR(v.Slope, 0.52359877559829887, 1e-15);  // 30 degrees
  EXPECT_EQ(v.PipeInnerRadius, 60);
  EXPECT_EQ(v.Excentric, -2.25);
  EXPECT_EQ(v.DelayThickness, 4);
  EXPECT_EQ(v.RefPosition, 7);
  EXPECT_EQ(v.RefNo, 2);
  EXPECT_EQ(v.XtalPosX, -7);
  EXPECT_NEAR(v.SlopeOfDelay, -0.20943951023931953, 1e-15);  // 12 degrees, reversed
}

// The number a box shows for a value is the inverse of reading it, for each way of reading.
TEST(ParamTable, BoxNumberUndoesTheReading) {
  const struct {
    int box;
    double value, shown;
  } cases[] = {
      {0, -3.5, -3.5},                   // as it stands
      {6, 12.5, 12.5},                   // a magnitude comes back as it is
      {9, -0.21816615649929119, -12.5},  // radians to degrees
      {16, 0.20943951023931953, -12},    // reversed
  };
  for (const auto& c : cases)
    EXPECT_NEAR(BoxNumber(kParamRows[static_cast<std::size_t>(c.box)], c.value), c.shown, 1e-12) << "box " << c.box;
}
