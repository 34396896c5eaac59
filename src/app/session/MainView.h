#pragma once
// What the command objects read and write of the main window, by meaning: the parameter
// boxes with their bars and captions, the switches, the lists, the view bars, the read-outs
// over the picture, the menu items, the picture, the smaller windows the main window keeps,
// and the layout calls that follow a change of the controls. The main window implements it.
#include <functional>

#include "core/model/ControlIds.h"
#include "core/model/Switches.h"
#include "core/resources/Menus.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QString;
class QWidget;

namespace kavrel {

class Canvas;
class Form4;
class Form5;
class Form6;
class PictureBox;
class ScrollBar;

// The read-outs over the picture: three rows of pointer and measuring texts at the top, the
// wave and angle texts at the bottom, and the comment line.
enum class ReadoutId {
  FirstRow,        // Label4
  SecondRow,       // Label5
  ThirdRow,        // Label9
  Longitudinal,    // Label6
  Transverse,      // Label7
  CentreToCentre,  // Label8
  SideAngles,      // Label12
  Comment,         // Label11
};
inline constexpr int kReadoutCount = 8;

// The captions of the parameter table, Label1(0) to Label1(15).
inline constexpr int kBoxCaptionCount = 16;

class MainView {
 public:
  // The window itself: the parent of the dialogs, its title, the drops it takes, its close.
  virtual QWidget& Window() = 0;

  // Parameter box i (0 to 16), its bar and caption k of the table (0 to 15).
  virtual QLineEdit* Box(int i) const = 0;
  virtual ScrollBar* BoxBar(int i) const = 0;
  virtual QLabel* BoxCaption(int k) const = 0;
  // A program write of a box's text; raises the box's change handler when the text differs.
  virtual void SetBoxText(int i, const QString& text) = 0;

  virtual QCheckBox* Switch(SwitchId id) const = 0;
  virtual QListWidget* List(ListId id) const = 0;
  virtual ScrollBar* ViewBar(ViewBarId id) const = 0;
  virtual QPushButton* CentreButton() const = 0;
  virtual QLabel* Readout(ReadoutId id) const = 0;

  virtual QAction* MenuItem(MenuId id) const = 0;
  virtual QAction* MenuItem(const ColorCommandRow& row) const = 0;
  // Connects a checkable item to a handler that reads and sets the check mark itself: the
  // mark the menu toggled on the way is taken back before the handler runs.
  virtual void ConnectMarkedItem(MenuId id, std::function<void()> handler) = 0;

  virtual PictureBox& Picture() = 0;
  // Where the picture's drawing goes: the picture's canvas, or another while one is set.
  virtual Canvas& DrawTarget() = 0;

  // The ray-mode window: made and loaded on first use, and again after its close box.
  virtual Form4& RayModeWindow() = 0;
  virtual bool RayModeWindowOpen() const = 0;
  // The file-naming help: made and loaded on first use, and again after its close box.
  virtual Form5& FileNamingWindow() = 0;
  virtual bool FileNamingWindowOpen() const = 0;
  // The multi-echo window: loaded, hidden, on first use, and again after its close box.
  virtual Form6& EchoWindow() = 0;
  // While a memory restore writes the controls, no file comes in.
  virtual bool RestoreRunning() const = 0;

  // ---- layout calls ----------------------------------------------------------------------
  // Every box to a number and into its bar's range, each bar to its box; then a redraw.
  virtual void SetHScroll2() = 0;
  // The position and radius bars to their widest range, every bar to its box's value.
  virtual void HScroll2Adjust() = 0;
  // A position or radius bar widens to hold its box's value, as the box's handler widens it.
  virtual void FitBarToBox(int i) = 0;
  // Forward (0) or reverse-ray (1) mode: box 0's exchange, the captions, enables and ranges.
  virtual void Rray(int mode) = 0;
  // The forward-mode captions and enables, without the exchange of box 0 that Rray makes.
  virtual void ForwardLayout() = 0;
  // The captions and enables that follow the switches, for controls written while loading.
  virtual void SyncModeCaptions() = 0;
  // Box 6's bar: view angles in reverse-ray mode, diameters in forward mode.
  virtual void SetViewAngleRange(bool reverse) = 0;
  // In reverse-ray mode, brings the ray-mode window up when it is in its normal state.
  virtual void ShowForm4InRevRay() = 0;

 protected:
  ~MainView() = default;
};

}  // namespace kavrel
