#pragma once
// The ray-mode window: the kind of wavefront the reverse tracer starts from and the four
// values that place and shape it. Its boxes feed RMLx1, RMLx2, RMLy1 and RMLy2 (boxes 0 to 3
// in that order); each bar holds ten times its box's value.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <array>

#include "app/windows/RayModeHost.h"
#include "app/widgets/ClosableWindow.h"
#include "app/widgets/ScrollBar.h"
#include "app/widgets/ValueBox.h"
#include "core/model/Twips.h"

namespace kavrel {

class Form4 : public ClosableWindow {
  Q_OBJECT
 public:
  // Builds the controls with their initial values. The main window runs Form_Load once it
  // holds the new window, so that a redraw during loading finds this window, not a new one.
  explicit Form4(RayModeHost* host, QWidget* parent = nullptr);

  // ---- controls ----------------------------------------------------------------------
  QGroupBox* Frame1 = nullptr;  // the five kinds
  QGroupBox* Frame2 = nullptr;  // the four value rows
  std::array<QRadioButton*, 5> Option1{};
  std::array<QLabel*, 4> Label1{};  // row captions: rows show Label1(0), (1), (3), (2)
  std::array<QLineEdit*, 4> Text1{};
  std::array<ScrollBar*, 4> HScroll1{};

  // ---- handlers ----------------------------------------------------------------------
  void Form_Load();
  // A third of the way into the main window, within the screen.
  void Place();
  void Form_QueryUnload();  // closing is never cancelled
  void Form_Resize();
  void Option1_Click(int Index);
  void SetRayMode(int i);
  QString checkdata() const;  // "OK" when all four boxes are numeric, else "NG"
  void Text1_Change(int Index);
  void HScroll1_Change(int Index);

  // ---- for the main window -----------------------------------------------------------
  // Selects an option button; when it was not selected its click handler runs.
  void SelectOption(int index);
  // Neither minimised nor maximised (shown or hidden alike).
  bool IsNormalState() const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void SetText(int index, const QString& text);
  // Box and bar `index` as the box rules see them.
  BoxBarControls Controls(int index);
  void Redraw();

  // The host, while its window lives.
  RayModeHost* Host() const { return hostWindow_ ? host_ : nullptr; }
  RayModeHost* host_;
  QPointer<QWidget> hostWindow_;
};

}  // namespace kavrel
