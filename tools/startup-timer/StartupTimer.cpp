// Starts the app and a minimal Qt Quick window by turns, each in a fresh home, and times exec → the
// line "first-frame-shown" that both print once their first frame is shown (the app does so when
// QUENTERBLOOM_STARTUP_PROBE is set, and then exits at once). Prints each round, the medians with their
// spread, and the ratio app / minimal window for each scene graph backend: the software one and
// OpenGL (llvmpipe under Xvfb). With --trace both also mark their steps on the way (see
// src/ui/StartUpTrace.h), and the medians of those steps follow. Run it under a session bus, as a
// desktop session runs programs (scripts/time-startup does); its note says whether there was one and
// how busy the machine was. Two builds of the app compare side by side with --app and --minimal.
//
//   qb_startup_timer [--rounds N] [--backend software|opengl|both] [--trace] [--app PATH] [--minimal PATH]
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <vector>

namespace {

constexpr int kTimeoutMs = 120000;
constexpr char kMarker[] = "first-frame-shown";
constexpr char kTraceMarker[] = "startup-trace ";

struct Run {
    QString program;
    QString backend;
    bool trace = false;
};

// One start: exec → first frame, and the trace's steps in the order they came, each in ms after exec.
struct Timing {
    double firstFrame = 0;
    std::vector<std::pair<QString, double>> steps;
};

qint64 monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

QProcessEnvironment environmentFor(const Run& run, const QTemporaryDir& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("HOME"), home.path());
    if (!env.contains(QStringLiteral("XDG_RUNTIME_DIR"))) {
        const QString runtime = home.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    }
    env.insert(QStringLiteral("QUENTERBLOOM_STARTUP_PROBE"), QStringLiteral("1"));
    env.remove(QStringLiteral("QUENTERBLOOM_STARTUP_TRACE"));
    if (run.trace) {
        env.insert(QStringLiteral("QUENTERBLOOM_STARTUP_TRACE"), QStringLiteral("1"));
    }
    env.remove(QStringLiteral("QT_QUICK_BACKEND"));
    env.remove(QStringLiteral("QSG_RHI_BACKEND"));
    if (run.backend == QLatin1String("software")) {
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    } else {
        env.insert(QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl"));
    }
    return env;
}

// Exec → the marker line; none when the program failed or timed out.
std::optional<Timing> timeFirstFrame(const Run& run) {
    QTemporaryDir home;
    QProcess process;
    process.setProcessEnvironment(environmentFor(run, home));
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    const qint64 started = monotonicNanoseconds();
    process.start(run.program, {});
    Timing timing;
    bool shown = false;
    while (!shown && clock.elapsed() < kTimeoutMs) {
        if (!process.canReadLine() && !process.waitForReadyRead(kTimeoutMs - int(clock.elapsed()))) {
            break;
        }
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line == kMarker) {
                timing.firstFrame = double(clock.nsecsElapsed()) / 1e6;
                shown = true;
                break;
            }
            if (line.startsWith(kTraceMarker)) {
                const QList<QByteArray> fields = line.split(' ');
                if (fields.size() == 3) {
                    timing.steps.emplace_back(QString::fromUtf8(fields[1]),
                                              double(fields[2].toLongLong() - started) / 1e6);
                }
            }
        }
    }
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    if (!shown) {
        return std::nullopt;
    }
    timing.steps.emplace_back(QString::fromLatin1(kMarker), timing.firstFrame);
    return timing;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printSummary(const char* name, const std::vector<double>& values, const char* unit) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    std::printf("  %-16s median %8.2f %s   min %8.2f   max %8.2f\n", name, median(values), unit, *low, *high);
}

// Per step, in the order of the first run: the median time after exec at which it was reached and the
// median time it took since the step before it.
void printTrace(const char* name, const std::vector<Timing>& timings) {
    if (timings.empty()) {
        return;
    }
    std::map<QString, std::vector<double>> reached;
    std::map<QString, std::vector<double>> took;
    for (const Timing& timing : timings) {
        double before = 0;
        for (const auto& [step, at] : timing.steps) {
            reached[step].push_back(at);
            took[step].push_back(at - before);
            before = at;
        }
    }
    std::printf("  %s steps (medians, ms)       reached     took\n", name);
    for (const auto& [step, at] : timings.front().steps) {
        std::printf("    %-26s %8.1f %8.1f\n", qPrintable(step), median(reached[step]), median(took[step]));
    }
}

struct BackendResults {
    QString backend;
    std::vector<Timing> app;
    std::vector<Timing> minimal;
};

std::vector<double> firstFrames(const std::vector<Timing>& timings) {
    std::vector<double> values;
    for (const Timing& timing : timings) {
        values.push_back(timing.firstFrame);
    }
    return values;
}

// The load averages over 1, 5 and 15 minutes and the runnable / all threads, as the kernel reports
// them ("0.52 0.58 0.59 2/467").
QString loadAverages() {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("unknown");
    }
    return QString::fromLatin1(file.readLine().split(' ').mid(0, 4).join(' '));
}

// The machine's processor time so far, busy and in all, from the first line of /proc/stat.
struct ProcessorTime {
    quint64 busy = 0;
    quint64 total = 0;
};

ProcessorTime processorTime() {
    QFile file(QStringLiteral("/proc/stat"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // "cpu user nice system idle iowait irq softirq steal ..."
    const QList<QByteArray> fields = file.readLine().simplified().split(' ');
    ProcessorTime time;
    for (qsizetype i = 1; i < fields.size() && i <= 8; ++i) {
        const quint64 ticks = fields[i].toULongLong();
        time.total += ticks;
        if (i != 4 && i != 5) {
            time.busy += ticks;
        }
    }
    return time;
}

// The address in the environment, or the per-user socket libdbus falls back to.
bool sessionBusKnown() {
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
           (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") &&
            QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus")));
}

// What the machine was doing besides: how many processors, how busy, and whether the programs ran as
// a desktop session runs them, with a session bus.
void printMachine(const char* when) {
    std::printf("%s: load average %s, %d processors, session bus %s, display %s\n", when,
                qPrintable(loadAverages()), QThread::idealThreadCount(), sessionBusKnown() ? "yes" : "none",
                qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                    ? qPrintable(qEnvironmentVariable("DISPLAY", QStringLiteral("none")))
                    : qPrintable(qEnvironmentVariable("WAYLAND_DISPLAY")));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption rounds(QStringLiteral("rounds"), QStringLiteral("Rounds (default 10)."),
                                    QStringLiteral("n"), QStringLiteral("10"));
    const QCommandLineOption backend(QStringLiteral("backend"),
                                     QStringLiteral("software, opengl or both (default both)."),
                                     QStringLiteral("name"), QStringLiteral("both"));
    const QCommandLineOption trace(QStringLiteral("trace"),
                                   QStringLiteral("Also time the steps both programs mark on the way."));
    const QCommandLineOption appPath(QStringLiteral("app"), QStringLiteral("The app to time."),
                                     QStringLiteral("path"), QStringLiteral(QB_APP_PATH));
    const QCommandLineOption minimalPath(QStringLiteral("minimal"), QStringLiteral("The baseline window."),
                                         QStringLiteral("path"), QStringLiteral(QB_MINIMAL_WINDOW_PATH));
    parser.addOptions({rounds, backend, trace, appPath, minimalPath});
    parser.process(app);

    const int roundCount = std::max(1, parser.value(rounds).toInt());
    const QString backendName = parser.value(backend);
    QStringList backends;
    if (backendName == QLatin1String("both")) {
        backends = {QStringLiteral("software"), QStringLiteral("opengl")};
    } else if (backendName == QLatin1String("software") || backendName == QLatin1String("opengl")) {
        backends = {backendName};
    } else {
        std::fprintf(stderr, "unknown backend %s\n", qPrintable(backendName));
        return 2;
    }
    const bool tracing = parser.isSet(trace);

    std::vector<BackendResults> results;
    for (const QString& name : backends) {
        results.push_back({name, {}, {}});
    }
    std::printf("backends %s, %d rounds\n", qPrintable(backends.join(' ')), roundCount);
    printMachine("at the start");
    const ProcessorTime before = processorTime();
    for (int round = 0; round < roundCount; ++round) {
        for (BackendResults& result : results) {
            const Run appRun{parser.value(appPath), result.backend, tracing};
            const Run minimalRun{parser.value(minimalPath), result.backend, tracing};
            // Alternate which goes first, so a drift in the machine's load falls on both alike.
            const bool appFirst = round % 2 == 0;
            const auto first = timeFirstFrame(appFirst ? appRun : minimalRun);
            const auto second = timeFirstFrame(appFirst ? minimalRun : appRun);
            const auto appTime = appFirst ? first : second;
            const auto minimalTime = appFirst ? second : first;
            if (!appTime || !minimalTime) {
                std::fprintf(stderr, "round %d, %s: %s showed no first frame\n", round + 1,
                             qPrintable(result.backend), appTime ? "the minimal window" : "the app");
                return 1;
            }
            result.app.push_back(*appTime);
            result.minimal.push_back(*minimalTime);
            std::printf("round %2d  %-8s  app %8.2f ms   minimal %8.2f ms   ratio %5.2f\n", round + 1,
                        qPrintable(result.backend), appTime->firstFrame, minimalTime->firstFrame,
                        appTime->firstFrame / minimalTime->firstFrame);
            std::fflush(stdout);
        }
    }
    printMachine("at the end");
    const ProcessorTime after = processorTime();
    if (after.total > before.total) {
        // The timed programs count too: each keeps about one processor busy while it starts.
        std::printf("processors busy during the run: %.0f%%\n",
                    100.0 * double(after.busy - before.busy) / double(after.total - before.total));
    }
    for (const BackendResults& result : results) {
        const std::vector<double> appTimes = firstFrames(result.app);
        const std::vector<double> minimalTimes = firstFrames(result.minimal);
        std::vector<double> ratios;
        for (size_t i = 0; i < appTimes.size(); ++i) {
            ratios.push_back(appTimes[i] / minimalTimes[i]);
        }
        std::printf("%s\n", qPrintable(result.backend));
        printSummary("app", appTimes, "ms");
        printSummary("minimal window", minimalTimes, "ms");
        printSummary("ratio", ratios, "x ");
        if (tracing) {
            printTrace("app", result.app);
            printTrace("minimal window", result.minimal);
        }
    }
    for (const BackendResults& result : results) {
        std::printf("ratio of medians, %-8s %.2f\n", qPrintable(result.backend),
                    median(firstFrames(result.app)) / median(firstFrames(result.minimal)));
    }
    return 0;
}
