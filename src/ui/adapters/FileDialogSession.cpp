/*
 * Holds one dialog and its completion from open() until the dialog's finished signal runs
 * finish(), which clears both and then answers. The guarded dialog pointer doubles as the open
 * flag. open() replaces what is stored, so callers check isOpen() first.
 */
#include "ui/adapters/FileDialogSession.h"

#include <QFileDialog>
#include <QWindow>

namespace qb {

FileDialogSession::FileDialogSession(QObject* parent)
    : QObject(parent) {}

FileDialogSession::~FileDialogSession() {
    if (m_dialog) {
        // Nothing the dialog emits while it is deleted can then reach finish().
        m_dialog->disconnect(this);
        delete m_dialog.data();
    }
}

void FileDialogSession::setParentWindow(QWindow* window) {
    m_parentWindow = window;
}

void FileDialogSession::open(QFileDialog* dialog, Completion completion) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (m_parentWindow) {
        dialog->setWindowModality(Qt::WindowModal);
        dialog->winId(); // creates the window handle, which takes the transient parent
        dialog->windowHandle()->setTransientParent(m_parentWindow);
    } else {
        dialog->setWindowModality(Qt::ApplicationModal);
    }
    m_dialog = dialog;
    m_completion = std::move(completion);
    connect(dialog, &QDialog::finished, this, &FileDialogSession::finish);
    dialog->show();
}

bool FileDialogSession::isOpen() const {
    return !m_dialog.isNull();
}

QFileDialog* FileDialogSession::openDialog() const {
    return m_dialog;
}

void FileDialogSession::finish(int result) {
    // Stays without a value when the dialog is cancelled, which differs from an accepted empty
    // list.
    std::optional<QList<QUrl>> chosen;
    if (result == QDialog::Accepted && m_dialog) {
        chosen = m_dialog->selectedUrls();
    }
    // Cleared before the completion runs, so isOpen() is already false and a new request from
    // inside it is not turned away.
    m_dialog = nullptr; // deletes itself on close
    // Taken out first: the answer may open the next request.
    const Completion completion = std::exchange(m_completion, {});
    if (completion) {
        completion(chosen);
    }
}

} // namespace qb
