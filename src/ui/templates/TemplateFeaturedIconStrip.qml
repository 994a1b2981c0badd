import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The curated icons of a large theme in one scrolling row above the grid.
Item {
    id: strip
    property string title
    property var items: []
    property string selectedIconID
    property bool usesChinese: false
    signal iconClicked(string iconID)

    implicitHeight: content.implicitHeight + 24

    OutlinedShape {
        anchors.fill: parent
        cornerRadius: 18
        fill: Theme.faded(Theme.surfaceTop, 0.7)
        outline: Theme.faded(Theme.lineSoft, 0.64)
    }
    Column {
        id: content
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 9
        SectionHeader {
            width: parent.width
            title: strip.title
            detailText: String(strip.items.length)
        }
        ListView {
            objectName: "templateFeaturedList"
            KeyGroup.isGroup: true
            width: parent.width
            height: 62 + 14 + 2
            orientation: ListView.Horizontal
            spacing: 10
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: strip.items
            delegate: Item {
                required property var modelData
                width: 76
                height: 78
                TemplateFeaturedIconButton {
                    objectName: "templateFeatured." + parent.modelData.id
                    y: 1
                    title: parent.modelData.title
                    imagePath: parent.modelData.imagePath
                    // The grid below has the same icons: these are called featured ones.
                    accessibleName: ControlNames.forItem(strip.title, title, strip.usesChinese)
                    selected: parent.modelData.id === strip.selectedIconID
                    KeyGroup.isCurrent: selected
                    onClicked: strip.iconClicked(parent.modelData.id)
                }
            }
        }
    }
}
