/*
 * Checks how a SettingsSnapshot becomes numbered text records and how those are read back.
 * DataSave fills the array, ReadFirstPass reads it until an error or a gap, and ReadRecord with
 * Pass::Second restores what the first pass leaves open, such as some list rows. Files with the
 * old header go through ReadOldLayout, which shifts the record numbers. Reading can rewrite
 * records in the array, so tests that need intact data save the sample again.
 */
#include "core/files/SettingsRecords.h"

#include <gtest/gtest.h>

#include "core/model/WavefrontKind.h"
#include "core/files/BuiltInDefaults.h"
#include "core/model/Numbers.h"

using namespace kavrel;

namespace {

// A setting as the main window would hand it over, with values in every kind of record.
SettingsSnapshot Sample() {
  SettingsSnapshot s;
  // Each box gets its own number, so a value read into the wrong box shows. Text1[n] goes to
  // record n + 1: the text set in box 9 below is expected in record 10.
  for (int i = 0; i < kParamCount; ++i) s.Text1[static_cast<size_t>(i)] = NumberText(i + 0.5);
  s.Text1[3] = "1500";
  s.Text1[9] = "not a number";
  // Alternating 0 and 1 makes a shift by one switch visible.
  for (int i = 0; i < kKeptSwitchCount; ++i) s.Switches[static_cast<size_t>(i)] = i % 2;
  s.Switch(SwitchId::StoredDataWindow) = 2;
  s.ListRows = {12, 22, 17, 1};
  // The two numbers after a bar's value are its limits. The first two bars put the higher limit
  // first, the third the lower.
  s.Bars = {BarState{-150, 2000, -2000}, BarState{300, 2000, -2000}, BarState{260, 40, 400}};
  s.SmallWin = true;
  s.RayOption = {false, true, false, false};
  s.RayText = {"5", "-2.5", " 7", "0"};
  s.Label11 = "前の注記縦波 Pitch(Right:Center:Left)=1.00: 1 :1.00 ";  // a read-out in the comment line
  s.CommentText = "前の注記";
  // Label11, CommentText and Comment hold three different texts here. Record 158 has to come from
  // Comment, so a save that took either of the others would fail the check for "comment:".
  s.Comment = "comment:";
  s.MemoryA.XtalPosY = 12;
  s.MemoryA.Slope = 10 * kPi / 180;
  s.MemoryA.XtalType = {1, 0, 1};
  s.MemoryA.IsConcave = 1;
  s.MemoryA.RevRayMode = 1;
  s.MemoryA.MemBrightness = 0.85;
  s.MemoryA.ToolPos = "O";
  s.MemoryA.LayMode = "Line";
  s.MemoryA.RMLy2 = -3.25;
  s.MemoryB.RefNo = 3;
  s.MemoryB.ExtRate = 1.5;
  s.MemoryB.TiltLinkOffset = -4;
  s.P.RevRayMode = 1;
  s.P.XtalType = {0, 1, 0};
  s.P.ModeConv = 1;
  s.P.EchoInDelay = 1;
  s.P.SlopeComp = 2.5;
  s.P.SlopeCompOn = -1;
  s.P.ToolDia = 3;
  s.P.ExtRate = 2;
  s.P.ToolPos = "I";
  s.P.TiltLink = 1;
  s.P.TiltLinkOffset = 1.5;
  s.P.RMLx1 = 5;
  s.P.RMLy1 = -7;
  s.P.XtalPosY = -20;
  s.ToolPosSet = "I";
  s.ToolDiaSet = 3;
  s.ExtRateSet = 2;
  s.LayModeSet = "Vertual Point";
  s.SavedFocalPos = "-12.5";
  ApplyDefaultColors(s.Colors, true);
  ApplyDefaultScaleColors(s.Colors);
  return s;
}

// What a first pass reads back into a snapshot taken from a fresh window.
SettingsSnapshot Fresh() {
  SettingsSnapshot s;
  // Bar values and ray texts differ from those of Sample, so one that a pass forgets to set cannot
  // match by chance.
  s.Bars = {BarState{0, 2000, -2000}, BarState{0, 2000, -2000}, BarState{150, 40, 400}};
  s.RayText = {" 1", " 1", " 1", " 1"};
  return s;
}

// The snapshot is taken by value because DataSave may put "NoSelect" into it; the caller's copy
// stays as it was for later comparison. EXPECT is used since a fatal assertion cannot stand in a
// function that returns a value.
DataRecords Saved(SettingsSnapshot s) {
  DataRecords r;
  EXPECT_EQ(DataSave(s, r), 0);
  return r;
}

}  // namespace

TEST(SettingsRecords, HeadersAreComparedAsWholeTexts) {
  EXPECT_EQ(HeaderVersion(SettingsHeader(SettingsVersion::V210)), SettingsVersion::V210);
  EXPECT_EQ(HeaderVersion(SettingsHeader(SettingsVersion::V130)), SettingsVersion::V130);
  EXPECT_EQ(HeaderVersion(SettingsHeader(SettingsVersion::V120)), SettingsVersion::V120);
  EXPECT_EQ(HeaderVersion(SettingsHeader(SettingsVersion::Unversioned)), SettingsVersion::Unversioned);
  const std::string h = SettingsHeader(SettingsVersion::V210);
  EXPECT_EQ(h.rfind("KavrelV2.10\xE3\x80\x80Sorvenix Co.,Ltd.\xE3\x80\x80", 0), 0u);
  std::string lower = h;
  lower[0] = 'k';
  // One letter in another case, one blank more, no text and a missing first letter must each give
  // no version: nothing is trimmed, folded or matched by its beginning.
  for (const std::string& other : {lower, h + " ", std::string(), h.substr(1)}) EXPECT_FALSE(HeaderVersion(other));
}

TEST(SettingsRecords, WrittenForms) {
  SettingsSnapshot s = Sample();
  // RGB puts blue into the third byte, so blue 40 is stored as 40 * 65536 = 2621440. The same
  // colour in two fields shows two written forms: record 148 has no leading blank, record 231 has
  // one.
  s.Colors.ColorAxis = RGB(0, 0, 40);
  s.Colors.ColorComment1 = RGB(0, 0, 40);
  const DataRecords r = Saved(s);
  // Some number records keep a place for the sign: 300 becomes " 300" in record 124, while -150 in
  // 123 needs no blank. Others, such as 19, are written without it. Record 29 holds 10 degrees in
  // radians, rounded to 15 digits.
  struct Case { int record; const char* text; } cases[] = {
      {1, "0.5"},          {10, "not a number"}, {18, ""},           {19, "12"},
      {29, "0.174532925199433"}, {36, "1"},      {37, "0"},          {43, "1"},
      {69, "0"},           {70, "1"},            {81, "False"},      {91, "False"},
      {110, "True"},       {109, "False"},       {122, "False"},     {123, "-150"},
      {124, " 300"},       {125, " 260"},        {126, ""},          {144, ""},
      {145, "1"},          {147, "1"},           {148, "2621440"},   {158, "comment:"},
      {160, "1.5"},        {161, "0.85"},        {174, "2"},         {187, "-1"},
      {205, "1.5"},        {206, "O"},           {214, "-4"},        {215, "Vertual Point"},
      {216, "-12.5"},      {217, " 5"},          {218, "-7"},        {221, "Line"},
      {225, "-3.25"},      {226, "NoSelect"},    {231, " 2621440"},  {239, "-20"},
      {240, "0"},          {241, "-1"},          {244, " 5"},        {245, "-2.5"},
      {246, " 7"},         {247, " 0"},          {248, "True"},      {252, "True"},
      {251, "False"},      {265, "False"},      {266, "True"},       {268, "True"},      {270, "False"},
      {272, ""},           {273, "This is the End of Data"},
  };
  for (const Case& c : cases) EXPECT_EQ(r[static_cast<size_t>(c.record)], c.text) << "record " << c.record;
  EXPECT_EQ(r[0], SettingsHeader(SettingsVersion::V210));
  EXPECT_NE(r[274].find("Sorvenix Co.,Ltd."), std::string::npos);
}

TEST(SettingsRecords, ListRowsWithoutRecordsWriteEveryFlagFalse) {
  // These rows have no record of their own. The save must then leave the whole list unmarked
  // instead of flagging another row, because a reader would take that flag for the selection.
  for (auto [list, row, first, last] : {std::tuple{ListId::List2, 18, 91, 108}, std::tuple{ListId::List2, 25, 264, 264},
                                        std::tuple{ListId::List3, 18, 112, 122}}) {
    SettingsSnapshot s = Sample();
    s.ListRow(list) = row;
    DataRecords r = Saved(s);
    for (int k = first; k <= last; ++k) EXPECT_EQ(r[static_cast<size_t>(k)], "False") << k;
    // These records hold rows of more than one list. RowOf picks out those of the list under test,
    // since another list may rightly have its flag set here.
    for (int k : {259, 264, 265, 266, 267, 268, 269})
      if (RowOf(k)->index == static_cast<int>(list)) {
        EXPECT_EQ(r[static_cast<size_t>(k)], "False") << k;
      }
  }
}

TEST(SettingsRecords, NoSelectReplacementsOnlyAfterAWholeSave) {
  SettingsSnapshot s = Sample();
  // The empty LayModeSet is first written as it is and replaced in the snapshot only afterwards,
  // so "NoSelect" reaches record 215 with the second save.
  s.LayModeSet.clear();
  s.MemoryB.LayMode.clear();
  DataRecords r;
  // Elements 18 and 400 belong to no record. A save writes into the given array without clearing
  // it, so old texts there survive.
  r[18] = "element 18 stays";
  r[400] = "so does 400";
  ASSERT_EQ(DataSave(s, r), 0);
  EXPECT_EQ(r[215], "");
  EXPECT_EQ(s.LayModeSet, "NoSelect");
  EXPECT_EQ(s.MemoryB.LayMode, "NoSelect");
  EXPECT_EQ(r[18], "element 18 stays");
  EXPECT_EQ(r[400], "so does 400");
  ASSERT_EQ(DataSave(s, r), 0);
  EXPECT_EQ(r[215], "NoSelect");

  // A ray-mode box without a number fails the save: neither the array nor the state changes.
  SettingsSnapshot bad = Sample();
  // LayModeSet is emptied as well, so that a replacement made before the failure was noticed would
  // show in the last check.
  bad.LayModeSet.clear();
  bad.RayText[2] = "";
  DataRecords before = r;
  EXPECT_EQ(DataSave(bad, r), kErrTypeMismatch);
  EXPECT_EQ(r, before);
  EXPECT_EQ(bad.LayModeSet, "");
}

TEST(SettingsRecords, FirstPassGivesTheSavedSettingBack) {
  SettingsSnapshot s = Sample();
  DataRecords r = Saved(s);
  SettingsSnapshot back = Fresh();
  ReadResult result = ReadFirstPass(r, back);
  EXPECT_EQ(result.error, 0);
  EXPECT_EQ(result.missing, 0);
  EXPECT_EQ(back.Text1, s.Text1);
  EXPECT_EQ(back.Switches, s.Switches);
  EXPECT_EQ(back.ListRows[static_cast<int>(ListId::List1)], -1);  // row 12 comes with the second pass
  EXPECT_EQ(back.ListRows[static_cast<int>(ListId::List4)], 1);
  EXPECT_EQ(back.ListRows[static_cast<int>(ListId::List3)], -1);  // row 17 too
  EXPECT_EQ(back.Bars[0].value, -150);
  EXPECT_EQ(back.Bars[2].value, 260);
  // Numbers come back as their 15-digit texts read.
  BoxValues expected = s.MemoryA;
  expected.Slope = 0.174532925199433;
  // The cast limits the comparison to the BoxValues base; what the memory adds to that base needs
  // checks of its own.
  EXPECT_EQ(static_cast<const BoxValues&>(back.MemoryA), expected);
  EXPECT_EQ(back.MemoryA.XtalType, s.MemoryA.XtalType);
  EXPECT_EQ(back.MemoryA.LayMode, "Line");
  EXPECT_EQ(back.MemoryB.LayMode, "NoSelect");
  EXPECT_EQ(back.MemoryB.TiltLinkOffset, -4);
  EXPECT_EQ(back.MemoryA.RMLy2, -3.25);
  EXPECT_EQ(back.MemoryA.MemBrightness, 0.85);
  EXPECT_EQ(back.Comment, "comment:");
  // Record 158 fills both Comment and CommentText, so the sample's separate CommentText does not
  // come back. The read-out in Label11 is not stored and ends empty.
  EXPECT_EQ(back.CommentText, "comment:");
  EXPECT_EQ(back.Label11, "");
  EXPECT_EQ(back.P.RevRayMode, 1);
  EXPECT_EQ(back.P.TiltLink, 1);
  EXPECT_EQ(back.P.SlopeCompOn, -1);
  EXPECT_EQ(back.P.XtalPosY, -20);
  EXPECT_EQ(back.LayModeSet, "Vertual Point");
  EXPECT_EQ(back.SavedFocalPos, "-12.5");
  EXPECT_EQ(back.ToolDiaSet, 3);
  EXPECT_EQ(back.Colors.ColorB, s.Colors.ColorB);
  EXPECT_EQ(back.Colors.ColorRevRay, s.Colors.ColorRevRay);
  EXPECT_EQ(back.Colors.ColorCom12, 0u);  // read by the second pass
}

TEST(SettingsRecords, TheCommentComesBackWithoutTheReadOutShownOverIt) {
  SettingsSnapshot s = Sample();
  s.Comment = "probe A";
  DataRecords r = Saved(s);
  EXPECT_EQ(r[158], "probe A");
  SettingsSnapshot back = Fresh();
  ASSERT_EQ(ReadFirstPass(r, back).error, 0);
  EXPECT_EQ(back.CommentText, "probe A");
  // The reverse-ray drawing then shows the pitch read-out after it; the next save keeps the comment.
  back.Label11 = back.CommentText + "縦波 Pitch(Right:Center:Left)=1.00: 1 :1.00 ";
  EXPECT_EQ(Saved(back)[158], "probe A");
}

TEST(SettingsRecords, SecondPassRecordsReadTheRestBack) {
  SettingsSnapshot s = Sample();
  DataRecords r = Saved(s);
  SettingsSnapshot back = Fresh();
  // No first pass runs before this, so all four list rows must come from these records alone, even
  // the List4 row that the first pass can read too.
  for (int rec : SecondPassRecords()) ASSERT_EQ(ReadRecord(r[static_cast<size_t>(rec)], rec, back, Pass::Second), 0) << rec;
  EXPECT_EQ(back.ListRows, s.ListRows);
  EXPECT_EQ(back.RayOption, s.RayOption);
  // The box takes the record's text as it stands, so "5" returns with the blank that the save put
  // before it.
  EXPECT_EQ(back.RayText[0], " 5");
  EXPECT_TRUE(back.SmallWin);
  EXPECT_EQ(back.Colors.ColorCom12, s.Colors.ColorCom12);
}

TEST(SettingsRecords, ReaderRules) {
  // Missing records end the first pass; empty "0" records are rewritten; the zoom is clamped.
  DataRecords r = Saved(Sample());
  // Everything from 191 on is empty, and the first gap is the one reported.
  for (int k = 191; k <= 274; ++k) r[static_cast<size_t>(k)].clear();
  SettingsSnapshot back = Fresh();
  EXPECT_EQ(ReadFirstPass(r, back).missing, 191);

  r = Saved(Sample());
  // Empty records are treated by kind: 69 leaves its switch alone, 206 and 215 read as "0", 231
  // gives colour 0, and 238 ends at the replacement size 0.1. Record 206 is also changed in the
  // array.
  for (int k : {69, 206, 215, 231, 238}) r[static_cast<size_t>(k)].clear();
  r[125] = "999";
  back = Fresh();
  // Set to 1 beforehand, since a skipped record and one read as 0 would otherwise look the same.
  back.Switch(SwitchId::LensProbe) = 1;
  ReadResult result = ReadFirstPass(r, back);
  EXPECT_EQ(result.error, 0);
  EXPECT_EQ(back.Switch(SwitchId::LensProbe), 1);  // skipped
  EXPECT_EQ(r[206], "0");
  EXPECT_EQ(back.MemoryA.ToolPos, "0");
  EXPECT_EQ(back.LayModeSet, "0");
  EXPECT_EQ(back.Colors.ColorComment1, 0u);
  EXPECT_EQ(r[125], "400");
  EXPECT_EQ(back.Bars[2].value, 400);
  EXPECT_EQ(back.ToolDiaSet, 0.1);
  EXPECT_EQ(back.P.ToolDia, 0.1);
  r[125] = "-5";
  ReadFirstPass(r, back);
  EXPECT_EQ(r[125], "40");

  // The bound and the replacement differ: sizes below 0.05 become 0.1, not 0.05, while 0.05 itself
  // is kept.
  for (auto [text, kept] : {std::pair{"0.04", 0.1}, std::pair{"0.05", 0.05}, std::pair{"0", 0.1}}) {
    r[238] = text;
    ReadFirstPass(r, back);
    EXPECT_EQ(back.ToolDiaSet, kept) << text;
  }

  // Failures: the record and the code.
  struct Fail { int record; const char* text; int error; } fails[] = {
      {69, "x", 13},    {72, "3", 380},     {81, "", 13},      {123, "2001", 380}, {124, "-3000", 380},
      {145, "", 13},    {148, "1.5e10", 6}, {159, "40000", 6}, {210, "a", 13},     {194, "", 5},
      {36, "1e6", 6},
      // The ray-mode boxes are checked with the first pass: every later save would fail on them.
      {244, "nan", 13}, {245, "abc", 13}, {246, "5 mm", 13}, {247, "1e999", 13},
  };
  // Every case starts from an intact save with one record spoiled. Text that is no number gives 13
  // and a number too large for its record gives 6, but in a ray-mode box "1e999" counts as no
  // number. A bar value of 2001 is refused with 380, whereas the zoom in record 125 is clamped. A
  // gap is reported in missing, not in error.
  for (const Fail& f : fails) {
    r = Saved(Sample());
    r[static_cast<size_t>(f.record)] = f.text;
    back = Fresh();
    result = ReadFirstPass(r, back);
    if (f.error == kErrMissingData) {
      EXPECT_EQ(result.missing, f.record);
    } else {
      EXPECT_EQ(result.error, f.error) << f.record;
      EXPECT_EQ(result.record, f.record);
    }
  }
  // An array empty throughout fails at the first list record.
  DataRecords empty;
  // The empty records 1 to 80 all pass, so the reading gets as far as the list flags, where an
  // empty text is a type mismatch.
  back = Fresh();
  result = ReadFirstPass(empty, back);
  EXPECT_EQ(result.error, 13);
  EXPECT_EQ(result.record, 81);
  // Second pass: empty switches are errors now, an empty menu record checks the item.
  std::string text;
  EXPECT_EQ(ReadRecord(text, 69, back, Pass::Second), 13);
  // Cleared first, so that the true found below can only come from the empty record.
  back.SmallWin = false;
  EXPECT_EQ(ReadRecord(text, 248, back, Pass::Second), 0);
  EXPECT_TRUE(back.SmallWin);
  EXPECT_EQ(ReadRecord(text, 250, back, Pass::Second), 13);
  // An empty ray-mode box record passes and leaves "0" in the box; a number stays as written.
  r = Saved(Sample());
  r[246].clear();
  r[245] = " -2.5 ";
  back = Fresh();
  EXPECT_EQ(ReadFirstPass(r, back).error, 0);
  for (int rec : {245, 246}) EXPECT_EQ(ReadRecord(r[static_cast<size_t>(rec)], rec, back, Pass::Second), 0);
  EXPECT_EQ(back.RayText[1], " -2.5 ");
  EXPECT_EQ(back.RayText[2], "0");
  // Only the box receives the "0"; the record is not rewritten, unlike the empty record 206 above.
  EXPECT_EQ(r[246], "");
}

TEST(SettingsRecords, OldLayoutMapsOntoTheCurrentRecords) {
  // The old layout lacks records 17, 30 and 55, so the distance grows by one after each: 19 is at
  // 18, 31 at 29, 56 at 53. From there it stays 3 up to record 125, and -1 marks a record without
  // an old element.
  struct Map { int record, element; } maps[] = {{1, 1}, {16, 16}, {17, -1}, {19, 18}, {29, 28}, {30, -1}, {31, 29},
                                                {54, 52}, {55, -1}, {56, 53}, {69, 66}, {80, 77}, {81, 78},
                                                {122, 119}, {125, 122}, {126, -1}};
  for (const Map& m : maps) EXPECT_EQ(OldLayoutElement(m.record), m.element) << m.record;

  // An old file made from a current one by dropping the records the old layout lacks.
  const DataRecords current = Saved(Sample());
  DataRecords old;
  old[0] = SettingsHeader(SettingsVersion::Unversioned);
  for (int r = 1; r <= 125; ++r)
    if (int e = OldLayoutElement(r); e >= 0) old[static_cast<size_t>(e)] = current[static_cast<size_t>(r)];
  // Element 17 has no counterpart among the current records, so its text must not matter.
  old[17] = "whatever";
  old[81] = "True";  // lens material row 3: record 84 of the current layout
  // Element 122 is record 125, the zoom, so 1000 is clamped to 400 and also rewritten in the old
  // array.
  old[122] = "1000";
  SettingsSnapshot s = Fresh();
  // These three start with values other than 0 because the old layout does not hold them and
  // reading must reset them. ToolDiaSet is missing there too, but has to keep its 9.
  s.Text1[16] = "7";
  s.MemoryA.SlopeOfDelay = 1;
  s.MemoryB.RevRayMode = 1;
  s.ToolDiaSet = 9;
  ReadResult result = ReadOldLayout(old, s);
  ASSERT_EQ(result.error, 0);
  EXPECT_EQ(s.Text1[0], "0.5");
  EXPECT_EQ(s.Text1[15], "15.5");
  EXPECT_EQ(s.Text1[16], "0");
  EXPECT_EQ(s.MemoryA.XtalPosY, 12);
  EXPECT_EQ(s.MemoryA.Slope, 0.174532925199433);
  EXPECT_EQ(s.MemoryA.SlopeOfDelay, 0);
  EXPECT_EQ(s.MemoryB.RefNo, 3);
  EXPECT_EQ(s.MemoryB.RevRayMode, 0);
  EXPECT_EQ(s.ListRows[static_cast<int>(ListId::List1)], 3);
  EXPECT_EQ(s.Bars[0].value, -150);
  EXPECT_EQ(old[122], "400");
  EXPECT_EQ(s.Bars[2].value, 400);
  EXPECT_EQ(s.Switch(SwitchId::ReverseMode), 0);
  EXPECT_EQ(s.Colors.ColorB, RGB(0, 0, 64));
  EXPECT_EQ(s.Label11, "コメント：");
  EXPECT_EQ(s.Comment, "");
  // Neither brightness comes from the file: record 161 lies beyond the last one that the old
  // layout has, so 0.85 is not the sample's value read back.
  EXPECT_EQ(s.MemoryA.MemBrightness, 0.85);
  EXPECT_EQ(s.MemoryB.MemBrightness, 0.7);
  EXPECT_EQ(s.ToolDiaSet, 9);  // not in the old layout

  // Element 66 is record 69. The error names the current record number, not the old element, and
  // an empty switch fails here although the first pass would skip it.
  old[66].clear();
  SettingsSnapshot t = Fresh();
  result = ReadOldLayout(old, t);
  EXPECT_EQ(result.error, 13);
  EXPECT_EQ(result.record, 69);
}

TEST(SettingsRecords, BuiltInDefaults) {
  SettingsSnapshot s = Sample();
  // The defaults cover boxes 0 to 15 only. Box 16 has to keep its text, whereas reading an old
  // layout sets it to "0".
  s.Text1[16] = "3";
  ApplyBuiltInDefaults(s);
  const char* texts[16] = {"10", "25", "2325", "1500", "5920", "9", "10", "10", "3200", "0", "10", "0", "4", "20", "3", "0"};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(s.Text1[static_cast<size_t>(i)], texts[i]) << i;
  EXPECT_EQ(s.Text1[16], "3");
  EXPECT_EQ(s.Bars[0].value, 0);
  EXPECT_EQ(s.Bars[2].value, 220);
  EXPECT_EQ(s.ListRows[static_cast<int>(ListId::List3)], 1);
  EXPECT_EQ(s.Switch(SwitchId::ReverseMode), 0);
  EXPECT_EQ(s.Switch(SwitchId::StoredDataWindow), 2);  // not named: kept
  EXPECT_EQ(s.Colors.ColorB, RGB(240, 240, 240));
  EXPECT_EQ(s.MemoryA.ToolPos, "I");
  EXPECT_EQ(s.MemoryA.XtalPosY, 12);  // the memories keep their setting
}
