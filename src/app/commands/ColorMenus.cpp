// Colours and brightness: one chooser command per colour of the set, the default sets,
// the brightness of the memories and the click shortcuts on captions and read-outs.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>

#include "app/commands/ColorMenus.h"

#include "app/session/MainView.h"
#include "app/session/Session.h"
#include "app/widgets/ControlColors.h"
#include "app/widgets/UiText.h"
#include "core/model/Numbers.h"
#include "core/resources/StringTable.h"
#include "app/painting/RasterCanvas.h"
#include "app/widgets/ClickableLabel.h"
#include "core/model/ColorCommands.h"

namespace kavrel {

// ---- which controls show which colour ---------------------------------------------------

std::vector<QWidget*> ColorControls(QWidget& window, const ColorCommandRow& row) {
  // The result follows the order of the names in the row. Null slots of the row and names with no
  // widget in this window are skipped, so the list can be shorter than the row, or empty.
  std::vector<QWidget*> out;
  for (const char* name : row.controls)
    if (name)
      if (QWidget* w = window.findChild<QWidget*>(QString::fromLatin1(name))) out.push_back(w);
  return out;
}

// Each row carries a pointer to a member of ColorSet, so `colors.*row.field` reads the row's own
// colour and a single loop serves the whole set.
void ApplyForeColors(QWidget& window, const ColorSet& colors) {
  for (const ColorCommandRow& row : kColorCommands)
    for (QWidget* w : ColorControls(window, row)) SetForeColor(w, colors.*row.field);
}

// ---- colour commands ------------------------------------------------------------------

// The chooser starts at the field's colour; Cancel leaves field, controls and picture as
// they are.
void ColorMenus::ColorCommand(const ColorCommandRow& row) {
  // A nonzero title is a string-table number. Zero means the row brings its own title as UTF-8
  // text.
  const QString title = row.title ? Res(row.title) : QString::fromUtf8(row.fixedTitle);
  std::optional<QColor> chosen =
      session_.prompts().ChooseColor(&view_.Window(), ToQColor(session_.State.Colors.*row.field), title);
  if (!chosen) return;
  // The colour is stored before the controls are painted, because the next line reads it back from
  // the state. The controls therefore show the value as stored after the conversion, which is also
  // what the redraw finds.
  session_.State.Colors.*row.field = FromQColor(*chosen);
  for (QWidget* w : ColorControls(view_.Window(), row)) SetForeColor(w, session_.State.Colors.*row.field);
  session_.Redraw();
}

// ---- default sets -----------------------------------------------------------------------

void ColorMenus::ApplyColorDefaults(bool dark) {
  // A default set covers more than colours: both memories return to their own default brightness
  // too. The redraw comes last so that the picture is drawn once, with colours and brightness
  // already in place.
  ApplyDefaultColors(session_.State.Colors, dark);
  session_.State.MemoryA.MemBrightness = kDefaultBrightnessA;
  session_.State.MemoryB.MemBrightness = kDefaultBrightnessB;
  ApplyForeColors(view_.Window(), session_.State.Colors);
  session_.Redraw();
}

void ColorMenus::MainColorsDef_Click() { ApplyColorDefaults(false); }
void ColorMenus::MainColorsDef1_Click() { ApplyColorDefaults(true); }

// Works on the scale colours alone: the brightness of the memories stays as it is, and just the
// picture is refreshed.
void ColorMenus::ScaleColorDef_Click() {
  ApplyDefaultScaleColors(session_.State.Colors);
  session_.Redraw();
}

// ---- brightness of the memories -----------------------------------------------------------

// Asks until the answer is empty (nothing changes) or reads as a factor from 0 to 2.
void ColorMenus::AskBrightness(MemoryRecord& slot, int firstText, int titleText) {
  const QString prompt = Res(firstText) + "\n" + Res(firstText + 1) + "\n" + Res(firstText + 2);
  const QString title = Res(titleText);
  const QString defaultText = QString::fromStdString(StrText(slot.MemBrightness));
  QString ask = prompt;
  for (;;) {
    std::optional<QString> answer = session_.prompts().Input(&view_.Window(), ask, title, defaultText);
    if (!answer || answer->isEmpty()) return;
    // The typed text is normalised first, then its leading number is read. Both limits count as
    // valid, so 0 and 2 are stored, while 2.5 or -1 leaves the slot untouched and asks again.
    double b = LeadingNumber(TypedNumberText(Std(*answer)));
    if (b >= 0 && b <= 2) {
      slot.MemBrightness = b;
      session_.Redraw();
      return;
    }
    ask = Res(1341) + "\n" + prompt;
  }
}

void ColorMenus::MainColorsBrightnessA_Click() { AskBrightness(session_.State.MemoryA, 1337, 1340); }
void ColorMenus::MainColorsBrightnessB_Click() { AskBrightness(session_.State.MemoryB, 1342, 1345); }

// ---- click shortcuts ----------------------------------------------------------------------

void ColorMenus::Label1_Click(int Index) {
  // The index is turned into the form used by the table's clickedFrom names: 3 becomes
  // "Label1(3)". A caption that no row lists opens no chooser.
  const QString caption = QString("Label1(%1)").arg(Index);
  for (const ColorCommandRow& row : kColorCommands)
    for (const char* name : row.clickedFrom)
      if (name && caption == QLatin1String(name)) ColorCommand(row);
  session_.Redraw();
}

// ---- wiring ---------------------------------------------------------------------------------

ColorMenus::ColorMenus(Session& session, MainView& view)
    : QObject(&view.Window()), session_(session), view_(view) {
  // The lambda refers to the table row itself, not to a copy, so the rows must stay at their
  // addresses for as long as the menu items can fire.
  for (const ColorCommandRow& row : kColorCommands)
    connect(view.MenuItem(row), &QAction::triggered, this, [this, &row] { ColorCommand(row); });
  static const struct {
    MenuId item;
    void (ColorMenus::*handler)();
  } kItems[] = {
      {MenuId::MainColorsBrightnessA, &ColorMenus::MainColorsBrightnessA_Click},
      {MenuId::MainColorsBrightnessB, &ColorMenus::MainColorsBrightnessB_Click},
      {MenuId::MainColorsDef1, &ColorMenus::MainColorsDef1_Click},
      {MenuId::MainColorsDef, &ColorMenus::MainColorsDef_Click},
      {MenuId::ScaleColorDef, &ColorMenus::ScaleColorDef_Click},
  };
  for (const auto& m : kItems) {
    // The member pointer is copied into the lambda, so the slot depends on neither the loop
    // variable nor the table.
    auto handler = m.handler;
    connect(view.MenuItem(m.item), &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  }

  // The loop index is captured by value; each caption thus passes its own number to Label1_Click.
  for (int i = 0; i < kBoxCaptionCount; ++i) OnLabelClick(view.BoxCaption(i), [this, i] { Label1_Click(i); });
  // A click on a read-out over the picture chooses the colour it is shown in.
  for (int k = 0; k < kReadoutCount; ++k) {
    // Read-outs are matched by object name against the same `controls` lists that ColorControls
    // uses, so a click changes the colour that the recolouring gives this label. A read-out named
    // in no row gets no click handler.
    QLabel* label = view.Readout(static_cast<ReadoutId>(k));
    for (const ColorCommandRow& row : kColorCommands)
      for (const char* name : row.controls)
        if (name && label->objectName() == QLatin1String(name))
          OnLabelClick(label, [this, &row] { ColorCommand(row); });
  }
}

}  // namespace kavrel
