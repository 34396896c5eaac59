#pragma once
// The multi-echo window: the echo sequence of a curved transducer over a plate as sticks over
// time, with gain, time window and variation. Its density boxes feed the impedances of the
// main window's parameter set; the diagram reads that set as the last redraw left it, so a
// density typed here counts from the next redraw of the main window.
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "app/widgets/ClosableWindow.h"
#include "core/model/Twips.h"
#include "core/views/EchoSequence.h"

namespace kavrel {

class PictureBox;
class ScrollBar;

// What the window needs of the main window.
class EchoHost : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  // The main window's part of the diagram's inputs, at the moment of drawing.
  virtual EchoInput EchoSetting() const = 0;
  virtual const ColorSet& EchoColors() const = 0;
  // The user closed the window.
  virtual void Form6Closed() = 0;
};

class Form6 : public ClosableWindow {
  Q_OBJECT
 public:
  // Builds the window hidden, with its initial values.
  explicit Form6(EchoHost* host, QWidget* parent = nullptr);

  // ---- controls ----------------------------------------------------------------------
  std::array<QLabel*, 3> Label1{};
  std::array<QLineEdit*, 3> Text1{};     // densities: lens, couplant, material
  QLabel* Label2 = nullptr;
  QLineEdit* Text2 = nullptr;            // variation distance, mm
  QPushButton* Command1 = nullptr;       // redraw
  PictureBox* Picture1 = nullptr;
  ScrollBar* VScroll1 = nullptr;         // gain, dB
  std::array<ScrollBar*, 2> HScroll1{};  // 0: time width, 1: time offset

  // ---- handlers ----------------------------------------------------------------------
  void Command1_Click();
  void HScroll1_Change(int Index);
  void VScroll1_Change();
  void Text2_Change();
  void Form_QueryUnload();  // closing is never cancelled
  void AScope();

  // Neither minimised nor maximised (shown or hidden alike).
  bool IsNormalState() const;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void SetScale();

  QPointer<EchoHost> host_;
};

}  // namespace kavrel
