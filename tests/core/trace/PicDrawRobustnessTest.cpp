// Settings the validation never saw (memories, settings files): skipped or held, never a
// crash; and all three probe types in one picture.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <limits>
#include <memory>
#include <random>
#include <tuple>

#include "ForwardFixture.h"

using namespace kavrel;
using namespace kavrel::test;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Lies far from the coordinates an ordinary probe gives, so a slot the tracer has written can be
// told from one it has left alone.
constexpr double kSentinel = -123456.75;

void FillAll(PointArrays& pts, double v) {
  for (auto* a : {&pts.ToolX, &pts.ToolY, &pts.ToolXT, &pts.ToolYT, &pts.ShapeX, &pts.ShapeY, &pts.ShapeXT, &pts.ShapeYT})
    a->fill(v);
}

// Built once on first use and then shared. The sweep copies it over its own arrays before each set
// and compares with it afterwards, so nothing may write to it.
const PointArrays& SentinelArrays() {
  static const PointArrays all = [] {
    PointArrays a;
    FillAll(a, kSentinel);
    return a;
  }();
  return all;
}

// Whether every array still holds the sentinel from slot `from` on.
bool UntouchedFrom(const PointArrays& pts, int from) {
  const PointArrays& s = SentinelArrays();
  const size_t bytes = (kPointSlots - from) * sizeof(double);
  return std::memcmp(pts.ToolX.data() + from, s.ToolX.data() + from, bytes) == 0 &&
         std::memcmp(pts.ToolY.data() + from, s.ToolY.data() + from, bytes) == 0 &&
         std::memcmp(pts.ToolXT.data() + from, s.ToolXT.data() + from, bytes) == 0 &&
         std::memcmp(pts.ToolYT.data() + from, s.ToolYT.data() + from, bytes) == 0 &&
         std::memcmp(pts.ShapeX.data() + from, s.ShapeX.data() + from, bytes) == 0 &&
         std::memcmp(pts.ShapeY.data() + from, s.ShapeY.data() + from, bytes) == 0 &&
         std::memcmp(pts.ShapeXT.data() + from, s.ShapeXT.data() + from, bytes) == 0 &&
         std::memcmp(pts.ShapeYT.data() + from, s.ShapeYT.data() + from, bytes) == 0;
}

bool AllSentinel(const PointArrays& pts) { return UntouchedFrom(pts, 0); }

}  // namespace

// A refused picture must leave the slots, the probe height and Labels 9 and 12 as they were, yet
// Labels 6 to 8 are emptied, so that no old angles stand beside a picture that was not drawn.
TEST(ForwardRobustness, UntraceableSettingsAreSkippedWhole) {
  struct Case {
    const char* what;
    void (*set)(ParameterSet&);
    bool markBoxes;
  };
  // Each case spoils one setting of a probe that is otherwise traceable. A cylinder radius of 0 is
  // refused even on a plate, and only the two cylinder radii ask for their boxes to be marked. The
  // ray count is halved and rounded down: 1 gives a half fan of 0, which is too few, and 1026
  // gives 513, one more than the slots can hold.
  const Case cases[] = {
      {"plate with a cylinder radius of 0", [](ParameterSet& p) { p.PipeRadius = 0; }, true},
      {"second radius of 0", [](ParameterSet& p) { p.IsPipe = 1; p.PipeInnerRadius = 0; }, true},
      {"curvature radius of 0", [](ParameterSet& p) { p.XtalRadius = 0; }, false},
      {"one ray", [](ParameterSet& p) { p.RayCount = 1; }, false},
      {"no rays", [](ParameterSet& p) { p.RayCount = -5; }, false},
      {"more rays than slots", [](ParameterSet& p) { p.RayCount = 1026; }, false},
      {"a huge ray count", [](ParameterSet& p) { p.RayCount = 1e12; }, false},
      {"a ray count that is no number", [](ParameterSet& p) { p.RayCount = kNaN; }, false},
      {"couplant velocity of 0", [](ParameterSet& p) { p.VelocityCouplant = 0; }, false},
      {"lens velocity of 0 with a lens", [](ParameterSet& p) { p.VelocityDelay = 0; }, false},
      {"lens velocity of 0, lens face on a cylinder",
       [](ParameterSet& p) { p.XtalType = {0, 1, 1}; p.IsPipe = 1; p.VelocityDelay = 0; }, false},
  };
  for (const Case& c : cases) {
    ParameterSet p = MakeProbe();
    p.XtalType = {1, 1, 1};
    p.ShowToolPath = 1;
    // Applied after the common settings, so that a case can replace them, as the last one does
    // with the probe types.
    c.set(p);
    Drawing d;
    FillAll(d.pts, kSentinel);
    // Old texts show which labels the call clears and which it leaves.
    d.labels.Label6 = d.labels.Label7 = d.labels.Label8 = "old";
    d.labels.Label9 = "old9";
    d.labels.Label12 = "old12";
    EXPECT_FALSE(Draw(d, p)) << c.what;
    EXPECT_EQ(d.canvas.Primitives().size(), 1u) << c.what;  // only the scale
    EXPECT_TRUE(AllSentinel(d.pts)) << c.what;
    EXPECT_EQ(p.XtalPosY, 30) << c.what;
    EXPECT_EQ(d.labels.Label6 + d.labels.Label7 + d.labels.Label8, "") << c.what;
    EXPECT_EQ(d.labels.Label9, "old9") << c.what;
    EXPECT_EQ(d.labels.Label12, "old12") << c.what;
    EXPECT_EQ(d.labels.MarkRadiusBoxes, c.markBoxes) << c.what;
  }
}

TEST(ForwardRobustness, EdgesOfTheRanges) {
  // The lens velocity does not matter without a lens; the largest fan fills every slot.
  ParameterSet p = MakeProbe();
  p.XtalType = {0, 1, 0};
  p.VelocityDelay = 0;
  // Half of 1025 rounded down is 512, so the rays run from -512 to 512 and fill slots 0 to 1024.
  p.RayCount = 1025;
  Drawing d;
  FillAll(d.pts, kSentinel);
  Draw(d, p);
  EXPECT_EQ(d.Lines(kCoupling).size(), 1025u);
  EXPECT_NE(d.pts.ShapeX[1024], kSentinel);
  EXPECT_EQ(d.pts.ShapeXT[0], kSentinel);  // not written by this type
}

TEST(ForwardRobustness, AllThreeProbeTypesInOnePicture) {
  // Each type is traced into the same picture as if it were alone: the lines of the three
  // drawings together are the lines of the drawing with all three on (the outlines of the
  // part, drawn once per picture, aside).
  using Key = std::tuple<double, double, double, double, Color, int>;
  // A multiset, because lines that coincide must be counted as often as they are drawn. The
  // coordinates are compared exactly, without a tolerance: a type has to give the same numbers
  // alone and in company.
  auto lines = [](const Drawing& d) {
    std::multiset<Key> out;
    for (const Primitive& l : d.canvas.OfKind(Primitive::Kind::Line))
      if (l.color != kThickness && l.color != kCircle) out.insert({l.x1, l.y1, l.x2, l.y2, l.color, l.width});
    return out;
  };
  // 0 is the plate, 1 the convex cylinder and 2 the concave one, whose second radius of 70 lies
  // outside the surface instead of inside it.
  for (int geometry = 0; geometry < 3; ++geometry) {
    auto make = [&](std::array<int, 3> types) {
      ParameterSet p = MakeProbe();
      p.XtalType = types;
      p.RayCount = 9;
      p.RefNo = 2;
      p.ModeConv = 1;
      p.ShowTrans = 1;
      p.Slope = Deg(5);
      p.SlopeOfDelay = Deg(3);
      p.IsPipe = geometry > 0;
      p.IsConcave = geometry == 2;
      p.PipeInnerRadius = geometry == 2 ? 70 : 35;
      p.Excentric = 2;
      return p;
    };
    Drawing all, alone[3];
    ParameterSet p = make({1, 1, 1});
    Draw(all, p);
    std::multiset<Key> sum;
    for (int type = 0; type < 3; ++type) {
      // The braces set all three switches to 0, so that only the type under test is turned on.
      std::array<int, 3> types{};
      types[type] = 1;
      ParameterSet q = make(types);
      Draw(alone[type], q);
      auto l = lines(alone[type]);
      // Without these two checks a type that draws nothing, alone or with the others, would still
      // satisfy the comparison of the sums.
      EXPECT_GT(alone[type].Lines(kCoupling).size(), 0u);
      EXPECT_GT(alone[type].Lines(kMaterial).size(), 0u);
      sum.insert(l.begin(), l.end());
    }
    EXPECT_EQ(lines(all), sum) << "geometry " << geometry;
    // Three types with nine rays each: no ray is lost on its way into the couplant.
    EXPECT_EQ(all.Lines(kCoupling).size(), 27u);
    // The read-outs and the slots are those of the type traced last.
    EXPECT_EQ(all.labels.Label6, alone[2].labels.Label6);
    EXPECT_EQ(all.labels.Label8, alone[2].labels.Label8);
    EXPECT_EQ(all.labels.Label12, alone[2].labels.Label12);
    for (int k = 0; k < 9; ++k) {
      EXPECT_EQ(all.pts.ShapeX[k], alone[2].pts.ShapeX[k]);
      EXPECT_EQ(all.pts.ToolX[k], alone[2].pts.ToolX[k]);
      EXPECT_EQ(all.pts.ToolXT[k], alone[2].pts.ToolXT[k]);
    }
  }
}

namespace {

// A canvas that keeps nothing but checks that every primitive it is handed is finite.
class FiniteCanvas : public Canvas {
 public:
  int PixelWidth() const override { return 800; }
  int PixelHeight() const override { return 600; }
  long long primitives = 0, nonFinite = 0;

 protected:
  // Not counted as a primitive, so clearing alone does not make a set count as drawn.
  void DoClear(Color) override {}
  void DoLine(double x1, double y1, double x2, double y2, Color) override { Check({x1, y1, x2, y2}); }
  void DoPoint(double x, double y, Color) override { Check({x, y}); }
  void DoCircle(double cx, double cy, double r, Color) override { Check({cx, cy, r}); }
  void DoArc(double cx, double cy, double r, Color, double a, double b) override { Check({cx, cy, r, a, b}); }

 private:
  // Adds one primitive per call but one nonFinite per bad number, so a circle with three NaNs adds
  // 3.
  void Check(std::initializer_list<double> v) {
    ++primitives;
    for (double x : v)
      if (!std::isfinite(x)) ++nonFinite;
  }
};

// Mostly plausible values, often the values a damaged memory or file can bring.
struct Picker {
  std::mt19937_64 rng;
  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
  bool Chance(double p) { return Uniform(0, 1) < p; }
  // One pick in five comes from the special values and ignores lo and hi, so a caller cannot rely
  // on the range.
  double Value(double lo, double hi) {
    static const double special[] = {0, -1, 1e-9, -1e-9, 1e6, -1e6, 1e15, -1e15, kNaN, kInf, -kInf};
    if (Chance(0.8)) return Uniform(lo, hi);
    return special[rng() % std::size(special)];
  }
  // One pick in ten ranges from -2 to 2, for switches that hold something other than 0 or 1. The
  // cast comes before the subtraction, which would otherwise wrap in unsigned arithmetic.
  int Switch() { return Chance(0.9) ? static_cast<int>(rng() % 2) : static_cast<int>(rng() % 5) - 2; }
};

}  // namespace

// The seed fixes the sequence, and each set depends on all the picks before it: adding, removing
// or moving a pick changes every later set. The set number in a failure message therefore holds
// only for this order of picks, and only with the same standard library, as the distribution's
// algorithm is left to the library.
TEST(ForwardRobustness, SeededSweepOfDamagedSettings) {
  Picker pick{std::mt19937_64(20240611)};
  auto pts = std::make_unique<PointArrays>();  // on the heap, so a write past it is caught
  // The canvas and the labels live through the whole sweep, so the counters add up and each set
  // has to compare with the count before it.
  FiniteCanvas canvas;
  ForwardInput in = MakeInput();
  Readouts labels;
  long long drawn = 0;
  const int kSets = 10000;
  for (int n = 0; n < kSets; ++n) {
    ParameterSet p;
    p.XtalPosY = pick.Value(-20, 80);
    p.XtalPosX = pick.Value(-30, 30);
    p.XtalRadius = pick.Chance(0.5) ? pick.Value(-150, 150) : pick.Value(5, 80);
    p.XtalDiameter = pick.Value(0, 60);
    static const double counts[] = {-3, 0, 1, 2, 3, 1023, 1024, 1025, 1026, 65535, 1e12, kNaN, kInf};
    // Nearly all sets have 0 to 23 rays; about one in 200 takes a count from the table, which
    // surrounds the limit of 1025.
    p.RayCount = pick.Chance(0.995) ? std::floor(pick.Uniform(0, 24)) : counts[pick.rng() % std::size(counts)];
    p.VelocityDelay = pick.Value(250, 6000);
    p.VelocityCouplant = pick.Value(250, 6000);
    p.VelocityMaterial = pick.Value(250, 7000);
    p.VelocityTrans = pick.Value(250, 4000);
    p.Slope = pick.Chance(0.7) ? pick.Uniform(-0.5, 0.5) : pick.Value(-8, 8);
    p.SlopeOfDelay = pick.Chance(0.7) ? pick.Uniform(-0.5, 0.5) : pick.Value(-8, 8);
    p.PipeRadius = pick.Value(-100, 200);
    p.PipeInnerRadius = pick.Value(-100, 200);
    p.Excentric = pick.Value(-60, 60);
    p.DelayThickness = pick.Value(-5, 40);
    p.RefPosition = pick.Value(0.1, 60);
    // Mostly multiples of 0.5 from 0 to 15, so that counts such as 2.5, which lie halfway between
    // two whole numbers, come up often.
    p.RefNo = pick.Chance(0.8) ? std::round(pick.Uniform(0, 15) * 2) / 2 : pick.Value(-20, 100);
    p.XtalType = {pick.Switch(), pick.Switch(), pick.Switch()};
    if (pick.Chance(0.3)) p.XtalType = {1, 1, 1};
    p.ShowLong = pick.Switch();
    p.ShowTrans = pick.Switch();
    p.IsPipe = pick.Switch();
    p.IsConcave = pick.Switch();
    p.ShowInOut = pick.Switch();
    p.ModeConv = pick.Switch();
    p.EchoInDelay = pick.Switch();
    p.ShowToolPath = pick.Switch();
    p.ExtendRays = pick.Switch();
    p.ExtRate = pick.Value(0, 5);
    p.ToolDia = pick.Value(0, 20);
    p.ToolPos = pick.Chance(0.5) ? "O" : pick.Chance(0.5) ? "I" : "";

    // The other views can have a width or height that is zero, infinite, NaN or of the wrong sign,
    // since Value also returns its special values here.
    if (pick.Chance(0.95))
      canvas.SetScale(-100, 100, 200, -150);
    else
      canvas.SetScale(pick.Value(-1e3, 1e3), pick.Value(-1e3, 1e3), pick.Value(1e-6, 1e4), -pick.Value(1e-6, 1e4));
    *pts = SentinelArrays();
    const double y = p.XtalPosY;
    const long long before = canvas.primitives;
    PicDraw(p, in, canvas, *pts, labels);

    // NaN never equals itself, so a height that was NaN before the call needs the second test.
    ASSERT_TRUE(p.XtalPosY == y || (std::isnan(y) && std::isnan(p.XtalPosY))) << "set " << n;
    // For 23 rays half is 11, and slots 23 and up must be untouched. A NaN or infinite count fails
    // the range test below and goes to the else branch, so only a value from 1 to 512 is ever cast
    // to int.
    const double half = std::floor(p.RayCount / 2);
    if (half >= 1 && half <= 512) {
      // Nothing beyond the fan's last slot.
      ASSERT_TRUE(UntouchedFrom(*pts, 2 * static_cast<int>(half) + 1)) << "set " << n;
    } else {
      ASSERT_TRUE(AllSentinel(*pts)) << "set " << n;
      ASSERT_EQ(canvas.primitives, before) << "set " << n;
    }
    if (canvas.primitives > before) ++drawn;
  }
  EXPECT_EQ(canvas.nonFinite, 0);
  // Guards the sweep itself: a tracer that refused every set would pass all the checks above.
  EXPECT_GT(drawn, kSets / 2);  // the sweep does reach the drawing
}
