/*
 * Checks how colours are read from hex text and printed back as "#RRGGBB" in upper case. Parsing
 * gives an optional, so the text is either a full colour or none; components are held as fractions
 * of 255, and printing rounds them to whole bytes. A separate function falls back on system blue
 * where the caller needs a colour in any case.
 */
#include "model/Color.h"
#include "support/TestRegistry.h"

#include <QTest>

using qb::Color;

class ColorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parsesHexText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expectedHex"); // empty: no colour
        QTest::newRow("padded lower case") << " #b67a94\n"
                                           << "#B67A94";
        QTest::newRow("no hash") << "B67A94"
                                 << "#B67A94";
        QTest::newRow("two hashes") << "##b67a94"
                                    << "#B67A94";
        // Hash signs are dropped wherever they stand, and exactly six hex digits must be left.
        QTest::newRow("hash inside") << "b67#a94#"
                                     << "#B67A94";
        QTest::newRow("five digits") << "#B67A9"
                                     << "";
        QTest::newRow("alpha pair") << "#B67A94FF"
                                    << "";
        QTest::newRow("non-hex digit") << "#B67A9G"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("lone hash") << "#"
                                   << "";
        // Six characters long, so the length alone would not rule it out, and many number parsers
        // accept a sign. Each character has to be a hex digit.
        QTest::newRow("plus sign") << "+B67A9"
                                   << "";
        QTest::newRow("minus sign") << "-B67A9"
                                    << "";
        // U+FF14 is a digit in Unicode, but only the ASCII ones count.
        QTest::newRow("full-width digit") << QString::fromUtf8("#B67A9\uFF14") << "";
    }
    void parsesHexText() {
        QFETCH(QString, text);
        QFETCH(QString, expectedHex);
        const auto color = Color::fromHex(text);
        // An empty expected text means that parsing must fail, so both outcomes are checked before
        // the value is read.
        QCOMPARE(color.has_value(), !expectedHex.isEmpty());
        if (color) {
            QCOMPARE(color->hexRGB(), expectedHex);
        }
    }

    void readsComponentsAsFractions() {
        const auto color = Color::fromHex(u"#B67A94");
        QVERIFY(color);
        // B6, 7A and 94 are 182, 122 and 148 in decimal.
        QCOMPARE(color->red, 182 / 255.0);
        QCOMPARE(color->green, 122 / 255.0);
        QCOMPARE(color->blue, 148 / 255.0);
    }

    void printsRoundingHalvesAwayFromZero() {
        // 0.5 × 255 is 127.5, which rounds up to 128, or 80 in hex; cutting it off would print 7F.
        // The next line checks that small values keep their leading zero.
        QCOMPARE((Color{1.0, 0.5, 0.0}.hexRGB()), QStringLiteral("#FF8000"));
        QCOMPARE((Color{0.0, 1.0 / 255.0, 15.0 / 255.0}.hexRGB()), QStringLiteral("#00010F"));
    }

    void systemBlueIsTheFallback() {
        QCOMPARE(qb::colorFromHexOrSystemBlue(u"not a colour").hexRGB(), QStringLiteral("#007AFF"));
    }
};

QB_REGISTER_TEST(ColorTest);
#include "tst_Color.moc"
