#include "core/model/MemoryRecord.h"

#include "core/model/WavefrontKind.h"
#include "core/model/ParamTable.h"
#include "core/model/Switches.h"

namespace kavrel {

namespace {
// The switch flags are 16-bit in a slot and plain ints in the working set.
template <typename T, typename U>
void Put(T& to, U from) {
  to = static_cast<T>(from);
}

// The switches a memory keeps, one way and the other.
void CopySwitches(const ParameterSet& f, MemoryRecord& t) {
  for (const SwitchRow& row : kSwitchRows)
    if (row.memory) Put(row.memory.Of(t), row.param.Of(f));
}
void CopySwitches(const MemoryRecord& f, ParameterSet& t) {
  for (const SwitchRow& row : kSwitchRows)
    if (row.memory) Put(row.param.Of(t), row.memory.Of(f));
}

// The fields a snapshot and its copy-back share, in both directions.
template <typename From, typename To>
void CopyShared(const From& f, To& t) {
  for (const ParamRow& row : kParamRows) t.*row.field = f.*row.field;
  CopySwitches(f, t);
  t.SlopeComp = f.SlopeComp;
  Put(t.SlopeCompOn, f.SlopeCompOn);
  t.ToolDia = f.ToolDia;
  t.ExtRate = f.ExtRate;
  t.ToolPos = f.ToolPos;
  t.TiltLinkOffset = f.TiltLinkOffset;
}

template <typename From, typename To>
void CopyWavefront(const From& f, To& t) {
  t.LayMode = f.LayMode;
  t.RMLx1 = f.RMLx1;
  t.RMLy1 = f.RMLy1;
  t.RMLx2 = f.RMLx2;
  t.RMLy2 = f.RMLy2;
}
}  // namespace

void TakeSnapshot(MemoryRecord& slot, const ParameterSet& working) {
  CopyShared(working, slot);
  if (slot.RevRayMode == 1) {
    CopyWavefront(working, slot);
    if (slot.LayMode.empty()) slot.LayMode = kNoSelect;
  }
}

void CopySnapshot(const MemoryRecord& slot, ParameterSet& working) {
  CopyShared(slot, working);
  if (slot.RevRayMode == 1) CopyWavefront(slot, working);
}

bool CanTrace(const ParameterSet& p) { return p.RevRayMode == 1 || p.XtalRadius != 0; }

}  // namespace kavrel
