/*
 * Sets up a file dialog for several existing pictures and runs it through the session, which
 * answers the caller without a further step here.
 */
#include "ui/adapters/FileDialogImagePicker.h"

#include "ui/adapters/DesktopFileChooser.h"

#include <QFileDialog>
#include <QImageReader>

namespace qb {

FileDialogImagePicker::FileDialogImagePicker(QObject* parent)
    : QObject(parent) {}

QString FileDialogImagePicker::imageNameFilter(const QString& name) {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format).toLower());
    }
    // Lower-casing can make two formats equal: PNG and png both give *.png, which is listed once.
    patterns.removeDuplicates();
    return QStringLiteral("%1 (%2)").arg(name, patterns.join(QLatin1Char(' ')));
}

void FileDialogImagePicker::pickImages(const ImagePickerRequest& request, Completion completion) {
    if (m_session.isOpen()) {
        // A request made while a dialog is open gets nothing at once and leaves that dialog alone.
        completion(std::nullopt);
        return;
    }
    auto* dialog = new QFileDialog;
    filechooser::chooseImplementation(*dialog);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setNameFilter(imageNameFilter(request.filterName));
    // The type box names the filter; its list of a dozen patterns would run past the box.
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setWindowTitle(request.title);
    dialog->setLabelText(QFileDialog::Accept, request.confirmText);
    if (!request.startFolder.isEmpty()) {
        dialog->setDirectory(request.startFolder);
    }
    // After the accept text is set, since the buttons are widened to the text they hold at this
    // moment.
    filechooser::prepareOwnWidgets(*dialog);
    // From here the session owns the dialog, so it is not deleted here.
    m_session.open(dialog, std::move(completion));
}

} // namespace qb
