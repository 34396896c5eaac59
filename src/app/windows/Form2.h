#pragma once
// The stored-data window: memory A, memory B and the current setting as text, to compare
// them and to copy them to the clipboard. The main window builds the text.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>

namespace kavrel {

class Prompts;

class Form2 : public QWidget {
  Q_OBJECT
 public:
  // queryUnload runs whenever the window is about to close, by its close box or by the
  // program; it cannot keep the window open.
  Form2(Prompts& prompts, std::function<void()> queryUnload, QWidget* parent = nullptr);

  QPushButton* Command1 = nullptr;  // copies the text
  QPlainTextEdit* Text1 = nullptr;  // the text; the user may edit it

  // Shows the window modeless and brings it to the front.
  void Show();
  // Replaces the box's text, edits included. Lines end with CR LF.
  void SetText(const QString& text);
  // The box's text as it stands, lines ended by CR LF.
  QString Text() const;

  void Command1_Click();
  void Form_QueryUnload();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Prompts& prompts_;
  std::function<void()> queryUnload_;
  bool placed_ = false;
};

}  // namespace kavrel
