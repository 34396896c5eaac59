#pragma once
// Every number the program writes into a text or reads from one goes through here.
// The decimal separator is always a point, whatever the locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace kavrel {

inline constexpr double kPi = 3.14159265358979;

// The leading number of a text, 0 when it does not begin with one. Leading blanks are
// skipped; "12abc" gives 12, "abc" gives 0, "1e3x" gives 1000. Infinity and NaN are no numbers.
double LeadingNumber(std::string_view text);

// The text a value box reads from what the user typed: full-width digits, signs, points and
// blanks in their ASCII forms (NarrowWidth), and a comma as the decimal point in every
// language, since no value box groups digits. "１４８０" reads "1480", "0,5" and "０，５" read
// "0.5". Files and read-outs keep the point: this is for typed texts only.
std::string TypedNumberText(std::string_view typed);

// Whether the whole text reads as one finite number (surrounding blanks allowed).
// An empty text, letters, "inf" and "nan" are not numbers.
bool IsNumeric(std::string_view text);

// Round to an integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double x);

// Largest integer not above x (Int(-0.5) = -1).
double IntFloor(double x);

// Plain number text with up to 15 significant digits: 35 -> "35", 3.5 -> "3.5",
// -0.25 -> "-0.25", 1e20 -> "1E+20". Negative zero reads "0".
std::string NumberText(double x);

// The Str form: NumberText with a blank before a value that is not negative (5 -> " 5").
std::string StrText(double x);

// Format with a picture pattern: "000.0", "###0.##", "#0.00", "###.#", "0000", "000.000", "0.0".
// '0' is a forced digit, '#' an optional one, '.' the decimal point. Halves round away from
// zero and a result that rounds to zero never carries a minus sign ("-000.0" reads "000.0").
std::string FormatNumber(double x, std::string_view pattern);

// Trim blanks at both ends.
std::string Trim(std::string_view text);

}  // namespace kavrel

namespace kavrel {
// The first n characters (code points) of a UTF-8 text.
std::string Utf8Left(std::string_view text, size_t n);
// The last n characters (code points) of a UTF-8 text, and the number of characters.
std::string Utf8Right(std::string_view text, size_t n);
size_t Utf8Length(std::string_view text);
}  // namespace kavrel

namespace kavrel {
// ---- settings texts: the written forms and the reader's conversions ----------------------

inline constexpr int kErrOverflow = 6;       // a value outside its integer type
inline constexpr int kErrTypeMismatch = 13;  // a strict conversion of an empty or non-numeric text

// A conversion's value, or the error code that ended it (0: none).
template <typename T>
struct Converted {
  T value{};
  int error = 0;
  bool ok() const { return error == 0; }
};

// Integer text: decimal digits, a minus sign before a negative value, no blank (0, 1, -1).
std::string IntegerText(long long v);
// Flag text: "True" or "False".
std::string FlagText(bool v);

// Int(Val), Long(Val): the leading number rounded half to even into 16 or 32 bits; error 6
// outside the type's range.
Converted<std::int16_t> IntOfVal(std::string_view text);
Converted<std::int32_t> LongOfVal(std::string_view text);
// Int(text), Long(text): the whole text as a number, rounded the same way; error 13 for an
// empty or non-numeric text, 6 out of range.
Converted<std::int16_t> IntOfText(std::string_view text);
Converted<std::int32_t> LongOfText(std::string_view text);
// The whole text as a number; error 13 for an empty or non-numeric text.
Converted<double> NumberOfText(std::string_view text);
// Flag(text): "True" and "False", or a number (true when not 0); anything else error 13.
Converted<bool> FlagOfText(std::string_view text);
}  // namespace kavrel
