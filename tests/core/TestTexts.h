#pragma once
// The read-out texts the tracer tests expect: the program's own string table.
#include <string>

#include "core/resources/StringTable.h"

namespace kavrel::test {

inline std::string EnglishText(int id) { return LoadResString(id, Language::EnglishUS); }
inline std::string JapaneseText(int id) { return LoadResString(id, Language::Japanese); }

}  // namespace kavrel::test
