import QtQuick
import QtQuick.Window
import Quenterbloom

// A list taller than its view, for the test that a control the keyboard reaches scrolls into sight.
Window {
    required property QtObject appModel
    color: Theme.paperBottom

    Flickable {
        objectName: "revealView"
        x: 20
        y: 20
        width: 200
        height: 120
        clip: true
        contentHeight: column.height
        Column {
            id: column
            x: 10
            width: 180
            spacing: 10
            Repeater {
                model: 10
                CompactButton {
                    required property int index
                    objectName: "revealButton." + index
                    width: 180
                    title: "Button " + index
                }
            }
        }
    }
}
