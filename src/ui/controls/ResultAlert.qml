import QtQuick

// The outcome of an action as a screen reader meets it: an alert named by the text, in the
// accessibility tree while the text is set. Each new result (the model's serial, which counts a
// repeated text too) takes it out of view for a moment and brings it back, so it is heard and seen
// as new; `freshness` rises from 0.3 to 1 as it comes back, for what shows it to fade in with.
Item {
    id: alert
    property string message
    property int serial
    // False where the place that shows it is not on screen.
    property bool shown: true
    property real freshness: 1
    property bool renewing: false

    visible: shown && message !== "" && !renewing
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message
    // Out of the tree while there is nothing to tell; kept in it through a renewal, since Qt drops
    // the showing of an item it ignores and a screen reader would hear nothing.
    Accessible.ignored: !shown || message === ""

    onSerialChanged: renewal.restart()

    SequentialAnimation {
        id: renewal
        PropertyAction { target: alert; property: "renewing"; value: true }
        PropertyAction { target: alert; property: "freshness"; value: 0.3 }
        PauseAnimation { duration: 120 }
        PropertyAction { target: alert; property: "renewing"; value: false }
        NumberAnimation { target: alert; property: "freshness"; to: 1; duration: 280; easing.type: Easing.OutQuad }
    }
}
