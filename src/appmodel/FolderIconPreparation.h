#pragma once

#include <QFuture>

namespace qb {

// Readies the theme icon folder for file managers started from now on, and makes whole the folders
// a killed batch was changing, on a thread of its own. Its end is waited for when it goes, so the
// process never exits in the middle of a folder.
class FolderIconPreparation {
public:
    FolderIconPreparation() = default;
    FolderIconPreparation(const FolderIconPreparation&) = delete;
    FolderIconPreparation& operator=(const FolderIconPreparation&) = delete;
    ~FolderIconPreparation();

    void start();

private:
    QFuture<void> m_run;
};

} // namespace qb
