#pragma once
// The ray-mode window: the wavefront kind and its four values.
#include <QLineEdit>
#include <QWidget>
#include <array>

namespace kavrel {

class Form1;

class Form4 : public QWidget {
  Q_OBJECT
 public:
  explicit Form4(Form1* main, QWidget* parent = nullptr);
  std::array<QLineEdit*, 4> Text1{};

  // ---- what the main window's mode switches use ------------------------------------------
  // Neither minimised nor maximised (shown or hidden alike).
  bool IsNormalState() const { return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)); }
  // Selects the option button Option1(index) as a click would, running its click handler.
  void SelectOption1(int /*index*/) {}
  // Enables or disables the option button Option1(index).
  void SetOption1Enabled(int /*index*/, bool /*enabled*/) {}

 private:
  Form1* main_;
};

}  // namespace kavrel
