/*
 * Checks the small text helpers around choosing a settings file and its comment. Each is called
 * with plain arguments and keeps no state that a test would have to prepare.
 */
#include "core/files/SettingsCommands.h"

#include <gtest/gtest.h>

#include "core/resources/StringTable.h"

using namespace kavrel;

TEST(SettingsCommands, ShortenedPathsAndCommandLines) {
  const std::string thirty = "/home/user/settings/probe1.def";
  ASSERT_EQ(thirty.size(), 30u);
  EXPECT_EQ(ShortenFname(thirty), thirty);
  // At 31 characters the path is cut to its first 8, four dots and its last 15. The next case
  // shows that characters are counted, not bytes, so no multi-byte character is split.
  EXPECT_EQ(ShortenFname("/home/user/settings/probe12.def"), "/home/us....ngs/probe12.def");
  EXPECT_EQ(ShortenFname("/データ/データ/データ/データ/データ/データ/データ.def"), "/データ/データ....データ/データ/データ.def");
  EXPECT_EQ(CommandLinePath("  \"/tmp/a b.def\"  "), "/tmp/a b.def");
  EXPECT_EQ(CommandLinePath("/tmp/a.def\""), "/tmp/a.def");
  EXPECT_EQ(CommandLinePath("\""), "");
  EXPECT_EQ(CommandLinePath("   "), "");
}

TEST(SettingsCommands, DropQuestionAndChoice) {
  EXPECT_EQ(DropPrompt({"/a.def", "/b.def", "/c.def"}),
            "データは3あります\n\n01 : /a.def\n02 : /b.def\n03 : /c.def\n何番目のファイルを使いますか？");
  struct Case { const char* answer; int n; int entry; } cases[] = {
      {"3", 3, 3}, {"３", 3, 3}, {" 2x", 3, 2}, {"0", 3, 1}, {"4", 3, 1}, {"", 3, 1}, {" ", 3, 1},
      {"-1", 3, 1}, {"2.5", 3, 3}, {"1.5", 3, 1}, {"１０", 10, 10}, {"abc", 10, 1},
  };
  // A leading number is enough, so " 2x" picks entry 2, and full-width digits count as digits.
  // Zero, negative, too large and unreadable answers fall back to entry 1.
  for (const Case& c : cases) EXPECT_EQ(DropChoice(c.answer, c.n), c.entry) << c.answer;
}

TEST(SettingsCommands, CommentAfterPrompt) {
  const std::string readout = "probe A縦波 Pitch(Right:Center:Left)=1.00: 1 :1.00 ";
  struct Case { const char* kept; std::string shown, answer; const char* after; } cases[] = {
      {"probe A", readout, readout, "probe A"},        // a read-out confirmed: the comment stays
      {"probe A", readout, "probe B", "probe B"},      // typed over it
      {"probe A", readout, "", ""},                    // cleared
      {"probe A", "probe A", "probe A", "probe A"},    // the comment itself confirmed
      {"", "comment:", "comment:", ""},                // the caption the window starts with
      {"", "", "probe C", "probe C"},
  };
  // An answer equal to the text shown means nothing was typed, so the kept comment is returned and
  // a read-out or caption never becomes the comment. A different answer replaces it, even an empty
  // one.
  for (const Case& c : cases) EXPECT_EQ(CommentAfterPrompt(c.kept, c.shown, c.answer), c.after) << c.answer;
}
