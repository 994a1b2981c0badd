#include "appmodel/FolderIconPreparation.h"

#include "platform/folders/FolderBatchJournal.h"
#include "platform/folders/FolderIconWriter.h"

#include <QtConcurrent/QtConcurrentRun>

namespace qb {

FolderIconPreparation::~FolderIconPreparation() {
    m_run.waitForFinished();
}

void FolderIconPreparation::start() {
    // Each folder waits at most the metadata service's bound, so this ends even when it hangs.
    m_run = QtConcurrent::run([] { FolderIconWriter::prepareAtStart(FolderBatchJournal::defaultFolder()); });
}

} // namespace qb
