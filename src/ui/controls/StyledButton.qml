import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The shared body of the button styles: a label (optional symbol and title) on a filled, outlined
// shape with a soft shadow. Only pressing changes the look: fill, outline and scale, dropped on release.
Item {
    id: button
    property string title
    property string symbol
    property string glyph: symbol !== "" ? Symbols.glyph(symbol) : ""
    property real maximumTitleWidth: -1 // no limit when negative
    // What assistive tools call the button; a button drawn with a symbol only needs one given.
    property string accessibleName: title

    property int labelPixelSize: 13
    property int labelWeight: Font.Medium
    property color labelColor: Theme.ink
    property real horizontalPadding: 12
    property real verticalPadding: 8
    property bool capsule: true
    property real cornerRadius: 12
    property color restingFill
    property color pressedFill
    property color restingOutline
    property color pressedOutline: restingOutline
    property color shadowColor: Theme.shadow
    property real shadowRadius: 5
    property real shadowOffset: 2
    property real pressedScale: 0.99

    readonly property bool pressed: area.pressed
    signal clicked

    implicitWidth: row.implicitWidth + 2 * horizontalPadding
    implicitHeight: Math.max(label.implicitHeight, icon.visible ? icon.implicitHeight : 0) + 2 * verticalPadding
    scale: pressed ? pressedScale : 1

    SoftShadow {
        anchors.fill: parent
        cornerRadius: button.capsule ? height / 2 : button.cornerRadius
        radius: button.shadowRadius
        offsetY: button.shadowOffset
        color: button.shadowColor
    }
    OutlinedShape {
        objectName: "buttonShape"
        anchors.fill: parent
        capsule: button.capsule
        cornerRadius: button.cornerRadius
        fill: button.pressed ? button.pressedFill : button.restingFill
        outline: button.pressed ? button.pressedOutline : button.restingOutline
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        SymbolText {
            id: icon
            visible: button.glyph !== ""
            glyph: button.glyph
            color: button.labelColor
            font.pixelSize: button.labelPixelSize + 2
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: label
            textFormat: Text.PlainText
            visible: button.title !== ""
            text: button.title
            color: button.labelColor
            font.family: Theme.fontFamily
            font.pixelSize: button.labelPixelSize
            font.weight: button.labelWeight
            elide: Text.ElideMiddle
            width: button.maximumTitleWidth >= 0 ? Math.min(implicitWidth, button.maximumTitleWidth) : implicitWidth
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    PressArea {
        id: area
        anchors.fill: parent
        accessibleName: button.accessibleName
        focusRadius: button.capsule ? height / 2 : button.cornerRadius
        onClicked: button.clicked()
    }
}
