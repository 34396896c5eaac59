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
#include "views/ColorCommands.h"

namespace kavrel {

// ---- which controls show which colour ---------------------------------------------------

std::vector<QWidget*> Form1::ColorControls(const ColorCommandRow& row) const {
  // Null names in the row and names without a matching widget are skipped, so the result may be
  // empty.
  std::vector<QWidget*> out;
  for (const char* name : row.controls)
    if (name)
      if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(name))) out.push_back(w);
  return out;
}

// Brings the controls into line with State.Colors; it is needed after several colours have been
// changed at once.
void Form1::ApplyForeColors() {
  for (const ColorCommandRow& row : kColorCommands)
    for (QWidget* w : ColorControls(row)) SetForeColor(w, State.Colors.*row.field);
}

// ---- colour commands ------------------------------------------------------------------

// The chooser starts at the field's colour; Cancel leaves field, controls and picture as
// they are.
void Form1::ColorCommand(const ColorCommandRow& row) {
  // A title number of 0 means that the row carries its own fixed text.
  const QString title = row.title ? Res(row.title) : QString::fromUtf8(row.fixedTitle);
  std::optional<QColor> chosen = prompts().ChooseColor(this, ToQColor(State.Colors.*row.field), title);
  if (!chosen) return;
  State.Colors.*row.field = FromQColor(*chosen);
  for (QWidget* w : ColorControls(row)) SetForeColor(w, State.Colors.*row.field);
  Command1_Click();
}

// A name that is not in the table does nothing.
void Form1::ColorCommand(const char* item) {
  if (const ColorCommandRow* row = ColorCommandOf(item)) ColorCommand(*row);
}

// ---- default sets -----------------------------------------------------------------------

void Form1::ApplyColorDefaults(bool dark) {
  // Both default sets also put the two memories back to their default brightness. The controls are
  // recoloured only after the colours have been replaced, since they read them from State.
  ApplyDefaultColors(State.Colors, dark);
  State.MemoryA.MemBrightness = kDefaultBrightnessA;
  State.MemoryB.MemBrightness = kDefaultBrightnessB;
  ApplyForeColors();
  Command1_Click();
}

void Form1::MainColorsDef_Click() { ApplyColorDefaults(false); }
void Form1::MainColorsDef1_Click() { ApplyColorDefaults(true); }

// Unlike ApplyColorDefaults, this leaves the brightness of the memories alone.
void Form1::ScaleColorDef_Click() {
  ApplyDefaultScaleColors(State.Colors);
  Command1_Click();
}

// ---- brightness of the memories -----------------------------------------------------------

// Asks until the answer is empty (nothing changes) or reads as a factor from 0 to 2.
void Form1::AskBrightness(MemoryRecord& slot, int firstText, int titleText) {
  // The prompt is three texts with consecutive numbers: 1337 for memory A takes 1337, 1338 and
  // 1339, and 1340 is its title.
  const QString prompt = Res(firstText) + "\n" + Res(firstText + 1) + "\n" + Res(firstText + 2);
  const QString title = Res(titleText);
  const QString defaultText = QString::fromStdString(StrText(slot.MemBrightness));
  QString ask = prompt;
  for (;;) {
    std::optional<QString> answer = prompts().Input(this, ask, title, defaultText);
    if (!answer || answer->isEmpty()) return;
    double b = LeadingNumber(answer->toStdString());
    // Both ends are allowed, so 0 and 2 are accepted while an answer read as 3 asks again. A NaN
    // fails both comparisons and also asks again.
    if (b >= 0 && b <= 2) {
      slot.MemBrightness = b;
      Command1_Click();
      return;
    }
    // Built from the original prompt and not from the last question, so the message stands there
    // once however often the answer is refused. Text 1341 serves both memories.
    ask = Res(1341) + "\n" + prompt;
  }
}

void Form1::MainColorsBrightnessA_Click() { AskBrightness(State.MemoryA, 1337, 1340); }
void Form1::MainColorsBrightnessB_Click() { AskBrightness(State.MemoryB, 1342, 1345); }

// ---- click shortcuts ----------------------------------------------------------------------

void Form1::Label1_Click(int Index) {
  // Indexes 4 and 8 stand for two colours each and open two choosers in turn; cancelling the first
  // does not skip the second. Command1_Click at the end runs for every index, also after a cancel
  // or where no colour belongs to the label.
  switch (Index) {
    case 0: ColorCommand("MainColorsXtal"); break;
    case 2:
    case 3: ColorCommand("MainColorsDelay"); break;
    case 4:
      ColorCommand("MainColorsLong");
      ColorCommand("MainColorsLongC");
      break;
    case 8:
      ColorCommand("MainColorsTrans");
      ColorCommand("MainColorsTranC");
      break;
    case 15: ColorCommand("MainColorsCoupling"); break;
    default: break;
  }
  Command1_Click();
}

// ---- wiring ---------------------------------------------------------------------------------

void Form1::ConnectColorCommands() {
  // The handler keeps a reference to the row, so the table must outlive the connection.
  for (const ColorCommandRow& row : kColorCommands)
    connect(MenuItem(row.item), &QAction::triggered, this, [this, &row] { ColorCommand(row); });
  static const struct {
    const char* item;
    void (Form1::*handler)();
  } kItems[] = {
      {"MainColorsBrightnessA", &Form1::MainColorsBrightnessA_Click},
      {"MainColorsBrightnessB", &Form1::MainColorsBrightnessB_Click},
      {"MainColorsDef1", &Form1::MainColorsDef1_Click},
      {"MainColorsDef", &Form1::MainColorsDef_Click},
      {"ScaleColorDef", &Form1::ScaleColorDef_Click},
  };
  for (const auto& m : kItems) {
    // Copies the member pointer so that the handler holds its own value and not a reference into
    // the table.
    auto handler = m.handler;
    connect(MenuItem(m.item), &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  }

  // The index is captured by value, because the loop variable is gone by the time of the click.
  for (int i = 0; i < static_cast<int>(Label1.size()); ++i) OnLabelClick(Label1[i], [this, i] { Label1_Click(i); });
  // A click on a read-out over the picture chooses the colour it is shown in.
  for (QLabel* label : {Label4, Label5, Label6, Label7, Label8, Label9, Label11, Label12})
    for (const ColorCommandRow& row : kColorCommands)
      for (const char* name : row.controls)
        if (name && label->objectName() == QLatin1String(name))
          OnLabelClick(label, [this, &row] { ColorCommand(row); });
}

}  // namespace kavrel
