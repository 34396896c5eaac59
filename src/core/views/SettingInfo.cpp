#include "core/views/SettingInfo.h"

#include <array>
#include <utility>

#include "core/model/Numbers.h"
#include "core/model/ParamTable.h"
#include "core/resources/StringTable.h"

namespace kavrel {

namespace {

// One key line: the key, the parameter box whose value it lists (in the units the tracers
// take, angles in degrees) and the number format in memory A's block and in the other two.
struct KeyLine {
  const char* key;
  int box;
  const char* formatA;
  const char* formatOthers;
};

constexpr std::array<KeyLine, 16> kKeyLines = {{
    {"Xtal Pos Y =", 0, "####0.00", "#####0.00"},
    {"Xtal Pos X =", 15, "####0.00", "#####0.00"},
    {"Xtal Radius=", 1, "####0.00", "####0.00"},
    {"Velocity Delay =", 2, "####0.00", "####0.00"},
    {"Velocity Couplant =", 3, "####0.00", "####0.00"},
    {"Velocity Material =", 4, "####0.00", "####0.00"},
    {"Xtal Diameter=", 6, "####0.00", "####0.00"},
    {"Pipe Radius=", 7, "####0.00", "####0.00"},
    {"Velocity Trans=", 8, "####0", "#####"},
    {"Slope(deg)=", 9, "#0.00", "##.00"},
    {"Slope of Delay=", 16, "##0.00", "##0.00"},
    {"Delay Thickness=", 12, "#0.00", "##.00"},
    {"Pipe Inner dia=", 10, "####0.00", "###0.00"},
    {"Excentric=", 11, "#0.00", "#0.00"},
    {"Refrence Position=", 13, "#0.00", "#0.00"},
    {"Ref No=", 14, "#0.00", "#0.00"},
}};

constexpr const char* kLineEnd = "\r\n";
constexpr const char* kSeparator = "---------------------";

bool IsAngle(const ParamRow& row) {
  return row.reading == BoxReading::Degrees || row.reading == BoxReading::NegatedDegrees;
}

// A memory and the working set share the field names; the block reads them alike.
template <typename Source>
void AppendBlock(std::string& out, const Source& s, bool blockA) {
  for (const KeyLine& line : kKeyLines) {
    const ParamRow& row = kParamRows[static_cast<std::size_t>(line.box)];
    double value = s.*row.field;
    if (IsAngle(row)) value = value * 180 / kPi;
    out += line.key;
    out += FormatNumber(value, blockA ? line.formatA : line.formatOthers);
    out += kLineEnd;
  }
  out += "Xtal Type :";
  static constexpr int kTypeTexts[3] = {1277, 1278, 1279};
  for (int k = 0; k < 3; ++k)
    if (s.XtalType[static_cast<std::size_t>(k)] == 1) out += LoadResString(kTypeTexts[k]);
  out += kLineEnd;
  out += "CONVEX=" + std::to_string(s.IsConcave);
  if (!blockA) out += kLineEnd;
  if (s.RevRayMode == 1) {
    // The wavefront, each line preceded by its line end: the text ends without one.
    out += std::string(kLineEnd) + "LayMode=" + s.LayMode;
    const std::pair<const char*, double> values[] = {
        {"RMLx1=", s.RMLx1}, {"RMLy1=", s.RMLy1}, {"RMLx2=", s.RMLx2}, {"RMLy2=", s.RMLy2}};
    for (const auto& [key, value] : values) out += std::string(kLineEnd) + key + NumberText(value);
  }
}

}  // namespace

std::string SettingInfoText(const MemoryRecord& a, const MemoryRecord& b, const ParameterSet& org) {
  std::string out = std::string("A") + kLineEnd;
  AppendBlock(out, a, true);
  out += std::string(kLineEnd) + kSeparator + kLineEnd + "B:" + kLineEnd;
  AppendBlock(out, b, false);
  out += std::string(kLineEnd) + kSeparator + kLineEnd + "Org:" + kLineEnd;
  AppendBlock(out, org, false);
  return out;
}

}  // namespace kavrel
