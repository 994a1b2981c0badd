/*
 * Turns a folder request into a dialog, which the session shows and whose answer goes back to the
 * caller. The message and the widget adjustments apply only where Qt draws the dialog itself, and
 * need its texts to be set already.
 */
#include "ui/adapters/FileDialogFolderPicker.h"

#include "ui/adapters/DesktopFileChooser.h"
#include "ui/adapters/FolderChooserDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>

namespace qb {

namespace {

// The widget-based dialog has no message line of its own; a label under its controls carries it.
void addMessage(QFileDialog& dialog, const QString& message) {
    auto* layout = qobject_cast<QGridLayout*>(dialog.layout());
    if (!layout || message.isEmpty()) {
        return;
    }
    auto* label = new QLabel(message, &dialog);
    label->setObjectName(QStringLiteral("folderPickerMessage"));
    label->setWordWrap(true);
    // Rows count from 0, so rowCount() is the first free one: with 4 rows and 3 columns the label
    // takes row 4 across all 3.
    layout->addWidget(label, layout->rowCount(), 0, 1, layout->columnCount());
}

} // namespace

FileDialogFolderPicker::FileDialogFolderPicker(QObject* parent)
    : QObject(parent) {}

void FileDialogFolderPicker::pickFolders(const FolderPickerRequest& request, Completion completion) {
    if (m_session.isOpen()) {
        // The same answer as for a cancelled dialog; the one already open keeps its own
        // completion.
        completion(std::nullopt);
        return;
    }
    auto* dialog = new FolderChooserDialog(request.refusal);
    filechooser::chooseImplementation(*dialog);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setWindowTitle(request.title);
    dialog->setLabelText(QFileDialog::Accept, request.confirmText);
    if (!request.startFolder.isEmpty()) {
        dialog->setDirectory(request.startFolder);
    }
    if (filechooser::usesOwnWidgets(*dialog)) {
        // Before chooseSeveralByName(), which adds its refusal line to the next free row, below
        // this message.
        addMessage(*dialog, request.message);
        filechooser::prepareOwnWidgets(*dialog);
        dialog->chooseSeveralByName();
    }
    m_session.open(dialog, [dialog = QPointer(dialog),
                            completion = std::move(completion)](std::optional<QList<QUrl>> chosen) {
        // The session hands over the selected URLs, which may lack typed names; an accepted answer
        // is therefore read again from the dialog.
        if (chosen && dialog) {
            chosen = dialog->chosenFolders();
        }
        completion(std::move(chosen));
    });
}

} // namespace qb
