// Colours and brightness: one chooser command per colour of the set, the default sets,
// the brightness of the memories and the click shortcuts on captions and read-outs.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>

#include "model/Form1.h"
#include "model/UiText.h"
#include "model/Numbers.h"
#include "resources/StringTable.h"
#include "trace/RasterCanvas.h"
#include "views/ClickableLabel.h"

namespace kavrel {

namespace {
using S = ColorSet;
}  // namespace

// ---- which controls show which colour ---------------------------------------------------

std::vector<QWidget*> Form1::ColorControls(Color ColorSet::*field) const {
  if (field == &S::ColorMatLong) return {Check8, Label1[4]};
  if (field == &S::ColorMatTrans) return {Check2, Label1[8]};
  if (field == &S::ColorDelayX) return {Frame[2], Label1[2], Label1[3]};
  if (field == &S::ColorThicknessX) return {Label1[12]};
  if (field == &S::ColorCouplingX) return {Frame[5], Label1[15]};
  if (field == &S::ColorToolPos) return {Check15};
  if (field == &S::ColorComment) return {Label11};
  if (field == &S::ColorComment1) return {Label4};
  if (field == &S::ColorComment2) return {Label5};
  if (field == &S::ColorComment3) return {Label9};
  if (field == &S::ColorComment4) return {Label7};
  if (field == &S::ColorComment5) return {Label6};
  if (field == &S::ColorComment6) return {Label8};
  if (field == &S::ColorCom12) return {Label12};
  if (field == &S::ColorRevRay) return {Check10};
  if (field == &S::ColorPipe) return {Frame[6]};
  if (field == &S::ColorXtalX) return {Frame[1], Label1[0]};
  return {};  // the background, the centre rays and the scale colour no control
}

void Form1::ApplyForeColors() {
  static constexpr Color ColorSet::*kShown[] = {
      &S::ColorMatLong,  &S::ColorMatTrans, &S::ColorDelayX,   &S::ColorThicknessX, &S::ColorCouplingX,
      &S::ColorToolPos,  &S::ColorComment,  &S::ColorComment1, &S::ColorComment2,   &S::ColorComment3,
      &S::ColorComment4, &S::ColorComment5, &S::ColorComment6, &S::ColorCom12,      &S::ColorRevRay,
      &S::ColorPipe,     &S::ColorXtalX,
  };
  for (Color ColorSet::*field : kShown)
    for (QWidget* w : ColorControls(field)) SetForeColor(w, State.Colors.*field);
}

// ---- colour commands ------------------------------------------------------------------

// The chooser starts at the field's colour; Cancel leaves field, controls and picture as
// they are.
void Form1::ColorCommand(Color ColorSet::*field, const QString& title) {
  std::optional<QColor> chosen = prompts().ChooseColor(this, ToQColor(State.Colors.*field), title);
  if (!chosen) return;
  State.Colors.*field = FromQColor(*chosen);
  for (QWidget* w : ColorControls(field)) SetForeColor(w, State.Colors.*field);
  Command1_Click();
}

void Form1::MainColorsBack_Click() { ColorCommand(&S::ColorB, Res(1346)); }
void Form1::MainColorsXtal_Click() { ColorCommand(&S::ColorXtalX, Res(1364)); }
void Form1::MainColorsDelay_Click() { ColorCommand(&S::ColorDelayX, QString::fromUtf8("ディレーの色")); }
void Form1::MainColorsCoupling_Click() { ColorCommand(&S::ColorCouplingX, Res(1354)); }
void Form1::MainColorsLong_Click() { ColorCommand(&S::ColorMatLong, Res(1356)); }
void Form1::MainColorsLongC_Click() { ColorCommand(&S::ColorLongC, Res(1357)); }
void Form1::MainColorsTrans_Click() { ColorCommand(&S::ColorMatTrans, Res(1363)); }
void Form1::MainColorsTranC_Click() { ColorCommand(&S::ColorTranC, Res(1362)); }
void Form1::MainColorsPipe_Click() { ColorCommand(&S::ColorPipe, Res(1359)); }
void Form1::MainColorsToolPos_Click() { ColorCommand(&S::ColorToolPos, Res(1361)); }
void Form1::MainColorsRevRay_Click() { ColorCommand(&S::ColorRevRay, Res(1360)); }
void Form1::MainColorsOther_Click() { ColorCommand(&S::ColorThicknessX, Res(1358)); }
void Form1::MainColorsComment_Click() { ColorCommand(&S::ColorComment, Res(1347)); }
void Form1::MainColorsComment1_Click() { ColorCommand(&S::ColorComment1, Res(1348)); }
void Form1::MainColorsComment2_Click() { ColorCommand(&S::ColorComment2, Res(1349)); }
void Form1::MainColorsComment3_Click() { ColorCommand(&S::ColorComment3, Res(1350)); }
void Form1::MainColorsComment4_Click() { ColorCommand(&S::ColorComment4, Res(1351)); }
void Form1::MainColorsComment5_Click() { ColorCommand(&S::ColorComment5, Res(1352)); }
void Form1::MainColorsComment6_Click() { ColorCommand(&S::ColorComment6, Res(1353)); }
void Form1::MainColorsCom12_Click() { ColorCommand(&S::ColorCom12, Res(1349)); }  // titled like Comment2
void Form1::ScaleColorAxis_Click() { ColorCommand(&S::ColorAxis, Res(1382)); }
void Form1::ScaleColorScaleL_Click() { ColorCommand(&S::ColorScaleL, Res(1384)); }
void Form1::ScaleColorScaleS_Click() { ColorCommand(&S::ColorScaleS, Res(1385)); }
void Form1::ScaleColorDot_Click() { ColorCommand(&S::ColorScaleDot, Res(1383)); }

// ---- default sets -----------------------------------------------------------------------

void Form1::ApplyColorDefaults(bool dark) {
  ApplyDefaultColors(State.Colors, dark);
  State.MemoryA.MemBrightness = kDefaultBrightnessA;
  State.MemoryB.MemBrightness = kDefaultBrightnessB;
  ApplyForeColors();
  Command1_Click();
}

void Form1::MainColorsDef_Click() { ApplyColorDefaults(false); }
void Form1::MainColorsDef1_Click() { ApplyColorDefaults(true); }

void Form1::ScaleColorDef_Click() {
  ApplyDefaultScaleColors(State.Colors);
  Command1_Click();
}

// ---- brightness of the memories -----------------------------------------------------------

// Asks until the answer is empty (nothing changes) or reads as a factor from 0 to 2.
void Form1::AskBrightness(MemoryRecord& slot, int firstText, int titleText) {
  const QString prompt = Res(firstText) + "\n" + Res(firstText + 1) + "\n" + Res(firstText + 2);
  const QString title = Res(titleText);
  const QString defaultText = QString::fromStdString(StrText(slot.MemBrightness));
  QString ask = prompt;
  for (;;) {
    std::optional<QString> answer = prompts().Input(this, ask, title, defaultText);
    if (!answer || answer->isEmpty()) return;
    double b = LeadingNumber(answer->toStdString());
    if (b >= 0 && b <= 2) {
      slot.MemBrightness = b;
      Command1_Click();
      return;
    }
    ask = Res(1341) + "\n" + prompt;
  }
}

void Form1::MainColorsBrightnessA_Click() { AskBrightness(State.MemoryA, 1337, 1340); }
void Form1::MainColorsBrightnessB_Click() { AskBrightness(State.MemoryB, 1342, 1345); }

// ---- click shortcuts ----------------------------------------------------------------------

void Form1::Label1_Click(int Index) {
  switch (Index) {
    case 0: MainColorsXtal_Click(); break;
    case 2:
    case 3: MainColorsDelay_Click(); break;
    case 4:
      MainColorsLong_Click();
      MainColorsLongC_Click();
      break;
    case 8:
      MainColorsTrans_Click();
      MainColorsTranC_Click();
      break;
    case 15: MainColorsCoupling_Click(); break;
    default: break;
  }
  Command1_Click();
}

void Form1::Label4_Click() { MainColorsComment1_Click(); }
void Form1::Label5_Click() { MainColorsComment2_Click(); }
void Form1::Label6_Click() { MainColorsComment5_Click(); }
void Form1::Label7_Click() { MainColorsComment4_Click(); }
void Form1::Label8_Click() { MainColorsComment6_Click(); }
void Form1::Label9_Click() { MainColorsComment3_Click(); }
void Form1::Label11_Click() { MainColorsComment_Click(); }
void Form1::Label12_Click() { MainColorsCom12_Click(); }

// ---- wiring ---------------------------------------------------------------------------------

void Form1::ConnectColorCommands() {
  static const struct {
    const char* item;
    void (Form1::*handler)();
  } kItems[] = {
      {"MainColorsBack", &Form1::MainColorsBack_Click},
      {"MainColorsXtal", &Form1::MainColorsXtal_Click},
      {"MainColorsDelay", &Form1::MainColorsDelay_Click},
      {"MainColorsCoupling", &Form1::MainColorsCoupling_Click},
      {"MainColorsLong", &Form1::MainColorsLong_Click},
      {"MainColorsLongC", &Form1::MainColorsLongC_Click},
      {"MainColorsTrans", &Form1::MainColorsTrans_Click},
      {"MainColorsTranC", &Form1::MainColorsTranC_Click},
      {"MainColorsPipe", &Form1::MainColorsPipe_Click},
      {"MainColorsToolPos", &Form1::MainColorsToolPos_Click},
      {"MainColorsRevRay", &Form1::MainColorsRevRay_Click},
      {"MainColorsOther", &Form1::MainColorsOther_Click},
      {"MainColorsComment", &Form1::MainColorsComment_Click},
      {"MainColorsComment1", &Form1::MainColorsComment1_Click},
      {"MainColorsComment2", &Form1::MainColorsComment2_Click},
      {"MainColorsComment3", &Form1::MainColorsComment3_Click},
      {"MainColorsComment4", &Form1::MainColorsComment4_Click},
      {"MainColorsComment5", &Form1::MainColorsComment5_Click},
      {"MainColorsComment6", &Form1::MainColorsComment6_Click},
      {"MainColorsCom12", &Form1::MainColorsCom12_Click},
      {"MainColorsBrightnessA", &Form1::MainColorsBrightnessA_Click},
      {"MainColorsBrightnessB", &Form1::MainColorsBrightnessB_Click},
      {"MainColorsDef1", &Form1::MainColorsDef1_Click},
      {"MainColorsDef", &Form1::MainColorsDef_Click},
      {"ScaleColorAxis", &Form1::ScaleColorAxis_Click},
      {"ScaleColorScaleL", &Form1::ScaleColorScaleL_Click},
      {"ScaleColorScaleS", &Form1::ScaleColorScaleS_Click},
      {"ScaleColorDot", &Form1::ScaleColorDot_Click},
      {"ScaleColorDef", &Form1::ScaleColorDef_Click},
  };
  for (const auto& m : kItems) {
    auto handler = m.handler;
    connect(MenuItem(m.item), &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  }

  for (int i = 0; i < static_cast<int>(Label1.size()); ++i) OnLabelClick(Label1[i], [this, i] { Label1_Click(i); });
  OnLabelClick(Label4, [this] { Label4_Click(); });
  OnLabelClick(Label5, [this] { Label5_Click(); });
  OnLabelClick(Label6, [this] { Label6_Click(); });
  OnLabelClick(Label7, [this] { Label7_Click(); });
  OnLabelClick(Label8, [this] { Label8_Click(); });
  OnLabelClick(Label9, [this] { Label9_Click(); });
  OnLabelClick(Label11, [this] { Label11_Click(); });
  OnLabelClick(Label12, [this] { Label12_Click(); });
}

}  // namespace kavrel
