/*
 * Checks how ParseGlossary splits a text into terms and explanations: a tab separates the two, a
 * line starting with a tab continues the entry before it, and lines without a term to belong to
 * are dropped.
 */
#include "core/resources/Glossary.h"

#include <gtest/gtest.h>

namespace kavrel {
namespace {

TEST(Glossary, ReadsTermsExplanationsAndContinuations) {
  const std::string text =
      "\xEF\xBB\xBF# comment\r\n"
      "\r\n"
      "音速 (sound velocity)\t波が進む速さ。\r\n"
      "\tThe speed of a wave.\n"
      "\t  \n"
      "  Snell's law \t  sin a / V1 = sin b / V2  \n"
      "#\tnot a continuation\n"
      "Term only\n"
      "\tfirst\n"
      "\tsecond";
  // The blank continuation after the first entry adds no line break, and "#" marks a comment even
  // with a tab behind it. The last line counts although no newline ends it.
  const std::vector<GlossaryEntry> e = ParseGlossary(text);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].term, "音速 (sound velocity)");
  EXPECT_EQ(e[0].explanation, "波が進む速さ。\nThe speed of a wave.");
  EXPECT_EQ(e[1].term, "Snell's law");
  EXPECT_EQ(e[1].explanation, "sin a / V1 = sin b / V2");
  EXPECT_EQ(e[2].term, "Term only");
  EXPECT_EQ(e[2].explanation, "first\nsecond");
}

TEST(Glossary, IgnoresWhatBelongsToNoTerm) {
  EXPECT_TRUE(ParseGlossary("").empty());
  EXPECT_TRUE(ParseGlossary("\tcontinuation before any term\n# only comments\n\n").empty());
  EXPECT_TRUE(ParseGlossary(" \t explanation without a term\n").empty());
  // Bytes that are not UTF-8 pass through unchanged; the window shows what it can.
  const std::vector<GlossaryEntry> e = ParseGlossary("\xFF\xFE\tx");
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].term, "\xFF\xFE");
}

}  // namespace
}  // namespace kavrel
