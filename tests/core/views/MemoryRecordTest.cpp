#include "core/model/MemoryRecord.h"

#include <gtest/gtest.h>

using namespace kavrel;

namespace {
// A working set in which every field has a value of its own.
ParameterSet Distinct(int revRayMode) {
  ParameterSet p;
  p.ProbeType = "Curve";
  p.XtalPosY = 1;
  p.XtalPosX = 2;
  p.XtalRadius = 3;
  p.VelocityDelay = 4;
  p.ImpedanceDelay = 4.5;
  p.VelocityCouplant = 5;
  p.ImpedanceCouplant = 5.5;
  p.VelocityMaterial = 6;
  p.ImpedanceLong = 6.5;
  p.RayCount = 7;
  p.XtalDiameter = 8;
  p.PipeRadius = 9;
  p.VelocityTrans = 10;
  p.ImpedanceTrans = 10.5;
  p.Slope = 11;
  p.SlopeOfDelay = 12;
  p.PipeInnerRadius = 13;
  p.Excentric = 14;
  p.DelayThickness = 15;
  p.RefPosition = 16;
  p.RefNo = 17;
  p.XtalType = {1, 0, 1};
  p.ShowTrans = 1;
  p.ShowLong = 1;
  p.IsPipe = 1;
  p.ShowInOut = 1;
  p.IsConcave = 1;
  p.RevRayMode = revRayMode;
  p.ModeConv = 1;
  p.EchoInDelay = 1;
  p.SlopeCompOn = -1;
  p.ExtRate = 18;
  p.ToolPos = "O";
  p.ToolDia = 19;
  p.ShowToolPath = 1;
  p.TiltLink = 1;
  p.ExtendRays = 1;
  p.LayMode = "Line";
  p.RMLx1 = 20;
  p.RMLy1 = 21;
  p.RMLx2 = 22;
  p.RMLy2 = 23;
  p.TiltLinkOffset = 24;
  p.SlopeComp = 25;
  return p;
}
}  // namespace

TEST(MemoryRecord, SnapshotAndCopyBackCarryEverySharedField) {
  MemoryRecord slot;
  slot.MemBrightness = 0.7;
  const ParameterSet taken = Distinct(1);
  TakeSnapshot(slot, taken);
  EXPECT_EQ(slot.MemBrightness, 0.7);  // the slot's, not the snapshot's

  ParameterSet back;  // defaults everywhere but these
  back.XtalType = {0, 1, 0};
  back.ProbeType = "Lens";
  back.ImpedanceDelay = back.ImpedanceCouplant = back.ImpedanceLong = back.ImpedanceTrans = -1;
  CopySnapshot(slot, back);
  ParameterSet expected = taken;
  expected.ProbeType = "Lens";
  expected.ImpedanceDelay = expected.ImpedanceCouplant = expected.ImpedanceLong = expected.ImpedanceTrans = -1;
  EXPECT_TRUE(back == expected);
}

TEST(MemoryRecord, WavefrontTravelsOnlyWithReverseRaySnapshots) {
  struct Case {
    int mode;
    const char* working;  // working LayMode at the snapshot
    const char* kept;     // slot's LayMode afterwards
    double x1;            // slot's RMLx1 afterwards
  } cases[] = {
      {0, "Line", "Point", -3},     // forward: the earlier wavefront stays in the slot
      {1, "Line", "Line", 20},      // reverse: taken
      {1, "", "NoSelect", 20},      // reverse with no kind set
  };
  for (const Case& c : cases) {
    MemoryRecord slot;
    slot.LayMode = "Point";
    slot.RMLx1 = -3;
    ParameterSet p = Distinct(c.mode);
    p.LayMode = c.working;
    TakeSnapshot(slot, p);
    EXPECT_EQ(slot.LayMode, c.kept) << c.mode << c.working;
    EXPECT_EQ(slot.RMLx1, c.x1) << c.mode << c.working;

    // Copying back: a forward slot leaves the working wavefront alone.
    ParameterSet w;
    w.LayMode = "Vertual Point";
    w.RMLx1 = 99;
    CopySnapshot(slot, w);
    EXPECT_EQ(w.LayMode, c.mode == 1 ? c.kept : "Vertual Point");
    EXPECT_EQ(w.RMLx1, c.mode == 1 ? c.x1 : 99);
  }
}

TEST(MemoryRecord, ForwardSetWithoutCurvatureRadiusCannotBeTraced) {
  ParameterSet p;
  p.XtalRadius = 0;
  EXPECT_FALSE(CanTrace(p));
  p.RevRayMode = 1;  // there the box holds the propagation time; the reverse tracer takes any
  EXPECT_TRUE(CanTrace(p));
  p.RevRayMode = 0;
  p.XtalRadius = -40;
  EXPECT_TRUE(CanTrace(p));
}
