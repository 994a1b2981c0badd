/*
 * A QMainWindow whose constructor sets its title and sizes.
 */
#pragma once

#include <QMainWindow>

namespace qb {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

} // namespace qb
