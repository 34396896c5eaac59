#include "core/model/WindowPlacement.h"

#include <gtest/gtest.h>

using namespace kavrel;

namespace {
const Twips k96{96.0};  // 15 twips to the pixel
}  // namespace

TEST(WindowPlacement, FrameMovedIntoTheAreaThenShrunk) {
  const Area screen{0, 0, 1366, 768};
  struct Case {
    Area frame, fitted;
  } cases[] = {
      {{490, 100, 288, 655}, {490, 100, 288, 655}},     // inside: stays where it asked to be
      {{490, 507, 288, 655}, {490, 113, 288, 655}},     // below the bottom: moved up
      {{1200, 20, 288, 200}, {1078, 20, 288, 200}},     // beyond the right edge: moved left
      {{-30, -5, 300, 200}, {0, 0, 300, 200}},          // left of and above the area: moved in
      {{801, 54, 441, 805}, {801, 0, 441, 768}},        // taller than the area: at its top, as tall
      {{10, 10, 1500, 900}, {0, 0, 1366, 768}},         // larger both ways
  };
  for (const Case& c : cases) EXPECT_EQ(FitInto(c.frame, screen), c.fitted) << c.frame.left << "," << c.frame.top;
  // An area that does not start at the origin (a second screen, a panel on the left).
  EXPECT_EQ(FitInto({100, 100, 300, 200}, {1920, 30, 1366, 738}), (Area{1920, 100, 300, 200}));
}

TEST(WindowPlacement, LimitsComeDownToTheRoom) {
  // Room for the client on 1920 x 1080 and 1366 x 768 with a 2-pixel frame and the top edge
  // kept 7 pixels down; then a low room for the small layout.
  EXPECT_EQ(MainWindowRange(k96, 1916, 1069, false), (SizeRange{689, 1916, 796, 1069}));
  EXPECT_EQ(MainWindowRange(k96, 2556, 1429, false), (SizeRange{689, 2000, 796, 1429}));
  EXPECT_EQ(MainWindowRange(k96, 1362, 757, false), (SizeRange{689, 1362, 757, 757}));
  EXPECT_EQ(MainWindowRange(k96, 600, 500, false), (SizeRange{600, 600, 500, 500}));
  EXPECT_EQ(MainWindowRange(k96, 1362, 757, true), (SizeRange{689, 1362, 572, 572}));
  EXPECT_EQ(MainWindowRange(k96, 1362, 540, true), (SizeRange{689, 1362, 540, 540}));
  EXPECT_EQ(MainWindowArea(k96, {0, 0, 1366, 768}), (Area{0, 7, 1366, 761}));
  EXPECT_EQ(MainWindowArea(k96, {1920, 24, 1280, 696}), (Area{1920, 31, 1280, 689}));
}

TEST(WindowPlacement, PictureGivesUpHeightBeforeTheTable) {
  const TableNeed table{1029, 218};  // 19 menu, 17 view bar, 182 table
  struct Case {
    int client, picture;
  } cases[] = {
      {796, 536},   // the default: 3900 twips outside the picture
      {1069, 809},  // maximised on 1920 x 1080
      {757, 497},   // 1366 x 768
      {569, 309},   // down to the small layout's picture
      {540, 309},   // the table keeps its 182 and more
      {500, 309},   // the picture keeps it; the table has 155 of its 182 and scrolls
      {300, 264},   // the picture never reaches below the client
  };
  for (const Case& c : cases) EXPECT_EQ(PictureHeight(k96, c.client, 36, table), c.picture) << c.client;
  // A table that needs more than 3900 twips outside the picture has it.
  EXPECT_EQ(WindowLessPicture(k96, table), 260);
  EXPECT_EQ(WindowLessPicture(k96, {900, 300}), 300);
  EXPECT_EQ(PictureHeight(k96, 796, 36, {900, 300}), 496);
}

TEST(WindowPlacement, OpensWideEnoughForTheWholeTable) {
  const SizeRange big{689, 1916, 796, 1069};
  struct Case {
    TableNeed table;
    SizeRange range;
    int width, height;
  } cases[] = {
      {{1029, 218}, big, 1029, 796},
      {{900, 222}, big, 900, 796},
      {{600, 218}, big, 689, 796},                       // never below the least size
      {{900, 300}, big, 900, 836},                       // the default picture with the table's own height
      {{1029, 218}, {689, 1362, 757, 757}, 1029, 757},   // 1366 x 768
      {{1029, 218}, {689, 796, 757, 757}, 796, 757},     // narrower than the table: it scrolls sideways
  };
  for (const Case& c : cases) {
    int w = 0, h = 0;
    OpeningSize(k96, c.table, c.range, w, h);
    EXPECT_EQ(w, c.width) << c.table.width;
    EXPECT_EQ(h, c.height) << c.table.width;
  }
}

TEST(WindowPlacement, StartCentresTheWindowAndKeepsItOnTheScreen) {
  EXPECT_EQ(StartLeft(k96, 1033, {0, 0, 1920, 1080}), 443);
  EXPECT_EQ(StartLeft(k96, 1033, {1920, 0, 1366, 768}), 2086);
  EXPECT_EQ(StartLeft(k96, 1366, {0, 0, 1366, 768}), 67);  // as wide as the screen: 1000 twips
  struct Case {
    int left, top, keptLeft, keptTop;
  } cases[] = {
      {400, 100, 400, 100},   // on the screen
      {-20, 100, 1, 100},     // left of the screen: 10 twips in
      {1362, 100, 1359, 100}, // within 100 twips of the right edge
      {400, 0, 400, 7},       // at the top: 100 twips down, not 10
      {400, -50, 400, 7},
      {400, 765, 400, 761},   // within 100 twips of the bottom
  };
  for (const Case& c : cases) {
    int left = c.left, top = c.top;
    KeepOnScreen(k96, {0, 0, 1366, 768}, left, top);
    EXPECT_EQ(left, c.keptLeft) << c.left << "," << c.top;
    EXPECT_EQ(top, c.keptTop) << c.left << "," << c.top;
  }
}
