/*
 * Resets a snapshot in place: box texts first, then list rows, switches, bars, colours and both
 * memories. The slope compensation value and the tool position go to the live parameters and to
 * both memories alike.
 */
#include "core/files/BuiltInDefaults.h"

#include "core/model/Numbers.h"

namespace kavrel {

void ApplyBuiltInDefaults(SettingsSnapshot& s) {
  // Each row names its own box, so the table need not ascend; nothing here checks the index
  // against Text1.
  for (const DefaultBox& d : kDefaultBoxes) s.Text1[static_cast<size_t>(d.box)] = d.text;
  s.ListRow(ListId::List1) = 0;
  s.ListRow(ListId::List3) = 1;
  s.ListRow(ListId::List2) = 0;
  s.Switch(SwitchId::Transverse) = 1;
  s.Switch(SwitchId::Longitudinal) = 1;
  s.Switch(SwitchId::LensProbe) = 1;
  s.Switch(SwitchId::CurvedTransducer) = 0;
  s.Switch(SwitchId::CurvedWithLens) = 0;
  for (SwitchId id : {SwitchId::StoreMemoryA, SwitchId::ShowMemoryA, SwitchId::StoreMemoryB, SwitchId::ShowMemoryB,
                      SwitchId::ReverseMode, SwitchId::TiltLink, SwitchId::ModeConversion, SwitchId::EchoInDelay})
    s.Switch(id) = 0;
  // Dividing by 2.0 keeps the half of an odd sum for the rounding: bounds 0 and 5 hand it 2.5.
  for (BarState& bar : s.Bars) bar.value = static_cast<int>(RoundHalfEven((bar.max + bar.min) / 2.0));
  s.P.TiltLinkOffset = 0;
  ApplyDefaultColors(s.Colors, false);
  ApplyDefaultScaleColors(s.Colors);
  s.MemoryA.MemBrightness = kDefaultBrightnessA;
  s.MemoryB.MemBrightness = kDefaultBrightnessB;
  s.P.SlopeCompOn = 0;
  s.P.SlopeComp = 0;
  s.MemoryA.SlopeComp = 0;
  s.MemoryB.SlopeComp = 0;
  s.ExtRateSet = 2.0;
  s.P.ExtRate = 2.0;
  s.ToolPosSet = "I";
  s.P.ToolPos = "I";
  s.MemoryA.ToolPos = "I";
  s.MemoryB.ToolPos = "I";
}

}  // namespace kavrel
