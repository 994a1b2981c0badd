#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace qb {

// What the folder chooser shows; the caller picks the language.
struct FolderPickerRequest {
    QString title;
    QString message;
    QString confirmText;
    // The folder the chooser shows first; empty leaves it to the chooser.
    QString startFolder;
    // Why some of the folders a person named cannot be taken, worded for them; the chooser stays open
    // and shows it. Empty, or no check, takes them all.
    std::function<QString(const QList<QUrl>& named)> refusal;

    // Alike when they show alike; the check is not compared.
    friend bool operator==(const FolderPickerRequest& a, const FolderPickerRequest& b) {
        return a.title == b.title && a.message == b.message && a.confirmText == b.confirmText &&
               a.startFolder == b.startFolder;
    }
};

// Lets the user choose several folders at once. The answer comes later, once, through the completion:
// the chosen folders, or nothing when the user cancelled. A request made while one is still open is
// answered at once with nothing, so each request gets exactly one answer.
class FolderPicker {
public:
    using Completion = std::function<void(std::optional<QList<QUrl>> chosenFolders)>;

    virtual ~FolderPicker() = default;
    virtual void pickFolders(const FolderPickerRequest& request, Completion completion) = 0;
    virtual bool isOpen() const = 0;
};

} // namespace qb
