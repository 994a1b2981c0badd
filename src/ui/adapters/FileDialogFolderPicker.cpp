#include "ui/adapters/FileDialogFolderPicker.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QWindow>

namespace qb {

namespace {

// The dialog's own file views; its side bar is a list view too and keeps single selection.
const QStringList kFileViewNames{QStringLiteral("listView"), QStringLiteral("treeView")};

void allowSeveralFolders(QFileDialog& dialog) {
    for (auto* view : dialog.findChildren<QAbstractItemView*>()) {
        if (kFileViewNames.contains(view->objectName())) {
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        }
    }
}

// The widget-based dialog has no message line of its own; a label under its controls carries it.
void addMessage(QFileDialog& dialog, const QString& message) {
    auto* layout = qobject_cast<QGridLayout*>(dialog.layout());
    if (!layout || message.isEmpty()) {
        return;
    }
    auto* label = new QLabel(message, &dialog);
    label->setObjectName(QStringLiteral("folderPickerMessage"));
    label->setWordWrap(true);
    layout->addWidget(label, layout->rowCount(), 0, 1, layout->columnCount());
}

} // namespace

FileDialogFolderPicker::FileDialogFolderPicker(QObject* parent)
    : QObject(parent) {}

FileDialogFolderPicker::~FileDialogFolderPicker() {
    if (m_dialog) {
        m_dialog->disconnect(this);
        delete m_dialog.data();
    }
}

void FileDialogFolderPicker::setParentWindow(QWindow* window) {
    m_parentWindow = window;
}

void FileDialogFolderPicker::pickFolders(const FolderPickerRequest& request, Completion completion) {
    if (m_dialog) {
        completion(std::nullopt);
        return;
    }
    auto* dialog = new QFileDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setWindowTitle(request.title);
    dialog->setLabelText(QFileDialog::Accept, request.confirmText);
    addMessage(*dialog, request.message);
    allowSeveralFolders(*dialog);
    if (m_parentWindow) {
        dialog->setWindowModality(Qt::WindowModal);
        dialog->winId(); // creates the window handle, which takes the transient parent
        dialog->windowHandle()->setTransientParent(m_parentWindow);
    } else {
        dialog->setWindowModality(Qt::ApplicationModal);
    }

    m_dialog = dialog;
    m_completion = std::move(completion);
    connect(dialog, &QDialog::finished, this, &FileDialogFolderPicker::finish);
    dialog->show();
}

bool FileDialogFolderPicker::isOpen() const {
    return !m_dialog.isNull();
}

QFileDialog* FileDialogFolderPicker::openDialog() const {
    return m_dialog;
}

void FileDialogFolderPicker::finish(int result) {
    std::optional<QList<QUrl>> chosen;
    if (result == QDialog::Accepted && m_dialog) {
        chosen = m_dialog->selectedUrls();
    }
    m_dialog = nullptr; // deletes itself on close
    // Taken out first: the answer may open the next request.
    const Completion completion = std::exchange(m_completion, {});
    if (completion) {
        completion(chosen);
    }
}

} // namespace qb
