/*
 * Checks how the model reads the emoji theme catalogue and repairs the selections that point into
 * it. The fixture's list of themes is what a load delivers, so a test that needs themes fills it
 * before the load. ensureEmojiThemesLoaded() then brings the themes into model.themes() and
 * corrects two separate selections: the library's, kept as theme id and icon id, and the studio
 * draft's, kept as theme id and image path. Favourites and recents are stored as bare ids and
 * count only once the loaded catalogue contains them.
 */
#include "support/AppModelFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;

namespace {

// Ids and paths follow one pattern on which the expected values below rest: theme c with icon 2
// gives the icon id c/2 and the path /themes/c/2.png. An empty icon list gives a theme without
// items.
EmojiThemeCategory titledTheme(const QString& id, const QStringList& iconIDs) {
    EmojiThemeCategory category;
    category.id = id;
    category.title = id;
    for (const QString& icon : iconIDs) {
        category.items.append({id + "/" + icon, icon, "/themes/" + id + "/" + icon + ".png", id});
    }
    return category;
}

using Selection = std::pair<std::optional<QString>, std::optional<QString>>;

} // namespace

// The alias is needed here, since the comma inside the pair type would split the macro's argument
// in two. The macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Selection)

class EmojiThemeLibraryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The second plain call finds the catalogue loaded and reads nothing; forcing reads again. The
    // size of 1 after two loads shows that a reload replaces the themes instead of adding to them.
    void loadsOnceUnlessForced() {
        test::AppModelFixture fixture;
        fixture.themes = {titledTheme("a", {"1"})};
        AppModel& model = fixture.model();
        model.ensureEmojiThemesLoaded(false);
        model.ensureEmojiThemesLoaded(false);
        QCOMPARE(fixture.themeLoads, 1);
        model.ensureEmojiThemesLoaded(true);
        QCOMPARE(fixture.themeLoads, 2);
        QCOMPARE(model.themes().emojiThemes().size(), 1);
    }

    // Selections before and after a reload into the catalogue a, b (b without icons), c.
    void selectionsAreRepaired_data() {
        // The second half of a library pair is an icon id, that of a studio pair an image path, so
        // the same choice reads c/2 in one column and /themes/c/2.png in the other.
        QTest::addColumn<Selection>("library");
        QTest::addColumn<Selection>("expectedLibrary");
        QTest::addColumn<Selection>("studio");
        QTest::addColumn<Selection>("expectedStudio");
        const auto s = [](const char* themeID, const char* icon) {
            return Selection{themeID ? std::optional<QString>(themeID) : std::nullopt,
                             icon ? std::optional<QString>(icon) : std::nullopt};
        };
        QTest::newRow("both exist") << s("c", "c/2") << s("c", "c/2") << s("c", "/themes/c/2.png")
                                    << s("c", "/themes/c/2.png");
        QTest::newRow("theme gone") << s("x", "x/1") << s("a", "a/1") << s("x", "/themes/x/1.png")
                                    << s("a", "/themes/a/1.png");
        QTest::newRow("icon gone") << s("c", "c/9") << s("c", "c/1") << s("c", "/themes/c/9.png")
                                   << s("c", "/themes/c/1.png");
        // b is still in the catalogue, so it stays chosen although it offers no icon; the icon is
        // cleared and not taken from another theme.
        QTest::newRow("theme without icons")
            << s("b", "b/1") << s("b", nullptr) << s("b", "x") << s("b", nullptr);
        QTest::newRow("nothing chosen")
            << s(nullptr, nullptr) << s("a", "a/1") << s(nullptr, nullptr) << s("a", "/themes/a/1.png");
    }
    void selectionsAreRepaired() {
        QFETCH(Selection, library);
        QFETCH(Selection, studio);
        test::AppModelFixture fixture;
        fixture.themes = {titledTheme("a", {"1"}), titledTheme("b", {}), titledTheme("c", {"1", "2"})};
        AppModel& model = fixture.model();
        model.themes().setSelectedEmojiThemeID(library.first);
        model.themes().setSelectedEmojiIconID(library.second);
        model.styleDraft().setEmojiThemeID(studio.first);
        model.styleDraft().setEmojiAssetPath(studio.second);

        model.ensureEmojiThemesLoaded(true);

        // The extra parentheses keep the macro from splitting its argument at the comma inside the
        // braces.
        QTEST((Selection{model.themes().selectedEmojiThemeID(), model.themes().selectedEmojiIconID()}),
              "expectedLibrary");
        QTEST((Selection{model.styleDraft().emojiThemeID(), model.styleDraft().emojiAssetPath()}),
              "expectedStudio");
        QVERIFY2(!model.undoHistory().canUndo(), "repairing records no undo step");
    }

    // A load that yields no themes still counts as loaded. Nothing is left to fall back on, so the
    // ids and paths set beforehand are cleared.
    void emptyCatalogueClearsEverySelection() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.themes().setSelectedEmojiThemeID(QStringLiteral("a"));
        model.styleDraft().setEmojiAssetPath(QStringLiteral("/a.png"));
        model.ensureEmojiThemesLoaded(false);
        QVERIFY(model.themes().hasLoadedEmojiThemes());
        QVERIFY(!model.themes().selectedEmojiThemeID());
        QVERIFY(!model.themes().selectedEmojiIconID());
        QVERIFY(!model.styleDraft().emojiThemeID());
        QVERIFY(!model.styleDraft().emojiAssetPath());
        QVERIFY(!model.themes().selectedEmojiTheme());
    }

    // Lookups fall back to the first entry; favourites and recents resolve against the loaded catalogue.
    void lookupsAndCounts() {
        test::AppModelFixture fixture;
        fixture.themes = {titledTheme("a", {"1", "2"}), titledTheme("c", {"1"})};
        AppModel& model = fixture.model();
        model.favorites().setFavoriteEmojiThemeIDs({"c", "gone"});
        model.favorites().setFavoriteEmojiIconIDs({"c/1", "a/2"});
        model.favorites().setRecentEmojiIconIDs({"c/1", "gone", "a/1"});
        // Nothing resolves before the catalogue is read, so nothing counts yet.
        QCOMPARE(model.favoriteCollectionCount(), 0);
        QCOMPARE(model.recentUsageCount(), 0);

        model.ensureEmojiThemesLoaded();
        // No load follows to repair this unknown id, so the lookups have to fall back: to theme a
        // and its first icon a/1.
        model.themes().setSelectedEmojiThemeID(QStringLiteral("nothing"));
        QCOMPARE(model.themes().selectedEmojiTheme()->id, QStringLiteral("a"));
        QCOMPARE(model.themes().selectedEmojiIcon()->id, QStringLiteral("a/1"));
        QCOMPARE(model.favoriteEmojiThemes().size(), 1);
        QCOMPARE(model.favoriteEmojiIcons().first().id, QStringLiteral("a/2")); // catalogue order
        QCOMPARE(model.recentEmojiIcons().size(), 2);
        QCOMPARE(model.recentEmojiIcons().first().id, QStringLiteral("c/1")); // recent order
        QCOMPARE(model.recentUsageCount(), 2);
        // Theme c plus the icons c/1 and a/2 make 3.
        QCOMPARE(model.favoriteCollectionCount(), 3); // "gone" stays stored but does not count
        QCOMPARE(model.themes().selectedThemeIconList().rowCount(), 2);
    }
};

QB_REGISTER_TEST(EmojiThemeLibraryTest);
#include "tst_EmojiThemeLibrary.moc"
