/*
 * Drives the main window's controls into named, repeatable settings and counts the pixels in which
 * two pictures differ. ApplySetting goes through PutSetting, which lays down a baseline and then
 * runs the setting's apply function, so an apply function states just what differs from that
 * baseline. State.LoadingFlag is shared with the form: it stands at -1 while the controls change
 * and must be back at 0 before Command1_Click.
 */
#include "RedrawSettings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <string>

#include "core/model/ParamTable.h"
#include "app/widgets/PictureBox.h"
#include "core/model/MemoryRecord.h"

namespace kavrel {
namespace {

void Put(Form1& f, int i, const char* text) { Box(f, i)->setText(QString::fromLatin1(text)); }
void Turn(QCheckBox* c, bool on) { SetValue(c, on ? 1 : 0); }

void WithMemories(Form1& f) {
  HeavyForward(f);
  f.GetData();
  TakeSnapshot(f.State.MemoryA, f.State.P);
  TakeSnapshot(f.State.MemoryB, f.State.P);
  // Both memories are taken from the same State.P, so this shift of 5 is what makes B differ from
  // A.
  f.State.MemoryB.XtalPosX += 5;
  Turn(Check(f, "Check6", 0), true);
  Turn(Check(f, "Check7", 0), true);
}

// The returned function keeps the pointer kind, not its text, so kind must outlive it; the callers
// pass string literals. Cylinder 0 turns Check3 and Check5 off, 1 turns on Check3 alone, 2 turns
// on both.
std::function<void(Form1&)> HeavyReverse(const char* kind, int cylinder) {
  return [kind, cylinder](Form1& f) {
    Put(f, 5, "1023");
    Turn(Check(f, "Check10"), true);
    Turn(Check(f, "Check1", 0), false);
    Turn(Check(f, "Check1", 1), true);
    Turn(Check(f, "Check1", 2), false);
    Turn(Check(f, "Check2"), true);
    Turn(Check(f, "Check8"), true);
    Turn(Check(f, "Check3"), cylinder != 0);
    Turn(Check(f, "Check5"), cylinder == 2);
    Put(f, 0, "20");
    Put(f, 1, "30");
    Put(f, 6, "60");
    // A bore's second surface lies outside its entry surface.
    Put(f, 10, cylinder == 2 ? "140" : "50");
    f.State.LayModeSet = kind;
  };
}

}  // namespace

void HeavyForward(Form1& f, const char* rayCount) {
  Put(f, 5, rayCount);
  Put(f, 14, "15");
  for (QCheckBox* c : {Check(f, "Check1", 0), Check(f, "Check1", 1), Check(f, "Check1", 2), Check(f, "Check2"),
                       Check(f, "Check8"), Check(f, "Check13"), Check(f, "Check16"), Check(f, "Check3"),
                       Check(f, "Check4"), Check(f, "Check5"), Check(f, "Check14"), Check(f, "Check15")})
    Turn(c, true);
  Turn(Check(f, "Check10"), false);
  Put(f, 7, "100");
  Put(f, 10, "140");
  Put(f, 11, "12");
}

const std::vector<RedrawSetting>& RedrawSettings() {
  static const std::vector<RedrawSetting> settings = {
      {"builtin", [](Form1&) {}},
      {"forward_heavy", [](Form1& f) { HeavyForward(f); }},
      {"forward_heavy_memories", WithMemories},
      {"reverse_point_plate", HeavyReverse("Point", 0)},
      {"reverse_line_plate", HeavyReverse("Line", 0)},
      {"reverse_virtual_plate", HeavyReverse("Vertual Point", 0)},
      {"reverse_point_convex", HeavyReverse("Point", 1)},
      {"reverse_point_concave", HeavyReverse("Point", 2)},
      {"reverse_line_convex", HeavyReverse("Line", 1)},
      {"reverse_virtual_concave", HeavyReverse("Vertual Point", 2)},
      {"reverse_equiangular_convex", HeavyReverse("\xEF\xBC\xA5quiangular", 1)},
      {"reverse_equiangular_concave", HeavyReverse("\xEF\xBC\xA5quiangular", 2)},
  };
  return settings;
}

// Rows are read as quint32, so both images must hold 32 bits a pixel; the format is not checked
// here.
long DifferingPixels(const QImage& a, const QImage& b) {
  // An image of 100 x 50 against one of 100 x 40 gives 5000, the pixel count of a.
  if (a.size() != b.size()) return long(a.width()) * a.height();
  long n = 0;
  for (int y = 0; y < a.height(); ++y) {
    auto* p = reinterpret_cast<const quint32*>(a.constScanLine(y));
    auto* q = reinterpret_cast<const quint32*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) n += p[x] != q[x];
  }
  return n;
}

void PutSetting(Form1& f, const RedrawSetting& s) {
  f.State.LoadingFlag = -1;
  for (int i = 0; i < 17; ++i) Box(f, i)->setText(QString::fromLatin1(kParamRows[i].text));
  for (QCheckBox* c :
       {Check(f, "Check1", 1), Check(f, "Check1", 2), Check(f, "Check2"), Check(f, "Check3"), Check(f, "Check4"),
        Check(f, "Check6", 0), Check(f, "Check7", 0), Check(f, "Check9"), Check(f, "Check10"), Check(f, "Check13"),
        Check(f, "Check14"), Check(f, "Check15"), Check(f, "Check16"), Check(f, "Check17"), Check(f, "Check18")})
    SetValue(c, 0);
  for (QCheckBox* c : {Check(f, "Check1", 0), Check(f, "Check5"), Check(f, "Check8")}) SetValue(c, 1);
  f.State.LayModeSet = "Point";
  // Runs after the baseline so that its values win: forward_heavy, for example, replaces the
  // table's text in box 14 with 15.
  s.apply(f);
  f.State.LoadingFlag = 0;
}

void ApplySetting(Form1& f, const RedrawSetting& s, int pictureWidth, int pictureHeight) {
  PutSetting(f, s);
  Twips t = f.twips();
  f.SetTwipsWidth(static_cast<int>(t.FromPx(pictureWidth)) + 950);
  f.SetTwipsHeight(static_cast<int>(t.FromPx(pictureHeight)) + 3900);
  // Sizing the picture after the window lets the exact pixel size stand, whatever the twips were
  // cut to.
  PictureOf(f)->resize(pictureWidth, pictureHeight);
  f.Command1_Click();
}

}  // namespace kavrel
