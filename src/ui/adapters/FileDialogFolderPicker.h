#pragma once

#include "platform/desktop/FolderPicker.h"

#include "ui/adapters/FileDialogSession.h"

#include <QObject>

class QFileDialog;
class QWindow;

namespace qb {

// The folder chooser as a file dialog in directory mode. Qt's own dialog, whose views take extended
// selection so several folders can be chosen at once, unless the desktop's chooser is reached over
// xdg-desktop-portal. It is window-modal on the parent window and answers when it closes.
class FileDialogFolderPicker : public QObject, public FolderPicker {
    Q_OBJECT

public:
    explicit FileDialogFolderPicker(QObject* parent = nullptr);

    // The window the dialog blocks while it is open; without one it blocks the whole application.
    void setParentWindow(QWindow* window) { m_session.setParentWindow(window); }

    void pickFolders(const FolderPickerRequest& request, Completion completion) override;
    bool isOpen() const override { return m_session.isOpen(); }

    // The dialog while it is open, for tests that answer it like a person would.
    QFileDialog* openDialog() const { return m_session.openDialog(); }

private:
    FileDialogSession m_session;
};

} // namespace qb
