#include "appmodel/folders/FolderIconPreparation.h"

#include "platform/folders/FolderBatchJournal.h"
#include "platform/folders/FolderIconWriter.h"
#include "render/FolderIconService.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

namespace qb {

FolderIconPreparation::FolderIconPreparation(FolderIconService& service)
    : m_service(service) {}

FolderIconPreparation::~FolderIconPreparation() {
    m_run.waitForFinished();
}

void FolderIconPreparation::start() {
    // Each folder waits at most the metadata service's bound, so this ends even when it hangs.
    m_run = QtConcurrent::run([&service = m_service] {
        const ChangedFolders changed = FolderIconWriter::prepareAtStart(FolderBatchJournal::defaultFolder());
        if (changed.isEmpty()) {
            return;
        }
        // The notices' repeats need the GUI thread's timers.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&service, changed] { service.refreshFinderDisplay(changed); },
            Qt::QueuedConnection);
    });
}

} // namespace qb
