// Files of the program folder (the executable's folder), found by name
// without regard to case, as on the system the program comes from.
#pragma once

#include <QString>

namespace jl {

// The path of `name` in `folder`, matching the name without regard to case;
// an empty text when there is no such file.
QString ProgramFile(const QString& folder, const QString& name);

}  // namespace jl
