import QtQuick
import Quenterbloom

// A capsule showing a short status or fact on a tint; `fillOpacity` tells the chip kinds apart
// (0.16 for style status, 0.14 for overview facts).
Item {
    id: chip
    property string title
    property color tint: Theme.blush
    property real fillOpacity: 0.14

    implicitWidth: label.implicitWidth + 24
    implicitHeight: label.implicitHeight + 14

    OutlinedShape {
        anchors.fill: parent
        capsule: true
        fill: Theme.faded(chip.tint, chip.fillOpacity)
        outline: Theme.faded(chip.tint, 0.18)
    }
    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: chip.title
        font.family: Theme.fontFamily
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Theme.ink
    }
}
