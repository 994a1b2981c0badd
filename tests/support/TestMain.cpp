/*
 * Keeps the list of registered test classes and runs the chosen ones in turn, each on a new object
 * through QTest::qExec. main prepares the environment, separates its own arguments from Qt Test's,
 * and narrows each class to its share when a shard is given.
 */
#include "support/IsolatedHome.h"
#include "support/TestRegistry.h"
#include "support/TestShards.h"

#include <QApplication>
#include <QTest>
#include <clocale>
#include <cstdio>

namespace qb::test {
std::vector<std::pair<const char*, TestFactory>>& registeredTests() {
    // Built on the first call, so registrations made during static initialisation find it ready in
    // whatever order the source files are initialised.
    static std::vector<std::pair<const char*, TestFactory>> tests;
    return tests;
}
} // namespace qb::test

// Runs every registered class, or only those named with -class Name, or with -shard K/N only the K-th
// of N runs a class is split into (other arguments go to Qt Test).
int main(int argc, char** argv) {
    qb::test::IsolatedHome::installForProcess();
    // Has to come before QApplication, which picks its platform plugin as it is constructed; a
    // platform already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "");

    QStringList passThrough{QString::fromLocal8Bit(argv[0])};
    QStringList onlyClasses;
    std::optional<qb::test::TestShard> shard;
    const QStringList arguments = app.arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-class") && i + 1 < arguments.size()) {
            onlyClasses << arguments[++i];
        } else if (arguments[i] == QLatin1String("-shard") && i + 1 < arguments.size()) {
            shard = qb::test::parsedShard(arguments[++i]);
            if (!shard) {
                std::fprintf(stderr, "-shard takes K/N with 1 <= K <= N\n");
                return 2;
            }
        } else {
            passThrough << arguments[i];
        }
    }

    int failures = 0;
    int ran = 0;
    for (const auto& [name, factory] : qb::test::registeredTests()) {
        if (!onlyClasses.isEmpty() && !onlyClasses.contains(QString::fromLatin1(name))) {
            continue;
        }
        QStringList classArguments = passThrough;
        if (shard) {
            const QStringList part =
                qb::test::shardArguments(app.applicationFilePath(), QString::fromLatin1(name), *shard);
            // Without function names qExec would run the whole class, so an empty share is skipped
            // and counted as a failure.
            if (part.isEmpty()) {
                std::fprintf(stderr, "%s: no tests in part %d of %d\n", name, shard->part, shard->parts);
                ++failures;
                continue;
            }
            classArguments << part;
        }
        auto testObject = factory();
        failures += QTest::qExec(testObject.get(), classArguments);
        ++ran;
    }
    std::printf("%d test classes run, %d failures\n", ran, failures);
    // A run that matched no class fails too. The count is not returned itself, because an exit
    // status keeps only eight bits and 256 would read as success.
    return failures == 0 && ran > 0 ? 0 : 1;
}
