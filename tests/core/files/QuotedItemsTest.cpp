/*
 * Checks the comma-separated text form from both sides: QuotedWriter builds the bytes and
 * QuotedReader takes them apart again. The reading tests go through ReadAll, which flattens the
 * records into one list of items, so the end of a record is visible only in the end field of its
 * last item. The writer's form is strict, while the reader must also cope with bare items, other
 * line ends and quotes left open.
 */
#include "core/files/QuotedItems.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kavrel;

namespace {

// Next() may be dereferenced unchecked only because AtEnd() was false just before. A call at the
// end must give no value, as an empty item would look like real data.
std::vector<QuotedItem> ReadAll(std::string_view bytes) {
  QuotedReader in(bytes);
  std::vector<QuotedItem> items;
  while (!in.AtEnd()) items.push_back(*in.Next());
  EXPECT_FALSE(in.Next().has_value());
  return items;
}

}  // namespace

TEST(QuotedItems, WriterQuotesTextsDoublesQuotesAndEndsRecordsWithCrLf) {
  QuotedWriter w;
  w.Text("ToolDia").Bare("2.5").EndRecord();
  w.Text("say \"hi\"").Text("").Text("a,b").EndRecord();
  EXPECT_EQ(w.Bytes(), "\"ToolDia\",2.5\r\n\"say \"\"hi\"\"\",\"\",\"a,b\"\r\n");
}

TEST(QuotedItems, WhatTheWriterWritesReadsBack) {
  // A lone quote is written as four: the outer pair and the doubled one between them. The comma,
  // the line break and the outer blanks survive only because they stand inside quotes.
  const std::vector<std::string> texts = {"plain", "", "with \"quotes\"", "\"", "a,b", "line\r\nbreak", " blanks ",
                                          "日本語＝"};
  QuotedWriter w;
  for (const std::string& t : texts) w.Text(t);
  w.EndRecord();
  // The second record shows that the reader leaves the first at the right place, hence one item
  // more than texts.
  w.Text("next").EndRecord();
  std::vector<QuotedItem> items = ReadAll(w.Bytes());
  ASSERT_EQ(items.size(), texts.size() + 1);
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(items[i].text, texts[i]) << i;
    EXPECT_TRUE(items[i].quoted);
  }
  EXPECT_EQ(items.back().text, "next");
}

TEST(QuotedItems, ReaderTakesWhatOtherWritersLeave) {
  struct Case {
    const char* bytes;
    std::vector<std::string> texts;
    std::vector<bool> quoted;
  } cases[] = {
      // Unquoted items lose their blanks; an empty one between commas counts.
      {" 2.5 , x ,,\"q\"\r\n", {"2.5", "x", "", "q"}, {false, false, false, true}},
      // LF or CR alone ends a record; blank lines hold nothing.
      {"\"a\"\n\n  \n\"b\"\r\"c\"", {"a", "b", "c"}, {true, true, true}},
      // A trailing comma leaves an empty last item.
      {"\"a\",\r\n\"b\"", {"a", "", "b"}, {true, false, true}},
      // Text after a closing quote is dropped; a quote never closed runs to the end.
      {"\"a\"xyz,\"open,\r\nrest", {"a", "open,\r\nrest"}, {true, true}},
      {"", {}, {}},
      {"\r\n\r\n", {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<QuotedItem> items = ReadAll(c.bytes);
    // A wrong count has to stop the test here, since the loop indexes the expected lists by the
    // item's position.
    ASSERT_EQ(items.size(), c.texts.size()) << c.bytes;
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i].text, c.texts[i]) << c.bytes << " item " << i;
      EXPECT_EQ(items[i].quoted, c.quoted[i]) << c.bytes << " item " << i;
    }
  }
}

TEST(QuotedItems, ItemsTellHowTheyWereWritten) {
  using End = QuotedItem::End;
  const std::vector<QuotedItem> items = ReadAll("\"a\",\"b\"x,c\r\n\"d\"\n\"e\"\r\"open");
  // The bare c counts as closed too; only the item whose quote runs to the end of the data does
  // not.
  struct Expected { bool closed, trailing; End end; } expected[] = {
      {true, false, End::Comma}, {true, true, End::Comma}, {true, false, End::CrLf},
      {true, false, End::OtherLineEnd}, {true, false, End::OtherLineEnd}, {false, false, End::Data},
  };
  ASSERT_EQ(items.size(), std::size(expected));
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].closed, expected[i].closed) << i;
    EXPECT_EQ(items[i].trailing, expected[i].trailing) << i;
    EXPECT_EQ(items[i].end, expected[i].end) << i;
  }
}
