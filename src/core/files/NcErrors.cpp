#include "core/files/NcErrors.h"

#include "core/resources/BuiltinTexts.h"

namespace kavrel {

std::string NcNotTracedText() { return builtin::kNotTraced.In(CurrentLanguage()); }

}  // namespace kavrel
