#pragma once

#include <QFileDialog>
#include <QList>
#include <QUrl>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace qb {

// Qt's own file dialog choosing folders by what the person named: the folders selected in its views,
// or the names typed into its name field ("Alpha" "Beta" for several). Enter chooses the selected
// folders where several are selected; on one it opens it, as Qt's dialog does; so does Enter on a
// folder typed with a "/" at its end. While some names
// cannot be taken it stays open and says why, so nothing named is dropped without a word. With the
// desktop's own chooser (over the portal) it is a plain file dialog.
class FolderChooserDialog : public QFileDialog {
    Q_OBJECT

public:
    using Refusal = std::function<QString(const QList<QUrl>& named)>;

    explicit FolderChooserDialog(Refusal refusal, QWidget* parent = nullptr);

    // Once the dialog's own widgets are settled: several folders at a time, and names typed or chosen
    // as above.
    void chooseSeveralByName();

    // The folders it was accepted with.
    QList<QUrl> chosenFolders() const;

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* nameField() const;
    QList<QUrl> namedFolders() const;
    QList<QUrl> typedFolders() const;
    // The one folder typed with a "/" at its end, where it is one.
    std::optional<QString> folderToOpen() const;
    // What Qt writes into the name field for the folders selected in the views.
    QString selectionAsTyped() const;
    void showTypedAsSelected();

    Refusal m_refusal;
    QLabel* m_refusalLine = nullptr;
    std::optional<QList<QUrl>> m_chosen;
};

} // namespace qb
