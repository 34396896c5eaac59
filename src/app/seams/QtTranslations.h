#pragma once
// Qt's own texts in the program's language: the buttons of the message and input boxes, the
// file dialog, the colour chooser, the question before a file is replaced.
#include <QCoreApplication>

#include "core/resources/StringTable.h"

namespace kavrel {

// Loads Qt's translation for the language (Japanese, German) from Qt's translations folder
// and installs it in the application, which keeps it. False for English, whose texts Qt has
// built in, and where the translation is not installed.
bool InstallQtTranslations(QCoreApplication& app, Language language);

}  // namespace kavrel
