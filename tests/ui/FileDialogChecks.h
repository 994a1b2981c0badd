#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QSettings>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUrl>

namespace qb::test {

// A home folder with a name as long as a person's often is, and Qt's remembered dialog state
// dropped, so the next file dialog's side bar shows the places of a first start: the computer and
// this home. The previous home comes back when it goes.
class LongNamedHome {
public:
    LongNamedHome()
        : m_previous(qgetenv("HOME")) {
        QDir(m_root.path()).mkdir(QStringLiteral("wenjing.zhao-design"));
        qputenv("HOME", QFile::encodeName(m_root.filePath(QStringLiteral("wenjing.zhao-design"))));
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
    }
    ~LongNamedHome() { qputenv("HOME", m_previous); }
    LongNamedHome(const LongNamedHome&) = delete;
    LongNamedHome& operator=(const LongNamedHome&) = delete;

private:
    QTemporaryDir m_root;
    QByteArray m_previous;
};

inline bool hasChinese(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

inline bool hasLatinLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter() && c.unicode() < 0x250; });
}

// Where the side bar's model keeps each place's address.
constexpr int kPlaceUrlRole = Qt::UserRole + 1;

// Every text Qt's own file dialog shows or speaks, but the names of files and folders: its title,
// labels, buttons, tips, accessible names, menu entries, type filters, column headers, places, and
// the size, type and date of each entry of the folder shown.
inline QStringList fileDialogTexts(const QFileDialog& dialog) {
    QStringList texts{dialog.windowTitle()};
    for (const auto* widget : dialog.findChildren<QWidget*>()) {
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
    }
    for (const auto* label : dialog.findChildren<QLabel*>()) {
        texts << label->text();
    }
    for (const auto* button : dialog.findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    for (const auto* action : dialog.findChildren<QAction*>()) {
        texts << action->text();
    }
    if (const auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        for (int row = 0; row < types->count(); ++row) {
            texts << types->itemText(row);
        }
    }
    if (const auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        const QAbstractItemModel* model = details->model();
        for (int column = 0; column < model->columnCount(); ++column) {
            texts << model->headerData(column, Qt::Horizontal).toString();
        }
        const QModelIndex folder = details->rootIndex();
        for (int row = 0; row < model->rowCount(folder); ++row) {
            for (int column = 1; column < model->columnCount(folder); ++column) {
                texts << model->index(row, column, folder).data().toString();
            }
        }
    }
    if (const auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"))) {
        for (int row = 0; row < sidebar->model()->rowCount(); ++row) {
            // A folder's place shows the folder's name; the others ("Computer") a text.
            const QModelIndex place = sidebar->model()->index(row, 0);
            if (place.data(kPlaceUrlRole).toUrl().toLocalFile().isEmpty()) {
                texts << place.data().toString();
            }
        }
    }
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

// The dialog's texts written in the other language: for Chinese, those with Latin letters and no
// Chinese; for English, those with Chinese.
inline QStringList foreignTexts(const QFileDialog& dialog, bool chinese) {
    QStringList foreign;
    for (const QString& text : fileDialogTexts(dialog)) {
        if (chinese ? hasLatinLetter(text) && !hasChinese(text) : hasChinese(text)) {
            foreign << text;
        }
    }
    return foreign;
}

// The file types whose text does not fit the type box, so it would run past the box's edge.
inline QStringList cutFileTypes(const QFileDialog& dialog) {
    QStringList cut;
    const auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (!types) {
        return cut;
    }
    QStyleOptionComboBox option;
    option.initFrom(types);
    const QRect field =
        types->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, types);
    for (int row = 0; row < types->count(); ++row) {
        if (types->fontMetrics().horizontalAdvance(types->itemText(row)) > field.width()) {
            cut << types->itemText(row);
        }
    }
    return cut;
}

// The side bar's places not shown whole, and a note when it scrolls sideways.
inline QStringList cutPlaces(const QFileDialog& dialog) {
    const auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    if (!sidebar) {
        return {QStringLiteral("<no side bar>")};
    }
    QStringList cut;
    for (int row = 0; row < sidebar->model()->rowCount(); ++row) {
        const QModelIndex place = sidebar->model()->index(row, 0);
        const QAbstractItemView& items = *sidebar; // its measure, public through the base
        if (items.sizeHintForIndex(place).width() > sidebar->viewport()->width()) {
            cut << QStringLiteral("%1 (%2 for %3)")
                       .arg(place.data().toString())
                       .arg(sidebar->viewport()->width())
                       .arg(items.sizeHintForIndex(place).width());
        }
    }
    if (sidebar->horizontalScrollBar()->isVisible()) {
        cut << QStringLiteral("<scrolls sideways>");
    }
    return cut;
}

} // namespace qb::test
