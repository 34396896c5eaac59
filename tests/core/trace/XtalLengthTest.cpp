/*
 * Checks the text CalcXtalLength builds from point arrays filled by hand: which wave parts appear
 * for each setting of the live switches, how the numbers are printed, and that a ray count outside
 * the arrays still gives a usable text.
 */
#include "core/trace/XtalLength.h"

#include <gtest/gtest.h>

using namespace kavrel;

namespace {

// Nine surface points 3 mm apart along x (eight segments, 24 mm), tool centres 1 mm below.
PointArrays NineSlots() {
  PointArrays pts;
  for (int k = 0; k < 9; ++k) {
    pts.ShapeX[k] = -12 + 3 * k;
    pts.ShapeY[k] = 20.5;
    pts.ToolX[k] = -12 + 3 * k;
    pts.ToolY[k] = 19.5;
    pts.ShapeXT[k] = 2 * k;
    pts.ShapeYT[k] = 0;
    pts.ToolXT[k] = 2 * k;
    pts.ToolYT[k] = -1.255;
  }
  pts.ShapeX[9] = 1000;  // beyond the fan: never read
  return pts;
}

}  // namespace

TEST(CalcXtalLength, OnePartPerWaveShown) {
  ParameterSet p;
  p.RayCount = 9;
  PointArrays pts = NineSlots();
  // The ends are slots 0 and RayCount - 1, here x = -12 and 12, hence 24. Whole numbers keep a
  // trailing point, and -1.255 is expected as -1.26.
  const std::string lon = "  Tool Len=(-12.: 19.5)-(12.: 19.5)   X'tal Len=(-12.: 20.5)-(12.: 20.5)=24.";
  const std::string tra = "  Tool Len=(0.: -1.26)-(16.: -1.26)   X'tal Len=(0.: 0.)-(16.: 0.)=16.";

  struct Case {
    int check10, check8, check2;
    std::string label;
  } cases[] = {
      {0, 1, 1, lon},        // forward mode: the longitudinal arrays only
      {1, 1, 0, lon},
      {1, 0, 1, tra},
      {1, 1, 1, lon + tra},  // both waves: the longitudinal part first
      {1, 0, 0, ""},
  };
  for (const Case& c : cases) {
    LiveSwitches live;
    live.ReverseMode = c.check10;
    live.Longitudinal = c.check8;
    live.Transverse = c.check2;
    EXPECT_EQ(CalcXtalLength(p, pts, live), c.label) << c.check10 << c.check8 << c.check2;
  }
}

TEST(CalcXtalLength, RayCountFromAFileStaysInsideTheArrays) {
  PointArrays pts;
  pts.ShapeX[1024] = 7;
  LiveSwitches live;
  ParameterSet p;
  for (double n : {1e9, 5000.0, -7.0, -1e300}) {
    p.RayCount = n;
    EXPECT_FALSE(CalcXtalLength(p, pts, live).empty()) << n;
  }
  // A count of 5000 must be cut so that slot 1024 is the last one read; its x of 7 against 0 in
  // the first slot gives the length 7.
  p.RayCount = 5000;
  EXPECT_NE(CalcXtalLength(p, pts, live).find("X'tal Len=(0.: 0.)-(7.: 0.)=7."), std::string::npos);
}
