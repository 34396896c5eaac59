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

 private:
  Form1* main_;
};

}  // namespace kavrel
