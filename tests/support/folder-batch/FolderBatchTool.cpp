// A copy of the app doing one thing to folders, for the tests that kill it or run two at once:
//   qb_folder_batch apply <#RRGGBB> <folder>...   one batch putting that colour on the folders
//   qb_folder_batch apply <picture file> <folder>...   the same with a picture as the whole icon
//   qb_folder_batch restore <folder>...           one batch taking our icons off
//   qb_folder_batch start                         what a start does to unfinished batches
// It prints "batch" just before the batch begins, then one line per folder ("ok <path>" or
// "failed <path>: <message>"), and exits 0 when the batch ran.

#include "appmodel/folders/FolderApplyContext.h"
#include "appmodel/folders/FolderApplyWorkflow.h"
#include "model/AppLanguage.h"
#include "platform/files/FileSizeLimit.h"
#include "platform/folders/FileManagerNotice.h"
#include "platform/folders/FileSystemNotifier.h"
#include "platform/folders/FolderBatchJournal.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/settings/UserDefaults.h"
#include "render/FolderIconService.h"
#include "render/images/EmojiAssetStore.h"

#include <QGuiApplication>
#include <QUrl>
#include <cstdio>

namespace {

using namespace qb;

class PrintingContext : public FolderApplyContext {
public:
    PageApplyState state;
    PageApplyState pageApplyState() const override { return state; }
    void setRecentFolders(const QList<ProcessedFolder>& outcomes, FolderBatchKind, FolderBatchLook) override {
        for (const ProcessedFolder& outcome : outcomes) {
            const QByteArray path = outcome.url.toLocalFile().toUtf8();
            if (outcome.succeeded()) {
                std::printf("ok %s\n", path.constData());
            } else {
                std::printf("failed %s: %s\n", path.constData(),
                            outcome.failureMessage->toUtf8().constData());
            }
        }
        std::fflush(stdout);
    }
    void showStatus(const QString&, double) override {}
    void recordSuccessfulApply(const QList<applyrecording::Step>&) override {}
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    file_size_limit::makeWritesPastItFail();
    QGuiApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    const QString command = arguments.isEmpty() ? QString() : arguments.takeFirst();
    if (command == QLatin1String("start")) {
        FileSystemNotifier notifier;
        FileManagerNotice::refreshPaths(FolderIconWriter::prepareAtStart(FolderBatchJournal::defaultFolder()),
                                        notifier);
        return 0;
    }
    const bool applying = command == QLatin1String("apply");
    if ((!applying && command != QLatin1String("restore")) || (applying && arguments.isEmpty())) {
        std::fprintf(stderr,
                     "usage: qb_folder_batch apply #RRGGBB|PICTURE FOLDER... | restore FOLDER... | start\n");
        return 2;
    }
    EmojiAssetStore images;
    FileSystemNotifier notifier;
    FolderIconService service(images, notifier);
    UserDefaults defaults;
    const AppLanguage language(defaults, {{"en-US"}, "en_US", QStringLiteral("US")});
    PrintingContext context;
    FolderApplyWorkflow workflow(service, context, language);
    if (applying) {
        const QString look = arguments.takeFirst();
        if (look.startsWith(QLatin1Char('#'))) {
            workflow.setPendingPayload(FolderApplyPayload{ColorSwatch{QStringLiteral("Test"), look}});
        } else {
            workflow.setPendingPayload(FolderApplyPayload{
                FolderApplyPayload::EmojiAsset{QStringLiteral("Test"), look, std::nullopt}});
        }
    } else {
        context.state.mode = ActionMode::restore;
    }
    QList<QUrl> folders;
    for (const QString& folder : arguments) {
        folders << QUrl::fromLocalFile(folder);
    }
    std::printf("batch\n");
    std::fflush(stdout);
    QObject::connect(&workflow, &FolderApplyWorkflow::batchReported, &application, &QCoreApplication::quit);
    workflow.handleFolderURLs(folders);
    return application.exec() == 0 ? 0 : 1;
}
