#include "support/IsolatedHome.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QTest>
#include <clocale>
#include <cstdio>

namespace qb::test {
std::vector<std::pair<const char*, TestFactory>>& registeredTests() {
    static std::vector<std::pair<const char*, TestFactory>> tests;
    return tests;
}
} // namespace qb::test

// Runs every registered class, or only those named with -class Name (other arguments go to Qt Test).
int main(int argc, char** argv) {
    qb::test::IsolatedHome::installForProcess();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "");

    QStringList passThrough{QString::fromLocal8Bit(argv[0])};
    QStringList onlyClasses;
    const QStringList arguments = app.arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-class") && i + 1 < arguments.size()) {
            onlyClasses << arguments[++i];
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
        auto testObject = factory();
        failures += QTest::qExec(testObject.get(), passThrough);
        ++ran;
    }
    std::printf("%d test classes run, %d failures\n", ran, failures);
    return failures == 0 && ran > 0 ? 0 : 1;
}
