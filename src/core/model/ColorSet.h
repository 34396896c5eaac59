/*
 * Packs colours into single integers with red in the lowest byte, and groups the window's colours
 * in a plain struct that starts all black and compares member by member.
 */
#pragma once
// A colour as the program keeps it (0x00BBGGRR) and the main window's set of 24 colours.
#include <cstdint>

namespace kavrel {

using Color = std::uint32_t;  // 0x00BBGGRR

// The channels are not masked, so each must be 0 to 255 or it spills into its neighbours. RGB(255,
// 128, 0) gives 0x000080FF.
inline constexpr Color RGB(int r, int g, int b) {
  return static_cast<Color>(r) | (static_cast<Color>(g) << 8) | (static_cast<Color>(b) << 16);
}

struct ColorSet {
  Color ColorB = 0;
  Color ColorMatLong = 0;
  Color ColorMatTrans = 0;
  Color ColorDelayX = 0;
  Color ColorThicknessX = 0;
  Color ColorCouplingX = 0;
  Color ColorAxis = 0;
  Color ColorScaleS = 0;
  Color ColorScaleL = 0;
  Color ColorScaleDot = 0;
  Color ColorLongC = 0;
  Color ColorTranC = 0;
  Color ColorToolPos = 0;
  Color ColorComment = 0;
  Color ColorComment1 = 0;
  Color ColorComment2 = 0;
  Color ColorComment3 = 0;
  Color ColorComment4 = 0;
  Color ColorComment5 = 0;
  Color ColorComment6 = 0;
  Color ColorCom12 = 0;
  Color ColorRevRay = 0;
  Color ColorPipe = 0;
  Color ColorXtalX = 0;

  bool operator==(const ColorSet&) const = default;
};

}  // namespace kavrel
