#pragma once
// The main window's switches by what they switch. The first kKeptSwitchCount are kept in
// settings files, in the order of their records; the settings records count on that order.
namespace kavrel {

enum class SwitchId {
  LensProbe,           // Check1(0): the lens probe
  CurvedTransducer,    // Check1(1): the bare curved transducer
  CurvedWithLens,      // Check1(2): the curved transducer with a lens
  Transverse,          // Check2: transverse waves drawn
  Cylinder,            // Check3: a cylinder, not a plate
  SecondSurface,       // Check4: the cylinder's second surface drawn
  Concave,             // Check5: the probe in a bore
  ShowMemoryA,         // Check6(0)
  StoreMemoryA,        // Check6(1)
  ShowMemoryB,         // Check7(0)
  StoreMemoryB,        // Check7(1)
  Longitudinal,        // Check8: longitudinal waves drawn
  MemoriesFullBright,  // Check9: the memories drawn at full brightness
  ReverseMode,         // Check10: reverse-ray mode
  StoredDataWindow,    // Check11: the stored-data window shown
  TiltLink,            // Check12: the lens-face tilt follows the probe tilt
  ModeConversion,      // Check13
  EchoInDelay,         // Check14: echoes inside the lens
  ToolPath,            // Check15
  ExtendRays,          // Check16
  ReferenceLines,      // Check17
  Normals,             // Check18
};
inline constexpr int kSwitchCount = 22;
inline constexpr int kKeptSwitchCount = 20;

}  // namespace kavrel
