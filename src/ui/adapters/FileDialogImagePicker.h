#pragma once

#include "platform/desktop/ImagePicker.h"

#include "ui/adapters/FileDialogSession.h"

#include <QObject>

class QFileDialog;
class QWindow;

namespace qb {

// The image chooser as a file dialog that takes several existing files, filtered to the picture
// formats this Qt build can read. It is window-modal on the parent window and answers when it closes.
class FileDialogImagePicker : public QObject, public ImagePicker {
    Q_OBJECT

public:
    explicit FileDialogImagePicker(QObject* parent = nullptr);

    // The window the dialog blocks while it is open; without one it blocks the whole application.
    void setParentWindow(QWindow* window) { m_session.setParentWindow(window); }

    void pickImages(const ImagePickerRequest& request, Completion completion) override;
    bool isOpen() const override { return m_session.isOpen(); }

    // The dialog while it is open, for tests that answer it like a person would.
    QFileDialog* openDialog() const { return m_session.openDialog(); }

    // "<name> (*.png *.jpg ...)" from the formats QImageReader supports.
    static QString imageNameFilter(const QString& name);

private:
    FileDialogSession m_session;
};

} // namespace qb
