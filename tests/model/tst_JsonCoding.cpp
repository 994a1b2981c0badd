/*
 * Exercises the generic JSON layer with a small record holding an id, text, numbers, a flag and an
 * enum list. Encoding goes through the record's toJson and decoding through its fromJson, where a
 * reader fetches the fields and success is settled at the end. The tests cover which kinds of
 * value are accepted, which failure is reported, list round trips and documents of the wrong outer
 * shape.
 */
#include "model/HomeGradientEnums.h"
#include "model/JsonCoding.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;

namespace {
// A record with one field of each kind, as a stored record would use them.
struct SampleRecord {
    // The round-trip test initialises these fields by position, so a new field or a changed order
    // must be carried over there.
    QUuid id;
    QString title;
    int count = 0;
    bool pinned = false;
    std::optional<double> opacity;
    QList<HomeGradientStyle> styles;

    static std::optional<SampleRecord> fromJson(const QJsonObject& object) {
        JsonObjectReader reader(object);
        SampleRecord record;
        // No check follows the reads: a failed one returns a default value and the reader
        // remembers the failure, so the partly filled record is discarded when finish() returns
        // nothing.
        record.id = reader.required<QUuid>(u"id");
        record.title = reader.required<QString>(u"title");
        record.count = reader.required<int>(u"count");
        record.pinned = reader.optional(u"pinned", false);
        // Without a default argument, an absent or null key yields an empty optional, which keeps
        // a missing opacity apart from 0.
        record.opacity = reader.optional<double>(u"opacity");
        record.styles = reader.optional(u"styles", QList<HomeGradientStyle>{});
        return reader.finish(record);
    }
    QJsonObject toJson() const {
        QJsonObject object{{"id", toJsonValue(id)},
                           {"title", title},
                           {"count", count},
                           {"pinned", pinned},
                           {"styles", toJsonValue(styles)}};
        // An empty opacity is left out instead of being written as null, though the reader accepts
        // both forms.
        if (opacity) {
            object.insert("opacity", *opacity);
        }
        return object;
    }
    friend bool operator==(const SampleRecord&, const SampleRecord&) = default;
};
} // namespace

class JsonCodingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsRecords_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("decodes");
        const QString id = QStringLiteral("\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964FF\"");
        QTest::newRow("all fields") << "{" + id +
                                           ",\"title\":\"a\",\"count\":3,\"pinned\":true,\"opacity\":0.5,"
                                           "\"styles\":[\"diffuse\"]}"
                                    << true;
        QTest::newRow("optional fields absent") << "{" + id + ",\"title\":\"a\",\"count\":3}" << true;
        QTest::newRow("optional fields null")
            << "{" + id + ",\"title\":\"a\",\"count\":3,\"pinned\":null,\"opacity\":null}" << true;
        QTest::newRow("lower-case id")
            << "{\"id\":\"6f9619ff-8b86-d011-b42d-00c04fc964ff\",\"title\":\"\",\"count\":0}" << true;
        // JSON has a single number type, so 3.0 counts as the integer 3, while 1.5 and 3000000000,
        // above the 32-bit limit of 2147483647, are refused below.
        QTest::newRow("integral number as int") << "{" + id + ",\"title\":\"a\",\"count\":3.0}" << true;
        QTest::newRow("required missing") << "{" + id + ",\"count\":3}" << false;
        QTest::newRow("required null") << "{" + id + ",\"title\":null,\"count\":3}" << false;
        QTest::newRow("fraction as int") << "{" + id + ",\"title\":\"a\",\"count\":1.5}" << false;
        QTest::newRow("int out of range") << "{" + id + ",\"title\":\"a\",\"count\":3000000000}" << false;
        QTest::newRow("number as bool") << "{" + id + ",\"title\":\"a\",\"count\":3,\"pinned\":1}" << false;
        QTest::newRow("bool as number") << "{" + id + ",\"title\":\"a\",\"count\":true}" << false;
        QTest::newRow("number as text") << "{" + id + ",\"title\":5,\"count\":3}" << false;
        QTest::newRow("text as number")
            << "{" + id + ",\"title\":\"a\",\"count\":3,\"opacity\":\"0.5\"}" << false;
        // QUuid's own parser accepts braces, so refusing them takes a stricter check; letter case,
        // by contrast, is free.
        QTest::newRow("braced id")
            << "{\"id\":\"{6F9619FF-8B86-D011-B42D-00C04FC964FF}\",\"title\":\"a\",\"count\":3}" << false;
        QTest::newRow("id not a uuid") << "{\"id\":\"nope\",\"title\":\"a\",\"count\":3}" << false;
        QTest::newRow("bad list element")
            << "{" + id + ",\"title\":\"a\",\"count\":3,\"styles\":[\"linear\",\"radial\"]}" << false;
    }
    void readsRecords() {
        QFETCH(QString, json);
        QFETCH(bool, decodes);
        const auto record = decodeJsonData<SampleRecord>(json.toUtf8());
        QCOMPARE(record.has_value(), decodes);
    }

    void reportsFirstFailure() {
        // The number under a fails as text, while b would succeed by itself; its empty result
        // shows that the first failure sticks.
        JsonObjectReader reader(QJsonObject{{"a", 1}, {"b", "x"}});
        QCOMPARE(reader.required<QString>(u"a"), QString());
        QCOMPARE(reader.required<QString>(u"b"), QString()); // reads after a failure are no-ops
        QVERIFY(!reader.ok());
        QVERIFY2(reader.error().startsWith(QLatin1String("a:")), qPrintable(reader.error()));
    }

    void roundTripsListsOfRecords() {
        SampleRecord first{QUuid::createUuid(), "一", 1, true, 0.25, {HomeGradientStyle::linear}};
        // A null QUuid is a valid id here: it is written out as zeros and must read back, not
        // count as missing.
        SampleRecord second{QUuid(), "two", -7, false, std::nullopt, {}};
        const QList<SampleRecord> records{first, second};
        const QByteArray data = encodeJsonData(records);
        QVERIFY(data.startsWith('['));
        QVERIFY(data.contains(first.id.toString(QUuid::WithoutBraces).toUpper().toLatin1()));
        QVERIFY(!data.contains("opacity\":null"));
        // Wrapping the expected list in an optional makes a failed decode compare unequal, so no
        // separate success check is needed.
        QCOMPARE(decodeJsonData<QList<SampleRecord>>(data), std::optional(records));
    }

    void rejectsBrokenDocuments() {
        // Truncated text, the wrong outer kind in either direction and empty input must give no
        // value, rather than an empty list or a default record.
        QVERIFY(!decodeJsonData<QList<SampleRecord>>("[{\"broken\""));
        QVERIFY(!decodeJsonData<QList<SampleRecord>>("{}"));
        QVERIFY(!decodeJsonData<SampleRecord>("[]"));
        QVERIFY(!decodeJsonData<SampleRecord>(""));
    }
};

QB_REGISTER_TEST(JsonCodingTest);
#include "tst_JsonCoding.moc"
