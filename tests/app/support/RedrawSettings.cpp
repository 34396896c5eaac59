#include "RedrawSettings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <string>

#include "core/model/ParamTable.h"
#include "app/widgets/PictureBox.h"
#include "core/model/MemoryRecord.h"

namespace kavrel {
namespace {

void Box(Form1& f, int i, const char* text) { f.Text1[i]->setText(QString::fromLatin1(text)); }
void Check(QCheckBox* c, bool on) { SetValue(c, on ? 1 : 0); }

void WithMemories(Form1& f) {
  HeavyForward(f);
  f.GetData();
  TakeSnapshot(f.State.MemoryA, f.State.P);
  TakeSnapshot(f.State.MemoryB, f.State.P);
  f.State.MemoryB.XtalPosX += 5;
  Check(f.Check6[0], true);
  Check(f.Check7[0], true);
}

std::function<void(Form1&)> HeavyReverse(const char* kind, int cylinder) {
  return [kind, cylinder](Form1& f) {
    Box(f, 5, "1023");
    Check(f.Check10, true);
    Check(f.Check1[0], false);
    Check(f.Check1[1], true);
    Check(f.Check1[2], false);
    Check(f.Check2, true);
    Check(f.Check8, true);
    Check(f.Check3, cylinder != 0);
    Check(f.Check5, cylinder == 2);
    Box(f, 0, "20");
    Box(f, 1, "30");
    Box(f, 6, "60");
    // A bore's second surface lies outside its entry surface.
    Box(f, 10, cylinder == 2 ? "140" : "50");
    f.State.LayModeSet = kind;
  };
}

}  // namespace

void HeavyForward(Form1& f, const char* rayCount) {
  Box(f, 5, rayCount);
  Box(f, 14, "15");
  for (QCheckBox* c : {f.Check1[0], f.Check1[1], f.Check1[2], f.Check2, f.Check8, f.Check13, f.Check16, f.Check3,
                       f.Check4, f.Check5, f.Check14, f.Check15})
    Check(c, true);
  Check(f.Check10, false);
  Box(f, 7, "100");
  Box(f, 10, "140");
  Box(f, 11, "12");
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

long DifferingPixels(const QImage& a, const QImage& b) {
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
  for (int i = 0; i < 17; ++i) f.Text1[i]->setText(QString::fromLatin1(kParamRows[i].text));
  for (QCheckBox* c : {f.Check1[1], f.Check1[2], f.Check2, f.Check3, f.Check4, f.Check6[0], f.Check7[0], f.Check9,
                       f.Check10, f.Check13, f.Check14, f.Check15, f.Check16, f.Check17, f.Check18})
    SetValue(c, 0);
  for (QCheckBox* c : {f.Check1[0], f.Check5, f.Check8}) SetValue(c, 1);
  f.State.LayModeSet = "Point";
  s.apply(f);
  f.State.LoadingFlag = 0;
}

void ApplySetting(Form1& f, const RedrawSetting& s, int pictureWidth, int pictureHeight) {
  PutSetting(f, s);
  Twips t = f.twips();
  f.SetTwipsWidth(static_cast<int>(t.FromPx(pictureWidth)) + 950);
  f.SetTwipsHeight(static_cast<int>(t.FromPx(pictureHeight)) + 3900);
  f.Picture1->resize(pictureWidth, pictureHeight);
  f.Command1_Click();
}

}  // namespace kavrel
