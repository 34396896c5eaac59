/*
 * Answers the program's prompts with Qt's modal dialogs and system services. Both file dialogs are
 * built by their own method, then pass through RunFileDialog, which prepares them, runs them and
 * reads the choice back. A cancelled dialog gives an empty optional, so callers must test it
 * before use. No state is kept between calls.
 */
#include "app/seams/Prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

namespace kavrel {

MessageAnswer QtPrompts::Message(QWidget* parent, const QString& text, const QString& title, MessageButtons buttons,
                                 MessageIcon icon) {
  QMessageBox box(parent);
  box.setText(text);
  box.setWindowTitle(title);
  switch (icon) {
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::None: break;
  }
  switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
  }
  switch (box.exec()) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    // Any other result counts as a refusal: No for a Yes/No box, Cancel for the rest, even one
    // that shows only Ok.
    default: return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
  }
}

std::optional<QString> QtPrompts::Input(QWidget* parent, const QString& prompt, const QString& title,
                                        const QString& defaultText) {
  bool ok = false;
  QString s = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, defaultText, &ok);
  // The flag tells a cancel from an empty text that was accepted.
  if (!ok) return std::nullopt;
  return s;
}

void PrepareFileDialog(QFileDialog& dialog, const FileDialogRequest& r) {
  const QStringList entries = r.filter.split(";;");
  const QStringList suffixes = r.suffixes;
  // The lists are captured by value because the connection below keeps this function after
  // PrepareFileDialog has returned.
  auto suffixOf = [entries, suffixes](const QString& entry) {
    const int k = static_cast<int>(entries.indexOf(entry));
    // Suffixes pair with entries by position, and a short list is allowed: with two entries and
    // only "txt" given, the second entry gets no extension.
    return k >= 0 && k < suffixes.size() ? suffixes[k] : QString();
  };
  // Choosing an entry in a save dialog gives the name in the box that entry's extension: the
  // entry comes first, the preset name after it.
  if (r.filterIndex >= 0 && r.filterIndex < entries.size()) dialog.selectNameFilter(entries[r.filterIndex]);
  // The starting entry was selected before the signal is connected, so its extension is set here.
  dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
  // The dialog is also the connection's context, so the captured reference is not used after the
  // dialog is gone.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog, suffixOf](const QString& entry) { dialog.setDefaultSuffix(suffixOf(entry)); });
  if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
}

namespace {
std::optional<FileChoice> RunFileDialog(QFileDialog& dialog, const FileDialogRequest& r) {
  PrepareFileDialog(dialog, r);
  // An accepted dialog without a file is treated as cancelled, which keeps first() below from
  // reading an empty list.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  FileChoice choice;
  choice.path = dialog.selectedFiles().first();
  // An entry not found in the request's filter gives -1, reported as entry 0.
  choice.filterIndex = std::max(0, static_cast<int>(r.filter.split(";;").indexOf(dialog.selectedNameFilter())));
  return choice;
}
}  // namespace

std::optional<FileChoice> QtPrompts::OpenFile(QWidget* parent, const FileDialogRequest& r) {
  QFileDialog dialog(parent, r.title, r.directory, r.filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // This mode allows one file, which must exist, so the first selected path is the whole choice.
  dialog.setFileMode(QFileDialog::ExistingFile);
  return RunFileDialog(dialog, r);
}

std::optional<FileChoice> QtPrompts::SaveFile(QWidget* parent, const FileDialogRequest& r) {
  QFileDialog dialog(parent, r.title, r.directory, r.filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Qt's option is the negative of the request's flag.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
  return RunFileDialog(dialog, r);
}

std::optional<QColor> QtPrompts::ChooseColor(QWidget* parent, const QColor& preset, const QString& title) {
  QColor c = QColorDialog::getColor(preset, parent, title);
  // Qt reports a cancelled colour dialog as an invalid colour.
  if (!c.isValid()) return std::nullopt;
  return c;
}

void QtPrompts::Beep() { QApplication::beep(); }

bool QtPrompts::OpenWithSystem(const QString& path) {
  if (!QFileInfo::exists(path)) return false;
  // fromLocalFile escapes characters such as # that a URL would otherwise give a meaning. True
  // means the request was handed over, not that the program managed to open the file.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void QtPrompts::SetClipboardText(const QString& text) {
  if (QClipboard* c = QGuiApplication::clipboard()) c->setText(text);
}

QDateTime QtPrompts::Now() { return QDateTime::currentDateTime(); }

// No context object is given, so the call comes even if the widget that asked is gone; whatever
// `then` refers to must outlive the wait.
void QtPrompts::After(int ms, std::function<void()> then) { QTimer::singleShot(ms, std::move(then)); }

}  // namespace kavrel
