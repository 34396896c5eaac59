#pragma once
// The kinds of wavefront the reverse tracer starts from, as the ray-mode window sets them,
// the tracer compares them, memories keep them and settings files store them: exact texts,
// compared byte for byte. The two equiangular kinds are spelt with the full-width capital E
// (U+FF25); the one for a pipe has two ASCII question marks in front. Any other text (one a
// settings file brings, say) is no kind: the tracer draws no wavefront for it.
#include <array>
#include <string_view>

namespace kavrel {

enum class WavefrontKind { Point = 0, Line = 1, VirtualPoint = 2, Equiangular = 3, PipeEquiangular = 4 };

inline constexpr std::array<std::string_view, 5> kWavefrontKindTexts = {
    "Point", "Line", "Vertual Point", "\xEF\xBC\xA5quiangular", "??\xEF\xBC\xA5quiangular"};

// What a settings save writes for a kind that was never set, and what a memory keeps then.
inline constexpr std::string_view kNoSelect = "NoSelect";

inline constexpr std::string_view WavefrontKindText(WavefrontKind k) {
  return kWavefrontKindTexts[static_cast<int>(k)];
}
// The option index 0..4 of a kind text, -1 for any other text.
inline constexpr int WavefrontKindIndex(std::string_view text) {
  for (int i = 0; i < 5; ++i)
    if (text == kWavefrontKindTexts[i]) return i;
  return -1;
}
inline constexpr bool IsWavefrontKind(std::string_view text, WavefrontKind k) { return text == WavefrontKindText(k); }
// Point, line and virtual point: box 16 holds the tool diameter.
inline constexpr bool IsSourceKind(std::string_view text) {
  const int i = WavefrontKindIndex(text);
  return i >= 0 && i <= 2;
}
// The two equiangular kinds: box 16 holds the start angle.
inline constexpr bool IsEquiangularKind(std::string_view text) { return WavefrontKindIndex(text) >= 3; }

}  // namespace kavrel
