#include "platform/folders/PendingFolders.h"

#include "platform/PlatformLogging.h"
#include "platform/files/AdvisoryLock.h"

namespace qb {

struct PendingFolders::Held {
    FolderDescriptor folder;
    std::unique_ptr<AdvisoryLock> lock;
    GioMetadataWrites::WriteId write;
    QList<GioFileMetadata::Change> takeBack;
    LastStep lastStep;
};

PendingFolders::PendingFolders(std::shared_ptr<GioMetadataWrites> writes)
    : m_writes(std::move(writes)) {}

PendingFolders::~PendingFolders() {
    collect(GioMetadataWrites::Wait::all);
}

void PendingFolders::hold(FolderDescriptor folder, std::unique_ptr<AdvisoryLock> lock,
                          const QList<GioFileMetadata::Change>& changes,
                          const QList<GioFileMetadata::Change>& takeBack, LastStep lastStep) {
    const auto write = m_writes->write(folder, changes);
    m_held.push_back(std::make_unique<Held>(
        Held{std::move(folder), std::move(lock), write, takeBack, std::move(lastStep)}));
}

void PendingFolders::collect(GioMetadataWrites::Wait wait) {
    if (m_held.empty()) {
        return;
    }
    const QHash<GioMetadataWrites::WriteId, GioMetadataWrites::Answer> answers =
        m_writes->takeAnswersInFull(wait);
    std::erase_if(m_held, [&](const std::unique_ptr<Held>& held) {
        const auto answer = answers.constFind(held->write);
        if (answer == answers.cend()) {
            return false;
        }
        using State = GioMetadataWrites::Answer::State;
        Outcome outcome{held->folder.path(), std::nullopt};
        if (answer->state == State::folderGone) {
            outcome.failure = FolderChangeFailure::unwritten;
        } else if (answer->state == State::failed) {
            outcome.failure = FolderChangeFailure::unanswered;
        } else if (answer->state == State::unanswered) {
            outcome.failure = FolderChangeFailure::waiting;
        } else if (answer->state == State::busGone) {
            outcome.failure = FolderChangeFailure::cutOff;
        } else if (!held->folder.isAt(answer->sentTo)) {
            qCWarning(qbPlatform) << "folder icon: the folder moved before its metadata landed:"
                                  << answer->sentTo;
            outcome.failure = FolderChangeFailure::unwritten;
            // Whatever is at that path now is not what we changed; what it had there goes back.
            if (!held->takeBack.isEmpty()) {
                m_writes->putBackAt(answer->sentTo, held->folder.identity()->device, held->takeBack);
            }
        } else if (!held->lastStep(held->folder, *held->lock)) {
            outcome.failure = FolderChangeFailure::unwritten;
        }
        m_outcomes << outcome;
        return true;
    });
}

std::unique_ptr<AdvisoryLock>
PendingFolders::lockForChange(PendingFolders* held, const FolderDescriptor& folder, WaitBudget* budget) {
    auto lock = std::make_unique<AdvisoryLock>(folder.fd(), std::chrono::milliseconds(0));
    if (lock->state() != AdvisoryLock::State::busy) {
        return lock;
    }
    lock.reset();
    if (held) {
        held->collect(GioMetadataWrites::Wait::all);
    }
    return budget ? std::make_unique<AdvisoryLock>(folder.fd(), *budget)
                  : std::make_unique<AdvisoryLock>(folder.fd());
}

QList<PendingFolders::Outcome> PendingFolders::takeOutcomes() {
    return std::exchange(m_outcomes, {});
}

} // namespace qb
