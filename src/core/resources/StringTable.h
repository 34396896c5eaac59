#pragma once
// The program's texts by number, in the language chosen at start-up.
#include <string>
#include <string_view>

namespace kavrel {

enum class Language { Japanese, EnglishUS, EnglishUK, German };

Language LanguageFor(std::string_view languageCode, std::string_view territoryCode);
void SetLanguage(Language lang);
Language CurrentLanguage();
const std::string& LoadResString(int id);
const std::string& LoadResString(int id, Language lang);
int LanguageId(Language lang);

}  // namespace kavrel
