// A copy of the app doing things to folders, for the tests that kill it, signal it or run two at once:
//   qb_folder_batch apply <#RRGGBB> <folder>...   one batch putting that colour on the folders
//   qb_folder_batch apply <picture file> <folder>...   the same with a picture as the whole icon
//   qb_folder_batch restore <folder>...           one batch taking our icons off
//   qb_folder_batch start [--tell]                what a start does to unfinished batches; with --tell,
//                                                  "told <text>": what the app says of it, in English
//   qb_folder_batch check <folder>...             "whole <path>" where its files and metadata name
//                                                  one look (or none of ours), else "mixed <path>: why"
// Batches joined by "+" are asked for at once, one queued behind the other, as a person dropping
// folders twice does: `apply #336699 A B + restore C`; `@FILE` stands for the folders FILE lists, one a
// line. Batches after "then" are asked for when the
// fault plan says so (a newer batch arriving while the others run).
// Options before the command disturb the batches at one step of theirs (FolderStepObserver), counted
// from 1 over every step taken (or `start`: the first batch's turn), to show that every folder still
// ends whole:
//   --fault STEP:ACTION   kill (this process), quit (as SIGTERM does), newer (ask the "then" batches),
//                         stop-service:MS (stopped for MS, then continued), stop-service-kill:MS
//                         (stopped, and this process killed MS later), stop-service-lose-bus
//                         (stopped until the batch ends, then continued; the bus is lost at the first
//                         metadata answer after that, a waiting folder's as they are finished),
//                         kill-service,
//                         hold (this process stops itself, as SIGSTOP does, until the test writes a
//                         byte on its stdin and continues it, quits it or kills it),
//                         lose-bus (kills the process --bus-pid names), rename (gio rename of
//                         --rename FROM NAME); several --fault options may be given
//   --bus-pid PID   --rename FROM NAME
//   --tell-steps          prints the lines below with no fault too
//   --count-steps         prints "steps N" as it ends: how many steps it took
//   --stall-service MS[:kill]   the metadata service (started first where none runs) stopped before
//                         the batches are asked, so the run's first contact with it stalls; continued
//                         MS later, or this process killed then ("fault stall-kill"), but only once
//                         the batches asked at the start are all noted (or 10 s have passed)
//   --stall-gvfsd MS      the same with gvfs's main daemon (not its metadata service), continued MS
//                         later: the run's first use of files through GIO finds it stalled
// It prints "begun" and "noted" as each batch asked for has its journal written and is taken in (on
// the intake's thread, in the order asked), "start" and "end" as each batch's turn starts and ends
// (on the batches' own thread, in order), "reported" once a batch is reported, and "fault ACTION" as
// a fault comes.
//   qb_folder_batch look <#RRGGBB>...            the icon file name a batch of each colour gives
//   qb_folder_batch state <folder>...             a JSON line a folder: what disagrees ("" when whole),
//                                                  its icon metadata and its `.directory` (base64)
// It prints "batch" just before the batches are asked for, then one line per folder of each batch
// ("ok <path>" or "failed <path>: <message>"), and again for a folder whose outcome changes later
// (one that waited for the metadata service). It exits 0 once every batch is reported and no folder
// waits any more. SIGTERM, SIGINT and SIGHUP end it as they end the app: the batch under way stops
// at a folder boundary, is reported, and the copy exits 0.

#include "appmodel/folders/ApplyImage.h"
#include "appmodel/folders/FolderApplyContext.h"
#include "appmodel/folders/FolderApplyWorkflow.h"
#include "appmodel/folders/FolderBatchTexts.h"
#include "model/AppLanguage.h"
#include "platform/desktop/EndingSignals.h"
#include "platform/files/FileSizeLimit.h"
#include "platform/folders/FileManagerNotice.h"
#include "platform/folders/FileSystemNotifier.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/journal/FolderBatchJournal.h"
#include "platform/journal/FolderStepObserver.h"
#include "platform/settings/UserDefaults.h"
#include "render/FolderIconService.h"
#include "render/images/EmojiAssetStore.h"
#include "support/FolderConsistency.h"
#include "support/MetadataAccess.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <poll.h>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

using namespace qb;

void printLine(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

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
                printLine(line);
            }
        }
    }
    void showStatus(const QString&, double, bool) override {}
    void recordSuccessfulApply(const QList<applyrecording::Step>&) override {}

private:
    QHash<QUuid, QString> m_printed;
};

struct Batch {
    bool applying = false;
    QString look;
    QList<QUrl> folders;
};

const QString kMetadataService = QStringLiteral("org.gtk.vfs.Metadata");
const QString kGvfsMainDaemon = QStringLiteral("org.gtk.vfs.Daemon");
// How long a kill in a stall waits for the batches asked to be noted: far past any machine's
// noting, well short of the service's own call timeout.
constexpr std::chrono::seconds kStallKillBound{10};

// Whether the test has written the byte that lets a held copy go on: at once, without waiting; a
// closed stdin lets it go too.
bool letGoByTheTest() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (::poll(&input, 1, 0) <= 0) {
        return false;
    }
    char byte = 0;
    return ::read(STDIN_FILENO, &byte, 1) >= 0;
}

// The process of the service of that name on this bus; 0 where none runs.
pid_t serviceProcess(const QString& name = kMetadataService) {
    const QDBusReply<uint> pid = QDBusConnection::sessionBus().interface()->servicePid(name);
    return pid.isValid() ? pid_t(pid.value()) : 0;
}

// The metadata service's process on this bus; 0 where none runs.
pid_t metadataService() {
    return serviceProcess(kMetadataService);
}

// Stops the service of that name (started by the bus first where none runs) and, on a thread of its
// own, continues it after `milliseconds`; or, given `readyToKill`, kills this process then instead,
// once that says so (asked until it does, within a bound). Says which process it stopped ("service
// PID" for the metadata service, "gvfsd PID" for gvfs's main daemon).
void stallService(int milliseconds, const QString& name, std::function<bool()> readyToKill = {}) {
    QDBusConnection::sessionBus().interface()->startService(name);
    const pid_t service = serviceProcess(name);
    printLine(QStringLiteral("%1 %2").arg(name == kMetadataService ? "service" : "gvfsd").arg(service));
    if (!service) {
        return;
    }
    ::kill(service, SIGSTOP);
    std::thread([service, milliseconds, readyToKill = std::move(readyToKill)] {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        if (readyToKill) {
            const auto deadline = std::chrono::steady_clock::now() + kStallKillBound;
            while (!readyToKill() && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            printLine(QStringLiteral("fault stall-kill"));
            ::kill(::getpid(), SIGKILL);
        }
        ::kill(service, SIGCONT);
    }).detach();
}

// Faults, each at one step of the batches.
class FaultPlan : public FolderStepObserver {
public:
    struct Fault {
        int step = 0;
        bool atFirstTurn = false; // instead of a step counted
        QString action;
        int milliseconds = 0;
    };
    QList<Fault> faults;
    pid_t busPid = 0;
    QString renameFrom;
    QString renameTo;
    int stallMilliseconds = 0;
    bool killInStall = false;
    int gvfsdStallMilliseconds = 0;
    bool tellSteps = false;
    bool countSteps = false;
    int taken() const { return m_taken.load(); }
    // Batches taken in so far (noted in a journal where there was something to note).
    qsizetype noted() const { return m_noted.load(); }
    std::function<void()> askNewer; // on the thread of the step the fault comes at

    void reached(Step taken) override {
        // Steps come from the batches' thread and the intake's: one at a time, as they print.
        const std::lock_guard lock(m_stepLock);
        if (taken == Step::batchNoted) {
            printLine(QStringLiteral("noted"));
            ++m_noted;
        } else if (taken == Step::batchStarted) {
            printLine(QStringLiteral("start"));
        } else if (taken == Step::batchEnded) {
            printLine(QStringLiteral("end"));
        } else if (taken == Step::journalBegun) {
            printLine(QStringLiteral("begun"));
        }
        if (taken == Step::batchEnded) {
            continueServiceAndLoseBusSoon();
        } else if (taken == Step::metadataAnswered && std::exchange(m_loseBusAtAnswer, false)) {
            printLine(QStringLiteral("fault lose-bus"));
            killBus();
        }
        const int step = ++m_taken;
        const bool firstTurn = taken == Step::batchStarted && !m_turnTaken.exchange(true);
        for (const Fault& fault : std::as_const(faults)) {
            if (fault.atFirstTurn ? firstTurn : fault.step == step) {
                perform(fault);
            }
        }
    }

private:
    // Never without a bus named: kill(0) would end the whole process group.
    void killBus() const {
        if (busPid > 0) {
            ::kill(busPid, SIGKILL);
        }
    }
    // The service a stop-service-lose-bus fault stopped goes on as the batch ends; the bus goes at the
    // next metadata answer, so some waiting folders are finished and the rest are cut off.
    void continueServiceAndLoseBusSoon() {
        if (const pid_t service = std::exchange(m_stoppedTillEnd, 0); service > 0) {
            ::kill(service, SIGCONT);
            m_loseBusAtAnswer = true;
        }
    }
    void perform(const Fault& fault) {
        const QString& action = fault.action;
        printLine(QStringLiteral("fault ") + action);
        if (action == QLatin1String("kill")) {
            ::kill(::getpid(), SIGKILL);
        } else if (action == QLatin1String("quit")) {
            ::kill(::getpid(), SIGTERM);
        } else if (action == QLatin1String("newer")) {
            askNewer();
        } else if (action == QLatin1String("kill-service")) {
            if (const pid_t service = metadataService()) {
                ::kill(service, SIGKILL);
            }
        } else if (action.startsWith(QLatin1String("stop-service"))) {
            const pid_t service = metadataService();
            printLine(QStringLiteral("service %1").arg(service));
            if (service) {
                ::kill(service, SIGSTOP);
            }
            if (action == QLatin1String("stop-service-lose-bus")) {
                m_stoppedTillEnd = service;
                return;
            }
            std::thread([this, service, action, fault] {
                std::this_thread::sleep_for(std::chrono::milliseconds(fault.milliseconds));
                if (action == QLatin1String("stop-service-kill")) {
                    ::kill(::getpid(), SIGKILL);
                }
                // Never where no service ran: kill(0) would continue every process of the group,
                // the processes other tests keep stopped among them.
                if (service > 0) {
                    ::kill(service, SIGCONT);
                }
            }).detach();
        } else if (action == QLatin1String("hold")) {
            // Until the test lets it go (a byte on stdin before its SIGCONT): a SIGCONT from anyone
            // else, such as a process signalling a number that was once another's, stops it again.
            ::raise(SIGSTOP);
            while (!letGoByTheTest()) {
                std::fputs("qb_folder_batch: continued before the test let it go; held again\n", stderr);
                ::raise(SIGSTOP);
            }
        } else if (action == QLatin1String("lose-bus")) {
            killBus();
        } else if (action == QLatin1String("rename")) {
            // As a file manager renames: the folders' metadata moves with them.
            QProcess::execute(QStringLiteral("gio"), {QStringLiteral("rename"), renameFrom, renameTo});
        }
    }

    std::atomic<int> m_taken{0};
    std::atomic<qsizetype> m_noted{0};
    std::atomic<bool> m_turnTaken{false};
    // Both under m_stepLock.
    pid_t m_stoppedTillEnd = 0;
    bool m_loseBusAtAnswer = false;
    std::mutex m_stepLock;
};

// Reads the options before the command into the plan; false where one is wrong.
bool readOptions(QStringList& arguments, FaultPlan& plan) {
    while (arguments.value(0).startsWith(QLatin1String("--"))) {
        const QString option = arguments.takeFirst();
        if (option == QLatin1String("--fault") && !arguments.isEmpty()) {
            const QStringList parts = arguments.takeFirst().split(QLatin1Char(':'));
            plan.faults << FaultPlan::Fault{parts.value(0).toInt(), parts.value(0) == QLatin1String("start"),
                                            parts.value(1), parts.value(2).toInt()};
        } else if (option == QLatin1String("--tell-steps")) {
            plan.tellSteps = true;
        } else if (option == QLatin1String("--count-steps")) {
            plan.countSteps = plan.tellSteps = true;
        } else if (option == QLatin1String("--stall-service") && !arguments.isEmpty()) {
            const QStringList parts = arguments.takeFirst().split(QLatin1Char(':'));
            plan.stallMilliseconds = parts.value(0).toInt();
            plan.killInStall = parts.value(1) == QLatin1String("kill");
        } else if (option == QLatin1String("--stall-gvfsd") && !arguments.isEmpty()) {
            plan.gvfsdStallMilliseconds = arguments.takeFirst().toInt();
        } else if (option == QLatin1String("--bus-pid") && !arguments.isEmpty()) {
            plan.busPid = pid_t(arguments.takeFirst().toInt());
        } else if (option == QLatin1String("--rename") && arguments.size() >= 2) {
            plan.renameFrom = arguments.takeFirst();
            plan.renameTo = arguments.takeFirst();
        } else {
            return false;
        }
    }
    return true;
}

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
            // "@FILE": the folders that file lists, one a line, for more than a command line holds.
            if (folder.startsWith(QLatin1Char('@'))) {
                QFile list(folder.mid(1));
                if (!list.open(QIODevice::ReadOnly)) {
                    return std::nullopt;
                }
                for (const QByteArray& line : list.readAll().split('\n')) {
                    if (!line.isEmpty()) {
                        batch.folders << QUrl::fromLocalFile(QString::fromUtf8(line));
                    }
                }
                continue;
            }
            batch.folders << QUrl::fromLocalFile(folder);
        }
        batches << batch;
    }
    return batches.isEmpty() ? std::nullopt : std::optional(batches);
}

} // namespace

// An ending signal that comes once the copy's end has begun (its own handling is gone) ends it as
// usual, but says first on stderr who sent it: a test that finds a copy ended by nobody it knows of
// can tell a sender outside it from the copy's own doing.
void tellLateEndingSignal(int signalNumber, siginfo_t* info, void*) {
    // Only what a signal handler may call: the numbers written out by hand.
    char text[64] = "qb_folder_batch: signal ";
    std::size_t length = std::strlen(text);
    const auto append = [&](long number) {
        char digits[24];
        std::size_t count = 0;
        do {
            digits[count++] = char('0' + number % 10);
            number /= 10;
        } while (number > 0 && count < sizeof digits);
        while (count > 0) {
            text[length++] = digits[--count];
        }
    };
    append(signalNumber);
    for (const char c : std::string_view(" from process ")) {
        text[length++] = c;
    }
    append(std::max<long>(info->si_pid, 0));
    text[length++] = '\n';
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text, length);
    // SA_RESETHAND put back the default: the signal now ends the copy as it would have.
    ::raise(signalNumber);
}

void tellLateEndingSignals() {
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction previous {};
        if (::sigaction(signalNumber, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_sigaction = tellLateEndingSignal;
        action.sa_flags = SA_SIGINFO | SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        ::sigaction(signalNumber, &action, nullptr);
    }
}

int main(int argc, char** argv) {
    tellLateEndingSignals();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    file_size_limit::makeWritesPastItFail();
    QGuiApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    FaultPlan plan;
    if (!readOptions(arguments, plan)) {
        std::fprintf(stderr, "unknown option\n");
        return 2;
    }
    if (arguments.value(0) == QLatin1String("start") && arguments.size() <= 2) {
        FileSystemNotifier notifier;
        const FolderIconWriter::StartMending mending =
            FolderIconWriter::prepareAtStart(FolderBatchJournal::defaultFolder());
        FileManagerNotice::refreshChanged(mending.changed, notifier);
        if (arguments.value(1) == QLatin1String("--tell")) {
            UserDefaults defaults;
            const AppLanguage language(defaults, {{"en-US"}, "en_US", QStringLiteral("US")});
            printLine(QStringLiteral("told ") +
                      folderbatch::startMendingText(StartMendingReport::of(mending), language));
        }
        return 0;
    }
    if (arguments.value(0) == QLatin1String("look") && arguments.size() >= 2) {
        EmojiAssetStore images;
        FileSystemNotifier notifier;
        FolderIconService service(images, notifier);
        bool made = true;
        for (const QString& colour : arguments.mid(1)) {
            const auto icon = FolderIconWriter::encode(
                applyimage::forPayload(service,
                                       FolderApplyPayload{ColorSwatch{QStringLiteral("Test"), colour}}, {})
                    .value_or(QImage()));
            printLine(icon ? icon->fileName : QString());
            made = made && icon;
        }
        return made ? 0 : 1;
    }
    if (arguments.value(0) == QLatin1String("state")) {
        // One line a folder: whether it is whole, then its metadata and its `.directory`, each as JSON.
        for (const QString& folder : arguments.mid(1)) {
            const auto metadata = GioFileMetadata::readStrings(folder, test::kIconKeys);
            const QJsonObject state{
                {QStringLiteral("path"), folder},
                {QStringLiteral("mixed"), test::disagreement(folder)},
                {QStringLiteral("customIcon"), metadata[0] ? QJsonValue(*metadata[0]) : QJsonValue()},
                {QStringLiteral("customIconName"), metadata[1] ? QJsonValue(*metadata[1]) : QJsonValue()},
                {QStringLiteral("directoryFile"),
                 QFileInfo::exists(QDir(folder).filePath(QStringLiteral(".directory")))
                     ? QJsonValue(QString::fromLatin1(
                           test::readFile(QDir(folder).filePath(QStringLiteral(".directory"))).toBase64()))
                     : QJsonValue()}};
            printLine(QString::fromUtf8(QJsonDocument(state).toJson(QJsonDocument::Compact)));
        }
        return 0;
    }
    if (arguments.value(0) == QLatin1String("check")) {
        for (const QString& folder : arguments.mid(1)) {
            const QString why = test::disagreement(folder);
            printLine(why.isEmpty() ? QStringLiteral("whole %1").arg(folder)
                                    : QStringLiteral("mixed %1: %2").arg(folder, why));
        }
        return 0;
    }
    const qsizetype then = arguments.indexOf(QStringLiteral("then"));
    const auto batches = batchesOf(then < 0 ? arguments : arguments.first(then));
    const auto newer =
        then < 0 ? std::optional<QList<Batch>>(QList<Batch>()) : batchesOf(arguments.mid(then + 1));
    if (!batches || !newer) {
        std::fprintf(stderr, "usage: qb_folder_batch [--fault STEP:ACTION] apply #RRGGBB|PICTURE FOLDER... | "
                             "restore FOLDER... [+ apply ...|+ restore ...] [then apply ...] | start | "
                             "check FOLDER... | look #RRGGBB\n");
        return 2;
    }
    EmojiAssetStore images;
    FileSystemNotifier notifier;
    FolderIconService service(images, notifier);
    UserDefaults defaults;
    const AppLanguage language(defaults, {{"en-US"}, "en_US", QStringLiteral("US")});
    PrintingContext context;
    FolderApplyWorkflow workflow(service, context, language, nullptr,
                                 plan.faults.isEmpty() && !plan.tellSteps ? nullptr : &plan);
    EndingSignals endingSignals;
    QObject::connect(&endingSignals, &EndingSignals::endRequested, &application, [&] {
        workflow.finishBatches();
        QCoreApplication::quit();
    });
    std::atomic<qsizetype> unreported{batches->size()};
    const auto quitWhenThrough = [&] {
        if (unreported == 0 && workflow.waitingFolderCount() == 0) {
            QCoreApplication::quit();
        }
    };
    QObject::connect(&workflow, &FolderApplyWorkflow::batchReported, &application, [&] {
        printLine(QStringLiteral("reported"));
        --unreported;
        quitWhenThrough();
    });
    QObject::connect(&workflow, &FolderApplyWorkflow::waitingFoldersReported, &application, [&] {
        printLine(QStringLiteral("waited"));
        quitWhenThrough();
    });
    const auto ask = [&](const QList<Batch>& asked) {
        for (const Batch& batch : asked) {
            if (batch.applying) {
                const FolderApplyPayload payload =
                    batch.look.startsWith(QLatin1Char('#'))
                        ? FolderApplyPayload{ColorSwatch{QStringLiteral("Test"), batch.look}}
                        : FolderApplyPayload{FolderApplyPayload::EmojiAsset{QStringLiteral("Test"),
                                                                            batch.look, std::nullopt}};
                workflow.setPendingPayload(payload);
                context.state.mode = ActionMode::colorize;
            } else {
                context.state.mode = ActionMode::restore;
            }
            workflow.handleFolderURLs(batch.folders);
        }
    };
    plan.askNewer = [&] {
        // Counted as the fault comes, on its thread: a report delivered before the ask must not end
        // the copy first.
        unreported += newer->size();
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                printLine(QStringLiteral("asked"));
                ask(*newer);
            },
            Qt::QueuedConnection);
    };
    if (plan.stallMilliseconds > 0) {
        // Killed in the stall only once every batch asked at the start is noted: noting never waits
        // for the service, however slow the machine, and a copy whose noting does is killed unnoted.
        const qsizetype asked = batches->size();
        stallService(plan.stallMilliseconds, kMetadataService,
                     plan.killInStall
                         ? std::function<bool()>([&plan, asked] { return plan.noted() >= asked; })
                         : std::function<bool()>());
    }
    if (plan.gvfsdStallMilliseconds > 0) {
        stallService(plan.gvfsdStallMilliseconds, kGvfsMainDaemon);
    }
    printLine(QStringLiteral("batch"));
    ask(*batches);
    const int exitCode = application.exec() == 0 ? 0 : 1;
    if (plan.countSteps) {
        printLine(QStringLiteral("steps %1").arg(plan.taken()));
    }
    return exitCode;
}
