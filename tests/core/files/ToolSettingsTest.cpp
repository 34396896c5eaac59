/*
 * Checks how answers to the tool diameter and tool side questions are read, which diameter is
 * offered beforehand and how the questions are worded. An answer comes back as a value, as empty,
 * or as one to be asked for again. The offered diameter is fed back through the reader, so both
 * must keep the same limits. The prompts take no language argument and follow SetLanguage, which
 * therefore has to come first.
 */
#include "core/files/ToolSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/resources/StringTable.h"

using namespace kavrel;

// Numbers count from 0.2 to 71, both ends included, so 0.19 and 71.5 are asked again. The oval
// cutter's word stands for 18, but a beginning as short as "daz" is not enough.
TEST(ToolSettings, DiameterAnswers) {
  struct Case {
    const char* answer;
    ToolAnswer kind;
    double value;
    bool oval;
  } cases[] = {
      {"0.2", ToolAnswer::Value, 0.2, false},   {"71", ToolAnswer::Value, 71, false},
      {" 2.5", ToolAnswer::Value, 2.5, false},  {"３", ToolAnswer::Value, 3, false},
      {"０．５", ToolAnswer::Value, 0.5, false}, {"0.19", ToolAnswer::Again, 0, false},
      {"71.5", ToolAnswer::Again, 0, false},    {"-5", ToolAnswer::Again, 0, false},
      {"abc", ToolAnswer::Again, 0, false},     {"3mm", ToolAnswer::Again, 0, false},
      {"daz", ToolAnswer::Again, 0, false},     {" ", ToolAnswer::Again, 0, false},
      {"Dazed", ToolAnswer::Value, 18, true},   {"dazed-oval", ToolAnswer::Value, 18, true},
      {"ＤＡＺＥＤ", ToolAnswer::Value, 18, true}, {"ダゼ", ToolAnswer::Value, 18, true},
      {"ﾀﾞｾﾞ", ToolAnswer::Value, 18, true},     {"だぜ", ToolAnswer::Value, 18, true},
      {"だ", ToolAnswer::Again, 0, false},       {"", ToolAnswer::Empty, 0, false},
  };
  for (const Case& c : cases) {
    const ToolDiaAnswer a = ReadToolDiaAnswer(c.answer);
    EXPECT_EQ(a.kind, c.kind) << c.answer;
    if (c.kind == ToolAnswer::Value) {
      EXPECT_DOUBLE_EQ(a.value, c.value) << c.answer;
    }
    // Compared for refused and empty answers too, where the flag must stay false.
    EXPECT_EQ(a.ovalCutter, c.oval) << c.answer;
  }
}

TEST(ToolSettings, DiameterOfferedIsOneTheDialogTakes) {
  struct Case { double inUse, offered; } cases[] = {
      {0.1, 0.2}, {0, 0.2}, {-3, 0.2}, {0.2, 0.2}, {2.5, 2.5}, {71, 71}, {80, 71}, {std::nan(""), 0.2},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ToolDiaPreset(c.inUse), c.offered) << c.inUse;
    // std::to_string writes six decimals, so the lowest offer goes back as " 0.200000" and must
    // still pass the lower limit.
    EXPECT_EQ(ReadToolDiaAnswer(" " + std::to_string(ToolDiaPreset(c.inUse))).kind, ToolAnswer::Value);
  }
}

// A leading blank matters here, unlike in the diameter: " 2.5" is a value, but " I" is asked
// again.
TEST(ToolSettings, SideAnswers) {
  struct Case {
    const char* answer;
    ToolAnswer kind;
    const char* side;
  } cases[] = {
      {"inner", ToolAnswer::Value, "I"}, {"Outside", ToolAnswer::Value, "O"}, {"o", ToolAnswer::Value, "O"},
      {"ｏ", ToolAnswer::Value, "O"},     {"Ｉｎ", ToolAnswer::Value, "I"},     {"い", ToolAnswer::Value, "I"},
      {"おそと", ToolAnswer::Value, "O"}, {"x", ToolAnswer::Again, ""},        {" I", ToolAnswer::Again, ""},
      {"イ", ToolAnswer::Again, ""},      {"", ToolAnswer::Empty, ""},
  };
  for (const Case& c : cases) {
    const ToolSideAnswer a = ReadToolSideAnswer(c.answer);
    EXPECT_EQ(a.kind, c.kind) << c.answer;
    EXPECT_EQ(a.side, c.side) << c.answer;
  }
}

TEST(ToolSettings, PromptsInTheirLanguage) {
  SetLanguage(Language::EnglishUK);
  EXPECT_EQ(ToolSidePrompt(false), "Please define : Side of Tools\n In or I -> Inner, Out or O -> Outer ");
  EXPECT_EQ(ToolSidePrompt(true), "Please input again!\nPlease define : Side of Tools\n In or I -> Inner, Out or O -> Outer ");
  SetLanguage(Language::Japanese);
  EXPECT_EQ(ToolDiaPrompt(false),
            "ツールの外径を設定入力ください。\nツール外径は0.3から70φです。\nDazedｵｰﾊﾞﾙは0.5mmﾋﾟｯﾁ(3um)で18φです。\n"
            " 1.0mmﾋﾟｯﾁは14um  2.0mmで32um\n面傾きは３°以下で適応");
}
