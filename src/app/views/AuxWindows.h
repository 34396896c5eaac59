#pragma once
// The auxiliary windows the main window loads at start-up. Each grows with its own work;
// what is here is what the main window already relies on.
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>

namespace kavrel {

// Stored-data window.
class Form2 : public QWidget {
  Q_OBJECT
 public:
  explicit Form2(QWidget* parent = nullptr);
  QPushButton* Command1 = nullptr;
};

// Multi-echo window: its density boxes feed the impedances.
class Form6 : public QWidget {
  Q_OBJECT
 public:
  explicit Form6(QWidget* parent = nullptr);
  std::array<QLineEdit*, 3> Text1{};
  QPushButton* Command1 = nullptr;
  // Neither minimised nor maximised (shown or hidden alike).
  bool IsNormalState() const { return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)); }
};

}  // namespace kavrel
