#pragma once

#include "platform/desktop/FileRevealer.h"

namespace qb {

// Asks the file manager over D-Bus (org.freedesktop.FileManager1.ShowItems) to show the file selected
// in its folder; without such a service the folder is opened through the desktop's URL handler.
class FileManagerRevealer : public FileRevealer {
public:
    void reveal(const QString& path) override;
};

} // namespace qb
