/*
 * Expands one data file three times, under three different macros, into a base table of Japanese
 * and English pairs and two tables of overrides. Their numbers are checked at compile time. The
 * first valid lookup builds four equally long tables, one per language, by filling them from the
 * base rows and then laying the overrides on top. Lookups only index into these tables and hand
 * out references, while the current language is a separate atomic value that selects the table.
 */
#include "core/resources/StringTable.h"

#include <array>
#include <atomic>
#include <cctype>
#include <vector>

namespace kavrel {
namespace {

// Both ends are inclusive, so each table has 1422 - 1001 + 1 = 422 slots. Widening the range
// resizes the tables and moves the compile-time check with it.
constexpr int kFirstId = 1001;
constexpr int kLastId = 1422;

struct Row {
  int id;
  const char* text;
};

struct PairRow {
  int id;
  const char* japanese;
  const char* english;
};

constexpr PairRow kBaseRows[] = {
#define KAVREL_TEXT(id, ja, en) {id, ja, en},
#include "core/resources/StringTableData.inc"
#undef KAVREL_TEXT
};

constexpr Row kUkRows[] = {
#define KAVREL_TEXT_UK(id, text) {id, text},
#include "core/resources/StringTableData.inc"
#undef KAVREL_TEXT_UK
};

constexpr Row kGermanRows[] = {
#define KAVREL_TEXT_DE(id, text) {id, text},
#include "core/resources/StringTableData.inc"
#undef KAVREL_TEXT_DE
};

// Every text number lies within the table and is given once per table: a slip in the data
// is a build error, not a silent blank or a silently overwritten text.
template <typename R, size_t N>
constexpr bool IdsInRangeAndUnique(const R (&rows)[N]) {
  for (size_t i = 0; i < N; ++i) {
    if (rows[i].id < kFirstId || rows[i].id > kLastId) return false;
    for (size_t j = i + 1; j < N; ++j)
      if (rows[i].id == rows[j].id) return false;
  }
  return true;
}
static_assert(IdsInRangeAndUnique(kBaseRows), "a text number of the base table is out of range or repeated");
static_assert(IdsInRangeAndUnique(kUkRows), "a text number of the UK table is out of range or repeated");
static_assert(IdsInRangeAndUnique(kGermanRows), "a text number of the German table is out of range or repeated");

using Table = std::vector<std::string>;  // slot id - kFirstId; empty where no text

struct Tables {
  // Indexed by the numeric value of Language, so the enumerators' order and count must match:
  // Japanese is 0 and German is 3.
  std::array<Table, 4> byLanguage;

  Tables() {
    // Slot indexes without a bounds check, so the tables need their full size before the first
    // write.
    for (Table& t : byLanguage) t.resize(kLastId - kFirstId + 1);
    // The base rows fill German with the Japanese text as a fallback and UK with the US text. The
    // override loops must come after this one, or their texts would be overwritten.
    for (const PairRow& r : kBaseRows) {
      Slot(Language::Japanese, r.id) = r.japanese;
      Slot(Language::German, r.id) = r.japanese;
      Slot(Language::EnglishUS, r.id) = r.english;
      Slot(Language::EnglishUK, r.id) = r.english;
    }
    for (const Row& r : kUkRows) Slot(Language::EnglishUK, r.id) = r.text;
    for (const Row& r : kGermanRows) Slot(Language::German, r.id) = r.text;
  }

  std::string& Slot(Language language, int id) {
    return byLanguage[static_cast<size_t>(language)][static_cast<size_t>(id - kFirstId)];
  }
};

const Tables& AllTables() {
  // Built once, on the first call, even when several threads arrive together. The tables are const
  // from then on, so returned references stay valid until static destruction.
  static const Tables tables;
  return tables;
}

std::atomic<Language> gLanguage{Language::Japanese};

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // tolower is undefined for negative values other than EOF, hence the cast to unsigned char for
  // bytes above 127.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

Language LanguageFor(std::string_view languageCode, std::string_view territoryCode) {
  if (SameLetters(languageCode, "ja")) return Language::Japanese;
  if (SameLetters(languageCode, "de")) return Language::German;
  // The territory matters for English alone: "en" with "gb" gives the UK table, while "de" with
  // any territory gives German.
  if (SameLetters(languageCode, "en") && SameLetters(territoryCode, "GB")) return Language::EnglishUK;
  return Language::EnglishUS;
}

void SetLanguage(Language language) { gLanguage.store(language); }

Language CurrentLanguage() { return gLanguage.load(); }

const std::string& LoadResString(int id) { return LoadResString(id, CurrentLanguage()); }

const std::string& LoadResString(int id, Language language) {
  // Static because a reference to it is returned.
  static const std::string kNone;
  if (id < kFirstId || id > kLastId) return kNone;
  const auto index = static_cast<size_t>(language);
  // An enum can hold a value outside its enumerators through a cast, and that value must not index
  // the array.
  if (index >= 4) return kNone;
  return AllTables().byLanguage[index][static_cast<size_t>(id - kFirstId)];
}

int LanguageId(Language language) {
  switch (language) {
    case Language::Japanese: return 1041;
    case Language::EnglishUS: return 1033;
    case Language::EnglishUK: return 2057;
    case Language::German: return 1031;
  }
  // Reached only by a value outside the four enumerators, which gets the Japanese identifier.
  return 1041;
}

}  // namespace kavrel
