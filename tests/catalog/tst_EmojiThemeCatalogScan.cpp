/*
 * Checks which folders EmojiThemeCatalog::load turns into themes, in what order, and which of
 * their files become items. Each test makes its own temporary library first, because that is what
 * points AppBundle at the folder, then loads the catalogue and compares theme ids, which are the
 * folder names. Cases that differ only in their input are rows of a data function. The last test
 * adds the environment variable and the info dictionary, which together decide whether
 * brand-character folders are listed.
 */
#include "ThemeLibraryFixture.h"
#include "catalog/EmojiThemeCatalog.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

using qb::EmojiThemeCatalog;
using qb::EmojiThemeCategory;
using qb::test::ScopedEnvironmentVariable;
using qb::test::ThemeLibraryFixture;

namespace {

QStringList themeIDs(const QList<EmojiThemeCategory>& themes) {
    QStringList ids;
    for (const EmojiThemeCategory& theme : themes) {
        ids << theme.id;
    }
    return ids;
}

QStringList itemFileNames(const EmojiThemeCategory& theme) {
    QStringList names;
    for (const qb::EmojiThemeIcon& icon : theme.items) {
        names << QFileInfo(icon.imagePath).fileName();
    }
    return names;
}

} // namespace

// Which folders become themes, in what order, and which images they hold.
class EmojiThemeCatalogScanTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. The preference outlives a
    // test, so one that ran earlier may have left English in force.
    void init() { qb::test::setLanguagePreference(QStringLiteral("chinese")); }

    void ordersFeaturedThemesFirstThenByName_data() {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("expected");
        // The two featured folders come first in the order of the featured table, not in the order
        // they are made. Among the rest 2 sorts before 10, as digits compare by value; plain
        // character order would put "Alpha 10" ahead of "Alpha 2".
        QTest::newRow("featured, then numeric")
            << QStringList{"Zeta", "粉色芭蕾", "Alpha 2", "Alpha 10", "云朵奶油"}
            << QStringList{"云朵奶油", "粉色芭蕾", "Alpha 2", "Alpha 10", "Zeta"};
        // "a 9" comes before "A 10" by its number. A sort that minds case would put the capitals
        // "A 10" and "C" ahead of both small letters.
        QTest::newRow("case ignored") << QStringList{"b", "A 10", "a 9", "C", "Pink beauty"}
                                      << QStringList{"Pink beauty", "a 9", "A 10", "b", "C"};
        QTest::newRow("whole featured table order")
            << QStringList{"办公日常", "花园植物", "Pink beauty", "暗夜摩登", "法式浪漫"}
            << QStringList{"Pink beauty", "法式浪漫", "暗夜摩登", "花园植物", "办公日常"};
    }
    void ordersFeaturedThemesFirstThenByName() {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, expected);
        ThemeLibraryFixture library;
        // Each folder gets an image because one without images is not listed and would be missing
        // from the order compared.
        for (const QString& folder : folders) {
            library.addTheme(folder, {"a.png"});
        }
        QCOMPARE(themeIDs(EmojiThemeCatalog::load(qb::test::themeLanguage())), expected);
    }

    void leavesOutFoldersThatAreNotThemes() {
        ThemeLibraryFixture library;
        // These folders hold an image like a real theme, so only their names can keep them out.
        for (const char* name : {"主题封面预览", "色系描述型目录", "蓝调花园", ".hidden"}) {
            library.addTheme(QString::fromUtf8(name), {"a.png"});
        }
        library.addFile("loose.png");
        library.addFile("notes.txt");
        library.addFile("Only Text/readme.txt");
        // Only images directly inside the theme folder count; one a level deeper does not make the
        // folder a theme.
        library.addFile("Nested Only/inner/a.png");
        QVERIFY(QFile::link(library.rootPath() + "/missing", library.rootPath() + "/Dangling"));
        QCOMPARE(EmojiThemeCatalog::load(qb::test::themeLanguage()), QList<EmojiThemeCategory>{});

        // A real theme beside the same clutter is found, so the empty result above came from
        // leaving folders out and not from a root that could not be read.
        library.addTheme("Real", {"a.png"});
        QCOMPARE(themeIDs(EmojiThemeCatalog::load(qb::test::themeLanguage())), QStringList{"Real"});
    }

    void keepsImageFilesInNameOrder() {
        ThemeLibraryFixture library;
        // The suffix is matched without regard to case and only the last one counts, so "b.PNG" is
        // kept and "e.png.txt" is not. "png" has no dot and therefore no suffix, and "icon2" sorts
        // before "icon10" by number.
        library.addTheme("Mixed", {"b.PNG", "a.webp", "c.gif", "icon10.jpg", "icon2.jpeg", ".hidden.png",
                                   "png", "d.Jpeg", "e.png.txt"});
        // Makes a folder called folder.png, to show that an image suffix on a folder does not turn
        // it into an item.
        library.addFile("Mixed/folder.png/inside.png");

        const QList<EmojiThemeCategory> themes = EmojiThemeCatalog::load(qb::test::themeLanguage());
        QCOMPARE(themes.size(), 1);
        const EmojiThemeCategory& theme = themes.first();
        QCOMPARE(itemFileNames(theme),
                 (QStringList{"a.webp", "b.PNG", "d.Jpeg", "icon2.jpeg", "icon10.jpg"}));
        QCOMPARE(theme.directoryPath, library.rootPath() + "/Mixed");
        QVERIFY(QDir::isAbsolutePath(theme.directoryPath));
        for (const qb::EmojiThemeIcon& icon : theme.items) {
            QCOMPARE(icon.id, icon.imagePath);
            QCOMPARE(icon.categoryID, QStringLiteral("Mixed"));
            QCOMPARE(QFileInfo(icon.imagePath).absolutePath(), theme.directoryPath);
        }
        // No file is pinned for "Mixed", so the first image in name order stands for the theme.
        QCOMPARE(theme.representativeIconPath, theme.items.first().imagePath);
    }

    void readsTheDiskAgainOnEveryLoad() {
        ThemeLibraryFixture library;
        library.addTheme("Grows", {"a.png"});
        QCOMPARE(EmojiThemeCatalog::load(qb::test::themeLanguage()).first().items.size(), 1);
        // The folder exists already, so this only adds a second image to it. A result kept from
        // the first load would still hold one item.
        library.addTheme("Grows", {"b.png"});
        library.addTheme("New", {"a.png"});
        const QList<EmojiThemeCategory> themes = EmojiThemeCatalog::load(qb::test::themeLanguage());
        QCOMPARE(themeIDs(themes), (QStringList{"Grows", "New"}));
        QCOMPARE(themes.first().items.size(), 2);
    }

    void findsTheThemeRoot_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no root anywhere") << "none" << QStringList{};
        QTest::newRow("root directly in resources") << "direct" << QStringList{"Direct"};
        // Both roots exist here, and only the one inside the themes folder is read; their themes
        // are not merged.
        QTest::newRow("themes folder wins") << "both" << QStringList{"Nested"};
        QTest::newRow("root is a file") << "file" << QStringList{};
        QTest::newRow("root is a link to a folder") << "link" << QStringList{"Linked"};
    }
    void findsTheThemeRoot() {
        QFETCH(QString, layout);
        QFETCH(QStringList, expected);
        ThemeLibraryFixture library;
        const QDir resources(library.resourcesPath());
        const QString rootName = QStringLiteral("拆分结果_按色系");
        // Takes the root as a parameter because addTheme can only write below rootPath(). A failed
        // QVERIFY in here records the failure but returns from the lambda alone, so the test body
        // runs on.
        auto makeTheme = [](const QString& root, const QString& theme) {
            QVERIFY(QDir().mkpath(root + "/" + theme));
            QFile image(root + "/" + theme + "/a.png");
            QVERIFY(image.open(QIODevice::WriteOnly));
        };
        if (layout == "direct" || layout == "both") {
            makeTheme(resources.filePath(rootName), "Direct");
        }
        if (layout == "both") {
            makeTheme(library.rootPath(), "Nested");
        }
        if (layout == "file") {
            // QFile makes no folders, so the parent has to be there before a plain file can take
            // the place of the theme root.
            QVERIFY(resources.mkpath("EmojiThemes"));
            QFile file(library.rootPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (layout == "link") {
            makeTheme(resources.filePath("elsewhere"), "Linked");
            // Only the parent is made: the link itself takes the name of the theme root, which
            // must still be free.
            QVERIFY(resources.mkpath("EmojiThemes"));
            QVERIFY(QFile::link(resources.filePath("elsewhere"), library.rootPath()));
        }
        QCOMPARE(themeIDs(EmojiThemeCatalog::load(qb::test::themeLanguage())), expected);
    }

    void unlistableRootGivesAnEmptyCatalogue() {
        ThemeLibraryFixture library;
        library.addTheme("Locked", {"a.png"});
        // Without the read permission the folder cannot be listed, though its entries can still be
        // reached by name.
        QVERIFY(QFile::setPermissions(library.rootPath(), QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        bool stillListable = false;
        QList<EmojiThemeCategory> themes;
        {
            const qb::test::ScopedFilePermissionChecks permissionChecks;
            // A probe of the same folder under the same conditions as the load. A process run as
            // root may list it whatever its permissions are, and then the load proves nothing.
            stillListable =
                !QDir(library.rootPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
            themes = EmojiThemeCatalog::load(qb::test::themeLanguage());
        }
        // Put back before the checks, since QSKIP and a failed QCOMPARE leave the function at
        // once. The second load and the removal of the temporary directory both need a folder that
        // can be listed.
        QFile::setPermissions(library.rootPath(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (stillListable) {
            QSKIP("this process reads folders regardless of their permissions");
        }
        QCOMPARE(themes, QList<EmojiThemeCategory>{});
        QCOMPARE(themeIDs(EmojiThemeCatalog::load(qb::test::themeLanguage())), QStringList{"Locked"});
    }

    void brandCharacterSwitch_data() {
        QTest::addColumn<QVariant>("environment"); // invalid: unset
        QTest::addColumn<QByteArray>("infoValue"); // empty: key absent
        QTest::addColumn<bool>("listed");
        const QVariant unset;
        QTest::newRow("0 beats key true") << QVariant("0") << QByteArray("true") << false;
        QTest::newRow("1 beats key false") << QVariant("1") << QByteArray("false") << true;
        // Only "0" and "1" decide by themselves. Other texts, the empty one included, hand the
        // decision to the key, which is false here.
        QTest::newRow("'true' lets key false decide") << QVariant("true") << QByteArray("false") << false;
        QTest::newRow("'yes' lets key true decide") << QVariant("yes") << QByteArray("true") << true;
        QTest::newRow("empty text lets key decide") << QVariant("") << QByteArray("false") << false;
        // If the space were trimmed this would read as "0" and give false. Taken as it is it
        // decides nothing, and with the key absent too the default, listed, applies.
        QTest::newRow("' 0' is not trimmed") << QVariant(" 0") << QByteArray() << true;
        QTest::newRow("neither set") << unset << QByteArray() << true;
        QTest::newRow("key false") << unset << QByteArray("false") << false;
        QTest::newRow("key number 0") << unset << QByteArray("0") << false;
        QTest::newRow("key number 1") << unset << QByteArray("1") << true;
        // 0 and 1 pass for Booleans, but 2 counts as no answer and leaves the default in force, as
        // the quoted text in the next row does.
        QTest::newRow("key number 2 is not a Boolean") << unset << QByteArray("2") << true;
        QTest::newRow("key text 'false' is not a Boolean") << unset << QByteArray("\"false\"") << true;
    }
    void brandCharacterSwitch() {
        QFETCH(QVariant, environment);
        QFETCH(QByteArray, infoValue);
        QFETCH(bool, listed);
        ThemeLibraryFixture library;
        library.addTheme("Brand Fixture", {"a.png"});
        library.addTheme("Plain", {"a.png"});
        // The value goes into the JSON unquoted, so a row chooses its type: 2 becomes a number,
        // while "false" with its own quotes becomes text.
        library.writeInfoDictionary(infoValue.isEmpty()
                                        ? QByteArray("{}")
                                        : "{\"QuenterbloomIncludeUnauthorizedIPThemes\": " + infoValue + "}");
        // A row without a value removes the variable, so that one set in the surrounding shell
        // cannot decide the result. QVariant("") is valid and sets an empty text instead.
        const ScopedEnvironmentVariable variable(
            EmojiThemeCatalog::unauthorizedIPEnvironmentVariable,
            environment.isValid() ? std::optional(environment.toByteArray()) : std::nullopt);

        QCOMPARE(EmojiThemeCatalog::canLoadUnauthorizedIPThemes(), listed);
        const QStringList expected = listed ? QStringList{"Brand Fixture", "Plain"} : QStringList{"Plain"};
        // The list passed here names the folders treated as brand characters for this load. "Brand
        // Fixture" goes when the switch is off, and "Plain" stays either way.
        QCOMPARE(themeIDs(EmojiThemeCatalog::load(qb::test::themeLanguage(), {"Brand Fixture"})), expected);
        // The shipped library names no brand-character folder, so nothing is withheld.
        QCOMPARE(themeIDs(EmojiThemeCatalog::load(qb::test::themeLanguage())),
                 (QStringList{"Brand Fixture", "Plain"}));
    }
};

QB_REGISTER_TEST(EmojiThemeCatalogScanTest);
#include "tst_EmojiThemeCatalogScan.moc"
