#include "core/views/RestorePlan.h"

#include "core/model/WavefrontKind.h"
#include "core/model/Numbers.h"
#include "core/model/ParamTable.h"

namespace kavrel {

namespace {

// The boxes a restore writes, in the order it writes them: the transducer's position first.
constexpr std::array<int, 16> kRestoreOrder = {0, 15, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

std::string BoxText(const MemoryRecord& slot, int box) {
  const ParamRow& row = kParamRows[static_cast<std::size_t>(box)];
  return StrText(BoxNumber(row, slot.*row.field));
}

}  // namespace

RestorePlan PlanRestore(const MemoryRecord& slot) {
  RestorePlan plan;
  plan.reverse = slot.RevRayMode == 1;
  for (std::size_t k = 0; k < kRestoreOrder.size(); ++k)
    plan.boxes[k] = {kRestoreOrder[k], BoxText(slot, kRestoreOrder[k])};

  for (std::size_t k = 0; k < 3; ++k) plan.Check1[k] = slot.XtalType[k];
  plan.Check2 = slot.ShowTrans;
  plan.Check8 = slot.ShowLong;
  plan.Check3 = slot.IsPipe;
  plan.Check4 = slot.ShowInOut;
  plan.Check5 = slot.IsConcave;
  plan.Check10 = slot.RevRayMode;

  // The ray-mode window's boxes 0 to 3 feed RMLx1, RMLx2, RMLy1 and RMLy2.
  plan.rayModeBoxes = {NumberText(slot.RMLx1), NumberText(slot.RMLx2), NumberText(slot.RMLy1),
                       NumberText(slot.RMLy2)};
  plan.LayMode = slot.LayMode;
  plan.option = WavefrontKindIndex(slot.LayMode);
  if (plan.option < 0) plan.option = 0;
  plan.optionKind = std::string(WavefrontKindText(static_cast<WavefrontKind>(plan.option)));

  plan.Check12 = slot.TiltLink;
  plan.TiltLinkOffset = slot.TiltLinkOffset;
  plan.Check13 = slot.ModeConv;
  plan.Check14 = slot.EchoInDelay;
  plan.slopeCompMark = slot.SlopeCompOn != 0;
  // Box 16 holds the tool diameter for the point, line and virtual-point wavefronts, else
  // the lens-face tilt (the start angle of an equiangular wavefront).
  plan.box16 = plan.reverse && IsSourceKind(slot.LayMode) ? StrText(slot.ToolDia) : BoxText(slot, 16);

  plan.Check15 = slot.ShowToolPath;
  plan.Check16 = slot.ExtendRays;
  plan.ToolPos = slot.ToolPos;
  return plan;
}

std::string RestoreStageText(Slot slot, int stage) {
  static constexpr const char* kMarks[3] = {"!", "!!!", "!!!!!"};
  const int k = stage < 1 ? 0 : stage > 3 ? 2 : stage - 1;
  return std::string("Mem ") + (slot == Slot::A ? "A" : "B") + " Loading " + kMarks[k];
}

std::string RestoreTitleSuffix(Slot slot) { return std::string(" Mem ") + (slot == Slot::A ? "A" : "B") + " Loaded!!"; }

int TailStage(Slot slot) { return slot == Slot::A ? 2 : 3; }

int PauseMilliseconds(double seconds) { return (static_cast<int>(RoundHalfEven(seconds * 10)) + 1) * 100; }

}  // namespace kavrel
