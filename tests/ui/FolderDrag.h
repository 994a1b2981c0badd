#pragma once

#include "InterfaceFixture.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>

namespace qb::test {

// A drag over the middle of a named item as the window system delivers it: enter and move, then drop
// or leave.
class FolderDrag {
public:
    FolderDrag(InterfaceFixture& ui, QMimeData* data, const QString& objectName)
        : m_window(ui.window())
        , m_data(data)
        , m_point(ui.sceneRect(objectName).center().toPoint()) {}

    void hover() {
        QDragEnterEvent enter(m_point, Qt::CopyAction, m_data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(m_window, &enter);
        QDragMoveEvent move(m_point, Qt::CopyAction, m_data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(m_window, &move);
    }
    void drop() {
        QDropEvent drop(m_point, Qt::CopyAction, m_data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(m_window, &drop);
    }
    void leave() {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(m_window, &leave);
    }

private:
    QQuickWindow* m_window;
    QMimeData* m_data;
    QPoint m_point;
};

} // namespace qb::test
