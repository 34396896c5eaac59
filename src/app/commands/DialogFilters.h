#pragma once
// Qt file-dialog filters from the program's filter texts ("desc|pattern|desc|pattern").
#include <QString>
#include <string_view>

namespace kavrel {

// "Data(*.def) (*.def);;TXT(*.txt) (*.txt)": every entry matches what it names.
QString DialogFilter(std::string_view filterText);

}  // namespace kavrel
