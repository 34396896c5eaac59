/*
 * Pins down how numbers are read from text and written back: lenient and strict reading, typed
 * input, rounding, format patterns and the conversions for settings, which report an error code
 * beside the value. Reading and writing must use the point whatever the C locale says, so one test
 * switches that locale and puts it back. The UTF-8 helpers are checked here as well, counting
 * characters and not bytes.
 */
#include "core/model/Numbers.h"

#include <gtest/gtest.h>

#include <clocale>

using namespace kavrel;

// Reads as far as the text makes a number and gives 0 if there is none: "1e" is 1 because its
// exponent has no digits. A number too large for a double, such as 1e999, also gives 0 and not
// infinity.
TEST(Numbers, LeadingNumberIsLenient) {
  struct Case { const char* text; double value; } cases[] = {
      {"12.5", 12.5}, {"  -3", -3}, {" 9", 9}, {"12abc", 12}, {"abc", 0}, {"", 0},
      {".5", 0.5}, {"-.5x", -0.5}, {"1e3", 1000}, {"1e", 1}, {"inf", 0}, {"nan", 0}, {"1e999", 0},
      {"+4", 4}, {"-", 0}, {"3,5", 3}, {"-1e999", 0}, {"1e-400", 0}, {"1e9", 1e9}, {"+.5e1", 5},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
}

// The whole text must be a number, blanks around it allowed. Underflow still counts as one
// (1e-400), overflow does not (1e999).
TEST(Numbers, WholeTextNumberTest) {
  for (const char* yes : {"0", "-5", " 9", "9 ", " -3.5 ", "2325.5", ".15", "1e3", "+2", "1e-400"}) EXPECT_TRUE(IsNumeric(yes)) << yes;
  for (const char* no : {"", " ", "abc", "12a", "inf", "nan", "-", ".", "1e999", "1,5", "1 2"})
    EXPECT_FALSE(IsNumeric(no)) << no;
}

// Only characters are replaced, nothing is validated: "12abc" stays, and "1,234.5" becomes
// "1.234.5" because a comma turns into a point even where it groups thousands.
TEST(Numbers, TypedTextsReadAsTheirAsciiNumbers) {
  struct Case { const char* typed; const char* read; } cases[] = {
      {"１４８０", "1480"}, {"２１", "21"}, {"0,5", "0.5"}, {"０，５", "0.5"}, {"－１２．５", "-12.5"},
      {"\u2212３", "-3"}, {"　７", " 7"}, {"12abc", "12abc"}, {"1,234.5", "1.234.5"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TypedNumberText(c.typed), c.read) << c.typed;
}

TEST(Numbers, PointIsTheSeparatorWhateverTheLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  // Copied at once, since a later setlocale call may overwrite the string that the pointer refers
  // to.
  std::string saved = old ? old : "C";
  // Qt sets the C locale from the environment at start-up, so a decimal-comma locale is what
  // the numbers meet on a German desktop.
  // scripts/setup.sh generates de_DE.UTF-8.
  ASSERT_TRUE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) << "no de_DE.UTF-8 locale: run scripts/setup.sh";
  // Without a decimal comma in force, the checks below would pass and prove nothing.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_DOUBLE_EQ(LeadingNumber("2.5"), 2.5);
  EXPECT_TRUE(IsNumeric("2.5"));
  EXPECT_FALSE(IsNumeric("2,5"));
  EXPECT_EQ(NumberText(3.5), "3.5");
  EXPECT_EQ(FormatNumber(3.25, "0.00"), "3.25");
  EXPECT_EQ(StrText(0.25), " 0.25");
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Numbers, RoundingAndTexts) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(IntFloor(-0.5), -1);
  EXPECT_EQ(NumberText(35), "35");
  EXPECT_EQ(NumberText(3.5), "3.5");
  EXPECT_EQ(NumberText(-0.0), "0");
  // The sum is 0.30000000000000004 as a double; the text must not show that tail.
  EXPECT_EQ(NumberText(0.1 + 0.2), "0.3");
  // A number that is not negative gets a blank in the place of the sign.
  EXPECT_EQ(StrText(9), " 9");
  EXPECT_EQ(StrText(-6), "-6");
}

// A 0 in the pattern forces a digit, a # does not, and the point stays even with nothing after it.
// Halves go away from zero, unlike RoundHalfEven, and by the decimal digits: 1.255 is stored
// slightly below that, yet gives 1.26. A result that rounds to zero loses its minus sign.
TEST(Numbers, FormatPatterns) {
  struct Case { double v; const char* pattern; const char* text; } cases[] = {
      {5.26, "000.0", "005.3"},   {-12.34, "000.0", "-012.3"}, {-0.04, "000.0", "000.0"},
      {0.25, "0.0", "0.3"},       {-0.25, "0.0", "-0.3"},      {12.34, "###.#", "12.3"},
      {5, "###.#", "5."},         {0.5, "##.00", ".50"},       {5, "###0.##", "5."},
      {3.14159, "###0.##", "3.14"}, {2, "000.000", "002.000"}, {0.005, "000.000", "000.005"},
      {13, "0000", "0013"},       {1.255, "#0.00", "1.26"},    {12.25, "0.0°", "12.3°"},
      {1234.56, "####.#", "1234.6"}, {2.675, "#0.00", "2.68"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.v, c.pattern), c.text) << c.v << " " << c.pattern;
}

TEST(Numbers, Utf8Left) {
  EXPECT_EQ(Utf8Left("abc", 2), "ab");
  EXPECT_EQ(Utf8Left("\xE7\xB8\xA6x", 1), "\xE7\xB8\xA6");
  EXPECT_EQ(Utf8Left("ab", 24), "ab");
}

TEST(Numbers, SettingsConversionsAndTheirErrors) {
  // kind: 'V' Int(Val), 'W' Long(Val), 'T' Int(text), 'L' Long(text), 'F' Flag(text), 'N' number.
  struct Case { char kind; const char* text; double value; int error; } cases[] = {
      {'V', "12abc", 12, 0},        {'V', "", 0, 0},          {'V', "True", 0, 0},        {'V', "8.5", 8, 0},
      {'V', "3.5", 4, 0},           {'V', "-2.5", -2, 0},     {'V', "32767.4", 32767, 0}, {'V', "32767.5", 0, 6},
      {'V', "-32768.5", -32768, 0}, {'V', "-32769", 0, 6},    {'W', "2621440", 2621440, 0}, {'W', " 2621440", 2621440, 0},
      {'W', "2147483648", 0, 6},    {'W', "-2147483648", -2147483648.0, 0},
      {'T', "1", 1, 0},             {'T', " 2 ", 2, 0},       {'T', "", 0, 13},           {'T', "1x", 0, 13},
      {'T', "True", 0, 13},         {'T', "40000", 0, 6},     {'T', "0.5", 0, 0},         {'T', "1.5", 2, 0},
      {'L', "15790320", 15790320, 0}, {'L', "", 0, 13},       {'L', "abc", 0, 13},        {'L', "1e10", 0, 6},
      {'F', "True", 1, 0},          {'F', "False", 0, 0},     {'F', "-1", 1, 0},          {'F', "0", 0, 0},
      {'F', "2.5", 1, 0},           {'F', "", 0, 13},         {'F', "true", 0, 13},       {'F', "Yes", 0, 13},
      {'N', " 5", 5, 0},            {'N', "-1.25", -1.25, 0}, {'N', "", 0, 13},           {'N', "5a", 0, 13},
  };
  for (const Case& c : cases) {
    double value = 0;
    int error = 0;
    // Generic because the results hold different value types; a double holds 32-bit integers
    // exactly, so the comparison loses nothing.
    auto take = [&](auto r) { value = static_cast<double>(r.value); error = r.error; };
    switch (c.kind) {
      case 'V': take(IntOfVal(c.text)); break;
      case 'W': take(LongOfVal(c.text)); break;
      case 'T': take(IntOfText(c.text)); break;
      case 'L': take(LongOfText(c.text)); break;
      case 'F': take(FlagOfText(c.text)); break;
      default: take(NumberOfText(c.text)); break;
    }
    EXPECT_EQ(error, c.error) << c.kind << " '" << c.text << "'";
    // On an error the value in the table is only a filler.
    if (c.error == 0) {
      EXPECT_EQ(value, c.value) << c.kind << " '" << c.text << "'";
    }
  }
}

TEST(Numbers, IntegerAndFlagTextsAndUtf8Ends) {
  EXPECT_EQ(IntegerText(0), "0");
  EXPECT_EQ(IntegerText(-1), "-1");
  EXPECT_EQ(IntegerText(2621440), "2621440");
  EXPECT_EQ(FlagText(true), "True");
  EXPECT_EQ(FlagText(false), "False");
  // The literal is split because a hex escape would take the following b as one more digit.
  EXPECT_EQ(Utf8Length("a\xE3\x80\x80" "b"), 3u);
  EXPECT_EQ(Utf8Right("ab\xEF\xBC\xA5" "c", 2), "\xEF\xBC\xA5" "c");
  EXPECT_EQ(Utf8Right("ab", 5), "ab");
}
