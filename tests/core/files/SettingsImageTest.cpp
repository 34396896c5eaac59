/*
 * Checks the byte image of a settings array: for each of its 513 elements a four-byte length, then
 * that many bytes of UTF-8 text. EncodeImage and DecodeImage must be exact inverses, and decoding
 * must stop quietly where the bytes give out.
 */
#include "core/files/SettingsImage.h"

#include <gtest/gtest.h>

#include "Golden.h"

using namespace kavrel;

namespace {
DataRecords Sample() {
  DataRecords r;
  r[0] = SettingsHeader(SettingsVersion::V210);
  r[1] = "10";
  r[2] = " ";
  r[3] = "  two blanks  ";
  r[158] = "コメント：";
  r[215] = "\xEF\xBC\xA5quiangular";
  r[216] = "\xE3\x80\x80";
  r[300] = "kept beyond the records";
  r[512] = "last";
  return r;
}
}  // namespace

TEST(SettingsImage, RoundTripGivesEveryElementBack) {
  const DataRecords r = Sample();
  const std::string bytes = EncodeImage(r);
  EXPECT_EQ(DecodeImage(bytes), r);
  EXPECT_TRUE(kavrel::testing::MatchesGolden("settings-sample.def", bytes));
}

TEST(SettingsImage, LayoutIsCountThenUtf8) {
  DataRecords r;
  r[0] = "ab";
  const std::string bytes = EncodeImage(r);
  // Empty elements still take their four length bytes, so the size is 513 * 4 + 2 = 2054. The
  // length has its low byte first.
  ASSERT_EQ(bytes.size(), 513u * 4 + 2);
  EXPECT_EQ(bytes.substr(0, 6), std::string("\x02\x00\x00\x00" "ab", 6));
  EXPECT_EQ(bytes.substr(6, 4), std::string(4, '\0'));
}

TEST(SettingsImage, ShortDamagedAndOverlongImagesReadAsFarAsTheyGo) {
  const DataRecords r = Sample();
  const std::string bytes = EncodeImage(r);
  EXPECT_EQ(DecodeImage(""), DataRecords{});
  EXPECT_EQ(DecodeImage("\x05"), DataRecords{});
  // Cut inside element 3: elements 0 to 2 stay, the rest read empty.
  const std::size_t cut = 4 + r[0].size() + 4 + r[1].size() + 4 + r[2].size() + 4 + 3;
  // Only 3 of the 14 bytes of element 3 are left; a partial text is dropped, not kept.
  DataRecords head = DecodeImage(std::string_view(bytes).substr(0, cut));
  EXPECT_EQ(head[0], r[0]);
  EXPECT_EQ(head[2], r[2]);
  EXPECT_EQ(head[3], "");
  EXPECT_EQ(head[512], "");
  // An element that claims more than the file holds ends the reading.
  std::string claim = bytes;
  // The lowest and highest length bytes of element 1 change, turning its length 2 into 0x7F00007F,
  // far beyond the data.
  claim[4 + r[0].size()] = '\x7F';
  claim[4 + r[0].size() + 3] = '\x7F';
  DataRecords claimed = DecodeImage(claim);
  EXPECT_EQ(claimed[0], r[0]);
  EXPECT_EQ(claimed[1], "");
  // Bytes after the last element are ignored.
  EXPECT_EQ(DecodeImage(bytes + "trailing"), r);
}
