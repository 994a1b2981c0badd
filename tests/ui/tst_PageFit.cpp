#include "FilledWindow.h"
#include "InterfaceFixture.h"
#include "support/TestRegistry.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>

using qb::test::FilledWindow;
using qb::test::InterfaceFixture;

namespace {

constexpr int kMinimumWidth = 900;
constexpr int kMinimumHeight = 680;

// A view the person scrolls sideways: what it cuts at its sides is only out of sight.
bool scrollsSideways(const QQuickItem* item) {
    return item->inherits("QQuickFlickable") && item->property("contentWidth").toReal() > item->width() + 1;
}

// A name cut short under a tile reads whole in the tooltip the tile shows while hovered.
bool tooltipReadsWhole(const QQuickItem* text) {
    const QString shown = text->property("text").toString();
    const QQuickItem* ancestor = text->parentItem();
    for (int level = 0; ancestor && level < 3; ++level, ancestor = ancestor->parentItem()) {
        for (const QQuickItem* child : ancestor->childItems()) {
            if (QString::fromLatin1(child->metaObject()->className()).startsWith(u"HoverToolTip") &&
                child->property("text").toString().contains(shown)) {
                return true;
            }
        }
    }
    return false;
}

// Why the text does not read whole, or nothing: it is cut short with an ellipsis, or its letters run
// past a clipping item or the page area at either side.
QString cut(const QQuickItem* text, const QRectF& pageArea) {
    if (text->property("truncated").toBool() && !tooltipReadsWhole(text)) {
        return QStringLiteral("ends in an ellipsis");
    }
    const QRectF painted = text->mapRectToScene(text->boundingRect());
    // Only the sides count: what a view cuts above or below is scrolled out of sight.
    double left = pageArea.left();
    double right = pageArea.right();
    for (const QQuickItem* parent = text->parentItem(); parent; parent = parent->parentItem()) {
        if (scrollsSideways(parent)) {
            return {};
        }
        if (parent->clip()) {
            const QRectF clip = parent->mapRectToScene(parent->boundingRect());
            left = std::max(left, clip.left());
            right = std::min(right, clip.right());
        }
    }
    if (painted.left() < left - 0.5 || painted.right() > right + 0.5) {
        return QStringLiteral("runs from %1 to %2 past %3 to %4")
            .arg(painted.left())
            .arg(painted.right())
            .arg(left)
            .arg(right);
    }
    return {};
}

void collectCutTexts(const QQuickItem* item, const QRectF& pageArea, QStringList& problems) {
    if (!item->isVisible() || item->opacity() <= 0) {
        return;
    }
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
        const QString why = cut(item, pageArea);
        if (!why.isEmpty()) {
            problems << QStringLiteral("\"%1\" (%2) %3")
                            .arg(item->property("text").toString(), item->objectName(), why);
        }
    }
    for (const QQuickItem* child : item->childItems()) {
        collectCutTexts(child, pageArea, problems);
    }
}

QStringList cutTexts(InterfaceFixture& ui, const QString& page) {
    QStringList problems;
    collectCutTexts(ui.item(QStringLiteral("page.") + page), ui.sceneRect(QStringLiteral("pageArea")),
                    problems);
    return problems;
}

} // namespace

// Every page's texts read whole, in both languages, down to the window's minimum size.
class PageFitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyPageReadsWhole_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(kMinimumWidth, kMinimumHeight), QSize(1100, 760), QSize(1600, 1020)}) {
            for (const QString& page : FilledWindow::pageNames()) {
                for (const bool chinese : {false, true}) {
                    QTest::addRow("%s-%s-%dx%d", qPrintable(page), chinese ? "zh" : "en", size.width(),
                                  size.height())
                        << page << chinese << size;
                }
            }
        }
    }
    void everyPageReadsWhole() {
        QFETCH(QString, page);
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        FilledWindow filled(chinese);
        QVERIFY(filled.showPage(page, size.width(), size.height()));
        filled.ui().grab(QStringLiteral("page-fit/%1-%2-%3x%4")
                             .arg(page, chinese ? "zh" : "en")
                             .arg(size.width())
                             .arg(size.height()));
        const QStringList problems = cutTexts(filled.ui(), page);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
    }

    // Every shipped theme in the template library: its title, description and featured label read
    // whole and its icons stand in at least two columns.
    void everyThemeReadsWholeInTheTemplateLibrary_data() {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("en") << false;
        QTest::newRow("zh") << true;
    }
    void everyThemeReadsWholeInTheTemplateLibrary() {
        QFETCH(bool, chinese);
        FilledWindow filled(chinese);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(QStringLiteral("templates"), kMinimumWidth, kMinimumHeight));
        const QList<qb::EmojiThemeCategory> themes = ui.model().themes().emojiThemes();
        QVERIFY(!themes.isEmpty());
        QStringList problems;
        for (const qb::EmojiThemeCategory& theme : themes) {
            ui.model().selectEmojiTheme(theme);
            FilledWindow::settle(ui.window());
            QVERIFY(ui.isShown(QStringLiteral("templateThemeTitle")));
            QVERIFY(ui.isShown(QStringLiteral("templateThemeDescription")));
            for (const QString& text : cutTexts(ui, QStringLiteral("templates"))) {
                problems << theme.title + QStringLiteral(": ") + text;
            }
            const int columns = ui.item(QStringLiteral("templateIconGrid"))->property("width").toReal() /
                                ui.item(QStringLiteral("templateIconGrid"))->property("cellWidth").toReal();
            if (columns < 2) {
                problems << theme.title + QStringLiteral(": %1 column of icons").arg(columns);
            }
        }
        ui.model().selectEmojiTheme(themes.first());
        FilledWindow::settle(ui.window());
        ui.grab(QStringLiteral("page-fit/templates-first-theme-%1-900x680").arg(chinese ? "zh" : "en"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
    }
};

QB_REGISTER_TEST(PageFitTest);
#include "tst_PageFit.moc"
