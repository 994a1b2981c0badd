#pragma once

#include <QString>

namespace qb {

// Shows a file to the person in the file manager, selected in its folder. Showing never opens or
// runs the file.
class FileRevealer {
public:
    virtual ~FileRevealer() = default;
    virtual void reveal(const QString& path) = 0;
};

} // namespace qb
