#include "core/resources/FileFilters.h"

#include "core/resources/StringTable.h"

#include <gtest/gtest.h>

using namespace kavrel;

namespace {

using Entries = std::vector<FileFilterEntry>;

void ExpectEntries(std::string_view filter, const Entries& expected) {
  const Entries got = ParseFileFilter(filter);
  ASSERT_EQ(got.size(), expected.size()) << filter;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].description, expected[i].description) << filter << " entry " << i;
    EXPECT_EQ(got[i].patterns, expected[i].patterns) << filter << " entry " << i;
  }
}

}  // namespace

TEST(FileFilters, SettingsSaveFilterOffersFiveEntriesThatAllMatchTheirFiles) {
  // The stored text carries a stray quote, blank and apostrophe after "*.txt".
  const std::string& text = LoadResString(1316, Language::Japanese);
  ASSERT_NE(text.find("*.txt\" '|"), std::string::npos);
  const std::string old = "\xE6\x97\xA7 v1.10 \xEF\xBE\x8A\xEF\xBE\x9E\xEF\xBD\xB0\xEF\xBD\xBC\xEF\xBE\x9E"
                          "\xEF\xBD\xAE\xEF\xBE\x9D\xE5\xBD\xA2\xE5\xBC\x8F(*.def)";  // 旧 v1.10 ﾊﾞｰｼﾞｮﾝ形式(*.def)
  const Entries expected = {{"Data(*.def)", {"*.def"}}, {old, {"*.def"}}, {"Data(*.dat)", {"*.dat"}},
                            {"TXT(*.txt)", {"*.txt"}}, {"CSV(*.csv)", {"*.csv"}}};
  for (Language lang : {Language::Japanese, Language::EnglishUS, Language::EnglishUK, Language::German}) {
    EXPECT_EQ(LoadResString(1316, lang), text);
    ExpectEntries(LoadResString(1316, lang), expected);
  }
}

TEST(FileFilters, FixedFiltersAndMending) {
  struct Case { const char* filter; Entries expected; } cases[] = {
      // The open dialog's and the NC point file's filters: sound as they stand.
      {"Data(*.def)|*.def|Data(*.dat)|*.dat|Text(*.txt)|*.txt",
       {{"Data(*.def)", {"*.def"}}, {"Data(*.dat)", {"*.dat"}}, {"Text(*.txt)", {"*.txt"}}}},
      {"CSV(*.csv)|*.csv|Data(*.dat)|*.dat", {{"CSV(*.csv)", {"*.csv"}}, {"Data(*.dat)", {"*.dat"}}}},
      // Several globs, blanks around them dropped.
      {"Pictures(*.jpg;*.jpeg)|*.jpg; *.jpeg", {{"Pictures(*.jpg;*.jpeg)", {"*.jpg", "*.jpeg"}}}},
      // A pattern missing at the end or empty: the description's globs serve.
      {"Data(*.def)|*.def|CSV(*.csv)", {{"Data(*.def)", {"*.def"}}, {"CSV(*.csv)", {"*.csv"}}}},
      {"CSV(*.csv)||Data(*.dat)|*.dat", {{"CSV(*.csv)", {"*.csv"}}, {"Data(*.dat)", {"*.dat"}}}},
      // A broken pattern whose description names no glob keeps its usable globs, or goes.
      {"All|*.a;\"x|Other|<>|Data(*.dat)|*.dat", {{"All", {"*.a"}}, {"Data(*.dat)", {"*.dat"}}}},
      {"", {}},
  };
  for (const Case& c : cases) ExpectEntries(c.filter, c.expected);
}

TEST(FileFilters, DialogNamesEachEntryOnce) {
  struct Case { FileFilterEntry entry; const char* label; } cases[] = {
      {{"Data(*.def)", {"*.def"}}, "Data(*.def)"},
      {{"TXT(*.txt)", {"*.txt"}}, "TXT(*.txt)"},
      {{"All", {"*.a"}}, "All (*.a)"},
      {{"Pictures(*.jpg;*.jpeg)", {"*.jpg", "*.jpeg"}}, "Pictures(*.jpg;*.jpeg) (*.jpg *.jpeg)"},
      {{"Data(*.def) old", {"*.def"}}, "Data(*.def) old (*.def)"},
      {{"Text(*.txt)", {"*.def"}}, "Text(*.txt) (*.def)"},  // the dialog filters by what it names
  };
  for (const Case& c : cases) EXPECT_EQ(EntryLabel(c.entry), c.label) << c.entry.description;
}

TEST(FileFilters, NameWithoutExtensionTakesTheEntryChosen) {
  const FileFilterEntry dat{"Data(*.dat)", {"*.dat"}};
  const FileFilterEntry csv{"CSV(*.csv)", {"*.csv"}};
  struct Case { const char* path; const FileFilterEntry* entry; const char* chosen; } cases[] = {
      {"/home/u/probe", &dat, "/home/u/probe.dat"},
      {"/home/u/probe", &csv, "/home/u/probe.csv"},
      {"/home/u/probe.def", &dat, "/home/u/probe.def"},  // a name with an extension stays as typed
      {"/home/u/KvrDef.ini", &dat, "/home/u/KvrDef.ini"},
      {"/home/u.v2/probe", &dat, "/home/u.v2/probe.dat"},  // a point in a folder's name is not the file's
      {"/home/u/.probe", &dat, "/home/u/.probe.dat"},
      {"/home/u/probe.", &dat, "/home/u/probe."},
      {"probe", &csv, "probe.csv"},
      {"", &csv, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(WithEntryExtension(c.path, *c.entry), c.chosen) << c.path;
  // No one extension: the name stays as typed.
  for (const char* pattern : {"*", "*.*", "data*", "*.d?t"})
    EXPECT_EQ(WithEntryExtension("/home/u/probe", {"Any", {pattern}}), "/home/u/probe") << pattern;
  EXPECT_EQ(EntryExtension(dat), "dat");
}
