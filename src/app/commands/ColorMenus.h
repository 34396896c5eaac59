#pragma once
// The Colour and Scale menus: one chooser command per colour of the set (the colour-command
// table), the default sets, the brightness of the memories, and the click shortcuts on the
// parameter captions and the read-outs over the picture.
#include <QObject>
#include <vector>

#include "core/model/ColorSet.h"

class QWidget;

namespace kavrel {

class MainView;
class Session;
struct ColorCommandRow;
struct MemoryRecord;

// The controls of the window whose fore colour follows a colour command's colour.
std::vector<QWidget*> ColorControls(QWidget& window, const ColorCommandRow& row);
// Gives every control that shows a colour of the set that colour.
void ApplyForeColors(QWidget& window, const ColorSet& colors);

class ColorMenus : public QObject {
  Q_OBJECT
 public:
  // Connects the menu items and the click shortcuts of the window.
  ColorMenus(Session& session, MainView& view);

  // Ask with the chooser, store, recolour the controls, redraw.
  void ColorCommand(const ColorCommandRow& row);
  void MainColorsBrightnessA_Click();
  void MainColorsBrightnessB_Click();
  void MainColorsDef_Click();   // DefaultColors
  void MainColorsDef1_Click();  // DefaultColors1
  void ScaleColorDef_Click();   // DefaultScaleColors
  void Label1_Click(int Index);

 private:
  void AskBrightness(MemoryRecord& slot, int firstText, int titleText);
  void ApplyColorDefaults(bool dark);

  Session& session_;
  MainView& view_;
};

}  // namespace kavrel
