#pragma once
// The auxiliary windows the main window loads at start-up. Each grows with its own work;
// what is here is what the main window already relies on.
#include <QPushButton>
#include <QWidget>

namespace kavrel {

// Stored-data window.
class Form2 : public QWidget {
  Q_OBJECT
 public:
  explicit Form2(QWidget* parent = nullptr);
  QPushButton* Command1 = nullptr;
};

// File-naming help window.
class Form5 : public QWidget {
  Q_OBJECT
 public:
  explicit Form5(QWidget* parent = nullptr);
};

}  // namespace kavrel
