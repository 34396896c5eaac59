#pragma once
// Where the windows go on the screen they open on and how large the main window is, in
// pixels of that screen: the rules need no window to be worked out.
#include "core/model/Twips.h"

namespace kavrel {

struct Area {
  int left = 0, top = 0, width = 0, height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool operator==(const Area&) const = default;
};

// A window's frame at the place it asks for, moved into the area where it reaches out of
// it, then shrunk to the area where it is larger than the area.
Area FitInto(Area frame, const Area& area);

// The main window's measures in twips: its size limits in the normal layout, the height of
// the small layout, what the picture leaves of the window, and the edges it is kept within.
struct MainWindowMeasures {
  int minWidth = 10335, maxWidth = 30000;
  int minHeight = 11940, maxHeight = 24000;
  int smallHeight = 8580;
  int smallPictureHeight = 4635;
  int besidePicture = 950, belowPicture = 3900;
  int wideStartLeft = 1000;  // the start's left edge for a window as wide as the screen
  // Kept on the screen: a left edge left of it goes to leftInside, a top edge above
  // topLimit to topInside, and neither edge within margin of the screen's far side.
  int leftInside = 10, topLimit = 10, topInside = 100, margin = 100;
};
inline constexpr MainWindowMeasures kMainWindow;

struct SizeRange {
  int minWidth = 0, maxWidth = 0, minHeight = 0, maxHeight = 0;
  bool operator==(const SizeRange&) const = default;
};

// The main window's client size limits where the screen leaves it `roomWidth` x `roomHeight`
// pixels: the measures' limits, each brought down to the room where the room is smaller.
// The small layout's height is both its least and its largest height.
SizeRange MainWindowRange(const Twips& t, int roomWidth, int roomHeight, bool small);

// Where the main window's frame may lie on the screen's available area: below the top edge
// that the window is kept under.
Area MainWindowArea(const Twips& t, const Area& available);

// What the parameter table asks of the window: its least width, and the height of the
// window outside the picture that it needs (the table with the menu bar and the view bar).
struct TableNeed {
  int width = 0;
  int outsidePicture = 0;
};

// The window's height less the picture's in the normal layout: the measures' own, or what
// the table needs where that is more.
int WindowLessPicture(const Twips& t, const TableNeed& table);

// The picture's height in a client of this height. The picture takes what the table leaves
// it; on a client too low for both, the picture gives up height down to the small layout's
// picture, then the table gives up height (it scrolls). `above` is what stands above the
// picture; the picture never reaches below the client.
int PictureHeight(const Twips& t, int clientHeight, int above, const TableNeed& table);

// The size the main window opens at: wide enough for the whole table and as high as the
// default size with the table's own height, neither less than the least size nor more than
// the range allows.
void OpeningSize(const Twips& t, const TableNeed& table, const SizeRange& range, int& width, int& height);

// The main window's left edge at the start: centred in the area, or at 1000 twips from the
// area's left edge when the window is at least as wide as the area.
int StartLeft(const Twips& t, int frameWidth, const Area& available);

// The main window kept on the screen after a move or resize: a left edge left of the area
// goes to 10 twips inside it, one beyond 100 twips short of the area's right edge back to
// there; a top edge above 10 twips below the area's top goes to 100 twips below it, one
// beyond 100 twips short of the bottom back to there.
void KeepOnScreen(const Twips& t, const Area& available, int& left, int& top);

}  // namespace kavrel
