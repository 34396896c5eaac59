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

  for (const SwitchRow& row : kSwitchRows)
    if (row.memory) plan.switches[static_cast<std::size_t>(row.id)] = row.memory.Of(slot);

  // The ray-mode window's boxes 0 to 3 feed RMLx1, RMLx2, RMLy1 and RMLy2.
  plan.rayModeBoxes = {NumberText(slot.RMLx1), NumberText(slot.RMLx2), NumberText(slot.RMLy1),
                       NumberText(slot.RMLy2)};
  plan.LayMode = slot.LayMode;
  plan.option = WavefrontKindIndex(slot.LayMode);
  if (plan.option < 0) plan.option = 0;
  plan.optionKind = std::string(WavefrontKindText(static_cast<WavefrontKind>(plan.option)));

  plan.TiltLinkOffset = slot.TiltLinkOffset;
  plan.slopeCompMark = slot.SlopeCompOn != 0;
  // Box 16 holds the tool diameter for the point, line and virtual-point wavefronts, else
  // the lens-face tilt (the start angle of an equiangular wavefront).
  plan.box16 = plan.reverse && IsSourceKind(slot.LayMode) ? StrText(slot.ToolDia) : BoxText(slot, 16);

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
