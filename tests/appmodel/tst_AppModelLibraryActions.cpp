/*
 * Exercises what the model does with its library: moving between pages, opening and marking
 * favourites, keeping recent lists, importing and removing image assets, and sending stored items
 * to the style or home page. The tests act through the model and then check its parts, the status
 * line and, where it matters, the stored settings. An import opens a chooser that the fixture's
 * picker answers or cancels, so its results can be checked only after that answer. Tests of
 * persistence restart the fixture and fetch the model from it again.
 */
#include "appmodel/records/StoredKeys.h"
#include "model/JsonCoding.h"
#include "support/AppModelFixture.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace qb;

namespace {

// Icon ids join theme and icon: libraryTheme("b", {"1", "2"}) gives "b/1" and "b/2", both with "b"
// as their theme. Opening a favourite relies on that last field to find the theme.
EmojiThemeCategory libraryTheme(const QString& id, const QStringList& iconIDs) {
    EmojiThemeCategory category;
    category.id = id;
    category.title = "Theme " + id;
    for (const QString& icon : iconIDs) {
        category.items.append({id + "/" + icon, "Icon " + icon, "/themes/" + id + "/" + icon + ".png", id});
    }
    return category;
}

// A small readable picture, or a file that only claims to be one.
QUrl pictureFile(const QTemporaryDir& dir, const QString& name, bool readable = true) {
    const QString path = dir.filePath(name);
    if (readable) {
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(QColor("#3A8F6B"));
        // The data is PNG whatever the name says, so "Beach_day.jpg" is a PNG under another
        // ending, and the import test expects it to be read all the same.
        image.save(path, "PNG");
    } else {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // The file exists and can be opened but does not decode as an image, so an import has to
        // look at the content to turn it down.
        file.write("not a picture");
    }
    return QUrl::fromLocalFile(path);
}

// Keeps the order of the records, so one comparison checks both the naming and the newest-first
// order.
QStringList titles(const QList<CustomAssetRecord>& records) {
    QStringList list;
    for (const CustomAssetRecord& record : records) {
        list.append(record.title);
    }
    return list;
}

const ColorSwatch kRecentMint{"薄荷绿", "#8FD3B6"};

} // namespace

class AppModelLibraryActionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void navigationPublishesOnlyRealPageChanges() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        QSignalSpy pages(&model, &AppModel::currentPageChanged);
        // Home is already the current page, so going there must not signal.
        model.navigate(WorkspacePage::home);
        QCOMPARE(pages.count(), 0);
        // Of these three calls the first alone changes the page. The second names the same page by
        // its enum value, and the third is a name that matches no page and leaves the current one
        // in place.
        model.navigate(QStringLiteral("styleStudio"));
        model.navigate(WorkspacePage::styleStudio);
        model.navigate(QStringLiteral("no such page"));
        QCOMPARE(pages.count(), 1);
        QCOMPARE(model.workspace().currentPage(), WorkspacePage::styleStudio);
    }

    void openingAFavoriteIconLoadsThemesAndSelectsIt() {
        test::AppModelFixture fixture;
        fixture.themes = {libraryTheme("a", {"1"}), libraryTheme("b", {"1", "2"})};
        AppModel& model = fixture.model();

        // The themes have not been loaded yet, so opening the icon has to load them before it can
        // select theme "b". The load count of 1 also holds after the next call, which must reuse
        // them.
        model.openFavoriteIcon(fixture.themes[1].items[1]);
        QCOMPARE(fixture.themeLoads, 1);
        QCOMPARE(model.workspace().currentPage(), WorkspacePage::templates);
        QCOMPARE(model.themes().selectedEmojiThemeID(), QStringLiteral("b"));
        QCOMPARE(model.themes().selectedEmojiIconID(), QStringLiteral("b/2"));

        // A theme that left the catalogue: the icon is still selected, the theme stays.
        model.openFavoriteIcon({"gone/7", "Icon 7", "/themes/gone/7.png", "gone"});
        QCOMPARE(fixture.themeLoads, 1);
        QCOMPARE(model.themes().selectedEmojiThemeID(), QStringLiteral("b"));
        QCOMPARE(model.themes().selectedEmojiIconID(), QStringLiteral("gone/7"));
    }

    void favoriteTogglesAreStoredAndReloaded() {
        test::AppModelFixture fixture;
        fixture.themes = {libraryTheme("a", {"1"}), libraryTheme("b", {"1"})};
        AppModel& model = fixture.model();
        model.ensureEmojiThemesLoaded();

        model.toggleFavoriteEmojiTheme(fixture.themes[1]);
        QCOMPARE(model.statusMessage(), QStringLiteral("Saved Theme b to Favorites."));
        model.toggleFavoriteEmojiIcon(fixture.themes[0].items[0]);
        // Two toggles in a row add theme "a" and take it out again, so "b" is the one theme left
        // in the stored list.
        model.toggleFavoriteEmojiTheme(fixture.themes[0]);
        model.toggleFavoriteEmojiTheme(fixture.themes[0]);
        QCOMPARE(model.statusMessage(), QStringLiteral("Removed Theme a from Favorites."));
        QCOMPARE(
            fixture.defaults().stringList(storedkeys::kFavoriteEmojiThemes).value_or(QStringList{"missing"}),
            QStringList{"b"});
        // The count adds themes and icons: theme "b" and icon "a/1" make 2.
        QCOMPARE(model.favoriteCollectionCount(), 2);

        fixture.restart();
        AppModel& reloaded = fixture.model();
        // In memory the ids form a set without order, whereas the settings hold a string list.
        QCOMPARE(reloaded.favorites().favoriteEmojiThemeIDs(), QSet<QString>{"b"});
        QCOMPARE(reloaded.favorites().favoriteEmojiIconIDs(), QSet<QString>{"a/1"});

        // A favourite whose theme left the catalogue is neither counted nor shown, but stays stored.
        fixture.themes = {libraryTheme("a", {"1"})};
        reloaded.ensureEmojiThemesLoaded(true);
        QCOMPARE(reloaded.favoriteCollectionCount(), 1);
        QVERIFY(reloaded.favoriteEmojiThemes().isEmpty());
        // Takes icon "a/1" out again, which writes the favourites. Theme "b" must survive that
        // write although the loaded catalogue no longer has it.
        reloaded.toggleFavoriteEmojiIcon(fixture.themes[0].items[0]);
        QCOMPARE(
            fixture.defaults().stringList(storedkeys::kFavoriteEmojiThemes).value_or(QStringList{"missing"}),
            QStringList{"b"});
    }

    void recentListsPutTheNewestFirstWithoutDuplicates() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        // Twenty icons are more than the list holds. Registering "5" again moves it to the front,
        // which leaves 5, then 19 down to 6, then 4, 3 and 2: 18 entries, matching the limit.
        for (int i = 0; i < 20; ++i) {
            model.registerRecentEmojiIcon({QString::number(i), {}, {}, {}});
        }
        model.registerRecentEmojiIcon({"5", {}, {}, {}});
        const QStringList ids = model.favorites().recentEmojiIconIDs();
        QCOMPARE(ids.size(), FavoritesLibrary::kRecentEmojiIconLimit);
        QCOMPARE(ids.mid(0, 3), (QStringList{"5", "19", "18"}));
        QCOMPARE(ids.count("5"), 1);
        QCOMPARE(ids.last(), QStringLiteral("2")); // 0 and 1 fell off the end
        QCOMPARE(
            fixture.defaults().stringList(storedkeys::kRecentEmojiIcons).value_or(QStringList{"missing"}),
            ids);

        // Colours are the same only with the same name and hex text.
        const ColorSwatch mintOtherName{"Mint", kRecentMint.hex};
        model.registerAppliedSwatch(kRecentMint);
        model.registerAppliedSwatch(mintOtherName);
        // Registering the first colour again moves it ahead of the other name instead of adding a
        // third entry.
        model.registerAppliedSwatch(kRecentMint);
        QCOMPARE(model.collections().recentAppliedSwatches(),
                 (QList<ColorSwatch>{kRecentMint, mintOtherName}));
        for (int i = 0; i < 20; ++i) {
            // Pads the number to two digits, so 7 gives "#000007". The name is the same for all,
            // so the hex text is what makes these twenty entries distinct.
            model.registerAppliedSwatch({"c", QStringLiteral("#0000%1").arg(i, 2, 10, QLatin1Char('0'))});
        }
        QCOMPARE(model.collections().recentAppliedSwatches().size(), SavedCollections::kRecentLimit);
    }

    void importNamesAndSelectsOnlyWhatWasRead() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        QTemporaryDir source;
        QList<QUrl> earlier;
        // Names made of digits alone are replaced by numbered titles, so these five become "Asset
        // 01" to "Asset 05".
        for (int i = 1; i <= 5; ++i) {
            earlier.append(pictureFile(source, QStringLiteral("%1.png").arg(i)));
        }
        model.importCustomAssets();
        fixture.imagePicker.choose(earlier);
        QCOMPARE(model.favorites().customAssets().size(), 5);

        model.importCustomAssets();
        // The second chooser starts in the folder the first batch came from.
        QCOMPARE(fixture.imagePicker.requests().last(),
                 (ImagePickerRequest{"Import My Image Assets", "Import Assets", "Images",
                                     QFileInfo(earlier.first().toLocalFile()).path()}));
        // The first file has digits for a name and becomes "Asset 06", following the five earlier
        // ones. The unreadable one is skipped without using up a number, and "Beach_day" gets a
        // space for its underscore.
        fixture.imagePicker.choose({pictureFile(source, "20240101.png"),
                                    pictureFile(source, "broken.png", false),
                                    pictureFile(source, "Beach_day.jpg")});
        const QList<CustomAssetRecord> assets = model.favorites().customAssets();
        QCOMPARE(titles(assets), (QStringList{"Beach day", "Asset 06", "Asset 05", "Asset 04", "Asset 03",
                                              "Asset 02", "Asset 01"}));
        // Index 1 is "Asset 06", the first file of this batch, although "Beach day" stands ahead
        // of it in the list.
        QCOMPARE(model.favorites().selectedCustomAssetID(), assets[1].id);
        QCOMPARE(assets[0].importedAt, fixture.clock().now());
        // The record points at a copy the app may delete later, not at the file that was chosen.
        QVERIFY(EmojiAssetStore::isDeletableCustomAsset(assets[0].imagePath));
        QCOMPARE(
            model.statusMessage(),
            QStringLiteral("Imported 2 image assets. Apply them directly or send them to Style Studio."));
        // The stored JSON must decode to the same list, including titles, paths and import times.
        // A missing key gives empty bytes, which would fail the comparison.
        QCOMPARE(decodeJsonData<QList<CustomAssetRecord>>(
                     fixture.defaults().data(storedkeys::kCustomAssets).value_or(QByteArray())),
                 std::optional(assets));

        // Nothing readable: nothing changes but the message. A cancelled chooser says nothing.
        model.setAppLanguagePreference(AppLanguagePreference::chinese);
        model.importCustomAssets();
        fixture.imagePicker.choose({pictureFile(source, "bad.png", false)});
        QCOMPARE(model.favorites().customAssets(), assets);
        QCOMPARE(model.favorites().selectedCustomAssetID(), assets[1].id);
        QCOMPARE(model.statusMessage(), QStringLiteral("这次没有导入新的图片素材，请换一批文件再试。"));
        // Clears the message of the failed import, so that an empty status after the cancel shows
        // that cancelling wrote nothing.
        model.showStatus(QString());
        model.importCustomAssets();
        QCOMPARE(fixture.imagePicker.requests().last().title, QStringLiteral("导入我的图片素材"));
        QCOMPARE(fixture.imagePicker.requests().last().filterName, QStringLiteral("图片"));
        fixture.imagePicker.cancel();
        QVERIFY(model.statusMessage().isEmpty());
        QCOMPARE(model.favorites().customAssets(), assets);

        // One picture is spoken of in the singular.
        model.setAppLanguagePreference(AppLanguagePreference::english);
        model.importCustomAssets();
        fixture.imagePicker.choose({pictureFile(source, "one.png")});
        QCOMPARE(model.statusMessage(),
                 QStringLiteral("Imported 1 image asset. Apply it directly or send it to Style Studio."));
    }

    // The first time the image chooser opens in the pictures folder the desktop names, where it
    // exists, else in home.
    void imageChooserFirstOpensInThePicturesFolder_data() {
        // Qt Test runs this function first and then the test of the same name once per row. The
        // column names have to match those in QFETCH, and an empty expected value stands for the
        // home folder.
        QTest::addColumn<QString>("userDirsLine");
        QTest::addColumn<QStringList>("madeFolders");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no pictures folder") << QString() << QStringList() << QString();
        QTest::newRow("~/Pictures") << QString() << QStringList{"Pictures"} << "Pictures";
        // Both folders exist here, so the row shows that the desktop's entry wins over "Pictures".
        QTest::newRow("named by the desktop")
            << R"(XDG_PICTURES_DIR="$HOME/图片")" << QStringList{"Pictures", "图片"} << "图片";
        // "Pictures" exists but is not used: once the desktop names a folder that is missing, the
        // chooser falls back to home.
        QTest::newRow("named, but missing")
            << R"(XDG_PICTURES_DIR="$HOME/图片")" << QStringList{"Pictures"} << QString();
    }
    void imageChooserFirstOpensInThePicturesFolder() {
        QFETCH(QString, userDirsLine);
        QFETCH(QStringList, madeFolders);
        QFETCH(QString, expected);
        test::AppModelFixture fixture;
        // The first row holds only if home has no "Pictures" folder at the start, so folders made
        // for one row must not be visible to another.
        const QDir home = QDir::home();
        for (const QString& folder : madeFolders) {
            QVERIFY(home.mkpath(folder));
        }
        if (!userDirsLine.isEmpty()) {
            // The file object lives in this block, so it is flushed and closed before the import
            // below asks for the start folder.
            QFile userDirs(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/user-dirs.dirs");
            QVERIFY(userDirs.open(QIODevice::WriteOnly));
            userDirs.write(userDirsLine.toUtf8() + "\n");
        }
        fixture.model().importCustomAssets();
        QCOMPARE(fixture.imagePicker.lastRequest().startFolder,
                 expected.isEmpty() ? QDir::homePath() : home.filePath(expected));
        fixture.imagePicker.cancel();
    }

    // Then where pictures were last chosen, after a restart too; a cancelled chooser changes
    // nothing, and a folder that has gone gives way to the pictures folder again.
    void imageChooserOpensWherePicturesWereLastChosen() {
        test::AppModelFixture fixture;
        // Gives the last step a pictures folder to fall back on once the remembered one is gone.
        QVERIFY(QDir::home().mkpath(QStringLiteral("Pictures")));
        QTemporaryDir place;
        QVERIFY(QDir(place.path()).mkpath(QStringLiteral("Trip")));
        QTemporaryDir elsewhere;
        fixture.model().importCustomAssets();
        // The files come from two folders, and the checks below expect that of the first file,
        // "Trip". That folder has to exist beforehand, as saving an image does not create it.
        fixture.imagePicker.choose({pictureFile(place, QStringLiteral("Trip/a.png")),
                                    pictureFile(elsewhere, QStringLiteral("b.png"))});

        fixture.restart();
        fixture.model().importCustomAssets();
        QCOMPARE(fixture.imagePicker.lastRequest().startFolder, place.filePath(QStringLiteral("Trip")));
        fixture.imagePicker.cancel();
        // Opened once more after a cancel, to show that cancelling neither clears nor replaces the
        // remembered folder.
        fixture.model().importCustomAssets();
        QCOMPARE(fixture.imagePicker.lastRequest().startFolder, place.filePath(QStringLiteral("Trip")));
        fixture.imagePicker.cancel();

        // The remembered path is still stored but no longer exists, so the model has to check it
        // when the chooser opens.
        QVERIFY(QDir(place.filePath(QStringLiteral("Trip"))).removeRecursively());
        fixture.model().importCustomAssets();
        QCOMPARE(fixture.imagePicker.lastRequest().startFolder,
                 QDir::home().filePath(QStringLiteral("Pictures")));
        fixture.imagePicker.cancel();
    }

    void removingAnAssetMovesOnlyItsOwnSelection() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        QTemporaryDir source;
        model.importCustomAssets();
        fixture.imagePicker.choose(
            {pictureFile(source, "a.png"), pictureFile(source, "b.png"), pictureFile(source, "c.png")});
        const QList<CustomAssetRecord> assets = model.favorites().customAssets(); // c, b, a

        // The import left "a" selected, so "b" is selected here to make the next removal concern
        // an asset that is not the selection.
        model.favorites().setSelectedCustomAssetID(assets[1].id);
        model.removeCustomAsset(assets[2]);
        QCOMPARE(model.favorites().selectedCustomAssetID(), assets[1].id);
        QVERIFY(!QFile::exists(assets[2].imagePath));
        QCOMPARE(model.statusMessage(), QStringLiteral("Removed a from My Assets."));

        model.removeCustomAsset(assets[1]);
        QCOMPARE(model.favorites().selectedCustomAssetID(), assets[0].id); // the first, not a neighbour
        model.removeCustomAsset(assets[0]);
        // With no asset left, the selection must be empty rather than hold the id of a removed
        // record.
        QVERIFY(!model.favorites().selectedCustomAssetID());
        QVERIFY(model.favorites().customAssets().isEmpty());
    }

    void aRecordPointingOutsideMyAssetsKeepsItsFile() {
        test::AppModelFixture fixture;
        QTemporaryDir elsewhere;
        // The name follows the pattern "Asset-", an upper-case UUID and ".png", yet the file must
        // stay, so a name of that form is not enough for deletion: the place counts.
        const QString outside =
            pictureFile(elsewhere,
                        "Asset-" + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + ".png")
                .toLocalFile();
        const CustomAssetRecord record{QUuid::createUuid(), "outside", outside, {}};
        // Written to the settings before the model is first asked for, so that it starts with this
        // record. The count below confirms it was read.
        fixture.defaults().setData(storedkeys::kCustomAssets,
                                   encodeJsonData(QList<CustomAssetRecord>{record}));
        AppModel& model = fixture.model();
        QCOMPARE(model.favorites().customAssets().size(), 1);

        model.removeCustomAsset(record);
        QVERIFY(model.favorites().customAssets().isEmpty());
        QVERIFY(QFile::exists(outside));
    }

    void sendingAnAssetAddsAPlacedSticker() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        // With no asset selected the call must stop before it records a step or changes the page,
        // not merely show the message.
        model.addSelectedCustomAssetToStyleStudio();
        QCOMPARE(model.statusMessage(), QStringLiteral("Please select one asset first."));
        QVERIFY(!model.undoHistory().canUndo());
        QCOMPARE(model.workspace().currentPage(), WorkspacePage::home);

        QTemporaryDir source;
        model.importCustomAssets();
        fixture.imagePicker.choose({pictureFile(source, "Sun.png")});
        const CustomAssetRecord asset = model.favorites().customAssets().first();
        QList<QPointF> centres;
        for (int i = 0; i < 5; ++i) {
            model.addSelectedCustomAssetToStyleStudio();
            // Each new sticker goes to the end of the list and becomes the selected one; it refers
            // to the imported file of the asset.
            const EmojiStickerConfiguration& added = model.styleDraft().stickers().last();
            centres.append({added.normalizedCenterX, added.normalizedCenterY});
            QCOMPARE(model.styleDraft().selectedStickerID(), added.id);
            QCOMPARE(added.assetPath, asset.imagePath);
        }
        // The centre moves by 0.06 to the right and 0.06 up for each sticker, held at 0.84 and
        // 0.18. The fourth would be at (0.90, 0.16) and so lands on (0.84, 0.18); the fifth starts
        // again at (0.72, 0.34). QPointF compares approximately, so rounding in the sums does no
        // harm.
        QCOMPARE(centres,
                 (QList<QPointF>{{0.72, 0.34}, {0.78, 0.28}, {0.84, 0.22}, {0.84, 0.18}, {0.72, 0.34}}));
        QCOMPARE(model.workspace().currentPage(), WorkspacePage::styleStudio);
        QCOMPARE(model.styleDraft().selectedDecoration(), FolderDecorationOption::emoji);
        QCOMPARE(model.styleDraft().stickerSource(), StyleStickerSource::library);
        QVERIFY(model.undoHistory().canUndo());
        QCOMPARE(model.statusMessage(),
                 QStringLiteral("Added Sun to the current style. Position and size remain adjustable."));
    }

    void recentStylesKeepAGradientOnlyOnTheDefaultFolder() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        HomeGradientConfiguration gradient = HomeGradientConfiguration::defaultConfiguration();
        RecentStyleRecord record{QUuid::createUuid(),
                                 "#12ab34",
                                 gradient,
                                 FolderShapeOption::classic,
                                 FolderMaterialOption::none,
                                 FolderBorderOption::none,
                                 FolderDecorationOption::none};

        // The record has both a colour and a gradient. With the classic shape the gradient is
        // dropped and "#12ab34" is used, in upper case and under the name for a custom colour.
        model.loadRecentStyle(record);
        QVERIFY(!model.styleDraft().gradientConfiguration());
        QCOMPARE(model.styleDraft().swatch(), (ColorSwatch{"自定义颜色", "#12AB34"}));
        QCOMPARE(model.styleDraft().selectedShape(), FolderShapeOption::classic);
        // Loading a recent style does not record an undo step by itself.
        QVERIFY(!model.undoHistory().canUndo());

        // The same record with the default folder shape takes the other branch: the gradient is
        // applied after being sanitized against the preset swatches, and the swatch comes from its
        // primary colour instead of the record's hex text.
        record.shape = FolderShapeOption::defaultFolder;
        model.loadRecentStyle(record);
        const auto sanitized = gradient.sanitized(model.presetSwatchValues());
        QCOMPARE(model.styleDraft().gradientConfiguration(), std::optional(sanitized));
        QCOMPARE(model.styleDraft().swatch(), sanitized.primarySwatch());

        // Unreadable colour text without a gradient: the colour stays.
        const ColorSwatch before = model.styleDraft().swatch();
        // "pink" is a known colour name but not hex text, so it is not accepted. The gradient left
        // by the step before must still be cleared, because this record has none.
        model.loadRecentStyle(
            {QUuid::createUuid(), "pink", std::nullopt, FolderShapeOption::classic, {}, {}, {}});
        QCOMPARE(model.styleDraft().swatch(), before);
        QVERIFY(!model.styleDraft().gradientConfiguration());
    }

    void recentGradientsOpenOnTheHomePageOrApplyInPlace() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        const RecentGradientRecord record{QUuid::createUuid(), "Dawn",
                                          HomeGradientConfiguration::defaultConfiguration(),
                                          QDateTime::currentDateTimeUtc()};
        // Follows the steps the model is expected to take: bring the gradient to two colours, then
        // sanitize it, both against the preset swatches. Comparing with the record's own
        // configuration would miss this.
        const HomeGradientConfiguration expected =
            record.configuration.updatingColorCount(2, model.presetSwatchValues())
                .sanitized(model.presetSwatchValues());

        model.navigate(WorkspacePage::favorites);
        // Applied in place, the gradient reaches the home settings while the page stays on
        // favourites and the status stays empty.
        model.activateRecentGradientRecord(record, nullptr, false);
        QCOMPARE(model.workspace().currentPage(), WorkspacePage::favorites);
        QVERIFY(model.statusMessage().isEmpty());
        QCOMPARE(model.home().homeGradientConfiguration(), expected);

        // Puts the workspace in another mode first, so the check below shows that opening the
        // record switches back to colorize.
        model.workspace().setMode(ActionMode::restore);
        model.openRecentGradientRecord(record);
        QCOMPARE(model.workspace().mode(), ActionMode::colorize);
        QCOMPARE(model.workspace().currentPage(), WorkspacePage::home);
        QCOMPARE(model.statusMessage(), QStringLiteral("Opened Dawn."));
        QCOMPARE(model.home().homeColorApplicationMode(), HomeColorApplicationMode::gradient);
        QCOMPARE(model.home().homeSwatch(), expected.primarySwatch());
        // Opening also registers the gradient's first colour as the most recently used one.
        QCOMPARE(model.collections().recentUsedSwatches().first(), expected.swatches.first());
        // The mode is stored as the text "gradient", so renaming that text would leave earlier
        // settings unreadable.
        QCOMPARE(fixture.defaults().string(storedkeys::kHomeColorApplicationMode),
                 std::optional<QString>("gradient"));
    }
};

// As a Q_OBJECT class in a .cpp file, the test needs its generated .moc included below the class
// definition.
QB_REGISTER_TEST(AppModelLibraryActionsTest);
#include "tst_AppModelLibraryActions.moc"
