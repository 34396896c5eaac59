#pragma once
// The settings record array: 513 texts that hold every setting a settings file or the
// defaults file keeps. Element 0 is the header that names the file's version; records 1 to
// 274 hold the settings, each in one written form, read back with one conversion. The record
// map below is the one description of that layout: the writer, the reader of the current
// layout and the reader of the old unversioned layout all walk it.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/files/SettingsSnapshot.h"

namespace kavrel {

inline constexpr int kRecordCount = 513;
using DataRecords = std::array<std::string, kRecordCount>;

// ---- the header ---------------------------------------------------------------------------

enum class SettingsVersion { V210, V120, V130, Unversioned };

// The whole header text of a version: the title, the version, the maker between two
// ideographic spaces and the maker's contact text.
std::string SettingsHeader(SettingsVersion v);
// The version whose header equals the text exactly, tried in the order V2.10, V1.20, V1.30,
// unversioned; nothing for any other text.
std::optional<SettingsVersion> HeaderVersion(std::string_view element0);

// ---- the record map -----------------------------------------------------------------------

// Where a record's value lives.
enum class Source {
  Box,        // parameter box Text1(index + k)
  Switch,     // switch SwitchId(index + k)
  ListRow,    // row item + k of list ListId(index) selected
  Bar,        // view bar ViewBarId(index)
  SmallWin,   // the MainSmallWin menu check
  RayOption,  // ray-mode window option Option1(index + k) selected
  RayBox,     // ray-mode window box Text1(index + k)
  Colour,     // a field of the colour set
  Field,      // a memory field or a field of the state
  Empty,      // always written empty
  Fixed,      // a fixed text
};

// How a record is written.
enum class Form {
  Plain,          // the text unchanged
  Number,         // number text
  Integer,        // integer text
  Flag,           // "True" or "False"
  Str,            // Str form
  BoxNumber,      // Str form of the box's number; a box that holds no number fails with error 13
  OptionState,    // "1" selected, "0" not
  LayModeSet,     // plain; an empty kind becomes "NoSelect" after it is written
  MemoryLayMode,  // plain; an empty kind becomes "NoSelect" before it is written
  None,           // the text of an empty or fixed record
};

// How a record is read.
enum class Conv {
  NotRead,
  Copy,
  Val,
  IntVal,
  LongVal,
  IntText,
  LongText,
  FlagText,    // true selects the list row, or sets the flag
  Zoom,        // brought into the bar's range in the array first, then Int(Val)
  FocalPos,    // the number text of Val
  Comment,     // copy into the comment and into the prefix of the pitch read-out
  ToolDiaSet,  // Val; below 0.05 both tool diameters become 0.1
  OptionVal,   // selected when Val is not 0
  MenuFlag,    // empty checks the item, else Flag(text)
};

// The reader's rules for an empty record.
enum class IfEmpty {
  Read,    // converted like any other text
  Skip,    // passed over in the first pass (the switches)
  Missing, // ends the first pass: a file that ends before this record
  Zero,    // replaced by "0" in the array, then read
};

// A pointer to the value of a memory or state field.
using FieldRef = std::variant<std::string*, double*, int*, std::int16_t*>;
using FieldFn = FieldRef (*)(SettingsSnapshot&, int k);

struct RecordRow {
  int record;   // the first record
  int count;    // records record .. record + count - 1, k = 0 .. count - 1
  Source source;
  int index;    // first box, switch, bar or option; the list of a list row
  int item;     // list rows: the first row
  Form form;
  Conv conv;
  IfEmpty empty;
  Color ColorSet::*colour;  // Source::Colour
  bool foreColour;          // the reader also gives the controls that show the colour their fore colour
  FieldFn field;            // Source::Field: the value written
  FieldFn readInto;         // Source::Field: where the reader puts it, when not the same
  const char* text;         // Source::Fixed
};

std::span<const RecordRow> RecordMap();
// The row that holds a record and the record's place in it; nothing for a record no row holds
// (record 18 and those beyond 274).
const RecordRow* RowOf(int record, int* k = nullptr);

// ---- writing ------------------------------------------------------------------------------

// Fills element 0 and records 1 to 274 (record 18 excepted) from the snapshot into `records`.
// All or nothing: on an error (13 for a ray-mode box without a number) neither the array nor
// the snapshot changes. On success the snapshot takes the writer's "NoSelect" replacements
// (the wavefront kind set, the kinds of both memories). Returns the error code, 0 on success.
int DataSave(SettingsSnapshot& s, DataRecords& records);

// ---- reading ------------------------------------------------------------------------------

inline constexpr int kErrMissingData = 5;    // reported as a missing record
inline constexpr int kErrInvalidValue = 380; // a value that a control does not take

enum class Pass { First, Second, OldLayout };

// Reads one record of the current layout into the snapshot. `text` is the record's element
// (the reader may rewrite it: an empty "0" record, a zoom brought into range). Returns the
// error code, 0 when the record was applied, and kErrMissingData for an empty record that
// must not be empty (first pass only).
int ReadRecord(std::string& text, int record, SettingsSnapshot& s, Pass pass);

struct ReadResult {
  int missing = 0;  // the empty record that ended the first pass early, 0 when none did
  int error = 0;    // the error that ended the reading, 0 when none did
  int record = 0;   // the record that error came at
};

// The first pass of the current reader over records 1 to 239 into the snapshot, rewriting
// `records` as the reader does. It also refuses an array whose ray-mode box records (which
// the second pass applies) hold a text that is not a number, with error 13 at that record.
ReadResult ReadFirstPass(DataRecords& records, SettingsSnapshot& s);
// The records the second pass applies once more with the handlers active, in order.
std::span<const int> SecondPassRecords();

// The old unversioned layout: the element of the old array that holds a current record,
// -1 for the current records it lacks (box 16 and the lens-face tilts of both memories).
int OldLayoutElement(int record);
// Reads records 1 to 125 of an old-layout array into the snapshot and gives it the fixed
// values of what that layout lacks.
ReadResult ReadOldLayout(DataRecords& old, SettingsSnapshot& s);
// The comment label's caption after an old-layout file.
inline constexpr std::string_view kOldLayoutComment = "コメント：";

}  // namespace kavrel
