/*
 * Clicks through the pages of gradient templates and recommended palettes and checks what reaches
 * the model. Each test builds its own InterfaceFixture over one page file, sets the gradient mode
 * and style where it needs them, clicks items by objectName, and reads the result from the model
 * or from the items shown. The lists the pages offer come from properties of the workbench object,
 * so expected values are read there and not written into the tests. The last test only takes
 * pictures, one for each category and language.
 */
#include "InterfaceFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

using qb::HomeGradientConfiguration;
using qb::HomeGradientStyle;
using qb::test::InterfaceFixture;

namespace {

// QB_SOURCE_DIR must be a string literal, as it is joined to the rest of the path at compile time.
// The pages are read from the source tree, so the tests need it at run time.
InterfaceFixture::Options page(const char* file, bool chinese) {
    InterfaceFixture::Options options;
    options.chinese = chinese;
    options.pageFile = QStringLiteral(QB_SOURCE_DIR "/tests/ui/pages/") + QLatin1String(file);
    return options;
}

// The first card of the list that is not the gradient in force.
QVariantMap firstInactive(QObject* workbench, const char* list) {
    // An entry without "isActive" counts as inactive, since an invalid QVariant converts to false.
    for (const QVariant& entry : workbench->property(list).toList()) {
        if (!entry.toMap().value(QStringLiteral("isActive")).toBool()) {
            return entry.toMap();
        }
    }
    // Reached when the list is empty, missing or wholly active; the id read from the map is then
    // empty and the card name stops at "templateCard_".
    return {};
}

// Searches all descendants, and the first one with the name decides. A missing item or child gives
// false, the same as a hidden one. isVisible() also takes hidden parents into account.
bool shownInside(InterfaceFixture& ui, const QString& objectName, const QString& child) {
    QQuickItem* item = ui.item(objectName);
    if (!item) {
        return false;
    }
    for (QQuickItem* found : item->findChildren<QQuickItem*>()) {
        if (found->objectName() == child) {
            return found->isVisible();
        }
    }
    return false;
}

} // namespace

class RecommendedTemplatesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A template card loads its gradient through the model and shows as the active one; a linear
    // template keeps the direction in force.
    void choosingATemplateLoadsIt_data() {
        // "style" goes to the model, while "list" is the name of the workbench property holding
        // the templates of that style.
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("list");
        QTest::newRow("linear") << "linear"
                                << "linearTemplates";
        QTest::newRow("diffuse") << "diffuse"
                                 << "diffuseTemplates";
    }
    void choosingATemplateLoadsIt() {
        QFETCH(QString, style);
        QFETCH(QString, list);
        InterfaceFixture ui(page("GradientWorkbenchPage.qml", false));
        ui.model().useHomeGradientMode(false);
        ui.model().updateHomeGradientStyle(style);
        // Sets a known direction before the click; the check after it expects this one for both
        // rows, diffuse as well as linear.
        ui.model().updateHomeGradientDirection(QStringLiteral("leftToRight"));
        QVERIFY(ui.show(1600, 1020));
        QObject* workbench = ui.model().homeWorkbench();
        // Read before the click, because afterwards this card is the active one and the search
        // would pass over it. The temporary from toLatin1() lives until the call has returned, so
        // the pointer stays valid.
        const QVariantMap entry = firstInactive(workbench, list.toLatin1().constData());
        const QString card = QStringLiteral("templateCard_") + entry.value(QStringLiteral("id")).toString();
        // The mark must be absent first, or finding it after the click would show nothing.
        QVERIFY(!shownInside(ui, card, QStringLiteral("activeMark")));

        ui.click(card);
        const HomeGradientConfiguration& home = ui.model().home().homeGradientConfiguration();
        QCOMPARE(home.style,
                 style == QStringLiteral("diffuse") ? HomeGradientStyle::diffuse : HomeGradientStyle::linear);
        QCOMPARE(home.direction, qb::HomeGradientDirection::leftToRight);
        QVERIFY(ui.model().statusMessage().contains(entry.value(QStringLiteral("title")).toString()));
        // The model is checked directly after the click, but the mark is polled, as the page may
        // take a moment to show the change.
        QTRY_VERIFY(shownInside(ui, card, QStringLiteral("activeMark")));
    }

    // A palette colour becomes the home colour in solid colouring, and replaces only the selected
    // stop while the gradient is in force.
    void choosingAPaletteColourUsesIt() {
        InterfaceFixture ui(page("RecommendedPalettesPage.qml", false));
        QVERIFY(ui.show(900, 680));
        QObject* workbench = ui.model().homeWorkbench();
        const QVariantList swatches =
            workbench->property("featuredPalette").toMap().value("swatches").toList();
        // The clicks below use swatches 2 and 3, counted from 0, so the size is checked before
        // indexing.
        QVERIFY(swatches.size() == 5);

        ui.click(QStringLiteral("featuredColor2"));
        QCOMPARE(ui.model().home().homeSwatch().hex, swatches[2].toMap().value("hex").toString());

        ui.model().useHomeGradientMode(false);
        // Selects the second stop: the click on colour 3 must then change stop 1 and leave stop 0
        // alone.
        workbench->setProperty("selectedStopIndex", 1);
        // A copy of the text, not a reference into the configuration, so it keeps the value from
        // before the click.
        const QString firstStop = ui.model().home().homeGradientConfiguration().swatches[0].hex;
        ui.click(QStringLiteral("featuredColor3"));
        const HomeGradientConfiguration& home = ui.model().home().homeGradientConfiguration();
        QCOMPARE(home.swatches[1].hex, swatches[3].toMap().value("hex").toString());
        QCOMPARE(home.swatches[0].hex, firstStop);
    }

    // Every category of the three collections, both languages.
    void grabs_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("chinese");
        // Two languages times three groups of four categories make 24 rows. The group leads the
        // tag because "warm" occurs twice: "linear-warm-english" and "palettes-warm-english" stay
        // distinct.
        for (const bool chinese : {false, true}) {
            const char* language = chinese ? "chinese" : "english";
            for (const char* category : {"soft", "garden", "warm", "night"}) {
                QTest::addRow("linear-%s-%s", category, language) << "GradientWorkbenchPage.qml"
                                                                  << "linear" << category << chinese;
            }
            for (const char* category : {"airy", "candy", "oriental", "deep"}) {
                QTest::addRow("diffuse-%s-%s", category, language) << "GradientWorkbenchPage.qml"
                                                                   << "diffuse" << category << chinese;
            }
            for (const char* category : {"morandi", "business", "warm", "cool"}) {
                // The empty style marks the palettes page; grabs() uses it to skip the style
                // update and to choose the window size and the chip name.
                QTest::addRow("palettes-%s-%s", category, language) << "RecommendedPalettesPage.qml"
                                                                    << "" << category << chinese;
            }
        }
    }
    void grabs() {
        QFETCH(QString, file);
        QFETCH(QString, style);
        QFETCH(QString, category);
        QFETCH(bool, chinese);
        InterfaceFixture ui(page(file.toLatin1().constData(), chinese));
        ui.model().useHomeGradientMode(false);
        if (!style.isEmpty()) {
            ui.model().updateHomeGradientStyle(style);
        }
        QVERIFY(ui.show(style.isEmpty() ? 900 : 1600, style.isEmpty() ? 680 : 1020));
        // The row "palettes-cool-english" clicks "paletteCategory_cool", and "linear-soft-english"
        // clicks "templateCategory_soft".
        const QString chip = style.isEmpty() ? QStringLiteral("paletteCategory_") + category
                                             : QStringLiteral("templateCategory_") + category;
        ui.click(chip);
        // Gives the page time to show the chosen category before the picture is taken.
        QTest::qWait(50);
        // The row's tag makes the name unique, as in "recommended-diffuse-airy-chinese", so no row
        // overwrites the picture of another.
        ui.grab(QStringLiteral("recommended-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
    }
};

QB_REGISTER_TEST(RecommendedTemplatesTest);
#include "tst_RecommendedTemplates.moc"
