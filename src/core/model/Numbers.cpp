#include "core/model/Numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "core/model/Narrow.h"

namespace kavrel {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Length of the longest prefix of s that is a decimal number: [+-]digits[.digits][(e|E)[+-]digits].
// At least one digit must stand before or after the point. Returns 0 when there is none.
size_t NumberPrefix(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; ++digits; }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; ++digits; }
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) { ++j; ++expDigits; }
    if (expDigits > 0) i = j;
  }
  return i;
}

// Whether a decimal number text that is out of the double range is too small rather than
// too large: the power of ten of its first significant digit is negative.
bool Underflows(std::string_view body) {
  size_t e = body.find_first_of("eE");
  std::string_view mant = body.substr(0, e);
  long long exp = 0;
  if (e != std::string_view::npos) {
    size_t i = e + 1;
    bool negExp = i < body.size() && body[i] == '-';
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
    for (; i < body.size() && std::isdigit(static_cast<unsigned char>(body[i])); ++i)
      exp = std::min(exp * 10 + (body[i] - '0'), 1000000000LL);
    if (negExp) exp = -exp;
  }
  size_t point = std::min(mant.find('.'), mant.size());
  size_t first = mant.find_first_of("123456789");
  if (first == std::string_view::npos) return true;
  long long order = first < point ? static_cast<long long>(point - first) - 1
                                  : -static_cast<long long>(first - point);
  return order + exp < 0;
}

// The value of a text that NumberPrefix accepted in full. Locale-free: the point is the
// separator even when the program runs under a locale with a decimal comma. A value beyond
// the double range reads as infinity, one below its smallest magnitude as 0.
double ParseNumber(std::string_view s) {
  bool negative = !s.empty() && s[0] == '-';
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
  double v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) v = Underflows(s) ? 0.0 : HUGE_VAL;
  return negative ? -v : v;
}

std::string_view SkipBlanks(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  return s.substr(i);
}

// Decimal digits of |x| rounded half away from zero to `decimals` places, as an integer-part
// text and a fraction text of exactly `decimals` digits. Works from the 15-significant-digit
// text of x so that 2.675 rounds as the 2.675 the user sees.
void RoundedDigits(double x, int decimals, std::string& intPart, std::string& fracPart) {
  char buf[64];
  *std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific, 14).ptr = '\0';
  // buf: d.dddddddddddddde[+-]xx
  std::string mant;
  mant += buf[0];
  mant.append(buf + 2, 14);
  int exp10 = std::atoi(std::strchr(buf, 'e') + 1);
  // value = 0.mant * 10^(exp10+1); digits before the point: exp10 + 1
  int pointPos = exp10 + 1;
  std::string digits = mant;
  if (pointPos <= 0) {
    digits = std::string(static_cast<size_t>(-pointPos), '0') + digits;
    pointPos = 0;
  }
  if (static_cast<int>(digits.size()) < pointPos + decimals + 1)
    digits.append(static_cast<size_t>(pointPos + decimals + 1 - static_cast<int>(digits.size())), '0');
  int keep = pointPos + decimals;
  bool roundUp = digits[static_cast<size_t>(keep)] >= '5';
  digits.resize(static_cast<size_t>(keep));
  if (roundUp) {
    int k = keep - 1;
    while (k >= 0) {
      if (digits[static_cast<size_t>(k)] == '9') { digits[static_cast<size_t>(k)] = '0'; --k; }
      else { ++digits[static_cast<size_t>(k)]; break; }
    }
    if (k < 0) { digits.insert(digits.begin(), '1'); ++pointPos; }
  }
  intPart = digits.substr(0, static_cast<size_t>(pointPos));
  fracPart = digits.substr(static_cast<size_t>(pointPos));
  size_t nz = intPart.find_first_not_of('0');
  intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
}

}  // namespace

double LeadingNumber(std::string_view text) {
  std::string_view s = SkipBlanks(text);
  size_t n = NumberPrefix(s);
  if (n == 0) return 0.0;
  double v = ParseNumber(s.substr(0, n));
  return std::isfinite(v) ? v : 0.0;
}

std::string TypedNumberText(std::string_view typed) {
  std::string text = NarrowWidth(typed);
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

bool IsNumeric(std::string_view text) {
  std::string_view s = SkipBlanks(text);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  if (s.empty()) return false;
  size_t n = NumberPrefix(s);
  if (n != s.size()) return false;
  return std::isfinite(ParseNumber(s));
}

double RoundHalfEven(double x) {
  if (!std::isfinite(x)) return x;
  double r = std::nearbyint(x);  // default rounding mode: to nearest, ties to even
  return r == 0.0 ? 0.0 : r;
}

double IntFloor(double x) { return std::floor(x); }

std::string NumberText(double x) {
  if (!std::isfinite(x)) return "0";
  if (x == 0.0) return "0";
  char buf[64];
  std::string s(buf, std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15).ptr);
  // %.15g writes 1e+20; keep the exponent form readable as the program's own (1E+20).
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

std::string StrText(double x) {
  std::string s = NumberText(x);
  return (s[0] == '-') ? s : " " + s;
}

std::string FormatNumber(double x, std::string_view pattern) {
  if (!std::isfinite(x)) x = 0.0;
  // Split the pattern into the digit field and the literal text around it.
  size_t first = pattern.find_first_of("0#.");
  if (first == std::string_view::npos) return std::string(pattern);
  size_t last = pattern.find_last_of("0#.");
  std::string_view prefix = pattern.substr(0, first);
  std::string_view field = pattern.substr(first, last - first + 1);
  std::string_view suffix = pattern.substr(last + 1);

  size_t point = field.find('.');
  std::string_view intField = point == std::string_view::npos ? field : field.substr(0, point);
  std::string_view fracField = point == std::string_view::npos ? std::string_view() : field.substr(point + 1);
  int minInt = 0;
  for (char c : intField)
    if (c == '0') ++minInt;
  // Forced zeros count from the right: "#0" needs one digit, "000" three.
  int forcedFrac = 0;
  for (size_t i = 0; i < fracField.size(); ++i)
    if (fracField[i] == '0') forcedFrac = static_cast<int>(i) + 1;
  int decimals = static_cast<int>(fracField.size());

  std::string intPart, fracPart;
  RoundedDigits(x, decimals, intPart, fracPart);
  while (static_cast<int>(fracPart.size()) > forcedFrac && !fracPart.empty() && fracPart.back() == '0')
    fracPart.pop_back();
  if (static_cast<int>(intPart.size()) < minInt)
    intPart = std::string(static_cast<size_t>(minInt) - intPart.size(), '0') + intPart;
  bool isZero = intPart.find_first_not_of('0') == std::string::npos &&
                fracPart.find_first_not_of('0') == std::string::npos;
  std::string out(prefix);
  if (x < 0 && !isZero) out += '-';
  out += intPart;
  if (point != std::string_view::npos) {
    out += '.';
    out += fracPart;
  }
  out += suffix;
  return out;
}

std::string Trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  return std::string(text.substr(b, e - b));
}

}  // namespace kavrel

namespace kavrel {
std::string Utf8Left(std::string_view text, size_t n) {
  size_t i = 0, count = 0;
  while (i < text.size() && count < n) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    i += len;
    ++count;
  }
  return std::string(text.substr(0, std::min(i, text.size())));
}
}  // namespace kavrel

namespace kavrel {

std::string Utf8Right(std::string_view text, size_t n) {
  size_t len = Utf8Length(text);
  if (n >= len) return std::string(text);
  return std::string(text.substr(Utf8Left(text, len - n).size()));
}

size_t Utf8Length(std::string_view text) {
  size_t count = 0;
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

std::string IntegerText(long long v) { return std::to_string(v); }

std::string FlagText(bool v) { return v ? "True" : "False"; }

namespace {
template <typename T>
Converted<T> RoundInto(double v) {
  const double r = RoundHalfEven(v);
  if (!(r >= static_cast<double>(std::numeric_limits<T>::min()) && r <= static_cast<double>(std::numeric_limits<T>::max())))
    return {T{}, kErrOverflow};
  return {static_cast<T>(r), 0};
}
}  // namespace

Converted<std::int16_t> IntOfVal(std::string_view text) { return RoundInto<std::int16_t>(LeadingNumber(text)); }
Converted<std::int32_t> LongOfVal(std::string_view text) { return RoundInto<std::int32_t>(LeadingNumber(text)); }

Converted<double> NumberOfText(std::string_view text) {
  if (!IsNumeric(text)) return {0.0, kErrTypeMismatch};
  return {LeadingNumber(text), 0};
}

Converted<std::int16_t> IntOfText(std::string_view text) {
  Converted<double> n = NumberOfText(text);
  if (!n.ok()) return {0, n.error};
  return RoundInto<std::int16_t>(n.value);
}

Converted<std::int32_t> LongOfText(std::string_view text) {
  Converted<double> n = NumberOfText(text);
  if (!n.ok()) return {0, n.error};
  return RoundInto<std::int32_t>(n.value);
}

Converted<bool> FlagOfText(std::string_view text) {
  if (text == "True") return {true, 0};
  if (text == "False") return {false, 0};
  Converted<double> n = NumberOfText(text);
  if (!n.ok()) return {false, n.error};
  return {n.value != 0, 0};
}

}  // namespace kavrel
