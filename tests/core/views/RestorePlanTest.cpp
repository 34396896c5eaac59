#include "core/views/RestorePlan.h"

#include <gtest/gtest.h>

#include "core/model/Numbers.h"
#include "core/model/ParamTable.h"

using namespace kavrel;

namespace {

// The box texts of a plan by box number.
std::array<std::string, 16> BoxTexts(const RestorePlan& plan) {
  std::array<std::string, 16> t;
  for (const auto& [box, text] : plan.boxes) t[static_cast<std::size_t>(box)] = text;
  return t;
}

}  // namespace

TEST(RestorePlan, BoxesAreTheInverseOfReadingThem) {
  // Box numbers as typed; a snapshot of what the redraw reads from them restores their texts.
  const std::array<double, kParamCount> numbers = {10, 50, 2325, 1500, 5920, 13, 12.5, 100, 3200,
                                                   30, 50, -2.25, 4, 10, 2, -7, 12};
  ParameterSet working;
  ReadBoxes(numbers, working);
  MemoryRecord slot;
  TakeSnapshot(slot, working);
  const RestorePlan plan = PlanRestore(slot);
  const auto texts = BoxTexts(plan);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(texts[static_cast<std::size_t>(i)], StrText(numbers[static_cast<std::size_t>(i)])) << "box " << i;
  // The Str form: a blank before a value that is not negative; the tilt back in degrees.
  EXPECT_EQ(texts[9], " 30");
  EXPECT_EQ(texts[11], "-2.25");
  EXPECT_EQ(plan.box16, " 12");
  // Written in this order: the transducer's position first.
  const int order[16] = {0, 15, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  for (int k = 0; k < 16; ++k) EXPECT_EQ(plan.boxes[static_cast<std::size_t>(k)].first, order[k]);
}

TEST(RestorePlan, SwitchesAndTail) {
  MemoryRecord slot;
  slot.XtalType = {1, 0, 1};
  slot.ShowTrans = 1;
  slot.ShowLong = 0;
  slot.IsPipe = 1;
  slot.ShowInOut = 1;
  slot.IsConcave = 0;
  slot.TiltLink = 1;
  slot.TiltLinkOffset = 4.5;
  slot.ModeConv = 1;
  slot.EchoInDelay = 1;
  slot.SlopeCompOn = -1;
  slot.ShowToolPath = 1;
  slot.ExtendRays = 1;
  slot.ToolPos = "O";
  const RestorePlan plan = PlanRestore(slot);
  EXPECT_FALSE(plan.reverse);
  using S = SwitchId;
  EXPECT_EQ(plan.Switch(S::LensProbe), 1);
  EXPECT_EQ(plan.Switch(S::CurvedTransducer), 0);
  EXPECT_EQ(plan.Switch(S::CurvedWithLens), 1);
  EXPECT_EQ(plan.Switch(S::Transverse), 1);
  EXPECT_EQ(plan.Switch(S::Longitudinal), 0);
  EXPECT_EQ(plan.Switch(S::Cylinder), 1);
  EXPECT_EQ(plan.Switch(S::SecondSurface), 1);
  EXPECT_EQ(plan.Switch(S::Concave), 0);
  EXPECT_EQ(plan.Switch(S::ReverseMode), 0);
  EXPECT_EQ(plan.Switch(S::TiltLink), 1);
  EXPECT_EQ(plan.TiltLinkOffset, 4.5);
  EXPECT_EQ(plan.Switch(S::ModeConversion), 1);
  EXPECT_EQ(plan.Switch(S::EchoInDelay), 1);
  EXPECT_TRUE(plan.slopeCompMark);
  EXPECT_EQ(plan.Switch(S::ToolPath), 1);
  EXPECT_EQ(plan.Switch(S::ExtendRays), 1);
  EXPECT_EQ(plan.ToolPos, "O");
}

TEST(RestorePlan, WavefrontAndBox16ByKind) {
  struct Case {
    const char* kind;
    int option;
    const char* optionKind;
    const char* box16;
  } cases[] = {
      {"Point", 0, "Point", " 3"},
      {"Line", 1, "Line", " 3"},
      {"Vertual Point", 2, "Vertual Point", " 3"},
      {"Ｅquiangular", 3, "Ｅquiangular", " 15"},  // the start angle, in degrees
      {"??Ｅquiangular", 4, "??Ｅquiangular", " 15"},
      {"NoSelect", 0, "Point", " 15"},
      {"", 0, "Point", " 15"},
  };
  for (const Case& c : cases) {
    MemoryRecord slot;
    slot.RevRayMode = 1;
    slot.LayMode = c.kind;
    slot.ToolDia = 3;
    slot.SlopeOfDelay = -15.0 / 180 * kPi;
    slot.RMLx1 = 10;
    slot.RMLy1 = -5;
    slot.RMLx2 = 0.5;
    slot.RMLy2 = 2;
    const RestorePlan plan = PlanRestore(slot);
    EXPECT_TRUE(plan.reverse);
    EXPECT_EQ(plan.Switch(SwitchId::ReverseMode), 1);
    EXPECT_EQ(plan.LayMode, c.kind);  // the working kind as the slot holds it
    EXPECT_EQ(plan.option, c.option) << c.kind;
    EXPECT_EQ(plan.optionKind, c.optionKind) << c.kind;
    EXPECT_EQ(plan.box16, c.box16) << c.kind;
    // The ray-mode window's boxes 0 to 3 take RMLx1, RMLx2, RMLy1, RMLy2 without a blank.
    EXPECT_EQ(plan.rayModeBoxes, (std::array<std::string, 4>{"10", "0.5", "-5", "2"}));
  }
  // A forward slot keeps the lens-face tilt in box 16 whatever kind it holds.
  MemoryRecord forward;
  forward.LayMode = "Line";
  forward.ToolDia = 3;
  forward.SlopeOfDelay = 10.0 / 180 * kPi;
  EXPECT_EQ(PlanRestore(forward).box16, "-10");
}

TEST(RestorePlan, StagesTitleAndPauses) {
  EXPECT_EQ(RestoreStageText(Slot::A, 1), "Mem A Loading !");
  EXPECT_EQ(RestoreStageText(Slot::A, 2), "Mem A Loading !!!");
  EXPECT_EQ(RestoreStageText(Slot::A, 3), "Mem A Loading !!!!!");
  EXPECT_EQ(RestoreStageText(Slot::B, 1), "Mem B Loading !");
  EXPECT_EQ(RestoreStageText(Slot::B, 3), "Mem B Loading !!!!!");
  EXPECT_EQ(RestoreTitleSuffix(Slot::A), " Mem A Loaded!!");
  EXPECT_EQ(RestoreTitleSuffix(Slot::B), " Mem B Loaded!!");
  EXPECT_EQ(TailStage(Slot::A), 2);
  EXPECT_EQ(TailStage(Slot::B), 3);
  // The timer ends a pause one tick after the ticks asked for.
  EXPECT_EQ(PauseMilliseconds(0.3), 400);
  EXPECT_EQ(PauseMilliseconds(0), 100);
  EXPECT_EQ(PauseMilliseconds(0.25), 300);  // 2.5 ticks round to 2
}
