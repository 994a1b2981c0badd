#pragma once

#include "appmodel/pickers/ChooserStartFolder.h"

#include <QList>
#include <QUrl>
#include <functional>

namespace qb {

class AppLanguage;
class FolderPicker;
class UserDefaults;
class WorkspaceState;

// Opens the folder chooser for a batch apply, with the texts of the language in force. The caller
// stores what the batch is to apply before it asks, so that the batch finds it when the user confirms.
// The chooser opens where the person last chose folders, kept across starts; the first time, in the
// home folder.
class FolderBatchPicker {
public:
    using Confirmed = std::function<void(const QList<QUrl>& folders)>;
    using Cancelled = std::function<void()>;

    // Without a picker (not wired yet) nothing opens.
    FolderBatchPicker(FolderPicker* picker, WorkspaceState& workspace, const AppLanguage& language,
                      UserDefaults& defaults);

    // A picker is wired and none is open. While the chooser is open the window behind it takes no
    // input; a request that comes anyway is turned down, so check this before storing a payload.
    bool canPresent() const;

    // Without a payload in restore mode the title and the confirm button say it restores. Exactly one of the two
    // answers comes, when the chooser closes. False, and no answer, when canPresent() is false.
    bool present(bool hasPayload, Confirmed confirmed, Cancelled cancelled);

    // Where the chooser opens next.
    QString startFolder() const;

private:
    FolderPicker* m_picker;
    WorkspaceState& m_workspace;
    const AppLanguage& m_language;
    ChooserStartFolder m_startFolder;
};

} // namespace qb
