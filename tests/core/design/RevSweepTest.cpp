// A seeded sweep of valid and invalid reverse-ray settings on the plate and both cylinders:
// every call ends, writes only the fan's slots, and draws and stores finite numbers only.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "RevRig.h"
#include "core/design/PicRevDraw.h"

using namespace kavrel;
using namespace kavrel::test;
using namespace kavrel::test::rev;

namespace {

class Gen {
 public:
  explicit Gen(unsigned seed) : rng_(seed) {}
  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(double p) { return Uniform(0, 1) < p; }
  // Mostly a value of the usual range, sometimes one of the odd ones.
  double Value(double lo, double hi, std::initializer_list<double> odd) {
    if (Chance(0.15)) {
      auto it = odd.begin();
      std::advance(it, Int(0, static_cast<int>(odd.size()) - 1));
      return *it;
    }
    return Uniform(lo, hi);
  }
  template <class T>
  const T& Pick(std::initializer_list<T> items) {
    auto it = items.begin();
    std::advance(it, Int(0, static_cast<int>(items.size()) - 1));
    return *it;
  }

 private:
  std::mt19937 rng_;
};

bool Finite(const Primitive& q) {
  for (double v : {q.x1, q.y1, q.x2, q.y2, q.radius, q.start, q.end})
    if (!std::isfinite(v)) return false;
  return true;
}

constexpr double kUntouched = 123.25;

std::array<PointArrays::Slots*, 8> AllArrays(PointArrays& p) {
  return {&p.ToolX, &p.ToolY, &p.ToolXT, &p.ToolYT, &p.ShapeX, &p.ShapeY, &p.ShapeXT, &p.ShapeYT};
}

// Checks the plate rays whose time runs out in the material: a material leg of V T / 1000
// >= 0 that ends at or below the surface and is refracted there (and, with the lens alone,
// stops short of the lens plane). They have no time left for the couplant, so each tool
// centre must be its surface point exactly. Returns how many rays were checked, or -1
// minus the slot of the first that fails.
int CheckRunOutRays(const Rig& r) {
  const ParameterSet& p = r.p;
  const double fy = p.XtalPosY, T = p.XtalRadius;
  if (p.IsPipe != 0 || !(fy < 0)) return 0;
  const int NN = static_cast<int>(std::floor(p.RayCount / 2));
  const double h = p.XtalDiameter / 2 / 180 * kPi;
  const bool lensOnly = p.XtalType[1] != 1 && p.XtalType[2] == 1;
  int checked = 0;
  for (bool trans : {false, true}) {
    if ((trans ? p.ShowTrans : p.ShowLong) != 1) continue;
    const double V = trans ? p.VelocityTrans : p.VelocityMaterial;
    for (int j = -NN; j <= NN; ++j) {
      double sy = fy;  // only the source's height decides
      if (p.LayMode == "Line") {
        sy = (p.RMLy1 - p.RMLy2) * j / NN / 2 + (p.RMLy1 + p.RMLy2) / 2 + fy;
      } else if (p.LayMode == "Vertual Point") {
        double phi = kPi / 2 - p.Slope - j * p.RMLy2 * kPi / 180 / 2 / NN;
        sy = p.RMLy1 + fy - p.RMLx2 * std::sin(phi);
      }
      const double th = h / NN * j + p.Slope;
      const double d = V * T / 1000, endY = sy + d * std::cos(th);
      const double M = std::sin(th) * p.VelocityCouplant / V;
      if (!(d >= 0) || endY > 0 || !(M > -1 && M < 1) || (lensOnly && endY >= p.RefPosition)) continue;
      ++checked;
      if (!ToolOnSurfacePoint(r.pts, NN + j, trans)) return -1 - (NN + j);
    }
  }
  return checked;
}

}  // namespace

TEST(RevSweep, ValidAndInvalidSettingsStaySound) {
  static const char* const kinds[] = {"Point", "Line", "Vertual Point", "Ｅquiangular", "??Ｅquiangular", "", "NoSelect"};
  Gen g(20261226);
  Rig r;
  PointArrays::Slots untouched;
  untouched.fill(kUntouched);
  int drawn = 0, runOut = 0;
  for (int run = 0; run < 10500; ++run) {
    ParameterSet& p = r.p;
    int geometry = run % 3;  // plate, convex, concave
    p.IsPipe = geometry != 0;
    p.IsConcave = geometry == 2;
    p.LayMode = kinds[g.Chance(0.9) ? g.Int(0, 4) : g.Int(5, 6)];
    p.XtalType = {0, g.Int(0, 1), g.Int(0, 1)};
    p.ShowLong = g.Int(0, 1);
    p.ShowTrans = g.Int(0, 1);
    p.ExtendRays = g.Int(0, 1);
    p.ShowToolPath = g.Int(0, 1);
    p.ShowInOut = g.Int(0, 1);
    r.in.ReferenceLines = g.Int(0, 1);
    r.in.live.Longitudinal = p.ShowLong;
    r.in.live.Transverse = p.ShowTrans;
    p.ToolPos = g.Chance(0.5) ? "I" : "O";
    p.ToolDia = g.Value(-90, 90, {0});
    p.XtalPosY = g.Value(-300, 300, {0, -0.0, 1e-9, 3276.7, -3276.8});
    p.XtalPosX = g.Value(-500, 500, {0});
    p.XtalRadius = g.Value(0, 120, {0, -50, 3276.7, 1e7});
    p.XtalDiameter = g.Value(-240, 240, {0, 180, 240, 360});
    p.Slope = g.Value(-90, 90, {0, 90, -90}) * kPi / 180;
    p.SlopeOfDelay = g.Value(-90, 90, {0, 90, -90}) * kPi / 180;
    p.RefPosition = g.Value(0.1, 1000, {0, -10});
    p.VelocityMaterial = g.Value(250, 32000, {0, -5900, 1});
    p.VelocityTrans = g.Value(250, 32000, {0, -3230, 1});
    p.VelocityCouplant = g.Value(250, 32000, {0, -1480, 1});
    p.VelocityDelay = g.Value(250, 32000, {0, -2730});
    p.RayCount = g.Chance(0.97) ? 2 * g.Int(1, 30) + 1 : g.Pick({1023.0, 1025.0, 1027.0, 5000.0, 0.0, -9.0, 8.0, 1e9});
    p.PipeRadius = g.Value(0.01, 3000, {0, -50, 1e-6});
    p.PipeInnerRadius = g.Chance(0.2) ? p.PipeRadius : g.Value(0.1, 3000, {0, -40});
    p.Excentric = g.Value(-1000, 1000, {0});
    p.RMLx1 = g.Value(-50, 50, {0, 2000, -2000});
    p.RMLy1 = g.Value(-50, 50, {0, 2000, -2000});
    p.RMLx2 = g.Value(-50, 50, {0, 2000, -2000});
    p.RMLy2 = g.Value(-400, 400, {0, 2000, -2000});

    for (PointArrays::Slots* a : AllArrays(r.pts)) *a = untouched;
    r.cv.Reset();
    r.labels.Label9 = "old";
    r.Draw();
    VerticalLineDrew(p, r.in.set, r.cv, r.pts);
    if (r.labels.Label9 != "old") ++drawn;

    ASSERT_EQ(r.cv.DrawWidth(), 1) << run;
    ASSERT_EQ(r.cv.Mode(), DrawMode::Copy) << run;
    bool sound = true;
    for (const Primitive& q : r.cv.Primitives()) {
      sound = sound && Finite(q);
      if (q.kind == Primitive::Kind::Arc) sound = sound && q.start >= 0 && q.start <= 2 * kPi && q.end >= 0 && q.end <= 2 * kPi;
    }
    ASSERT_TRUE(sound) << run;
    double nn = std::floor(p.RayCount / 2);
    int last = nn > 3 && nn <= 512 ? static_cast<int>(2 * nn) : -1;
    // The fan's slots hold finite numbers; the surface slots after them are never written
    // (the tool slots there are cleared or kept).
    int badSlot = -1, staleSlot = -1;
    for (PointArrays::Slots* a : AllArrays(r.pts)) {
      const double* v = a->data();
      bool surface = a == &r.pts.ShapeX || a == &r.pts.ShapeY || a == &r.pts.ShapeXT || a == &r.pts.ShapeYT;
      for (int k = 0; k <= last; ++k)
        if (badSlot < 0 && !(v[k] - v[k] == 0)) badSlot = k;  // NaN and infinity fail
      if (surface && last + 1 < kPointSlots &&
          std::memcmp(v + last + 1, untouched.data() + last + 1, sizeof(double) * (kPointSlots - last - 1)) != 0)
        staleSlot = last + 1;
    }
    ASSERT_EQ(badSlot, -1) << run;
    ASSERT_EQ(staleSlot, -1) << run;
    if (r.labels.Label9 == "old") {  // a setting that is not drawn leaves every slot as it was
      for (PointArrays::Slots* a : AllArrays(r.pts)) ASSERT_TRUE(*a == untouched) << run;
    } else {
      int checked = CheckRunOutRays(r);
      ASSERT_GE(checked, 0) << run << " slot " << -1 - checked;
      runOut += checked;
    }
  }
  EXPECT_GT(drawn, 6000);  // most settings of the sweep are drawn
  EXPECT_GT(runOut, 10000);  // and many of their plate rays run out of time in the material
}
