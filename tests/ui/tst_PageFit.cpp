#include "FilledWindow.h"
#include "InterfaceFixture.h"
#include "appmodel/home/HomeWorkbenchState.h"
#include "model/BuiltInPalettes.h"
#include "model/DiffuseGradientTemplates.h"
#include "model/LinearGradientTemplates.h"
#include "support/TestRegistry.h"
#include "ui/controls/KeyGroup.h"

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

// Why the text does not read whole, or nothing: it is cut short with an ellipsis (a tooltip that
// reads whole does not make up for it), its letters run past its own width into what lies beside it
// (a word too long for a wrapping text's line), or past a clipping item or the page area at either
// side.
QString cut(const QQuickItem* text, const QRectF& pageArea) {
    if (text->property("truncated").toBool()) {
        return QStringLiteral("ends in an ellipsis");
    }
    const double contentWidth = text->property("contentWidth").toReal();
    if (contentWidth > text->width() + 0.5) {
        return QStringLiteral("is %1 wide in a box %2 wide").arg(contentWidth).arg(text->width());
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

bool isCue(const QQuickItem* item) {
    return item->objectName() == u"scrollHintCue" || item->objectName() == u"templateApplyScrollCue";
}

// The "more below" cues that show: their rectangles in the window.
void collectCues(const QQuickItem* item, QList<QRectF>& cues) {
    if (!item->isVisible() || item->opacity() <= 0) {
        return;
    }
    if (isCue(item)) {
        cues << item->mapRectToScene(item->boundingRect());
    }
    for (const QQuickItem* child : item->childItems()) {
        collectCues(child, cues);
    }
}

// Where the text's letters show in the window: its painted lines, as far as the views and clipping
// items around it let them show.
QRectF shownLetters(const QQuickItem* text) {
    const double width = text->property("contentWidth").toReal();
    const double height = text->property("contentHeight").toReal();
    const int alignment = text->property("horizontalAlignment").toInt();
    const double left = alignment == Qt::AlignHCenter ? (text->width() - width) / 2
                        : alignment == Qt::AlignRight ? text->width() - width
                                                      : 0;
    const int vertical = text->property("verticalAlignment").toInt();
    const double top = vertical == Qt::AlignVCenter  ? (text->height() - height) / 2
                       : vertical == Qt::AlignBottom ? text->height() - height
                                                     : 0;
    QRectF shown = text->mapRectToScene(QRectF(left, top, width, height));
    for (const QQuickItem* parent = text->parentItem(); parent; parent = parent->parentItem()) {
        if (parent->clip()) {
            shown &= parent->mapRectToScene(parent->boundingRect());
        }
    }
    return shown;
}

void collectCutTexts(const QQuickItem* item, const QRectF& pageArea, const QList<QRectF>& cues,
                     QStringList& problems) {
    if (!item->isVisible() || item->opacity() <= 0 || isCue(item)) {
        return;
    }
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
        QString why = cut(item, pageArea);
        const QRectF letters = shownLetters(item);
        for (const QRectF& cue : cues) {
            if (why.isEmpty() && !letters.isEmpty() && letters.intersects(cue)) {
                why = QStringLiteral("lies under the \"more below\" cue");
            }
        }
        if (!why.isEmpty()) {
            problems << QStringLiteral("\"%1\" (%2) %3")
                            .arg(item->property("text").toString(), item->objectName(), why);
        }
    }
    for (const QQuickItem* child : item->childItems()) {
        collectCutTexts(child, pageArea, cues, problems);
    }
}

// The longest of the texts, by characters.
template <typename T, typename Text> const T& longest(const QList<T>& items, Text text) {
    return *std::max_element(items.begin(), items.end(),
                             [&](const T& a, const T& b) { return text(a).size() < text(b).size(); });
}

// Puts the home page into a state of the test rows: "solid" as it starts, "gradient", "diffuse",
// "restore", or the built-in palette, colour or gradient with the longest name in force.
void putHomeInState(InterfaceFixture& ui, const QString& state) {
    qb::AppModel& model = ui.model();
    qb::HomeWorkbenchState& workbench = *model.homeWorkbench();
    const qb::AppLanguage& language = ui.language();
    const auto focus = [&](const qb::HomeRecommendedPaletteTemplate& palette) {
        workbench.selectPaletteCategory(qb::rawValue(palette.category));
        workbench.focusPalette(palette.id);
    };
    const QList<qb::HomeRecommendedPaletteTemplate> palettes = qb::builtinpalettes::all(language);
    if (state == u"gradient" || state == u"diffuse" || state == u"longest-linear" ||
        state == u"longest-diffuse") {
        model.useHomeGradientMode(false);
    }
    if (state == u"diffuse" || state == u"longest-diffuse") {
        model.updateHomeGradientStyle(QStringLiteral("diffuse"));
    }
    if (state == u"restore") {
        model.toggleMode();
    } else if (state == u"longest-palette") {
        focus(longest(palettes, [](const auto& palette) { return palette.title; }));
    } else if (state == u"longest-colour") {
        const auto& palette = longest(palettes, [&](const auto& p) {
            return language.localizedSwatchName(
                longest(p.swatches, [&](const auto& s) { return language.localizedSwatchName(s); }));
        });
        focus(palette);
        const auto& swatch =
            longest(palette.swatches, [&](const auto& s) { return language.localizedSwatchName(s); });
        workbench.applySwatch(
            QVariantMap{{QStringLiteral("name"), swatch.name}, {QStringLiteral("hex"), swatch.hex}});
    } else if (state == u"longest-linear") {
        const auto rows = qb::lineargradienttemplates::all(language);
        const auto& row = longest(rows, [](const auto& t) { return t.title; });
        workbench.selectLinearCategory(qb::rawValue(row.category));
        workbench.applyLinearTemplate(row.id);
    } else if (state == u"longest-diffuse") {
        const auto rows = qb::diffusegradienttemplates::all(language);
        const auto& row = longest(rows, [](const auto& t) { return t.title; });
        workbench.selectDiffuseCategory(qb::rawValue(row.category));
        workbench.applyDiffuseTemplate(row.id);
    }
}

// The views of the page that scroll up and down, outermost first.
void collectScrollingViews(QQuickItem* item, QList<QQuickItem*>& views) {
    if (!item->isVisible()) {
        return;
    }
    if (item->inherits("QQuickFlickable") && item->property("contentHeight").toReal() > item->height() + 1) {
        views << item;
    }
    for (QQuickItem* child : item->childItems()) {
        collectScrollingViews(child, views);
    }
}

bool isKeyGroup(const QQuickItem* item) {
    const auto* marks = qobject_cast<qb::KeyGroup*>(qmlAttachedPropertiesObject<qb::KeyGroup>(item, false));
    return marks && marks->isGroup();
}

// A strip of like items (a key group) that scrolls sideways, as a shelf of cards does.
bool isStripOfLikeItems(const QQuickItem* view) {
    if (isKeyGroup(view)) {
        return true;
    }
    const auto* content = view->property("contentItem").value<QQuickItem*>();
    const QList<QQuickItem*> rows = content ? content->childItems() : QList<QQuickItem*>();
    return std::any_of(rows.begin(), rows.end(), isKeyGroup);
}

// The views of the page that scroll sideways, other than strips of like items: the page, its columns
// and panels never do.
void collectSidewaysViews(const QQuickItem* item, QStringList& views) {
    if (!item->isVisible()) {
        return;
    }
    if (scrollsSideways(item) && !isStripOfLikeItems(item)) {
        views << QStringLiteral("%1 (%2 wide, shows %3)")
                     .arg(item->objectName())
                     .arg(item->property("contentWidth").toReal())
                     .arg(item->width());
    }
    for (const QQuickItem* child : item->childItems()) {
        collectSidewaysViews(child, views);
    }
}

// What does not read whole on the page, and what scrolls sideways there.
QStringList cutTexts(InterfaceFixture& ui, const QString& page) {
    QStringList problems;
    QQuickItem* pageItem = ui.item(QStringLiteral("page.") + page);
    QList<QRectF> cues;
    collectCues(pageItem, cues);
    collectCutTexts(pageItem, ui.sceneRect(QStringLiteral("pageArea")), cues, problems);
    QStringList sideways;
    collectSidewaysViews(pageItem, sideways);
    for (const QString& view : sideways) {
        problems << QStringLiteral("scrolls sideways: ") + view;
    }
    return problems;
}

} // namespace

// Every page's texts read whole, in both languages, down to the window's minimum size; no "more below"
// cue lies over any of them, and nothing scrolls sideways but strips of like items.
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

    // Wherever a view of a page is scrolled, its "more below" cue lies over none of its texts.
    void noCueLiesOverTextAnywhereAlongAView_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("chinese");
        for (const QString& page : FilledWindow::pageNames()) {
            for (const bool chinese : {false, true}) {
                QTest::addRow("%s-%s-%dx%d", qPrintable(page), chinese ? "zh" : "en", kMinimumWidth,
                              kMinimumHeight)
                    << page << chinese;
            }
        }
    }
    void noCueLiesOverTextAnywhereAlongAView() {
        QFETCH(QString, page);
        QFETCH(bool, chinese);
        FilledWindow filled(chinese);
        QVERIFY(filled.showPage(page, kMinimumWidth, kMinimumHeight));
        QList<QQuickItem*> views;
        collectScrollingViews(filled.page(page), views);
        QStringList problems;
        for (QQuickItem* view : views) {
            const double end = view->property("contentHeight").toReal() - view->height();
            for (double y = 0; y < end + 30; y += 30) {
                view->setProperty("contentY", std::min(y, end));
                QCoreApplication::processEvents();
                for (const QString& problem : cutTexts(filled.ui(), page)) {
                    if (problem.endsWith(QStringLiteral("cue"))) {
                        problems
                            << QStringLiteral("%1 at %2: %3").arg(view->objectName()).arg(y).arg(problem);
                    }
                }
            }
            view->setProperty("contentY", 0);
        }
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
    }

    // Home in each of its modes and with the longest built-in names in force, in both languages and at
    // the three sizes: its texts read whole while the action's status line shows, and after it is gone.
    void everyHomeStateReadsWhole_data() {
        FilledWindow::addRowsOf("state",
                                {"gradient", "diffuse", "restore", "longest-palette", "longest-colour",
                                 "longest-linear", "longest-diffuse"},
                                {QSize(kMinimumWidth, kMinimumHeight), QSize(1100, 760), QSize(1600, 1020)});
    }
    void everyHomeStateReadsWhole() {
        QFETCH(QString, state);
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        FilledWindow filled(chinese);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(QStringLiteral("home"), size.width(), size.height()));
        putHomeInState(ui, state);
        FilledWindow::settle(ui.window());
        const QString name = QStringLiteral("page-fit/home-%1-%2-%3x%4")
                                 .arg(state, chinese ? "zh" : "en")
                                 .arg(size.width())
                                 .arg(size.height());
        ui.grab(name + QStringLiteral("-status"));
        QStringList problems = cutTexts(ui, QStringLiteral("home"));
        ui.model().statusLine().clearNow();
        FilledWindow::settle(ui.window());
        ui.grab(name);
        problems << cutTexts(ui, QStringLiteral("home"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
    }

    // The template library with its longest theme title, in both languages at the three sizes.
    void longestThemeReadsWhole_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(kMinimumWidth, kMinimumHeight), QSize(1100, 760), QSize(1600, 1020)}) {
            for (const bool chinese : {false, true}) {
                QTest::addRow("%s-%dx%d", chinese ? "zh" : "en", size.width(), size.height())
                    << chinese << size;
            }
        }
    }
    void longestThemeReadsWhole() {
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        FilledWindow filled(chinese);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(QStringLiteral("templates"), size.width(), size.height()));
        const QList<qb::EmojiThemeCategory> themes = ui.model().themes().emojiThemes();
        QVERIFY(!themes.isEmpty());
        ui.model().selectEmojiTheme(
            longest(themes, [](const qb::EmojiThemeCategory& theme) { return theme.title; }));
        FilledWindow::settle(ui.window());
        ui.grab(QStringLiteral("page-fit/templates-longest-theme-%1-%2x%3")
                    .arg(chinese ? "zh" : "en")
                    .arg(size.width())
                    .arg(size.height()));
        const QStringList problems = cutTexts(ui, QStringLiteral("templates"));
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

QB_REGISTER_TEST(PageFitTest, 3);
#include "tst_PageFit.moc"
