/*
 * Makes a group of controls act as one stop for Tab, with the arrow keys moving inside it. Marks
 * attached to items say what is a group, what is set apart from it and what is current, and the
 * static methods work out the targets from the item tree each time, so nothing has to be updated
 * when controls come or go. One KeyGroupNavigation per window filters its key presses, asks
 * tabTarget() or arrowTarget() where to go, and records the last focused control of each group,
 * which entry() uses on the way back in.
 */
#include "ui/controls/KeyGroup.h"

#include <QAccessible>
#include <QHash>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>
#include <limits>

namespace qb {
namespace {

// More than any page has controls: a chain that never comes back ends the search.
constexpr int kChainLimit = 2000;

// Passing false looks the marks up without creating them, so asking about an unmarked item returns
// null and attaches nothing to it.
KeyGroup* attached(const QQuickItem* item) {
    return item ? qobject_cast<KeyGroup*>(qmlAttachedPropertiesObject<KeyGroup>(item, false)) : nullptr;
}

bool isGroupItem(const QQuickItem* item) {
    const KeyGroup* group = attached(item);
    return group && group->isGroup();
}

bool isApartItem(const QQuickItem* item) {
    const KeyGroup* marks = attached(item);
    return marks && marks->isApart();
}

// The depth-first order found here is the order that left and right follow, and a control comes
// before the controls inside it. A hidden or disabled item leaves out everything below it.
void collectStops(QQuickItem* item, QQuickItem* group, QList<QQuickItem*>& stops) {
    if (!item->isVisible() || !item->isEnabled()) {
        return;
    }
    // A group inside another keeps its controls to itself, and what is set apart belongs to neither.
    if (item != group && (isGroupItem(item) || isApartItem(item))) {
        return;
    }
    if (item->activeFocusOnTab()) {
        stops << item;
    }
    for (QQuickItem* child : item->childItems()) {
        collectStops(child, group, stops);
    }
}

// Whether the control, or an item between it and its group, is marked as the group's current one;
// empty where none of them carries the mark at all.
std::optional<bool> currentMark(const QQuickItem* control, const QQuickItem* group) {
    std::optional<bool> marked;
    // The walk ends below the group, so the group's own marks do not count. One current mark on
    // the way is enough: false on the control and true on the item around it give true.
    for (const QQuickItem* item = control; item && item != group; item = item->parentItem()) {
        if (const KeyGroup* marks = attached(item); marks && !marks->isGroup() && !marks->isApart()) {
            marked = marked.value_or(false) || marks->isCurrent();
        }
    }
    return marked;
}

bool isMarkedCurrent(const QQuickItem* control, const QQuickItem* group) {
    return currentMark(control, group).value_or(false);
}

} // namespace

void KeyGroup::setGroup(bool isGroup) {
    if (isGroup != m_isGroup) {
        m_isGroup = isGroup;
        Q_EMIT changed();
    }
}

void KeyGroup::setCurrent(bool isCurrent) {
    if (isCurrent != m_isCurrent) {
        m_isCurrent = isCurrent;
        Q_EMIT changed();
        tellChosenChanged();
    }
}

void KeyGroup::tellChosenChanged() const {
    auto* marked = qobject_cast<QQuickItem*>(parent());
    // Without an active assistive tool the walk over the controls is spared.
    if (!marked || !QAccessible::isActive()) {
        return;
    }
    // Tools that keep the states they were told hear the choice change on the controls it marks.
    QList<QQuickItem*> controls;
    // The marked item is passed as its own group, so that its own marks do not stop the walk at
    // once.
    collectStops(marked, marked, controls);
    for (QQuickItem* control : std::as_const(controls)) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(control, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void KeyGroup::setApart(bool isApart) {
    if (isApart != m_isApart) {
        m_isApart = isApart;
        Q_EMIT changed();
    }
}

// The search starts at the parent, so a group is not a member of itself, and the nearest group
// wins where groups are nested. An item set apart on the way up ends it, which matches what
// collectStops() leaves out.
QQuickItem* KeyGroup::groupOf(const QQuickItem* item) {
    if (!item || isApartItem(item)) {
        return nullptr;
    }
    for (QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (isGroupItem(ancestor)) {
            return ancestor;
        }
        if (isApartItem(ancestor)) {
            return nullptr;
        }
    }
    return nullptr;
}

QList<QQuickItem*> KeyGroup::members(QQuickItem* group) {
    QList<QQuickItem*> stops;
    if (group) {
        collectStops(group, group, stops);
    }
    return stops;
}

// Prefers the control marked current, then the one that last had the focus, then the first.
QQuickItem* KeyGroup::entry(QQuickItem* group) {
    const QList<QQuickItem*> stops = members(group);
    if (stops.isEmpty()) {
        return nullptr;
    }
    for (QQuickItem* stop : stops) {
        if (isMarkedCurrent(stop, group)) {
            return stop;
        }
    }
    // The remembered control counts only while it is still among the stops; it may have been
    // hidden, disabled or removed since.
    if (const KeyGroup* marks = attached(group); marks && stops.contains(marks->m_lastFocused.data())) {
        return marks->m_lastFocused;
    }
    return stops.first();
}

// Follows Qt's focus chain, passes over the rest of the control's own group and enters another
// group through entry(). With a1, a2, a3 in one group and b1, b2 in the next, where b2 is current,
// Tab on a1 passes a2 and a3, meets b1 and returns b2.
QQuickItem* KeyGroup::tabTarget(QQuickItem* focused, bool forward) {
    if (!focused) {
        return nullptr;
    }
    const QQuickItem* ownGroup = groupOf(focused);
    QQuickItem* candidate = focused;
    for (int step = 0; step < kChainLimit; ++step) {
        candidate = candidate->nextItemInFocusChain(forward);
        // Back at the start, the control itself is returned: there is nowhere else to go.
        if (!candidate || candidate == focused) {
            return candidate;
        }
        QQuickItem* group = groupOf(candidate);
        if (!group) {
            return candidate;
        }
        if (group != ownGroup) {
            QQuickItem* stop = entry(group);
            return stop ? stop : candidate;
        }
    }
    return nullptr;
}

QQuickItem* KeyGroup::arrowTarget(QQuickItem* focused, Direction direction) {
    QQuickItem* group = groupOf(focused);
    if (!group) {
        return nullptr;
    }
    const QList<QQuickItem*> stops = members(group);
    const qsizetype from = stops.indexOf(focused);
    if (from < 0) {
        return nullptr;
    }
    QList<QRectF> rects;
    rects.reserve(stops.size());
    for (const QQuickItem* stop : stops) {
        // Scene coordinates make controls with different parents comparable.
        rects << stop->mapRectToScene(QRectF(0, 0, stop->width(), stop->height()));
    }
    const int to = neighbour(rects, int(from), direction);
    return to >= 0 ? stops[to] : nullptr;
}

// Empty when the control is in no group or carries no mark there, which is different from being
// marked as not chosen.
std::optional<bool> KeyGroup::chosenState(const QQuickItem* control) {
    const QQuickItem* group = groupOf(control);
    return group ? currentMark(control, group) : std::nullopt;
}

QString KeyGroup::arrowKeysHint(const QQuickItem* control) {
    QQuickItem* group = groupOf(control);
    // With fewer than two controls the arrow keys have nowhere to move, so no hint is given.
    if (!group || members(group).size() < 2) {
        return {};
    }
    return KeyGroupNavigation::arrowKeysHint(control->window());
}

int KeyGroup::neighbour(const QList<QRectF>& rects, int from, Direction direction) {
    if (from < 0 || from >= rects.size()) {
        return -1;
    }
    const int previous = from > 0 ? from - 1 : -1;
    const int next = from + 1 < rects.size() ? from + 1 : -1;
    // Along a row the order is the row's own, also where a row wraps or one control holds others.
    if (direction == Direction::left) {
        return previous;
    }
    if (direction == Direction::right) {
        return next;
    }
    const QRectF& here = rects[from];
    const bool down = direction == Direction::down;
    int best = -1;
    double bestCost = std::numeric_limits<double>::max();
    bool anotherRow = false;
    for (int index = 0; index < rects.size(); ++index) {
        const QRectF& there = rects[index];
        // Another row starts beyond this control's middle and ends beyond its far edge.
        const bool below = there.top() >= here.center().y() && there.bottom() > here.bottom();
        const bool above = there.bottom() <= here.center().y() && there.top() < here.top();
        // Rows on both sides are noted before the direction filter. On the top row of several, Up
        // therefore finds nothing and gives -1 instead of stepping to the previous control.
        anotherRow = anotherRow || below || above;
        if (index == from || !(down ? below : above)) {
            continue;
        }
        // Sideways distance counts double, so the control straight below wins: one 30 lower costs
        // 30, while its neighbour 30 further to the side costs 30 + 60 = 90. On equal cost the
        // earlier one stays.
        const double cost = std::abs(there.center().y() - here.center().y()) +
                            2 * std::abs(there.center().x() - here.center().x());
        if (cost < bestCost) {
            bestCost = cost;
            best = index;
        }
    }
    // A single row: up and down step through it too.
    if (!anotherRow) {
        return down ? next : previous;
    }
    return best;
}

// The navigation is found as a direct child of its window, which is how install() creates it; null
// where none was installed.
KeyGroupNavigation* KeyGroupNavigation::of(const QQuickWindow* window) {
    return window ? window->findChild<KeyGroupNavigation*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Needs install() to have run for this window; before that the hint is dropped.
void KeyGroupNavigation::setArrowKeysHint(QQuickWindow* window, const QString& hint) {
    if (KeyGroupNavigation* navigation = of(window)) {
        navigation->m_arrowKeysHint = hint;
    }
}

QString KeyGroupNavigation::arrowKeysHint(const QQuickWindow* window) {
    const KeyGroupNavigation* navigation = of(window);
    return navigation ? navigation->m_arrowKeysHint : QString();
}

// Installing again on the same window does nothing, so a key press is not handled twice. The
// window owns the navigation.
void KeyGroupNavigation::install(QQuickWindow* window) {
    if (!window || of(window)) {
        return;
    }
    auto* navigation = new KeyGroupNavigation(window);
    window->installEventFilter(navigation);
    connect(window, &QQuickWindow::activeFocusItemChanged, navigation,
            [navigation, window] { navigation->remember(window->activeFocusItem()); });
}

void KeyGroupNavigation::remember(QQuickItem* focused) {
    if (QQuickItem* group = KeyGroup::groupOf(focused)) {
        if (KeyGroup* marks = attached(group)) {
            marks->m_lastFocused = focused;
        }
    }
}

// Runs before the window passes the key to its items; returning true keeps the key from them.
bool KeyGroupNavigation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* window = qobject_cast<QQuickWindow*>(watched);
    QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    if (!focused) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Arrow keys on the number pad carry this modifier and should work like the others.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        // Tab with Ctrl, Alt or the like is not a move of the focus here and goes on to the
        // window.
        if (modifiers & ~Qt::ShiftModifier) {
            return false;
        }
        const bool forward = key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier;
        QQuickItem* target = KeyGroup::tabTarget(focused, forward);
        // Where no group is in the way, Qt moves the focus itself, as everywhere else.
        if (!target || target == focused->nextItemInFocusChain(forward)) {
            return false;
        }
        target->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    static const QHash<int, KeyGroup::Direction> arrows{{Qt::Key_Left, KeyGroup::Direction::left},
                                                        {Qt::Key_Right, KeyGroup::Direction::right},
                                                        {Qt::Key_Up, KeyGroup::Direction::up},
                                                        {Qt::Key_Down, KeyGroup::Direction::down}};
    const auto arrow = arrows.constFind(key->key());
    // Arrows with a modifier go on to the control, as do those pressed in an item that is outside
    // a group or is not itself a Tab stop. The remaining ones are used up here, even when there is
    // no target.
    if (arrow == arrows.constEnd() || modifiers != Qt::NoModifier || !KeyGroup::groupOf(focused) ||
        !focused->activeFocusOnTab()) {
        return false;
    }
    if (QQuickItem* target = KeyGroup::arrowTarget(focused, *arrow)) {
        target->forceActiveFocus(Qt::OtherFocusReason);
    }
    // At the group's edge the focus stays where it is.
    return true;
}

} // namespace qb
