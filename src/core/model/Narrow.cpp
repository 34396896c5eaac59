#include "core/model/Narrow.h"

#include <array>
#include <cstdint>

namespace kavrel {
namespace {

// U+30A1..U+30FC in order; nullptr where no half-width form exists (ヮ, ヰ, ヱ, ヵ, ヶ, ヸ, ヹ).
constexpr std::array<const char*, 0x30FC - 0x30A1 + 1> kKatakana = {
    "ｧ", "ｱ", "ｨ", "ｲ", "ｩ", "ｳ", "ｪ", "ｴ", "ｫ", "ｵ",
    "ｶ", "ｶﾞ", "ｷ", "ｷﾞ", "ｸ", "ｸﾞ", "ｹ", "ｹﾞ", "ｺ", "ｺﾞ",
    "ｻ", "ｻﾞ", "ｼ", "ｼﾞ", "ｽ", "ｽﾞ", "ｾ", "ｾﾞ", "ｿ", "ｿﾞ",
    "ﾀ", "ﾀﾞ", "ﾁ", "ﾁﾞ", "ｯ", "ﾂ", "ﾂﾞ", "ﾃ", "ﾃﾞ", "ﾄ", "ﾄﾞ",
    "ﾅ", "ﾆ", "ﾇ", "ﾈ", "ﾉ",
    "ﾊ", "ﾊﾞ", "ﾊﾟ", "ﾋ", "ﾋﾞ", "ﾋﾟ", "ﾌ", "ﾌﾞ", "ﾌﾟ", "ﾍ", "ﾍﾞ", "ﾍﾟ", "ﾎ", "ﾎﾞ", "ﾎﾟ",
    "ﾏ", "ﾐ", "ﾑ", "ﾒ", "ﾓ",
    "ｬ", "ﾔ", "ｭ", "ﾕ", "ｮ", "ﾖ",
    "ﾗ", "ﾘ", "ﾙ", "ﾚ", "ﾛ",
    nullptr, "ﾜ", nullptr, nullptr, "ｦ", "ﾝ", "ｳﾞ", nullptr, nullptr, "ﾜﾞ", nullptr, nullptr, "ｦﾞ", "･", "ｰ",
};

// The Japanese punctuation and the separate sound marks that have half-width forms, the
// ideographic blank, and the minus sign that some systems' Japanese input gives for the
// full-width hyphen-minus.
struct Mark {
  char32_t from;
  const char* to;
};
constexpr Mark kMarks[] = {{0x3001, "､"}, {0x3002, "｡"}, {0x300C, "｢"}, {0x300D, "｣"},
                           {0x309B, "ﾞ"}, {0x309C, "ﾟ"}, {0x3000, " "},  {0x2212, "-"}};

// Decodes the code point at text[i] into cp and returns its byte length, or 0 when the bytes
// there are no valid UTF-8 sequence.
size_t Decode(std::string_view text, size_t i, char32_t& cp) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned char c = b(0);
  size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > text.size()) return 0;
  cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
  for (size_t k = 1; k < len; ++k) {
    if ((b(k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(k) & 0x3F);
  }
  return len;
}

}  // namespace

std::string NarrowWidth(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const size_t len = Decode(text, i, cp);
    if (len == 0) {
      out += text[i++];
      continue;
    }
    const char* narrow = nullptr;
    if (cp >= 0xFF01 && cp <= 0xFF5E) {
      out += static_cast<char>(cp - 0xFEE0);
      i += len;
      continue;
    }
    if (cp >= 0x30A1 && cp <= 0x30FC) narrow = kKatakana[cp - 0x30A1];
    for (const Mark& m : kMarks)
      if (m.from == cp) narrow = m.to;
    if (narrow)
      out += narrow;
    else
      out.append(text.substr(i, len));
    i += len;
  }
  return out;
}

}  // namespace kavrel
