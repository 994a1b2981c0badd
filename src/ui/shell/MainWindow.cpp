/*
 * Gives the main window its title, its smallest size and its starting size.
 */
#include "ui/shell/MainWindow.h"

namespace qb {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Quenterbloom"));
    setMinimumSize(900, 680);
    resize(1600, 1020);
}

} // namespace qb
