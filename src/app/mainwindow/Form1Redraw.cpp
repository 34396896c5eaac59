// The parameter set from the controls, its validation and the redraw driver.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "app/windows/Form4.h"
#include "app/widgets/UiText.h"
#include "core/design/DrawSetting.h"
#include "core/design/PicRevDraw.h"
#include "core/model/WavefrontKind.h"
#include "app/mainwindow/Form1.h"
#include "core/model/Numbers.h"
#include "core/model/ParamTable.h"
#include "app/widgets/PictureBox.h"
#include "app/widgets/ScrollBar.h"
#include "core/trace/Angles.h"
#include "core/trace/Axis.h"
#include "app/painting/MemoryLayers.h"
#include "app/windows/Form6.h"

namespace kavrel {

void Form1::GetData() {
  // What reading takes for granted: an empty ray-mode box holds "1", a tool is 0.1 mm or more.
  if (On(SwitchId::ReverseMode)) {
    Form4* f4 = form4();
    for (int k = 0; k < 4; ++k)
      if (f4->Text1[k]->text().isEmpty()) f4->Text1[k]->setText("1");
  } else if (State.ToolDiaSet < 0.1) {
    State.ToolDiaSet = 0.1;
  }
  ReadParameters(State.P);
}

void Form1::ReadParameters(ParameterSet& p) {
  p.ProbeType = ProbeTypeOf(Value(Switch(SwitchId::LensProbe)), Value(Switch(SwitchId::CurvedTransducer)));
  std::array<double, kParamCount> numbers{};
  for (int i = 0; i < kParamCount; ++i) numbers[i] = LN(Text1[i]);
  ReadBoxes(numbers, p);
  Form6* f6 = form6();
  p.ImpedanceDelay = LN(f6->Text1[0]) * p.VelocityDelay;
  p.ImpedanceCouplant = LN(f6->Text1[1]) * p.VelocityCouplant;
  p.ImpedanceLong = LN(f6->Text1[2]) * p.VelocityMaterial;
  p.ImpedanceTrans = LN(f6->Text1[2]) * p.VelocityTrans;
  for (const SwitchRow& row : kSwitchRows)
    if (row.param) row.param.Of(p) = Value(Switch(row.id));
  p.SlopeCompOn = MenuItem(MenuId::MainOptionS)->isChecked() ? -1 : 0;
  p.ExtRate = State.ExtRateSet;
  p.ToolPos = State.ToolPosSet;
  p.ToolDia = State.ToolDiaSet;
  if (p.RevRayMode == 1) {
    if (IsSourceKind(State.LayModeSet))
      p.ToolDia = std::fabs(LN(Text1[16]));
    Form4* f4 = form4();
    auto value = [&](int k) { return f4->Text1[k]->text().isEmpty() ? 1.0 : LN(f4->Text1[k]); };
    p.RMLx1 = value(0);
    p.RMLy1 = value(2);
    p.RMLx2 = value(1);
    p.RMLy2 = value(3);
    p.LayMode = State.LayModeSet;
  } else if (p.ToolDia < 0.1) {
    p.ToolDia = 0.1;
  }
}

bool Form1::DataCheck() {
  const Color window = WindowBackground();
  if (State.P.RevRayMode != 0) {
    SetBackColor(Text1[1], window);
    SetBackColor(Text1[6], window);
    return true;
  }
  constexpr Color kRadiusBad = 0x00C0C0FF, kApertureBad = 0x00C1C0FF, kOrderBad = 0x0080C0FF;
  bool ok = true;
  if (State.P.XtalRadius == 0) {
    SetBackColor(Text1[1], kRadiusBad);
    ok = false;
  } else {
    SetBackColor(Text1[1], window);
  }
  if (std::fabs(State.P.XtalRadius) <= State.P.XtalDiameter / 2) {
    SetBackColor(Text1[1], kRadiusBad);
    SetBackColor(Text1[6], kRadiusBad);
    ok = false;
  } else {
    SetBackColor(Text1[1], window);
    SetBackColor(Text1[6], window);
  }
  if (LN(Text1[5]) < 1) SetText(5, "1");
  [&] {
    double r = LN(Text1[1]);
    if (r == 0) {
      SetBackColor(Text1[1], kApertureBad);
      ok = false;
      return;
    }
    double x = std::fabs(LN(Text1[6]) / 2 / r);
    if (x >= 1) {
      SetBackColor(Text1[1], kApertureBad);
      SetBackColor(Text1[6], kApertureBad);
      ok = false;
      return;
    }
    double a = Arcsin(x);
    double t = std::fabs(LN(Text1[9])) / 180 * kPi;
    if (a + t >= kPi / 2) {
      for (int k : {1, 6, 9}) SetBackColor(Text1[k], kApertureBad);
      ok = false;
    } else {
      for (int k : {1, 6, 9}) SetBackColor(Text1[k], window);
    }
  }();
  for (int k : {2, 3, 4, 8})
    if (LN(Text1[k]) < 100) SetText(k, "100");
  bool wrongOrder = On(SwitchId::Concave) ? LN(Text1[10]) < LN(Text1[7]) : LN(Text1[10]) > LN(Text1[7]);
  SetBackColor(Text1[7], wrongOrder ? kOrderBad : window);
  SetBackColor(Text1[10], wrongOrder ? kOrderBad : window);
  return ok;
}

Readouts Form1::ReadReadouts() const {
  Readouts r;
  r.Label6 = Label6->text().toStdString();
  r.Label7 = Label7->text().toStdString();
  r.Label8 = Label8->text().toStdString();
  r.Label9 = Label9->text().toStdString();
  r.Label11 = Label11->text().toStdString();
  r.Label12 = Label12->text().toStdString();
  r.Label6Fore = ForeColor(Label6);
  r.Label7Fore = ForeColor(Label7);
  r.Label8Fore = ForeColor(Label8);
  return r;
}

void Form1::ShowReadouts(const Readouts& r) {
  auto put = [](QLabel* l, const std::string& s) {
    QString q = QString::fromStdString(s);
    if (l->text() != q) l->setText(q);
  };
  put(Label6, r.Label6);
  put(Label7, r.Label7);
  put(Label8, r.Label8);
  put(Label9, r.Label9);
  put(Label11, r.Label11);
  put(Label12, r.Label12);
  if (ForeColor(Label6) != r.Label6Fore) SetForeColor(Label6, r.Label6Fore);
  if (ForeColor(Label7) != r.Label7Fore) SetForeColor(Label7, r.Label7Fore);
  if (ForeColor(Label8) != r.Label8Fore) SetForeColor(Label8, r.Label8Fore);
}

SettingInput Form1::TracerInput(double brightness) const {
  SettingInput in;
  in.set = State.Colors;
  in.brightness = brightness;
  in.CommentText = State.CommentText;
  in.live.ReverseMode = Value(Switch(SwitchId::ReverseMode));
  in.live.Longitudinal = Value(Switch(SwitchId::Longitudinal));
  in.live.Transverse = Value(Switch(SwitchId::Transverse));
  in.live.Loading = State.LoadingFlag == -1;
  in.ReferenceLines = Value(Switch(SwitchId::ReferenceLines));
  return in;
}

void Form1::MarkRadiusBoxes() {
  // A cylinder radius of 0 cannot be drawn: both radius boxes turn red.
  SetBackColor(Text1[7], RGB(255, 0, 0));
  SetBackColor(Text1[10], RGB(255, 0, 0));
}

bool Form1::DrawTracers(ParameterSet& p, double brightness, Readouts& labels) {
  if (TracerHook) TracerHook(p, brightness, MakeTracerColors(State.Colors, brightness));
  if (!memoryLayers_) memoryLayers_ = std::make_unique<MemoryLayers>();
  const bool traced = memoryLayers_->DrawCurrent(p, TracerInput(brightness), DrawTarget(),
                                                 drawTarget_ ? nullptr : &Canvas(), State.Points, labels, State.Design);
  if (labels.MarkRadiusBoxes) {
    MarkRadiusBoxes();
    labels.MarkRadiusBoxes = false;
  }
  return traced;
}

void Form1::Command1_Click() {
  if (State.LoadingFlag == -1) return;
  ++RedrawCount;
  struct Depth {
    int& d;
    explicit Depth(int& depth) : d(depth) { ++d; }
    ~Depth() { --d; }
  } depth(redrawDepth_);
  const int serial = ++redrawSerial_;
  State.PointsHoldCurrent = false;
  kavrel::Canvas& c = DrawTarget();
  MemoryRedraw memories;
  memories.background = State.Colors.ColorB;
  memories.colors = State.Colors;
  memories.axis.VScroll2 = VScroll2->Value();
  memories.axis.VScroll1 = VScroll1->Value();
  memories.axis.HScroll1 = HScroll1[0]->Value();
  memories.axis.Label5 = Label5->text().toStdString();
  // Each memory is drawn from its own copy, so the current setting's fields stay untouched.
  // A memory is not validated like the current setting: one its tracer cannot take (a
  // forward setting with a curvature radius of 0) is left out of the picture.
  auto layer = [&](QCheckBox* show, const MemoryRecord& slot, void (Form1::*getOld)(ParameterSet&)) {
    MemoryLayer m;
    if (Value(show) != 1) return m;
    m.p = State.P;
    (this->*getOld)(m.p);
    m.drawn = CanTrace(m.p);
    m.in = TracerInput(
        Value(Switch(SwitchId::MemoriesFullBright)) != 0 ? 1.0 : slot.MemBrightness);  // greyed counts as checked
    if (m.drawn && TracerHook) TracerHook(m.p, m.in.brightness, MakeTracerColors(State.Colors, m.in.brightness));
    return m;
  };
  memories.layers = {layer(Switch(SwitchId::ShowMemoryA), State.MemoryA, &Form1::GetOldA),
                     layer(Switch(SwitchId::ShowMemoryB), State.MemoryB, &Form1::GetOldB)};
  // The current forward setting as it will be read: when the memories are traced, its fan is
  // traced with theirs (and drawn from that trace when the check leaves it as it is).
  MemoryLayer ahead;
  if (!drawTarget_ && !On(SwitchId::ReverseMode) && (memories.layers[0].drawn || memories.layers[1].drawn)) {
    ahead.drawn = true;
    ahead.p = State.P;
    ReadParameters(ahead.p);
    ahead.in = TracerInput(1.0);
    memories.current = &ahead;
  }
  if (!memoryLayers_) memoryLayers_ = std::make_unique<MemoryLayers>();
  Readouts labels = ReadReadouts();
  // Clears the picture and draws the axes and the memories.
  QString scaleText = QString::fromStdString(
      memoryLayers_->Draw(c, drawTarget_ ? nullptr : &Canvas(), memories, State.Points, labels, State.Design));
  if (Label5->text() != scaleText) Label5->setText(scaleText);
  // The clear took the origin cross and a rubber band with it.
  State.Measure.PictureCleared();
  for (const MemoryLayer& m : memories.layers)
    if (m.markRadiusBoxes) MarkRadiusBoxes();
  ShowReadouts(labels);
  GetData();
  // A box the check corrects redraws inside this redraw, with the corrected values, to its
  // end: that picture stands, and the current setting is not drawn over it once more.
  if (!DataCheck() || redrawSerial_ != serial) {
    Picture1->update();
    return;
  }
  labels = ReadReadouts();
  State.PointsHoldCurrent = DrawTracers(State.P, 1.0, labels);
  ShowReadouts(labels);
  if (Form6* f6 = form6(); f6->IsNormalState()) f6->Command1->click();
  if (On(SwitchId::Normals)) VerticalLineDrew(State.P, State.Colors, c, State.Points);
  Picture1->update();
}

}  // namespace kavrel
