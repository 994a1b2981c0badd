import QtQuick
import Quenterbloom

// Two segments, sign-in and registration; the chosen one sits on a raised light capsule.
Item {
    id: control
    required property QtObject sheet

    height: 40

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 13
        fill: Theme.faded(Theme.surfaceTop, 0.68)
        outline: Theme.faded(Theme.lineSoft, 0.78)
    }
    Row {
        x: 4
        y: 4
        width: parent.width - 8
        height: parent.height - 8
        Repeater {
            model: [
                { value: "signIn", title: control.sheet.signInSegmentTitle },
                { value: "register", title: control.sheet.registerSegmentTitle }
            ]
            Item {
                objectName: "accountMode." + modelData.value
                required property var modelData
                readonly property bool selected: control.sheet.mode === modelData.value
                width: parent.width / 2
                height: parent.height
                SoftShadow {
                    visible: parent.selected
                    anchors.fill: parent
                    cornerRadius: 10
                    radius: 3
                    offsetY: 1
                    color: Theme.faded(Theme.shadow, 0.6)
                }
                OutlinedShape {
                    visible: parent.selected
                    anchors.fill: parent
                    cornerRadius: 10
                    fill: Qt.rgba(1, 1, 1, 0.92)
                    outline: Theme.faded(Theme.lineStrong, 0.4)
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: modelData.title
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: parent.selected ? Font.DemiBold : Font.Medium
                    color: parent.selected ? Theme.ink : Theme.inkSoft
                }
                PressArea {
                    anchors.fill: parent
                    accessibleName: modelData.title
                    accessibleRole: Accessible.PageTab
                    Accessible.selected: parent.selected
                    focusRadius: 10
                    focusGap: -Theme.focusRingWidth
                    onClicked: control.sheet.chooseMode(modelData.value)
                }
            }
        }
    }
}
