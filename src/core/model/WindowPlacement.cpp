/*
 * Turns the twips measures into pixels and fits the main window to its screen. MainWindowRange
 * sets the size limits that OpeningSize clamps to, and WindowLessPicture is the one height reserve
 * that OpeningSize and PictureHeight share. Nothing is stored: callers pass in the scale, areas
 * and table need.
 */
#include "core/model/WindowPlacement.h"

#include <algorithm>

namespace kavrel {

// The size is cut first, so that the upper bound of each clamp below cannot fall under its lower
// bound, which std::clamp requires.
Area FitInto(Area frame, const Area& area) {
  frame.width = std::min(frame.width, area.width);
  frame.height = std::min(frame.height, area.height);
  frame.left = std::clamp(frame.left, area.left, area.Right() - frame.width);
  frame.top = std::clamp(frame.top, area.top, area.Bottom() - frame.height);
  return frame;
}

SizeRange MainWindowRange(const Twips& t, int roomWidth, int roomHeight, bool small) {
  const MainWindowMeasures& m = kMainWindow;
  SizeRange r;
  // Each maximum is set before its minimum, which is capped by it, so OpeningSize can clamp to the
  // range.
  r.maxWidth = std::min(t.ToPx(m.maxWidth), roomWidth);
  r.minWidth = std::min(t.ToPx(m.minWidth), r.maxWidth);
  r.maxHeight = std::min(t.ToPx(small ? m.smallHeight : m.maxHeight), roomHeight);
  r.minHeight = std::min(t.ToPx(small ? m.smallHeight : m.minHeight), r.maxHeight);
  return r;
}

Area MainWindowArea(const Twips& t, const Area& available) {
  const int inset = std::min(t.ToPx(kMainWindow.topInside), available.height / 2);
  return {available.left, available.top + inset, available.width, available.height - inset};
}

int WindowLessPicture(const Twips& t, const TableNeed& table) {
  return std::max(t.ToPx(kMainWindow.belowPicture), table.outsidePicture);
}

int PictureHeight(const Twips& t, int clientHeight, int above, const TableNeed& table) {
  // At 96 dpi with a 400 px client, 50 px above and a small table, 400 - 260 = 140 is raised to
  // 309, leaving the table 41.
  int picture = std::max(clientHeight - WindowLessPicture(t, table), t.ToPx(kMainWindow.smallPictureHeight));
  picture = std::min(picture, clientHeight - above);
  return std::max(1, picture);
}

void OpeningSize(const Twips& t, const TableNeed& table, const SizeRange& range, int& width, int& height) {
  const MainWindowMeasures& m = kMainWindow;
  width = std::clamp(std::max(t.ToPx(m.minWidth), table.width), range.minWidth, range.maxWidth);
  const int picture = t.ToPx(m.minHeight - m.belowPicture);
  height = std::clamp(std::max(t.ToPx(m.minHeight), picture + WindowLessPicture(t, table)), range.minHeight,
                      range.maxHeight);
}

int StartLeft(const Twips& t, int frameWidth, const Area& available) {
  if (frameWidth >= available.width) return available.left + t.ToPx(kMainWindow.wideStartLeft);
  return available.left + (available.width - frameWidth) / 2;
}

void KeepOnScreen(const Twips& t, const Area& available, int& left, int& top) {
  const MainWindowMeasures& m = kMainWindow;
  if (left < available.left) left = available.left + t.ToPx(m.leftInside);
  // Tested after the left edge, so in a very narrow area the far-side limit wins.
  if (left > available.Right() - t.ToPx(m.margin)) left = available.Right() - t.ToPx(m.margin);
  if (top < available.top + t.ToPx(m.topLimit)) top = available.top + t.ToPx(m.topInside);
  if (top > available.Bottom() - t.ToPx(m.margin)) top = available.Bottom() - t.ToPx(m.margin);
}

}  // namespace kavrel
