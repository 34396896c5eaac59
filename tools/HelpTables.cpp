// Fills the help pages' table of start values from the program's built-in values:
//   kavrel_help_tables page.htm...   (cmake --build build --target help_tables runs it on the
// pages in resources/). The core tests fail while a page says other than the program.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "core/files/StartValues.h"

int main(int argc, char** argv) {
  int status = 0;
  for (int k = 1; k < argc; ++k) {
    std::ifstream in(argv[k], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", argv[k]);
      status = 1;
      continue;
    }
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string filled = kavrel::WithStartValues(page);
    if (filled == page) continue;
    std::ofstream out(argv[k], std::ios::binary | std::ios::trunc);
    out << filled;
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", argv[k]);
      status = 1;
    } else {
      std::printf("%s: start values filled\n", argv[k]);
    }
  }
  return status;
}
