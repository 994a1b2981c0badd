/*
 * Checks how a gradient configuration is written to JSON and read back, using exact text, round
 * trips and tables of partial or ill-typed objects. Reading is tolerant about absence but strict
 * about type: a missing or null key takes a default, while a value of the wrong kind fails the
 * whole decode. Numbers out of range are read as stored, leaving repair to a separate sanitized()
 * call, whereas writing replaces numbers that JSON cannot hold.
 */
#include "GradientTestSupport.h"
#include "model/HomeGradientConfiguration.h"
#include "model/JsonCoding.h"
#include "support/TestRegistry.h"

#include <QTest>
#include <limits>

using namespace qb;

namespace {
// Text that does not parse gives a null document, whose object() is empty. A typo in a row would
// therefore act like {} and quietly pass a defaults test, so the literals must be well formed.
QJsonObject parseObject(const char* json) {
    return QJsonDocument::fromJson(QByteArray(json)).object();
}
} // namespace

class GradientJsonTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesAllSixKeys() {
        const QByteArray json = encodeJsonData(HomeGradientConfiguration::defaultConfiguration());
        // The exact text is compared. QJsonObject keeps its keys sorted, so the expected string
        // runs alphabetically from diffusePoints to swatches, and the two empty lists are written
        // out rather than left off.
        QCOMPARE(
            QString::fromUtf8(json),
            QStringLiteral(
                "{\"diffusePoints\":[],\"diffuseSpreads\":[],\"direction\":\"leftToRight\","
                "\"segmentWeights\":[0.58,0.42],\"style\":\"linear\",\"swatches\":["
                "{\"hex\":\"#DED1C6\",\"name\":\"珍珠米\"},{\"hex\":\"#B67A94\",\"name\":\"玫瑰灰\"}]}"));
    }

    void roundTrips() {
        HomeGradientConfiguration c;
        c.style = HomeGradientStyle::diffuse;
        c.direction = HomeGradientDirection::leftToRight;
        // Much of this would be changed by sanitized(), such as the weights -2 and 1e-9 or the
        // spread 7. Here it must survive untouched, along with the lower-case hex and the text
        // that is no colour.
        c.swatches = {{"雾蓝", "#a1b2c3"}, {"Custom", "not a colour"}, {"", "#000000"}, {"x", "#FFFFFF"}};
        c.segmentWeights = {0.1, -2, 1e-9};
        c.diffusePoints = {{0.123456789, -0.5}, {1.5, 0.25}};
        c.diffuseSpreads = {0.3333333333333333, 7};
        const auto decoded = decodeJsonData<HomeGradientConfiguration>(encodeJsonData(c));
        QVERIFY(decoded);
        QCOMPARE(*decoded, c);
    }

    void missingOrNullKeysTakeDecodingDefaults_data() {
        QTest::addColumn<QString>("json");
        QTest::newRow("empty object") << "{}";
        QTest::newRow("every key null")
            << "{\"style\":null,\"swatches\":null,\"segmentWeights\":null,"
               "\"direction\":null,\"diffusePoints\":null,\"diffuseSpreads\":null}";
        QTest::newRow("unknown keys ignored") << "{\"opacity\":0.5,\"name\":[1,2]}";
    }
    void missingOrNullKeysTakeDecodingDefaults() {
        QFETCH(QString, json);
        const auto decoded = HomeGradientConfiguration::fromJson(parseObject(json.toUtf8().constData()));
        QVERIFY(decoded);
        // The decoding defaults differ from defaultConfiguration(), which runs leftToRight with
        // weights 0.58 and 0.42. Swapping one set for the other would change how partial records
        // load.
        QCOMPARE(decoded->style, HomeGradientStyle::linear);
        QCOMPARE(decoded->swatches, HomeGradientConfiguration::defaultSwatches());
        QCOMPARE(decoded->segmentWeights, (QList<double>{1.0, 1.0}));
        QCOMPARE(decoded->direction, HomeGradientDirection::topToBottom);
        QVERIFY(decoded->diffusePoints.isEmpty());
        QVERIFY(decoded->diffuseSpreads.isEmpty());
    }

    void decodesWithoutSanitising() {
        const auto decoded = HomeGradientConfiguration::fromJson(
            parseObject("{\"style\":\"diffuse\",\"swatches\":[],\"segmentWeights\":[0,-1,5],"
                        "\"diffusePoints\":[{\"x\":3,\"y\":-4}],\"diffuseSpreads\":[9]}"));
        QVERIFY(decoded);
        QCOMPARE(decoded->style, HomeGradientStyle::diffuse);
        // A list that is present but empty stays empty; the default swatches come in when the key
        // is missing or null.
        QVERIFY(decoded->swatches.isEmpty());
        QCOMPARE(decoded->segmentWeights, (QList<double>{0, -1, 5}));
        QCOMPARE(decoded->diffusePoints, (QList<HomeGradientPoint>{{3, -4}}));
        QCOMPARE(decoded->diffuseSpreads, QList<double>{9});
    }

    // A row leaves out the keys it is not about, and absent keys decode without error, so a
    // rejection can be put down to the one bad value.
    void rejectsWrongTypes_data() {
        QTest::addColumn<QString>("json");
        QTest::newRow("style in other case") << "{\"style\":\"Linear\"}";
        QTest::newRow("style not a case") << "{\"style\":\"radial\"}";
        QTest::newRow("style as number") << "{\"style\":0}";
        QTest::newRow("direction not a case") << "{\"direction\":\"diagonal\"}";
        QTest::newRow("swatches not a list") << "{\"swatches\":{\"name\":\"a\",\"hex\":\"#000000\"}}";
        QTest::newRow("swatch without hex") << "{\"swatches\":[{\"name\":\"a\"}]}";
        QTest::newRow("swatch hex null") << "{\"swatches\":[{\"name\":\"a\",\"hex\":null}]}";
        QTest::newRow("swatch hex as number") << "{\"swatches\":[{\"name\":\"a\",\"hex\":123456}]}";
        QTest::newRow("swatch name as bool") << "{\"swatches\":[{\"name\":true,\"hex\":\"#000000\"}]}";
        QTest::newRow("weight as text") << "{\"segmentWeights\":[1,\"2\"]}";
        QTest::newRow("weight null in list") << "{\"segmentWeights\":[1,null]}";
        QTest::newRow("weight as bool") << "{\"segmentWeights\":[true]}";
        QTest::newRow("weights as number") << "{\"segmentWeights\":1}";
        QTest::newRow("point without y") << "{\"diffusePoints\":[{\"x\":0.5}]}";
        QTest::newRow("point as pair") << "{\"diffusePoints\":[[0.5,0.5]]}";
        QTest::newRow("spreads as text") << "{\"diffuseSpreads\":\"0.5\"}";
    }
    void rejectsWrongTypes() {
        QFETCH(QString, json);
        QVERIFY(!HomeGradientConfiguration::fromJson(parseObject(json.toUtf8().constData())));
    }

    // JSON cannot hold a non-finite number; the record must still read back.
    void nonFiniteNumbersAreWrittenRepaired() {
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        constexpr double inf = std::numeric_limits<double>::infinity();
        auto c = qb::test::gradientOf(HomeGradientStyle::diffuse, qb::test::numberedHexes(3), {nan, 2, -inf});
        c.diffusePoints = {{0.5, nan}, {inf, -inf}};
        c.diffuseSpreads = {nan, 0.5, inf};
        const QByteArray json = encodeJsonData(c);
        // Qt writes a non-finite double as null, which the reader rejects as a list element, so
        // one such number would make the record unreadable.
        QVERIFY2(!json.contains("null"), json.constData());
        const auto decoded = decodeJsonData<HomeGradientConfiguration>(json);
        QVERIFY(decoded);
        QCOMPARE(decoded->segmentWeights, (QList<double>{1, 2, 1}));
        // NaN takes the y of the default point in the same slot, while the infinities clamp to the
        // ends of the range, 0.92 and 0.08.
        QCOMPARE(decoded->diffusePoints,
                 (QList<HomeGradientPoint>{{0.5, HomeGradientConfiguration::defaultDiffusePoints[0].y},
                                           {0.92, 0.08}}));
        QCOMPARE(decoded->diffuseSpreads, (QList<double>{0.6, 0.5, 0.6}));
        // Repairs made while writing must agree with those of sanitized(), so that saving a
        // damaged configuration does not alter its sanitised form.
        QCOMPARE(decoded->sanitized(), c.sanitized());
    }
};

QB_REGISTER_TEST(GradientJsonTest);
#include "tst_GradientJson.moc"
