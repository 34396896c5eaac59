/*
 * Turns a filter text into what a save or open dialog needs, and turns the dialog's answer back
 * into a path. Labels, suffixes and the chosen entry all come from ParseFileFilter in the same
 * order, so ChosenPath must be given the same filter text as DialogRequest.
 */
#include "app/commands/DialogFilters.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>

#include "core/files/DialogFolder.h"
#include "core/resources/FileFilters.h"

namespace kavrel {

QString DialogFilter(std::string_view filterText) {
  QStringList entries;
  for (const FileFilterEntry& e : ParseFileFilter(filterText)) entries << QString::fromStdString(EntryLabel(e));
  return entries.join(";;");
}

FileDialogRequest DialogRequest(const QString& title, std::string_view filterText, const std::string& lastUsed,
                                FileStore& store) {
  FileDialogRequest r;
  r.title = title;
  r.filter = DialogFilter(filterText);
  r.filterIndex = 0;
  for (const FileFilterEntry& e : ParseFileFilter(filterText)) r.suffixes << QString::fromStdString(EntryExtension(e));
  r.directory = QString::fromStdString(
      DialogFolder(lastUsed, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString(),
                   QDir::homePath().toStdString(), store));
  return r;
}

QString ChosenPath(const FileChoice& choice, std::string_view filterText) {
  const std::vector<FileFilterEntry> entries = ParseFileFilter(filterText);
  // An index outside the entries, such as -1 or 2 for a two-entry filter, leaves the path exactly
  // as chosen.
  if (choice.filterIndex < 0 || choice.filterIndex >= static_cast<int>(entries.size())) return choice.path;
  return QString::fromStdString(
      WithEntryExtension(choice.path.toStdString(), entries[static_cast<size_t>(choice.filterIndex)]));
}

}  // namespace kavrel
