/*
 * Turns traced tool positions into the bytes of an NC point file, and reads an earlier file back
 * for an append. A new file comes straight from NcPointFileText. For an append, ReadNcPointFile
 * takes the old bytes first, and its header items and rows feed NcPointFileAppendText, which
 * builds the whole file again instead of adding to its end. Both writers go through WriteHeader
 * and WriteRows, so the order of items, the row count and the number format written there must
 * stay in step with what the reader checks.
 */
#include "core/files/NcPointFile.h"

#include <algorithm>
#include <cmath>

#include "core/files/QuotedItems.h"
#include "core/model/Numbers.h"

namespace kavrel {
namespace {

// Header item numbers the append reads back.
constexpr int kItemPathList = 1;
// Positions count items from 0 across record ends, labels included: the path and date records hold
// items 0 to 3 and the count's label is item 4, so the count is item 5. Adding or moving an item
// in WriteHeader shifts these and kNcHeaderItems.
constexpr int kItemRowCount = 5;
constexpr int kItemSettingsList = 7;
constexpr int kItemFirstTitle = 8;
constexpr int kItemFirstSlot = 14;
constexpr std::array<std::string_view, 4> kColumnTitles = {"No", "縦波", "縦波", "横波"};
constexpr std::string_view kListJoin = " + ";
constexpr std::string_view kSeparatorX = "00.00";

// The parts of the header that differ between a new file and an append.
struct HeaderLists {
  std::string pathList;
  int rowCount = 0;
  std::string settingsList;
  std::array<std::string, 4> slots;
};

void WriteHeader(QuotedWriter& w, const NcSetting& s, const HeaderLists& h) {
  WritePathRecord(w, h.pathList);
  WriteDateRecord(w, s);
  w.Text("取り込み数:").Text(StrText(h.rowCount)).EndRecord();
  w.Text("環境ファイル:").Text(h.settingsList).EndRecord();
  w.Text("No").Text("縦波").Text("縦波").Text("横波").Text("横波").EndRecord();
  w.Text("Comments:");
  for (const std::string& slot : h.slots) w.Text(slot);
  w.EndRecord();
  w.Text("ProbeType").Text(s.probeType).EndRecord();
  w.Text("ToolDia").Bare(NumberText(s.toolDia)).EndRecord();
  w.Text("ToolPos").Text(s.toolPos).EndRecord();
  w.Text("Rmm").Text(s.rmmText).EndRecord();
  w.Text(s.longOn ? "Longitudinal ON" : "Longitudinal OFF").Text(s.longVelocityText + "m/S").EndRecord();
  w.Text(s.transOn ? "Transversal ON" : "Transversal OFF").Text(s.transVelocityText + "m/S").EndRecord();
  w.Text("comment:").Text(s.comment).EndRecord();
  WriteColumnKeys(w);
}

// The number is taken by reference so that one count runs on through old rows, separators and new
// rows.
void WriteRows(QuotedWriter& w, int& number, const std::vector<NcPoint>& rows) {
  for (const NcPoint& p : rows) WritePointRow(w, ++number, p);
}

}  // namespace

std::string DateText(const DateTimeParts& t) {
  return FormatNumber(t.year, "0000") + "/" + FormatNumber(t.month, "00") + "/" + FormatNumber(t.day, "00") + " " +
         FormatNumber(t.hour, "00") + ":" + FormatNumber(t.minute, "00") + ":" + FormatNumber(t.second, "00");
}

void WritePathRecord(QuotedWriter& w, std::string_view pathList) {
  w.Text("オリジナル・ディレクトリ＝").Text(pathList).EndRecord();
}

void WriteDateRecord(QuotedWriter& w, const NcSetting& s) {
  // The wavefront kind joins the date inside one item, so the record has two items in either mode
  // and later positions do not move.
  w.Text("日付:").Text(s.reverseRay ? s.dateText + " " + s.layModeSet : s.dateText).EndRecord();
}

void WriteColumnKeys(QuotedWriter& w) { w.Text("No").Text("X=").Text("Y=").Text("XT=").Text("YT=").EndRecord(); }

void WritePointRow(QuotedWriter& w, int number, const NcPoint& p) {
  w.Text(StrText(number)).Text(StrText(p.x)).Text(StrText(p.y)).Text(StrText(p.xt)).Text(StrText(p.yt)).EndRecord();
}

NcPairs NcPairsOf(const NcSetting& s) { return {!s.reverseRay || s.longOn, !s.reverseRay || s.transOn}; }

std::optional<std::vector<NcPoint>> NcNewPoints(const PointArrays& pts, double rayCount, bool negateX, NcPairs pairs) {
  // 10 and 11 rays both give 2·5 + 1 = 11 slots. The range test is written as a negation so that a
  // NaN count is refused too, before it is converted to a size.
  const double n = 2 * IntFloor(rayCount / 2) + 1;
  if (!(n >= 1 && n <= kPointSlots)) return std::nullopt;
  std::vector<NcPoint> points(static_cast<size_t>(n));
  for (size_t i = 0; i < points.size(); ++i) {
    NcPoint& q = points[i];
    if (pairs.longitudinal) {
      q.x = negateX ? -pts.ToolX[i] : pts.ToolX[i];
      q.y = pts.ToolY[i];
    }
    if (pairs.transverse) {
      q.xt = pts.ToolXT[i];
      q.yt = pts.ToolYT[i];
    }
  }
  return points;
}

namespace {

// What this program writes for a number: its Str form exactly.
bool IsStrForm(std::string_view text) { return text == StrText(LeadingNumber(text)); }

// A row as this program writes it: five quoted items, the last ended by CR LF, the number and
// the coordinates in Str form; a separator row holds "00.00" as X and XT and the separator
// text that its question took (a number as typed) as Y and YT. The error a row breaks, or 0.
int CheckRow(QuotedReader& in, std::array<std::string, 5>& items) {
  for (size_t k = 0; k < items.size(); ++k) {
    std::optional<QuotedItem> item = in.Next();
    // The file ends inside the row: cut short.
    if (!item || !item->closed || item->end == QuotedItem::End::Data) return kNcErrorPastEnd;
    if (!item->quoted || item->trailing) return kNcErrorDamaged;
    const bool last = k + 1 == items.size();
    if (!last && item->end != QuotedItem::End::Comma) return kNcErrorPastEnd;  // the row ends early
    // The last item ends the record with CR LF; a lone CR at the end of the file is a cut too.
    if (last && item->end != QuotedItem::End::CrLf)
      return item->end != QuotedItem::End::Comma && in.AtEnd() ? kNcErrorPastEnd : kNcErrorDamaged;
    items[k] = std::move(item->text);
  }
  if (!IsStrForm(items[0])) return kNcErrorDamaged;
  // Both marks are needed: with "00.00" in only one of the two places, all four coordinates are
  // held to the Str form.
  const bool separator = items[1] == kSeparatorX && items[3] == kSeparatorX;
  for (size_t k = 1; k < items.size(); ++k) {
    // Items 1 and 3 of a separator have matched already. Items 2 and 4 need only be numeric,
    // because a typed answer such as "1.50" is stored as typed.
    const bool taken = separator ? k == 1 || k == 3 || IsNumeric(items[k]) : IsStrForm(items[k]);
    if (!taken) return kNcErrorDamaged;
  }
  return 0;
}

}  // namespace

NcReadResult ReadNcPointFile(std::string_view bytes) {
  NcReadResult r;
  QuotedReader in(bytes);
  // The loop has no step of its own: k moves on only when an item is kept, so skipped padding does
  // not shift the header positions.
  for (int k = 0; k < kNcHeaderItems;) {
    std::optional<QuotedItem> item = in.Next();
    // A quote never closed has run to the end of the file: the header is cut short.
    if (!item || (item->quoted && !item->closed)) {
      r.error = kNcErrorPastEnd;
      return r;
    }
    if (item->text.empty() && !item->quoted) continue;
    r.file.header[k++] = std::move(item->text);
    if (k == kNcHeaderItems && item->end != QuotedItem::End::CrLf) {
      r.error = kNcErrorPastEnd;
      return r;
    }
  }
  r.formatMatches = true;
  for (size_t k = 0; k < kColumnTitles.size(); ++k)
    if (Trim(r.file.header[kItemFirstTitle + k]) != kColumnTitles[k]) r.formatMatches = false;
  // Another kind of file returns with error still 0, so a caller must test formatMatches as well
  // as error.
  if (!r.formatMatches) return r;
  std::array<std::string, 5> items;
  while (!in.AtEnd()) {
    // Tested before the next row is read: exactly 1001 rows followed by the end of the data are
    // accepted, and anything more is refused.
    if (r.file.rows.size() == static_cast<size_t>(kNcMaxOldRows)) {
      r.error = kNcErrorIndex;
      return r;
    }
    if ((r.error = CheckRow(in, items))) {
      // Rows held so far are all good, so after 12 of them the refused one is row 13.
      r.row = static_cast<int>(r.file.rows.size()) + 1;
      return r;
    }
    // The row's own number is dropped, since writing numbers the rows afresh. A separator row is
    // held as plain numbers too, its "00.00" as 0.
    r.file.rows.push_back(
        {LeadingNumber(items[1]), LeadingNumber(items[2]), LeadingNumber(items[3]), LeadingNumber(items[4])});
  }
  // The count the header gives: rows cut away at the end leave no other trace.
  const std::string& count = r.file.header[kItemRowCount];
  // A count that is not numeric becomes -1, which can equal no row count and so ends as damaged
  // with row 0.
  const double counted = IsNumeric(count) ? LeadingNumber(count) : -1;
  const double rows = static_cast<double>(r.file.rows.size());
  if (counted != rows) {
    r.error = counted > rows ? kNcErrorPastEnd : kNcErrorDamaged;
    // Names the first row in dispute. A header count of 10 with 8 rows present reports row 9 as
    // missing; a count of 8 with 10 rows reports row 9 as the first one too many.
    r.row = counted > rows ? static_cast<int>(rows) + 1 : counted >= 0 ? static_cast<int>(counted) + 1 : 0;
    return r;
  }
  return r;
}

std::optional<int> NcSeparatorCount(std::string_view answer) {
  // Rounding comes before the range test, so 100.4 is taken as 100.
  const double s = RoundHalfEven(LeadingNumber(answer));
  if (!(s >= 0 && s <= 100)) return std::nullopt;
  return static_cast<int>(s);
}

std::optional<NcSeparators> NcSeparatorValues(std::string_view answer, int count, const std::vector<NcPoint>& points) {
  NcSeparators sep;
  sep.count = count;
  // Without points there is no extreme to take, so the sign falls through to the numeric test
  // below.
  if ((answer == "+" || answer == "-") && !points.empty()) {
    const bool largest = answer == "+";
    // Y and YT are searched independently and may come from different points: for (Y 1, YT 5) and
    // (Y 3, YT 2), "+" gives 3 and 5.
    double y = points.front().y, yt = points.front().yt;
    for (const NcPoint& p : points) {
      y = largest ? std::max(y, p.y) : std::min(y, p.y);
      yt = largest ? std::max(yt, p.yt) : std::min(yt, p.yt);
    }
    sep.y = StrText(y);
    sep.yt = StrText(yt);
    return sep;
  }
  if (!IsNumeric(answer)) return std::nullopt;
  sep.y = sep.yt = std::string(answer);
  return sep;
}

std::array<std::string, 4> NcAppendSlots(const NcOldFile& old, std::string_view dateText) {
  std::array<std::string, 4> slots;
  for (int k = 0; k < 4; ++k) slots[k] = old.header[kItemFirstSlot + k];
  for (int k = 0; k < 4; ++k) {
    if (slots[k] != kNcFreeSlot) continue;
    // Slot numbers start at 1 and the date follows without a space: the second slot becomes
    // "Append22026/12/26 10:30:15".
    slots[k] = "Append" + std::to_string(k + 1) + std::string(dateText);
    // Slots after the one filled are reset to free, whatever the old file held there, and the
    // break keeps an append to one slot.
    for (int later = k + 1; later < 4; ++later) slots[later] = kNcFreeSlot;
    break;
  }
  return slots;
}

std::string NcPointFileText(const NcSetting& s, const std::vector<NcPoint>& points) {
  QuotedWriter w;
  HeaderLists h;
  h.pathList = s.path;
  h.rowCount = static_cast<int>(points.size());
  h.settingsList = s.settingsFileName;
  h.slots.fill(std::string(kNcFreeSlot));
  WriteHeader(w, s, h);
  int number = 0;
  WriteRows(w, number, points);
  return w.Bytes();
}

std::string NcPointFileAppendText(const NcSetting& s, const NcOldFile& old, const NcSeparators& separators,
                                  const std::vector<NcPoint>& points) {
  QuotedWriter w;
  HeaderLists h;
  // The newest path goes first, and the old item may itself be a joined list, so it grows with
  // each append. The settings list works the same way.
  h.pathList = s.path + std::string(kListJoin) + old.header[kItemPathList];
  // Separators count as rows, because the reader compares this number with every row it finds: 11
  // old, 2 separators and 11 new give 24.
  h.rowCount = static_cast<int>(old.rows.size() + points.size()) + separators.count;
  h.settingsList = s.settingsFileName + std::string(kListJoin) + old.header[kItemSettingsList];
  h.slots = NcAppendSlots(old, s.dateText);
  WriteHeader(w, s, h);
  int number = 0;
  WriteRows(w, number, old.rows);
  // The separator texts are written unchanged, not through StrText; with a count of 0 they are not
  // used.
  for (int k = 0; k < separators.count; ++k)
    w.Text(StrText(++number)).Text(kSeparatorX).Text(separators.y).Text(kSeparatorX).Text(separators.yt).EndRecord();
  WriteRows(w, number, points);
  return w.Bytes();
}

}  // namespace kavrel
