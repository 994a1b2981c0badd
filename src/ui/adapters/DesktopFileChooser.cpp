#include "ui/adapters/DesktopFileChooser.h"

#include "ui/adapters/LocalizedFileColumns.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>

namespace qb::filechooser {

namespace {

// Room beside a button's text for its frame, as the style draws it at any font size.
constexpr int kButtonTextMargin = 32;
// Wide enough for the detail view's four columns with a date in either language.
constexpr QSize kOwnDialogSize(880, 540);
// Room beside the widest place for the side bar's frame and a little air.
constexpr int kSidebarMargin = 12;

void fitButtons(QFileDialog& dialog) {
    // The button box sizes its buttons for the Latin texts it starts with; a Chinese text set later
    // is drawn with a wider fallback font.
    for (auto* button : dialog.findChild<QDialogButtonBox*>()->findChildren<QPushButton*>()) {
        const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
        button->setMinimumWidth(std::max(button->minimumWidth(), textWidth + kButtonTextMargin));
    }
}

void fitColumns(QFileDialog& dialog) {
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column) {
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
    }
}

// Qt gives the side bar about 70 pixels, which cuts every place but the shortest; as wide as its
// widest place instead, which the splitter keeps however the dialog is resized or was left last time.
void fitSidebar(QFileDialog& dialog) {
    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (!sidebar || !splitter) {
        return;
    }
    const int widest = sidebar->sizeHintForColumn(0);
    sidebar->setMinimumWidth(widest + 2 * sidebar->frameWidth() + kSidebarMargin);
    const int sidebarIndex = splitter->indexOf(sidebar);
    for (int index = 0; index < splitter->count(); ++index) {
        splitter->setStretchFactor(index, index == sidebarIndex ? 0 : 1);
    }
}

} // namespace

bool portalChooserWanted(const QString& platformTheme, bool inSandbox) {
    static const QStringList kPortalThemes{QStringLiteral("xdgdesktopportal"), QStringLiteral("flatpak"),
                                           QStringLiteral("snap")};
    return inSandbox || kPortalThemes.contains(platformTheme.trimmed().toLower());
}

bool portalChooserWanted() {
    const bool inSandbox =
        QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP");
    return portalChooserWanted(qEnvironmentVariable("QT_QPA_PLATFORMTHEME"), inSandbox);
}

void chooseImplementation(QFileDialog& dialog) {
    // Anywhere else the desktop's own dialog (GTK's, KDE's) would take one folder at a time and none
    // of the message; Qt's dialog does both.
    dialog.setOption(QFileDialog::DontUseNativeDialog, !portalChooserWanted());
}

bool usesOwnWidgets(const QFileDialog& dialog) {
    return dialog.findChild<QDialogButtonBox*>() != nullptr;
}

void prepareOwnWidgets(QFileDialog& dialog) {
    if (!usesOwnWidgets(dialog)) {
        return;
    }
    // First: the views take the new model, and their header with it.
    dialog.setProxyModel(new LocalizedFileColumns(&dialog));
    fitButtons(dialog);
    fitColumns(dialog);
    fitSidebar(dialog);
    dialog.resize(dialog.size().expandedTo(kOwnDialogSize));
}

} // namespace qb::filechooser
