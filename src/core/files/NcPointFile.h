#pragma once
// The NC point file: the tool-centre paths of a setting for numerically controlled
// machining, with a header of 14 records (37 items) that says where the points came from,
// then one numbered row per point. Written new, or appended to an earlier file (its rows
// kept, optionally followed by separator rows before the new ones).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/trace/PointArrays.h"

namespace kavrel {

class QuotedWriter;

inline constexpr int kNcHeaderItems = 37;
inline constexpr int kNcMaxOldRows = 1001;
inline constexpr int kNcErrorPastEnd = 62;     // the file ends before its header or a row does
inline constexpr int kNcErrorIndex = 9;        // more rows than an append holds, or no slots
inline constexpr int kNcErrorDamaged = 13;     // a row not as this program writes it
inline constexpr std::string_view kNcFreeSlot = "-";

// A clock reading, for the date text.
struct DateTimeParts {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
// "2026/12/26 10:30:15".
std::string DateText(const DateTimeParts& t);

// What the header says of the current setting.
struct NcSetting {
  std::string path;              // the file being written, in full
  std::string dateText;
  bool reverseRay = false;       // the parameter set is in reverse-ray mode
  std::string layModeSet;        // the wavefront kind as set
  std::string settingsFileName;  // the current settings file
  std::string probeType;
  double toolDia = 0;
  std::string toolPos;
  std::string rmmText;           // parameter box 1 as it shows
  bool longOn = false;
  std::string longVelocityText;  // parameter box 4
  bool transOn = false;
  std::string transVelocityText; // parameter box 8
  std::string comment;           // the comment label's caption
};

struct NcPoint {
  double x = 0, y = 0, xt = 0, yt = 0;
};

// The pairs of columns whose tool arrays hold the setting's points. In reverse-ray mode a
// wave that is switched off has no pass, which leaves its arrays as an earlier drawing left
// them: its pair is written as zeros, as the shape file writes it.
struct NcPairs {
  bool longitudinal = true, transverse = true;  // X and Y; XT and YT
};
NcPairs NcPairsOf(const NcSetting& s);

// The new points of a setting of rayCount rays: 2·⌊rayCount/2⌋ + 1 slots from slot 0, X
// negated when asked, a pair not held as zeros. Nothing when that count is not a slot count
// of the arrays.
std::optional<std::vector<NcPoint>> NcNewPoints(const PointArrays& pts, double rayCount, bool negateX,
                                                NcPairs pairs = {});

// An earlier file as an append reads it: its header items and its rows (numbers dropped).
struct NcOldFile {
  std::array<std::string, kNcHeaderItems> header;
  std::vector<NcPoint> rows;
};
struct NcReadResult {
  // kNcErrorPastEnd for a file cut short, kNcErrorDamaged for a row not as this program
  // writes it, kNcErrorIndex for too many rows; 0 when read.
  int error = 0;
  int row = 0;                 // the data row (from 1) found damaged or missing; 0 for none
  bool formatMatches = false;  // the column titles are those of an NC point file
  NcOldFile file;
};
// Reads the 37 header items (an empty quoted item counts; an empty unquoted one, as a
// spreadsheet pads records with, does not), checks the column titles, then reads the rows to
// the end, at most 1001 of them. Only what this program writes is taken: every row five
// quoted items ended by CR LF, every number in Str form (a separator row as its question
// took it), and as many rows as the header counts; anything else refuses the whole file.
NcReadResult ReadNcPointFile(std::string_view bytes);

// Separator rows between the old and the new rows.
struct NcSeparators {
  int count = 0;
  std::string y, yt;  // the Y and YT items; X and XT hold "00.00"
};
// The separator count from the answer, or nothing when it is to be asked again (outside 0..100).
std::optional<int> NcSeparatorCount(std::string_view answer);
// The Y and YT separators from the answer: "+" the largest new Y and YT, "-" the smallest, a
// number as typed; nothing when the answer is none of these.
std::optional<NcSeparators> NcSeparatorValues(std::string_view answer, int count, const std::vector<NcPoint>& points);

// The comment slots after an append: the first free slot of the old file takes "AppendK"
// and the date text. When no slot is free the old four stay.
std::array<std::string, 4> NcAppendSlots(const NcOldFile& old, std::string_view dateText);

// A whole new file.
std::string NcPointFileText(const NcSetting& s, const std::vector<NcPoint>& points);
// The whole content of an appended file: the old rows, the separators when given, the new rows.
std::string NcPointFileAppendText(const NcSetting& s, const NcOldFile& old, const NcSeparators& separators,
                                  const std::vector<NcPoint>& points);

// Shared with the shape file: the path record, the date record and the column keys.
void WritePathRecord(QuotedWriter& w, std::string_view pathList);
void WriteDateRecord(QuotedWriter& w, const NcSetting& s);
void WriteColumnKeys(QuotedWriter& w);
// One numbered row of Str forms.
void WritePointRow(QuotedWriter& w, int number, const NcPoint& p);

}  // namespace kavrel
