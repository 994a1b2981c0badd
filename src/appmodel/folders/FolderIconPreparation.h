#pragma once

#include <QFuture>

namespace qb {

class FolderIconService;

// Readies the theme icon folder for file managers started from now on, and makes whole the folders
// a killed batch was changing, on a thread of its own, then tells file managers about them. Its end
// is waited for when it goes; the app's quick exit may cut it short, and the journals it had not yet
// finished stay for the next start.
class FolderIconPreparation {
public:
    explicit FolderIconPreparation(FolderIconService& service);
    FolderIconPreparation(const FolderIconPreparation&) = delete;
    FolderIconPreparation& operator=(const FolderIconPreparation&) = delete;
    ~FolderIconPreparation();

    void start();

private:
    FolderIconService& m_service;
    QFuture<void> m_run;
};

} // namespace qb
