#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QtQml/qqml.h>
#include <optional>

class QQuickItem;
class QQuickWindow;

namespace qb {

// A row or grid of like controls (swatches, palettes, templates, icons) that the keyboard treats as
// one stop: Tab enters it on its current control (else the one focused last, else the first) and
// leaves it whole, and the arrow keys move among its controls by where they sit. Set on the container
// (`KeyGroup.isGroup: true`) and, where one is chosen, on the chosen control (`KeyGroup.isCurrent`).
// An item inside a group's container that is no part of it (a list's header holding controls of its
// own) is set apart (`KeyGroup.isApart: true`): its controls are Tab stops of their own.
// A control that its group can mark current (`KeyGroup.isCurrent` set on it or between it and the
// group, true or false) is one of several choices, and assistive tools hear whether it is the chosen one.
class KeyGroup : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isGroup READ isGroup WRITE setGroup NOTIFY changed)
    Q_PROPERTY(bool isCurrent READ isCurrent WRITE setCurrent NOTIFY changed)
    Q_PROPERTY(bool isApart READ isApart WRITE setApart NOTIFY changed)
public:
    enum class Direction { left, right, up, down };

    using QObject::QObject;

    static KeyGroup* qmlAttachedProperties(QObject* object) { return new KeyGroup(object); }

    bool isGroup() const { return m_isGroup; }
    void setGroup(bool isGroup);
    bool isCurrent() const { return m_isCurrent; }
    void setCurrent(bool isCurrent);
    bool isApart() const { return m_isApart; }
    void setApart(bool isApart);

    // The nearest group around the item, the item itself excluded; null outside every group, and
    // where an item set apart stands between them.
    static QQuickItem* groupOf(const QQuickItem* item);
    // The controls Tab could reach inside the group, in Tab order.
    static QList<QQuickItem*> members(QQuickItem* group);
    // Where Tab enters the group.
    static QQuickItem* entry(QQuickItem* group);
    // Where Tab (or Shift+Tab) from the focused control goes: past the rest of its own group, and
    // into another group only at that group's entry.
    static QQuickItem* tabTarget(QQuickItem* focused, bool forward);
    // Where an arrow key moves the focus inside its group; null where it stays.
    static QQuickItem* arrowTarget(QQuickItem* focused, Direction direction);
    // For a control that its group can mark current: whether it is the chosen one. Empty for any other
    // control.
    static std::optional<bool> chosenState(const QQuickItem* control);
    // What assistive tools add to the description of a control that Tab passes by, being one of
    // several in its group: that the arrow keys move inside it (its window's words for it). Empty
    // outside a group, and for a group's only control.
    static QString arrowKeysHint(const QQuickItem* control);

    // Of the rectangles, the one an arrow moves to from `from`: the nearest in that direction, along
    // the same row for left and right (then on to the previous or next one in order, across a line
    // break) and the nearest row for up and down. -1 where there is none.
    static int neighbour(const QList<QRectF>& rects, int from, Direction direction);

Q_SIGNALS:
    void changed();

private:
    friend class KeyGroupNavigation;

    void tellChosenChanged() const;

    bool m_isGroup = false;
    bool m_isCurrent = false;
    bool m_isApart = false;
    QPointer<QQuickItem> m_lastFocused;
};

// Routes Tab, Shift+Tab and the arrow keys of one window through its key groups.
class KeyGroupNavigation : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Once per window; later calls for the same window do nothing.
    Q_INVOKABLE static void install(QQuickWindow* window);
    // The words that tell, in the window's language, that the arrow keys move inside a group.
    Q_INVOKABLE static void setArrowKeysHint(QQuickWindow* window, const QString& hint);
    static QString arrowKeysHint(const QQuickWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static KeyGroupNavigation* of(const QQuickWindow* window);
    void remember(QQuickItem* focused);

    QString m_arrowKeysHint;
};

} // namespace qb

QML_DECLARE_TYPEINFO(qb::KeyGroup, QML_HAS_ATTACHED_PROPERTIES)
