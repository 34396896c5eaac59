#pragma once
// Full-width forms to their half-width ones, as an answer typed with a Japanese input method
// is read: "ＤＡＺＥＤ" reads "DAZED", "３" reads "3", "ダゼ" reads "ﾀﾞｾﾞ".
#include <string>
#include <string_view>

namespace kavrel {

// A UTF-8 text with the full-width letters, digits and signs of U+FF01..U+FF5E turned into
// their ASCII forms, the ideographic blank into a blank, the minus sign U+2212 into a
// hyphen-minus, and the katakana (with their punctuation and sound marks) into half-width
// katakana, a voiced one into its base and the separate voicing mark. Hiragana, kanji and katakana without a half-width form stay as they
// are; so do bytes that are no valid UTF-8.
std::string NarrowWidth(std::string_view text);

}  // namespace kavrel
