#include "ui/adapters/FileDialogFolderPicker.h"

#include "ui/adapters/DesktopFileChooser.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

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

void FileDialogFolderPicker::pickFolders(const FolderPickerRequest& request, Completion completion) {
    if (m_session.isOpen()) {
        completion(std::nullopt);
        return;
    }
    auto* dialog = new QFileDialog;
    filechooser::chooseImplementation(*dialog);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setWindowTitle(request.title);
    dialog->setLabelText(QFileDialog::Accept, request.confirmText);
    if (!request.startFolder.isEmpty()) {
        dialog->setDirectory(request.startFolder);
    }
    if (filechooser::usesOwnWidgets(*dialog)) {
        addMessage(*dialog, request.message);
        allowSeveralFolders(*dialog);
        filechooser::prepareOwnWidgets(*dialog);
    }
    m_session.open(dialog, std::move(completion));
}

} // namespace qb
