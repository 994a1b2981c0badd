/*
 * Checks the state AppModel reaches at its start: from empty, complete, damaged and legacy
 * settings, after a restart, and after folder batches that were cut off. Settings tests fill
 * fixture.defaults() before they first ask for fixture.model(), since the model takes the stored
 * values in as it starts; a later change to the store needs fixture.restart() to be seen. Batch
 * tests write a journal with FolderBatchJournal::begin, let go of it, call prepareFolderIcons()
 * and then wait, because its results arrive through signals and the status message.
 */
#include "appmodel/folders/FolderApplyWorkflow.h"
#include "appmodel/folders/FolderBatchTexts.h"
#include "appmodel/library/PresetSwatches.h"
#include "appmodel/records/StoredKeys.h"
#include "model/JsonCoding.h"
#include "model/StoredCollectionReading.h"
#include "platform/files/FolderDescriptor.h"
#include "platform/journal/FolderBatchJournal.h"
#include "support/AppModelFixture.h"
#include "support/FolderFixture.h"
#include "support/FolderIconWriting.h"
#include "support/KilledBatch.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

using namespace qb;

namespace {

// The stored keys exactly as earlier runs wrote them.
const QStringList kAllKeys{
    "Quenterbloom.appLanguagePreference.v1",
    "Quenterbloom.storeCountryCode.v1",
    "Quenterbloom.regionLanguageSetupCompleted.v1",
    "Quenterbloom.savedSwatches.v1",
    "Quenterbloom.savedGradientPresets.v1",
    "Quenterbloom.recentUsedSwatches.v1",
    "Quenterbloom.recentAppliedSwatches.v1",
    "Quenterbloom.recentAppliedGradientRecords.v1",
    "Quenterbloom.homeColorApplicationMode.v1",
    "Quenterbloom.homeGradientConfiguration.v2",
    "Quenterbloom.favoriteEmojiThemes.v1",
    "Quenterbloom.favoriteEmojiIcons.v1",
    "Quenterbloom.recentEmojiIcons.v1",
    "Quenterbloom.recentStyleRecords.v1",
    "Quenterbloom.savedStyleKits.v1",
    "Quenterbloom.customAssets.v1",
};

// Must equal presetswatches::startColor(), which builtInColours checks; the other tests rely on it
// as the colour of a fresh start. Names are kept in Chinese here and translated only for display.
const ColorSwatch kRoseAsh{QStringLiteral("玫瑰灰"), QStringLiteral("#B67A94")};
const ColorSwatch kSavedMint{QStringLiteral("薄荷绿"), QStringLiteral("#9ADFA2")};
// Must stay outside the quick colours: warmUpPreviewsAreLikeliestFirst expects it after them and
// does not filter it out of that list.
const ColorSwatch kCustom{QStringLiteral("自定义颜色"), QStringLiteral("#123456")};

// Starts from the default gradient, changes the style first and then puts kSavedMint at index 0.
// The load and round-trip tests share it, so that they do not merely compare one default with
// another.
HomeGradientConfiguration savedDiffuseGradient() {
    return HomeGradientConfiguration::defaultConfiguration()
        .updatingStyle(HomeGradientStyle::diffuse, presetswatches::all())
        .updatingSwatch(kSavedMint, 0);
}

} // namespace

// Tests that need a model build their own fixture, so the settings of one do not reach the next;
// only m_assets is shared.
class AppModelStartUpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void builtInColours() {
        const QList<ColorSwatch>& presets = presetswatches::all();
        // The count and both ends pin the list: a colour added, dropped or moved to either end
        // fails here. The order in between is not checked.
        QCOMPARE(presets.size(), 33);
        QCOMPARE(presets.first(), (ColorSwatch{QStringLiteral("珍珠米"), QStringLiteral("#DED1C6")}));
        QCOMPARE(presets.last(), (ColorSwatch{QStringLiteral("雾粉"), QStringLiteral("#EFC3E6")}));
        QCOMPARE(presetswatches::startColor(), kRoseAsh);
        // A set drops repeats, so 33 ids for 33 colours proves that no two colours share an id.
        QSet<QString> ids;
        for (const ColorSwatch& swatch : presets) {
            ids.insert(swatch.id());
        }
        QCOMPARE(ids.size(), 33);
    }

    void emptySettingsGiveStartValuesAndWriteNothing() {
        // The explicit DE wins over the US in the locale name: with no country stored, the model
        // starts with DE.
        test::AppModelFixture fixture({{"en-US"}, "en_US", QStringLiteral("DE")});
        AppModel& model = fixture.model();

        QCOMPARE(model.settings().appLanguagePreference(), AppLanguagePreference::automatic);
        QCOMPARE(model.settings().storeCountryCode(), QStringLiteral("DE"));
        QVERIFY(!model.settings().hasCompletedRegionLanguageSetup());
        QCOMPARE(model.home().homeColorApplicationMode(), HomeColorApplicationMode::solid);
        QCOMPARE(model.home().homeSwatch(), kRoseAsh);
        QCOMPARE(model.styleDraft().swatch(), kRoseAsh);
        QVERIFY(!model.styleDraft().gradientConfiguration());
        // The recently used colours do not start empty: they hold the start colour, though nothing
        // is stored for them.
        QCOMPARE(model.collections().recentUsedSwatches(), QList<ColorSwatch>{kRoseAsh});
        // The model holds the home gradient in normalised form, so the default has to pass through
        // the same function before the two can be compared.
        QCOMPARE(
            model.home().homeGradientConfiguration(),
            HomeColorWorkbench::normalizedHomeGradient(HomeGradientConfiguration::defaultConfiguration()));
        QVERIFY(model.collections().savedSwatches().isEmpty());
        QVERIFY(model.collections().savedGradientPresets().isEmpty());
        QVERIFY(model.collections().recentAppliedSwatches().isEmpty());
        QVERIFY(model.collections().savedStyleKits().isEmpty());
        QVERIFY(model.favorites().customAssets().isEmpty());
        QVERIFY(!model.favorites().selectedCustomAssetID());
        QVERIFY(model.themes().emojiThemes().isEmpty());
        // The theme list is empty because nothing has asked for it yet: starting the model must
        // not load the themes.
        QCOMPARE(fixture.themeLoads, 0);
        QCOMPARE(model.workspace().currentPage(), WorkspacePage::home);
        QCOMPARE(model.workspace().mode(), ActionMode::colorize);
        QVERIFY(model.statusMessage().isEmpty());
        QVERIFY(!model.undoHistory().canUndo());
        QVERIFY(!model.undoHistory().canRedo());
        // Start values live in memory only. Once written, they could not be told apart from a
        // choice the person made.
        for (const QString& key : kAllKeys) {
            QVERIFY2(!fixture.defaults().contains(key), qPrintable(key));
        }
        // No file at all, which also covers any key that kAllKeys does not list.
        QVERIFY(!QFile::exists(fixture.defaults().filePath()));
    }

    void settingsOfAnEarlierRunLoad() {
        test::AppModelFixture fixture;
        UserDefaults& d = fixture.defaults();
        const QString assetPath = QDir(m_assets.path()).filePath("Asset-1.png");
        // Opening for writing creates an empty file, and the temporary QFile closes it at the end
        // of the statement. The record only needs its file to exist.
        QFile(assetPath).open(QIODevice::WriteOnly);
        // Its file is never created, so loading has to drop this record.
        CustomAssetRecord gone{
            QUuid::createUuid(), "gone", QDir(m_assets.path()).filePath("missing.png"), {}};
        CustomAssetRecord kept{QUuid::createUuid(), "kept", assetPath,
                               QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC)};
        const HomeGradientConfiguration gradient = savedDiffuseGradient();

        d.setString("Quenterbloom.appLanguagePreference.v1", "chinese");
        // The stored country is trimmed and put in capitals on loading: " cn\n" becomes "CN".
        d.setString("Quenterbloom.storeCountryCode.v1", " cn\n");
        d.setBool("Quenterbloom.regionLanguageSetupCompleted.v1", true);
        d.setData("Quenterbloom.savedSwatches.v1", encodeJsonData(QList<ColorSwatch>{kSavedMint, kCustom}));
        d.setData("Quenterbloom.recentAppliedSwatches.v1", encodeJsonData(QList<ColorSwatch>{kCustom}));
        d.setString("Quenterbloom.homeColorApplicationMode.v1", "gradient");
        d.setData("Quenterbloom.homeGradientConfiguration.v2", encodeJsonData(gradient));
        // Favourites load as a set, so the second "b" vanishes and two ids remain. The recent
        // icons below are a list whose order counts: "z" stays before "y".
        d.setStringList("Quenterbloom.favoriteEmojiThemes.v1", {"b", "a", "b"});
        d.setStringList("Quenterbloom.recentEmojiIcons.v1", {"z", "y"});
        // The record without a file comes first on purpose: the selection must land on the first
        // record that survives, not on the first one stored.
        d.setData("Quenterbloom.customAssets.v1", encodeJsonData(QList<CustomAssetRecord>{gone, kept}));

        AppModel& model = fixture.model();
        QCOMPARE(model.settings().appLanguagePreference(), AppLanguagePreference::chinese);
        QVERIFY(model.usesChinese());
        QCOMPARE(model.settings().storeCountryCode(), QStringLiteral("CN"));
        QVERIFY(model.settings().hasCompletedRegionLanguageSetup());
        QCOMPARE(model.collections().savedSwatches(), (QList<ColorSwatch>{kSavedMint, kCustom}));
        QCOMPARE(model.collections().recentAppliedSwatches(), QList<ColorSwatch>{kCustom});
        QCOMPARE(model.home().homeColorApplicationMode(), HomeColorApplicationMode::gradient);
        QCOMPARE(model.home().homeGradientConfiguration(),
                 HomeColorWorkbench::normalizedHomeGradient(gradient));
        // In gradient mode the home colour is taken from the gradient, and the style draft starts
        // with both the colour and the gradient. In solid mode, as the empty settings show, the
        // draft has no gradient.
        QCOMPARE(model.home().homeSwatch(), model.home().homeGradientConfiguration().primarySwatch());
        QCOMPARE(model.styleDraft().swatch(), model.home().homeSwatch());
        QCOMPARE(model.styleDraft().gradientConfiguration(), model.home().homeGradientConfiguration());
        QCOMPARE(model.favorites().favoriteEmojiThemeIDs(), (QSet<QString>{"a", "b"}));
        QCOMPARE(model.favorites().recentEmojiIconIDs(), (QStringList{"z", "y"}));
        QCOMPARE(model.favorites().customAssets(), QList<CustomAssetRecord>{kept});
        QCOMPARE(model.favorites().selectedCustomAssetID(), kept.id);
        // Repairs are not written back: the stored country keeps its old form.
        QCOMPARE(d.string("Quenterbloom.storeCountryCode.v1"), QStringLiteral(" cn\n"));
    }

    // Each damaged value falls back on its own, and what could not be read is kept aside.
    void damagedValuesFallBack_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("json");
        // The rows differ in how they are damaged: this one is not JSON at all, while the others
        // parse but have the wrong shape, such as an object where a list belongs, a list where an
        // object belongs, or entries of the wrong type.
        QTest::newRow("saved swatches") << "Quenterbloom.savedSwatches.v1" << QByteArray("{not json");
        QTest::newRow("gradient presets")
            << "Quenterbloom.savedGradientPresets.v1" << QByteArray("[{\"id\":1}]");
        QTest::newRow("recent gradients")
            << "Quenterbloom.recentAppliedGradientRecords.v1" << QByteArray("{}");
        QTest::newRow("style kits") << "Quenterbloom.savedStyleKits.v1" << QByteArray("[1,2]");
        // Valid JSON but no list. It has to count as unreadable and be set aside, not pass for an
        // empty list.
        QTest::newRow("recent styles") << "Quenterbloom.recentStyleRecords.v1" << QByteArray("null");
        QTest::newRow("assets") << "Quenterbloom.customAssets.v1" << QByteArray("[\"x\"]");
        QTest::newRow("home gradient") << "Quenterbloom.homeGradientConfiguration.v2" << QByteArray("[]");
    }
    void damagedValuesFallBack() {
        QFETCH(QString, key);
        QFETCH(QByteArray, json);
        test::AppModelFixture fixture;
        fixture.defaults().setData(key, json);
        // A sound value beside the damaged one: it must still load, which shows that one failure
        // does not spoil the rest.
        fixture.defaults().setData("Quenterbloom.recentAppliedSwatches.v1",
                                   encodeJsonData(QList{kSavedMint}));

        AppModel& model = fixture.model();
        // Each row runs all these checks. Where the row damages another key, the list is empty
        // simply because nothing is stored for it.
        QVERIFY(model.collections().savedSwatches().isEmpty());
        QVERIFY(model.collections().savedGradientPresets().isEmpty());
        QVERIFY(model.collections().savedStyleKits().isEmpty());
        QVERIFY(model.favorites().customAssets().isEmpty());
        QCOMPARE(
            model.home().homeGradientConfiguration(),
            HomeColorWorkbench::normalizedHomeGradient(HomeGradientConfiguration::defaultConfiguration()));
        QCOMPARE(model.collections().recentAppliedSwatches(), QList{kSavedMint});
        // The copy is byte for byte what was stored, under the key plus the suffix, so a later
        // write to the key itself cannot lose it.
        QCOMPARE(fixture.defaults().data(key + kUnreadableKeySuffix), json);
    }

    void storedTextsCompareExactly_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("country");
        QTest::addColumn<int>("expectedLanguage");
        QTest::addColumn<int>("expectedMode");
        QTest::addColumn<QString>("expectedCountry");
        // Language and mode must match their stored spelling, while the country may be in small
        // letters: "de" is read as "DE".
        QTest::newRow("exact") << "english"
                               << "gradient"
                               << "de" << int(AppLanguagePreference::english)
                               << int(HomeColorApplicationMode::gradient) << "DE";
        // "English" and "Gradient" match nothing, so the language falls back to automatic and the
        // mode to solid. "usa" is no two-letter code and gives US.
        QTest::newRow("capitalised") << "English"
                                     << "Gradient"
                                     << "usa" << int(AppLanguagePreference::automatic)
                                     << int(HomeColorApplicationMode::solid) << "US";
        QTest::newRow("empty") << ""
                               << ""
                               << "" << int(AppLanguagePreference::automatic)
                               << int(HomeColorApplicationMode::solid) << "US";
    }
    void storedTextsCompareExactly() {
        QFETCH(QString, language);
        QFETCH(QString, mode);
        QFETCH(QString, country);
        // FR differs from the US fallback on purpose. A stored country that cannot be used gives
        // US, not the country the fixture offers, so it is not treated like a country that was
        // never stored.
        test::AppModelFixture fixture({{"en-US"}, "en_US", QStringLiteral("FR")});
        fixture.defaults().setString("Quenterbloom.appLanguagePreference.v1", language);
        fixture.defaults().setString("Quenterbloom.homeColorApplicationMode.v1", mode);
        fixture.defaults().setString("Quenterbloom.storeCountryCode.v1", country);

        AppModel& model = fixture.model();
        // QTEST compares with the named column of the current row, so the expected values need no
        // QFETCH. The enums are compared as int because the columns hold int.
        QTEST(int(model.settings().appLanguagePreference()), "expectedLanguage");
        QTEST(int(model.home().homeColorApplicationMode()), "expectedMode");
        QTEST(model.settings().storeCountryCode(), "expectedCountry");
    }

    void storedEmptyRecentColoursStayEmptyUntilUsed() {
        test::AppModelFixture fixture;
        fixture.storeJson("Quenterbloom.recentUsedSwatches.v1", "[]");
        QCOMPARE(fixture.model().collections().recentUsedSwatches(), QList{kRoseAsh});
        QCOMPARE(fixture.defaults().data("Quenterbloom.recentUsedSwatches.v1"), QByteArray("[]"));
    }

    // A legacy default is replaced and written back; a gradient that only needs repair is not written.
    void homeGradientMigration() {
        test::AppModelFixture fixture;
        fixture.defaults().setString("Quenterbloom.homeColorApplicationMode.v1", "gradient");
        // Recognised as the legacy default although its colours are called "a" and "b" and one hex
        // value is in small letters, so neither the names nor the case of the digits may decide
        // the match.
        fixture.storeJson("Quenterbloom.homeGradientConfiguration.v2",
                          "{\"style\":\"linear\",\"direction\":\"topToBottom\",\"swatches\":["
                          "{\"name\":\"a\",\"hex\":\"#d4b2a8\"},{\"name\":\"b\",\"hex\":\"#EDEAE3\"}]}");
        const HomeGradientConfiguration migrated = fixture.model().home().homeGradientConfiguration();
        QCOMPARE(migrated, HomeGradientConfiguration::defaultConfiguration());
        QCOMPARE(fixture.model().home().homeSwatch(), migrated.primarySwatch());
        // What is written back is the sanitised form, so the expected value is sanitised with the
        // same presets before the comparison.
        QCOMPARE(decodeJsonData<HomeGradientConfiguration>(
                     *fixture.defaults().data("Quenterbloom.homeGradientConfiguration.v2")),
                 migrated.sanitized(presetswatches::all()));

        // Three colours with equal weights. The home gradient holds two, so loading has to shorten
        // this one, which is a repair and not a migration.
        const QByteArray threeColours = "{\"style\":\"linear\",\"direction\":\"leftToRight\",\"swatches\":[{"
                                        "\"name\":\"a\",\"hex\":\"#111111\"},"
                                        "{\"name\":\"b\",\"hex\":\"#222222\"},{\"name\":\"c\",\"hex\":\"#"
                                        "333333\"}],\"segmentWeights\":[1,1,1]}";
        fixture.defaults().setData("Quenterbloom.homeGradientConfiguration.v2", threeColours);
        // The running model has already taken its gradient in; only a new start reads the changed
        // value.
        fixture.restart();
        QCOMPARE(fixture.model().home().homeGradientConfiguration().swatches.size(), 2);
        // Compared as bytes, so even writing the same three colours back in another layout would
        // fail.
        QCOMPARE(fixture.defaults().data("Quenterbloom.homeGradientConfiguration.v2"), threeColours);
    }

    // What the model writes reads back the same after a restart.
    void stateRoundTripsThroughRestart() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.setAppLanguagePreference(AppLanguagePreference::english);
        model.setStoreCountryCode("jp");
        model.completeRegionLanguageSetup();
        // Nothing here saves the collections or the favourites separately, so setting them must be
        // enough for the values to survive the restart.
        model.collections().setSavedSwatches({kSavedMint});
        model.collections().setRecentUsedSwatches({kCustom, kSavedMint});
        model.collections().setRecentAppliedSwatches({kCustom});
        // A whole second, because describe compares dates by seconds since the epoch and would not
        // notice a lost fraction.
        const QDateTime when = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
        model.collections().setSavedGradientPresets(
            {{QUuid::createUuid(), "g", savedDiffuseGradient(), when, when}});
        model.collections().setRecentGradientRecords(
            {{QUuid::createUuid(), "r", HomeGradientConfiguration::defaultConfiguration(), when}});
        StyleKitPreset kit;
        kit.id = QUuid::createUuid();
        kit.name = "套装 1";
        kit.colorHex = "#ABCDEF";
        kit.shape = FolderShapeOption::ticket;
        model.collections().setSavedStyleKits({kit});
        RecentStyleRecord style;
        style.id = QUuid::createUuid();
        style.colorHex = "#FEDCBA";
        // Needed by describe, which reads the gradient of each recent style record without asking
        // whether there is one.
        style.gradientConfiguration = savedDiffuseGradient();
        model.collections().setRecentStyleRecords({style});
        model.favorites().setFavoriteEmojiThemeIDs({"t1", "t2"});
        model.favorites().setFavoriteEmojiIconIDs({"i1"});
        model.favorites().setRecentEmojiIconIDs({"i2", "i1"});
        model.home().setHomeColorApplicationMode(HomeColorApplicationMode::gradient);
        // Home mode and home gradient each have a persist call of their own. It has to follow the
        // setter, or the earlier value would be the one saved.
        model.home().persistHomeColorApplicationMode();
        model.home().setHomeGradientConfiguration(savedDiffuseGradient());
        model.home().persistHomeGradientConfiguration();

        // Stored gradients are normalised on loading, which may rescale weights: compare their looks.
        const auto describe = [](AppModel& m) {
            QStringList lines{m.settings().storeCountryCode()};
            const auto date = [](const QDateTime& d) { return QString::number(d.toSecsSinceEpoch()); };
            // The bar closes each list. Without it, a colour that slipped from the end of one list
            // to the start of the next would give the same lines.
            const auto swatches = [&](const QList<ColorSwatch>& list) {
                for (const ColorSwatch& s : list) {
                    lines << s.name + s.hex;
                }
                lines << "|";
            };
            swatches(m.collections().savedSwatches());
            swatches(m.collections().recentUsedSwatches());
            swatches(m.collections().recentAppliedSwatches());
            for (const SavedGradientPreset& p : m.collections().savedGradientPresets()) {
                lines << p.id.toString() + p.name + date(p.createdAt) + date(p.lastUsedAt) +
                             p.configuration.cacheKey();
            }
            for (const RecentGradientRecord& r : m.collections().recentGradientRecords()) {
                lines << r.id.toString() + r.name + date(r.lastUsedAt) + r.configuration.cacheKey();
            }
            for (const StyleKitPreset& k : m.collections().savedStyleKits()) {
                lines << k.id.toString() + k.name + k.colorHex + rawValue(k.shape);
            }
            for (const RecentStyleRecord& r : m.collections().recentStyleRecords()) {
                lines << r.id.toString() + r.colorHex + r.gradientConfiguration->cacheKey();
            }
            // Only the ordered list goes in here. The favourite ids are sets with no fixed order,
            // so they are compared as sets after the restart.
            lines << m.favorites().recentEmojiIconIDs();
            lines << m.home().homeGradientConfiguration().cacheKey();
            return lines;
        };
        // The description is taken before the restart, and the model is fetched anew after it: the
        // reference from before belongs to the earlier start.
        const QStringList before = describe(model);
        fixture.restart();
        AppModel& again = fixture.model();

        QCOMPARE(describe(again), before);
        QCOMPARE(again.settings().appLanguagePreference(), AppLanguagePreference::english);
        QVERIFY(again.settings().hasCompletedRegionLanguageSetup());
        QCOMPARE(again.home().homeColorApplicationMode(), HomeColorApplicationMode::gradient);
        // Stored as "jp" above and read back in capitals.
        QCOMPARE(again.settings().storeCountryCode(), QStringLiteral("JP"));
        QCOMPARE(again.favorites().favoriteEmojiThemeIDs(), (QSet<QString>{"t1", "t2"}));
        QCOMPARE(again.favorites().favoriteEmojiIconIDs(), QSet<QString>{"i1"});
        // The home colour is never stored: in gradient mode it follows the gradient.
        QCOMPARE(again.home().homeSwatch(), again.home().homeGradientConfiguration().primarySwatch());
    }

    // Likeliest first, each once: the home colour and gradient, the recently used colours, the quick
    // colours in order, then the saved colours and the first four saved gradients. Building the model
    // starts nothing: the shell starts the warm-up once the window is on screen.
    void warmUpPreviewsAreLikeliestFirst() {
        test::AppModelFixture fixture;
        const ColorSwatch recent{QStringLiteral("recent"), QStringLiteral("#654321")};
        fixture.defaults().setData("Quenterbloom.savedSwatches.v1",
                                   encodeJsonData(QList{kSavedMint, kCustom}));
        // kSavedMint is both saved and recently used. It may appear once only, at its earlier
        // place among the recent colours.
        fixture.defaults().setData("Quenterbloom.recentUsedSwatches.v1",
                                   encodeJsonData(QList{recent, kSavedMint}));
        QList<SavedGradientPreset> saved;
        // Six saved gradients, two more than the warm-up takes, so the limit of four shows.
        for (int i = 0; i < 6; ++i) {
            HomeGradientConfiguration gradient = HomeGradientConfiguration::defaultConfiguration();
            // The end colours run from #000010 to #000015, so no two gradients are alike and none
            // can drop out as a repeat.
            gradient.swatches = {kCustom, {QStringLiteral("end"), QStringLiteral("#0000%1").arg(10 + i)}};
            // Each date is one second older than the one before, so stored order and newest first
            // come to the same order.
            const QDateTime date = QDateTime::fromSecsSinceEpoch(1700000000 - i, Qt::UTC);
            saved.append({QUuid::createUuid(), QStringLiteral("g%1").arg(i), gradient, date, date});
        }
        fixture.defaults().setData("Quenterbloom.savedGradientPresets.v1", encodeJsonData(saved));

        AppModel& model = fixture.model();
        QVERIFY(!model.previewWarmUp().isRunning());
        QCOMPARE(model.collections().savedGradientPresets().size(), 6);
        const QList<ColorSwatch>& quick = model.presetSwatchValues();
        QList<PreviewWarmUp::Preview> expected{model.home().homeSwatch(),
                                               model.home().homeGradientConfiguration(), recent, kSavedMint};
        for (const ColorSwatch& swatch : quick) {
            // The home colour and the mint are already in the list, so they are left out when the
            // quick colours repeat them.
            if (swatch != model.home().homeSwatch() && swatch != kSavedMint) {
                expected.append(swatch);
            }
        }
        // Of the two saved colours only this one is left, since the mint came in with the recent
        // ones.
        expected.append(kCustom);
        for (int i = 0; i < 4; ++i) {
            // Taken from the model and not from the list saved above, because loading may rescale
            // a gradient's weights.
            expected.append(model.collections().savedGradientPresets().at(i).configuration);
        }
        QCOMPARE(model.warmUpPreviews(), expected);
    }

    // A batch killed halfway leaves a folder that an open file manager still draws with the picture
    // the start then removes: the start makes it whole and tells the file managers.
    void theStartTellsFileManagersOfTheFoldersItMadeWhole() {
        test::AppModelFixture fixture;
        const QString folder = QDir(QDir::homePath()).filePath("Killed midway");
        QVERIFY(QDir().mkpath(folder));
        const QString orphan = QDir(folder).filePath(".quenterbloom-icon-0123456789abcdef.png");
        QVERIFY(test::writeFile(orphan, "png"));
        // Let go without ending, as a killed batch does.
        QVERIFY(FolderBatchJournal::begin(FolderBatchJournal::defaultFolder(),
                                          {{folder, FolderDescriptor(folder).identity()}}));
        // Set up before the start's work begins, so an early signal is not missed.
        QSignalSpy noticed(&test::sharedIconService().notifier, &FileSystemNotifier::noticed);

        fixture.model().prepareFolderIcons();
        // The notifier belongs to a service shared between tests and may also report other
        // folders, so any one signal for this folder is enough.
        QTRY_VERIFY(std::any_of(noticed.cbegin(), noticed.cend(),
                                [&](const QList<QVariant>& signal) { return signal.first() == folder; }));
        // Checked without waiting: when the file managers hear of the folder, the leftover picture
        // must already be gone, or they could draw it again.
        QVERIFY(!QFileInfo::exists(orphan));
    }

    // The person is told once what the start did with a killed batch's folders, in the language in
    // force, and again in the new one while it stands: one made whole, one whose parent was moved
    // away, which waits for it; the notice stays while the folder waits.
    void theStartSaysWhatItFinishedAndWhatWaits() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.setAppLanguagePreference(AppLanguagePreference::english);
        const QDir home(QDir::homePath());
        QVERIFY(test::leaveKilledBatch(home.filePath("Killed before its end"), home.filePath("Vol/Photos")));
        // Done before the batch was killed: the start finds it whole, and does not count it.
        const QString whole = home.filePath("Done before the kill");
        QVERIFY(QDir().mkpath(whole));
        // The folder gets the very look that the journal below names, so the start has nothing
        // left to do there.
        const auto look = FolderIconWriter::encode(test::solidImage(Qt::darkBlue));
        QVERIFY(look && test::setFolderIcon(*look, whole));
        QVERIFY(FolderBatchJournal::begin(FolderBatchJournal::defaultFolder(),
                                          {{whole, FolderDescriptor(whole).identity()}}, look));

        model.prepareFolderIcons();
        // The counts come from three folders: one finished, one waiting, and the one that was
        // already whole, which appears in neither number.
        const QString english =
            QStringLiteral("Finished 1 folder an earlier session left unfinished; 1 other "
                           "waits for the folder it was in to come back.");
        QTRY_COMPARE(model.statusMessage(), english);
        QVERIFY(model.isStatusKept());
        // A kept message must not have a timed clearing lined up, or it would vanish while the
        // folder still waits.
        QVERIFY(!model.statusLine().isClearPending());
        model.setAppLanguagePreference(AppLanguagePreference::chinese);
        // Compared right after the switch, without waiting: the notice has to be worded again from
        // its counts within the call, not kept as finished text.
        QCOMPARE(model.statusMessage(),
                 QStringLiteral("已处理完之前中断的 1 个文件夹；另有 1 个在等待原所在的文件夹回到原处。"));
        model.setAppLanguagePreference(AppLanguagePreference::english);
        QCOMPARE(model.statusMessage(), english);
    }

    // A start that changes nothing and gives nothing up (its folder was whole already) says nothing.
    void aStartThatChangedNothingSaysNothing() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        const QString folder = QDir(QDir::homePath()).filePath("Whole already");
        QVERIFY(QDir().mkpath(folder));
        const auto look = FolderIconWriter::encode(test::solidImage(Qt::darkGreen));
        QVERIFY(look && test::setFolderIcon(*look, folder));
        QVERIFY(FolderBatchJournal::begin(FolderBatchJournal::defaultFolder(),
                                          {{folder, FolderDescriptor(folder).identity()}}, look));
        // Collects each text as it appears, so a message that is soon replaced by another is still
        // noticed.
        QStringList shown;
        connect(&model, &AppModel::statusMessageChanged, &model, [&] { shown << model.statusMessage(); });
        QSignalSpy reported(&model.applyWorkflow(), &FolderApplyWorkflow::batchReported);

        model.prepareFolderIcons();
        // Reported after the start's mending: its barrier.
        model.handleFolderURLs({});
        QVERIFY(reported.wait(30000));
        // Exactly one text, the answer to the empty list of folders handed over above. Anything
        // the start had said would stand here as a further entry.
        QCOMPARE(shown, QStringList{folderbatch::noFoldersText(model.context().language)});
        // The start has also settled the journal: no unfinished batch is left for a later one to
        // claim.
        QVERIFY(FolderBatchJournal::claimUnfinished(FolderBatchJournal::defaultFolder()).empty());
    }

    // What the start gave up is told once, and stays until the person has read it: a folder gone
    // since (removed), and a journal that could not be read.
    void theStartTellsWhatItGaveUp() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.setAppLanguagePreference(AppLanguagePreference::english);
        const QString folder = QDir(QDir::homePath()).filePath("Gone since");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(FolderBatchJournal::begin(FolderBatchJournal::defaultFolder(),
                                          {{folder, FolderDescriptor(folder).identity()}}));
        // Removed only after the journal is written, because the folder's identity can be read
        // only while it exists.
        QVERIFY(QDir().rmdir(folder));
        // The JSON breaks off inside its first folder entry, like a record whose writing was cut
        // short.
        QVERIFY(test::writeFile(
            QDir(FolderBatchJournal::defaultFolder()).filePath("000000000009-nobody-0badf00d.batch.json"),
            "{\"folders\":[{\"path\":\"/somewhere\",\"device\":"));

        model.prepareFolderIcons();
        QTRY_VERIFY(!model.statusMessage().isEmpty());
        // The first text that appears must already hold both parts. The lost folder and the
        // unreadable record are told in one message, not one after the other.
        QCOMPARE(model.statusMessage(),
                 folder + QStringLiteral(
                              ", which an earlier session left unfinished, is gone (removed, moved out of "
                              "the folder it was in, or another folder in its place) and was left as it "
                              "is. A record of unfinished folders could not be read in full and was set "
                              "aside; folders named only in its damaged part may show different icons in "
                              "different file managers."));
        QVERIFY(model.isStatusKept());
    }

private:
    // Holds the files the asset records point to. As a member it outlives the fixture inside the
    // test, so the paths stay valid while the model checks them, and the directory is removed with
    // the test object.
    QTemporaryDir m_assets;
};

QB_REGISTER_TEST(AppModelStartUpTest);
#include "tst_AppModelStartUp.moc"
