#pragma once

#include "render/FolderIconError.h"

#include <QString>
#include <QUrl>
#include <QUuid>
#include <optional>

namespace qb {

// Whether a batch put icons on its folders or took ours off them.
enum class FolderBatchKind { colouring, restoring };

// What one batch apply or restore did to one folder.
struct ProcessedFolder {
    QUuid id = QUuid::createUuid();
    QUrl url;
    // Absent on success; the shown failure message otherwise.
    std::optional<QString> failureMessage;
    // What failed, where the message was made from it: said again from it in another language.
    std::optional<FolderIconError> failure = std::nullopt;
    // It failed, yet was changed (its message says how): not among the folders left as they were.
    bool changedAnyway = false;

    bool succeeded() const { return !failureMessage.has_value(); }

    friend bool operator==(const ProcessedFolder&, const ProcessedFolder&) = default;
};

} // namespace qb
