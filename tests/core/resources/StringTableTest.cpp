/*
 * Checks LoadResString against the four language tables: which numbers exist, where the languages
 * differ or share a text, and that each listed text comes back with its exact UTF-8 bytes. Most
 * tests name the language in the call and so depend on no shared state. The test of language
 * choice also covers the lookup without a language, which follows the process-wide current
 * language, and therefore saves that setting and puts it back. A number a table does not hold
 * reads as an empty text, and the sweeps over the number range rely on that.
 */
#include "core/resources/StringTable.h"

#include <gtest/gtest.h>

#include <array>

using namespace kavrel;

namespace {

// The sweeps below loop over this list, so a language left out of it would go unchecked there.
constexpr std::array kAllLanguages = {Language::Japanese, Language::EnglishUS, Language::EnglishUK,
                                      Language::German};

}  // namespace

// A number that one table holds, all four hold (the program's own lookups fail loudly in the
// debug build when a number is missing altogether).
TEST(StringTable, EveryNumberIsInAllFourTablesOrInNone) {
  int held = 0;
  for (int id = 1001; id <= 1422; ++id) {
    // Japanese serves as the reference: an empty text means the number is absent, and every table
    // must then agree. The bool adds 0 or 1 to the count.
    const bool inJapanese = !LoadResString(id, Language::Japanese).empty();
    held += inJapanese;
    for (Language lang : kAllLanguages)
      EXPECT_EQ(!LoadResString(id, lang).empty(), inJapanese) << id << " in table " << LanguageId(lang);
  }
  // The range has 422 numbers, so 61 of them are gaps. The total catches a number dropped from all
  // four tables at once, which the comparison inside the loop would accept.
  EXPECT_EQ(held, 361);  // the numbers the tables hold
  // Both sides of the range (1000 and 1423), values far outside it, and gaps within it such as
  // 1002 and 1220.
  for (int unused : {0, -1, 1000, 1002, 1048, 1051, 1220, 1423, 2057})
    for (Language lang : kAllLanguages) EXPECT_EQ(LoadResString(unused, lang), "") << unused;
}

// The count and the list work together: seven differences in the whole range and seven distinct
// listed numbers that differ mean that no other text does. A deliberate change to a UK or US text
// has to update both.
TEST(StringTable, EnglishUkDiffersFromUsInSevenTextsOnly) {
  // The 1414 literals are split after \x80 because a hex escape takes in every hex digit that
  // follows it, and would otherwise swallow the 14 of the text.
  struct Case { int id; const char* us; const char* uk; } cases[] = {
      {1050, "VAD Terms(Japanese)(&N)", "VAD Terms(&N)"},
      {1065, "Dsp.In/Out", "Dsp.In"},
      {1403, "Setting Info. ", "Setting Info."},
      {1404, "Curved X\xE2\x80\x99tal", "Cruved X'tal"},
      {1412, "File Append", "Append data"},
      {1413, "Dazed Oval is 18mmDia.(0.5mmpitch3um)", "Dazed Oval is 70mmDia.(0.5mmpitch3um)"},
      // Ideographic spaces and full-width "ｍｍ"; the UK text has two half-width blanks instead.
      {1414, "\xE3\x80\x80" "14um at 1.0\xEF\xBD\x8D\xEF\xBD\x8DPitch\xE3\x80\x80 2.0mm:32um",
       "\xE3\x80\x80" "14um at 1.0\xEF\xBD\x8D\xEF\xBD\x8DPitch  2.0mm:32um"},
  };
  int differing = 0;
  // Numbers that neither table holds compare as two empty texts and add nothing to the count.
  for (int id = 1001; id <= 1422; ++id)
    if (LoadResString(id, Language::EnglishUK) != LoadResString(id, Language::EnglishUS)) ++differing;
  EXPECT_EQ(differing, 7);
  for (const Case& c : cases) {
    EXPECT_EQ(LoadResString(c.id, Language::EnglishUS), c.us) << c.id;
    EXPECT_EQ(LoadResString(c.id, Language::EnglishUK), c.uk) << c.id;
  }
}

TEST(StringTable, GermanTranslatesMenusAndRepeatsJapaneseElsewhere) {
  EXPECT_EQ(LoadResString(1003, Language::German), "Feile(&F)");
  EXPECT_EQ(LoadResString(1003, Language::Japanese), "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB(&F)");
  EXPECT_EQ(LoadResString(1003, Language::EnglishUS), "File(&F)");
  EXPECT_EQ(LoadResString(1012, Language::German), "Verz_gerungsleitung(&D)");
  EXPECT_EQ(LoadResString(1233, Language::German), "Error");
  // The ray-mode window's caption: "Ray Mode 波面設R-定" in Japanese, "Ray Mode 波面設定" in German.
  EXPECT_EQ(LoadResString(1226, Language::Japanese), "Ray Mode \xE6\xB3\xA2\xE9\x9D\xA2\xE8\xA8\xAD" "R-\xE5\xAE\x9A");
  EXPECT_EQ(LoadResString(1226, Language::German), "Ray Mode \xE6\xB3\xA2\xE9\x9D\xA2\xE8\xA8\xAD\xE5\xAE\x9A");
  // Two different file messages elsewhere, one Japanese text in German.
  EXPECT_NE(LoadResString(1248, Language::Japanese), LoadResString(1249, Language::Japanese));
  // German answers 1248 and 1249 with the text Japanese keeps under 1241, so the two messages
  // cannot be told apart in German.
  EXPECT_EQ(LoadResString(1248, Language::German), LoadResString(1241, Language::Japanese));
  EXPECT_EQ(LoadResString(1249, Language::German), LoadResString(1241, Language::Japanese));
  // Captions, tooltips, list rows and messages that German leaves Japanese.
  for (int id : {1055, 1078, 1111, 1173, 1262, 1282, 1330, 1371, 1405})
    EXPECT_EQ(LoadResString(id, Language::German), LoadResString(id, Language::Japanese)) << id;
  // The help page of each language.
  EXPECT_EQ(LoadResString(1387, Language::Japanese), "Help.htm");
  EXPECT_EQ(LoadResString(1387, Language::EnglishUS), "Helpe.htm");
  EXPECT_EQ(LoadResString(1387, Language::EnglishUK), "Helpe.htm");
  EXPECT_EQ(LoadResString(1387, Language::German), "Helpd.htm");
}

// The tables must not be normalised to full-width forms. The half-width text of 1173, for
// instance, is four characters of three bytes each, because its voicing mark is a character of its
// own; normalising would merge that mark into the letter before it and change the bytes.
TEST(StringTable, HalfWidthAndFullWidthFormsComeBackByteForByte) {
  struct Case { int id; Language lang; const char* bytes; } cases[] = {
      {1233, Language::Japanese, "\xEF\xBD\xB4\xEF\xBE\x97\xEF\xBD\xB0"},                // ｴﾗｰ
      {1173, Language::Japanese, "\xEF\xBE\x9A\xEF\xBE\x9D\xEF\xBD\xBD\xEF\xBE\x9E"},    // ﾚﾝｽﾞ
      {1315, Language::EnglishUK,
       "\xEF\xBE\x8C\xEF\xBD\xA7\xEF\xBD\xB2\xEF\xBE\x99\xE3\x81\xAE\xE4\xBF\x9D\xE5\xAD\x98"},  // ﾌｧｲﾙの保存
      {1422, Language::Japanese, "PBI\xE3\x80\x80" "100\xE2\x84\x83"},                   // ideographic space
      {1422, Language::German, "PBI 100deg"},
      {1409, Language::EnglishUS, "\xEF\xBC\xB4\xEF\xBD\x89\xEF\xBD\x8E"},               // full-width Ｔｉｎ
      {1232, Language::German, "Start\xE8\xA8\xAD\xE5\xAE\x9A\xEF\xBD\xB4\xEF\xBE\x97\xEF\xBD\xB0"},
      {1377, Language::EnglishUS, " In or I -> Inner, Out or O -> Outer "},              // blanks kept
      {1317, Language::Japanese, "   v1.30\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB = "},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadResString(c.id, c.lang), c.bytes) << c.id;
}

TEST(StringTable, LanguageChoiceAndIdentifiers) {
  // Case is ignored, and the territory matters only in telling GB from the rest of English: AU
  // gets the US table, AT still gets German. A language without a table, such as fr, falls back to
  // US English.
  struct Case { const char* language; const char* territory; Language expected; } cases[] = {
      {"ja", "JP", Language::Japanese}, {"en", "GB", Language::EnglishUK}, {"en", "US", Language::EnglishUS},
      {"en", "AU", Language::EnglishUS}, {"EN", "gb", Language::EnglishUK}, {"de", "AT", Language::German},
      {"fr", "FR", Language::EnglishUS}, {"", "", Language::EnglishUS},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageFor(c.language, c.territory), c.expected) << c.language;
  // These are Windows language identifiers, with the language in the low ten bits and the variant
  // above: 1033 is 1024 + 9 and 2057 is 2 * 1024 + 9, both English.
  EXPECT_EQ(LanguageId(Language::Japanese), 1041);
  EXPECT_EQ(LanguageId(Language::EnglishUS), 1033);
  EXPECT_EQ(LanguageId(Language::EnglishUK), 2057);
  EXPECT_EQ(LanguageId(Language::German), 1031);

  // The current language outlives this test, so it is restored at the end. The checks in between
  // are EXPECT and not ASSERT: a failed ASSERT would return early and leave German set for the
  // tests that follow.
  const Language saved = CurrentLanguage();
  SetLanguage(Language::German);
  EXPECT_EQ(CurrentLanguage(), Language::German);
  EXPECT_EQ(LoadResString(1003), "Feile(&F)");
  SetLanguage(Language::EnglishUS);
  EXPECT_EQ(LoadResString(1003), "File(&F)");
  SetLanguage(saved);
}

// Comparing the whole text, not just its beginning, is what catches anything appended to the
// prompt.
TEST(StringTable, BrightnessPromptsCarryNoProgramNames) {
  // The memory A prompt once carried a handler's name glued to its end.
  for (Language lang : {Language::Japanese, Language::German})
    EXPECT_EQ(LoadResString(1337, lang), "\xE8\xA8\x98\xE6\x86\xB6\xEF\xBC\xA1\xE3\x81\xAE\xE8\xBC\x9D\xE5\xBA\xA6"
                                         "\xE3\x82\x92\xE5\x85\xA5\xE5\x8A\x9B\xE3\x81\x8F\xE3\x81\xA0\xE3\x81\x95\xE3\x81\x84");
}
