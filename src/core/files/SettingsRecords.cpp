/*
 * Converts a settings snapshot into an array of texts and back, with one table, kRecordMap,
 * deciding where each record's value lives and how it is converted. Saving walks the table row by
 * row; reading goes by record number, looks up the row with RowOf and branches on its source.
 * Table rows reach snapshot fields through small accessor functions, so most new settings need
 * only a new row. Saving works on copies and hands them over at the end, while the readers change
 * the caller's snapshot as they go and can leave it partly filled when they stop on an error.
 */
#include "core/files/SettingsRecords.h"

#include <algorithm>
#include <vector>

#include "core/model/WavefrontKind.h"
#include "core/model/Numbers.h"

namespace kavrel {

// ---- the header ---------------------------------------------------------------------------

namespace {
constexpr std::string_view kTitle = "Kavrel";
// The maker between two ideographic spaces (U+3000), then its contact text.
constexpr std::string_view kMaker = "\xE3\x80\x80Sorvenix Co.,Ltd.\xE3\x80\x80";
constexpr std::string_view kContact = "https://sorvenix.example/kavrel";
// Indexed by the numeric value of SettingsVersion, so the entries must stay in the order of that
// enum: V210, V120, V130, Unversioned.
constexpr std::string_view kVersionTexts[] = {"V2.10", "V1.20", "V1.30", ""};
}  // namespace

std::string SettingsHeader(SettingsVersion v) {
  std::string h(kTitle);
  h += kVersionTexts[static_cast<int>(v)];
  h += kMaker;
  h += kContact;
  return h;
}

// Builds the complete header of each version and compares whole texts, so a single extra blank or
// a changed contact text already gives nothing.
std::optional<SettingsVersion> HeaderVersion(std::string_view element0) {
  for (SettingsVersion v : {SettingsVersion::V210, SettingsVersion::V120, SettingsVersion::V130,
                            SettingsVersion::Unversioned})
    if (element0 == SettingsHeader(v)) return v;
  return std::nullopt;
}

// ---- the record map -----------------------------------------------------------------------

namespace {

using S = SettingsSnapshot;

// The seventeen doubles of a memory in the order the records keep them.
constexpr double BoxValues::*kStoredDoubles[17] = {
    &BoxValues::XtalPosY,       &BoxValues::XtalPosX,      &BoxValues::XtalRadius,     &BoxValues::VelocityDelay,
    &BoxValues::VelocityCouplant, &BoxValues::VelocityMaterial, &BoxValues::RayCount,  &BoxValues::XtalDiameter,
    &BoxValues::PipeRadius,     &BoxValues::VelocityTrans, &BoxValues::Slope,          &BoxValues::SlopeOfDelay,
    &BoxValues::PipeInnerRadius, &BoxValues::Excentric,    &BoxValues::DelayThickness, &BoxValues::RefPosition,
    &BoxValues::RefNo,
};
// The switches whose fields a memory's records 36 to 43 (61 to 68) keep, in the order of the
// records: the probe types, then the flags.
constexpr SwitchId kMemorySwitches[8] = {SwitchId::LensProbe,     SwitchId::CurvedTransducer, SwitchId::CurvedWithLens,
                                         SwitchId::Transverse,    SwitchId::Longitudinal,     SwitchId::Cylinder,
                                         SwitchId::SecondSurface, SwitchId::Concave};
// The order fixes the file layout: records 222 to 225 for memory A and 227 to 230 for memory B
// take these four in turn, so record 224 is RMLx2 of A.
constexpr double MemoryRecord::*kMemoryWavefront[4] = {&MemoryRecord::RMLx1, &MemoryRecord::RMLy1,
                                                       &MemoryRecord::RMLx2, &MemoryRecord::RMLy2};
constexpr double ParameterSet::*kWavefront[4] = {&ParameterSet::RMLx1, &ParameterSet::RMLy1, &ParameterSet::RMLx2,
                                                 &ParameterSet::RMLy2};

// Field accessors: a field of the snapshot, of the working set, or of memory A or B.
template <auto F>
FieldRef Snap(S& s, int) { return &(s.*F); }
// Snap, Working and Mem ignore k, so a row that uses one of them must have a count of 1; with a
// larger count all its records would share one field.
template <auto F>
FieldRef Working(S& s, int) { return &(s.P.*F); }
template <MemoryRecord SavedState::*M, auto F>
FieldRef Mem(S& s, int) { return &((s.*M).*F); }
// k picks the entry of kStoredDoubles, so the two memories share one order 25 records apart:
// record 21 is k = 2, XtalRadius of A, and record 46 is XtalRadius of B. The row's count must not
// exceed the 17 entries.
template <MemoryRecord SavedState::*M>
FieldRef MemDouble(S& s, int k) { return &((s.*M).*kStoredDoubles[k]); }
// First shifts k into kMemorySwitches, because the eight records are split into a row of three and
// a row of five. Record 40 is k = 1 in the row with First = 3, which gives entry 4, Longitudinal.
template <MemoryRecord SavedState::*M, int First>
FieldRef MemSwitch(S& s, int k) { return &SwitchRowOf(kMemorySwitches[First + k]).memory.Of(s.*M); }
template <MemoryRecord SavedState::*M>
FieldRef MemWavefront(S& s, int k) { return &((s.*M).*kMemoryWavefront[k]); }
// Serves records 181 to 183 only, so k runs over the first three entries of kMemorySwitches, the
// probe types, and takes their field in the working set instead of in a memory.
FieldRef WorkingXtalType(S& s, int k) { return &SwitchRowOf(kMemorySwitches[k]).param.Of(s.P); }
FieldRef WorkingWavefront(S& s, int k) { return &(s.P.*kWavefront[k]); }

constexpr MemoryRecord SavedState::*A = &S::MemoryA;
constexpr MemoryRecord SavedState::*B = &S::MemoryB;

constexpr RecordRow Ctl(int record, int count, Source source, int index, Form form, Conv conv,
                        IfEmpty empty = IfEmpty::Read) {
  return {record, count, source, index, 0, form, conv, empty, nullptr, false, nullptr, nullptr, nullptr};
}
constexpr RecordRow Rows(int record, int count, ListId list, int item, Conv conv = Conv::FlagText) {
  return {record, count, Source::ListRow, static_cast<int>(list), item, Form::Flag, conv, IfEmpty::Read,
          nullptr, false, nullptr, nullptr, nullptr};
}
constexpr RecordRow Col(int record, Color ColorSet::*colour, Form form, Conv conv, IfEmpty empty = IfEmpty::Read,
                        bool fore = false) {
  return {record, 1, Source::Colour, 0, 0, form, conv, empty, colour, fore, nullptr, nullptr, nullptr};
}
// A null readInto makes ReadField store into the same field that was written.
constexpr RecordRow Fld(int record, int count, FieldFn field, Form form, Conv conv, IfEmpty empty = IfEmpty::Read,
                        FieldFn readInto = nullptr) {
  return {record, count, Source::Field, 0, 0, form, conv, empty, nullptr, false, field, readInto, nullptr};
}
// Conv::NotRead makes ReadRecord pass over these records, whatever text a file holds there.
constexpr RecordRow Txt(int record, int count, Source source, const char* text = "") {
  return {record, count, source, 0, 0, Form::None, Conv::NotRead, IfEmpty::Read, nullptr, false, nullptr, nullptr, text};
}

// RecordRow keeps every kind of id as a plain int, and a row with a count above 1 reaches the
// later ids by adding k. The order of SwitchId is therefore part of the file layout: records 69 to
// 80 are LensProbe and the eleven ids that follow it, and inserting an id among them would shift
// the records.
constexpr int Sw(SwitchId id) { return static_cast<int>(id); }
constexpr int Bar(ViewBarId id) { return static_cast<int>(id); }

using F = Form;
using C = Conv;
using E = IfEmpty;
using CS = ColorSet;
using MR = MemoryRecord;
using PS = ParameterSet;

// The record number is the index into the array, so a number must keep its meaning once files use
// it, and no two rows may overlap, since RowOf returns the first match. A list may be spread over
// several rows: List1 has its rows 0 to 9 in records 81 to 90, 10 to 18 in 250 to 258, and 19 and
// 20 in 270 and 271, which are written but not read. Conv must suit the type of the field, as
// ReadField takes the pointer by that type.
const RecordRow kRecordMap[] = {
    Txt(0, 1, Source::Fixed),  // the header: written by DataSave, compared by the open command
    Ctl(1, 17, Source::Box, 0, F::Plain, C::Copy),
    // 18 carries nothing.
    Fld(19, 17, &MemDouble<A>, F::Number, C::Val),
    Fld(36, 3, &MemSwitch<A, 0>, F::Integer, C::IntVal),
    Fld(39, 5, &MemSwitch<A, 3>, F::Integer, C::IntVal),
    Fld(44, 17, &MemDouble<B>, F::Number, C::Val),
    Fld(61, 3, &MemSwitch<B, 0>, F::Integer, C::IntVal),
    Fld(64, 5, &MemSwitch<B, 3>, F::Integer, C::IntVal),
    // Check1(0..2), Check2 to Check5, Check6(0), Check6(1), Check7(0), Check7(1), Check8.
    Ctl(69, 12, Source::Switch, Sw(SwitchId::LensProbe), F::Integer, C::IntText, E::Skip),
    Rows(81, 10, ListId::List1, 0),
    Rows(91, 18, ListId::List2, 0),
    Rows(109, 3, ListId::List4, 0),
    Rows(112, 11, ListId::List3, 0),
    Ctl(123, 1, Source::Bar, Bar(ViewBarId::HScroll1), F::Str, C::IntVal),
    Ctl(124, 1, Source::Bar, Bar(ViewBarId::VScroll1), F::Str, C::IntVal),
    Ctl(125, 1, Source::Bar, Bar(ViewBarId::VScroll2), F::Str, C::Zoom),
    Txt(126, 19, Source::Empty),
    Fld(145, 1, &Mem<A, &MR::RevRayMode>, F::Integer, C::IntText),
    Fld(146, 1, &Mem<B, &MR::RevRayMode>, F::Integer, C::IntText),
    Fld(147, 1, &Working<&PS::RevRayMode>, F::Integer, C::IntText),
    Col(148, &CS::ColorAxis, F::Integer, C::LongText),
    Col(149, &CS::ColorScaleS, F::Integer, C::LongText),
    Col(150, &CS::ColorScaleL, F::Integer, C::LongText),
    Col(151, &CS::ColorScaleDot, F::Integer, C::LongText),
    Col(152, &CS::ColorB, F::Integer, C::LongText),
    Col(153, &CS::ColorMatLong, F::Integer, C::LongText, E::Read, true),
    Col(154, &CS::ColorMatTrans, F::Integer, C::LongText, E::Read, true),
    Col(155, &CS::ColorLongC, F::Integer, C::LongText),
    Col(156, &CS::ColorTranC, F::Integer, C::LongText),
    Col(157, &CS::ColorComment, F::Integer, C::LongText),
    Fld(158, 1, &Snap<&S::Comment>, F::Plain, C::Comment),
    Fld(159, 1, &Working<&PS::TiltLink>, F::Integer, C::IntVal),
    Fld(160, 1, &Working<&PS::TiltLinkOffset>, F::Number, C::Val),
    Fld(161, 1, &Mem<A, &MR::MemBrightness>, F::Number, C::Val),
    Fld(162, 1, &Mem<B, &MR::MemBrightness>, F::Number, C::Val),
    Ctl(163, 1, Source::Switch, Sw(SwitchId::ModeConversion), F::Integer, C::IntVal),
    Fld(164, 1, &Working<&PS::ModeConv>, F::Integer, C::IntVal),
    Fld(165, 1, &Mem<A, &MR::ModeConv>, F::Integer, C::IntVal),
    Fld(166, 1, &Mem<B, &MR::ModeConv>, F::Integer, C::IntVal),
    Col(167, &CS::ColorPipe, F::Integer, C::LongVal, E::Read, true),
    Col(168, &CS::ColorXtalX, F::Integer, C::LongVal, E::Read, true),
    Col(169, &CS::ColorDelayX, F::Integer, C::LongVal, E::Read, true),
    Col(170, &CS::ColorThicknessX, F::Integer, C::LongVal, E::Read, true),
    Col(171, &CS::ColorCouplingX, F::Integer, C::LongVal, E::Read, true),
    // Check9 to Check14.
    Ctl(172, 6, Source::Switch, Sw(SwitchId::MemoriesFullBright), F::Integer, C::IntVal),
    Fld(178, 1, &Working<&PS::EchoInDelay>, F::Integer, C::IntVal),
    Fld(179, 1, &Mem<A, &MR::EchoInDelay>, F::Integer, C::IntVal),
    Fld(180, 1, &Mem<B, &MR::EchoInDelay>, F::Integer, C::IntVal),
    Fld(181, 3, &WorkingXtalType, F::Integer, C::IntVal),
    Fld(184, 1, &Working<&PS::SlopeComp>, F::Number, C::Val),
    Fld(185, 1, &Mem<A, &MR::SlopeComp>, F::Number, C::Val),
    Fld(186, 1, &Mem<B, &MR::SlopeComp>, F::Number, C::Val),
    Fld(187, 1, &Working<&PS::SlopeCompOn>, F::Integer, C::IntVal),
    Fld(188, 1, &Mem<A, &MR::SlopeCompOn>, F::Integer, C::IntVal),
    Fld(189, 1, &Mem<B, &MR::SlopeCompOn>, F::Integer, C::IntVal),
    Fld(190, 1, &Working<&PS::ToolDia>, F::Number, C::Val),
    Fld(191, 1, &Mem<A, &MR::ToolDia>, F::Number, C::Val, E::Missing),
    Fld(192, 1, &Mem<B, &MR::ToolDia>, F::Number, C::Val, E::Missing),
    Col(193, &CS::ColorToolPos, F::Integer, C::LongVal, E::Missing),
    Ctl(194, 1, Source::Switch, Sw(SwitchId::ToolPath), F::Integer, C::IntText, E::Missing),
    Fld(195, 1, &Working<&PS::ShowToolPath>, F::Integer, C::IntVal, E::Missing),
    Fld(196, 1, &Mem<A, &MR::ShowToolPath>, F::Integer, C::IntVal, E::Missing),
    Fld(197, 1, &Mem<B, &MR::ShowToolPath>, F::Integer, C::IntVal, E::Missing),
    Fld(198, 1, &Working<&PS::ExtendRays>, F::Integer, C::IntVal, E::Missing),
    Fld(199, 1, &Mem<A, &MR::ExtendRays>, F::Integer, C::IntVal, E::Missing),
    Fld(200, 1, &Mem<B, &MR::ExtendRays>, F::Integer, C::IntVal, E::Missing),
    Ctl(201, 1, Source::Switch, Sw(SwitchId::ExtendRays), F::Integer, C::IntText, E::Missing),
    Fld(202, 1, &Working<&PS::ExtRate>, F::Number, C::Val, E::Missing),
    Fld(203, 1, &Snap<&S::ExtRateSet>, F::Number, C::Val, E::Missing),
    Fld(204, 1, &Mem<A, &MR::ExtRate>, F::Number, C::Val, E::Missing),
    Fld(205, 1, &Mem<B, &MR::ExtRate>, F::Number, C::Val, E::Zero),
    Fld(206, 1, &Mem<A, &MR::ToolPos>, F::Plain, C::Copy, E::Zero),
    Fld(207, 1, &Mem<B, &MR::ToolPos>, F::Plain, C::Copy, E::Zero),
    Fld(208, 1, &Working<&PS::ToolPos>, F::Plain, C::Copy, E::Zero),
    Fld(209, 1, &Snap<&S::ToolPosSet>, F::Plain, C::Copy, E::Zero),
    Fld(210, 1, &Working<&PS::TiltLink>, F::Integer, C::IntText, E::Zero),
    Fld(211, 1, &Mem<A, &MR::TiltLink>, F::Integer, C::IntText, E::Zero),
    Fld(212, 1, &Mem<B, &MR::TiltLink>, F::Integer, C::IntText, E::Zero),
    Fld(213, 1, &Mem<A, &MR::TiltLinkOffset>, F::Number, C::Val, E::Zero),
    Fld(214, 1, &Mem<B, &MR::TiltLinkOffset>, F::Number, C::Val, E::Zero),
    Fld(215, 1, &Snap<&S::LayModeSet>, F::LayModeSet, C::Copy, E::Zero),
    Fld(216, 1, &Snap<&S::SavedFocalPos>, F::Plain, C::FocalPos, E::Zero),
    Fld(217, 4, &WorkingWavefront, F::Str, C::Val, E::Zero),
    Fld(221, 1, &Mem<A, &MR::LayMode>, F::MemoryLayMode, C::Copy, E::Zero),
    Fld(222, 4, &MemWavefront<A>, F::Str, C::Val, E::Zero),
    Fld(226, 1, &Mem<B, &MR::LayMode>, F::MemoryLayMode, C::Copy, E::Zero),
    Fld(227, 4, &MemWavefront<B>, F::Str, C::Val, E::Zero),
    Col(231, &CS::ColorComment1, F::Str, C::LongVal, E::Zero),
    Col(232, &CS::ColorComment2, F::Str, C::LongVal, E::Zero),
    Col(233, &CS::ColorComment3, F::Str, C::LongVal, E::Zero),
    Col(234, &CS::ColorComment4, F::Str, C::LongVal, E::Zero),
    Col(235, &CS::ColorComment5, F::Str, C::LongVal, E::Zero),
    Col(236, &CS::ColorComment6, F::Str, C::LongVal, E::Zero),
    Col(237, &CS::ColorRevRay, F::Str, C::LongVal, E::Zero),
    Fld(238, 1, &Snap<&S::ToolDiaSet>, F::Str, C::ToolDiaSet, E::Zero),
    Fld(239, 1, &Working<&PS::XtalPosY>, F::Str, C::Val, E::Missing),
    Ctl(240, 4, Source::RayOption, 0, F::OptionState, C::OptionVal),
    Ctl(244, 4, Source::RayBox, 0, F::BoxNumber, C::Copy),
    Ctl(248, 1, Source::SmallWin, 0, F::Flag, C::MenuFlag),
    Col(249, &CS::ColorCom12, F::Str, C::LongVal, E::Read, true),
    Rows(250, 9, ListId::List1, 10),
    Rows(259, 5, ListId::List3, 11),
    Rows(264, 1, ListId::List2, 20),
    Rows(265, 2, ListId::List3, 16),
    Rows(267, 3, ListId::List2, 21),
    Rows(270, 2, ListId::List1, 19, C::NotRead),
    Txt(272, 1, Source::Empty),
    Txt(273, 1, Source::Fixed, "This is the End of Data"),
    Txt(274, 1, Source::Fixed, "Kavrel settings by Sorvenix Co.,Ltd."),
};

// ---- values of fields ---------------------------------------------------------------------

double NumberOf(const FieldRef& f) {
  return std::visit(
      [](auto* p) -> double {
        // The choice has to be made at compile time, because a std::string cannot be cast to
        // double and the other branch would not compile for it.
        if constexpr (std::is_same_v<decltype(p), std::string*>) return LeadingNumber(*p);
        else return static_cast<double>(*p);
      },
      f);
}

// A text field is returned unchanged whatever the form; the form matters only for numeric fields.
// Those pass through double, which holds every int and 16-bit value exactly.
std::string TextOf(const FieldRef& f, Form form) {
  if (auto* text = std::get_if<std::string*>(&f)) return **text;
  const double v = NumberOf(f);
  switch (form) {
    case Form::Number: return NumberText(v);
    case Form::Str: return StrText(v);
    default: return IntegerText(static_cast<long long>(v));
  }
}

// Puts a 16-bit integer into an integer field.
void PutInt(const FieldRef& f, std::int16_t v) {
  // Only int and 16-bit fields are stored to. A double or text field would stay unchanged without
  // an error, so IntVal and IntText belong only on rows with integer fields.
  if (auto* p = std::get_if<int*>(&f)) **p = v;
  else if (auto* q = std::get_if<std::int16_t*>(&f)) **q = v;
}

// The text of a colour: its 32-bit value as a signed integer, so that Long reads it back.
double ColourNumber(Color c) { return static_cast<double>(static_cast<std::int32_t>(c)); }

// Produces the text of record row.record + k in out and returns 0 or an error code. It takes the
// snapshot by non-const reference because the two wavefront-kind forms also replace an empty kind
// in it.
int WriteRecord(const RecordRow& row, int k, S& s, std::string& out) {
  switch (row.source) {
    case Source::Box: out = s.Text1[static_cast<size_t>(row.index + k)]; return 0;
    case Source::Switch: out = IntegerText(s.Switches[static_cast<size_t>(row.index + k)]); return 0;
    // At most one flag of a list is "True". With row 12 of List1 selected, record 252 (item 10, k
    // = 2) is "True" and the list's other records are "False"; a selection of -1 matches no
    // record.
    case Source::ListRow: out = FlagText(s.ListRows[static_cast<size_t>(row.index)] == row.item + k); return 0;
    case Source::Bar: out = StrText(s.Bars[static_cast<size_t>(row.index)].value); return 0;
    case Source::SmallWin: out = FlagText(s.SmallWin); return 0;
    // A selected option is stored as "-1"; the reader takes any number other than 0 as selected.
    case Source::RayOption: out = s.RayOption[static_cast<size_t>(row.index + k)] ? "-1" : "0"; return 0;
    case Source::RayBox: {
      // The box text is parsed and written again as a number, so the file may hold a different
      // spelling than the box. This is the one source whose writing can fail, and the error makes
      // DataSave drop all its work.
      Converted<double> n = NumberOfText(s.RayText[static_cast<size_t>(row.index + k)]);
      if (!n.ok()) return n.error;
      out = StrText(n.value);
      return 0;
    }
    case Source::Colour: {
      const double v = ColourNumber(s.Colors.*row.colour);
      out = row.form == Form::Str ? StrText(v) : IntegerText(static_cast<long long>(v));
      return 0;
    }
    case Source::Field: {
      FieldRef f = row.field(s, k);
      // Stays null for numeric fields. The two lines that use it run only for the MemoryLayMode
      // and LayModeSet forms, so those forms must stay on text fields.
      std::string* text = std::get_if<std::string*>(&f) ? *std::get_if<std::string*>(&f) : nullptr;
      // The order against TextOf matters: here the replacement also reaches the file, while the
      // LayModeSet case below writes the empty text first and changes only the snapshot.
      if (row.form == Form::MemoryLayMode && text->empty()) *text = kNoSelect;
      out = TextOf(f, row.form);
      if (row.form == Form::LayModeSet && text->empty()) *text = kNoSelect;
      return 0;
    }
    case Source::Empty: out.clear(); return 0;
    case Source::Fixed: out = row.text; return 0;
  }
  return 0;
}

// The check boxes take 0, 1 and 2.
int PutSwitch(S& s, int index, Converted<std::int16_t> v) {
  if (!v.ok()) return v.error;
  // A value such as -1 or 3 is refused before anything is stored, so the switch keeps its old
  // state.
  if (v.value < 0 || v.value > 2) return kErrInvalidValue;
  s.Switches[static_cast<size_t>(index)] = v.value;
  return 0;
}

// Every conversion other than IntText goes through IntOfVal, so callers pass only IntText or
// IntVal.
Converted<std::int16_t> AsInt16(Conv conv, const std::string& text) {
  return conv == Conv::IntText ? IntOfText(text) : IntOfVal(text);
}

// The std::get calls throw std::bad_variant_access when the field has another type than the
// conversion expects: Copy, Comment and FocalPos need a text field, Val and ToolDiaSet a double.
// Changing a field's type therefore means changing its row in the map too.
int ReadField(const RecordRow& row, int k, const std::string& text, S& s) {
  FieldRef f = (row.readInto ? row.readInto : row.field)(s, k);
  switch (row.conv) {
    case Conv::Copy: *std::get<std::string*>(f) = text; return 0;
    case Conv::Comment:
      *std::get<std::string*>(f) = text;
      s.CommentText = text;
      return 0;
    case Conv::FocalPos: *std::get<std::string*>(f) = NumberText(LeadingNumber(text)); return 0;
    case Conv::Val: *std::get<double*>(f) = LeadingNumber(text); return 0;
    case Conv::ToolDiaSet: {
      double& set = *std::get<double*>(f);
      set = LeadingNumber(text);
      // The negated comparison also catches NaN. A value of 0.04 gives 0.1 in both places, while
      // 0.05 is kept and leaves P.ToolDia as record 190 set it. An empty record arrives here as
      // "0" and so ends at 0.1. Replacing P.ToolDia works because record 238 is read after 190.
      if (!(set >= 0.05)) {
        set = 0.1;
        s.P.ToolDia = 0.1;
      }
      return 0;
    }
    case Conv::IntVal:
    case Conv::IntText: {
      Converted<std::int16_t> v = AsInt16(row.conv, text);
      if (!v.ok()) return v.error;
      PutInt(f, v.value);
      return 0;
    }
    default: return 0;
  }
}

}  // namespace

std::span<const RecordRow> RecordMap() { return kRecordMap; }

// Scans the table from the top; record 246 falls in the row that starts at 244 with four records,
// giving k = 2. When nothing matches, *k is left untouched. The returned pointer refers to the
// constant table and stays valid for the whole run.
const RecordRow* RowOf(int record, int* k) {
  for (const RecordRow& row : kRecordMap)
    if (record >= row.record && record < row.record + row.count) {
      if (k) *k = record - row.record;
      return &row;
    }
  return nullptr;
}

int DataSave(SettingsSnapshot& s, DataRecords& records) {
  SettingsSnapshot t = s;
  // Starting from the caller's array keeps the elements no row writes, record 18 and those from
  // 275 on, as they were.
  DataRecords out = records;
  for (const RecordRow& row : kRecordMap)
    for (int k = 0; k < row.count; ++k)
      if (int error = WriteRecord(row, k, t, out[static_cast<size_t>(row.record + k)])) return error;
  // Must come after the loop, since the row for record 0 has an empty fixed text and clears the
  // element.
  out[0] = SettingsHeader(SettingsVersion::V210);
  // The results are handed over only once every row has been written, which is what makes the save
  // all or nothing.
  s = std::move(t);
  records = std::move(out);
  return 0;
}

int ReadRecord(std::string& text, int record, SettingsSnapshot& s, Pass pass) {
  int k = 0;
  const RecordRow* row = RowOf(record, &k);
  if (!row || row->conv == Conv::NotRead) return 0;
  // The empty rules let shorter arrays load. If the texts stop after record 190, record 191 is
  // Missing and ends the first pass. If they stop after 210, records 211 to 238 are read as "0"
  // and the pass ends at 239, the next Missing record.
  if (text.empty()) {
    if (row->empty == IfEmpty::Skip && pass == Pass::First) return 0;
    if (row->empty == IfEmpty::Missing && pass == Pass::First) return kErrMissingData;
    if (row->empty == IfEmpty::Zero) text = "0";
  }
  switch (row->source) {
    case Source::Box: s.Text1[static_cast<size_t>(row->index + k)] = text; return 0;
    case Source::Switch: return PutSwitch(s, row->index + k, AsInt16(row->conv, text));
    case Source::ListRow: {
      Converted<bool> on = FlagOfText(text);
      if (!on.ok()) return on.error;
      // A "False" never clears a selection. If no flag of a list is true, the row already in the
      // snapshot stays, and if several are true, the last one read wins.
      if (on.value) s.ListRows[static_cast<size_t>(row->index)] = row->item + k;
      return 0;
    }
    case Source::Bar: {
      BarState& bar = s.Bars[static_cast<size_t>(row->index)];
      if (row->conv == Conv::Zoom) {
        // A bar's min may be larger than its max, so the limits are sorted first. With limits 10
        // and 400, a text "500" becomes "400" and "5" becomes "10", in the caller's array as well.
        const int hi = std::max(bar.min, bar.max), lo = std::min(bar.min, bar.max);
        if (LeadingNumber(text) > hi) text = IntegerText(hi);
        if (LeadingNumber(text) < lo) text = IntegerText(lo);
      }
      Converted<std::int16_t> v = IntOfVal(text);
      if (!v.ok()) return v.error;
      // Bars without the Zoom conversion are not brought into range; a value outside is refused
      // and the bar keeps its value. The test uses the limits in the snapshot, so these must be
      // set before reading starts.
      if (!bar.Holds(v.value)) return kErrInvalidValue;
      bar.value = v.value;
      return 0;
    }
    case Source::SmallWin: {
      if (text.empty()) {
        s.SmallWin = true;
        return 0;
      }
      Converted<bool> on = FlagOfText(text);
      if (!on.ok()) return on.error;
      s.SmallWin = on.value;
      return 0;
    }
    case Source::RayOption: s.RayOption[static_cast<size_t>(row->index + k)] = LeadingNumber(text) != 0; return 0;
    case Source::RayBox: {
      // A box holds a number, as the writer stores it; an empty record leaves "0" in the box.
      if (!text.empty() && !IsNumeric(text)) return kErrTypeMismatch;
      s.RayText[static_cast<size_t>(row->index + k)] = text.empty() ? "0" : text;
      return 0;
    }
    case Source::Colour: {
      Converted<std::int32_t> v = row->conv == Conv::LongText ? LongOfText(text) : LongOfVal(text);
      if (!v.ok()) return v.error;
      // Undoes the cast in ColourNumber: colours with the top bit set are stored as negative
      // numbers and get their bits back here.
      s.Colors.*row->colour = static_cast<Color>(v.value);
      return 0;
    }
    case Source::Field: return ReadField(*row, k, text, s);
    // Rows with these sources come from Txt with Conv::NotRead and have already returned above;
    // the cases keep the switch complete.
    case Source::Empty:
    case Source::Fixed: return 0;
  }
  return 0;
}

// Reads in ascending order straight into s, so records before an error have already been applied
// when it returns.
ReadResult ReadFirstPass(DataRecords& records, SettingsSnapshot& s) {
  ReadResult result;
  for (int r = 1; r <= 239; ++r) {
    const int error = ReadRecord(records[static_cast<size_t>(r)], r, s, Pass::First);
    if (error == kErrMissingData) {
      result.missing = r;
      // Leaves the loop without returning, so the ray-mode boxes are still checked for a short
      // array. Both missing and error can thus be set in one result, and a caller has to look at
      // both.
      break;
    }
    if (error) {
      result.error = error;
      result.record = r;
      return result;
    }
  }
  // The ray-mode boxes come with the second pass, but a text there that is not a number
  // refuses the array now: the box would hold it, and no save could store it then.
  SettingsSnapshot later = s;
  for (const RecordRow& row : kRecordMap)
    for (int r = row.record; row.source == Source::RayBox && r < row.record + row.count; ++r) {
      // Reads from a copy of the text into a copy of the snapshot, so this check changes neither
      // the caller's array nor s. Empty boxes pass, since the reader accepts them as "0".
      std::string text = records[static_cast<size_t>(r)];
      if (int error = ReadRecord(text, r, later, Pass::Second)) {
        result.error = error;
        result.record = r;
        return result;
      }
    }
  return result;
}

// Gives 103 numbers: the parameter boxes, then the switches, lists and two scroll bars without the
// zoom at 125, then 240 to 269. The last group lies beyond the first pass, so a selection such as
// row 12 of List1, record 252, takes effect only here. The list is built on the first call and the
// span stays valid afterwards.
std::span<const int> SecondPassRecords() {
  static const std::vector<int> records = [] {
    std::vector<int> v;
    for (int r = 1; r <= 17; ++r) v.push_back(r);
    for (int r = 69; r <= 124; ++r) v.push_back(r);
    for (int r = 240; r <= 269; ++r) v.push_back(r);
    return v;
  }();
  return records;
}

// Each record the old layout lacks moves the later ones down by one: 17, 30 and 55 are absent, so
// 29 is element 28, 31 is element 29, 54 is 52 and 56 is 53. Record 18 has an element, but no row
// reads it.
int OldLayoutElement(int record) {
  if (record >= 1 && record <= 16) return record;
  if (record == 18) return 17;
  if (record >= 19 && record <= 29) return record - 1;
  if (record >= 31 && record <= 54) return record - 2;
  if (record >= 56 && record <= 125) return record - 3;
  return -1;
}

// Reuses the current record map by translating each record number to its old element. An error
// reports the current record number, not the old element. Fields that are neither read nor set
// below, such as ToolDia and SlopeComp, keep what the caller's snapshot held.
ReadResult ReadOldLayout(DataRecords& old, SettingsSnapshot& s) {
  ReadResult result;
  for (int r = 1; r <= 125; ++r) {
    const int e = OldLayoutElement(r);
    if (e < 0) continue;
    // With Pass::OldLayout an empty switch record is not passed over as in the first pass; it goes
    // to the conversion like any other text.
    if (int error = ReadRecord(old[static_cast<size_t>(e)], r, s, Pass::OldLayout)) {
      result.error = error;
      result.record = r;
      return result;
    }
  }
  // What the old layout lacks.
  s.Text1[16] = "0";
  // These are records 30 and 55, which OldLayoutElement reports as absent; without fixed values
  // the tilts of the previous settings would remain.
  s.MemoryA.SlopeOfDelay = 0;
  s.MemoryB.SlopeOfDelay = 0;
  s.MemoryA.RevRayMode = 0;
  s.MemoryB.RevRayMode = 0;
  s.P.RevRayMode = 0;
  s.Switch(SwitchId::ReverseMode) = 0;
  ColorSet& c = s.Colors;
  // The ten colours of records 148 to 157 get fixed values, as the old layout ends at 125; the
  // other colours keep what the snapshot holds.
  c.ColorAxis = RGB(100, 100, 100);
  c.ColorScaleS = RGB(80, 80, 80);
  c.ColorScaleL = RGB(80, 80, 80);
  c.ColorScaleDot = RGB(150, 150, 150);
  c.ColorB = RGB(0, 0, 64);
  c.ColorLongC = RGB(0, 255, 0);
  c.ColorTranC = RGB(128, 255, 128);
  c.ColorMatLong = RGB(100, 255, 200);
  c.ColorMatTrans = RGB(100, 200, 150);
  c.ColorComment = RGB(155, 155, 0);
  s.Label11 = kOldLayoutComment;  // the comment line's caption; the layout keeps no comment
  s.Comment.clear();
  s.Switch(SwitchId::TiltLink) = 0;
  s.P.TiltLinkOffset = 0;
  s.MemoryA.MemBrightness = kDefaultBrightnessA;
  s.MemoryB.MemBrightness = kDefaultBrightnessB;
  // The switch, the working set and both memories are cleared together so that they agree.
  s.Switch(SwitchId::ModeConversion) = 0;
  s.P.ModeConv = 0;
  s.MemoryA.ModeConv = 0;
  s.MemoryB.ModeConv = 0;
  return result;
}

}  // namespace kavrel
