#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

class QFileDialog;
class QWindow;

namespace qb {

// One open file dialog at a time, modal on a parent window, answering once with the chosen URLs or
// nothing. The folder and image choosers both run their dialogs through it.
class FileDialogSession : public QObject {
    Q_OBJECT

public:
    using Completion = std::function<void(std::optional<QList<QUrl>> chosen)>;

    explicit FileDialogSession(QObject* parent = nullptr);
    // An open dialog is closed without an answer: whoever asked may be gone already.
    ~FileDialogSession() override;

    // The window the dialog blocks while it is open; without one it blocks the whole application.
    void setParentWindow(QWindow* window);

    // Shows a dialog the caller set up and answers when it closes. The session owns the dialog.
    void open(QFileDialog* dialog, Completion completion);
    bool isOpen() const;
    QFileDialog* openDialog() const;

private:
    void finish(int result);

    QPointer<QWindow> m_parentWindow;
    QPointer<QFileDialog> m_dialog;
    Completion m_completion;
};

} // namespace qb
