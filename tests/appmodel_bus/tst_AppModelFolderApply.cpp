/*
 * Runs the application model against real temporary folders and fake pickers, then reads back the
 * icons, the status text and the recent lists. Each test gets its own model and folder tree, with
 * one known colour selected. Batches finish some time after the call that starts them, so the
 * tests wait for the workflow or poll the list of outcomes before they look at a folder. Chooser
 * tests have two steps: the model stores a payload and asks for folders, then the fake picker
 * answers or cancels.
 */
#include "platform/folders/FolderIconWriter.h"
#include "render/FolderIconError.h"
#include "support/AppModelFixture.h"
#include "support/BatchWaiting.h"
#include "support/FolderFixture.h"
#include "support/FolderIconWriting.h"
#include "support/ScopedFilePermissionChecks.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QTest>

using namespace qb;
using qb::test::hasOurIcon;
using namespace Qt::StringLiterals;

namespace {

// Takes at most count entries, since mid() stops at the end of a shorter list; a missing swatch
// then shows as a length mismatch in the comparison. Hex text is upper-cased so that the letter
// case of stored colours doesn't matter.
QStringList swatchHexes(const QList<ColorSwatch>& swatches, int count) {
    QStringList hexes;
    for (const ColorSwatch& swatch : swatches.mid(0, count)) {
        hexes << swatch.hex.toUpper();
    }
    return hexes;
}

} // namespace

// The whole road from a drop or the folder chooser to icons on real folders and the recent lists, on
// the application model as the interface drives it.
class AppModelFolderApplyTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::AppModelFixture> m_fixture;
    std::unique_ptr<test::TemporaryFolders> m_folders;

    AppModel& model() { return m_fixture->model(); }
    // Makes the folder on disk as well as its URL, so calling this is part of a test's setup and
    // not a plain lookup.
    QUrl folder(const QString& name) { return QUrl::fromLocalFile(m_folders->make(name)); }

private Q_SLOTS:
    void init() {
        m_fixture = std::make_unique<test::AppModelFixture>();
        m_folders = std::make_unique<test::TemporaryFolders>();
        // Later checks depend on this choice: the status texts say "Rose", and the recent list and
        // the colour panel are compared with #B67A94.
        model().selectSwatch(ColorSwatch{QStringLiteral("Rose"), QStringLiteral("#B67A94")});
    }
    void cleanup() {
        // The model goes before the folders, so that it is gone by the time the tree it works on
        // is removed.
        m_fixture.reset();
        m_folders.reset();
    }

    void aDropColoursItsFoldersAndRecordsTheColourOnlyWhenAllSucceed() {
        const QList<ColorSwatch> appliedBefore = model().collections().recentAppliedSwatches();
        const QUrl good = folder(QStringLiteral("Good"));
        const QUrl locked = folder(QStringLiteral("Locked"));
        // Read and execute without write: the folder can still be opened and listed, but no icon
        // file can be put into it.
        QVERIFY(QFile::setPermissions(locked.toLocalFile(), QFile::ReadOwner | QFile::ExeOwner));
        {
            // The wait for both outcomes sits inside this scope as well, so the guard lasts for
            // the whole batch and not just for the call that starts it.
            const test::ScopedFilePermissionChecks permissionChecks;
            QVERIFY(model().handleDrop({good, locked}));
            QTRY_COMPARE(model().workspace().recentFolders().size(), 2);
        }
        // Write access comes back before the remaining checks, because a failed check leaves the
        // test at once and cleanup still has to remove the folder.
        QFile::setPermissions(locked.toLocalFile(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(hasOurIcon(good));
        QVERIFY(!hasOurIcon(locked));
        // Outcomes keep the order of the drop, so index 1 is the locked folder, dropped second.
        QVERIFY(model().workspace().recentFolders()[1].failureMessage.has_value());
        // One failure in two is enough to leave the recent colours as they were, although Good did
        // get its icon.
        QCOMPARE(model().collections().recentAppliedSwatches(), appliedBefore);
        // What was done is told, and what was not.
        QVERIFY2(
            model().statusMessage().startsWith(QStringLiteral("Applied Rose to 1 folder in a batch. 1 folder "
                                                              "was not changed. Locked: ")),
            qPrintable(model().statusMessage()));

        QVERIFY(model().handleDrop({good}));
        // The list holds the latest batch only: it goes from two entries to one and doesn't grow
        // to three. The change in size is also what shows that the second batch has finished.
        QTRY_COMPARE(model().workspace().recentFolders().size(), 1);
        QCOMPARE(model().collections().recentAppliedSwatches().value(0).hex, QStringLiteral("#B67A94"));
        QVERIFY(model().statusMessage().startsWith(QStringLiteral("Applied Rose to 1 folder in a batch.")));
    }

    // A batch's result, and each folder's failure in the list, are said again in the new language
    // while they stand; a result that names failures stays until dismissed.
    void aResultFollowsTheLanguage_data() {
        QTest::addColumn<QStringList>("folders"); // "Locked" is read-only; none: a drop of no files
        QTest::addColumn<bool>("restoring");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        // The expected texts are prefixes. For the coloured rows the Chinese one stops before the
        // colour name, and the end of the sentence is checked separately when a folder failed.
        QTest::newRow("coloured") << QStringList{"Good"} << false << "Applied Rose to 1 folder in a batch."
                                  << "已成功把 ";
        QTest::newRow("some not changed")
            << QStringList{"Good", "Locked"} << false
            << "Applied Rose to 1 folder in a batch. 1 folder was not changed. Locked: "
               "There is no permission to write to this folder."
            << "已成功把 ";
        QTest::newRow("restored") << QStringList{"Good"} << true
                                  << "Restored the original icon for 1 folder in a batch."
                                  << "已成功批量恢复 1 个文件夹的原始图标。";
        QTest::newRow("no files") << QStringList() << false << "No valid folders were recognized."
                                  << "没有识别到可处理的文件夹";
    }
    void aResultFollowsTheLanguage() {
        QFETCH(QStringList, folders);
        QFETCH(bool, restoring);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        model().setAppLanguagePreference(AppLanguagePreference::english);
        QList<QUrl> urls;
        for (const QString& name : folders) {
            urls << folder(name);
        }
        if (restoring) {
            // Restoring needs folders that already carry an icon, so a first batch colours them,
            // and only then does the mode change for the batch under test.
            QVERIFY(test::runBatch(model().applyWorkflow(), urls));
            model().toggleMode();
        }
        const QString locked = m_folders->root() + QStringLiteral("/Locked");
        // Only one row makes this folder. In the others the path doesn't exist, the call fails and
        // its result is left unchecked on purpose.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        if (urls.isEmpty()) {
            // A mailto URL has no local path, so the drop holds nothing to work on and is refused
            // with false.
            QVERIFY(!model().handleDrop({QUrl(QStringLiteral("mailto:folder@example.org"))}));
        } else {
            const test::ScopedFilePermissionChecks permissionChecks;
            QVERIFY(test::runBatch(model().applyWorkflow(), urls));
        }
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString inEnglish = model().statusMessage();
        QVERIFY2(inEnglish.startsWith(english), qPrintable(inEnglish));
        const bool kept = model().isStatusKept();
        // The message is expected to stay only in the row with the locked folder; plain successes
        // and the empty drop give a passing one.
        QCOMPARE(kept, folders.contains(u"Locked"_s));

        model().setAppLanguagePreference(AppLanguagePreference::chinese);
        QVERIFY2(model().statusMessage().startsWith(chinese), qPrintable(model().statusMessage()));
        QCOMPARE(model().isStatusKept(), kept);
        // Read after the switch to Chinese, because the fixture's language decides the text;
        // fetched any earlier it would be the English sentence.
        const QString notWritable = localizedDescription(FolderIconError::notWritable, m_fixture->language());
        if (kept) {
            // The Chinese message joins folder and reason with a full-width colon, so the ending
            // differs from the English "Locked: " in more than the reason.
            QVERIFY2(model().statusMessage().endsWith(u"Locked："_s + notWritable),
                     qPrintable(model().statusMessage()));
        }
        for (const ProcessedFolder& outcome : model().workspace().recentFolders()) {
            // A folder that succeeded must have no message at all, not an empty one, hence the
            // comparison with nullopt.
            QCOMPARE(outcome.failureMessage,
                     outcome.url.toLocalFile() == locked ? std::optional(notWritable) : std::nullopt);
        }

        model().setAppLanguagePreference(AppLanguagePreference::english);
        // Going back must give the very same sentence, which shows that the result is worded
        // afresh from its facts and loses nothing on the way through another language.
        QCOMPARE(model().statusMessage(), inEnglish);
    }

    void aDropWithoutFilesIsAnsweredAndRunsNothing() {
        QVERIFY(!model().handleDrop({QUrl(QStringLiteral("mailto:folder@example.org"))}));
        QVERIFY(!model().statusMessage().isEmpty());
        // The list is empty already, so polling for emptiness would pass at once. A fixed wait
        // runs the event loop long enough for a wrongly started batch to show up.
        QTest::qWait(20);
        QVERIFY(model().workspace().recentFolders().isEmpty());
    }

    void restoreModeTakesTheIconOffAgain() {
        const QUrl target = folder(QStringLiteral("Target"));
        QVERIFY(test::afterBatch(model().applyWorkflow(), [&] { model().handleFolderURLs({target}); }));
        QVERIFY(hasOurIcon(target));

        model().toggleMode();
        QCOMPARE(model().workspace().mode(), ActionMode::restore);
        QCOMPARE(model().statusMessage(),
                 QStringLiteral("Switched to restore mode. Dropped folders will remove custom icons."));
        QVERIFY(test::afterBatch(model().applyWorkflow(), [&] { model().handleFolderURLs({target}); }));
        QVERIFY(!hasOurIcon(target));
        QVERIFY(model().statusMessage().startsWith(
            QStringLiteral("Restored the original icon for 1 folder in a batch.")));

        model().toggleMode();
        QCOMPARE(model().statusMessage(),
                 QStringLiteral("Switched to color mode. Dropped folders will now use the current color."));
    }

    void theChooserAppliesThePayloadStoredBeforeItOpenedAndCancelDropsIt() {
        const ColorSwatch saved{QStringLiteral("Sea"), QStringLiteral("#1E6F8C")};
        model().batchApplySavedSwatch(saved);
        // Applying a saved colour also makes it the home colour, even before any folder is chosen.
        QCOMPARE(model().home().homeSwatch(), saved);
        QVERIFY(model().pendingApplyPayload().has_value());
        QCOMPARE(m_fixture->folderPicker.lastRequest().confirmText, QStringLiteral("Batch Apply"));

        // A second request while the chooser is open keeps the first payload.
        model().batchApplySavedSwatch(ColorSwatch{QStringLiteral("Sun"), QStringLiteral("#F2C94C")});
        QCOMPARE(m_fixture->folderPicker.requests().size(), 1);
        // The payload is a variant; std::get throws if it holds anything but a swatch, so this
        // checks the kind as well as the colour.
        QCOMPARE(std::get<ColorSwatch>(model().pendingApplyPayload()->value), saved);

        const QUrl chosen = folder(QStringLiteral("Chosen"));
        QVERIFY(test::afterBatch(model().applyWorkflow(), [&] { m_fixture->folderPicker.choose({chosen}); }));
        QVERIFY(hasOurIcon(chosen));
        // The payload is used up by the batch, so a later choice can't apply it a second time.
        QVERIFY(!model().pendingApplyPayload().has_value());
        QCOMPARE(model().collections().recentAppliedSwatches().value(0), saved);

        // Stored again for the other way out: cancelling must clear the payload just as a finished
        // choice does.
        model().batchApplySavedSwatch(saved);
        QVERIFY(model().pendingApplyPayload().has_value());
        m_fixture->folderPicker.cancel();
        QVERIFY(!model().pendingApplyPayload().has_value());
    }

    void aHomeGradientBatchRecordsItsColoursFirstToLastAndOneGradientRecord() {
        HomeGradientConfiguration gradient = HomeGradientConfiguration::defaultConfiguration();
        gradient.swatches = {{QStringLiteral("A"), QStringLiteral("#AA0000")},
                             {QStringLiteral("B"), QStringLiteral("#00BB00")},
                             {QStringLiteral("C"), QStringLiteral("#0000CC")}};
        // One weight for each of the three swatches, all equal.
        gradient.segmentWeights = {1, 1, 1};
        model().home().setHomeGradientConfiguration(gradient);
        model().useHomeGradientMode(false);

        QVERIFY(test::afterBatch(model().applyWorkflow(), [&] {
            model().handleFolderURLs({folder(QStringLiteral("One")), folder(QStringLiteral("Two"))});
        }));
        const QStringList abc{QStringLiteral("#AA0000"), QStringLiteral("#00BB00"),
                              QStringLiteral("#0000CC")};
        // The first colour must end up in front. Putting A, B and C at the front one after another
        // would give C, B, A, so this catches a recording loop that runs the wrong way.
        QCOMPARE(swatchHexes(model().collections().recentUsedSwatches(), 3), abc);
        QCOMPARE(swatchHexes(model().collections().recentAppliedSwatches(), 3), abc);
        // One record for the batch, not one for each of its two folders.
        QCOMPARE(model().collections().recentGradientRecords().size(), 1);
        QVERIFY(!model().collections().recentGradientRecords()[0].name.isEmpty());
        QVERIFY(model().statusMessage().startsWith(
            QStringLiteral("Applied the current gradient to 2 folders in a batch.")));

        // The same gradient again stays one record.
        QVERIFY(test::afterBatch(model().applyWorkflow(),
                                 [&] { model().handleFolderURLs({folder(QStringLiteral("Three"))}); }));
        QCOMPARE(model().collections().recentGradientRecords().size(), 1);
    }

    void aSavedGradientAppliedFromTheChooserMovesToTheFront() {
        model().useHomeGradientMode(false);
        model().saveCurrentHomeGradientPreset();
        // Swapping the colours makes the second preset differ from the first, so that two are
        // kept.
        model().swapHomeGradientSwatches();
        model().saveCurrentHomeGradientPreset();
        const QList<SavedGradientPreset> presets = model().collections().savedGradientPresets();
        QCOMPARE(presets.size(), 2);
        // Moves the fixture's clock on, so that the use of a preset falls later than both saves.
        m_fixture->clock().advance(60000);

        // The preset that is not in front is the one applied; with presets[0] the check on the
        // order would pass even if nothing moved.
        model().batchApplySavedGradient(presets[1].id.toString());
        QVERIFY(test::afterBatch(model().applyWorkflow(),
                                 [&] { m_fixture->folderPicker.choose({folder(QStringLiteral("G"))}); }));
        QCOMPARE(model().collections().savedGradientPresets().value(0).id, presets[1].id);
        QCOMPARE(model().collections().recentGradientRecords().value(0).name, presets[1].name);
    }

    void guardedEntryActionsReportAndOpenNoChooser() {
        model().applyCurrentCustomAssetToFolder();
        QCOMPARE(model().statusMessage(), QStringLiteral("Select one asset before applying it to folders."));
        // A theme with no items has no icon to stand for it, so the request ends in a message.
        EmojiThemeCategory bare;
        bare.id = QStringLiteral("bare");
        bare.title = QStringLiteral("Bare");
        model().batchApplyFavoriteThemeRepresentative(bare);
        QCOMPARE(model().statusMessage(),
                 QStringLiteral("This theme does not yet have a cover icon ready to apply."));
        QVERIFY(m_fixture->folderPicker.requests().isEmpty());
    }

    void panelAndEyedropperColoursReachTheModel() {
        model().openColorPanel();
        // The panel opens on the current home colour, here the one chosen in init().
        QCOMPARE(m_fixture->colorPanel.presented().value(0), QColor(QStringLiteral("#B67A94")));
        m_fixture->colorPanel.choose(QColor(QStringLiteral("#336699")));
        QCOMPARE(model().home().homeSwatch().hex.toUpper(), QStringLiteral("#336699"));

        model().useHomeGradientMode(false);
        // The argument is a zero-based position in the gradient, so the choice lands in the second
        // swatch and is read back with value(1).
        model().openColorPanel(1);
        m_fixture->colorPanel.choose(QColor(QStringLiteral("#FF8800")));
        QCOMPARE(model().home().homeGradientConfiguration().swatches.value(1).hex.toUpper(),
                 QStringLiteral("#FF8800"));

        // The page decides where a sampled colour goes: on the Style Studio it reaches the style
        // draft, not the home colour.
        model().navigate(WorkspacePage::styleStudio);
        model().sampleScreenColor();
        // Sampling may start only after the call has returned, and a pick means nothing until it
        // has, so the test waits for the start first.
        QTRY_COMPARE(m_fixture->screenSampler.starts(), 1);
        m_fixture->screenSampler.pick(QColor(QStringLiteral("#22AA44")));
        QCOMPARE(model().styleDraft().swatch().hex.toUpper(), QStringLiteral("#22AA44"));
    }
};

QB_REGISTER_TEST(AppModelFolderApplyTest);
#include "tst_AppModelFolderApply.moc"
