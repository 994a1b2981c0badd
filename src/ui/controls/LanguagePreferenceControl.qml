import QtQuick
import Quenterbloom
import Quenterbloom.Native

// Three capsule buttons (auto, Chinese, English); the stored preference is the selected one.
Column {
    id: control
    required property QtObject appModel
    required property QtObject setup
    property bool isCompact: false
    // Names its entries for finding them; a second control on screen takes another prefix.
    property string entryNamePrefix: "language."

    spacing: isCompact ? 5 : 8

    Text {
        textFormat: Text.PlainText
        visible: !control.isCompact
        anchors.horizontalCenter: parent.horizontalCenter
        text: control.setup.languageTitle
        font.family: Theme.fontFamily
        font.capitalization: Font.AllUppercase
        font.pixelSize: 11
        font.weight: Font.Bold
        color: Theme.inkSoft
    }
    Row {
        KeyGroup.isGroup: true
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: control.isCompact ? 6 : 8
        Repeater {
            model: control.setup.languageOptions
            Item {
                objectName: control.entryNamePrefix + modelData.value
                implicitWidth: label.implicitWidth + 2 * (control.isCompact ? 8 : 10)
                implicitHeight: label.implicitHeight + 2 * (control.isCompact ? 4 : 6)
                width: implicitWidth
                height: implicitHeight
                OutlinedShape {
                    anchors.fill: parent
                    capsule: true
                    fill: Theme.faded(Theme.surfaceTop, modelData.selected ? 0.82 : 0.52)
                    outline: Theme.faded(Theme.lineSoft, modelData.selected ? 1 : 0.72)
                }
                Text {
                    id: label
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: modelData.label
                    font.family: Theme.fontFamily
                    font.pixelSize: control.isCompact ? 11 : 12
                    font.weight: Font.Bold
                    color: modelData.selected ? Theme.ink : Theme.inkSoft
                }
                PressArea {
                    anchors.fill: parent
                    accessibleName: modelData.label
                    accessibleRole: Accessible.RadioButton
                    Accessible.checked: modelData.selected
                    KeyGroup.isCurrent: modelData.selected
                    focusRadius: height / 2
                    onClicked: control.appModel.setAppLanguagePreference(modelData.value)
                }
            }
        }
    }
}
