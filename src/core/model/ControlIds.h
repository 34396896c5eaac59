#pragma once
// The main window's lists and view bars, in the order of their settings records.
namespace kavrel {

enum class ListId { List1, List2, List3, List4 };
inline constexpr int kListCount = 4;

// The view bars: HScroll1(0) (horizontal position), VScroll1 (vertical position), VScroll2 (zoom).
enum class ViewBarId { HScroll1, VScroll1, VScroll2 };
inline constexpr int kViewBarCount = 3;

}  // namespace kavrel
