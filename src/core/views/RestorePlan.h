#pragma once
// Putting a memory back into the controls: what each control of the main window and of the
// ray-mode window receives from a slot, worked out from the parameter table as the inverse
// of reading the controls. The window applies it in three stages, with a pause before each.
#include <array>
#include <string>
#include <utility>

#include "core/model/MemoryRecord.h"
#include "core/model/Switches.h"

namespace kavrel {

struct RestorePlan {
  bool reverse = false;  // the slot was taken in reverse-ray mode

  // Stage 1: boxes 0 to 15 in the order they are written, each in the Str form.
  std::array<std::pair<int, std::string>, 16> boxes;

  // The value of every switch a memory keeps, written at the switch's restore stage: the
  // switches at stage 2, the tail with the tilt link, the tools at stage 3.
  std::array<int, kSwitchCount> switches{};
  int Switch(SwitchId id) const { return switches[static_cast<std::size_t>(id)]; }

  // Stage 2, reverse-ray slots only: the ray-mode window's boxes 0 to 3 (plain number text),
  // the wavefront kind for LayModeSet and the working LayMode, and the option to select with
  // the kind it leaves in LayModeSet ("Point" for a text that names no kind).
  std::array<std::string, 4> rayModeBoxes;
  std::string LayMode;
  int option = 0;
  std::string optionKind;

  // With the tail's switches (memory A at the end of stage 2, memory B at the start of
  // stage 3): the tilt link's offset, the tilt-correction mark and box 16.
  double TiltLinkOffset = 0;
  bool slopeCompMark = false;
  std::string box16;

  // With the tools' switches at stage 3: the tool side.
  std::string ToolPos;
};

RestorePlan PlanRestore(const MemoryRecord& slot);

// The memories by their letters.
enum class Slot { A, B };

// The comment shown at each stage (1 to 3): "Mem A Loading !", "!!!", "!!!!!".
std::string RestoreStageText(Slot slot, int stage);
// Appended to the title base once the slot is back: " Mem A Loaded!!".
std::string RestoreTitleSuffix(Slot slot);
// The stage after which the slot's tilt link, switches and box 16 are set: 2 for memory A,
// 3 for memory B.
int TailStage(Slot slot);

// How long a pause of the given seconds lasts: the 100 ms timer counts one tick past the
// ticks asked for (the seconds times 10, rounded half to even), so 0.3 s waits 400 ms and
// 0 waits one tick.
int PauseMilliseconds(double seconds);
// The pause before each stage of a restore.
inline constexpr double kRestorePause = 0.3;

}  // namespace kavrel
