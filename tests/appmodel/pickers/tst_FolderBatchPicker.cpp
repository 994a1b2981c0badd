/*
 * Checks the folder chooser that opens a batch: its wording, the folders it refuses, where it
 * starts and what it hands back. Batch plays the caller, which keeps a payload while the chooser
 * is open and passes one callback for confirming and one for cancelling. The fake folder picker
 * records the requests, and a test answers with choose() or cancel(). Only one chooser can be open
 * at a time, and the folder it starts in outlives a restart of the fixture.
 */
#include "appmodel/pickers/FolderBatchPicker.h"
#include "support/AppModelFixture.h"
#include "support/FakeFolderPicker.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qb;

namespace {

// Stands in for the batch apply: what it is to apply, stored before the chooser opens, taken when
// the user confirms and dropped when they cancel.
struct Batch {
    // Filled only between a granted request and its answer; both callbacks empty it.
    std::optional<QString> pendingPayload;
    QList<QUrl> receivedFolders;
    std::optional<QString> appliedPayload;
    // Counts confirming and cancelling alike, so a value of 1 means that exactly one of the two
    // callbacks ran, and ran once.
    int answers = 0;

    bool present(FolderBatchPicker& picker, std::optional<QString> payload) {
        // Asked before anything is stored. A refused request must leave this batch as it was,
        // without a payload that no answer would ever clear.
        if (!picker.canPresent()) {
            return false;
        }
        // Must come before present(). If the answer came during that call, the callback would find
        // no payload, and storing it afterwards would leave it behind.
        pendingPayload = payload;
        // The picker learns only whether there is a payload, which decides its wording, and never
        // sees the payload itself. The callbacks capture this, so the batch must still exist when
        // the answer comes.
        return picker.present(
            payload.has_value(),
            [this](const QList<QUrl>& folders) {
                ++answers;
                receivedFolders = folders;
                // Takes the payload and empties the pending one in a single step, so it cannot be
                // applied a second time.
                appliedPayload = std::exchange(pendingPayload, std::nullopt);
            },
            [this] {
                ++answers;
                pendingPayload.reset();
            });
    }
};

} // namespace

class FolderBatchPickerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A payload outweighs the mode: the title and the button speak of restoring only when the mode
    // is restore and there is no payload. "payload while restoring" therefore expects "Batch
    // Apply". The message is the same in both cases and changes only with the language.
    void asksInTheLanguageInForceWithThePromptOfTheMode_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<bool>("restoring");
        QTest::addColumn<bool>("hasPayload");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("confirm");
        const QString zhTitle = QStringLiteral("选择要批量应用的文件夹");
        const QString enTitle = QStringLiteral("Choose Folders to Batch Apply");
        const QString zhMessage = QStringLiteral("只修改自定义图标，不移动、不改名、不改文件内容。");
        const QString enMessage = QStringLiteral(
            "Only the custom icon is changed. Folder names, locations, and contents stay untouched.");
        QTest::newRow("colouring") << false << false << false << enTitle << enMessage
                                   << QStringLiteral("Batch Apply");
        const QString zhRestoreTitle = QStringLiteral("选择要批量恢复的文件夹");
        const QString enRestoreTitle = QStringLiteral("Choose Folders to Batch Restore");
        QTest::newRow("restoring") << false << true << false << enRestoreTitle << enMessage
                                   << QStringLiteral("Batch Restore");
        QTest::newRow("payload while restoring")
            << false << true << true << enTitle << enMessage << QStringLiteral("Batch Apply");
        QTest::newRow("Chinese colouring")
            << true << false << false << zhTitle << zhMessage << QStringLiteral("批量应用");
        QTest::newRow("Chinese restoring")
            << true << true << false << zhRestoreTitle << zhMessage << QStringLiteral("批量恢复");
        QTest::newRow("Chinese payload while restoring")
            << true << true << true << zhTitle << zhMessage << QStringLiteral("批量应用");
    }
    void asksInTheLanguageInForceWithThePromptOfTheMode() {
        QFETCH(bool, chinese);
        QFETCH(bool, restoring);
        QFETCH(bool, hasPayload);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, confirm);
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        fixture.language().setPreference(chinese ? AppLanguagePreference::chinese
                                                 : AppLanguagePreference::english);
        model.workspace().setMode(restoring ? ActionMode::restore : ActionMode::colorize);
        Batch batch;
        QVERIFY(batch.present(model.folderBatchPicker(),
                              hasPayload ? std::optional(QStringLiteral("kit")) : std::nullopt));
        // One request must have been recorded before lastRequest() is read below.
        QCOMPARE(fixture.folderPicker.requests().size(), 1);
        // The start folder is home because nothing has been chosen in this fresh fixture.
        QCOMPARE(fixture.folderPicker.lastRequest(),
                 (FolderPickerRequest{title, message, confirm, QDir::homePath(), {}}));
    }

    // The chooser stays open while some named folder cannot be taken, and says which and why in the
    // language in force; a link to a folder is a folder, whether it can be changed is the batch's to tell.
    void namesWhatTheChooserCannotTake_data() {
        // Missing names are reported first and non-folders second, each group in the order named,
        // and folders that can be taken are left out. For notes.txt, Nope, Beta, Dangling,
        // more.txt that gives Nope and Dangling as not found, then notes.txt and more.txt as not
        // folders. English changes between singular and plural and puts "and" before the last
        // name; Chinese separates the names with one mark throughout.
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QStringList>("named");
        QTest::addColumn<QString>("refusal");
        const QStringList folders{"Alpha", "Beta", "Link"};
        // An empty text means that the chooser may take the whole selection.
        QTest::newRow("folders") << false << folders << "";
        QTest::newRow("not found") << false << QStringList{"Alpha", "Nope"} << "“Nope” was not found.";
        QTest::newRow("several not found") << false << QStringList{"Nope", "Alpha", "Gone", "Lost"}
                                           << "“Nope”, “Gone” and “Lost” were not found.";
        QTest::newRow("not a folder") << false << QStringList{"notes.txt"} << "“notes.txt” is not a folder.";
        QTest::newRow("each reason")
            << false << QStringList{"notes.txt", "Nope", "Beta", "Dangling", "more.txt"}
            << "“Nope” and “Dangling” were not found. “notes.txt” and “more.txt” are not folders.";
        QTest::newRow("Chinese folders") << true << folders << "";
        QTest::newRow("Chinese each reason")
            << true << QStringList{"notes.txt", "Nope", "Beta", "Gone", "more.txt"}
            << "找不到“Nope”、“Gone”。“notes.txt”、“more.txt”不是文件夹。";
    }
    void namesWhatTheChooserCannotTake() {
        QFETCH(bool, chinese);
        QFETCH(QStringList, named);
        QFETCH(QString, refusal);
        QTemporaryDir place;
        QDir dir(place.path());
        QVERIFY(dir.mkdir(QStringLiteral("Alpha")) && dir.mkdir(QStringLiteral("Beta")));
        // The first argument is what the link points to, the second the link itself. This one
        // leads to an existing folder, so it is accepted like the folder.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("Beta")), dir.filePath(QStringLiteral("Link"))));
        // "Gone" is never created, so this link leads nowhere and is expected among the names that
        // were not found, although the link itself exists.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("Gone")), dir.filePath(QStringLiteral("Dangling"))));
        for (const char* file : {"notes.txt", "more.txt"}) {
            QFile made(dir.filePath(QLatin1String(file)));
            // Opening for writing creates the empty file, and the QFile closes it when it goes out
            // of scope.
            QVERIFY(made.open(QIODevice::WriteOnly));
        }
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        fixture.language().setPreference(chinese ? AppLanguagePreference::chinese
                                                 : AppLanguagePreference::english);
        Batch batch;
        QVERIFY(batch.present(model.folderBatchPicker(), std::nullopt));
        const FolderPickerRequest request = fixture.folderPicker.lastRequest();
        // Calling an empty function object would throw, so the test first makes sure that the
        // request carries a check.
        QVERIFY(request.refusal);
        QList<QUrl> urls;
        for (const QString& name : named) {
            // Names without an entry on disk get a URL as well; that is how the "not found" cases
            // are made.
            urls << QUrl::fromLocalFile(dir.filePath(name));
        }
        // The check is called directly, without choosing, so only its text is tested and the batch
        // gets no answer.
        QCOMPARE(request.refusal(urls), refusal);
    }

    // Home the first time; then where folders were last chosen, after a restart too, unless that
    // folder has gone.
    void opensWhereFoldersWereLastChosen() {
        test::AppModelFixture fixture;
        QTemporaryDir place;
        QVERIFY(QDir(place.path()).mkpath(QStringLiteral("Projects/Alpha")));
        QCOMPARE(fixture.model().folderBatchPicker().startFolder(), QDir::homePath());
        Batch batch;
        QVERIFY(batch.present(fixture.model().folderBatchPicker(), std::nullopt));
        // The folder that holds the chosen one is remembered, not the chosen one itself: after
        // Projects/Alpha the next chooser opens in Projects, where its siblings are.
        fixture.folderPicker.choose({QUrl::fromLocalFile(place.filePath(QStringLiteral("Projects/Alpha")))});

        // The model is fetched from the fixture again after this, because a reference taken before
        // a restart must not be relied on.
        fixture.restart();
        Batch next;
        QVERIFY(next.present(fixture.model().folderBatchPicker(), std::nullopt));
        QCOMPARE(fixture.folderPicker.lastRequest().startFolder, place.filePath(QStringLiteral("Projects")));
        // Cancelling must leave the remembered folder alone, as the comparison below shows.
        fixture.folderPicker.cancel();
        QCOMPARE(fixture.model().folderBatchPicker().startFolder(),
                 place.filePath(QStringLiteral("Projects")));

        // No restart and no new choice follows, so startFolder() has to notice by itself that the
        // remembered folder is gone and fall back to home.
        QVERIFY(QDir(place.filePath(QStringLiteral("Projects"))).removeRecursively());
        QCOMPARE(fixture.model().folderBatchPicker().startFolder(), QDir::homePath());
    }

    void confirmingHandsTheFoldersAndThePayloadToTheBatch() {
        test::AppModelFixture fixture;
        Batch batch;
        QVERIFY(batch.present(fixture.model().folderBatchPicker(), QStringLiteral("kit")));
        // Still pending while the chooser is open; the checks after choose() show it moved to
        // appliedPayload.
        QCOMPARE(batch.pendingPayload, QStringLiteral("kit"));
        // No folders are made for these paths, since the test is only about the list arriving
        // complete and in order.
        const QList<QUrl> folders{QUrl::fromLocalFile(QStringLiteral("/tmp/a")),
                                  QUrl::fromLocalFile(QStringLiteral("/tmp/b"))};
        fixture.folderPicker.choose(folders);
        QCOMPARE(batch.answers, 1);
        QCOMPARE(batch.receivedFolders, folders);
        QCOMPARE(batch.appliedPayload, QStringLiteral("kit"));
        QVERIFY(!batch.pendingPayload);
    }

    // A later drop must apply what the page shows, not the cancelled batch.
    void cancellingLeavesNoPayloadBehind() {
        test::AppModelFixture fixture;
        Batch batch;
        QVERIFY(batch.present(fixture.model().folderBatchPicker(), QStringLiteral("kit")));
        fixture.folderPicker.cancel();
        QCOMPARE(batch.answers, 1);
        QVERIFY(!batch.pendingPayload);
        // Both answers raise the count, so the empty folder list is what shows that the cancel
        // callback ran.
        QVERIFY(batch.receivedFolders.isEmpty());
    }

    void aSecondRequestWhileOpenLeavesTheFirstAlone() {
        test::AppModelFixture fixture;
        FolderBatchPicker& picker = fixture.model().folderBatchPicker();
        Batch first;
        Batch second;
        QVERIFY(first.present(picker, QStringLiteral("first")));
        // Turned down by canPresent() inside Batch::present(), so "second" is never stored and its
        // callbacks never reach the picker. The one answer goes to the first batch, and only one
        // request is recorded.
        QVERIFY(!second.present(picker, QStringLiteral("second")));
        QVERIFY(!second.pendingPayload);
        fixture.folderPicker.choose({QUrl::fromLocalFile(QStringLiteral("/tmp/a"))});
        QCOMPARE(first.appliedPayload, QStringLiteral("first"));
        QCOMPARE(second.answers, 0);
        QCOMPARE(fixture.folderPicker.requests().size(), 1);
    }
};

QB_REGISTER_TEST(FolderBatchPickerTest);
#include "tst_FolderBatchPicker.moc"
