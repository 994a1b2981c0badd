import QtQuick
import Quenterbloom

// The two home commands' look: "primary" (call to action tinted with the accent, trailing arrow) or
// "secondary" (quiet). Pressing shrinks it a little and lowers its colours; release restores them.
Item {
    id: button
    property string prominence: "primary"
    property color accent: Theme.blush
    property string symbol
    property string title
    property string detail
    // What assistive tools call it; a toggle keeps one name and says whether it is on.
    property string accessibleName: title
    property bool isToggle: false
    property bool isOn: false
    signal clicked

    readonly property bool isPrimary: prominence === "primary"
    readonly property bool pressed: area.pressed
    readonly property color ink: isPrimary ? Theme.ctaInk : Theme.ink

    implicitWidth: 24 + plate.width + label.spacing + Math.max(titleText.implicitWidth, detailText.implicitWidth)
                   + (arrow.visible ? label.spacing + arrow.implicitWidth : 0)
    implicitHeight: 18 + Math.max(plate.height, texts.implicitHeight)
    scale: pressed ? 0.988 : 1

    SoftShadow {
        anchors.fill: parent
        cornerRadius: 18
        radius: button.isPrimary ? 10 : 5
        offsetY: button.isPrimary ? 5 : 2
        color: button.isPrimary ? Theme.faded(button.accent, 0.16) : Theme.faded(Theme.shadow, 0.08)
    }
    DiagonalFill {
        objectName: "actionButtonFill"
        anchors.fill: parent
        cornerRadius: 18
        startColor: button.isPrimary ? Theme.faded(Theme.ctaTop, button.pressed ? 0.88 : 0.98)
                                     : Qt.rgba(1, 1, 1, button.pressed ? 0.78 : 0.92)
        endColor: button.isPrimary ? Theme.faded(button.accent, button.pressed ? 0.42 : 0.56)
                                   : Theme.faded(Theme.surfaceBottom, button.pressed ? 0.86 : 0.96)
        outline: button.isPrimary ? Qt.rgba(1, 1, 1, 0.38) : Theme.faded(button.accent, 0.16)
    }
    Row {
        id: label
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: button.width - 24
        spacing: button.isPrimary ? 12 : 10
        Rectangle {
            id: plate
            anchors.verticalCenter: parent.verticalCenter
            width: button.isPrimary ? 30 : 28
            height: width
            radius: button.isPrimary ? 11 : 10
            color: Qt.rgba(1, 1, 1, button.isPrimary ? 0.3 : 0.58)
            SymbolText {
                anchors.centerIn: parent
                symbol: button.symbol
                font.pixelSize: button.isPrimary ? 18 : 17
                color: button.ink
            }
        }
        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            width: label.width - plate.width - label.spacing - (arrow.visible ? arrow.width + label.spacing : 0)
            spacing: 2
            Text {
                id: titleText
                textFormat: Text.PlainText
                objectName: "actionTitle"
                width: parent.width
                text: button.title
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: button.isPrimary ? 15 : 14
                font.weight: Font.DemiBold
                color: button.ink
            }
            Text {
                id: detailText
                textFormat: Text.PlainText
                objectName: "actionDetail"
                width: parent.width
                text: button.detail
                // A detail longer than the button wraps rather than being cut.
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.weight: Font.Medium
                color: button.isPrimary ? Theme.faded(Theme.ctaInk, 0.74) : Theme.inkSoft
            }
        }
        SymbolText {
            id: arrow
            visible: button.isPrimary
            anchors.verticalCenter: parent.verticalCenter
            symbol: "arrow.right"
            font.pixelSize: 15
            font.weight: Font.Bold
            color: Theme.faded(Theme.ctaInk, 0.78)
        }
    }
    PressArea {
        id: area
        anchors.fill: parent
        accessibleName: button.accessibleName
        // A switch is a check box to assistive tools: AT-SPI carries no checkable state, and a
        // checked push button is not heard as on or off.
        accessibleRole: button.isToggle ? Accessible.CheckBox : Accessible.Button
        Accessible.description: button.detail
        Accessible.checkable: button.isToggle
        Accessible.checked: button.isOn
        focusRadius: 18
        onClicked: button.clicked()
    }
}
