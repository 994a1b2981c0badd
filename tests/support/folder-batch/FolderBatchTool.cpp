// A copy of the app doing things to folders, for the tests that kill it, signal it or run two at once:
//   qb_folder_batch apply <#RRGGBB> <folder>...   one batch putting that colour on the folders
//   qb_folder_batch apply <picture file> <folder>...   the same with a picture as the whole icon
//   qb_folder_batch restore <folder>...           one batch taking our icons off
//   qb_folder_batch start                         what a start does to unfinished batches
//   qb_folder_batch check <folder>...             "whole <path>" where its files and metadata name
//                                                  one look (or none of ours), else "mixed <path>: why"
// Batches joined by "+" are asked for at once, one queued behind the other, as a person dropping
// folders twice does: `apply #336699 A B + restore C`.
// It prints "batch" just before the batches are asked for, then one line per folder of each batch
// ("ok <path>" or "failed <path>: <message>"), and again for a folder whose outcome changes later
// (one that waited for the metadata service). It exits 0 once every batch is reported and no folder
// waits any more. SIGTERM, SIGINT and SIGHUP end it as they end the app: the batch under way stops
// at a folder boundary, is reported, and the copy exits 0.

#include "appmodel/folders/FolderApplyContext.h"
#include "appmodel/folders/FolderApplyWorkflow.h"
#include "model/AppLanguage.h"
#include "platform/desktop/EndingSignals.h"
#include "platform/files/FileSizeLimit.h"
#include "platform/folders/FileManagerNotice.h"
#include "platform/folders/FileSystemNotifier.h"
#include "platform/folders/FolderBatchJournal.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/settings/UserDefaults.h"
#include "render/FolderIconService.h"
#include "render/images/EmojiAssetStore.h"
#include "support/FolderConsistency.h"

#include <QGuiApplication>
#include <QHash>
#include <QUrl>
#include <cstdio>

namespace {

using namespace qb;

class PrintingContext : public FolderApplyContext {
public:
    PageApplyState state;
    PageApplyState pageApplyState() const override { return state; }
    // Prints each folder's outcome once, and again where it changed.
    void setRecentFolders(const QList<ProcessedFolder>& outcomes, FolderBatchKind, FolderBatchLook) override {
        for (const ProcessedFolder& outcome : outcomes) {
            const QString line =
                outcome.succeeded()
                    ? QStringLiteral("ok %1").arg(outcome.url.toLocalFile())
                    : QStringLiteral("failed %1: %2").arg(outcome.url.toLocalFile(), *outcome.failureMessage);
            if (m_printed.value(outcome.id) != line) {
                m_printed.insert(outcome.id, line);
                std::printf("%s\n", line.toUtf8().constData());
            }
        }
        std::fflush(stdout);
    }
    void showStatus(const QString&, double) override {}
    void recordSuccessfulApply(const QList<applyrecording::Step>&) override {}

private:
    QHash<QUuid, QString> m_printed;
};

struct Batch {
    bool applying = false;
    QString look;
    QList<QUrl> folders;
};

// The batches of the command line, or none when it asks for something else.
std::optional<QList<Batch>> batchesOf(const QStringList& arguments) {
    QList<Batch> batches;
    QStringList words = arguments;
    while (!words.isEmpty()) {
        const qsizetype end = words.indexOf(QStringLiteral("+"));
        QStringList batchWords = words.mid(0, end < 0 ? words.size() : end);
        words = end < 0 ? QStringList() : words.mid(end + 1);
        Batch batch;
        const QString command = batchWords.isEmpty() ? QString() : batchWords.takeFirst();
        batch.applying = command == QLatin1String("apply");
        if ((!batch.applying && command != QLatin1String("restore")) ||
            (batch.applying && batchWords.isEmpty())) {
            return std::nullopt;
        }
        if (batch.applying) {
            batch.look = batchWords.takeFirst();
        }
        for (const QString& folder : batchWords) {
            batch.folders << QUrl::fromLocalFile(folder);
        }
        batches << batch;
    }
    return batches.isEmpty() ? std::nullopt : std::optional(batches);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    file_size_limit::makeWritesPastItFail();
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments == QStringList{QStringLiteral("start")}) {
        FileSystemNotifier notifier;
        FileManagerNotice::refreshChanged(
            FolderIconWriter::prepareAtStart(FolderBatchJournal::defaultFolder()), notifier);
        return 0;
    }
    if (arguments.value(0) == QLatin1String("check")) {
        for (const QString& folder : arguments.mid(1)) {
            const QString why = test::disagreement(folder);
            const QString line = why.isEmpty() ? QStringLiteral("whole %1").arg(folder)
                                               : QStringLiteral("mixed %1: %2").arg(folder, why);
            std::printf("%s\n", line.toUtf8().constData());
        }
        return 0;
    }
    const auto batches = batchesOf(arguments);
    if (!batches) {
        std::fprintf(stderr, "usage: qb_folder_batch apply #RRGGBB|PICTURE FOLDER... | restore FOLDER... "
                             "[+ apply ...|+ restore ...] | start\n");
        return 2;
    }
    EmojiAssetStore images;
    FileSystemNotifier notifier;
    FolderIconService service(images, notifier);
    UserDefaults defaults;
    const AppLanguage language(defaults, {{"en-US"}, "en_US", QStringLiteral("US")});
    PrintingContext context;
    FolderApplyWorkflow workflow(service, context, language);
    EndingSignals endingSignals;
    QObject::connect(&endingSignals, &EndingSignals::endRequested, &application, [&] {
        workflow.finishBatches();
        QCoreApplication::quit();
    });
    qsizetype unreported = batches->size();
    const auto quitWhenThrough = [&] {
        if (unreported == 0 && workflow.waitingFolderCount() == 0) {
            QCoreApplication::quit();
        }
    };
    QObject::connect(&workflow, &FolderApplyWorkflow::batchReported, &application, [&] {
        --unreported;
        quitWhenThrough();
    });
    QObject::connect(&workflow, &FolderApplyWorkflow::waitingFoldersReported, &application, quitWhenThrough);
    std::printf("batch\n");
    std::fflush(stdout);
    for (const Batch& batch : *batches) {
        if (batch.applying) {
            const FolderApplyPayload payload =
                batch.look.startsWith(QLatin1Char('#'))
                    ? FolderApplyPayload{ColorSwatch{QStringLiteral("Test"), batch.look}}
                    : FolderApplyPayload{
                          FolderApplyPayload::EmojiAsset{QStringLiteral("Test"), batch.look, std::nullopt}};
            workflow.setPendingPayload(payload);
            context.state.mode = ActionMode::colorize;
        } else {
            context.state.mode = ActionMode::restore;
        }
        workflow.handleFolderURLs(batch.folders);
    }
    return application.exec() == 0 ? 0 : 1;
}
