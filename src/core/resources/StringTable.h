#pragma once
// The program's captions, tooltips, list rows and messages, looked up by number in the
// language chosen at start-up. Four tables: Japanese (the primary language), English (US),
// English (UK, alike but for seven texts) and German (menus and a few captions in German,
// otherwise the Japanese texts). Texts are UTF-8 and come back byte for byte.
#include <string>
#include <string_view>

namespace kavrel {

enum class Language { Japanese, EnglishUS, EnglishUK, German };

// The table for a system locale given as ISO codes: "ja" Japanese; "en" with territory "GB"
// English (UK); any other "en" English (US); "de" German; anything else English (US).
// Letter case does not matter.
Language LanguageFor(std::string_view languageCode, std::string_view territoryCode);

// Chosen once at start-up; until then the Japanese table serves.
void SetLanguage(Language language);
Language CurrentLanguage();

// The text of a number in the current language, or in the one given; an empty text for a
// number that the table does not hold.
const std::string& LoadResString(int id);
const std::string& LoadResString(int id, Language language);

// The platform's identifier of a table: 1041, 1033, 2057, 1031.
int LanguageId(Language language);

}  // namespace kavrel
