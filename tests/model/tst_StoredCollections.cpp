/*
 * Tests how saved swatches, gradients, style kits, recent styles and image assets are read back
 * from UserDefaults. A test typically writes bytes under kKey, runs a loader, and then checks both
 * the result and what the loader left under kBackupKey. Bad records are skipped one by one, and a
 * value with losses is copied to the backup key before a later write can replace it. Gradients in
 * presets and recent records are also normalised, and old default home gradients are migrated.
 * Builder functions make records from a small number, so that expected ids can be written as
 * idText(n).
 */
#include "GradientTestSupport.h"
#include "model/HomeGradientMigration.h"
#include "model/JsonCoding.h"
#include "model/StoredCollections.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace qb;
using namespace qb::StoredCollections;
using qb::test::gradientOf;
using qb::test::hexesOf;

// Needed for the test data columns that hold a whole gradient configuration.
Q_DECLARE_METATYPE(qb::HomeGradientConfiguration)

namespace {

// One key serves every kind of collection, so each setData within a test replaces what the
// previous step stored.
const QString kKey = QStringLiteral("Quenterbloom.collection.v1");
// The loaders are given kKey alone and have to derive this name themselves, so the suffix is part
// of what the tests fix.
const QString kBackupKey = kKey + QStringLiteral(".unreadable");

// Pads the number to twelve decimal digits: 7 gives "00000000-0000-4000-8000-000000000007". The
// text has no letters, so upper and lower case cannot differ when ids are compared.
QString idText(int n) {
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
}
QUuid idOf(int n) {
    return QUuid::fromString(idText(n));
}
// Whole seconds in UTC keep fractions and the local time zone out of the comparison after reading
// back.
QDateTime moment(qint64 unixSeconds) {
    return QDateTime::fromSecsSinceEpoch(unixSeconds, Qt::UTC);
}

// The offset keeps sticker ids apart from the small kit ids: kit 1 holds sticker 101.
EmojiStickerConfiguration starSticker(int n) {
    EmojiStickerConfiguration sticker;
    sticker.id = idOf(100 + n);
    sticker.systemEmoji = QStringLiteral("⭐");
    return sticker;
}

// Has one filled list and one empty list, so a round trip covers both cases.
StyleKitPreset kitWith(int n) {
    return {idOf(n),
            QStringLiteral("Kit %1").arg(n),
            QStringLiteral("#B67A94"),
            std::nullopt,
            FolderShapeOption::soft,
            FolderMaterialOption::pearl,
            FolderBorderOption::none,
            FolderDecorationOption::emoji,
            {starSticker(n)},
            {}};
}

RecentStyleRecord recentStyleWith(int n) {
    return {idOf(n),
            QStringLiteral("#7A948B"),
            gradientOf(HomeGradientStyle::linear, {"#111111", "#222222"}),
            FolderShapeOption::ticket,
            FolderMaterialOption::glass,
            FolderBorderOption::shadow,
            FolderDecorationOption::corner};
}

// The loader normalises gradients, so the gradient is normalised here first; otherwise the loaded
// preset could differ from the stored one in the round-trip test.
SavedGradientPreset savedGradientWith(int n) {
    const auto gradient =
        normalizedStoredGradient(gradientOf(HomeGradientStyle::diffuse, {"#101010", "#202020"}));
    return {idOf(n), QStringLiteral("Preset %1").arg(n), gradient, moment(1600000000), moment(1700000000)};
}

// The time grows with n, so two records differ in more than id and name.
RecentGradientRecord recentGradientWith(int n) {
    return {idOf(n), QStringLiteral("Recent %1").arg(n),
            normalizedStoredGradient(HomeGradientConfiguration::defaultConfiguration()),
            moment(1700000000 + n)};
}

// The path is left to the caller because loadCustomAssets drops records whose path does not exist.
CustomAssetRecord assetWith(int n, const QString& path) {
    return {idOf(n), QStringLiteral("Asset %1").arg(n), path, moment(1650000000)};
}

// Gives a QJsonValue, the element type of a QJsonArray initialiser list, so records can stand
// beside numbers and nulls.
template <typename Record> QJsonValue jsonOf(const Record& record) {
    return record.toJson();
}

QByteArray arrayText(const QJsonArray& array) {
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Writes ids without braces, the form idText produces, so the lists can be compared directly.
template <typename Record> QStringList idsOf(const QList<Record>& records) {
    QStringList ids;
    for (const Record& record : records) {
        ids << record.id.toString(QUuid::WithoutBraces).toUpper();
    }
    return ids;
}

// What a loader of the given kind reads, as identities in order (hex texts for swatches).
QStringList loadIdentities(const QByteArray& kind, UserDefaults& store) {
    if (kind == "swatches") {
        return hexesOf(loadSavedSwatches(store, kKey));
    }
    if (kind == "savedGradients") {
        return idsOf(loadSavedGradientPresets(store, kKey));
    }
    if (kind == "recentGradients") {
        return idsOf(loadRecentGradientRecords(store, kKey));
    }
    // Kits and recent styles share one loader template; the record type decides how an element is
    // decoded.
    if (kind == "kits") {
        return idsOf(loadStyleKits<StyleKitPreset>(store, kKey));
    }
    if (kind == "recentStyles") {
        return idsOf(loadStyleKits<RecentStyleRecord>(store, kKey));
    }
    // "assets" ends up here, and so does any name not handled above, so a misspelt kind in a data
    // row would run the asset loader.
    return idsOf(loadCustomAssets(store, kKey));
}

// Takes the object by value, so the caller's copy keeps the key.
QJsonObject without(QJsonObject object, const QString& key) {
    object.remove(key);
    return object;
}

// Inserting under an existing key replaces its value, which is how a row turns a valid record into
// a bad one.
QJsonObject with(QJsonObject object, const QString& key, const QJsonValue& value) {
    object.insert(key, value);
    return object;
}

} // namespace

// The temporary directory is shared by the tests of this class and removed with the object, so
// file names must not clash between tests. Each test creates its own UserDefaults.
class StoredCollectionsTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_files;

    // The content is no real image; the asset loader accepts it, so it tests for existence and
    // does not decode the file.
    QString existingFile(const QString& name) {
        const QString path = m_files.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("png");
        return path;
    }

private Q_SLOTS:
    void missingValuesGiveTheFallbacksAndWriteNothing() {
        UserDefaults store;
        for (const QByteArray kind :
             {"swatches", "savedGradients", "recentGradients", "kits", "recentStyles", "assets"}) {
            QVERIFY2(loadIdentities(kind, store).isEmpty(), kind.constData());
        }
        QCOMPARE(loadHomeGradientConfiguration(store, kKey),
                 HomeGradientConfiguration::defaultConfiguration());
        // A missing value is not an unreadable one, so there is nothing to back up.
        QVERIFY(!store.contains(kBackupKey));
    }

    void writtenCollectionsReadBackIdentically() {
        UserDefaults store;
        QList<RecentStyleRecord> recentStyles;
        for (int n = 0; n < 30; ++n) {
            recentStyles.append(recentStyleWith(n));
        }
        // Leaves one record without its optional gradient, so the absent case goes through
        // encoding and decoding as well.
        recentStyles[3].gradientConfiguration.reset();
        store.setData(kKey, encodeJsonData(recentStyles));
        QCOMPARE(loadStyleKits<RecentStyleRecord>(store, kKey), recentStyles);

        const QList<StyleKitPreset> kits{kitWith(1), kitWith(2)};
        store.setData(kKey, encodeJsonData(kits));
        QCOMPARE(loadStyleKits<StyleKitPreset>(store, kKey), kits);

        const QList<SavedGradientPreset> presets{savedGradientWith(1), savedGradientWith(2)};
        store.setData(kKey, encodeJsonData(presets));
        QCOMPARE(loadSavedGradientPresets(store, kKey), presets);

        const QList<RecentGradientRecord> recentGradients{recentGradientWith(1)};
        store.setData(kKey, encodeJsonData(recentGradients));
        QCOMPARE(loadRecentGradientRecords(store, kKey), recentGradients);

        const QList<ColorSwatch> swatches{{QStringLiteral("雾蓝"), QStringLiteral("#9db4c8")}};
        store.setData(kKey, encodeJsonData(swatches));
        QCOMPARE(loadSavedSwatches(store, kKey), swatches);

        const QList<CustomAssetRecord> assets{assetWith(1, existingFile("a.png"))};
        store.setData(kKey, encodeJsonData(assets));
        QCOMPARE(loadCustomAssets(store, kKey), assets);

        // Three colours in a linear gradient come back unchanged here, whereas saved presets are
        // cut to two. The home gradient loader must not apply that normalisation.
        auto home = gradientOf(HomeGradientStyle::linear, {"#123456", "#654321", "#ABCDEF"}, {1, 2, 3});
        store.setData(kKey, encodeJsonData(home));
        QCOMPARE(loadHomeGradientConfiguration(store, kKey), home);
        // Checked once at the end, since a backup made by any of the loads above would still be
        // there.
        QVERIFY(!store.contains(kBackupKey));
    }

    // Absent list keys count as empty lists and not as a failed record, unlike the missing shape
    // in the next test.
    void kitsWithoutListKeysLoadWithEmptyLists() {
        UserDefaults store;
        QJsonObject bare = without(without(kitWith(1).toJson(), "emojiStickers"), "textOverlays");
        // The same record is stored twice, and both copies have to load: equal ids are not merged.
        store.setData(kKey, arrayText({bare, bare}));
        const auto kits = loadStyleKits<StyleKitPreset>(store, kKey);
        QCOMPARE(kits.size(), 2);
        QVERIFY(kits[0].emojiStickers.isEmpty() && kits[0].textOverlays.isEmpty());
        QVERIFY(!store.contains(kBackupKey));
    }

    // In the rows that expect results the bad record sits in the middle, so a loader that stopped
    // at the first failure would lose the third record and be caught.
    void skipsOnlyTheRecordsThatFail_data() {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QJsonArray>("stored");
        QTest::addColumn<QStringList>("expected");
        const QStringList firstAndThird{idText(1), idText(3)};
        QTest::newRow("kit without shape")
            << QByteArray("kits")
            << QJsonArray{jsonOf(kitWith(1)), without(kitWith(2).toJson(), "shape"), jsonOf(kitWith(3))}
            << firstAndThird;
        // Decoding accepts the stored form of a shape; a display title in its place makes the
        // record fail.
        QTest::newRow("recent style with a title for its shape")
            << QByteArray("recentStyles")
            << QJsonArray{jsonOf(recentStyleWith(1)), with(recentStyleWith(2).toJson(), "shape", "Layered"),
                          jsonOf(recentStyleWith(3))}
            << firstAndThird;
        QTest::newRow("saved gradient without createdAt")
            << QByteArray("savedGradients")
            << QJsonArray{jsonOf(savedGradientWith(1)), without(savedGradientWith(2).toJson(), "createdAt"),
                          jsonOf(savedGradientWith(3))}
            << firstAndThird;
        QTest::newRow("recent gradient that is no object")
            << QByteArray("recentGradients")
            << QJsonArray{jsonOf(recentGradientWith(1)), 42, jsonOf(recentGradientWith(3))} << firstAndThird;
        // A number is not converted to text, so the swatch is skipped.
        QTest::newRow("swatch with a numeric colour")
            << QByteArray("swatches")
            << QJsonArray{QJsonObject{{"name", "a"}, {"hex", "#111111"}},
                          QJsonObject{{"name", "b"}, {"hex", 7}},
                          QJsonObject{{"name", "c"}, {"hex", "#333333"}}}
            << QStringList{"#111111", "#333333"};
        // With nothing left the list is empty, but the original bytes still have to reach the
        // backup.
        QTest::newRow("every record bad")
            << QByteArray("kits") << QJsonArray{QJsonObject{}, QJsonValue::Null} << QStringList{};
    }
    void skipsOnlyTheRecordsThatFail() {
        QFETCH(QByteArray, kind);
        QFETCH(QJsonArray, stored);
        QFETCH(QStringList, expected);
        UserDefaults store;
        const QByteArray bytes = arrayText(stored);
        store.setData(kKey, bytes);
        QCOMPARE(loadIdentities(kind, store), expected);
        // The skipped records stay recoverable after the next write replaces the list.
        QCOMPARE(store.data(kBackupKey), bytes);
        // Loading leaves the stored value itself alone; the shortened list is not written back.
        QCOMPARE(store.data(kKey), bytes);
    }

    void keepsAValueThatIsNoArray_data() {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QJsonValue>("value"); // an object holding "data" is stored as bytes
        // Wraps the bytes in an object, so that one column can carry either raw data or plain text
        // and the test can tell them apart with isObject().
        auto data = [](const QByteArray& bytes) { return QJsonValue(QJsonObject{{"data", QString(bytes)}}); };
        QTest::newRow("object instead of array") << QByteArray("kits") << data(R"({"id":"x"})");
        QTest::newRow("not JSON") << QByteArray("savedGradients") << data("[{\"id\":");
        QTest::newRow("empty bytes") << QByteArray("assets") << data("");
        // Valid JSON and an array, but its element is no record, so the outcome is the same as for
        // broken data.
        QTest::newRow("array holding no records") << QByteArray("swatches") << data("[[1]]");
        // The text would parse as an empty array, yet it is stored as a string where the loader
        // expects data, so it counts as unreadable.
        QTest::newRow("text instead of data") << QByteArray("recentStyles") << QJsonValue("[]");
    }
    void keepsAValueThatIsNoArray() {
        QFETCH(QByteArray, kind);
        QFETCH(QJsonValue, value);
        UserDefaults store;
        if (value.isObject()) {
            store.setData(kKey, value.toObject().value("data").toString().toUtf8());
        } else {
            store.setString(kKey, value.toString());
        }
        QVERIFY(loadIdentities(kind, store).isEmpty());
        // Both accessors are compared because the backup has to keep the type as well as the
        // content: text stays text and data stays data.
        QCOMPARE(store.data(kBackupKey), store.data(kKey));
        QCOMPARE(store.string(kBackupKey), store.string(kKey));
        // Even empty bytes are a value worth keeping, so the key must exist in every row.
        QVERIFY(store.contains(kBackupKey));

        // The model's next write replaces the value; a later unreadable value never replaces the backup.
        const auto firstBackup = store.data(kBackupKey);
        store.setData(kKey, "{}");
        // The backup is written while loading, so the second unreadable value has to be loaded
        // before the backup is compared again.
        QVERIFY(loadIdentities(kind, store).isEmpty());
        QCOMPARE(store.data(kBackupKey), firstBackup);
    }

    void unreadableHomeGradientIsKeptAndGivesTheDefault() {
        UserDefaults store;
        // Valid JSON that does not decode as a gradient is treated like broken bytes: the default
        // is returned and the original is kept.
        store.setData(kKey, R"({"style":"radial"})");
        QCOMPARE(loadHomeGradientConfiguration(store, kKey),
                 HomeGradientConfiguration::defaultConfiguration());
        QCOMPARE(store.data(kBackupKey), QByteArray(R"({"style":"radial"})"));
    }

    // Normalising limits the colours by style: a diffuse gradient with four keeps the first three,
    // a linear one with three keeps the first two, and a linear one with a single colour is filled
    // up to two.
    void storedGradientsAreNormalised_data() {
        QTest::addColumn<HomeGradientConfiguration>("stored");
        QTest::addColumn<QStringList>("colors");
        auto diffuse = gradientOf(HomeGradientStyle::diffuse, {"#000001", "#000002", "#000003", "#000004"});
        // Points and spreads run parallel to the colours, so dropping the fourth colour has to
        // drop the fourth entry of both lists.
        diffuse.diffusePoints = {{0.1, 0.2}, {0.3, 0.4}, {0.5, 0.6}, {0.7, 0.8}};
        diffuse.diffuseSpreads = {0.3, 0.4, 0.5, 0.6};
        QTest::newRow("diffuse with four colours") << diffuse << QStringList{"#000001", "#000002", "#000003"};
        QTest::newRow("linear with three colours")
            << gradientOf(HomeGradientStyle::linear, {"#000001", "#000002", "#000003"}, {1, 1, 2})
            << QStringList{"#000001", "#000002"};
        QTest::newRow("linear with one colour")
            << gradientOf(HomeGradientStyle::linear, {"#000001"}) << QStringList{"#000001", "#DED1C6"};
    }
    void storedGradientsAreNormalised() {
        QFETCH(HomeGradientConfiguration, stored);
        QFETCH(QStringList, colors);
        auto preset = savedGradientWith(7);
        preset.configuration = stored;
        UserDefaults store;
        store.setData(kKey, encodeJsonData(QList<SavedGradientPreset>{preset}));
        const auto loaded = loadSavedGradientPresets(store, kKey);
        QCOMPARE(loaded.size(), 1);
        const auto& gradient = loaded[0].configuration;
        QCOMPARE(hexesOf(gradient.swatches), colors);
        // The three lists must have one entry per colour whatever the style, so a linear gradient
        // gets diffuse points and spreads too.
        QCOMPARE(gradient.segmentWeights.size(), colors.size());
        QCOMPARE(gradient.diffusePoints.size(), colors.size());
        QCOMPARE(gradient.diffuseSpreads.size(), colors.size());
        // The second bound keeps the index inside the stored list, which may be shorter than the
        // normalised one. In the diffuse row, three of the four stored points are compared.
        for (qsizetype i = 0; i < colors.size() && i < stored.diffusePoints.size(); ++i) {
            QCOMPARE(gradient.diffusePoints[i], stored.diffusePoints[i]);
            QCOMPARE(gradient.diffuseSpreads[i], stored.diffuseSpreads[i]);
        }
        // Normalising may change the gradient alone; identity, name and times have to come through
        // untouched.
        QCOMPARE(loaded[0].id, preset.id);
        QCOMPARE(loaded[0].name, preset.name);
        QCOMPARE(loaded[0].createdAt, preset.createdAt);
        QCOMPARE(loaded[0].lastUsedAt, preset.lastUsedAt);

        // The same stored gradient inside a recent record has to give the same result, so both
        // loaders must follow one rule.
        auto recent = recentGradientWith(8);
        recent.configuration = stored;
        store.setData(kKey, encodeJsonData(QList<RecentGradientRecord>{recent}));
        QCOMPARE(loadRecentGradientRecords(store, kKey).at(0).configuration, gradient);
    }

    // A gradient is replaced when it runs top to bottom and its first two colours are a legacy
    // pair in the right order, whatever the letter case. Style and further colours do not matter:
    // "#D4B2A8", "#7A948B", "#FFFFFF" is replaced just like the plain pair.
    void migratesOnlyTheLegacyDefaults_data() {
        QTest::addColumn<HomeGradientConfiguration>("stored");
        QTest::addColumn<bool>("replaced");
        auto topToBottom = [](HomeGradientStyle style, const QStringList& hexes) {
            auto gradient = gradientOf(style, hexes);
            gradient.direction = HomeGradientDirection::topToBottom;
            return gradient;
        };
        QTest::newRow("rose to ivory")
            << topToBottom(HomeGradientStyle::linear, {"#D4B2A8", "#EDEAE3"}) << true;
        QTest::newRow("rose to sage")
            << topToBottom(HomeGradientStyle::linear, {"#D4B2A8", "#7A948B"}) << true;
        QTest::newRow("taupe to ivory")
            << topToBottom(HomeGradientStyle::linear, {"#A38F86", "#EDEAE3"}) << true;
        QTest::newRow("lower-case hex")
            << topToBottom(HomeGradientStyle::linear, {"#d4b2a8", "#edeae3"}) << true;
        QTest::newRow("diffuse with a legacy start")
            << topToBottom(HomeGradientStyle::diffuse, {"#A38F86", "#EDEAE3", "#123456"}) << true;
        QTest::newRow("legacy start, more colours")
            << topToBottom(HomeGradientStyle::linear, {"#D4B2A8", "#7A948B", "#FFFFFF"}) << true;
        // Legacy colours in another direction are taken as the user's own choice and kept.
        auto sideways = topToBottom(HomeGradientStyle::linear, {"#D4B2A8", "#EDEAE3"});
        sideways.direction = HomeGradientDirection::leftToRight;
        QTest::newRow("legacy colours left to right") << sideways << false;
        QTest::newRow("colours swapped")
            << topToBottom(HomeGradientStyle::linear, {"#EDEAE3", "#D4B2A8"}) << false;
        QTest::newRow("the default itself") << HomeGradientConfiguration::defaultConfiguration() << false;
    }
    void migratesOnlyTheLegacyDefaults() {
        QFETCH(HomeGradientConfiguration, stored);
        QFETCH(bool, replaced);
        const auto migrated = migratedHomeGradientConfiguration(stored);
        // A gradient that is not replaced is still normalised, so the expected value is not simply
        // the stored one.
        QCOMPARE(migrated, replaced ? HomeGradientConfiguration::defaultConfiguration()
                                    : normalizedStoredGradient(stored));
    }

    void dropsAssetsWhoseFileIsGone() {
        const QString gone = existingFile("gone.png");
        // Creating the file and then removing it gives a path that was valid once, as with an
        // asset deleted after it was saved.
        QVERIFY(QFile::remove(gone));
        // An existing directory is enough for the loader, so the record pointing at it is kept;
        // the check is for existence and not for a regular file.
        const QString folder = m_files.filePath("folder.png");
        QVERIFY(QDir().mkpath(folder));
        const QList<CustomAssetRecord> stored{assetWith(1, gone), assetWith(2, existingFile("kept.png")),
                                              assetWith(3, QString()), assetWith(4, folder)};
        UserDefaults store;
        const QByteArray bytes = encodeJsonData(stored);
        store.setData(kKey, bytes);
        // Of the four records the deleted file and the empty path are dropped, which leaves the
        // second and the fourth in their stored order.
        QCOMPARE(loadCustomAssets(store, kKey), (QList<CustomAssetRecord>{stored[1], stored[3]}));
        QCOMPARE(store.data(kKey), bytes);
        // A record whose file is gone was still read correctly, so dropping it is not a decoding
        // failure and makes no backup.
        QVERIFY(!store.contains(kBackupKey));
    }
};

QB_REGISTER_TEST(StoredCollectionsTest);
#include "tst_StoredCollections.moc"
