// The forward tracer in ray ranges: the drawing before the fan, the rays in ranges (each on a
// canvas of its own, joined in ray order) and the last ray give exactly what the drawing in
// one go gives.
#include <gtest/gtest.h>

#include <cstring>

#include "ForwardFixture.h"

namespace kavrel::test {
namespace {

bool Same(const Primitive& a, const Primitive& b) {
  return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.radius == b.radius &&
         a.start == b.start && a.end == b.end && a.color == b.color && a.width == b.width && a.style == b.style &&
         a.mode == b.mode;
}

std::vector<Primitive> Drawn(const RecordingCanvas& c, std::size_t from = 0) {
  std::vector<Primitive> out;
  for (std::size_t k = from; k < c.Primitives().size(); ++k)
    if (c.Primitives()[k].kind != Primitive::Kind::Scale) out.push_back(c.Primitives()[k]);
  return out;
}

// The fan traced in `ranges` ranges, the primitives laid one after the other.
std::vector<Primitive> InRanges(ParameterSet& p, int ranges, Drawing& d) {
  const ForwardInput in = MakeInput();
  d.canvas.SetScale(-100, 100, 200, -150);
  ForwardFan fan(p, in);
  if (!fan.Begin(d.canvas, d.pts, d.labels)) return Drawn(d.canvas);
  std::vector<Primitive> out = Drawn(d.canvas);
  const int N = fan.HalfFan();
  ForwardFan::Edges edges;
  for (int r = 0; r < ranges; ++r) {
    RecordingCanvas c(d.canvas.PixelWidth(), d.canvas.PixelHeight());
    c.SetScale(-100, 100, 200, -150);
    const ForwardFan::Edges e = fan.Rays(-N + 2 * N * r / ranges, -N + 2 * N * (r + 1) / ranges, c, d.pts, d.labels);
    edges = r == 0 ? e : ForwardFan::Join(edges, e);
    const std::vector<Primitive> part = Drawn(c);
    out.insert(out.end(), part.begin(), part.end());
  }
  const std::size_t before = d.canvas.Primitives().size();
  fan.End(edges);
  const std::vector<Primitive> last = Drawn(d.canvas, before);
  out.insert(out.end(), last.begin(), last.end());
  return out;
}

struct Case {
  const char* what;
  void (*set)(ParameterSet&);
};

}  // namespace

TEST(PicDrawRanges, RangesJoinedInOrderGiveTheDrawingInOneGo) {
  const Case cases[] = {
      {"lens face on its transducer at the edge",
       [](ParameterSet& p) {
         p.XtalType = {0, 0, 1};
         p.DelayThickness = 0.5;
       }},
      {"tilted lens face on its transducer at one edge",
       [](ParameterSet& p) {
         p.XtalType = {0, 0, 1};
         p.DelayThickness = 2;
         p.SlopeOfDelay = Deg(12);
       }},
      {"all three types on a cylinder with tool marks",
       [](ParameterSet& p) {
         p.XtalType = {1, 1, 1};
         p.IsPipe = 1;
         p.ShowInOut = 1;
         p.ShowToolPath = 1;
         p.ShowTrans = 1;
         p.ModeConv = 1;
         p.RefNo = 3;
       }},
      {"lens probe on a plate, reflections, extended legs",
       [](ParameterSet& p) {
         p.XtalType = {1, 0, 0};
         p.RefNo = 4;
         p.ExtendRays = 1;
         p.ShowTrans = 1;
       }},
  };
  for (const Case& c : cases) {
    for (int ranges : {1, 2, 3, 7}) {
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(ranges) + " ranges");
      ParameterSet p = MakeProbe();
      p.RayCount = 41;
      c.set(p);
      ParameterSet q = p;
      Drawing whole, split;
      Draw(whole, p);
      const std::vector<Primitive> expected = Drawn(whole.canvas), got = InRanges(q, ranges, split);
      ASSERT_EQ(got.size(), expected.size());
      for (std::size_t k = 0; k < got.size(); ++k) ASSERT_TRUE(Same(got[k], expected[k])) << "primitive " << k;
      EXPECT_EQ(std::memcmp(&whole.pts, &split.pts, sizeof whole.pts), 0);
      EXPECT_EQ(whole.labels.Label6, split.labels.Label6);
      EXPECT_EQ(whole.labels.Label7, split.labels.Label7);
      EXPECT_EQ(whole.labels.Label8, split.labels.Label8);
      EXPECT_EQ(whole.labels.Label9, split.labels.Label9);
      EXPECT_EQ(whole.labels.Label12, split.labels.Label12);
      EXPECT_EQ(p.XtalPosY, q.XtalPosY);
    }
  }
}

}  // namespace kavrel::test

namespace kavrel::test {
namespace {

// Keeps the rays as the tracer draws them, unclipped, so that two views can be compared.
class UnclippedCanvas : public RecordingCanvas {
 protected:
  bool ClipsLines() const override { return false; }
};

struct View {
  double left, top, width, height;
};

// The rays of the fan traced in a view, and what they read of it.
std::vector<Primitive> RaysIn(ParameterSet p, const View& v, ForwardFan::ViewUse* use = nullptr,
                              const ForwardFan::ViewUse* alikeTo = nullptr, bool* alike = nullptr) {
  const ForwardInput in = MakeInput();
  Drawing d;
  d.canvas.SetScale(v.left, v.top, v.width, v.height);
  ForwardFan fan(p, in);
  if (!fan.Begin(d.canvas, d.pts, d.labels)) return {};
  UnclippedCanvas rays;
  rays.SetScale(v.left, v.top, v.width, v.height);
  ForwardFan::Range range;
  fan.Rays(-fan.HalfFan(), fan.HalfFan(), range, rays, d.pts, d.labels);
  if (use) *use = ForwardFan::Used(range);
  if (alike) *alike = fan.TracesAlike(*alikeTo);
  return Drawn(rays);
}

}  // namespace

TEST(PicDrawRanges, RaysTracedInOneViewStandForAnotherWhenTheyReadItAlike) {
  struct ViewCase {
    const char* what;
    void (*set)(ParameterSet&);
    View first, second;
    bool alike;
  };
  const View plain{-100, 100, 200, -150};
  const ViewCase cases[] = {
      {"straight rays, view moved", [](ParameterSet&) {}, plain, {-90, 95, 200, -150}, true},
      {"straight rays, view larger: their length is the diagonal", [](ParameterSet&) {}, plain,
       {-100, 100, 220, -165}, false},
      {"plate legs well within the limit, view larger",
       [](ParameterSet& p) {
         p.RefNo = 4;
         p.ShowTrans = 1;
       },
       plain, {-110, 110, 220, -165}, true},
      // A view 0.1 mm wide limits the legs to 5 mm from the axis: the outer legs of a tilted
      // probe lie beyond it, and twice the width lets some of them in.
      {"plate legs beyond the limit, view twice as wide",
       [](ParameterSet& p) {
         p.RefNo = 6;
         p.Slope = Deg(8);
         p.RefPosition = 5;
       },
       {-0.05, 0.05, 0.1, -0.075}, {-0.1, 0.1, 0.2, -0.15}, false},
      {"cylinder legs read nothing of the view",
       [](ParameterSet& p) {
         p.IsPipe = 1;
         p.RefNo = 3;
         p.ModeConv = 1;
       },
       plain, {-150, 150, 300, -225}, true},
  };
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(c.what);
    ParameterSet p = MakeProbe();
    p.XtalType = {1, 1, 0};
    p.RayCount = 41;
    c.set(p);
    ForwardFan::ViewUse use;
    const std::vector<Primitive> first = RaysIn(p, c.first, &use);
    ASSERT_FALSE(first.empty());
    bool alike = false;
    const std::vector<Primitive> second = RaysIn(p, c.second, nullptr, &use, &alike);
    EXPECT_EQ(alike, c.alike);
    bool same = first.size() == second.size();
    for (std::size_t k = 0; same && k < first.size(); ++k) same = Same(first[k], second[k]);
    // Rays that read the view alike are the same rays; the cases that read it otherwise
    // here draw other rays.
    EXPECT_EQ(same, c.alike);
  }
}

}  // namespace kavrel::test
