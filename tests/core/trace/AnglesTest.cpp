/*
 * Checks the angle helpers and the colour dimming of the tracer. The angle functions change the
 * variable passed to them as well as returning a result, so the tests reload or copy their inputs
 * before each call.
 */
#include "core/trace/Angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/model/Numbers.h"
#include "core/trace/Colors.h"

using namespace kavrel;

TEST(Angles, ArcFunctionsClampAndWriteBack) {
  double x = 1;
  EXPECT_NEAR(Arcsin(x), 1.5707962, 1e-7);
  EXPECT_EQ(x, 0.99999999999999);
  x = -1;
  EXPECT_NEAR(Arcsin(x), -1.5707962, 1e-7);
  x = 1;
  // The argument is held at 1 - 1e-14, which gives sqrt(2e-14), about 1.41e-7, instead of 0. The
  // limit near -1 has one more nine.
  EXPECT_NEAR(Arccos(x), 1.41e-7, 1e-8);
  x = -1;
  EXPECT_NEAR(Arccos(x), 3.14159261, 1e-8);
  EXPECT_EQ(x, -0.999999999999999);
}

TEST(Angles, ReductionsByPi) {
  // Both reduce in steps of pi, not of a full turn: AdjustAngle takes 4.0 to 4 - pi and -pi to 0.
  // Lower bounds are excluded, so -pi/2 becomes pi/2 in the half range.
  struct Case { double in, half, full; } cases[] = {
      {kPi / 2, kPi / 2, kPi / 2}, {-kPi / 2, kPi / 2, -kPi / 2}, {2.0, -1.14159265358979, 2.0},
      {4.0, 0.85840734641021, 0.85840734641021}, {kPi, 0, kPi}, {-kPi, 0, 0}, {7.0, 0.71681469282042, 0.71681469282042},
  };
  for (const Case& c : cases) {
    double a = c.in, b = c.in;
    EXPECT_NEAR(Adjust1_2PI(a), c.half, 1e-12) << c.in;
    EXPECT_NEAR(AdjustAngle(b), c.full, 1e-12) << c.in;
    // Holds for an input such as 4.0 only because AdjustAngle has stored the reduced value in b.
    EXPECT_EQ(b, AdjustAngle(b));
  }
}

TEST(Angles, ReductionsEndOnHugeAndNonFiniteArguments) {
  // At 1e17 neighbouring doubles lie 16 apart, so subtracting pi once at a time would never make
  // progress.
  for (double v : {1e300, -1e300, 1e17, std::numeric_limits<double>::infinity(), std::nan("")}) {
    double a = v, b = v;
    double h = Adjust1_2PI(a), f = AdjustAngle(b);
    EXPECT_TRUE(h > -kPi / 2 && h <= kPi / 2) << v;
    EXPECT_TRUE(f > -kPi && f <= kPi) << v;
  }
}

TEST(Colors, BrightnessRoundsHalfToEvenAndSaturates) {
  // Ties go to the even number: 77.5 gives 78, and 78.5 below also gives 78.
  EXPECT_EQ(lBrightness(RGB(155, 155, 155), 0.5), RGB(78, 78, 78));
  EXPECT_EQ(lBrightness(RGB(157, 0, 0), 0.5), RGB(78, 0, 0));
  EXPECT_EQ(lBrightness(RGB(255, 0, 0), 0.5), RGB(128, 0, 0));
  EXPECT_EQ(lBrightness(RGB(200, 100, 50), 2), RGB(255, 200, 100));
  EXPECT_EQ(lBrightness(RGB(0, 50, 255), 0.85), RGB(0, 42, 217));
  EXPECT_EQ(lBrightness(RGB(12, 34, 56), 0), 0u);
  EXPECT_EQ(lBrightness(RGB(12, 34, 56), -1), 0u);  // a file can bring a negative factor
}
