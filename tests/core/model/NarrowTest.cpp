#include "core/model/Narrow.h"

#include <gtest/gtest.h>

using namespace kavrel;

TEST(Narrow, FullWidthFormsBecomeHalfWidth) {
  struct Case {
    const char* text;
    const char* narrowed;
  } cases[] = {
      {"ＤＡＺＥＤ", "DAZED"},
      {"ｄａｚｅｄ－ｏｖａｌ", "dazed-oval"},
      {"３", "3"},
      {"０．５", "0.5"},
      {"１２　ｍｍ", "12 mm"},
      {"－１，５", "-1,5"},
      {"\u2212５", "-5"},  // the minus sign of some systems' Japanese input
      {"ダゼ", "ﾀﾞｾﾞ"},
      {"パイプ", "ﾊﾟｲﾌﾟ"},
      {"ヴォ", "ｳﾞｫ"},
      {"ッー・", "ｯｰ･"},
      {"「ア」、。", "｢ｱ｣､｡"},
      // Hiragana, kanji, half-width forms and ASCII stay; so do katakana without a half-width form.
      {"だぜ", "だぜ"},
      {"いお", "いお"},
      {"工具径φ", "工具径φ"},
      {"ﾀﾞｾﾞ abc 1.5", "ﾀﾞｾﾞ abc 1.5"},
      {"ヰヱヵヶ", "ヰヱヵヶ"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NarrowWidth(c.text), c.narrowed) << c.text;
}

TEST(Narrow, BytesThatAreNoUtf8PassThrough) {
  const std::string broken = std::string("A\xE3\x82") + "Ｂ" + "\xFF";
  EXPECT_EQ(NarrowWidth(broken), std::string("A\xE3\x82") + "B" + "\xFF");
}
