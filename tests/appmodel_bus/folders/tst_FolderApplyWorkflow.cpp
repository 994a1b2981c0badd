/*
 * Runs folder batches against real temporary folders and checks both what the person is told and
 * what ends up on disk. A test sets the page state or a pending payload, hands folders over
 * through a drop, a direct call or the `runBatch` helper, and the workflow reports back into
 * `RecordingContext`. The checks then compare those records with the icon file, the `.directory`
 * entry and the file-manager metadata. The context's contents and the workflow are new for each
 * test, while the temporary folders, the icon service and the language object live as long as the
 * class, so a file one test leaves can still be there for the next.
 */
#include "appmodel/folders/ApplyImage.h"
#include "appmodel/folders/EncodedIconCache.h"
#include "appmodel/folders/FolderApplyContext.h"
#include "appmodel/folders/FolderApplyWorkflow.h"
#include "appmodel/folders/FolderBatchAction.h"
#include "appmodel/folders/FolderBatchTexts.h"
#include "model/AppLanguage.h"
#include "platform/folders/DirectoryFileEditor.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/folders/OriginalMetadataStore.h"
#include "platform/folders/ThemeIconFolder.h"
#include "platform/metadata/GioFileMetadata.h"
#include "platform/settings/UserDefaults.h"
#include "render/FolderIconService.h"
#include "support/BatchWaiting.h"
#include "support/FolderFixture.h"
#include "support/FolderIconWriting.h"
#include "support/FolderSnapshot.h"
#include "support/MetadataAccess.h"
#include "support/ScopedFilePermissionChecks.h"
#include "support/TestFolderIconService.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace qb;

namespace {

// The rest of the model as the workflow sees it: the page state a test sets, the status line and
// the recording calls it receives.
class RecordingContext : public FolderApplyContext {
public:
    // Set this before asking for a batch: `pageApplyState()` hands out a copy, so a later change
    // reaches the workflow only when it asks again.
    PageApplyState state;
    // `statuses`, `seconds` and `kept` grow together in `showStatus`, so the same index in all
    // three describes one message. Comparing a whole list with a single entry also proves that
    // nothing else was said.
    QStringList statuses;
    QList<double> seconds;
    QList<bool> kept; // the results kept until dismissed
    // One entry per `recordSuccessfulApply` call, so an empty list means that no batch was handed
    // over for recording.
    QList<QList<applyrecording::Step>> recorded;
    QList<ProcessedFolder> recentFolders;
    // Stays empty until the first batch is reported, which keeps "no batch yet" apart from either
    // kind.
    std::optional<FolderBatchKind> batchKind;
    int batches = 0;
    QList<QList<QUrl>> batchFolders; // each batch's, in the order they were reported

    PageApplyState pageApplyState() const override { return state; }
    void setRecentFolders(const QList<ProcessedFolder>& outcomes, FolderBatchKind kind,
                          FolderBatchLook) override {
        // Only the latest batch's outcomes are kept here, while `batchFolders` below gathers those
        // of all batches. A test about the order of several batches has to read `batchFolders`.
        recentFolders = outcomes;
        batchKind = kind;
        ++batches;
        QList<QUrl> folders;
        for (const ProcessedFolder& outcome : outcomes) {
            folders << outcome.url;
        }
        batchFolders << folders;
    }
    void showStatus(const QString& text, double duration, bool keptUntilDismissed) override {
        statuses << text;
        seconds << duration;
        kept << keptUntilDismissed;
    }
    void recordSuccessfulApply(const QList<applyrecording::Step>& steps) override { recorded << steps; }
};

// The icon our writer put there: its PNG, the `.directory` entry and the file-manager metadata.
QString verifiedIconFile(const QString& folder) {
    // An empty result means that at least one of the three places is missing or disagrees, so a
    // caller that checks for a non-empty name has checked all of them.
    const QString iconPath = FolderIconWriter::iconFilePath(folder);
    if (iconPath.isEmpty()) {
        return {};
    }
    const QString name = QFileInfo(iconPath).fileName();
    const auto entry = DirectoryFileEditor::icon(test::readFile(QDir(folder).filePath(".directory")));
    // The two records hold different forms of one name. For an icon called `abc`, `.directory`
    // must give the full path ending in `abc.png`, while the metadata below must give plain `abc`.
    // Comparing optionals lets an absent entry count as a mismatch.
    if (entry !=
        std::optional<QByteArray>(QDir(test::themeIconFolderPath()).filePath(name + ".png").toUtf8())) {
        return {};
    }
    if (test::metadataString(folder, GioFileMetadata::customIconKey) != name) {
        return {};
    }
    return name;
}

// The name comes from encoding the image alone, with no folder involved, which is why folders
// coloured alike are expected to carry the same name. The image must be one that encodes, as the
// result is dereferenced.
QString expectedIconFile(const QImage& image) {
    return FolderIconWriter::encode(image)->fileName;
}

// Starts from the default configuration so that the fields not set here keep usable values. There
// is one weight for each swatch, and equal weights give the three colours equal shares.
HomeGradientConfiguration threeColours() {
    HomeGradientConfiguration gradient = HomeGradientConfiguration::defaultConfiguration();
    gradient.swatches = {{"A", "#AA0000"}, {"B", "#00BB00"}, {"C", "#0000CC"}};
    gradient.segmentWeights = {1, 1, 1};
    return gradient;
}

} // namespace

// Lets a payload travel through `QTest::addColumn` and `QFETCH`. The macro specialises a Qt
// template and so must stand at global scope, which is why the unnamed namespace is closed before
// it and opened again after.
Q_DECLARE_METATYPE(qb::FolderApplyPayload)

namespace {

// On real folders under the private session bus, so the file-manager metadata is written too.
class FolderApplyWorkflowTest : public QObject {
    Q_OBJECT
    UserDefaults m_defaults;
    // Built from `m_defaults`, so it must stay declared after it: members are constructed in the
    // order of their declaration. The English locale given here is only a start, since `init()`
    // chooses Chinese before each test.
    AppLanguage m_language{m_defaults, {{"en-US"}, "en_US", QStringLiteral("US")}};
    test::TemporaryFolders m_folders;
    test::TestFolderIconService m_service;
    RecordingContext m_context;
    // Declared last so that it is destroyed first, while the service, context and language it was
    // given still exist.
    std::unique_ptr<FolderApplyWorkflow> m_workflow;

    // Makes the folder on disk as well as naming it, so a test about a missing folder has to
    // remove it again after this call.
    QUrl folderURL(const QString& name) { return QUrl::fromLocalFile(m_folders.make(name)); }

private Q_SLOTS:
    // When a check fails in `initTestCase`, Qt Test runs none of the test functions. Without
    // working metadata, the icon checks below would fail for a reason that has nothing to do with
    // the workflow.
    void initTestCase() { QVERIFY(test::metadataAvailable(m_folders.root())); }
    // Qt Test calls this before each test function and again before each data row. That is why
    // tests can expect exactly one batch or one status without subtracting what earlier ones left.
    void init() {
        m_context = RecordingContext();
        // The colour a batch uses when no payload is pending. Tests that name neither a colour nor
        // a payload expect this one, shown as "Rose Ash" in English.
        m_context.state.homeSwatch = {QStringLiteral("玫瑰灰"), QStringLiteral("#B67A94")};
        // A new workflow also drops any pending payload that a test set and did not use up, which
        // would otherwise colour the next test's folders.
        m_workflow = std::make_unique<FolderApplyWorkflow>(m_service, m_context, m_language);
        // Several tests switch to English halfway, so the language is put back here and not at
        // their ends, which a failed check would skip.
        m_language.setPreference(AppLanguagePreference::chinese);
    }

    void aDropReportsEachFolderAndRecordsNothingAfterAFailure() {
        // The folder that fails is placed in the middle: success of the third one shows that the
        // batch goes on after a failure, and the loop below expects success for 0 and 2 but not
        // for 1.
        const QList<QUrl> folders{folderURL("Alpha"), folderURL("Beta"), folderURL("Gamma")};
        const QString readOnly = folders[1].toLocalFile();
        const QStringList before = test::folderSnapshot(readOnly);
        // Readable and enterable but not writable: the snapshot can still be taken afterwards,
        // while nothing can be created inside.
        QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
        const test::ScopedFilePermissionChecks permissionChecks;

        QMimeData drop;
        drop.setUrls(folders);
        QVERIFY(m_workflow->handleDrop(drop.urls()));
        QCOMPARE(m_context.batches, 0); // the batch runs from the event loop
        QTRY_COMPARE(m_context.batches, 1);

        const QList<ProcessedFolder>& outcomes = m_context.recentFolders;
        QCOMPARE(outcomes.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(outcomes[i].url, folders[i]);
            QCOMPARE(outcomes[i].succeeded(), i != 1);
        }
        const QString icon = expectedIconFile(m_service.previewSystemIcon(*Color::fromHex(u"#B67A94")));
        QCOMPARE(verifiedIconFile(folders[0].toLocalFile()), icon);
        QCOMPARE(verifiedIconFile(folders[2].toLocalFile()), icon);
        QCOMPARE(test::folderSnapshot(readOnly), before);
        // What was done, then what was not; recorded is only a batch that did everything.
        const QString result = QStringLiteral("已成功把 玫瑰灰 批量应用到 2 个文件夹。1 个文件夹没有改动。"
                                              "Beta：没有写入这个文件夹的权限。");
        QCOMPARE(m_context.statuses, QStringList{result});
        QCOMPARE(m_context.seconds, QList<double>{folderbatch::resultSeconds(result)});
        QCOMPARE(m_context.kept, QList<bool>{true}); // a result naming what failed stays until dismissed
        QVERIFY(m_context.recorded.isEmpty());
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // One cause is said once, after the folders' names.
    void twoFailuresOfOneCauseAreSaidOnce() {
        m_workflow->setPendingPayload(FolderApplyPayload{ColorSwatch{"x", "#123456"}});
        m_language.setPreference(AppLanguagePreference::english);
        const QUrl first = folderURL("First");
        const QUrl second = folderURL("Second");
        // Both folders fail here, so the status has no "applied" part and starts with their names.
        // The drop test above shows the mixed case.
        QVERIFY(QFile::setPermissions(first.toLocalFile(), QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(QFile::setPermissions(second.toLocalFile(), QFile::ReadOwner | QFile::ExeOwner));
        {
            const test::ScopedFilePermissionChecks permissionChecks;
            QVERIFY(test::runBatch(*m_workflow, {first, second}));
        }
        QCOMPARE(m_context.statuses.last(),
                 QStringLiteral("First and Second: There is no permission to write to this folder."));
        QVERIFY(!m_workflow->pendingPayload()); // taken by the batch
        QFile::setPermissions(first.toLocalFile(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(second.toLocalFile(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void dropsAreCleanedBeforeTheBatch() {
        const QUrl folder = folderURL("Only");
        QVERIFY(test::writeFile(m_folders.path("file.txt"), "text"));
        // `QFile::link` fails if something already has the link's name, so a leftover is removed
        // first.
        QFile::remove(m_folders.path("link"));
        QVERIFY(QFile::link(m_folders.path("Only"), m_folders.path("link")));

        QMimeData drop;
        // Four URLs come down to one folder: the file is left out, and `Only`, `Only/.` and the
        // link all lead to the same place, which must be coloured and reported once.
        drop.setUrls({QUrl::fromLocalFile(m_folders.path("file.txt")), folder,
                      QUrl::fromLocalFile(m_folders.path("Only/.")),
                      QUrl::fromLocalFile(m_folders.path("link"))});
        QVERIFY(m_workflow->handleDrop(drop.urls()));
        QTRY_COMPARE(m_context.batches, 1);
        QCOMPARE(m_context.recentFolders.size(), 1);
        QCOMPARE(m_context.recentFolders.first().url, folder);
        QVERIFY(!verifiedIconFile(folder.toLocalFile()).isEmpty());

        // Only files: the previous batch stays, and the pending payload is used up all the same.
        m_workflow->setPendingPayload(FolderApplyPayload{ColorSwatch{"x", "#123456"}});
        drop.setUrls({QUrl::fromLocalFile(m_folders.path("file.txt"))});
        // Accepting a drop and finding folders in it are separate: URLs that are only files are
        // still accepted, and the complaint comes later from the event loop as the second status.
        // The text drop below has no URLs, so it is refused with its message already shown on
        // return.
        QVERIFY(m_workflow->handleDrop(drop.urls()));
        QTRY_COMPARE(m_context.statuses.size(), 2);
        QCOMPARE(m_context.statuses.last(),
                 QStringLiteral("没有找到可处理的文件夹，请确认你拖进来的是文件管理器里的文件夹。"));
        QCOMPARE(m_context.recentFolders.first().url, folder);
        QVERIFY(!m_workflow->pendingPayload());

        // No file at all: refused at once.
        QMimeData text;
        text.setText("Beta");
        m_language.setPreference(AppLanguagePreference::english);
        QVERIFY(!m_workflow->handleDrop(text.urls()));
        QCOMPARE(m_context.statuses.last(),
                 QStringLiteral("No valid folders were recognized. Please drag folders "
                                "directly from the file manager."));
        // A failure stays at least as long as a success.
        QCOMPARE(m_context.seconds.last(), folderbatch::resultSeconds(m_context.statuses.last()));
        QVERIFY(m_context.seconds.last() >= folderbatch::kApplyStatusSeconds);
    }

    void aLinkToAFolderColoursTheFolder_data() {
        QTest::addColumn<bool>("dropped");
        QTest::newRow("dropped") << true;
        QTest::newRow("chosen in the folder chooser") << false;
    }
    // Dropped or chosen, a symlink to a folder puts the icon on the folder it leads to; the link stays
    // a link, which some file managers show plain, so the status line names that folder.
    void aLinkToAFolderColoursTheFolder() {
        QFETCH(bool, dropped);
        const QUrl folder = folderURL("Linked");
        const QString link = m_folders.path("shortcut to Linked");
        // The temporary folders outlive a data row, so the second row would find the first row's
        // link here and fail to make its own.
        QFile::remove(link);
        QVERIFY(QFile::link(folder.toLocalFile(), link));

        if (dropped) {
            QMimeData drop;
            drop.setUrls({QUrl::fromLocalFile(link)});
            QVERIFY(m_workflow->handleDrop(drop.urls()));
            // A drop only queues its batch, so the test must let the event loop run until the
            // report arrives. In the other branch `runBatch` does the waiting.
            QTRY_COMPARE(m_context.batches, 1);
        } else {
            QVERIFY(test::runBatch(*m_workflow, {QUrl::fromLocalFile(link)}));
        }
        QCOMPARE(m_context.batches, 1);
        QCOMPARE(m_context.recentFolders.size(), 1);
        // The outcome carries the target's URL and not the link's, so what is kept as a recent
        // folder is the folder that really changed.
        QCOMPARE(m_context.recentFolders.first().url, folder);
        QVERIFY(m_context.recentFolders.first().succeeded());
        QVERIFY(!verifiedIconFile(folder.toLocalFile()).isEmpty());
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(m_context.recorded.size(), 1);
        const QString named =
            QStringLiteral("“shortcut to Linked”是一个链接，图标已放在它指向的文件夹 %1 上。")
                .arg(folder.toLocalFile());
        QVERIFY2(m_context.statuses.last().contains(named), qPrintable(m_context.statuses.last()));
    }

    // A link whose folder could not be changed is told among the failures, by its folder's name, and
    // not as the place the icon went; the folder done is told first.
    void aLinkToAFolderThatFailedIsToldAmongTheFailures() {
        m_language.setPreference(AppLanguagePreference::english);
        const QUrl open = folderURL("Open");
        const QUrl kept = folderURL("Kept");
        const QString link = m_folders.path("shortcut to Kept");
        QFile::remove(link);
        QVERIFY(QFile::link(kept.toLocalFile(), link));
        QVERIFY(QFile::setPermissions(kept.toLocalFile(), QFile::ReadOwner | QFile::ExeOwner));
        // The result is kept and checked only after the permissions are back. `QVERIFY` returns
        // from the function when it fails, and inside the block that would leave the folder
        // read-only.
        bool ran = false;
        {
            const test::ScopedFilePermissionChecks permissionChecks;
            ran = test::runBatch(*m_workflow, {open, QUrl::fromLocalFile(link)});
        }
        QFile::setPermissions(kept.toLocalFile(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(ran);
        const QString status = m_context.statuses.last();
        // Two folders were asked for, one done and one not, hence "1 folder" in both sentences.
        // The failure goes by the target's name, "Kept", and not by the link's.
        QVERIFY2(status.startsWith(QStringLiteral("Applied Rose Ash to 1 folder in a batch. 1 folder was not "
                                                  "changed. Kept: There is no permission")),
                 qPrintable(status));
        QVERIFY2(!status.contains(QStringLiteral("is a link")), qPrintable(status));
    }

    void eachPayloadPutsItsIconOnTheFolders_data() {
        QTest::addColumn<FolderApplyPayload>("payload");
        QTest::addColumn<QString>("english");

        QTest::newRow("swatch") << FolderApplyPayload{ColorSwatch{QStringLiteral("玫瑰灰"), "#B67A94"}}
                                << "Applied Rose Ash to 2 folders in a batch.";
        QTest::newRow("gradient") << FolderApplyPayload{FolderApplyPayload::Gradient{
                                         {}, "Dawn", threeColours()}}
                                  << "Applied Dawn to 2 folders in a batch.";
        // The shape is given twice, in the configuration and on the payload itself, and
        // `usesSystemShape` is turned off so that the envelope is what gets drawn.
        FolderStyleBatchPayload style;
        style.name = "Envelope";
        style.swatch = {"Envelope", "#336699"};
        style.configuration.shape = FolderShapeOption::envelope;
        style.configuration.usesSystemShape = false;
        style.shape = FolderShapeOption::envelope;
        QTest::newRow("style") << FolderApplyPayload{style} << "Applied Envelope to 2 folders in a batch.";
        // Written while the data table is built. The file lives in the class's temporary folders,
        // so it is still there when its row runs and the picture is loaded from this path.
        const QString picture = m_folders.path("picture.png");
        test::solidImage(QColor(30, 160, 90), 64).save(picture);
        QTest::newRow("image") << FolderApplyPayload{FolderApplyPayload::EmojiAsset{"Leaf", picture, {}}}
                               << "Applied Leaf to 2 folders in a batch.";
    }
    void eachPayloadPutsItsIconOnTheFolders() {
        QFETCH(FolderApplyPayload, payload);
        QFETCH(QString, english);
        // Folders of their own: metadata made for a path outlives a folder made anew there.
        const QString tag = QString::fromUtf8(QTest::currentDataTag());
        const QList<QUrl> folders{folderURL("One " + tag), folderURL("Two " + tag)};
        m_language.setPreference(AppLanguagePreference::english);
        m_context.state.mode = ActionMode::restore; // a payload is applied whatever the mode
        m_workflow->setPendingPayload(payload);
        QVERIFY(test::runBatch(*m_workflow, folders));

        QCOMPARE(m_context.statuses,
                 QStringList{english + " If the desktop still has not updated, click the folder icon once."});
        QCOMPARE(m_context.seconds, QList<double>{folderbatch::resultSeconds(m_context.statuses.first())});
        QCOMPARE(m_context.recorded.size(), 1);
        // The page asks for a restore, yet the batch must be reported as colouring: the payload
        // decides the kind as well as the icon.
        QCOMPARE(m_context.batchKind, std::optional(FolderBatchKind::colouring));
        const QString icon = verifiedIconFile(folders[0].toLocalFile());
        QVERIFY(!icon.isEmpty());
        QCOMPARE(verifiedIconFile(folders[1].toLocalFile()), icon);
        // The same icon, made again, is the file that was written.
        test::TestFolderIconService fresh;
        // This service has seen none of the earlier work, so an equal name shows that the icon
        // follows from the payload and not from something the first service remembered.
        const auto image = applyimage::forPayload(fresh, payload, {});
        QVERIFY(image);
        QCOMPARE(icon, expectedIconFile(*image));
    }

    void aFolderThatIsGoneFailsTheCheck() {
        const QUrl gone = folderURL("Gone");
        QVERIFY(QDir(gone.toLocalFile()).removeRecursively());
        // Drives the batch action without the workflow, in the order `begin`, `runAll`,
        // `announce`. The cache is declared before the action that uses it, so it outlives it.
        EncodedIconCache encodings;
        auto action = FolderBatchAction::applying(
            encodings, [] { return std::optional(test::solidImage(Qt::darkBlue)); });
        action.begin({gone});
        const std::atomic<bool> going{false};
        QCOMPARE(action.runAll({gone}, going),
                 QList<std::optional<FolderIconError>>{FolderIconError::missingFolder});
        action.announce(m_service);
    }

    // A folder asked for that is gone by the batch's turn is named with why, not left out.
    void aFolderGoneBeforeItsBatchIsNamed() {
        const QUrl kept = folderURL("Kept");
        const QUrl gone = folderURL("Gone by its turn");
        // Unlike a plain file in a drop, which is left out, a path that no longer exists keeps its
        // place in the outcomes: two folders in, two results out.
        QVERIFY(QDir(gone.toLocalFile()).removeRecursively());
        m_workflow->setPendingPayload(FolderApplyPayload{ColorSwatch{"x", "#123456"}});
        m_language.setPreference(AppLanguagePreference::english);
        QVERIFY(test::runBatch(*m_workflow, {kept, gone}));
        QCOMPARE(m_context.recentFolders.size(), 2);
        QVERIFY(m_context.recentFolders[0].succeeded());
        QCOMPARE(m_context.recentFolders[1].url, gone);
        QCOMPARE(m_context.recentFolders[1].failureMessage,
                 std::optional<QString>("The folder no longer exists or has been moved."));
    }

    void anUnreadableColourBecomesBlue() {
        const QUrl folder = folderURL("Blue");
        // A colour that cannot be parsed is not a failure: the folder counts as done and carries
        // the system blue icon.
        m_workflow->setPendingPayload(FolderApplyPayload{ColorSwatch{"Broken", "not a colour"}});
        QVERIFY(test::runBatch(*m_workflow, {folder}));
        QVERIFY(m_context.recentFolders.first().succeeded());
        QCOMPARE(verifiedIconFile(folder.toLocalFile()),
                 expectedIconFile(m_service.previewSystemIcon(Color::systemBlue())));
    }

    // Another program holds the folder's lock (anyone who can read a folder can): the batch gives up
    // on that folder within the lock's bound, says why, and goes on with the others.
    void aFolderLockedByAnotherProgramFailsWithItsReason() {
        const QUrl locked = folderURL("Locked");
        const QUrl free = folderURL("Free");
        const QStringList before = test::folderSnapshot(locked.toLocalFile());
        QProcess holder;
        holder.start("flock", {"--exclusive", locked.toLocalFile(), "sh", "-c", "echo held; sleep 30"});
        // `flock` starts the shell only once it has the lock, so the first output proves that the
        // folder is locked. Starting the batch earlier would be a race for it.
        QVERIFY(holder.waitForReadyRead(5000));
        m_context.state.homeSwatch = {QStringLiteral("Held"), QStringLiteral("#2468AC")};
        // Nothing of ours was written, and nothing finishes it later: a failure, and logged as one.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("could not write the custom icon of .*Locked")));
        // The expected warning is announced before this call because `ignoreMessage` covers only
        // messages that come later. It also makes the test fail if no such warning appears.
        QVERIFY(test::runBatch(*m_workflow, {locked, free}));
        holder.kill();
        holder.waitForFinished();
        QCOMPARE(m_context.recentFolders.size(), 2);
        QCOMPARE(m_context.recentFolders[0].failureMessage,
                 std::optional<QString>(QStringLiteral("另一个程序正在修改这个文件夹，请稍后再试。")));
        QVERIFY(m_context.recentFolders[1].succeeded());
        QCOMPARE(test::folderSnapshot(locked.toLocalFile()), before);
    }

    // Batches run off the GUI thread: asking for one returns at once, and one asked for while another
    // runs (its folder held by another program) is done after it.
    void aBatchAskedForWhileOneRunsIsDoneAfterIt() {
        const QUrl held = folderURL("Held while the first batch runs");
        const QUrl later = folderURL("Asked for later");
        QProcess holder;
        holder.start("flock", {"--exclusive", held.toLocalFile(), "sh", "-c", "echo held; sleep 30"});
        QVERIFY(holder.waitForReadyRead(5000));
        // The spy must be connected before the first request, or a report could be missed and the
        // count would never reach two.
        QSignalSpy reported(m_workflow.get(), &FolderApplyWorkflow::batchReported);
        m_workflow->handleFolderURLs({held});
        m_workflow->handleFolderURLs({later});
        // Nothing has been reported when both calls are back, which shows that asking does not
        // wait for the locked folder.
        QVERIFY(reported.isEmpty());
        // The first batch has to sit out its wait for the lock before the second starts, so the
        // limit is well above the usual five seconds of `QTRY_COMPARE`.
        QTRY_COMPARE_WITH_TIMEOUT(reported.size(), 2, 30000);
        holder.kill();
        holder.waitForFinished();
        QCOMPARE(m_context.batchFolders, (QList<QList<QUrl>>{{held}, {later}}));
        QVERIFY(!verifiedIconFile(later.toLocalFile()).isEmpty());
    }

    void aPictureThatIsGoneFailsAndLeavesTheFolderAlone() {
        const QUrl folder = folderURL("Untouched");
        // Gives the folder settings of another program, so the snapshot also shows that a failed
        // batch does not rewrite an existing `.directory`.
        QVERIFY(
            test::writeFile(QDir(folder.toLocalFile()).filePath(".directory"), "[Dolphin]\nViewMode=1\n"));
        const QStringList before = test::folderSnapshot(folder.toLocalFile());
        m_workflow->setPendingPayload(
            FolderApplyPayload{FolderApplyPayload::EmojiAsset{"Gone", m_folders.path("gone.png"), {}}});
        QVERIFY(test::runBatch(*m_workflow, {folder}));
        QCOMPARE(m_context.recentFolders.first().failureMessage,
                 std::optional<QString>(QStringLiteral("系统没有成功写入自定义图标。")));
        QCOMPARE(test::folderSnapshot(folder.toLocalFile()), before);
        QVERIFY(m_context.recorded.isEmpty());
    }

    void restoreTakesOurIconOffAndLeavesPlainFoldersAsTheyWere() {
        const QUrl withIcon = folderURL("With icon");
        const QUrl plain = folderURL("Plain");
        QVERIFY(test::writeFile(QDir(withIcon.toLocalFile()).filePath("keep.txt"), "keep"));
        const QStringList beforeIcon = test::folderSnapshot(withIcon.toLocalFile());
        const QStringList beforePlain = test::folderSnapshot(plain.toLocalFile());
        // No other test here uses this colour, so the theme icon checked below is not one that
        // another test left behind.
        m_context.state.homeSwatch = {QStringLiteral("Only here"), QStringLiteral("#13579B")};
        QVERIFY(test::runBatch(*m_workflow, {withIcon}));
        const QString icon = verifiedIconFile(withIcon.toLocalFile());
        QVERIFY(!icon.isEmpty());
        QCOMPARE(m_context.batchKind, std::optional(FolderBatchKind::colouring));
        const QString themeIcon = QDir(test::themeIconFolderPath()).filePath(icon + ".png");
        QVERIFY(QFileInfo::exists(themeIcon));

        m_context.state.mode = ActionMode::restore;
        QVERIFY(test::runBatch(*m_workflow, {withIcon, plain}));
        QCOMPARE(m_context.recentFolders.size(), 2);
        QCOMPARE(m_context.batchKind, std::optional(FolderBatchKind::restoring));
        QVERIFY(m_context.recentFolders[0].succeeded());
        QCOMPARE(test::folderSnapshot(withIcon.toLocalFile()), beforeIcon);
        QCOMPARE(test::folderSnapshot(plain.toLocalFile()), beforePlain);
        // The key must be gone altogether: an empty string left in its place would not equal
        // `nullopt`.
        QCOMPARE(test::metadataString(withIcon.toLocalFile(), GioFileMetadata::customIconKey), std::nullopt);
        QVERIFY(QFileInfo::exists(themeIcon)); // copies of the folder may still name it
        // The plain folder is told apart, and not counted as restored.
        QCOMPARE(m_context.statuses.last(),
                 QStringLiteral("已成功批量恢复 1 个文件夹的原始图标。1 个文件夹没有改动。"
                                "Plain：没有 Quenterbloom 的图标，保持原样。"));
        m_language.setPreference(AppLanguagePreference::english);
        // The first restore has already taken the icon off, so now both folders have nothing to
        // restore and share one sentence, with no count of restored ones.
        QVERIFY(test::runBatch(*m_workflow, {withIcon, plain}));
        QCOMPARE(m_context.statuses.last(),
                 QStringLiteral("With icon and Plain: had no icon from Quenterbloom; left as it was."));
    }

    // The account's store of earlier icons was removed after the apply: the restore takes ours off
    // both places, gives no earlier icon back to `.directory` alone, and tells the person so, with
    // where the record was; the folder is neither counted as restored nor as left as it was.
    void aRestoreThatCannotBringTheEarlierIconBackSaysWhatItDid() {
        const QUrl folder = folderURL("Kept apart");
        const QUrl plain = folderURL("Plain before");
        const QString path = folder.toLocalFile();
        // The folder gets an earlier icon in both places, `Icon=` here and the metadata key below,
        // so that the restore has something to bring back. `[Dolphin]` is there to show that
        // unrelated settings survive.
        QVERIFY(test::writeFile(QDir(path).filePath(".directory"),
                                "[Desktop Entry]\nIcon=folder-red\n[Dolphin]\nViewMode=1\n"));
        QVERIFY(test::setMetadataString(path, GioFileMetadata::customIconKey, "file:///srv/own.png"));
        QVERIFY(test::runBatch(*m_workflow, {folder, plain}));
        QVERIFY(!verifiedIconFile(path).isEmpty());
        // Has to happen between the two batches: the apply needs to have run with the store in
        // place, and the restore must find it missing.
        QVERIFY(QDir(OriginalMetadataStore::defaultFolder()).removeRecursively());

        m_context.state.mode = ActionMode::restore;
        QVERIFY(test::runBatch(*m_workflow, {folder, plain}));
        const QString told = QStringLiteral("已移除自定义图标，但无法恢复原来的图标：本账户保存在 %1 "
                                            "中的原图标记录已丢失。这个文件夹现在不显示自定义图标。")
                                 .arg(OriginalMetadataStore::defaultFolder());
        QCOMPARE(m_context.recentFolders.first().failureMessage, std::optional(told));
        QVERIFY(m_context.recentFolders.last().succeeded());
        // Of two folders, one counts as restored. The other adds only its own explanation, with no
        // "not changed" sentence, because its icon was in fact taken off.
        QCOMPARE(m_context.statuses.last(),
                 QStringLiteral("已成功批量恢复 1 个文件夹的原始图标。Kept apart：") + told);
        // The `[Desktop Entry]` group goes along with `Icon`, its only key, while the other group
        // stays byte for byte.
        QCOMPARE(test::readFile(QDir(path).filePath(".directory")), QByteArray("[Dolphin]\nViewMode=1\n"));
        QCOMPARE(test::metadataString(path, GioFileMetadata::customIconKey), std::nullopt);
        QVERIFY(FolderIconWriter::iconFilePath(path).isEmpty());
    }
};

} // namespace

// The moc output is included after this because the `Q_OBJECT` class is defined in a source file
// and not in a header. Without it the class's meta-object would be undefined at link time.
QB_REGISTER_TEST(FolderApplyWorkflowTest);
#include "tst_FolderApplyWorkflow.moc"
