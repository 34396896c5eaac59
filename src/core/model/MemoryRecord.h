#pragma once
// A stored setting for comparison, drawn dimmed under the current one: the working
// parameters without the probe-type text and the impedances, with the tool settings in use,
// the tilt link, the wavefront in use (kept only from a reverse-ray snapshot) and the
// slot's own brightness.
#include <array>
#include <cstdint>
#include <string>

#include "core/model/ParameterSet.h"

namespace kavrel {

struct MemoryRecord : BoxValues {
  std::array<std::int16_t, 3> XtalType{};
  std::int16_t ShowTrans = 0;
  std::int16_t ShowLong = 0;
  std::int16_t IsPipe = 0;
  std::int16_t ShowInOut = 0;
  std::int16_t IsConcave = 0;
  std::int16_t RevRayMode = 0;   // 1: taken in reverse-ray mode
  double MemBrightness = 0;      // the slot's own factor (0..2); no snapshot changes it
  std::int16_t ModeConv = 0;
  std::int16_t EchoInDelay = 0;
  double SlopeComp = 0;          // degrees
  std::int16_t SlopeCompOn = 0;  // -1 or 0
  double ToolDia = 0;
  std::int16_t ShowToolPath = 0;
  std::int16_t ExtendRays = 0;
  double ExtRate = 0;
  std::string ToolPos;
  std::int16_t TiltLink = 0;
  double TiltLinkOffset = 0;     // degrees
  std::string LayMode;
  double RMLx1 = 0, RMLy1 = 0, RMLx2 = 0, RMLy2 = 0;
};

// Stores the working set in the slot. MemBrightness stays; the wavefront is taken only
// when the set is in reverse-ray mode (an empty kind is kept as "NoSelect").
void TakeSnapshot(MemoryRecord& slot, const ParameterSet& working);
// Copies the slot over the working set; the wavefront only when the slot was taken in
// reverse-ray mode. ProbeType, the impedances and the setting copies are left alone.
void CopySnapshot(const MemoryRecord& slot, ParameterSet& working);

// Whether a set can be handed to its tracer: the forward tracer divides by the curvature
// radius. The current setting is validated before it is drawn; a memory is not.
bool CanTrace(const ParameterSet& p);

}  // namespace kavrel
