#pragma once

#include "platform/ImagePicker.h"

#include <QObject>
#include <QPointer>

class QFileDialog;
class QWindow;

namespace qb {

// The image chooser as a file dialog that takes several existing files, filtered to the picture
// formats this Qt build can read. It is window-modal on the parent window and answers when it closes.
class FileDialogImagePicker : public QObject, public ImagePicker {
    Q_OBJECT

public:
    explicit FileDialogImagePicker(QObject* parent = nullptr);
    // An open dialog is closed without an answer: whoever asked may be gone already.
    ~FileDialogImagePicker() override;

    // The window the dialog blocks while it is open; without one it blocks the whole application.
    void setParentWindow(QWindow* window);

    void pickImages(const ImagePickerRequest& request, Completion completion) override;
    bool isOpen() const override;

    // The dialog while it is open, for tests that answer it like a person would.
    QFileDialog* openDialog() const;

    // "Images (*.png *.jpg ...)" from the formats QImageReader supports.
    static QString imageNameFilter();

private:
    void finish(int result);

    QPointer<QWindow> m_parentWindow;
    QPointer<QFileDialog> m_dialog;
    Completion m_completion;
};

} // namespace qb
