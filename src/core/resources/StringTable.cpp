#include "resources/StringTable.h"

namespace kavrel {
namespace {
Language g_language = Language::Japanese;
}

Language LanguageFor(std::string_view lang, std::string_view territory) {
  if (lang == "ja") return Language::Japanese;
  if (lang == "de") return Language::German;
  if (lang == "en" && territory == "GB") return Language::EnglishUK;
  return Language::EnglishUS;
}
void SetLanguage(Language lang) { g_language = lang; }
Language CurrentLanguage() { return g_language; }
const std::string& LoadResString(int id) { return LoadResString(id, g_language); }
const std::string& LoadResString(int, Language) {
  static const std::string empty;
  return empty;
}
int LanguageId(Language lang) {
  switch (lang) {
    case Language::Japanese: return 1041;
    case Language::EnglishUS: return 1033;
    case Language::EnglishUK: return 2057;
    case Language::German: return 1031;
  }
  return 1033;
}

}  // namespace kavrel
