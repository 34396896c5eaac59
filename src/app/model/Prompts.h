#pragma once
// Every message box, input box, file dialog, colour chooser, beep and start of another
// program goes through here, so that tests can script the answers and never block.
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace kavrel {

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct FileDialogRequest {
  QString title;
  QString filter;        // Qt filter text, entries separated by ";;"
  int filterIndex = 0;   // entry shown first
  QString defaultExt;    // without the dot
  QString directory;
  QString fileName;
};

class Prompts {
 public:
  virtual ~Prompts() = default;
  virtual MessageAnswer Message(QWidget* parent, const QString& text, const QString& title, MessageButtons buttons,
                                MessageIcon icon = MessageIcon::None) = 0;
  // The text entered, or nothing when the user cancels.
  virtual std::optional<QString> Input(QWidget* parent, const QString& prompt, const QString& title,
                                       const QString& defaultText) = 0;
  // The chosen path, or nothing when the user cancels.
  virtual std::optional<QString> OpenFile(QWidget* parent, const FileDialogRequest& request) = 0;
  virtual std::optional<QString> SaveFile(QWidget* parent, const FileDialogRequest& request) = 0;
  // The chosen colour, or nothing when the user cancels.
  virtual std::optional<QColor> ChooseColor(QWidget* parent, const QColor& preset, const QString& title) = 0;
  virtual void Beep() = 0;
  // Opens a file with the program the system associates with it; false when it cannot.
  virtual bool OpenWithSystem(const QString& path) = 0;
};

// The real dialogs.
class QtPrompts : public Prompts {
 public:
  MessageAnswer Message(QWidget* parent, const QString& text, const QString& title, MessageButtons buttons,
                        MessageIcon icon) override;
  std::optional<QString> Input(QWidget* parent, const QString& prompt, const QString& title,
                               const QString& defaultText) override;
  std::optional<QString> OpenFile(QWidget* parent, const FileDialogRequest& request) override;
  std::optional<QString> SaveFile(QWidget* parent, const FileDialogRequest& request) override;
  std::optional<QColor> ChooseColor(QWidget* parent, const QColor& preset, const QString& title) override;
  void Beep() override;
  bool OpenWithSystem(const QString& path) override;
};

}  // namespace kavrel
