#pragma once
// The material lists of the main window: for each row the number of its text in the string
// table and the values a click on the row writes. Values are kept as the texts written into
// the boxes, exactly; the boxes' own range rules apply afterwards.
#include <array>

namespace kavrel {

// Lens (delay) material: velocity into the lens-velocity box, density into the lens
// density box of the multi-echo window.
struct LensMaterialPreset {
  int text;
  const char* velocity;
  const char* density;
};

// Test material: longitudinal and transverse velocity, density into the material density box.
struct TestMaterialPreset {
  int text;
  const char* longitudinal;
  const char* transverse;
  const char* density;
};

// Couplant: a row either carries its own values or copies those of the lens or of the test
// material. A row without a density (nullptr) leaves the couplant density as it is.
enum class CouplantSource { Own, Lens, Material };
struct CouplantPreset {
  int text;
  CouplantSource source;
  const char* velocity;  // own rows only
  const char* density;   // own rows only; nullptr: unchanged
};

// The velocity the travel-time read-outs of the picture use.
enum class TimeBase { Lens, Couplant, Material };
struct TimeBaseRow {
  int text;
  TimeBase base;
};

extern const std::array<LensMaterialPreset, 21> LensMaterialPresets;
extern const std::array<TestMaterialPreset, 26> TestMaterialPresets;
extern const std::array<CouplantPreset, 19> CouplantPresets;
extern const std::array<TimeBaseRow, 3> TimeBaseRows;

// The time base of a row of the time-base list; any row but the lens and couplant rows
// (no selection included) times by the material.
TimeBase TimeBaseOf(int row);

}  // namespace kavrel
