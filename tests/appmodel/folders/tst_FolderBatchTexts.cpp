/*
 * Pins the exact English and Chinese wording of what the status line says about folder batches and
 * about folders left over from earlier sessions. Most tests are tables: a _data slot fills the
 * rows, and the slot of the same name fetches one row, sets up a language fixture and compares the
 * whole text. Compact strings are turned into batch outcomes by one helper, while reports are
 * written out field by field. Because whole sentences are compared, a change to punctuation,
 * spacing, plural forms or the order of the parts shows up here.
 */
#include "appmodel/folders/FolderBatchTexts.h"
#include "support/LanguageFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;

// QTest's data columns and QFETCH carry values by their meta type, so the report needs one. The
// macro has to stand at global scope, outside the namespaces.
Q_DECLARE_METATYPE(qb::StartMendingReport)

namespace {

// "name:cause" for a failed folder, "name~cause" for one that failed but was changed all the same,
// "name" for one that succeeded.
QList<ProcessedFolder> outcomes(const QStringList& folders) {
    QList<ProcessedFolder> list;
    for (const QString& folder : folders) {
        ProcessedFolder outcome;
        // The '~' is looked for in the whole string and wins over ':', so neither a name nor an
        // ordinary cause may contain one. Only the first and last parts are used, so a cause that
        // held its own separator would lose its beginning.
        outcome.changedAnyway = folder.contains(QLatin1Char('~'));
        const QStringList parts = folder.split(outcome.changedAnyway ? QLatin1Char('~') : QLatin1Char(':'));
        outcome.url = QUrl::fromLocalFile(QStringLiteral("/data/") + parts.first());
        if (parts.size() > 1) {
            outcome.failureMessage = parts.last();
        }
        list << outcome;
    }
    return list;
}

} // namespace

// What the status line says of a batch: what was done, and what failed, each cause once after the
// names of its folders.
class FolderBatchTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void failureStatus_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("status");
        // Without a failure there is no status at all, not a sentence about success.
        QTest::newRow("all done") << "english" << QStringList{"A", "B"} << QString();
        QTest::newRow("one failure keeps its name")
            << "english" << QStringList{"A", "B:No bus."} << QStringLiteral("B: No bus.");
        // Three names are still listed in full. B succeeded, so it is left out although it stands
        // between the others.
        QTest::newRow("one cause, said once after the names")
            << "english" << QStringList{"A:No bus.", "B", "C:No bus.", "D:No bus."}
            << QStringLiteral("A, C and D: No bus.");
        // From four names on, the first three are given and the rest counted: five failures read
        // as A, B, C and 2 more.
        QTest::newRow("one cause, the first names and how many more")
            << "english" << QStringList{"A:No bus.", "B:No bus.", "C:No bus.", "D:No bus.", "E:No bus."}
            << QStringLiteral("A, B, C and 2 more folders: No bus.");
        // Chinese has its own list mark and colon and puts no space after either.
        QTest::newRow("one cause in Chinese")
            << "chinese" << QStringList{"A:无总线。", "B:无总线。"} << QStringLiteral("A、B：无总线。");
        // Causes come in the order in which they first appear. C joins A under "Locked.", so that
        // group is told before B's although B comes earlier than C.
        QTest::newRow("causes differ: names kept, causes in order")
            << "english" << QStringList{"A:Locked.", "B:No bus.", "C:Locked."}
            << QStringLiteral("A and C: Locked. B: No bus.");
        QTest::newRow("causes differ: the first names, and how many more")
            << "english" << QStringList{"A:Waits.", "B:Waits.", "C:Waits.", "D:Waits.", "E:Waits.", "F:Gone."}
            << QStringLiteral("A, B, C and 2 more folders: Waits. F: Gone.");
        // The Chinese count is the whole group and not the remainder: A, B and C are named and the
        // number is 4, where the English row below says 1 more.
        QTest::newRow("one more, in Chinese")
            << "chinese" << QStringList{"A:等待。", "B:等待。", "C:等待。", "D:等待。", "E:没了。"}
            << QStringLiteral("A、B、C 等 4 个文件夹：等待。E：没了。");
        QTest::newRow("one more, singular")
            << "english" << QStringList{"A:W.", "B:W.", "C:W.", "D:W.", "E:G."}
            << QStringLiteral("A, B, C and 1 more folder: W. E: G.");
    }
    void failureStatus() {
        QFETCH(QString, language);
        QFETCH(QStringList, folders);
        QFETCH(QString, status);
        // The fixture decides the language and is handed to the text function, so each row is
        // checked in its own language whatever row ran before.
        const test::LanguageFixture fixture(language);
        QCOMPARE(folderbatch::failureStatus(outcomes(folders), fixture), status);
    }

    // What was done is told first, then how many were not and why.
    void batchResult_data() {
        // Each row gives its values in the order of these columns. The sentence about what was
        // done comes in ready made, and the function under test adds only what follows it.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("done");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("result");
        QTest::newRow("all done") << "english"
                                  << "Applied Sage to 2 folders." << QStringList{"A", "B"}
                                  << "Applied Sage to 2 folders.";
        // Three parts are joined here: the given sentence, the number left unchanged (B and C, so
        // 2), and the causes with their names.
        QTest::newRow("one done, two failed")
            << "english"
            << "Applied Sage to 1 folder." << QStringList{"A", "B:Locked.", "C:Locked."}
            << "Applied Sage to 1 folder. 2 folders were not changed. B and C: Locked.";
        QTest::newRow("two done, one failed")
            << "english"
            << "Applied Sage to 2 folders." << QStringList{"A", "B:Locked.", "C"}
            << "Applied Sage to 2 folders. 1 folder was not changed. B: Locked.";
        // The Chinese sentences follow each other without a space, and two different causes still
        // make one count of 2.
        QTest::newRow("one done, two failed, in Chinese")
            << "chinese"
            << "已应用到 1 个文件夹。" << QStringList{"A", "B:锁定。", "C:没了。"}
            << "已应用到 1 个文件夹。2 个文件夹没有改动。B：锁定。C：没了。";
        // With no sentence about what was done, the count is dropped too and the failure status
        // stands alone.
        QTest::newRow("none done") << "english" << QString() << QStringList{"A:Locked.", "B:Locked."}
                                   << "A and B: Locked.";
        // A folder changed, though not as asked, is not counted among those left as they were.
        QTest::newRow("one done, one changed otherwise, one failed")
            << "english"
            << "Restored 1 folder." << QStringList{"A", "B~Taken off, none put back.", "C:Locked."}
            << "Restored 1 folder. 1 folder was not changed. B: Taken off, none put back. C: Locked.";
        // B is the only failure and was changed all the same, so the number left unchanged is zero
        // and its sentence is dropped. The cause is still told.
        QTest::newRow("one done, one changed otherwise, in Chinese")
            << "chinese"
            << "已恢复 1 个文件夹。" << QStringList{"A", "B~已移除。"} << "已恢复 1 个文件夹。B：已移除。";
    }
    void batchResult() {
        QFETCH(QString, language);
        QFETCH(QString, done);
        QFETCH(QStringList, folders);
        QFETCH(QString, result);
        const test::LanguageFixture fixture(language);
        QCOMPARE(folderbatch::batchResult(done, outcomes(folders), fixture), result);
    }

    // A result stays as long as it takes to read it: a failure at least as long as a success, a
    // longer text longer, a Chinese text longer than as many Latin letters; never beyond a minute.
    void resultsStayLongEnoughToRead() {
        const test::LanguageFixture fixture;
        const QString success = QStringLiteral("Applied Sage to 1 folder in a batch.");
        const QString failure = QStringLiteral("B: No bus.");
        // Both this short success and the empty text below get exactly kApplyStatusSeconds, which
        // makes that constant the floor for texts that are quick to read.
        QCOMPARE(folderbatch::resultSeconds(success), folderbatch::kApplyStatusSeconds);
        QVERIFY(folderbatch::resultSeconds(failure) >= folderbatch::resultSeconds(success));
        QCOMPARE(folderbatch::resultSeconds(QString()), folderbatch::kApplyStatusSeconds);

        // Two long causes are joined to the success, giving a text of some two hundred letters. At
        // fifteen letters a second that asks for more than thirteen seconds.
        const QString mixed = folderbatch::batchResult(
            success,
            outcomes({"A", "Locked:There is no permission to write to this folder.",
                      "Other:The folder was moved or replaced while it waited. Nothing was written to it."}),
            fixture);
        const double mixedSeconds = folderbatch::resultSeconds(mixed);
        // At a brisk fifteen letters a second, and more.
        QVERIFY2(mixedSeconds >= mixed.size() / 15.0, qPrintable(QString::number(mixedSeconds)));
        // Strictly longer, so the mixed result must rise above the floor that the short success
        // rests on.
        QVERIFY(mixedSeconds > folderbatch::resultSeconds(success));

        // Both strings have 60 characters, so only the kind of character can make the difference.
        // The comparison is strict, so the Chinese text has to come out above the floor as well.
        const QString latin(60, QLatin1Char('a'));
        const QString chinese(60, QChar(0x6587));
        QVERIFY(folderbatch::resultSeconds(chinese) > folderbatch::resultSeconds(latin));
        // At fifteen letters a second 5000 letters would take over five minutes, so this reaches
        // the upper limit, which must be exactly 60.
        QCOMPARE(folderbatch::resultSeconds(QString(5000, QLatin1Char('a'))), 60.0);
    }

    // Names and causes are joined as each language punctuates.
    void namedCause() {
        test::LanguageFixture fixture;
        QCOMPARE(folderbatch::namedCause("Work", "Locked.", fixture), QStringLiteral("Work: Locked."));
        // The same fixture changes language midway, and the text made after this follows it. That
        // is why the fixture is not const here.
        fixture.set(QStringLiteral("chinese"));
        QCOMPARE(folderbatch::namedCause("Work", "锁定。", fixture), QStringLiteral("Work：锁定。"));
    }

    // Every followed link gets a sentence of its own, naming the link by the last part of its path
    // and the folder it leads to by its full path. The kind of batch chooses the words: colouring
    // says where the icon is, restoring says where it was taken off.
    void followedLinksText() {
        test::LanguageFixture fixture;
        const QList<folderurls::FollowedLink> links{
            {QUrl::fromLocalFile("/home/a/Desktop/Work"), QUrl::fromLocalFile("/data/Work 2024")},
            {QUrl::fromLocalFile("/home/a/Photos"), QUrl::fromLocalFile("/media/disk/Photos")}};
        // No links followed gives an empty text, so nothing is added to a result.
        QCOMPARE(folderbatch::followedLinksText({}, FolderBatchKind::colouring, fixture), QString());
        QCOMPARE(
            folderbatch::followedLinksText(links, FolderBatchKind::colouring, fixture),
            QStringLiteral("“Work” is a link: the icon is on the folder it leads to, /data/Work 2024. "
                           "“Photos” is a link: the icon is on the folder it leads to, /media/disk/Photos."));
        QCOMPARE(folderbatch::followedLinksText(links.mid(0, 1), FolderBatchKind::restoring, fixture),
                 QStringLiteral(
                     "“Work” is a link: the icon was taken off the folder it leads to, /data/Work 2024."));
        fixture.set(QStringLiteral("chinese"));
        // The Chinese sentences are joined without a space, where the English ones have one
        // between them.
        QCOMPARE(folderbatch::followedLinksText(links, FolderBatchKind::colouring, fixture),
                 QStringLiteral("“Work”是一个链接，图标已放在它指向的文件夹 /data/Work 2024 上。"
                                "“Photos”是一个链接，图标已放在它指向的文件夹 /media/disk/Photos 上。"));
    }

    // One folder is spoken of without a number, several with theirs. Only the larger count is
    // checked in Chinese.
    void waitingFinishedText() {
        test::LanguageFixture fixture;
        QCOMPARE(
            folderbatch::waitingFinishedText(1, fixture),
            QStringLiteral("The folder that waited for the file manager's metadata service is finished."));
        QCOMPARE(folderbatch::waitingFinishedText(3, fixture),
                 QStringLiteral(
                     "The 3 folders that waited for the file manager's metadata service are finished."));
        fixture.set(QStringLiteral("chinese"));
        QCOMPARE(folderbatch::waitingFinishedText(3, fixture),
                 QStringLiteral("等待文件管理器元数据服务的 3 个文件夹已完成。"));
    }

    // What a start says of the folders earlier runs left: each count in its form, each group by what it
    // truly waits for (its drive, the folder it was in, access to it, the file manager's services or
    // its metadata service), in that order, and nothing where it found none.
    void startMendingText_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<StartMendingReport>("report");
        QTest::addColumn<QString>("text");
        // A report left at its defaults has nothing to tell, and both languages then give an empty
        // text.
        QTest::newRow("none") << "english" << StartMendingReport{} << QString();
        QTest::newRow("none, Chinese") << "chinese" << StartMendingReport{} << QString();
        QTest::newRow("one finished")
            << "english" << StartMendingReport{.finished = 1}
            << QStringLiteral("Finished 1 folder an earlier session left unfinished.");
        // Designated initialisers must follow the order in which the struct declares its fields,
        // so the service is written before the drive here. The text keeps its own order and names
        // the drive first.
        QTest::newRow("drive and service")
            << "english" << StartMendingReport{.finished = 3, .waitingForService = 1, .waitingForDrive = 2}
            << QStringLiteral(
                   "Finished 3 folders an earlier session left unfinished; 2 others wait for their "
                   "drive and 1 for the file manager's metadata service.");
        // The verb and the pronoun follow the count of the waiting group, not of the finished one:
        // 4 finished, yet "1 other waits for its drive".
        QTest::newRow("one other, on a drive")
            << "english" << StartMendingReport{.finished = 4, .waitingForDrive = 1}
            << QStringLiteral(
                   "Finished 4 folders an earlier session left unfinished; 1 other waits for its drive.");
        // With none finished there is nothing for "others" to refer to, so the first waiting group
        // carries the full subject, "1 folder an earlier session left unfinished".
        QTest::newRow("none finished, service only")
            << "english" << StartMendingReport{.waitingForService = 1}
            << QStringLiteral("1 folder an earlier session left unfinished waits for the file manager's "
                              "metadata service.");
        QTest::newRow("their parent made again")
            << "english" << StartMendingReport{.waitingForParent = 50}
            << QStringLiteral(
                   "50 folders an earlier session left unfinished wait for the folder they were in "
                   "to come back.");
        QTest::newRow("gvfs's main daemon silent")
            << "english" << StartMendingReport{.waitingForDaemon = 33}
            << QStringLiteral("33 folders an earlier session left unfinished wait for the file manager's "
                              "services.");
        // Sets every waiting count at once to fix the order of the causes: drive 1, parent 2,
        // access 1, daemon 4, service 3. Only the first group has "other" and the verb; the later
        // ones give a number and what they wait for, with "it" or "they" by their own count.
        QTest::newRow("every cause")
            << "english"
            << StartMendingReport{.finished = 1,
                                  .waitingForService = 3,
                                  .waitingForDaemon = 4,
                                  .waitingForDrive = 1,
                                  .waitingForParent = 2,
                                  .waitingForAccess = 1}
            << QStringLiteral("Finished 1 folder an earlier session left unfinished; 1 other waits for its "
                              "drive, 2 for the folder they were in to come back, 1 for access to it, 4 for "
                              "the file manager's services and 3 for the file manager's metadata service.");
        QTest::newRow("drive and service, Chinese")
            << "chinese" << StartMendingReport{.finished = 3, .waitingForService = 1, .waitingForDrive = 2}
            << QStringLiteral("已处理完之前中断的 3 个文件夹；另有 2 个在等待所在磁盘重新连接，1 "
                              "个在等待文件管理器元数据服务。");
        QTest::newRow("one finished, service, Chinese")
            << "chinese" << StartMendingReport{.finished = 1, .waitingForService = 2}
            << QStringLiteral("已处理完之前中断的 1 个文件夹；另有 2 个在等待文件管理器元数据服务。");
        // With none finished the first group, 2 for the parent, opens the Chinese sentence, and
        // the next is added as a further 5. The parent comes before the daemon although the fields
        // are set the other way round.
        QTest::newRow("none finished, parent and daemon, Chinese")
            << "chinese" << StartMendingReport{.waitingForDaemon = 5, .waitingForParent = 2}
            << QStringLiteral("之前中断的 2 个文件夹在等待原所在的文件夹回到原处，另有 5 "
                              "个在等待文件管理器的服务。");
    }
    void startMendingText() {
        QFETCH(QString, language);
        QFETCH(StartMendingReport, report);
        QFETCH(QString, text);
        const test::LanguageFixture fixture(language);
        QCOMPARE(folderbatch::startMendingText(report, fixture), text);
    }

    // Folders of an earlier session that still wait after others were finished are told so, with what
    // they wait for.
    void stillWaitingText() {
        test::LanguageFixture fixture(QStringLiteral("english"));
        // A count of zero gives no text, whatever the flag says.
        QCOMPARE(folderbatch::stillWaitingText(0, false, fixture), QString());
        // The flag chooses what is waited for: true names the file manager's services, false its
        // metadata service. "Other" is part of the sentence because finished folders were told of
        // before.
        QCOMPARE(folderbatch::stillWaitingText(21, true, fixture),
                 QStringLiteral("21 other folders an earlier session left unfinished still wait for the file "
                                "manager's services."));
        QCOMPARE(folderbatch::stillWaitingText(1, false, fixture),
                 QStringLiteral("1 other folder an earlier session left unfinished still waits for the file "
                                "manager's metadata service."));
        fixture.set(QStringLiteral("chinese"));
        QCOMPARE(folderbatch::stillWaitingText(21, true, fixture),
                 QStringLiteral("之前中断的另外 21 个文件夹仍在等待文件管理器的服务。"));
    }

    // What a start gave up is told after what it did, each in its own sentence and count.
    void startMendingTellsWhatWasGivenUp_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<StartMendingReport>("report");
        QTest::addColumn<QString>("text");
        // A folder that is gone is named by its full path, with no count, and both the verb and
        // the explanation in brackets are singular.
        QTest::newRow("one gone, by name")
            << "english"
            << StartMendingReport{.gone = 1, .goneFolders = {QStringLiteral("/home/a/Projects/F")}}
            << QStringLiteral(
                   "/home/a/Projects/F, which an earlier session left unfinished, is gone (removed, "
                   "moved out of the folder it was in, or another folder in its place) and was left "
                   "as it is.");
        // Names are cut as in a batch status: three paths, then how many more. Verbs, pronouns and
        // the bracketed reasons all turn plural.
        QTest::newRow("four gone, by name")
            << "english"
            << StartMendingReport{.gone = 4,
                                  .goneFolders = {QStringLiteral("/a/1"), QStringLiteral("/a/2"),
                                                  QStringLiteral("/a/3"), QStringLiteral("/a/4")}}
            << QStringLiteral("/a/1, /a/2, /a/3 and 1 more folder, which an earlier session left unfinished, "
                              "are gone (removed, moved out of the folders they were in, or other folders in "
                              "their place) and were left as they are.");
        // Nothing waits any more, so the first sentence ends after the finished folders, and the 2
        // that were given up follow in a sentence of their own. The 30 days are part of the
        // expected words and must change along with the text.
        QTest::newRow("finished, then two out of reach too long")
            << "english" << StartMendingReport{.finished = 3, .unreachableTooLong = 2}
            << QStringLiteral("Finished 3 folders an earlier session left unfinished. 2 folders out of reach "
                              "for 30 days are no longer waited for; file managers may show them with "
                              "different icons.");
        QTest::newRow("two records unreadable")
            << "english" << StartMendingReport{.unreadable = 2}
            << QStringLiteral("2 records of unfinished folders could not be read in full and were set aside; "
                              "folders named only in their damaged parts may show different icons in "
                              "different file managers.");
        // Fixes the order when everything occurs: finished and waiting share the first sentence,
        // then come the gone folders by name, those out of reach too long, and the damaged
        // records.
        QTest::newRow("all, Chinese")
            << "chinese"
            << StartMendingReport{.finished = 1,
                                  .waitingForDrive = 1,
                                  .gone = 2,
                                  .goneFolders = {QStringLiteral("/a/甲"), QStringLiteral("/a/乙")},
                                  .unreachableTooLong = 1,
                                  .unreadable = 1}
            << QStringLiteral(
                   "已处理完之前中断的 1 个文件夹；另有 1 个在等待所在磁盘重新连接。"
                   "之前中断的 /a/甲、/a/乙已不在原处（已删除、移出了原所在的文件夹，或被另一个文件夹"
                   "取代），没有再处理。"
                   "1 个文件夹已超过 30 天无法访问，不再等待；文件管理器显示的图标可能彼此不一致。"
                   "1 份未完成记录已损坏，无法完整读取，已另存一份；只记在损坏部分的文件夹，"
                   "文件管理器显示的图标可能彼此不一致。");
    }
    void startMendingTellsWhatWasGivenUp() {
        QFETCH(QString, language);
        QFETCH(StartMendingReport, report);
        QFETCH(QString, text);
        const test::LanguageFixture fixture(language);
        // Every row has at least one of gone, unreachableTooLong or unreadable above zero, and any
        // one of them must be enough for givesUp. A row without them belongs in the table of
        // startMendingText.
        QVERIFY(report.givesUp());
        QCOMPARE(folderbatch::startMendingText(report, fixture), text);
    }
};

QB_REGISTER_TEST(FolderBatchTextsTest);
#include "tst_FolderBatchTexts.moc"
