#pragma once
// The main window's switches, one row each: the control's object name, its caption and
// tooltip, the field of the parameter set it feeds, the field a memory keeps of it and the
// stage at which a memory restore writes it back. Reading the switches for the tracers, the
// memories, the restore plan, the captions and the handlers' wiring all walk this table; the
// settings records keep the first kKeptSwitchCount, in the order of the table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/model/MemoryRecord.h"
#include "core/model/ParameterSet.h"

namespace kavrel {

enum class SwitchId {
  LensProbe,           // the lens probe
  CurvedTransducer,    // the bare curved transducer
  CurvedWithLens,      // the curved transducer with a lens
  Transverse,          // transverse waves drawn
  Cylinder,            // a cylinder, not a plate
  SecondSurface,       // the cylinder's second surface drawn
  Concave,             // the probe in a bore
  ShowMemoryA,
  StoreMemoryA,
  ShowMemoryB,
  StoreMemoryB,
  Longitudinal,        // longitudinal waves drawn
  MemoriesFullBright,  // the memories drawn at full brightness
  ReverseMode,         // reverse-ray mode
  StoredDataWindow,    // the stored-data window shown
  TiltLink,            // the lens-face tilt follows the probe tilt
  ModeConversion,
  EchoInDelay,         // echoes inside the lens
  ToolPath,
  ExtendRays,
  ReferenceLines,
  Normals,
};
inline constexpr int kSwitchCount = 22;
inline constexpr int kKeptSwitchCount = 20;

// When a memory restore writes a switch back: with the other switches, with the tilt link
// (after stage 2 for memory A, stage 3 for memory B), or with the tool settings.
enum class RestoreStage { None, Switches, Tail, Tools };

// A switch's field in a parameter set or a memory: a member, or an element of the probe-type
// array.
template <typename Set, typename T>
struct SwitchField {
  T Set::*member = nullptr;
  std::array<T, 3> Set::*types = nullptr;
  int type = 0;

  constexpr explicit operator bool() const { return member || types; }
  T& Of(Set& s) const { return member ? s.*member : (s.*types)[static_cast<std::size_t>(type)]; }
  const T& Of(const Set& s) const { return member ? s.*member : (s.*types)[static_cast<std::size_t>(type)]; }
};
using ParamSwitch = SwitchField<ParameterSet, int>;
using MemorySwitch = SwitchField<MemoryRecord, std::int16_t>;

struct SwitchRow {
  SwitchId id;
  const char* name;  // object name
  int caption;       // string-table texts of the caption and tooltip; 0 keeps the caption made
  int tooltip;
  ParamSwitch param;    // the field GetData fills from the switch; none for a switch of the window
  MemorySwitch memory;  // the field a memory keeps and a restore writes back
  RestoreStage restore;
};

namespace switch_rows {
template <int ParameterSet::*P, std::int16_t MemoryRecord::*M>
inline constexpr std::pair<ParamSwitch, MemorySwitch> kBoth = {{P}, {M}};
template <int K>
inline constexpr std::pair<ParamSwitch, MemorySwitch> kType = {{nullptr, &ParameterSet::XtalType, K},
                                                               {nullptr, &MemoryRecord::XtalType, K}};
inline constexpr std::pair<ParamSwitch, MemorySwitch> kNone = {};
}  // namespace switch_rows

inline constexpr std::array<SwitchRow, kSwitchCount> kSwitchRows = [] {
  using namespace switch_rows;
  using S = SwitchId;
  using P = ParameterSet;
  using M = MemoryRecord;
  using R = RestoreStage;
  auto row = [](S id, const char* name, int caption, int tooltip, std::pair<ParamSwitch, MemorySwitch> fields,
                R restore) { return SwitchRow{id, name, caption, tooltip, fields.first, fields.second, restore}; };
  return std::array<SwitchRow, kSwitchCount>{{
      row(S::LensProbe, "Check1(0)", 1055, 1056, kType<0>, R::Switches),
      row(S::CurvedTransducer, "Check1(1)", 1057, 1058, kType<1>, R::Switches),
      row(S::CurvedWithLens, "Check1(2)", 1059, 1060, kType<2>, R::Switches),
      row(S::Transverse, "Check2", 1061, 1062, kBoth<&P::ShowTrans, &M::ShowTrans>, R::Switches),
      row(S::Cylinder, "Check3", 1063, 1064, kBoth<&P::IsPipe, &M::IsPipe>, R::Switches),
      row(S::SecondSurface, "Check4", 1065, 1066, kBoth<&P::ShowInOut, &M::ShowInOut>, R::Switches),
      row(S::Concave, "Check5", 1067, 1068, kBoth<&P::IsConcave, &M::IsConcave>, R::Switches),
      row(S::ShowMemoryA, "Check6(0)", 1069, 1070, kNone, R::None),
      row(S::StoreMemoryA, "Check6(1)", 1391, 1392, kNone, R::None),
      row(S::ShowMemoryB, "Check7(0)", 1071, 1072, kNone, R::None),
      row(S::StoreMemoryB, "Check7(1)", 1393, 1394, kNone, R::None),
      row(S::Longitudinal, "Check8", 1073, 1074, kBoth<&P::ShowLong, &M::ShowLong>, R::Switches),
      row(S::MemoriesFullBright, "Check9", 1075, 1076, kNone, R::None),
      row(S::ReverseMode, "Check10", 1077, 1078, kBoth<&P::RevRayMode, &M::RevRayMode>, R::Switches),
      row(S::StoredDataWindow, "Check11", 1079, 1080, kNone, R::None),
      row(S::TiltLink, "Check12", 1081, 1082, kBoth<&P::TiltLink, &M::TiltLink>, R::Tail),
      row(S::ModeConversion, "Check13", 1083, 1084, kBoth<&P::ModeConv, &M::ModeConv>, R::Tail),
      row(S::EchoInDelay, "Check14", 1085, 1086, kBoth<&P::EchoInDelay, &M::EchoInDelay>, R::Tail),
      row(S::ToolPath, "Check15", 1087, 1088, kBoth<&P::ShowToolPath, &M::ShowToolPath>, R::Tools),
      row(S::ExtendRays, "Check16", 1089, 1090, kBoth<&P::ExtendRays, &M::ExtendRays>, R::Tools),
      row(S::ReferenceLines, "Check17", 0, 0, kNone, R::None),
      row(S::Normals, "Check18", 0, 0, kNone, R::None),
  }};
}();

static_assert([] {
  for (std::size_t i = 0; i < kSwitchRows.size(); ++i)
    if (kSwitchRows[i].id != static_cast<SwitchId>(i)) return false;
  return true;
}(), "the switch rows stand in the order of their ids");

constexpr const SwitchRow& SwitchRowOf(SwitchId id) { return kSwitchRows[static_cast<std::size_t>(id)]; }

}  // namespace kavrel
