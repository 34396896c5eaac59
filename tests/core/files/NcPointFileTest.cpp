/*
 * Checks how point rows and a settings header become a CSV file of NC points, and how that file is
 * read back and extended. Ray arrays go through NcNewPoints into rows, NcPointFileText writes them
 * under a header, ReadNcPointFile parses the bytes, and NcPointFileAppendText joins the parsed
 * file with new rows. Because an append starts from parsed bytes, the append tests depend on the
 * reader as well as the writer. A written file has 14 header records holding kNcHeaderItems items,
 * so with lines counted from 0, data row n stands at index 13 + n. The later tests feed the reader
 * cut, padded and damaged input and check the error code and the row it names.
 */
#include "core/files/NcPointFile.h"

#include <gtest/gtest.h>

#include <random>

#include "Golden.h"
#include "core/files/FileErrors.h"
#include "core/files/NcErrors.h"
#include "core/files/QuotedItems.h"
#include "core/model/Numbers.h"
#include "core/resources/StringTable.h"

using namespace kavrel;
using namespace std::string_literals;
using kavrel::testing::MatchesGolden;

namespace {

// Points of a 13-ray fan with negative, fractional and whole values.
PointArrays FanPoints(double offset = 0) {
  PointArrays p;
  // With no offset X runs from -9 to 9, Y from -1 to 2, XT from 0 to 24 and YT from 0 to -3. The
  // offset raises X and lowers XT, so appended rows can be told from the old ones.
  for (int i = 0; i < 13; ++i) {
    p.ToolX[i] = (i - 6) * 1.5 + offset;
    p.ToolY[i] = i * 0.25 - 1;
    p.ToolXT[i] = 2.0 * i - offset;
    // The minus applies to the integer, so the first ray gets a plain 0 and not a negative zero.
    p.ToolYT[i] = -i / 4.0;
  }
  p.ToolX[13] = 999;  // beyond the fan: never written
  return p;
}

// The transversal wave is off here, yet rows made by NewPoints still carry XT and YT: blanking is
// done by NcNewPoints when it is given NcPairsOf, and not by the text writer.
NcSetting Setting(const std::string& path = "/work/nc/D5R12_5T2P13.csv", const std::string& date = "2026/12/26 10:30:15") {
  NcSetting s;
  s.path = path;
  s.dateText = date;
  s.reverseRay = true;
  s.layModeSet = "Point";
  s.settingsFileName = "/work/set/probe.def";
  s.probeType = "Curve";
  s.toolDia = 2.5;
  s.toolPos = "I";
  s.rmmText = "8.5";
  s.longOn = true;
  s.longVelocityText = "5920";
  s.transOn = false;
  s.transVelocityText = "3230";
  // The quotes and the comma make the writer double the one and enclose the other, and the reader
  // undo both.
  s.comment = "comment: probe \"A\", lens 2";
  return s;
}

// A refused ray count is recorded as a failure and gives an empty list, so the caller goes on
// without reading an empty optional.
std::vector<NcPoint> NewPoints(const PointArrays& p, bool negateX = false, double rays = 13) {
  std::optional<std::vector<NcPoint>> points = NcNewPoints(p, rays, negateX);
  EXPECT_TRUE(points.has_value());
  return points ? *points : std::vector<NcPoint>{};
}

// Only for bytes that should be accepted. Tests that expect a refusal call ReadNcPointFile
// themselves to see its error and row.
NcOldFile ReadBack(const std::string& bytes) {
  NcReadResult r = ReadNcPointFile(bytes);
  EXPECT_EQ(r.error, 0);
  EXPECT_TRUE(r.formatMatches);
  return r.file;
}

// The old rows pass through the reader and keep their signs; negateX reaches the new rows alone.
// The default separators add no rows between the two.
std::string Appended(const std::string& old, const NcSetting& s, const PointArrays& p, const NcSeparators& sep = {},
                     bool negateX = false) {
  return NcPointFileAppendText(s, ReadBack(old), sep, NewPoints(p, negateX));
}

// The lines of a file, without their CR LF.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Text after the last CR LF is not collected; it leaves start short of the end, which the check
  // below reports. Records are split at each CR LF, even one inside quotes, so test items must
  // hold none.
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  EXPECT_EQ(start, bytes.size()) << "the last record ends with CR LF";
  return lines;
}

}  // namespace

TEST(NcPointFile, NewFileOf13RaysHasEveryHeaderItemInItsPlace) {
  const std::string bytes = NcPointFileText(Setting(), NewPoints(FanPoints()));
  const std::array<std::string, kNcHeaderItems> expected = {
      "オリジナル・ディレクトリ＝", "/work/nc/D5R12_5T2P13.csv",
      "日付:", "2026/12/26 10:30:15 Point",
      "取り込み数:", " 13",
      "環境ファイル:", "/work/set/probe.def",
      "No", "縦波", "縦波", "横波", "横波",
      "Comments:", "-", "-", "-", "-",
      "ProbeType", "Curve",
      "ToolDia", "2.5",
      "ToolPos", "I",
      "Rmm", "8.5",
      "Longitudinal ON", "5920m/S",
      "Transversal OFF", "3230m/S",
      "comment:", "comment: probe \"A\", lens 2",
      "No", "X=", "Y=", "XT=", "YT="};
  // Reading the file back gives the items without quotes, and the blank in front of a count such
  // as \" 13\" survives because the item was quoted.
  const NcOldFile read = ReadBack(bytes);
  for (int k = 0; k < kNcHeaderItems; ++k) EXPECT_EQ(read.header[k], expected[k]) << "item " << k;
  ASSERT_EQ(read.rows.size(), 13u);
  EXPECT_DOUBLE_EQ(read.rows[0].x, -9);
  EXPECT_DOUBLE_EQ(read.rows[12].yt, -3);

  // The records as the machine shop's reader sees them: the tool diameter bare, every other
  // item quoted, counts and coordinates in Str form.
  const std::vector<std::string> lines = Lines(bytes);
  // 14 header records, then one record for each of the 13 points.
  ASSERT_EQ(lines.size(), 14u + 13u);
  EXPECT_EQ(lines[2], "\"取り込み数:\",\" 13\"");
  EXPECT_EQ(lines[5], "\"Comments:\",\"-\",\"-\",\"-\",\"-\"");
  EXPECT_EQ(lines[7], "\"ToolDia\",2.5");
  EXPECT_EQ(lines[12], "\"comment:\",\"comment: probe \"\"A\"\", lens 2\"");
  EXPECT_EQ(lines[14], "\" 1\",\"-9\",\"-1\",\" 0\",\" 0\"");
  EXPECT_EQ(lines[15], "\" 2\",\"-7.5\",\"-0.75\",\" 2\",\"-0.25\"");
  EXPECT_EQ(lines[26], "\" 13\",\" 9\",\" 2\",\" 24\",\"-3\"");
  EXPECT_TRUE(MatchesGolden("nc_new_13.csv", bytes));
}

// The wavefront name stays set in the setting; clearing reverseRay alone must drop it from the
// date record.
TEST(NcPointFile, DateRecordNamesTheWavefrontOnlyInReverseRayMode) {
  NcSetting s = Setting();
  s.reverseRay = false;
  EXPECT_EQ(ReadBack(NcPointFileText(s, NewPoints(FanPoints()))).header[3], "2026/12/26 10:30:15");
  EXPECT_EQ(DateText({2027, 1, 2, 3, 4, 5}), "2027/01/02 03:04:05");
}

TEST(NcPointFile, NewPointsFollowTheRayCountAndNegateOnlyX) {
  const PointArrays p = FanPoints();
  const std::vector<NcPoint> plain = NewPoints(p), negated = NewPoints(p, true);
  ASSERT_EQ(negated.size(), 13u);
  for (size_t i = 0; i < 13; ++i) {
    // At the middle ray X is 0, and 0 compares equal to -0, so the sign of a zero is not tested
    // here.
    EXPECT_EQ(negated[i].x, -plain[i].x);
    EXPECT_EQ(negated[i].y, plain[i].y);
    EXPECT_EQ(negated[i].xt, plain[i].xt);
    EXPECT_EQ(negated[i].yt, plain[i].yt);
  }
  // The formula leaves 1023 as it is: 2·511 + 1. An even count gains one point, so 12 gives 13.
  EXPECT_EQ(NewPoints(p, false, 1023).size(), 1023u);
  EXPECT_EQ(NewPoints(p, false, 12).size(), 13u);  // 2·⌊n/2⌋ + 1
  // A count out of range gives no points at all instead of a shortened list: 1026 would need 2·513
  // + 1 = 1027 points.
  for (double rays : {-3.0, 1026.0, 1e9}) EXPECT_FALSE(NcNewPoints(p, rays, false).has_value()) << rays;
}

TEST(NcPointFile, SwitchedOffWaveOfAReverseDesignWritesZeros) {
  // In forward mode the columns are not wave pairs and always carry the arrays.
  struct Case {
    bool reverse, longOn, transOn;
    const char* row2;  // with X negated
  } cases[] = {
      {true, true, true, "\" 2\",\" 7.5\",\"-0.75\",\" 2\",\"-0.25\""},
      {true, true, false, "\" 2\",\" 7.5\",\"-0.75\",\" 0\",\" 0\""},
      {true, false, true, "\" 2\",\" 0\",\" 0\",\" 2\",\"-0.25\""},
      {true, false, false, "\" 2\",\" 0\",\" 0\",\" 0\",\" 0\""},
      {false, false, false, "\" 2\",\" 7.5\",\"-0.75\",\" 2\",\"-0.25\""},
  };
  for (const Case& c : cases) {
    NcSetting s = Setting();
    s.reverseRay = c.reverse;
    s.longOn = c.longOn;
    s.transOn = c.transOn;
    // Negating X and zeroing a switched-off pair both happen here, before any text is made, so a
    // zeroed X is expected as \" 0\" even with negation on.
    const std::optional<std::vector<NcPoint>> points = NcNewPoints(FanPoints(), 13, true, NcPairsOf(s));
    ASSERT_TRUE(points.has_value());
    // Index 15 is data row 2. Its four values are all non-zero, unlike row 1 where XT and YT are
    // 0, so a blanked column shows up.
    EXPECT_EQ(Lines(NcPointFileText(s, *points))[15], c.row2) << c.reverse << c.longOn << c.transOn;
  }
}

TEST(NcPointFile, AppendKeepsOldRowsAndNumbersNewOnesAfterThem) {
  const std::string first = NcPointFileText(Setting("/work/nc/a.csv"), NewPoints(FanPoints()));
  NcSetting second = Setting("/work/nc/a.csv", "2026/12/27 09:00:00");
  second.settingsFileName = "/work/set/other.def";
  second.probeType = "Lens+Curve";
  // Answering Yes to the X question negates the new rows' X only.
  const std::string bytes = Appended(first, second, FanPoints(0.5), {}, true);
  const NcOldFile read = ReadBack(bytes);
  // The new path stands first and the old one after the plus; the two are equal here, so the
  // settings file names below are what prove the order.
  EXPECT_EQ(read.header[1], "/work/nc/a.csv + /work/nc/a.csv");
  EXPECT_EQ(read.header[5], " 26");
  EXPECT_EQ(read.header[7], "/work/set/other.def + /work/set/probe.def");
  // The slot text is \"Append\", the slot number and the date with nothing between them. The
  // wavefront name is left out although the setting is in reverse-ray mode.
  EXPECT_EQ(read.header[14], "Append12026/12/27 09:00:00");
  EXPECT_EQ(read.header[15], "-");
  EXPECT_EQ(read.header[19], "Lens+Curve");  // the current state, not the old file's
  ASSERT_EQ(read.rows.size(), 26u);
  EXPECT_DOUBLE_EQ(read.rows[0].x, -9);          // old rows as read
  // The first new ray has X = -9 + 0.5 = -8.5, written as 8.5 after negation.
  EXPECT_DOUBLE_EQ(read.rows[13].x, -(-9 + 0.5));
  EXPECT_DOUBLE_EQ(read.rows[13].xt, -0.5);      // XT keeps its sign
  const std::vector<std::string> lines = Lines(bytes);
  EXPECT_EQ(lines[14 + 13], "\" 14\",\" 8.5\",\"-1\",\"-0.5\",\" 0\"");
  EXPECT_EQ(lines.back(), "\" 26\",\"-9.5\",\" 2\",\" 23.5\",\"-3\"");
}

TEST(NcPointFile, SeparatorRowsStandBetweenOldAndNewRows) {
  const std::string first = NcPointFileText(Setting(), NewPoints(FanPoints()));
  for (bool negateX : {false, true}) {
    // The optional may be read at once because \"00.00\" is an accepted answer.
    const NcSeparators sep = *NcSeparatorValues("00.00", 3, NewPoints(FanPoints()));
    const std::string bytes = Appended(first, Setting(), FanPoints(), sep, negateX);
    const std::vector<std::string> lines = Lines(bytes);
    // 13 old rows, 3 separators and 13 new rows make 29, and the count record includes the
    // separators.
    ASSERT_EQ(lines.size(), 14u + 29u);
    EXPECT_EQ(lines[2], "\"取り込み数:\",\" 29\"");
    EXPECT_EQ(lines[14 + 12], "\" 13\",\" 9\",\" 2\",\" 24\",\"-3\"");
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(lines[14 + 13 + k], "\" " + std::to_string(14 + k) + "\",\"00.00\",\"00.00\",\"00.00\",\"00.00\"");
    // Separators take row numbers 14 to 16, so the new points start at 17.
    EXPECT_EQ(lines[14 + 16].substr(0, 6), "\" 17\",");
    EXPECT_EQ(lines.back().substr(0, 6), "\" 29\",");
    // The golden file holds the rows without negation, so only that pass is compared with it.
    if (!negateX) {
      EXPECT_TRUE(MatchesGolden("nc_append_sep3.csv", bytes));
    }
  }
}

TEST(NcPointFile, SeparatorValuesFromTheAnswer) {
  PointArrays p;
  const double ys[] = {-2, 5, 3}, yts[] = {7, -4, 1};
  for (int i = 0; i < 3; ++i) {
    p.ToolY[i] = ys[i];
    p.ToolYT[i] = yts[i];
  }
  // Three rays give 2·1 + 1 = 3 points, exactly those set above.
  const std::vector<NcPoint> points = NewPoints(p, false, 3);
  struct Case {
    const char* answer;
    bool accepted;
    const char* y;
    const char* yt;
  } cases[] = {
      {"+", true, " 5", " 7"}, {"-", true, "-2", "-4"}, {" 7", true, " 7", " 7"}, {"-1.25", true, "-1.25", "-1.25"},
      {"00.00", true, "00.00", "00.00"}, {"", false, "", ""}, {"abc", false, "", ""}, {"++", false, "", ""},
      {"1,5", false, "", ""},
  };
  // \"+\" takes the largest value of each column on its own, here Y = 5 from the second ray and YT
  // = 7 from the first; \"-\" takes the smallest, -2 and -4. A typed number goes into both columns
  // as text, so \"00.00\" does not become \" 0\".
  for (const Case& c : cases) {
    std::optional<NcSeparators> sep = NcSeparatorValues(c.answer, 2, points);
    ASSERT_EQ(sep.has_value(), c.accepted) << c.answer;
    // A refused answer has no values to compare.
    if (!sep) continue;
    EXPECT_EQ(sep->y, c.y) << c.answer;
    EXPECT_EQ(sep->yt, c.yt) << c.answer;
    EXPECT_EQ(sep->count, 2);
  }
}

TEST(NcPointFile, SeparatorCountIsRoundedHalfEvenAndHeldTo0To100) {
  // Rounding comes before the range check, so 100.4 is accepted as 100. Text that is no number
  // counts as 0, while a number outside the range gives no value, even one like 1e300 that no int
  // could hold.
  struct Case {
    const char* answer;
    int count;  // -1: ask again
  } cases[] = {{"3", 3}, {"2.5", 2}, {"3.5", 4}, {"", 0}, {"abc", 0}, {"0", 0}, {"100", 100}, {"100.4", 100},
               {"-1", -1}, {"101", -1}, {"100000", -1}, {"1e300", -1}};
  for (const Case& c : cases) {
    std::optional<int> s = NcSeparatorCount(c.answer);
    // Accepted counts run from 0 to 100, so -1 can stand for a refusal without clashing with one.
    EXPECT_EQ(s.value_or(-1), c.count) << c.answer;
  }
}

TEST(NcPointFile, SeparatorRowsOfAnEarlierAppendReadBackAsOrdinaryRows) {
  const std::string first = NcPointFileText(Setting(), NewPoints(FanPoints()));
  const std::vector<NcPoint> points = NewPoints(FanPoints());
  const std::string once = Appended(first, Setting(), FanPoints(), *NcSeparatorValues("+", 1, points));
  // The fan's largest Y is 2 and its largest YT is 0; X and XT hold the fixed text \"00.00\".
  EXPECT_NE(once.find("\r\n\" 14\",\"00.00\",\" 2\",\"00.00\",\" 0\"\r\n"), std::string::npos);
  const std::vector<std::string> lines = Lines(Appended(once, Setting(), FanPoints()));
  // Rows are kept as numbers once read, so the second append writes the separator's \"00.00\" as
  // \" 0\".
  EXPECT_EQ(lines[14 + 13], "\" 14\",\" 0\",\" 2\",\" 0\",\" 0\"");
}

TEST(NcPointFile, FourAppendsFillTheCommentSlotsInOrder) {
  std::string bytes = NcPointFileText(Setting(), NewPoints(FanPoints()));
  const char* dates[] = {"2026/12/27 01:00:00", "2026/12/28 02:00:00", "2026/12/29 03:00:00", "2026/12/30 04:00:00"};
  // Each append reads the result of the one before, so the rows grow from 13 to 13 · 5 = 65.
  for (const char* date : dates) bytes = Appended(bytes, Setting("/work/nc/D5R12_5T2P13.csv", date), FanPoints());
  NcOldFile read = ReadBack(bytes);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(read.header[14 + k], "Append" + std::to_string(k + 1) + dates[k]);
  EXPECT_EQ(read.header[5], " 65");
  EXPECT_EQ(read.rows.size(), 65u);
  // A fifth append finds no free slot and keeps the four.
  read = ReadBack(Appended(bytes, Setting("/work/nc/D5R12_5T2P13.csv", "2027/01/01 00:00:00"), FanPoints()));
  for (int k = 0; k < 4; ++k) EXPECT_EQ(read.header[14 + k], "Append" + std::to_string(k + 1) + dates[k]);
}

TEST(NcPointFile, FileWithAnEmptyCommentCanBeAppendedTo) {
  NcSetting s = Setting();
  s.comment = "";
  s.path = "/work/nc/with \"quote\".csv";
  const NcOldFile read = ReadBack(NcPointFileText(s, NewPoints(FanPoints())));
  // The empty item must still take its place; if it were skipped, \"No\" would move into slot 31
  // and every later title would be off by one.
  EXPECT_EQ(read.header[31], "");
  EXPECT_EQ(read.header[32], "No");
  EXPECT_EQ(read.header[1], "/work/nc/with \"quote\".csv");
  EXPECT_EQ(read.rows.size(), 13u);
}

TEST(NcPointFile, ReadingRefusesWhatIsNoAppendableFile) {
  const std::string good = NcPointFileText(Setting(), NewPoints(FanPoints()));
  const std::string header = good.substr(0, good.find("\" 1\","));
  std::string rows1001 = header;
  // The header's count must match the rows that follow, so the five characters of the quoted 13
  // are replaced with 1001.
  rows1001.replace(rows1001.find("\" 13\""), 5, "\" 1001\"");
  for (int i = 1; i <= 1001; ++i) rows1001 += "\"" + StrText(i) + "\",\" 1\",\" 2\",\" 3\",\" 4\"\r\n";
  std::string misnamed = good;
  // Eight bytes are replaced: two quotes and two characters of three UTF-8 bytes each. One wrong
  // title is a format mismatch and not an error, and no rows are read.
  misnamed.replace(misnamed.find("\"横波\""), 8, "\"Y\"");
  // 1001 old rows are accepted. One more gives the index error, though it also exceeds the
  // header's count, and the 1001 rows already read are kept. Input ending inside the header leaves
  // the format unmatched; input ending inside a row keeps the match and the 12 whole rows.
  struct Case {
    const char* name;
    std::string bytes;
    int error;
    bool formatMatches;
    size_t rows;
  } cases[] = {
      {"header only", [&] {
         std::string h = header;
         return h.replace(h.find("\" 13\""), 5, "\" 0\"");
       }(), 0, true, 0},
      {"1001 rows", rows1001, 0, true, 1001},
      {"1002 rows", rows1001 + "\" 1002\",\" 1\",\" 2\",\" 3\",\" 4\"\r\n", kNcErrorIndex, true, 1001},
      {"short header", good.substr(0, good.find("\"Rmm\"")), kNcErrorPastEnd, false, 0},
      {"row cut short", good.substr(0, good.size() - 12), kNcErrorPastEnd, true, 12},
      {"other titles", misnamed, 0, false, 0},
      {"empty", "", kNcErrorPastEnd, false, 0},
  };
  for (const Case& c : cases) {
    const NcReadResult r = ReadNcPointFile(c.bytes);
    EXPECT_EQ(r.error, c.error) << c.name;
    EXPECT_EQ(r.formatMatches, c.formatMatches) << c.name;
    EXPECT_EQ(r.file.rows.size(), c.rows) << c.name;
  }
}

TEST(NcPointFile, SpreadsheetPaddingDoesNotShiftTheHeader) {
  // A spreadsheet saves every record as wide as the widest, without quotes.
  NcSetting s = Setting();
  // Without quotes a comma or quote in the comment would change how the record splits, so this one
  // has neither.
  s.comment = "plain";
  const NcOldFile written = ReadBack(NcPointFileText(s, NewPoints(FanPoints())));
  // The number of real items in each of the 14 header records, 37 in all. The loop fills each
  // record up to five with empty items, which the reader must drop without dropping a real one.
  const int widths[] = {2, 2, 2, 2, 5, 5, 2, 2, 2, 2, 2, 2, 2, 5};
  std::string padded;
  int k = 0;
  for (int width : widths) {
    for (int i = 0; i < 5; ++i) padded += (i ? "," : "") + (i < width ? written.header[k++] : std::string());
    padded += "\r\n";
  }
  const std::string good = NcPointFileText(s, NewPoints(FanPoints()));
  const NcReadResult r = ReadNcPointFile(padded + good.substr(good.find("\" 1\",")));
  EXPECT_EQ(r.error, 0);
  EXPECT_TRUE(r.formatMatches);
  // An unquoted item loses its outer blanks, so \" 13\" comes back as \"13\" and is compared with
  // the trimmed original.
  for (int k = 0; k < kNcHeaderItems; ++k) EXPECT_EQ(r.file.header[k], Trim(written.header[k])) << k;
  ASSERT_EQ(r.file.rows.size(), 13u);
  EXPECT_DOUBLE_EQ(r.file.rows[12].yt, -3);
}

// An append takes only rows as this program writes them: a file cut anywhere in its last row
// is refused, naming that row, and so is a row whose numbers are not the program's.
TEST(NcPointFile, CutOrDamagedRowsRefuseTheAppend) {
  const std::string good = NcPointFileText(Setting(), NewPoints(FanPoints()));
  const size_t lastRow = good.rfind("\" 13\",");
  // The cuts run from a missing row 13 to a file that lacks only its final LF. The header still
  // counts 13 rows, so each cut must be reported as an early end at row 13.
  for (size_t cut = lastRow; cut < good.size(); ++cut) {
    const NcReadResult r = ReadNcPointFile(good.substr(0, cut));
    EXPECT_EQ(r.error, kNcErrorPastEnd) << "cut at " << cut;
    EXPECT_EQ(r.row, 13) << "cut at " << cut;
  }
  EXPECT_EQ(ReadNcPointFile(good).error, 0);

  const std::string before = good.substr(0, lastRow);
  // Row 12 with its line end; dropping its last item below leaves a row of four items.
  const std::string second = before.substr(before.rfind("\" 12\","));
  const std::string early = before.substr(0, before.rfind("\" 12\","));  // rows 1 to 11
  // The row expected is the first one that fails, counted from 1. A positive number needs the
  // blank in front, so \"9\" is refused where \" 9\" is taken. The case with a NUL needs the s
  // suffix, as a plain literal would end at that byte. A row of four items counts as an early end,
  // one of six as damage.
  struct Case {
    const char* name;
    std::string bytes;
    int error;
    int row;
  } cases[] = {
      {"NUL in a number", before + "\" 13\",\" 9\",\" 2\0.5\",\" 24\",\"-3\"\r\n"s, kNcErrorDamaged, 13},
      {"letters", before + "\" 13\",\" 9\",\"abc\",\" 24\",\"-3\"\r\n", kNcErrorDamaged, 13},
      {"nan", before + "\" 13\",\"nan\",\" 2\",\" 24\",\"-3\"\r\n", kNcErrorDamaged, 13},
      {"beyond the doubles", before + "\" 13\",\" 9\",\" 2\",\" 1e999\",\"-3\"\r\n", kNcErrorDamaged, 13},
      {"-inf", before + "\" 13\",\" 9\",\" 2\",\" 24\",\"-inf\"\r\n", kNcErrorDamaged, 13},
      {"no Str form", before + "\" 13\",\"9\",\" 2\",\" 24\",\"-3\"\r\n", kNcErrorDamaged, 13},
      {"unquoted", before + "13,9,2,24,-3\r\n", kNcErrorDamaged, 13},
      {"text after a quote", before + "\" 13\",\" 9\"x,\" 2\",\" 24\",\"-3\"\r\n", kNcErrorDamaged, 13},
      {"six items", before + "\" 13\",\" 9\",\" 2\",\" 24\",\"-3\",\" 0\"\r\n", kNcErrorDamaged, 13},
      {"LF inside the file", early + "\" 12\",\" 7.5\",\" 1.75\",\" 22\",\"-2.75\"\n" + good.substr(lastRow),
       kNcErrorDamaged, 12},
      {"four items, then the next row", early + second.substr(0, second.rfind(",")) + "\r\n" + good.substr(lastRow),
       kNcErrorPastEnd, 12},
      {"more rows than counted", good + "\" 14\",\" 1\",\" 2\",\" 3\",\" 4\"\r\n", kNcErrorDamaged, 14},
      {"separator typed as text", before + "\" 13\",\"00.00\",\"abc\",\"00.00\",\" 1\"\r\n", kNcErrorDamaged, 13},
  };
  for (const Case& c : cases) {
    const NcReadResult r = ReadNcPointFile(c.bytes);
    EXPECT_EQ(r.error, c.error) << c.name;
    EXPECT_EQ(r.row, c.row) << c.name;
  }
  // A separator row as its question took it: X and XT "00.00", Y and YT as typed.
  const NcReadResult sep = ReadNcPointFile(before + "\" 13\",\"00.00\",\"  7\",\"00.00\",\"-1.5e2\"\r\n");
  // With \"00.00\" in X and XT, the strict number form is not asked of Y and YT: \"  7\" reads as
  // 7 and \"-1.5e2\" as -150.
  EXPECT_EQ(sep.error, 0);
  ASSERT_EQ(sep.file.rows.size(), 13u);
  EXPECT_DOUBLE_EQ(sep.file.rows[12].y, 7);
  EXPECT_DOUBLE_EQ(sep.file.rows[12].yt, -150);

  // The report names the row, in the program's language.
  SetLanguage(Language::EnglishUS);
  // Cutting three bytes removes the line end and the closing quote, so the last row is unfinished.
  EXPECT_EQ(NcReadErrorText(ReadNcPointFile(good.substr(0, good.size() - 3))),
            "No Data more!\nERR No.=  62\nData row 13 is missing or damaged. The file was not changed.");
  // The language is shared by the whole program and outlasts a test, so it is set back to Japanese
  // at the end.
  SetLanguage(Language::Japanese);
  // The two 13s are unrelated: the first is the error code for a damaged row, the second the row
  // number.
  EXPECT_EQ(NcReadErrorText(ReadNcPointFile(cases[1].bytes)),
            "エラーです！\nERR No.=  13\n13 行目のデータが欠けているか壊れています。ファイルは変更していません。");
}

TEST(NcPointFile, ArbitraryBytesNeverBreakTheReader) {
  const std::string good = NcPointFileText(Setting(), NewPoints(FanPoints()));
  // A fixed seed gives the same edits on each run, so a failing round can be repeated.
  std::mt19937 rng(17);
  for (int round = 0; round < 300; ++round) {
    std::string bytes = good;
    const int edits = 1 + static_cast<int>(rng() % 20);
    for (int e = 0; e < edits; ++e) {
      // The extra 1 allows an insert at the very end and keeps the divisor above zero once all
      // bytes are erased. The other two edits need an existing byte, hence their checks.
      const size_t at = rng() % (bytes.size() + 1);
      switch (rng() % 3) {
        // The literal has seven characters, and index 7 picks its closing NUL, so NUL bytes are
        // inserted too.
        case 0: bytes.insert(at, 1, "\",\r\n\xE3 a"[rng() % 8]); break;
        case 1: if (at < bytes.size()) bytes.erase(at, 1 + rng() % 40); break;
        default: if (at < bytes.size()) bytes[at] = static_cast<char>(rng()); break;
      }
    }
    const NcReadResult r = ReadNcPointFile(bytes);
    // The limit on rows must hold even when the read ends in an error.
    EXPECT_LE(r.file.rows.size(), static_cast<size_t>(kNcMaxOldRows));
    // The text is not examined; whatever the reader accepts must simply go through an append
    // without breaking it.
    if (r.error == 0 && r.formatMatches) NcPointFileAppendText(Setting(), r.file, {}, NewPoints(FanPoints()));
  }
}

// The file's own refusals (9: more rows than an NC point file holds; 62: it ends early) go
// through the one file error report.
TEST(NcErrors, RefusalsGoThroughTheFileErrorReport) {
  SetLanguage(Language::Japanese);
  // Code 9 has no message of its own and gets the general error text, while 62 has one.
  EXPECT_EQ(FileErrorReportText(kNcErrorIndex), "エラーです！\nERR No.=  9");
  SetLanguage(Language::EnglishUS);
  EXPECT_EQ(FileErrorReportText(kNcErrorPastEnd), "No Data more!\nERR No.=  62");
  SetLanguage(Language::Japanese);
}
