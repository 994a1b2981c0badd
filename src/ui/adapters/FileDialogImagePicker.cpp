#include "ui/adapters/FileDialogImagePicker.h"

#include <QFileDialog>
#include <QImageReader>
#include <QWindow>

namespace qb {

FileDialogImagePicker::FileDialogImagePicker(QObject* parent)
    : QObject(parent) {}

FileDialogImagePicker::~FileDialogImagePicker() {
    if (m_dialog) {
        m_dialog->disconnect(this);
        delete m_dialog.data();
    }
}

void FileDialogImagePicker::setParentWindow(QWindow* window) {
    m_parentWindow = window;
}

QString FileDialogImagePicker::imageNameFilter() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format).toLower());
    }
    patterns.removeDuplicates();
    return QStringLiteral("Images (%1)").arg(patterns.join(QLatin1Char(' ')));
}

void FileDialogImagePicker::pickImages(const ImagePickerRequest& request, Completion completion) {
    if (m_dialog) {
        completion(std::nullopt);
        return;
    }
    auto* dialog = new QFileDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setNameFilter(imageNameFilter());
    dialog->setWindowTitle(request.title);
    dialog->setLabelText(QFileDialog::Accept, request.confirmText);
    if (m_parentWindow) {
        dialog->setWindowModality(Qt::WindowModal);
        dialog->winId(); // creates the window handle, which takes the transient parent
        dialog->windowHandle()->setTransientParent(m_parentWindow);
    } else {
        dialog->setWindowModality(Qt::ApplicationModal);
    }

    m_dialog = dialog;
    m_completion = std::move(completion);
    connect(dialog, &QDialog::finished, this, &FileDialogImagePicker::finish);
    dialog->show();
}

bool FileDialogImagePicker::isOpen() const {
    return !m_dialog.isNull();
}

QFileDialog* FileDialogImagePicker::openDialog() const {
    return m_dialog;
}

void FileDialogImagePicker::finish(int result) {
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
