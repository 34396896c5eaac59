// The mode, probe-type and display switches.
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "app/windows/Form4.h"
#include "core/model/WavefrontKind.h"
#include "app/widgets/UiText.h"
#include "app/mainwindow/Form1.h"
#include "core/model/Numbers.h"
#include "app/widgets/ScrollBar.h"
#include "core/resources/StringTable.h"

namespace kavrel {

namespace {
void Enable(std::initializer_list<QWidget*> widgets, bool on) {
  for (QWidget* w : widgets) w->setEnabled(on);
}
}  // namespace

void Form1::Switch_Click(SwitchId id) {
  using S = SwitchId;
  switch (id) {
    case S::LensProbe: return Check1_Click(0);
    case S::CurvedTransducer: return Check1_Click(1);
    case S::CurvedWithLens: return Check1_Click(2);
    case S::Transverse: return Check2_Click();
    case S::Cylinder: return Check3_Click();
    case S::Concave: return Check5_Click();
    case S::ShowMemoryA: return Check6_Click(0);
    case S::StoreMemoryA: return Check6_Click(1);
    case S::ShowMemoryB: return Check7_Click(0);
    case S::StoreMemoryB: return Check7_Click(1);
    case S::Longitudinal: return Check8_Click();
    case S::ReverseMode: return Check10_Click();
    case S::StoredDataWindow: return Check11_Click();
    case S::TiltLink: return Check12_Click();
    case S::ModeConversion: return Check13_Click();
    case S::EchoInDelay: return Check14_Click();
    default:
      // A switch that only changes what the picture shows.
      if (State.LoadingFlag != -1) Command1_Click();
  }
}

// ---- probe types ------------------------------------------------------------------------

void Form1::Check1_Click(int Index) {
  if (State.LoadingFlag == -1) return;
  if (On(SwitchId::ReverseMode)) {
    // Reverse-ray mode offers the two curved types only, one at a time.
    if (On(SwitchId::CurvedTransducer) && On(SwitchId::CurvedWithLens))
      SetValue(Index == 1 ? Switch(SwitchId::CurvedWithLens) : Switch(SwitchId::CurvedTransducer), 0);
  } else {
    State.P.ProbeType = ProbeTypeOf(Value(Switch(SwitchId::LensProbe)), Value(Switch(SwitchId::CurvedTransducer)));
    if (ProbeTypeLayout()) List1->setCurrentRow(2);
  }
  Command1_Click();
}

bool Form1::ProbeTypeLayout() {
  Enable({Text1[16], HScroll2[16], Label1[14]}, On(SwitchId::CurvedWithLens));
  // A bare curved transducer has no lens: grey the lens captions.
  const bool lens = !(On(SwitchId::CurvedTransducer) && !On(SwitchId::LensProbe) && !On(SwitchId::CurvedWithLens));
  for (QWidget* w : std::initializer_list<QWidget*>{Frame[2], Label1[2], Label1[3]})
    SetForeColor(w, lens ? ButtonText() : Highlight3D());
  return lens;
}

// ---- forward and reverse-ray mode --------------------------------------------------------

void Form1::Check10_Click() {
  if (State.LoadingFlag == -1) return;
  Rray(On(SwitchId::ReverseMode) ? 1 : 0);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);  // input could run a handler mid-switch
  GetData();
  Command1_Click();
}

void Form1::Rray(int mode) {
  if (mode == 1) {
    // The height box carries the focal position; the transducer height waits meanwhile.
    State.SavedXtalPos = Std(Text1[0]->text());
    SetText(0, IsNumber(State.SavedFocalPos) && LN(State.SavedFocalPos) < 0 ? Q(State.SavedFocalPos) : QString("-1"));
    SetValue(Switch(SwitchId::TiltLink), 0);
    SetValue(Switch(SwitchId::CurvedTransducer), 1);
    ModeLayout(true);
    SetViewAngleRange(true);
    Form4* f4 = form4();
    f4->Show();
    // Point, line and virtual point select their option again (running its click); the
    // equiangular kinds leave the options as they are.
    if (IsSourceKind(State.LayModeSet)) f4->SelectOption(WavefrontKindIndex(State.LayModeSet));
  } else {
    form4()->hide();
    if (IsNumber(Text1[0]->text())) State.SavedFocalPos = Std(Text1[0]->text());
    if (IsNumber(State.SavedXtalPos)) SetText(0, Q(State.SavedXtalPos));
    ForwardLayout();
  }
}

void Form1::ForwardLayout() {
  ModeLayout(false);
  SetViewAngleRange(false);
}

void Form1::ModeLayout(bool reverse) {
  State.RevRayLayout = reverse ? 1 : 0;
  if (reverse) {
    Label1[0]->setText(Res(1268));
    Label1[12]->setText(Res(1269));
    Label1[12]->setEnabled(true);
    Label1[1]->setText(Res(1270));
    Label1[6]->setText(Res(1271));
    Label1[9]->setText(Res(1272));
    Enable({Text1[14], HScroll2[14], Switch(SwitchId::LensProbe)}, false);
    Switch(SwitchId::ToolPath)->setEnabled(true);
    Switch(SwitchId::TiltLink)->setEnabled(false);
    Switch(SwitchId::CurvedTransducer)->setText(Res(1404));
    Switch(SwitchId::CurvedWithLens)->setText(Res(1274));
    Enable({Switch(SwitchId::ModeConversion), Label1[13]}, false);
    // Box 16 holds the start angle of an equiangular wavefront, else the tool diameter.
    const bool equiangular = IsEquiangularKind(State.LayModeSet);
    Label1[14]->setText(Res(equiangular ? 1275 : 1276));
    Enable({Text1[11], Label1[11]}, !equiangular);
  } else {
    Label1[0]->setText(Res(1111));
    Label1[12]->setText(Res(1123));
    Label1[1]->setText(Res(On(SwitchId::CurvedTransducer) || On(SwitchId::CurvedWithLens) ? 1267 : 1112));
    Label1[6]->setText(Res(1117));
    Label1[9]->setText(Res(1120));
    Enable({Text1[14], HScroll2[14], Switch(SwitchId::Cylinder), Switch(SwitchId::LensProbe)}, true);
    Switch(SwitchId::CurvedTransducer)->setText(Res(1057));
    Switch(SwitchId::CurvedWithLens)->setText(Res(1059));
    Enable({Switch(SwitchId::ModeConversion), Label1[13]}, true);
    Enable({Switch(SwitchId::TiltLink), Switch(SwitchId::ToolPath)}, true);
    Label1[14]->setText(Res(1125));
    if (On(SwitchId::Cylinder)) Enable({Text1[11], HScroll2[11]}, true);
  }
}

void Form1::SetViewAngleRange(bool reverse) {
  if (reverse) {
    // View angles of -240 to 240 degrees.
    HScroll2[6]->SetMax(2400);
    HScroll2[6]->SetMin(-2400);
  } else {
    // Diameters of 0.1 to 180 mm.
    HScroll2[6]->SetMax(1800);
    HScroll2[6]->SetMin(1);
  }
}

void Form1::SyncModeCaptions() {
  // The order settles what two switches both set: the cylinder's frame caption wins over the
  // convex/concave one, and the mode's disables over the cylinder's enables.
  ConcaveCaptions();
  CylinderLayout();
  ModeLayout(On(SwitchId::ReverseMode));
  if (!On(SwitchId::ReverseMode)) ProbeTypeLayout();
  if (On(SwitchId::TiltLink)) Enable({HScroll2[16], Text1[16], Label1[14]}, false);
}

void Form1::ModeLayoutAtStart() {
  // A saved reverse-ray setting leaves box 16 captioned by the ray-mode window's options; the
  // start puts it, and the eccentricity box, as the mode in force has them. The cylinder frame
  // keeps its start captions.
  ModeLayout(On(SwitchId::ReverseMode));
  if (!On(SwitchId::ReverseMode)) Enable({Text1[11], HScroll2[11], Label1[11]}, On(SwitchId::Cylinder));
}

// ---- tilt link ------------------------------------------------------------------------------

void Form1::Check12_Click() {
  if (State.LoadingFlag == -1) return;
  if (On(SwitchId::TiltLink)) {
    Enable({HScroll2[16], Text1[16], Label1[14]}, false);
    // From now on the lens-face tilt follows the probe tilt at this distance.
    State.P.TiltLinkOffset = LN(Text1[9]) - LN(Text1[16]);
  } else {
    Enable({HScroll2[16], Text1[16], Label1[14]}, true);
  }
}

// ---- wave modes and display options ----------------------------------------------------------

void Form1::Check13_Click() {
  if (State.LoadingFlag == -1) return;
  State.P.ModeConv = On(SwitchId::ModeConversion) ? 1 : 0;
  Command1_Click();
}

void Form1::Check14_Click() {
  State.P.EchoInDelay = On(SwitchId::EchoInDelay) ? 1 : 0;
  Command1_Click();
}

// At least one wave mode stays drawn: unchecking the last one checks the other.
void Form1::Check2_Click() {
  if (State.LoadingFlag == -1) return;
  if (!On(SwitchId::Transverse) && !On(SwitchId::Longitudinal)) SetValue(Switch(SwitchId::Longitudinal), 1);
  Command1_Click();
}

void Form1::Check8_Click() {
  if (State.LoadingFlag == -1) return;
  if (!On(SwitchId::Transverse) && !On(SwitchId::Longitudinal)) SetValue(Switch(SwitchId::Transverse), 1);
  Command1_Click();
}

// ---- cylinder or plate, concave or convex ----------------------------------------------------

void Form1::Check3_Click() {
  if (State.LoadingFlag == -1) return;
  Label8->setText(QString());
  ShowForm4InRevRay();
  CylinderLayout();
  Command1_Click();
}

void Form1::CylinderLayout() {
  const bool reverse = On(SwitchId::ReverseMode);
  const bool pipe = On(SwitchId::Cylinder);
  if (reverse) {
    // The equiangular wavefronts exist only on a cylinder.
    form4()->Option1[3]->setEnabled(pipe);
    form4()->Option1[4]->setEnabled(pipe);
  }
  Frame[6]->setTitle(Res(pipe ? 1280 : 1281));
  Enable({Text1[7], HScroll2[7], Label1[7], Text1[10], HScroll2[10], Label1[10], Text1[11], HScroll2[11],
          Label1[11], Switch(SwitchId::SecondSurface), Switch(SwitchId::Concave)},
         pipe);
  Enable({Text1[14], HScroll2[14]}, true);
  if (pipe) {
    Label1[13]->setEnabled(true);
    // On a cylinder the plate thickness box serves only as the delay position of reverse rays.
    Enable({Label1[12], Text1[13]}, reverse);
  } else {
    SetForeColor(Label1[13], ButtonText());
    Enable({Label1[12], Text1[13], HScroll2[15]}, true);
  }
}

void Form1::Check5_Click() {
  if (State.LoadingFlag == -1) return;
  ConcaveCaptions();
  if (On(SwitchId::Concave)) {
    if (LN(Text1[7]) > LN(Text1[10])) SetText(10, QString::fromStdString(NumberText(LN(Text1[7]) + 1)));
  } else {
    if (LN(Text1[7]) < LN(Text1[10])) SetText(10, QString::fromStdString(NumberText(LN(Text1[7]) - 1)));
  }
  Command1_Click();
}

void Form1::ConcaveCaptions() {
  // The box names the other choice. Concave: the probe sits in a bore, the entry surface is
  // the inner one and the second surface lies outside it; convex the other way round.
  const bool concave = On(SwitchId::Concave);
  Switch(SwitchId::Concave)->setText(Res(concave ? 1301 : 1306));
  Frame[6]->setTitle(Res(concave ? 1302 : 1307));
  Switch(SwitchId::SecondSurface)->setText(Res(concave ? 1303 : 1308));
  Label1[7]->setText(Res(concave ? 1304 : 1305));
  Label1[10]->setText(Res(concave ? 1305 : 1304));
}

}  // namespace kavrel
