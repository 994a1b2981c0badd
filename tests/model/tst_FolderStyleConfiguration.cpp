/*
 * Checks that stickers, text labels and the folder style that holds them survive encoding to JSON
 * and back, and that decoding refuses malformed input instead of repairing it. Two builder
 * functions supply values with fixed ids, which the tests then alter one field at a time. Most
 * tests encode with toJson, inspect the key names, and decode with fromJson, which returns an
 * optional that is empty on refusal. The remaining tests cover default values, equality, hashing
 * and the replacement of numbers that JSON cannot hold.
 */
#include "model/FolderStyleConfiguration.h"
#include "model/JsonCoding.h"
#include "support/TestRegistry.h"

#include <QJsonDocument>
#include <QSet>
#include <QTest>
#include <limits>

using namespace qb;

// Qt Test stores column values by meta-type, and the sticker is used as a column type below. The
// macro has to stand at global scope with the qualified name, so it cannot move into the namespace
// that follows.
Q_DECLARE_METATYPE(qb::EmojiStickerConfiguration)

namespace {

// Fixed ids let the tests compare the encoded id with literal text. The same digits are repeated
// in the JSON literals below, so a change here must be made there too.
const QUuid kStickerID = QUuid::fromString(u"6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8");
const QUuid kLabelID = QUuid::fromString(u"0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9");

// Sorting makes the joined key text independent of the order in which the object lists its keys,
// so expected strings must be written in sorted order.
QStringList sortedKeys(const QJsonObject& object) {
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

// Every number here differs from the sticker defaults (0.72 against 0.68 for the x centre, for
// example), so a field lost in coding and refilled with its default would fail the comparison. The
// path contains a space, and systemEmoji stays unset.
EmojiStickerConfiguration imageSticker() {
    EmojiStickerConfiguration sticker;
    sticker.id = kStickerID;
    sticker.assetPath = QStringLiteral("/home/u/.local/share/Quenterbloom/My Assets/Asset-1.png");
    sticker.themeID = QStringLiteral("cloud-cream");
    sticker.normalizedCenterX = 0.72;
    sticker.normalizedCenterY = 0.28;
    sticker.scale = 0.3;
    sticker.rotationDegrees = -15.5;
    return sticker;
}

// Each call gives the same id, so two labels with equal text compare equal until a test changes
// one of them.
ShapeTextOverlayConfiguration label(const QString& text) {
    ShapeTextOverlayConfiguration overlay;
    overlay.id = kLabelID;
    overlay.text = text;
    overlay.normalizedCenterX = 0.46;
    overlay.normalizedCenterY = 0.34;
    overlay.scale = 0.2;
    return overlay;
}

} // namespace

// Qt Test pairs a slot with the slot of the same name plus "_data" and runs it once per row, so
// the two must be renamed together. Since Q_OBJECT sits in a .cpp file, the .moc include at the
// end has to stay after the class.
class FolderStyleConfigurationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newStickerHoldsTheDefaults() {
        EmojiStickerConfiguration sticker;
        sticker.assetPath = QStringLiteral("/tmp/a.png");
        // A second default-constructed sticker shows that the id is generated for each object and
        // is not a shared constant.
        const EmojiStickerConfiguration other;
        QVERIFY(!sticker.id.isNull());
        QVERIFY(sticker.id != other.id);
        QCOMPARE(sticker.normalizedCenterX, 0.68);
        QCOMPARE(sticker.normalizedCenterY, 0.34);
        QCOMPARE(sticker.scale, 0.24);
        QCOMPARE(sticker.rotationDegrees, 0.0);
        QVERIFY(!sticker.systemEmoji && !sticker.themeID);
    }

    // The keys column holds the exact set of keys expected in the output. An optional without a
    // value must leave its key out altogether, not write null.
    void stickerJsonRoundTrips_data() {
        QTest::addColumn<EmojiStickerConfiguration>("sticker");
        QTest::addColumn<QString>("keys");
        const QString numberKeys =
            QStringLiteral("id,normalizedCenterX,normalizedCenterY,rotationDegrees,scale");
        QTest::newRow("image from a theme") << imageSticker()
                                            << "assetPath,id,normalizedCenterX,normalizedCenterY,"
                                               "rotationDegrees,scale,themeID";
        auto emoji = imageSticker();
        emoji.assetPath.reset();
        emoji.themeID.reset();
        emoji.systemEmoji = QString::fromUtf8("🌷");
        QTest::newRow("system emoji")
            << emoji << "id,normalizedCenterX,normalizedCenterY,rotationDegrees,scale,systemEmoji";
        auto bare = imageSticker();
        bare.assetPath.reset();
        bare.themeID.reset();
        QTest::newRow("neither image nor emoji") << bare << numberKeys;
        auto turned = bare;
        // 450 degrees is one full turn plus 90. It must come back as 450, since coding does not
        // reduce angles to a single turn.
        turned.rotationDegrees = 450;
        QTest::newRow("rotation past a turn") << turned << numberKeys;
        auto empty = bare;
        // The optional now holds a value, although the string in it is null, so the key has to be
        // written. It reads back as an empty string, which QString treats as equal to a null one.
        empty.systemEmoji = QString();
        QTest::newRow("empty emoji text kept")
            << empty << "id,normalizedCenterX,normalizedCenterY,rotationDegrees,scale,systemEmoji";
    }
    void stickerJsonRoundTrips() {
        QFETCH(EmojiStickerConfiguration, sticker);
        QFETCH(QString, keys);
        const QJsonObject object = sticker.toJson();
        QCOMPARE(sortedKeys(object).join(u','), keys);
        // QUuid::toString() gives lower case inside braces by default; the stored form is upper
        // case without braces.
        QCOMPARE(object.value(u"id").toString(), QStringLiteral("6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8"));
        QCOMPARE(object.value(u"rotationDegrees").toDouble(), sticker.rotationDegrees);
        // Going through real JSON text, not just the object in memory, also checks that the
        // doubles survive being printed and parsed.
        const QByteArray text = QJsonDocument(object).toJson();
        const auto decoded = EmojiStickerConfiguration::fromJson(QJsonDocument::fromJson(text).object());
        QVERIFY(decoded);
        QCOMPARE(*decoded, sticker);
    }

    // The id and the four numbers are required and must have the right JSON type. The three
    // optional fields may be missing or null, but a value of the wrong type in one of them refuses
    // the whole sticker.
    void decodesStickersStrictly_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("reads");
        const QByteArray numbers =
            R"("normalizedCenterX":0.5,"normalizedCenterY":0.5,"scale":0.3,"rotationDegrees":10)";
        // The fragment ends in a comma so that it can be put straight in front of the number
        // fields; rows that lack a key spell out the rest themselves.
        const QByteArray id = R"("id":"6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8",)";
        QTest::newRow("minimal") << "{" + id + numbers + "}" << true;
        QTest::newRow("null optionals read as absent")
            << "{" + id + numbers + R"(,"assetPath":null,"systemEmoji":null,"themeID":null})" << true;
        QTest::newRow("unknown key ignored") << "{" + id + numbers + R"(,"opacity":0.5})" << true;
        QTest::newRow("lower-case id")
            << R"({"id":"6f1c2a3b-4d5e-4f60-8172-93a4b5c6d7e8",)" + numbers + "}" << true;
        QTest::newRow("no rotation") << "{" + id +
                                            R"("normalizedCenterX":0.5,"normalizedCenterY":0.5,"scale":0.3})"
                                     << false;
        QTest::newRow("no scale")
            << "{" + id + R"("normalizedCenterX":0.5,"normalizedCenterY":0.5,"rotationDegrees":1})" << false;
        QTest::newRow("no id") << "{" + numbers + "}" << false;
        // QUuid::fromString accepts braces, so this refusal has to come from a stricter check in
        // the decoder.
        QTest::newRow("id in braces")
            << R"({"id":"{6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8}",)" + numbers + "}" << false;
        QTest::newRow("id not a UUID") << R"({"id":"sticker-1",)" + numbers + "}" << false;
        QTest::newRow("scale as text")
            << "{" + id + R"("normalizedCenterX":0.5,"normalizedCenterY":0.5,"scale":"0.3",)" +
                   R"("rotationDegrees":1})"
            << false;
        QTest::newRow("theme as number") << "{" + id + numbers + R"(,"themeID":7})" << false;
        // Keys match by exact case. "Scale" counts as an unknown key and is ignored, which leaves
        // the required "scale" missing.
        QTest::newRow("key in other case")
            << "{" + id + R"("normalizedCenterX":0.5,"normalizedCenterY":0.5,"Scale":0.3,)" +
                   R"("rotationDegrees":1})"
            << false;
    }
    void decodesStickersStrictly() {
        QFETCH(QByteArray, json);
        QFETCH(bool, reads);
        const QJsonDocument document = QJsonDocument::fromJson(json);
        // A typing error in a row would parse to an empty object, which is refused for lacking an
        // id. Without this check, a row expecting refusal would then pass for the wrong reason.
        QVERIFY(document.isObject());
        const auto sticker = EmojiStickerConfiguration::fromJson(document.object());
        QCOMPARE(sticker.has_value(), reads);
        if (sticker) {
            QCOMPARE(sticker->id, kStickerID);
            // This holds for every accepted row because none gives an optional a real value. A new
            // row that does would need its own expectation.
            QVERIFY(!sticker->assetPath && !sticker->systemEmoji && !sticker->themeID);
        }
    }

    // A label has no rotation, so its key set is shorter than a sticker's. The text is outside
    // ASCII to show that it is carried unchanged.
    void textLabelJson() {
        const auto overlay = label(QStringLiteral("文档"));
        const QJsonObject object = overlay.toJson();
        QCOMPARE(sortedKeys(object).join(u','),
                 QStringLiteral("id,normalizedCenterX,normalizedCenterY,scale,text"));
        QCOMPARE(object.value(u"id").toString(), QStringLiteral("0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9"));
        QCOMPARE(ShapeTextOverlayConfiguration::fromJson(object), std::optional(overlay));

        QJsonObject withoutText = object;
        withoutText.remove(u"text");
        QVERIFY(!ShapeTextOverlayConfiguration::fromJson(withoutText));
        QJsonObject numericText = object;
        // A number is not converted to the text "3"; the label is refused.
        numericText.insert(u"text", 3);
        QVERIFY(!ShapeTextOverlayConfiguration::fromJson(numericText));
    }

    void styleJsonRoundTrips() {
        // Aggregate initialisation depends on the order in which the struct declares its members,
        // so reordering them breaks this list. The second sticker has a generated id, which must
        // also survive the round trip.
        FolderStyleConfiguration style{FolderShapeOption::ticket,
                                       FolderMaterialOption::glass,
                                       FolderBorderOption::doubleBorder,
                                       FolderDecorationOption::emoji,
                                       {imageSticker(), EmojiStickerConfiguration{}},
                                       {label(QStringLiteral("Q3"))},
                                       false};
        const QJsonObject object = style.toJson();
        QCOMPARE(
            sortedKeys(object).join(u','),
            QStringLiteral("border,decoration,emojiStickers,material,shape,textOverlays,usesSystemShape"));
        // The enumerator is doubleBorder because double is a C++ keyword, while the stored text is
        // plain "double".
        QCOMPARE(object.value(u"border").toString(), QStringLiteral("double"));
        QCOMPARE(FolderStyleConfiguration::fromJson(object), std::optional(style));

        QJsonObject badShape = object;
        // "Layered" is the English title of the classic shape, not its stored name, and one bad
        // field refuses the whole style.
        badShape.insert(u"shape", QStringLiteral("Layered"));
        QVERIFY(!FolderStyleConfiguration::fromJson(badShape));
        QJsonObject noFlag = object;
        // A missing flag is refused, not filled in with a default.
        noFlag.remove(u"usesSystemShape");
        QVERIFY(!FolderStyleConfiguration::fromJson(noFlag));
    }

    void systemDefaultIsThePlainTintedFolder() {
        const FolderStyleConfiguration built{FolderShapeOption::classic,
                                             FolderMaterialOption::frosted,
                                             FolderBorderOption::none,
                                             FolderDecorationOption::none,
                                             {},
                                             {},
                                             true};
        QCOMPARE(FolderStyleConfiguration::systemDefault(), built);
        auto drawn = built;
        // Only the flag differs now, so it has to take part in equality even when all the other
        // choices match.
        drawn.usesSystemShape = false;
        QVERIFY(FolderStyleConfiguration::systemDefault() != drawn);
    }

    void identityTakesPartInEquality() {
        const auto first = label(QStringLiteral("Q3"));
        auto second = first;
        // Text and position remain the same and only the id changes. The difference must also show
        // through a style that holds the labels in a list.
        second.id = QUuid::createUuid();
        QVERIFY(first != second);
        FolderStyleConfiguration withFirst;
        withFirst.textOverlays = {first};
        FolderStyleConfiguration withSecond;
        withSecond.textOverlays = {second};
        QVERIFY(withFirst != withSecond);

        auto sticker = imageSticker();
        auto copy = sticker;
        copy.id = QUuid::createUuid();
        QVERIFY(sticker != copy);
    }

    void equalValuesHashAlike() {
        auto sticker = imageSticker();
        sticker.rotationDegrees = 0.0;
        auto negativeZero = sticker;
        // 0.0 and -0.0 compare equal but have different bit patterns. A hash taken from the raw
        // bits would break the rule that equal values hash alike, and sets would then keep both.
        negativeZero.rotationDegrees = -0.0;
        QCOMPARE(sticker, negativeZero);
        QCOMPARE(qHash(sticker, 7), qHash(negativeZero, 7));

        FolderStyleConfiguration style;
        style.emojiStickers = {sticker};
        FolderStyleConfiguration same;
        same.emojiStickers = {negativeZero};
        QCOMPARE(qHash(style, 7), qHash(same, 7));
        const QSet<FolderStyleConfiguration> styles{style, same, FolderStyleConfiguration::systemDefault()};
        // The two equal styles collapse into one entry and the system default, which has no
        // stickers, is the other: three inserted, two kept.
        QCOMPARE(styles.size(), 2);
    }

    // JSON has no text for NaN or infinity; one such number must not spoil a saved list.
    void writesNonFiniteNumbersAsDefaults() {
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        constexpr double infinity = std::numeric_limits<double>::infinity();
        auto broken = imageSticker();
        broken.normalizedCenterX = nan;
        broken.normalizedCenterY = -infinity;
        broken.scale = infinity;
        broken.rotationDegrees = nan;
        auto brokenLabel = label(QStringLiteral("x"));
        brokenLabel.scale = nan;

        // The intact sticker goes first, so the test shows both that the list still decodes and
        // that the damaged neighbour leaves it unchanged.
        const QList<EmojiStickerConfiguration> stickers{imageSticker(), broken};
        const auto decoded = decodeJsonData<QList<EmojiStickerConfiguration>>(encodeJsonData(stickers));
        QVERIFY(decoded);
        QCOMPARE(decoded->size(), 2);
        QCOMPARE(decoded->at(0), imageSticker());
        // Each non-finite number falls back to the default of its own field, the same figures that
        // newStickerHoldsTheDefaults checks, while the finite and textual fields keep their
        // values.
        QCOMPARE(decoded->at(1).normalizedCenterX, 0.68);
        QCOMPARE(decoded->at(1).normalizedCenterY, 0.34);
        QCOMPARE(decoded->at(1).scale, 0.24);
        QCOMPARE(decoded->at(1).rotationDegrees, 0.0);
        QCOMPARE(decoded->at(1).assetPath, broken.assetPath);

        const auto labels = decodeJsonData<QList<ShapeTextOverlayConfiguration>>(
            encodeJsonData(QList<ShapeTextOverlayConfiguration>{brokenLabel}));
        QVERIFY(labels);
        // The label's own fallback scale is 0.2, not the sticker's 0.24.
        QCOMPARE(labels->at(0).scale, 0.2);
        QCOMPARE(labels->at(0).normalizedCenterX, 0.46);
    }
};

QB_REGISTER_TEST(FolderStyleConfigurationTest);
#include "tst_FolderStyleConfiguration.moc"
