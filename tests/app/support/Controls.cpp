/*
 * Prints the missing control's name to stderr, then aborts the program.
 */
#include "Controls.h"

#include <cstdio>
#include <cstdlib>

namespace kavrel {

void NoControl(const QString& name) {
  std::fprintf(stderr, "The window has no control %s\n", qPrintable(name));
  std::abort();
}

}  // namespace kavrel
