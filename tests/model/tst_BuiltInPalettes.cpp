/*
 * Checks the table of built-in palettes: its contents by category, its completeness in both
 * languages, and the choice of which palette is featured. The tests fetch a list for a category or
 * for the whole table, in the language of a fixture, and compare IDs, because titles and colour
 * names change with the language while IDs and hexes do not. The featured palette and the
 * secondary ones are worked out from the list being shown and an optional focused ID, and together
 * they must make up that list again.
 */
#include "model/BuiltInPalettes.h"
#include "support/LanguageFixture.h"
#include "support/TestRegistry.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace qb;

namespace {

QStringList idsOf(const QList<HomeRecommendedPaletteTemplate>& palettes) {
    QStringList ids;
    for (const HomeRecommendedPaletteTemplate& palette : palettes) {
        ids.append(palette.id);
    }
    return ids;
}

bool hasHan(const QString& text) {
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return han.match(text).hasMatch();
}

} // namespace

// Test columns are stored through Qt's metatype system, to which this makes the enum known. It
// stands outside any namespace because the macro specialises a template of Qt's.
Q_DECLARE_METATYPE(HomePaletteCategory)

class BuiltInPalettesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void categoriesHoldTheirCounts_data() {
        QTest::addColumn<HomePaletteCategory>("category");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("english");
        // The four counts, 12 + 13 + 11 + 7, add up to the 43 palettes that the next test expects
        // in the whole table. Moving a palette to another category changes two rows.
        QTest::newRow("morandi") << HomePaletteCategory::morandi << 12 << "neutral-del-rio"
                                 << "Soft Morandi";
        QTest::newRow("business") << HomePaletteCategory::business << 13 << "cadet-blue-gray"
                                  << "Urban Business";
        QTest::newRow("warm") << HomePaletteCategory::warm << 11 << "rodeo-earth"
                              << "Amber Warmth";
        QTest::newRow("cool") << HomePaletteCategory::cool << 7 << "lotus-night"
                              << "Dusky Cools";
    }
    void categoriesHoldTheirCounts() {
        QFETCH(HomePaletteCategory, category);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, english);
        // A fixture made without arguments gives the English titles that the rows expect.
        test::LanguageFixture language;
        QCOMPARE(builtinpalettes::categoryCount(category), count);
        const QList<HomeRecommendedPaletteTemplate> shown = builtinpalettes::inCategory(category, language);
        QCOMPARE(shown.size(), count);
        QCOMPARE(shown.first().id, first);
        // firstID() needs no language and must name the same palette that heads the list. The
        // expected ID is wrapped because QCOMPARE takes two values of one type.
        QCOMPARE(builtinpalettes::firstID(category), std::optional<QString>(first));
        QCOMPARE(builtinpalettes::categoryTitle(category, language), english);
        // The category must survive being turned into its raw value and back.
        QCOMPARE(fromRawValue<HomePaletteCategory>(rawValue(category)), std::optional(category));
    }

    // Colours are known by their hex: every one of the 215 is a distinct "#RRGGBB" in upper case,
    // and each language gives every text of its own.
    void tableIsCompleteInBothLanguages() {
        test::LanguageFixture english;
        test::LanguageFixture chinese(QStringLiteral("chinese"));
        const QList<HomeRecommendedPaletteTemplate> en = builtinpalettes::all(english);
        const QList<HomeRecommendedPaletteTemplate> zh = builtinpalettes::all(chinese);
        QCOMPARE(en.size(), 43);
        const QStringList ids = idsOf(en);
        // With the IDs known to be in the same order, row can index both lists below and mean the
        // same palette.
        QCOMPARE(idsOf(zh), ids);
        // A repeated ID would collapse in the set and leave fewer than 43.
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 43);

        static const QRegularExpression hexPattern(QStringLiteral("^#[0-9A-F]{6}$"));
        QSet<QString> hexes;
        for (qsizetype row = 0; row < en.size(); ++row) {
            QCOMPARE(en[row].category, zh[row].category);
            QVERIFY2(!hasHan(en[row].title) && !en[row].title.isEmpty(), qPrintable(en[row].id));
            QVERIFY2(hasHan(zh[row].title) && hasHan(zh[row].style), qPrintable(en[row].id));
            QVERIFY2(!en[row].style.isEmpty(), qPrintable(en[row].id));
            // A failed QCOMPARE leaves the test, so the loop below reads five English swatches
            // only when there are five.
            QCOMPARE(en[row].swatches.size(), 5);
            for (qsizetype slot = 0; slot < 5; ++slot) {
                const QString& hex = en[row].swatches[slot].hex;
                QVERIFY2(hexPattern.match(hex).hasMatch(), qPrintable(hex));
                // A colour keeps its hex in both languages; only the name beside it may differ.
                QCOMPARE(zh[row].swatches[slot].hex, hex);
                QVERIFY2(hasHan(zh[row].swatches[slot].name), qPrintable(hex));
                QVERIFY2(!hasHan(en[row].swatches[slot].name) && !en[row].swatches[slot].name.isEmpty(),
                         qPrintable(hex));
                hexes.insert(hex);
            }
        }
        // 43 palettes of five colours give 215, so a single hex used twice, even in two different
        // palettes, would bring the set below that.
        QCOMPARE(hexes.size(), 215);
        // The extra parentheses are needed because the preprocessor would take the comma inside
        // the braces as one between macro arguments.
        QCOMPARE(en.first().swatches.first(), (ColorSwatch{"Del Rio", "#A38F86"}));
        QCOMPARE(zh.first().swatches.first(), (ColorSwatch{"德尔里奥棕灰", "#A38F86"}));
        QCOMPARE(zh.first().title, QStringLiteral("暖石米灰"));
    }

    void featuredAndSecondaryFollowTheFocus_data() {
        QTest::addColumn<HomePaletteCategory>("category");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("featured");
        QTest::addColumn<int>("secondaryCount");
        QTest::addColumn<QString>("firstSecondary");
        // A null QString stands for no focus, and the first palette of the category is then
        // featured. The secondary count is always one less than the category's, here 12 - 1 = 11.
        QTest::newRow("start") << HomePaletteCategory::morandi << QString() << "neutral-del-rio" << 11
                               << "sage-cascade";
        QTest::newRow("cool") << HomePaletteCategory::cool << "lotus-night"
                              << "lotus-night" << 6 << "maastricht-porcelain";
        QTest::newRow("business") << HomePaletteCategory::business << "cadet-blue-gray"
                                  << "cadet-blue-gray" << 12 << "emerald-gilded";
        // The earlier featured palette goes back to its own place among the others.
        QTest::newRow("focused secondary") << HomePaletteCategory::morandi << "morandi-mist"
                                           << "morandi-mist" << 11 << "neutral-del-rio";
        // This ID belongs to morandi, so it is not in the list shown for cool. The focus is
        // ignored and the first palette is featured, as if nothing were focused.
        QTest::newRow("focus of another category") << HomePaletteCategory::cool << "neutral-del-rio"
                                                   << "lotus-night" << 6 << "maastricht-porcelain";
    }
    void featuredAndSecondaryFollowTheFocus() {
        QFETCH(HomePaletteCategory, category);
        QFETCH(QString, focused);
        QFETCH(QString, featured);
        QFETCH(int, secondaryCount);
        QFETCH(QString, firstSecondary);
        test::LanguageFixture language;
        const QList<HomeRecommendedPaletteTemplate> shown = builtinpalettes::inCategory(category, language);
        // Tests for null and not for empty, matching the QString() of the "start" row.
        const std::optional<QString> focus = focused.isNull() ? std::nullopt : std::optional(focused);
        QCOMPARE(builtinpalettes::featured(shown, focus)->id, featured);
        // The same list and focus go to both functions; given different ones, the featured palette
        // could turn up among the others or be missing from both.
        const QStringList rest = idsOf(builtinpalettes::secondary(shown, focus));
        QCOMPARE(rest.size(), secondaryCount);
        QCOMPARE(rest.first(), firstSecondary);
        QVERIFY(!rest.contains(featured));
    }

    void nothingShownFeaturesNothing() {
        // An empty list gives no featured palette even when a focus is given, so callers have to
        // check the result before using it.
        QVERIFY(!builtinpalettes::featured({}, QStringLiteral("lotus-night")));
        QVERIFY(builtinpalettes::secondary({}, std::nullopt).isEmpty());
    }
};

QB_REGISTER_TEST(BuiltInPalettesTest);
#include "tst_BuiltInPalettes.moc"
