/*
 * Checks that batchresults::namesFailure tells, from a result's text alone, whether a batch left a
 * folder unchanged. The texts come from the same folderbatch functions that word the results, so
 * the wording and its recognition must agree in both languages. One test feeds it each failure
 * cause, the other results without a failure. Each runs once per language row.
 */
#include "appmodel/folders/FolderBatchTexts.h"
#include "appmodel/workspace/BatchResultKeeping.h"
#include "render/FolderIconError.h"
#include "support/LanguageFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;

namespace {

// Only failureMessage separates the two outcomes: the first folder leaves it empty, the second
// carries the cause.
QList<ProcessedFolder> oneDoneOneFailed(const QString& cause) {
    ProcessedFolder done;
    done.url = QUrl::fromLocalFile(QStringLiteral("/data/Plain"));
    ProcessedFolder failed;
    failed.url = QUrl::fromLocalFile(QStringLiteral("/data/Locked"));
    failed.failureMessage = cause;
    return {done, failed};
}

} // namespace

// A batch's result is kept until dismissed exactly when it names a folder that was left unchanged.
class BatchResultKeepingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Supplies the rows for both tests. Qt Test does not run slots ending in _data as tests of
    // their own.
    void languages_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "english";
        QTest::newRow("zh") << "chinese";
    }

    // Every cause a folder can fail with, alone and after what was done.
    void aResultNamingAFailureIsKept_data() { languages_data(); }
    void aResultNamingAFailureIsKept() {
        QFETCH(QString, language);
        const test::LanguageFixture fixture(language);
        // Walks the enum by number, so it relies on values without gaps from 0 and on
        // folderKeptMoving being the last; a cause added after it would go untested.
        for (int error = 0; error <= int(FolderIconError::folderKeptMoving); ++error) {
            const QList<ProcessedFolder> outcomes =
                oneDoneOneFailed(localizedDescription(FolderIconError(error), fixture));
            // An empty first argument stands for a batch with no sentence about what was done.
            const QString alone = folderbatch::batchResult(QString(), outcomes, fixture);
            const QString mixed =
                folderbatch::batchResult(QStringLiteral("Applied Sage to 1 folder."), outcomes, fixture);
            QVERIFY2(batchresults::namesFailure(alone, fixture), qPrintable(alone));
            QVERIFY2(batchresults::namesFailure(mixed, fixture), qPrintable(mixed));
        }
    }

    // What the workflow says when nothing failed goes by itself.
    void otherResultsClearByThemselves_data() { languages_data(); }
    void otherResultsClearByThemselves() {
        QFETCH(QString, language);
        const test::LanguageFixture fixture(language);
        const QStringList results{
            folderbatch::applyStatus(QStringLiteral("Applied Sage to 2 folders."), fixture),
            folderbatch::waitingFinishedText(2, fixture),
            folderbatch::noFoldersText(fixture),
            folderbatch::noDroppedFilesText(fixture),
            folderbatch::followedLinksText({{QUrl::fromLocalFile(QStringLiteral("/a/Work")),
                                             QUrl::fromLocalFile(QStringLiteral("/data/Work"))}},
                                           FolderBatchKind::colouring, fixture),
        };
        // The text is passed as the failure message, so a wrongly recognised result shows which
        // wording caused it.
        for (const QString& result : results) {
            QVERIFY2(!batchresults::namesFailure(result, fixture), qPrintable(result));
        }
    }
};

QB_REGISTER_TEST(BatchResultKeepingTest);
#include "tst_BatchResultKeeping.moc"
