// The file dialogs' filter, from the program's "Description|pattern|Description|pattern" form to
// Qt's "Description (patterns);;Description (patterns)".
#pragma once

#include <QString>
#include <string_view>

namespace zemal::qt {

// Patterns separated by ';' become Qt's space-separated list. On a file system whose names
// are case-sensitive a pattern also matches its other letter case ("*.ZEM" finds "adresse.zem").
QString qtFileFilter(std::string_view filter);

}  // namespace zemal::qt
