/*
 * Checks that taking the leading characters of a text counts what a reader sees as one character,
 * however many code points it is made of. Each row of the data method gives a text, a count and
 * the prefix that must come back, and the test method runs once per row.
 */
#include "platform/text/PerceivedCharacters.h"
#include "support/TestRegistry.h"

#include <QTest>

class PerceivedCharactersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keepsWholeCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        const QString family = QStringLiteral("👨‍👩‍👧");
        const QString flag = QStringLiteral("🇨🇳");
        // Two code units that show as one letter: a cut after one unit would keep the "e" and lose
        // its accent.
        const QString accented = QStringLiteral("e\u0301");
        QTest::newRow("shorter than the limit") << QStringLiteral("文档") << 18 << QStringLiteral("文档");
        QTest::newRow("empty") << QString() << 2 << QString();
        QTest::newRow("zero count") << QStringLiteral("abc") << 0 << QString();
        QTest::newRow("25 letters keep 18")
            << QStringLiteral("abcdefghijklmnopqrstuvwxy") << 18 << QStringLiteral("abcdefghijklmnopqr");
        QTest::newRow("joined emoji count once") << family + family + family << 2 << family + family;
        QTest::newRow("flags count once") << flag + flag + QStringLiteral("x") << 2 << flag + flag;
        QTest::newRow("combining mark stays") << accented + accented << 1 << accented;
        QTest::newRow("skin tone stays") << QStringLiteral("👍🏽👍") << 1 << QStringLiteral("👍🏽");
    }
    void keepsWholeCharacters() {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(qb::perceivedcharacters::leading(text, count), expected);
    }
};

QB_REGISTER_TEST(PerceivedCharactersTest);
#include "tst_PerceivedCharacters.moc"
