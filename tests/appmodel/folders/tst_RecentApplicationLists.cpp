/*
 * Checks the lists of recently applied swatches, styles, gradients and emoji icons. Each function
 * takes a list and an entry and returns a new list with the entry in front, any matching older one
 * gone, and the tail cut at the limit. What differs between the kinds, and what the tests pin
 * down, is when two entries match.
 */
#include "appmodel/folders/RecentApplicationLists.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;
using namespace qb::recentlists;

namespace {

// Each swatch uses its hex value as its name too, so two gradients built from the same pair of
// colours are equal.
HomeGradientConfiguration twoColours(const QString& first, const QString& second) {
    HomeGradientConfiguration gradient = HomeGradientConfiguration::defaultConfiguration();
    gradient.swatches = {{first, first}, {second, second}};
    return gradient;
}

// Everything but the colour and the shape is fixed, so two records made here differ in look only
// by these arguments. The gradient is always passed in, whether or not the shape keeps it.
RecentStyleRecord style(const QString& hex, FolderShapeOption shape = FolderShapeOption::classic) {
    return makeStyleRecord({"any", hex}, twoColours("#111111", "#222222"), shape, FolderMaterialOption::pearl,
                           FolderBorderOption::fine, FolderDecorationOption::none, {});
}

} // namespace

class RecentApplicationListsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void swatchesMatchOnNameAndHexExactly() {
        const ColorSwatch rose{"Rose", "#B67A94"};
        QList<ColorSwatch> list = withAppliedSwatch({}, {"Sky", "#87CEEB"});
        list = withAppliedSwatch(list, rose);
        // Sky is applied a second time, so it moves back to the front instead of appearing twice.
        list = withAppliedSwatch(list, {"Sky", "#87CEEB"});
        QCOMPARE(list, (QList<ColorSwatch>{{"Sky", "#87CEEB"}, rose}));
        // Neither entry matches an older one: the first shares only its hex value with Rose, the
        // second only its name, since the letter case of the hex differs. That makes 4 swatches.
        list = withAppliedSwatch(list, {"Other", "#B67A94"});
        list = withAppliedSwatch(list, {"Rose", "#b67a94"});
        QCOMPARE(list.size(), 4);
    }

    void listsKeepTheirLimitNewestFirst() {
        QList<RecentStyleRecord> styles;
        QStringList icons;
        // Adds entries 0 to 18, one more than the 18 that are kept, so entry 0 drops out. The
        // number is written as two decimal digits: 18 gives "#000018", and the oldest left is
        // "#000001".
        for (int i = 0; i < 19; ++i) {
            styles =
                withStyleRecord(styles, style(QStringLiteral("#0000%1").arg(i, 2, 10, QLatin1Char('0'))));
            icons = withEmojiIcon(icons, QString::number(i));
        }
        QCOMPARE(styles.size(), 18);
        QCOMPARE(styles.first().colorHex, QStringLiteral("#000018"));
        QCOMPARE(styles.last().colorHex, QStringLiteral("#000001"));
        QCOMPARE(icons.size(), 18);
        QCOMPARE(icons.first(), QStringLiteral("18"));
        // "5" is still in the list, so it moves to the front and nothing is pushed out.
        icons = withEmojiIcon(icons, "5");
        QCOMPARE(icons.size(), 18);
        QCOMPARE(icons.first(), QStringLiteral("5"));
        QCOMPARE(icons.count("5"), 1);
    }

    void stylesMatchOnLookNotOnIdOrLetterCase() {
        const RecentStyleRecord lower = style("#abcdef");
        QCOMPARE(lower.colorHex, QStringLiteral("#ABCDEF"));
        QVERIFY(!lower.gradientConfiguration); // only the default shape keeps a gradient
        QList<RecentStyleRecord> list = withStyleRecord({}, lower);
        list = withStyleRecord(list, style("#ABCDEF"));
        QCOMPARE(list.size(), 1);
        // The newer record replaces the older one whole, id included, so an id held from before no
        // longer finds the style.
        QVERIFY(list.first().id != lower.id);

        const RecentStyleRecord withGradient = style("#ABCDEF", FolderShapeOption::defaultFolder);
        QVERIFY(withGradient.gradientConfiguration);
        list = withStyleRecord(list, withGradient);
        QCOMPARE(list.size(), 2);
        // The copy keeps the id of the original, so the difference found below comes from the look
        // alone.
        RecentStyleRecord otherGradient = withGradient;
        otherGradient.gradientConfiguration = twoColours("#111111", "#333333");
        QVERIFY(!isSameStyle(withGradient, otherGradient));
        // Puts the gradient back first, so that the material is the only thing left to differ.
        otherGradient.gradientConfiguration = withGradient.gradientConfiguration;
        otherGradient.material = FolderMaterialOption::glass;
        QVERIFY(!isSameStyle(withGradient, otherGradient));
    }

    void aGradientAppliedAgainMovesToTheFrontUnderItsNewName() {
        const QDateTime first = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
        const QDateTime later = first.addSecs(60);
        const HomeGradientConfiguration gradient = twoColours("#AA0000", "#0000AA");
        const RecentGradientRecord dawn = makeGradientRecord(gradient, "Dawn", "fallback", {}, first);
        QList<RecentGradientRecord> list = withGradientRecord({}, dawn);
        list = withGradientRecord(
            list, makeGradientRecord(twoColours("#00AA00", "#0000AA"), {}, "Other", {}, first));
        // The same colours as "Dawn" with another name and time: the match is on the gradient, so
        // this record takes its place and the list stays at two.
        list = withGradientRecord(list, makeGradientRecord(gradient, "Dusk", "fallback", {}, later));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.first().name, QStringLiteral("Dusk"));
        QCOMPARE(list.first().lastUsedAt, later);
        QVERIFY(list.first().id != dawn.id);
        QCOMPARE(list.last().name, QStringLiteral("Other"));
        // An empty name gives way to the fallback, as it did for "Other" above.
        QCOMPARE(makeGradientRecord(gradient, QString(), "Made up", {}, first).name,
                 QStringLiteral("Made up"));
    }
};

QB_REGISTER_TEST(RecentApplicationListsTest);
#include "tst_RecentApplicationLists.moc"
