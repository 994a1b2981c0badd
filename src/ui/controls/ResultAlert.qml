import QtQuick

// The outcome of an action as a screen reader meets it: an alert named by the text, in the
// accessibility tree while there is a text. Each new result (the model's serial, which counts a
// repeated text too) is shown after a moment out of view, so it is heard and seen as new, and goes
// on and off once each; a text that is taken away goes at once. `freshness` rises from 0.3 to 1 as
// the result comes in, for what shows it to fade in with.
Item {
    id: alert
    property string message
    property int serial
    // False where the place that shows it is not on screen.
    property bool shown: true
    property real freshness: 1
    // The result on screen and read out: the message once it has come in.
    property string shownMessage
    property bool renewing: false
    // A new result came in and shows: its time to be read starts now.
    signal cameIn

    visible: shown && shownMessage !== "" && !renewing
    Accessible.role: Accessible.AlertMessage
    Accessible.name: shownMessage
    // Out of the tree while there is nothing to tell; kept in it through a renewal, since Qt drops
    // the showing of an item it ignores and a screen reader would hear nothing.
    Accessible.ignored: !shown || shownMessage === ""

    onMessageChanged: {
        if (message === "") {
            renewal.stop()
            renewing = false
            freshness = 1
            shownMessage = ""
        }
    }
    onSerialChanged: renewal.restart()
    // Made while a result shows (a page opened after it came): shown as it is.
    Component.onCompleted: shownMessage = message

    SequentialAnimation {
        id: renewal
        PropertyAction { target: alert; property: "renewing"; value: true }
        PropertyAction { target: alert; property: "freshness"; value: 0.3 }
        PauseAnimation { duration: 120 }
        // In the tree before it shows, so its showing is told.
        ScriptAction { script: alert.shownMessage = alert.message }
        PropertyAction { target: alert; property: "renewing"; value: false }
        ScriptAction { script: if (alert.shown) alert.cameIn() }
        NumberAnimation { target: alert; property: "freshness"; to: 1; duration: 280; easing.type: Easing.OutQuad }
    }
}
