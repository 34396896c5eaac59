/*
 * Checks the exported shape table: three header records, then one row per ray with its number and
 * two coordinate pairs. ShapeRowCount turns a ray count into a row count, ZeroSwitchedOffPairs
 * clears the pairs of hidden wave kinds in the arrays, and ShapeFileText writes what the arrays
 * then hold. The zeroing must therefore come before the writing, which is given no switches of its
 * own.
 */
#include "core/files/ShapeFile.h"

#include <gtest/gtest.h>

#include "Golden.h"
#include "core/files/QuotedItems.h"

using namespace kavrel;
using kavrel::testing::MatchesGolden;

namespace {

PointArrays Surface() {
  PointArrays p;
  // Fifteen slots are filled although the tests write 13 rows, so touching a slot beyond the last
  // row shows.
  for (int i = 0; i < 15; ++i) {
    p.ShapeX[i] = (i - 6) * 0.5;
    p.ShapeY[i] = 10 - i * 0.125;
    p.ShapeXT[i] = (i - 6) * 0.75;
    p.ShapeYT[i] = 20 + i;
  }
  return p;
}

NcSetting Setting() {
  NcSetting s;
  s.path = "/work/shape/EA_D5T2P13.csv";
  // The date is given as text, so the bytes can be compared with a stored file.
  s.dateText = "2026/12/26 10:30:15";
  s.reverseRay = true;
  s.layModeSet = "\xEF\xBC\xA5quiangular";
  return s;
}

size_t Records(const std::string& bytes) {
  size_t n = 0;
  for (size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) ++n;
  return n;
}

}  // namespace

TEST(ShapeFile, ThirteenRaysGiveThreeHeaderRecordsAndThirteenRows) {
  const PointArrays p = Surface();
  const std::string bytes = ShapeFileText(Setting(), p, 13);
  EXPECT_EQ(Records(bytes), 16u);
  EXPECT_EQ(bytes.substr(0, bytes.find("\" 1\",")),
            "\"オリジナル・ディレクトリ＝\",\"/work/shape/EA_D5T2P13.csv\"\r\n"
            "\"日付:\",\"2026/12/26 10:30:15 Ｅquiangular\"\r\n"
            "\"No\",\"X=\",\"Y=\",\"XT=\",\"YT=\"\r\n");
  // Row 13 comes from slot 12: (12 - 6) * 0.5 = 3, 10 - 1.5 = 8.5, 6 * 0.75 = 4.5 and 20 + 12 =
  // 32.
  EXPECT_NE(bytes.find("\r\n\" 13\",\" 3\",\" 8.5\",\" 4.5\",\" 32\"\r\n"), std::string::npos);
  EXPECT_TRUE(MatchesGolden("shape_13.csv", bytes));
  // Written twice without a redraw: the same rows.
  EXPECT_EQ(ShapeFileText(Setting(), p, 13), bytes);
}

TEST(ShapeFile, SwitchedOffWaveKindsAreZeroedInTheArraysAndTheFile) {
  struct Case {
    bool transOn, longOn;
  } cases[] = {{false, true}, {true, false}, {false, false}};
  for (const Case& c : cases) {
    PointArrays p = Surface();
    ZeroSwitchedOffPairs(p, 13, c.transOn, c.longOn);
    const std::string bytes = ShapeFileText(Setting(), p, 13);
    QuotedReader in(bytes);
    // Two items in each of the first two records and five column titles make nine.
    for (int k = 0; k < 9; ++k) in.Next();  // the header items
    for (int i = 0; i < 13; ++i) {
      EXPECT_EQ(in.Next()->text, " " + std::to_string(i + 1));
      // The declarators are evaluated from left to right, so the four calls follow the column
      // order.
      const std::string x = in.Next()->text, y = in.Next()->text, xt = in.Next()->text, yt = in.Next()->text;
      if (!c.longOn) {
        EXPECT_TRUE(x == " 0" && y == " 0") << i;
      }
      if (!c.transOn) {
        EXPECT_TRUE(xt == " 0" && yt == " 0") << i;
      }
      if (c.longOn) {
        EXPECT_EQ(p.ShapeX[i], (i - 6) * 0.5);
      }
      if (!c.transOn) {
        EXPECT_EQ(p.ShapeYT[i], 0);
      }
    }
    EXPECT_TRUE(in.AtEnd());
    // Slots beyond the rows are left alone.
    EXPECT_EQ(p.ShapeYT[13], 33);
    EXPECT_EQ(p.ShapeX[14], 4);
  }
}

TEST(ShapeFile, RowCountFollowsTheRayCount) {
  // A refused count turns into -1 and fails the comparison, instead of reading an empty optional.
  EXPECT_EQ(ShapeRowCount(13).value_or(-1), 13);
  EXPECT_EQ(ShapeRowCount(1023).value_or(-1), 1023);
  for (double rays : {0.0, -5.0, 1026.0, 1e12}) EXPECT_FALSE(ShapeRowCount(rays).has_value()) << rays;
}
