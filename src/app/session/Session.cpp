/*
 * Sets up the session from its options. Prompts or a file store passed in are borrowed and must
 * outlive the session; a missing one is replaced by an owned default, so neither accessor
 * dereferences a null pointer after construction.
 */
#include "app/session/Session.h"

#include <QCoreApplication>

#include "app/seams/Prompts.h"
#include "core/files/FileStore.h"

namespace kavrel {

Session::Session(const SessionOptions& options) {
  if (options.prompts) {
    prompts_ = options.prompts;
  } else {
    ownPrompts_ = std::make_unique<QtPrompts>();
    prompts_ = ownPrompts_.get();
  }
  if (options.files) {
    files_ = options.files;
  } else {
    ownFiles_ = std::make_unique<DiskFileStore>();
    files_ = ownFiles_.get();
  }
  // applicationDirPath needs the QCoreApplication to exist already.
  programFolder_ = options.programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : options.programFolder;
  commandLine_ = options.commandLine;
  State.MemoryA.MemBrightness = kDefaultBrightnessA;
  State.MemoryB.MemBrightness = kDefaultBrightnessB;
}

Session::~Session() = default;

}  // namespace kavrel
