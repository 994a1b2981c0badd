// The baseline of the start-up timer: one Qt Quick window with one Text, the app's window size, on
// the same scene graph backend. It reports its first frame as the app does and quits, and marks the
// same first steps as the app's trace.
#include "ui/StartUpTrace.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    qb::startuptrace::mark("main");
    QGuiApplication app(argc, argv);
    qb::startuptrace::mark("application");
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\n"
                    "Window { width: 1600; height: 1020; visible: true\n"
                    "    Text { anchors.centerIn: parent; text: \"Quenterbloom\" } }\n");
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        return 1;
    }
    qb::startuptrace::mark("window-shown");
    qb::startuptrace::markFirstFrame(*window);
    // frameSwapped may come from the render thread; the report is made on the GUI thread.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [] {
            std::fputs("first-frame-shown\n", stdout);
            std::fflush(stdout);
            std::_Exit(0);
        },
        Qt::QueuedConnection);
    return app.exec();
}
