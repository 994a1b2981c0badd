/*
 * Checks that persisted records survive a trip through JSON text with the expected keys, and that
 * damaged JSON is refused. Builder functions return a fresh valid record on each call, so a test
 * can alter one copy and compare it with an untouched one. Decoders are reached by three routes:
 * lists through encodeJsonData and decodeJsonData, literal text through decodeText, and edited
 * objects handed straight to fromJson. Each data function fills columns that the slot of the same
 * name fetches, so their names and types must agree.
 */
#include "model/JsonCoding.h"
#include "model/StoredDate.h"
#include "model/StoredRecords.h"
#include "model/StyleDraftSnapshot.h"
#include "support/TestRegistry.h"

#include <QJsonDocument>
#include <QSet>
#include <QTest>

using namespace qb;

namespace {

const QUuid kRecordID = QUuid::fromString(u"2B9F6C0E-1D7A-4E35-9C84-5A6B7C8D9E0F");

QDateTime unixMoment(qint64 milliseconds) {
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
}

HomeGradientConfiguration diffuseGradient() {
    HomeGradientConfiguration gradient;
    gradient.style = HomeGradientStyle::diffuse;
    gradient.swatches = {{QStringLiteral("雾蓝"), QStringLiteral("#9DB4C8")},
                         {QStringLiteral("樱花粉"), QStringLiteral("#F2C4CE")},
                         {QStringLiteral("奶油黄"), QStringLiteral("#F6E3A1")}};
    gradient.segmentWeights = {1.0, 1.0, 1.0};
    gradient.diffusePoints = {{0.2, 0.3}, {0.7, 0.3}, {0.5, 0.8}};
    gradient.diffuseSpreads = {0.6, 0.5, 0.7};
    return gradient;
}

EmojiStickerConfiguration sticker() {
    EmojiStickerConfiguration value;
    value.id = QUuid::fromString(u"11111111-2222-4333-8444-555555555555");
    value.systemEmoji = QString::fromUtf8("🌷");
    value.rotationDegrees = 30;
    return value;
}

ShapeTextOverlayConfiguration textLabel() {
    ShapeTextOverlayConfiguration value;
    value.id = QUuid::fromString(u"66666666-7777-4888-8999-AAAAAAAAAAAA");
    value.text = QStringLiteral("Q3");
    return value;
}

// The values go by position and must follow the member order of StyleKitPreset. The optional
// gradient and both lists are filled, which makes all ten keys appear in the JSON.
StyleKitPreset kit() {
    return {kRecordID,
            QStringLiteral("晨雾"),
            QStringLiteral("#B67A94"),
            diffuseGradient(),
            FolderShapeOption::envelope,
            FolderMaterialOption::paper,
            FolderBorderOption::dashed,
            FolderDecorationOption::emoji,
            {sticker()},
            {textLabel()}};
}

// A style without a gradient is solid, and its JSON leaves the gradientConfiguration key out
// instead of writing null.
RecentStyleRecord recentStyle() {
    return {kRecordID,
            QStringLiteral("#7A948B"),
            std::nullopt,
            FolderShapeOption::classic,
            FolderMaterialOption::none,
            FolderBorderOption::fine,
            FolderDecorationOption::none};
}

SavedGradientPreset savedGradient() {
    // 978307200000 is 2001-01-01 UTC in Unix milliseconds, the moment stored dates count from, so
    // createdAt lies 1.5 seconds after it.
    return {kRecordID, QStringLiteral("Dusk"), diffuseGradient(), unixMoment(978307200000 + 1500),
            unixMoment(1700000000123)};
}

RecentGradientRecord recentGradient() {
    return {kRecordID, QStringLiteral("Dusk"), HomeGradientConfiguration::defaultConfiguration(),
            unixMoment(1700000000123)};
}

CustomAssetRecord asset() {
    return {kRecordID, QStringLiteral("cat.png"), QStringLiteral("/data/My Assets/Asset-1.png"),
            unixMoment(1600000000000)};
}

// The record's sorted keys when it reads back equal through JSON text, else a marker.
template <typename Record> QString roundTripKeys(const Record& record) {
    const QByteArray text = encodeJsonData(QList<Record>{record});
    const auto decoded = decodeJsonData<QList<Record>>(text);
    // A failed decode, a wrong count and an unequal record all end in the marker, which matches no
    // expected key list.
    if (!decoded || decoded->size() != 1 || decoded->first() != record) {
        return QStringLiteral("<does not read back>");
    }
    QStringList keys = record.toJson().keys();
    keys.sort();
    return keys.join(u',');
}

// Text that does not parse gives an empty object, so a slip in a test's JSON reaches the decoder
// as a record without keys, not as a parse error.
template <typename Record> std::optional<Record> decodeText(const QByteArray& json) {
    return JsonCoding<Record>::decode(QJsonDocument::fromJson(json).object());
}

} // namespace

class StoredRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recordsReadBackWithTheirKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        const QString kitKeys = QStringLiteral("border,colorHex,decoration,emojiStickers,"
                                               "gradientConfiguration,id,material,name,shape,textOverlays");
        QTest::newRow("kit") << roundTripKeys(kit()) << kitKeys;
        auto solidKit = kit();
        // Unset, the gradient loses its key, while the emptied lists keep theirs: nine keys
        // instead of ten.
        solidKit.gradientConfiguration.reset();
        solidKit.emojiStickers.clear();
        solidKit.textOverlays.clear();
        QTest::newRow("solid kit, empty lists")
            << roundTripKeys(solidKit)
            << "border,colorHex,decoration,emojiStickers,id,material,name,shape,textOverlays";
        QTest::newRow("recent style, solid")
            << roundTripKeys(recentStyle()) << "border,colorHex,decoration,id,material,shape";
        auto gradientStyle = recentStyle();
        gradientStyle.gradientConfiguration = diffuseGradient();
        QTest::newRow("recent style, gradient")
            << roundTripKeys(gradientStyle)
            << "border,colorHex,decoration,gradientConfiguration,id,material,shape";
        QTest::newRow("saved gradient")
            << roundTripKeys(savedGradient()) << "configuration,createdAt,id,lastUsedAt,name";
        QTest::newRow("recent gradient")
            << roundTripKeys(recentGradient()) << "configuration,id,lastUsedAt,name";
        QTest::newRow("custom asset") << roundTripKeys(asset()) << "id,imagePath,importedAt,title";
    }
    void recordsReadBackWithTheirKeys() {
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QCOMPARE(keys, expected);
    }

    void writesIdentifiersAndDatesInTheStoredForm() {
        const QJsonObject object = savedGradient().toJson();
        // QUuid::toString gives lower case in braces, so the stored form, upper case without
        // braces, needs its own conversion.
        QCOMPARE(object.value(u"id").toString(), QStringLiteral("2B9F6C0E-1D7A-4E35-9C84-5A6B7C8D9E0F"));
        QCOMPARE(object.value(u"createdAt").toDouble(), 1.5);
        // This is 721692800.123 seconds. QCOMPARE on doubles allows a relative error of about
        // 1e-12, here some 0.0007 seconds, so rounding passes but a lost millisecond does not.
        QCOMPARE(object.value(u"lastUsedAt").toDouble(), 1700000000.123 - 978307200.0);
        QCOMPARE(object.value(u"configuration").toObject(), diffuseGradient().toJson());
    }

    void readsDates_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("moment"); // empty: does not read
        QTest::newRow("reference date") << 0.0 << "2001-01-01T00:00:00.000Z";
        QTest::newRow("fraction") << 86400.25 << "2001-01-02T00:00:00.250Z";
        QTest::newRow("before the reference") << -978307200.0 << "1970-01-01T00:00:00.000Z";
        // Far more than 64-bit milliseconds can hold, about 9.2e18, so decoding has to give
        // nothing instead of converting the number.
        QTest::newRow("beyond any calendar") << 1.0e300 << "";
    }
    void readsDates() {
        QFETCH(double, seconds);
        QFETCH(QString, moment);
        const auto date = JsonCoding<QDateTime>::decode(seconds);
        QCOMPARE(date.has_value(), !moment.isEmpty());
        if (date) {
            QCOMPARE(date->toString(Qt::ISODateWithMs), moment);
            QCOMPARE(JsonCoding<QDateTime>::decode(JsonCoding<QDateTime>::encode(*date)), date);
        }
        // Stored dates are numbers; even a well-formed ISO date is refused as text.
        QVERIFY(!JsonCoding<QDateTime>::decode(QStringLiteral("2001-01-01")));
    }

    void kitListsHaveTheOnlyDecodingDefault_data() {
        QTest::addColumn<QByteArray>("lists");
        QTest::newRow("keys missing") << QByteArray();
        // The fragment is spliced in just before the closing brace, hence its leading comma.
        QTest::newRow("keys null") << QByteArray(R"(,"emojiStickers":null,"textOverlays":null)");
    }
    void kitListsHaveTheOnlyDecodingDefault() {
        QFETCH(QByteArray, lists);
        const auto decoded = decodeText<StyleKitPreset>(
            R"({"id":"2b9f6c0e-1d7a-4e35-9c84-5a6b7c8d9e0f","name":"n","colorHex":"#FFFFFF",)"
            R"("shape":"soft","material":"none","border":"none","decoration":"none")" +
            lists + "}");
        QVERIFY(decoded);
        // The input spells the id in lower case; parsing a QUuid ignores case, so it still equals
        // the constant.
        QCOMPARE(decoded->id, kRecordID);
        QVERIFY(decoded->emojiStickers.isEmpty() && decoded->textOverlays.isEmpty());
        QVERIFY(!decoded->gradientConfiguration);
        const QJsonObject written = decoded->toJson();
        // Lists that were missing or null on reading are written back as empty arrays, so both
        // keys are present from then on.
        QCOMPARE(written.value(u"emojiStickers"), QJsonValue(QJsonArray()));
        QCOMPARE(written.value(u"textOverlays"), QJsonValue(QJsonArray()));
    }

    void gradientWithUnknownKeysTakesItsDecodingDefaults() {
        const auto decoded = decodeText<RecentStyleRecord>(
            R"({"id":"2B9F6C0E-1D7A-4E35-9C84-5A6B7C8D9E0F","colorHex":"#FFFFFF","gradientConfiguration":{"hue":3},)"
            R"("shape":"soft","material":"none","border":"none","decoration":"none","extra":[1]})");
        QVERIFY(decoded);
        QVERIFY(decoded->gradientConfiguration);
        // The key holds an object, so the gradient is set, and the fields that object lacks come
        // from the decoder's defaults. The unknown keys hue and extra are ignored.
        QCOMPARE(decoded->gradientConfiguration->direction, HomeGradientDirection::topToBottom);
        QCOMPARE(decoded->gradientConfiguration->swatches, HomeGradientConfiguration::defaultSwatches());
    }

    void rejectsDamagedRecords_data() {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value"); // undefined: the key is removed
        QTest::newRow("saved gradient without createdAt")
            << QByteArray("saved") << "createdAt" << QJsonValue();
        QTest::newRow("saved gradient, date as text")
            << QByteArray("saved") << "lastUsedAt" << QJsonValue("today");
        // A recent gradient cannot do without its configuration, whereas the same null in a kit's
        // lists reads as empty.
        QTest::newRow("recent gradient, configuration null")
            << QByteArray("recentGradient") << "configuration" << QJsonValue(QJsonValue::Null);
        QTest::newRow("recent style, title instead of case")
            << QByteArray("recentStyle") << "shape" << QJsonValue("Layered");
        QTest::newRow("recent style, id not a UUID") << QByteArray("recentStyle") << "id" << QJsonValue("42");
        // One element that does not decode fails the whole kit; it is not dropped from the list.
        QTest::newRow("kit, sticker without rotation")
            << QByteArray("kit") << "emojiStickers"
            << QJsonValue(QJsonArray{QJsonObject{{"id", "11111111-2222-4333-8444-555555555555"},
                                                 {"normalizedCenterX", 0.5},
                                                 {"normalizedCenterY", 0.5},
                                                 {"scale", 0.2}}});
        // A style that is missing takes a default, as with the hue-only gradient above, but one
        // that is present and unknown is refused.
        QTest::newRow("kit, gradient style unknown")
            << QByteArray("kit") << "gradientConfiguration" << QJsonValue(QJsonObject{{"style", "radial"}});
        QTest::newRow("kit without colour") << QByteArray("kit") << "colorHex" << QJsonValue();
        QTest::newRow("asset without path") << QByteArray("asset") << "imagePath" << QJsonValue();
    }
    void rejectsDamagedRecords() {
        QFETCH(QByteArray, kind);
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        // Works on a copy and touches one key only, so the rest of the object stays valid and the
        // refusal can be traced to that key.
        auto damage = [&](QJsonObject object) {
            if (value.isUndefined()) {
                object.remove(key);
            } else {
                object.insert(key, value);
            }
            return object;
        };
        if (kind == "saved") {
            QVERIFY(SavedGradientPreset::fromJson(savedGradient().toJson()));
            QVERIFY(!SavedGradientPreset::fromJson(damage(savedGradient().toJson())));
        } else if (kind == "recentGradient") {
            QVERIFY(!RecentGradientRecord::fromJson(damage(recentGradient().toJson())));
        } else if (kind == "recentStyle") {
            QVERIFY(!RecentStyleRecord::fromJson(damage(recentStyle().toJson())));
        } else if (kind == "kit") {
            QVERIFY(!StyleKitPreset::fromJson(damage(kit().toJson())));
        } else {
            // Every kind not named above lands here, so a new record type needs a branch of its
            // own before this one.
            QVERIFY(!CustomAssetRecord::fromJson(damage(asset().toJson())));
        }
    }

    void identityAndEveryFieldTakePartInEquality() {
        auto renamed = kit();
        // Only the id changes, despite the variable's name.
        renamed.id = QUuid::createUuid();
        QVERIFY(kit() != renamed);
        // Equal kits must hash equally under the same seed, or the QSet below could keep both.
        QCOMPARE(qHash(kit(), 3), qHash(kit(), 3));
        const QSet<StyleKitPreset> kits{kit(), kit(), renamed};
        QCOMPARE(kits.size(), 2);

        auto solid = recentStyle();
        auto withGradient = solid;
        // A default gradient is still a gradient and must differ from having none.
        withGradient.gradientConfiguration = HomeGradientConfiguration{};
        QVERIFY(solid != withGradient);

        StyleDraftSnapshot snapshot;
        snapshot.stickers = {sticker()};
        snapshot.selectedStickerID = sticker().id;
        auto unselected = snapshot;
        unselected.selectedStickerID.reset();
        QVERIFY(snapshot != unselected);
        auto copy = snapshot;
        QVERIFY(snapshot == copy);
        copy.textOverlays = {textLabel()};
        QVERIFY(snapshot != copy);
    }
};

// The class is declared in a source file, so the .moc include that follows must supply its
// meta-object code.
QB_REGISTER_TEST(StoredRecordsTest);
#include "tst_StoredRecords.moc"
