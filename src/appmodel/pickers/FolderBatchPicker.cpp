/*
 * Words a request for the folder chooser, hands it to the platform picker and turns the answer
 * into one of the caller's two callbacks. The start folder closes a loop: each request reads it,
 * and each confirmed choice updates it for the next one.
 */
#include "appmodel/pickers/FolderBatchPicker.h"

#include "appmodel/pickers/NamedFolders.h"
#include "appmodel/records/StoredKeys.h"
#include "appmodel/workspace/WorkspaceState.h"
#include "model/AppLanguage.h"
#include "platform/desktop/FolderPicker.h"

namespace qb {

FolderBatchPicker::FolderBatchPicker(FolderPicker* picker, WorkspaceState& workspace,
                                     const AppLanguage& language, UserDefaults& defaults)
    : m_picker(picker)
    , m_workspace(workspace)
    , m_language(language)
    , m_startFolder(defaults, storedkeys::kFolderPickerStartFolder) {}

QString FolderBatchPicker::startFolder() const {
    return m_startFolder.folder();
}

bool FolderBatchPicker::canPresent() const {
    // The null test comes first, so isOpen() is asked only of a picker that exists.
    return m_picker && !m_picker->isOpen();
}

bool FolderBatchPicker::present(bool hasPayload, Confirmed confirmed, Cancelled cancelled) {
    if (!canPresent()) {
        return false;
    }
    // A payload outranks the mode: in restore mode with a payload the wording is still that of an
    // apply. Only the texts depend on this flag.
    const bool restoring = !hasPayload && m_workspace.mode() == ActionMode::restore;
    const FolderPickerRequest request{
        restoring ? m_language.text(QStringLiteral("选择要批量恢复的文件夹"),
                                    QStringLiteral("Choose Folders to Batch Restore"))
                  : m_language.text(QStringLiteral("选择要批量应用的文件夹"),
                                    QStringLiteral("Choose Folders to Batch Apply")),
        m_language.text(
            QStringLiteral("只修改自定义图标，不移动、不改名、不改文件内容。"),
            QStringLiteral("Only the custom icon is changed. Folder names, locations, and contents "
                           "stay untouched.")),
        restoring ? m_language.text(QStringLiteral("批量恢复"), QStringLiteral("Batch Restore"))
                  : m_language.text(QStringLiteral("批量应用"), QStringLiteral("Batch Apply")),
        startFolder(), [this](const QList<QUrl>& named) { return namedfolders::refusal(named, m_language); }};
    // The lambda uses this object when the chooser answers, so the object has to live at least
    // that long.
    m_picker->pickFolders(request, [this, confirmed = std::move(confirmed),
                                    cancelled = std::move(cancelled)](std::optional<QList<QUrl>> folders) {
        // Only an absent list is a cancel; an empty one would count as confirmed.
        if (folders) {
            m_startFolder.remember(*folders);
            confirmed(*folders);
        } else {
            cancelled();
        }
    });
    return true;
}

} // namespace qb
