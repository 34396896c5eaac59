#pragma once
// Every message box, input box, file dialog, colour chooser, beep, clipboard write, clock
// reading, pause and start of another program goes through here, so that tests can script
// the answers, never block and never wait.
#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace kavrel {

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct FileDialogRequest {
  QString title;
  QString filter;        // Qt filter text, entries separated by ";;"
  int filterIndex = 0;   // entry shown first
  // By entry, without the dot: the extension a name typed without one takes while that entry
  // is chosen (empty: none).
  QStringList suffixes;
  QString directory;
  QString fileName;      // the name preset; a name alone opens in `directory`
  // Save dialogs: ask before an existing file is replaced. Off for the dialogs that pick a
  // file to append to.
  bool confirmOverwrite = true;
};

// What a file dialog returns: the path and the filter entry in force when it closed.
struct FileChoice {
  QString path;
  int filterIndex = 0;
};

class Prompts {
 public:
  virtual ~Prompts() = default;
  virtual MessageAnswer Message(QWidget* parent, const QString& text, const QString& title, MessageButtons buttons,
                                MessageIcon icon = MessageIcon::None) = 0;
  // The text entered, or nothing when the user cancels.
  virtual std::optional<QString> Input(QWidget* parent, const QString& prompt, const QString& title,
                                       const QString& defaultText) = 0;
  // The chosen path and filter, or nothing when the user cancels.
  virtual std::optional<FileChoice> OpenFile(QWidget* parent, const FileDialogRequest& request) = 0;
  virtual std::optional<FileChoice> SaveFile(QWidget* parent, const FileDialogRequest& request) = 0;
  // The chosen colour, or nothing when the user cancels.
  virtual std::optional<QColor> ChooseColor(QWidget* parent, const QColor& preset, const QString& title) = 0;
  virtual void Beep() = 0;
  // Opens a file with the program the system associates with it (a page in the browser), as
  // a file URL, never through a shell; false when it cannot.
  virtual bool OpenWithSystem(const QString& path) = 0;
  virtual void SetClipboardText(const QString& text) = 0;
  virtual QDateTime Now() = 0;
  // Runs `then` once, after about `ms` milliseconds, from the event loop; the caller keeps
  // handling events meanwhile. Scripted prompts hold it until the test lets time pass.
  virtual void After(int ms, std::function<void()> then) = 0;
};

// Sets a file dialog up for a request, before it is shown: the entry chosen before the name
// preset, so that the preset keeps its own extension, and the extension a name typed without
// one takes following the entry the user chooses.
void PrepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request);

// The real dialogs.
class QtPrompts : public Prompts {
 public:
  MessageAnswer Message(QWidget* parent, const QString& text, const QString& title, MessageButtons buttons,
                        MessageIcon icon) override;
  std::optional<QString> Input(QWidget* parent, const QString& prompt, const QString& title,
                               const QString& defaultText) override;
  std::optional<FileChoice> OpenFile(QWidget* parent, const FileDialogRequest& request) override;
  std::optional<FileChoice> SaveFile(QWidget* parent, const FileDialogRequest& request) override;
  std::optional<QColor> ChooseColor(QWidget* parent, const QColor& preset, const QString& title) override;
  void Beep() override;
  bool OpenWithSystem(const QString& path) override;
  void SetClipboardText(const QString& text) override;
  QDateTime Now() override;
  void After(int ms, std::function<void()> then) override;
};

}  // namespace kavrel
