#include "appmodel/folders/FolderBatchTexts.h"
#include "appmodel/workspace/StatusLine.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

using namespace qb;

class StatusLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Only the newest message's clear fires: the first short one is cancelled by the second.
    void secondMessageCancelsTheFirstClear() {
        StatusLine status;
        status.show(QStringLiteral("first"), 0.01);
        status.show(QStringLiteral("second"), 60);
        QTest::qWait(100);
        QCOMPARE(status.message(), QStringLiteral("second"));
        QVERIFY(status.isClearPending());
    }

    void zeroDurationClearsOnTheNextTurn() {
        StatusLine status;
        status.show(QStringLiteral("brief"), 0);
        QCOMPARE(status.message(), QStringLiteral("brief"));
        QTRY_VERIFY(status.message().isEmpty());
    }

    // Emptying the line directly leaves the pending clear, which later empties whatever is shown.
    void clearNowKeepsThePendingClear() {
        StatusLine status;
        status.show(QStringLiteral("shown"), 0.01);
        status.clearNow();
        QVERIFY(status.message().isEmpty());
        QVERIFY(status.isClearPending());
        QTRY_VERIFY(!status.isClearPending());
    }

    // Each message shown counts, also one that repeats the text shown, and is announced; emptying
    // the line counts nothing.
    void aRepeatedMessageIsNew() {
        StatusLine status;
        QSignalSpy changes(&status, &StatusLine::messageChanged);
        status.show(QStringLiteral("Locked: no permission."), 60);
        const int first = status.serial();
        status.show(QStringLiteral("Locked: no permission."), 60);
        QCOMPARE(status.serial(), first + 1);
        QCOMPARE(changes.size(), 2);
        status.clearNow();
        QCOMPARE(status.serial(), first + 1);
        QCOMPARE(changes.size(), 3);
    }

    // A kept result stays past any time and has no clear pending; it goes when the person dismisses
    // it, starts the next batch, switches the language, or a newer message takes its place.
    void aKeptResultStaysUntilItIsEnded_data() {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("shownAfter");
        QTest::newRow("dismissed") << "dismiss" << QString();
        QTest::newRow("the next batch begins") << "dropKept" << QString();
        QTest::newRow("the language switches") << "sayAgain" << QString();
        QTest::newRow("a newer message") << "show"
                                         << "newer";
    }
    void aKeptResultStaysUntilItIsEnded() {
        QFETCH(QString, ending);
        QFETCH(QString, shownAfter);
        StatusLine status;
        // A clear scheduled before the kept result must not empty it.
        status.show(QStringLiteral("before"), 0.01);
        status.showUntilDismissed(QStringLiteral("Locked: no permission."));
        QVERIFY(status.isKept());
        QVERIFY(!status.isClearPending());
        QTest::qWait(60);
        QCOMPARE(status.message(), QStringLiteral("Locked: no permission."));

        QSignalSpy changes(&status, &StatusLine::messageChanged);
        if (ending == u"show") {
            status.show(QStringLiteral("newer"), 60);
        } else if (ending == u"dismiss") {
            status.dismiss();
        } else if (ending == u"dropKept") {
            status.dropKept();
        } else {
            status.sayAgain();
        }
        QCOMPARE(status.message(), shownAfter);
        QVERIFY(!status.isKept());
        QCOMPARE(changes.size(), 1);
    }

    // When the language changes, a message given by its wording is made again and shown anew for the
    // rest of its time, kept if it was; one given as plain text goes, and so does a wording once its
    // message has gone.
    void aWordedMessageIsSaidAgain_data() {
        QTest::addColumn<bool>("kept");
        QTest::newRow("timed") << false;
        QTest::newRow("kept") << true;
    }
    void aWordedMessageIsSaidAgain() {
        QFETCH(bool, kept);
        StatusLine status;
        bool chinese = false;
        const StatusLine::Wording saved = [&chinese] {
            return chinese ? QStringLiteral("已保存。") : QStringLiteral("Saved.");
        };
        status.show(saved, 60);
        if (kept) {
            // A kept message is a plain text; a wording is said again only while it stands.
            status.showUntilDismissed(QStringLiteral("Locked: no permission."));
        }
        const int serial = status.serial();
        QSignalSpy changes(&status, &StatusLine::messageChanged);
        chinese = true;
        status.sayAgain();
        QCOMPARE(status.message(), kept ? QString() : QStringLiteral("已保存。"));
        QCOMPARE(status.serial(), kept ? serial : serial + 1);
        QCOMPARE(status.isClearPending(), !kept);
        QCOMPARE(changes.size(), 1);

        status.show(saved, 60);
        status.clearNow();
        chinese = false;
        status.sayAgain();
        QVERIFY(status.message().isEmpty());
    }

    // The next batch takes only a kept result away: a message that clears by itself keeps its time,
    // and dismissing it ends that time too.
    void theNextBatchLeavesATimedMessage() {
        StatusLine status;
        status.show(QStringLiteral("Saved."), 60);
        status.dropKept();
        QCOMPARE(status.message(), QStringLiteral("Saved."));
        QVERIFY(status.isClearPending());
        status.dismiss();
        QVERIFY(status.message().isEmpty());
        QVERIFY(!status.isClearPending());
    }

    // A message given with no time of its own stays for its reading time, as every other result.
    void aPlainTextStaysItsReadingTime() {
        StatusLine status;
        const QString loaded = QStringLiteral("Loaded the Pearl Rose gradient.");
        status.show(loaded);
        const int reading = qRound(folderbatch::resultSeconds(loaded) * 1000);
        QVERIFY2(status.clearRemainingMilliseconds() > reading - 1000,
                 qPrintable(QString::number(status.clearRemainingMilliseconds())));
    }

    // The time to read a message counts from when the window shows it: the countdown starts again
    // then, once a showing and for the newest message only; said again in another language, the
    // rest of its time counts from its new showing. A kept message gets no countdown.
    void theTimeCountsFromTheShowing() {
        StatusLine status;
        const auto left = [&status] { return status.clearRemainingMilliseconds(); };
        status.show(StatusLine::Wording([] { return QStringLiteral("Saved."); }), 60);
        const int first = status.serial();
        QTRY_VERIFY(left() <= 59'800);
        status.markShown(first - 1);
        QVERIFY(left() <= 59'800);
        status.markShown(first);
        QVERIFY(left() > 59'800);
        QTRY_VERIFY(left() <= 59'600);
        status.markShown(first);
        QVERIFY(left() <= 59'600);

        status.sayAgain();
        const int rest = left();
        QTRY_VERIFY(left() <= rest - 200);
        status.markShown(status.serial());
        QVERIFY(left() > rest - 200 && left() <= rest);

        status.showUntilDismissed(QStringLiteral("Locked: no permission."));
        status.markShown(status.serial());
        QVERIFY(!status.isClearPending());
    }

    void badDurationsStillClear() {
        StatusLine status;
        status.show(QStringLiteral("nan"), std::numeric_limits<double>::quiet_NaN());
        QTRY_VERIFY(status.message().isEmpty());
        status.show(QStringLiteral("negative"), -5);
        QTRY_VERIFY(status.message().isEmpty());
    }
};

QB_REGISTER_TEST(StatusLineTest);
#include "tst_StatusLine.moc"
