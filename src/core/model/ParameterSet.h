#pragma once
// The working parameters the tracers read. Filled from the controls by GetData, or from a
// memory. Lengths in mm, velocities in m/s, times in microseconds, tilts in radians.
#include <array>
#include <string>

namespace kavrel {

// The values of the seventeen parameter boxes as the tracers read them (the parameter table
// names the box of each); a memory keeps the same values.
struct BoxValues {
  double XtalPosY = 0;        // transducer height / reverse: focal position, vertical
  double XtalPosX = 0;        // transducer horizontal position / reverse: focal position, horizontal
  double XtalRadius = 0;      // curvature radius / reverse: propagation time
  double VelocityDelay = 0;
  double VelocityCouplant = 0;
  double VelocityMaterial = 0;
  double RayCount = 0;
  double XtalDiameter = 0;    // reverse: full view angle in degrees
  double PipeRadius = 0;
  double VelocityTrans = 0;
  double Slope = 0;           // probe tilt / reverse: centre angle
  double SlopeOfDelay = 0;    // lens-face tilt (sign reversed) / reverse: equiangular start angle
  double PipeInnerRadius = 0;
  double Excentric = 0;
  double DelayThickness = 0;
  double RefPosition = 0;     // plate thickness / reverse: delay plane position
  double RefNo = 0;           // number of reflections

  bool operator==(const BoxValues&) const = default;
};

struct ParameterSet : BoxValues {
  std::string ProbeType = "Lens+Curve";  // "Lens", "Curve" or "Lens+Curve"
  double ImpedanceDelay = 0;
  double ImpedanceCouplant = 0;
  double ImpedanceLong = 0;
  double ImpedanceTrans = 0;
  std::array<int, 3> XtalType{};  // lens, curved transducer, curved transducer with lens
  int ShowTrans = 0;
  int ShowLong = 0;
  int IsPipe = 0;
  int ShowInOut = 0;
  int IsConcave = 0;
  int RevRayMode = 0;
  int ModeConv = 0;
  int EchoInDelay = 0;
  int SlopeCompOn = 0;        // menu check mark: -1 checked, 0 not
  double ExtRate = 2.0;
  std::string ToolPos = "I";  // "I" inside, "O" outside
  double ToolDia = 0;
  int ShowToolPath = 0;
  int TiltLink = 0;
  int ExtendRays = 0;
  std::string LayMode;        // wavefront kind in use (reverse mode)
  double RMLx1 = 0, RMLy1 = 0, RMLx2 = 0, RMLy2 = 0;
  // Not set by GetData; travel with the working state into the memories.
  double TiltLinkOffset = 0;  // degrees
  double SlopeComp = 0;       // degrees

  bool operator==(const ParameterSet&) const = default;
};

// The probe-type text of the three type switches (0 off, 1 on, 2 greyed): the lens probe
// when it is on, else the bare curved transducer when that is on, else the curved transducer
// with a lens.
inline const char* ProbeTypeOf(int lens, int curve) { return lens == 1 ? "Lens" : curve == 1 ? "Curve" : "Lens+Curve"; }

}  // namespace kavrel
