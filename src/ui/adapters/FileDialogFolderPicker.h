#pragma once

#include "platform/FolderPicker.h"

#include <QObject>
#include <QPointer>

class QFileDialog;
class QWindow;

namespace qb {

// The folder chooser as a non-native file dialog in directory mode whose views take extended
// selection, so several folders can be chosen at once. It is window-modal on the parent window and
// answers when it closes.
class FileDialogFolderPicker : public QObject, public FolderPicker {
    Q_OBJECT

public:
    explicit FileDialogFolderPicker(QObject* parent = nullptr);
    // An open dialog is closed without an answer: whoever asked may be gone already.
    ~FileDialogFolderPicker() override;

    // The window the dialog blocks while it is open; without one it blocks the whole application.
    void setParentWindow(QWindow* window);

    void pickFolders(const FolderPickerRequest& request, Completion completion) override;
    bool isOpen() const override;

    // The dialog while it is open, for tests that answer it like a person would.
    QFileDialog* openDialog() const;

private:
    void finish(int result);

    QPointer<QWindow> m_parentWindow;
    QPointer<QFileDialog> m_dialog;
    Completion m_completion;
};

} // namespace qb
