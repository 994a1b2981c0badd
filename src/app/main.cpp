#include "platform/AppBundle.h"
#include "ui/shell/MainWindow.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "");
    QApplication::setApplicationName(QStringLiteral("Quenterbloom"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quenterbloom"));
    QApplication::setDesktopFileName(QString::fromLatin1(qb::AppBundle::bundleIdentifier));
    QApplication::setApplicationVersion(qb::AppBundle::shortVersion());

    qb::MainWindow window;
    window.show();
    return app.exec();
}
