import QtQuick
import Quenterbloom

// The keyboard side of a dialog drawn inside the window. While `active`, Tab and Shift+Tab go round
// the dialog's own controls only, Escape asks to cancel, and Return or Enter that the focused control
// does not take presses `defaultButton`. `takeFocus()` focuses `initialFocusItem`, else the default
// button, else the first control.
FocusScope {
    id: scope
    property bool active: false
    property Item initialFocusItem: null
    // A shared-look button (it has `clicked`); pressed only while visible and enabled.
    property Item defaultButton: null
    // Menus: Up and Down move like Shift+Tab and Tab.
    property bool arrowKeysMove: false
    default property alias content: body.data
    signal cancelRequested

    // The first of the dialog's controls in Tab order (from the start or the end) inside `within`.
    function controlInside(within, forward) {
        const stop = forward ? tailGuard : headGuard
        const first = (forward ? headGuard : tailGuard).nextItemInFocusChain(forward)
        let item = first
        while (item && item !== stop) {
            for (let ancestor = item; ancestor; ancestor = ancestor.parent) {
                if (ancestor === within)
                    return item
            }
            item = item.nextItemInFocusChain(forward)
            if (item === first)
                break // round the whole window: the dialog is not on screen
        }
        return null
    }
    function focusEdge(forward, reason) {
        const item = controlInside(body, forward)
        if (item)
            item.forceActiveFocus(reason)
        else
            scope.forceActiveFocus(reason)
    }
    // Leaves the focus alone when a control of the dialog holds it already (a click came first).
    function takeFocus() {
        const focused = scope.Window.activeFocusItem
        if (focused && focused !== scope && focused.activeFocusOnTab && controlInside(focused, true) === focused)
            return
        for (const wanted of [initialFocusItem, defaultButton]) {
            const item = wanted && wanted.visible ? controlInside(wanted, true) : null
            if (item) {
                item.forceActiveFocus(Qt.TabFocusReason)
                return
            }
        }
        focusEdge(true, Qt.TabFocusReason)
    }
    function pressDefault() {
        if (defaultButton && defaultButton.visible && defaultButton.enabled)
            defaultButton.clicked()
    }

    // Guards at both ends of the dialog send the focus round to the other end.
    Item {
        id: headGuard
        activeFocusOnTab: scope.active
        onActiveFocusChanged: if (activeFocus) Qt.callLater(scope.focusEdge, false, Qt.BacktabFocusReason)
    }
    Item {
        id: body
        anchors.fill: parent
    }
    Item {
        id: tailGuard
        activeFocusOnTab: scope.active
        onActiveFocusChanged: if (activeFocus) Qt.callLater(scope.focusEdge, true, Qt.TabFocusReason)
    }

    // Reached only when no control of the dialog has the focus, or the focused one ignores the key.
    Keys.onTabPressed: focusEdge(true, Qt.TabFocusReason)
    Keys.onBacktabPressed: focusEdge(false, Qt.BacktabFocusReason)
    Keys.onEscapePressed: cancelRequested()
    Keys.onReturnPressed: pressDefault()
    Keys.onEnterPressed: pressDefault()
    Keys.onUpPressed: (event) => {
        event.accepted = arrowKeysMove
        if (arrowKeysMove)
            moveFrom(false)
    }
    Keys.onDownPressed: (event) => {
        event.accepted = arrowKeysMove
        if (arrowKeysMove)
            moveFrom(true)
    }
    function moveFrom(forward) {
        const reason = forward ? Qt.TabFocusReason : Qt.BacktabFocusReason
        const current = scope.Window.activeFocusItem
        const next = current && current !== scope ? current.nextItemInFocusChain(forward) : null
        if (next && next !== headGuard && next !== tailGuard)
            next.forceActiveFocus(reason)
        else
            focusEdge(forward, reason)
    }
}
