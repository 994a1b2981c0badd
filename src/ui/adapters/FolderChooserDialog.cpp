#include "ui/adapters/FolderChooserDialog.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qb {

namespace {

// The dialog's own file views; its side bar is a list view too and keeps single selection.
const QStringList kFileViewNames{QStringLiteral("listView"), QStringLiteral("treeView")};

// As Qt's dialog reads its name field: "Alpha" "Beta" for several, else the whole text as one name.
QStringList typedNames(const QString& text) {
    if (!text.contains(u'"')) {
        return {text};
    }
    QStringList names;
    const QStringList parts = text.split(u'"');
    for (qsizetype i = 1; i < parts.size(); i += 2) {
        if (!parts[i].isEmpty()) {
            names << parts[i];
        }
    }
    return names;
}

QString homeExpanded(const QString& name) {
    if (name == u'~' || name.startsWith(QStringLiteral("~/"))) {
        return QDir::homePath() + name.mid(1);
    }
    return name;
}

} // namespace

FolderChooserDialog::FolderChooserDialog(Refusal refusal, QWidget* parent)
    : QFileDialog(parent)
    , m_refusal(std::move(refusal)) {}

void FolderChooserDialog::chooseSeveralByName() {
    QLineEdit* field = nameField();
    auto* layout = qobject_cast<QGridLayout*>(this->layout());
    if (!field || !layout) {
        return;
    }
    for (auto* view : findChildren<QAbstractItemView*>()) {
        if (kFileViewNames.contains(view->objectName())) {
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
            view->installEventFilter(this);
        }
    }
    // Qt's own following of typed names loses some where the views show a proxy model; shown again
    // once it is done.
    connect(field, &QLineEdit::textEdited, this, [this] {
        QMetaObject::invokeMethod(this, &FolderChooserDialog::showTypedAsSelected, Qt::QueuedConnection);
    });
    m_refusalLine = new QLabel(this);
    m_refusalLine->setObjectName(QStringLiteral("folderPickerRefusal"));
    m_refusalLine->setWordWrap(true);
    m_refusalLine->hide();
    layout->addWidget(m_refusalLine, layout->rowCount(), 0, 1, layout->columnCount());
}

QList<QUrl> FolderChooserDialog::chosenFolders() const {
    return m_chosen.value_or(selectedUrls());
}

void FolderChooserDialog::accept() {
    // ".." and Enter goes up a folder in Qt's dialog.
    if (!m_refusalLine || nameField()->text() == QLatin1String("..")) {
        QFileDialog::accept();
        return;
    }
    // A folder typed with a "/" at its end is one to go into, as in a shell's completion.
    if (const std::optional<QString> folder = folderToOpen()) {
        setDirectory(*folder);
        nameField()->clear();
        m_refusalLine->hide();
        return;
    }
    const QList<QUrl> named = namedFolders();
    const QString refusal = m_refusal ? m_refusal(named) : QString();
    if (!refusal.isEmpty()) {
        m_refusalLine->setText(refusal);
        m_refusalLine->show();
        nameField()->setFocus();
        return;
    }
    m_chosen = named;
    // Qt's own accepting would take its view of the selection, which may have lost typed names.
    QDialog::accept();
}

bool FolderChooserDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* view = qobject_cast<QAbstractItemView*>(watched);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && view && view->selectionModel() &&
            view->selectionModel()->selectedRows().size() > 1) {
            accept();
            return true;
        }
    }
    return QFileDialog::eventFilter(watched, event);
}

QLineEdit* FolderChooserDialog::nameField() const {
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

QList<QUrl> FolderChooserDialog::namedFolders() const {
    const QLineEdit* field = nameField();
    const QString text = field ? field->text() : QString();
    // An empty field names the folder shown, as in Qt's dialog.
    if (text.isEmpty() || text == selectionAsTyped()) {
        return selectedUrls();
    }
    return typedFolders();
}

std::optional<QString> FolderChooserDialog::folderToOpen() const {
    const QStringList names = typedNames(nameField()->text());
    if (names.size() != 1 || !names.first().endsWith(u'/')) {
        return std::nullopt;
    }
    const QString path = QDir::cleanPath(directory().absoluteFilePath(homeExpanded(names.first())));
    return QFileInfo(path).isDir() ? std::optional(path) : std::nullopt;
}

QList<QUrl> FolderChooserDialog::typedFolders() const {
    const QLineEdit* field = nameField();
    if (!field) {
        return {};
    }
    const QDir shown = directory();
    QList<QUrl> folders;
    for (const QString& name : typedNames(field->text())) {
        folders << QUrl::fromLocalFile(QDir::cleanPath(shown.absoluteFilePath(homeExpanded(name))));
    }
    return folders;
}

QString FolderChooserDialog::selectionAsTyped() const {
    const auto* view = findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (!view || !view->selectionModel()) {
        return {};
    }
    QStringList names;
    for (const QModelIndex& index : view->selectionModel()->selectedRows()) {
        names << index.data().toString();
    }
    if (names.size() > 1) {
        for (QString& name : names) {
            name = u'"' + name + u'"';
        }
    }
    return names.join(u' ');
}

void FolderChooserDialog::showTypedAsSelected() {
    auto* view = findChild<QAbstractItemView*>(QStringLiteral("listView"));
    auto* files = findChild<QFileSystemModel*>();
    const QLineEdit* field = nameField();
    if (!view || !view->selectionModel() || !files || !field || field->text().isEmpty()) {
        return;
    }
    QItemSelection typed;
    for (const QUrl& folder : typedFolders()) {
        QModelIndex index = files->index(folder.toLocalFile());
        if (const QAbstractProxyModel* proxy = proxyModel()) {
            index = proxy->mapFromSource(index);
        }
        if (index.isValid() && index.parent() == view->rootIndex()) {
            typed.select(index, index);
        }
    }
    view->selectionModel()->select(typed, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Qt's dialog turns its button off when the first name is not a folder; ours says why instead.
    if (auto* buttons = findChild<QDialogButtonBox*>()) {
        if (QPushButton* confirm = buttons->button(QDialogButtonBox::Open)) {
            confirm->setEnabled(true);
        }
    }
}

} // namespace qb
