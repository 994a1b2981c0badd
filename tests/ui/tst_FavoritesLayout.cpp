/*
 * Checks two pieces of arithmetic behind the favourites page without opening a window. The first
 * decides, from nothing but list lengths, which groups a section lists, which empty state stands
 * in for them, whether the scope note shows and what the counters read. The second shares a width
 * out among card columns. Each test reads its rows from the _data function beside it, and QTEST
 * compares a result with the column of that name.
 */
#include "support/TestRegistry.h"
#include "ui/favorites/AdaptiveGrid.h"
#include "ui/favorites/FavoritesLayout.h"

#include <QTest>

using namespace qb;
namespace fl = qb::favoriteslayout;

// Makes the struct known to Qt's meta type system, through which QTest stores and fetches the
// values of a data column.
Q_DECLARE_METATYPE(fl::ListSizes)

class FavoritesLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sections_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<fl::ListSizes>("sizes");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QString>("emptyState");
        QTest::addColumn<bool>("scopeNote");
        const int favorites = int(FavoritesDisplaySection::favorites);
        const int recent = int(FavoritesDisplaySection::recent);
        const int colors = int(FavoritesDisplaySection::colors);
        // One saved colour goes with the two kits, so the same sizes serve the favourites and the
        // colours section and show that neither lists the other's items.
        fl::ListSizes kitsOnly;
        kitsOnly.styleKits = 2;
        kitsOnly.savedSwatches = 1;
        // One entry in each of the nine lists. The braces fill the fields by position, so
        // reordering the struct's fields changes what this row and the counter row below mean.
        fl::ListSizes everything{1, 1, 1, 1, 1, 1, 1, 1, 1};
        fl::ListSizes onlyStyles;
        onlyStyles.appliedStyles = 3;
        fl::ListSizes iconsOnly;
        iconsOnly.favoriteIcons = 4;

        QTest::newRow("first run") << favorites << fl::ListSizes{} << QStringList{} << "favorites" << false;
        QTest::newRow("kits alone are listed, not an empty state")
            << favorites << kitsOnly << QStringList{"customStyles"} << "" << false;
        QTest::newRow("kits only on the favourites section")
            << colors << kitsOnly << QStringList{"savedColors"} << "" << false;
        QTest::newRow("favourites in order")
            << favorites << everything << QStringList{"customStyles", "savedCollections", "savedIcons"} << ""
            << false;
        QTest::newRow("icons alone") << favorites << iconsOnly << QStringList{"savedIcons"} << "" << false;
        QTest::newRow("recent in order")
            << recent << everything
            << QStringList{"appliedSolidColors", "appliedGradients", "appliedStyles", "appliedIcons"} << ""
            << true;
        QTest::newRow("recent styles alone under the note")
            << recent << onlyStyles << QStringList{"appliedStyles"} << "" << true;
        // Kits and a saved colour do not count as recent use. The scope note goes with listed
        // groups, so it stays off when the empty state shows.
        QTest::newRow("nothing recent") << recent << kitsOnly << QStringList{} << "recent" << false;
        QTest::newRow("colours in order")
            << colors << everything << QStringList{"savedGradients", "savedColors"} << "" << false;
        QTest::newRow("no colours") << colors << onlyStyles << QStringList{} << "colors" << false;
    }
    // The section travels as an int column and is cast back to the enum here.
    void sections() {
        QFETCH(int, section);
        QFETCH(fl::ListSizes, sizes);
        const fl::SectionLayout layout = fl::layout(FavoritesDisplaySection(section), sizes);
        QTEST(layout.groups, "groups");
        QTEST(layout.emptyState, "emptyState");
        QTEST(layout.showsScopeNote, "scopeNote");
    }

    // Each counter card counts what its section lists, so a count never disagrees with the page.
    void countersCountWhatIsListed_data() {
        QTest::addColumn<fl::ListSizes>("sizes");
        QTest::addColumn<int>("saved");
        QTest::addColumn<int>("colors");
        QTest::addColumn<int>("recent");
        fl::ListSizes kitsOnly;
        kitsOnly.styleKits = 2;
        QTest::newRow("nothing") << fl::ListSizes{} << 0 << 0 << 0;
        QTest::newRow("kits count as saved items") << kitsOnly << 2 << 0 << 0;
        // Nine different lengths, so a list counted under the wrong section shifts the sums.
        // Fields 1 to 3 give 6 saved items, fields 8 and 9 give 17 colours, and fields 4 to 7 give
        // 22 recent ones.
        QTest::newRow("every list") << fl::ListSizes{1, 2, 3, 4, 5, 6, 7, 8, 9} << 1 + 2 + 3 << 8 + 9
                                    << 4 + 5 + 6 + 7;
    }
    void countersCountWhatIsListed() {
        QFETCH(fl::ListSizes, sizes);
        QTEST(int(fl::listedCount(FavoritesDisplaySection::favorites, sizes)), "saved");
        QTEST(int(fl::listedCount(FavoritesDisplaySection::colors, sizes)), "colors");
        QTEST(int(fl::listedCount(FavoritesDisplaySection::recent, sizes)), "recent");
    }

    // With a gap of 12, n columns need n minimums plus n - 1 gaps. At 700 wide and a minimum of
    // 220, three need 684 and fit while four need 916, so each gets (700 - 24) / 3.
    void adaptiveColumns_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("itemWidth");
        QTest::newRow("room shared") << 700.0 << 220.0 << 280.0 << 3 << (700.0 - 24) / 3;
        // Three columns need 384 and four need 516, so three it is. An even share would be about
        // 158.7, which the maximum cuts to 150.
        QTest::newRow("capped at the maximum") << 500.0 << 120.0 << 150.0 << 3 << 150.0;
        // 220 + 12 + 220 is exactly 452, so the second column must still fit when nothing is left
        // over.
        QTest::newRow("exactly two minimums") << 452.0 << 220.0 << 280.0 << 2 << 220.0;
        // There is one column even when its minimum does not fit, and it shrinks to the 100
        // available.
        QTest::newRow("narrower than one minimum") << 100.0 << 150.0 << 200.0 << 1 << 100.0;
    }
    void adaptiveColumns() {
        QFETCH(double, width);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        const AdaptiveGrid::Columns columns = AdaptiveGrid::columns(width, minimum, maximum, 12);
        QTEST(columns.count, "count");
        QTEST(columns.itemWidth, "itemWidth");
        // The small allowance covers floating-point rounding when thirds of a width are added up
        // again.
        QVERIFY(columns.gridWidth <= width + 1e-9);
    }
};

QB_REGISTER_TEST(FavoritesLayoutTest);
#include "tst_FavoritesLayout.moc"
