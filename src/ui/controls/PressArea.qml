import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The click area of every control, which the keyboard reaches too: Tab and Shift+Tab focus it, the
// focus ring then surrounds the control it covers, Space, Return and Enter click it, and assistive
// tools see a button with `accessibleName` while it shows. A focused area scrolled out of sight is brought back, and
// one rebuilt by its list hands the focus to the area that takes its place.
MouseArea {
    id: area
    property string accessibleName
    property int accessibleRole: Accessible.Button
    // The corner radius of the control's shape, which the ring follows.
    property real focusRadius: 0
    property real focusGap: Theme.focusRingGap

    // As a click does; handlers never read the event of a click made from the keyboard.
    function activate() {
        if (enabled)
            clicked(null)
    }

    activeFocusOnTab: true
    Accessible.role: accessibleRole
    Accessible.name: accessibleName
    // A control out of sight (a form's hidden fields, a closed section) is not read out.
    Accessible.ignored: !visible
    // Focusable as far as the keyboard reaches it: a control Tab passes by is not.
    Accessible.focusable: activeFocusOnTab
    Accessible.onPressAction: activate()
    // A check box or a choice among others is toggled as a click would.
    Accessible.onToggleAction: activate()

    Keys.onPressed: (event) => {
        if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
            return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            if (!event.isAutoRepeat)
                activate()
        }
    }
    onActiveFocusChanged: {
        if (activeFocus) {
            if (!focusRingItem)
                focusRingItem = focusRing.createObject(area)
            FocusReveal.reveal(area)
            FocusKeeper.remember(area)
        }
    }

    // Made the first time the area has the focus, then kept: most areas never have it, and a window
    // is built without one.
    property Item focusRingItem: null
    Component {
        id: focusRing
        FocusRing {
            objectName: "focusRing"
            visible: area.activeFocus
            controlRadius: area.focusRadius
            gap: area.focusGap
        }
    }
}
