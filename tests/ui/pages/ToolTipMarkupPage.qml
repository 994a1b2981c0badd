import QtQuick
import QtQuick.Window
import Quenterbloom

// A control whose tooltip text carries markup, as a catalogue title could.
Window {
    required property QtObject appModel
    color: Theme.paperBottom

    Rectangle {
        objectName: "markupTarget"
        x: 40
        y: 40
        width: 120
        height: 40
        color: Theme.blushSoft
        HoverToolTip {
            objectName: "markupTip"
            text: "<b>Rose</b> &amp; <i>Sage</i><br><img src=\"missing.png\">"
            delay: 0
        }
    }
}
