// Starts the app and a minimal Qt Quick window by turns, each in a fresh home, and times exec → the
// line "first-frame-shown" that both print once their first frame is shown (the app does so when
// QUENTERBLOOM_STARTUP_PROBE is set, and then exits at once). Prints each round, the medians with their
// spread, and the ratio app / minimal window.
//
//   qb_startup_timer [--rounds N] [--backend software|opengl] [--app PATH] [--minimal PATH]
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int kTimeoutMs = 120000;
constexpr char kMarker[] = "first-frame-shown";

struct Run {
    QString program;
    QString backend;
};

QProcessEnvironment environmentFor(const QString& backend, const QTemporaryDir& home) {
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
    env.remove(QStringLiteral("QT_QUICK_BACKEND"));
    env.remove(QStringLiteral("QSG_RHI_BACKEND"));
    if (backend == QLatin1String("software")) {
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    } else {
        env.insert(QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl"));
    }
    return env;
}

// Milliseconds from exec to the marker line; none when the program failed or timed out.
std::optional<double> timeFirstFrame(const Run& run) {
    QTemporaryDir home;
    QProcess process;
    process.setProcessEnvironment(environmentFor(run.backend, home));
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(run.program, {});
    std::optional<double> elapsed;
    while (!elapsed && clock.elapsed() < kTimeoutMs) {
        if (!process.canReadLine() && !process.waitForReadyRead(kTimeoutMs - int(clock.elapsed()))) {
            break;
        }
        while (process.canReadLine()) {
            if (process.readLine().trimmed() == kMarker) {
                elapsed = double(clock.nsecsElapsed()) / 1e6;
                break;
            }
        }
    }
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return elapsed;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printSummary(const char* name, const std::vector<double>& values, const char* unit) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    std::printf("%-16s median %8.2f %s   min %8.2f   max %8.2f\n", name, median(values), unit, *low, *high);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption rounds(QStringLiteral("rounds"), QStringLiteral("Rounds (default 10)."),
                                    QStringLiteral("n"), QStringLiteral("10"));
    const QCommandLineOption backend(QStringLiteral("backend"),
                                     QStringLiteral("software or opengl (default software)."),
                                     QStringLiteral("name"), QStringLiteral("software"));
    const QCommandLineOption appPath(QStringLiteral("app"), QStringLiteral("The app to time."),
                                     QStringLiteral("path"), QStringLiteral(QB_APP_PATH));
    const QCommandLineOption minimalPath(QStringLiteral("minimal"), QStringLiteral("The baseline window."),
                                         QStringLiteral("path"), QStringLiteral(QB_MINIMAL_WINDOW_PATH));
    parser.addOptions({rounds, backend, appPath, minimalPath});
    parser.process(app);

    const int roundCount = std::max(1, parser.value(rounds).toInt());
    const QString backendName = parser.value(backend);
    if (backendName != QLatin1String("software") && backendName != QLatin1String("opengl")) {
        std::fprintf(stderr, "unknown backend %s\n", qPrintable(backendName));
        return 2;
    }
    const Run appRun{parser.value(appPath), backendName};
    const Run minimalRun{parser.value(minimalPath), backendName};

    std::vector<double> appTimes;
    std::vector<double> minimalTimes;
    std::vector<double> ratios;
    std::printf("backend %s, %d rounds\n", qPrintable(backendName), roundCount);
    for (int round = 0; round < roundCount; ++round) {
        // Alternate which goes first, so a drift in the machine's load falls on both alike.
        const bool appFirst = round % 2 == 0;
        const auto first = timeFirstFrame(appFirst ? appRun : minimalRun);
        const auto second = timeFirstFrame(appFirst ? minimalRun : appRun);
        const auto appTime = appFirst ? first : second;
        const auto minimalTime = appFirst ? second : first;
        if (!appTime || !minimalTime) {
            std::fprintf(stderr, "round %d: %s showed no first frame\n", round + 1,
                         appTime ? "the minimal window" : "the app");
            return 1;
        }
        appTimes.push_back(*appTime);
        minimalTimes.push_back(*minimalTime);
        ratios.push_back(*appTime / *minimalTime);
        std::printf("round %2d   app %8.2f ms   minimal %8.2f ms   ratio %5.2f\n", round + 1, *appTime,
                    *minimalTime, ratios.back());
        std::fflush(stdout);
    }
    printSummary("app", appTimes, "ms");
    printSummary("minimal window", minimalTimes, "ms");
    printSummary("ratio", ratios, "x ");
    std::printf("ratio of medians %.2f\n", median(appTimes) / median(minimalTimes));
    return 0;
}
