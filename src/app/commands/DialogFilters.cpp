#include "app/commands/DialogFilters.h"

#include <QStringList>

#include "core/resources/FileFilters.h"

namespace kavrel {

QString DialogFilter(std::string_view filterText) {
  QStringList entries;
  for (const FileFilterEntry& e : ParseFileFilter(filterText)) {
    QStringList globs;
    for (const std::string& p : e.patterns) globs << QString::fromStdString(p);
    entries << QString::fromStdString(e.description) + " (" + globs.join(' ') + ")";
  }
  return entries.join(";;");
}

}  // namespace kavrel
