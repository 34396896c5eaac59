#pragma once
// Everything a settings file carries, as plain values: the controls of the main window and of
// the ray-mode window as they stand, and the program's state. The settings object of the
// window takes one from the controls and applies one to them; the record map turns one into
// the record array and back.
#include <array>
#include <string>

#include "core/model/BarState.h"
#include "core/model/ControlIds.h"
#include "core/model/ParamTable.h"
#include "core/model/SavedState.h"
#include "core/model/ParameterSet.h"
#include "core/model/Switches.h"
#include "core/trace/Colors.h"
#include "core/model/MemoryRecord.h"

namespace kavrel {

inline constexpr int kRayOptionCount = 4;  // the options that records keep: point, line, virtual point, equiangular
inline constexpr int kRayBoxCount = 4;

// The state a file keeps is the SavedState it derives from; the controls follow.
struct SettingsSnapshot : SavedState {
  std::array<std::string, kParamCount> Text1;
  std::array<int, kKeptSwitchCount> Switches{};  // 0, 1 or 2, for the switches files keep
  std::array<int, kListCount> ListRows{-1, -1, -1, -1};  // the selected row, -1 for none
  std::array<BarState, kViewBarCount> Bars;
  bool SmallWin = false;  // the MainSmallWin menu item checked
  std::array<bool, kRayOptionCount> RayOption{};
  std::array<std::string, kRayBoxCount> RayText;
  std::string Label11;  // the comment label's caption (the old-layout reader sets it)

  int& Switch(SwitchId id) { return Switches[static_cast<int>(id)]; }
  int Switch(SwitchId id) const { return Switches[static_cast<int>(id)]; }
  int& ListRow(ListId id) { return ListRows[static_cast<int>(id)]; }
  BarState& Bar(ViewBarId id) { return Bars[static_cast<int>(id)]; }
};

}  // namespace kavrel
