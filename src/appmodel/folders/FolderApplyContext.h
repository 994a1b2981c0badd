#pragma once

#include "appmodel/folders/ApplyRecording.h"
#include "appmodel/folders/FolderBatchLook.h"
#include "appmodel/folders/PageApplyState.h"
#include "appmodel/folders/ProcessedFolder.h"

#include <QList>
#include <QString>
#include <functional>

namespace qb {

// What the folder apply workflow needs from the rest of the application model.
class FolderApplyContext {
public:
    virtual ~FolderApplyContext() = default;

    // What the current page shows, read when a batch starts.
    virtual PageApplyState pageApplyState() const = 0;
    // Every batch that got to its folders replaces the list of outcomes whole; `look` is what it put on.
    virtual void setRecentFolders(const QList<ProcessedFolder>& outcomes, FolderBatchKind kind,
                                  FolderBatchLook look) = 0;
    // A result for `seconds`, or, `keptUntilDismissed` (it names folders that were not changed), until
    // the person dismisses it or starts the next action.
    virtual void showStatus(const QString& text, double seconds, bool keptUntilDismissed) = 0;
    // A result made by `wording` in the language in force, shown as showStatus shows its text; where
    // the language changes while it stands, it is said again in the new one.
    virtual void showWordedStatus(const std::function<QString()>& wording, double seconds,
                                  bool keptUntilDismissed) {
        showStatus(wording(), seconds, keptUntilDismissed);
    }
    // Records a successful batch in the recent lists, step by step, each list stored at once.
    virtual void recordSuccessfulApply(const QList<applyrecording::Step>& steps) = 0;
};

} // namespace qb
