#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace qb {

// What the image chooser shows; the caller picks the language.
struct ImagePickerRequest {
    QString title;
    QString confirmText;
    // Names the picture types in the type filter, before their patterns.
    QString filterName;
    // The folder the chooser shows first; empty leaves it to the chooser.
    QString startFolder;

    friend bool operator==(const ImagePickerRequest&, const ImagePickerRequest&) = default;
};

// Lets the user choose several image files at once. The answer comes later, once, through the
// completion: the chosen files in the chooser's order, or nothing when the user cancelled. A request
// made while one is still open is answered at once with nothing.
class ImagePicker {
public:
    using Completion = std::function<void(std::optional<QList<QUrl>> chosenFiles)>;

    virtual ~ImagePicker() = default;
    virtual void pickImages(const ImagePickerRequest& request, Completion completion) = 0;
    virtual bool isOpen() const = 0;
};

} // namespace qb
