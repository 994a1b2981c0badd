import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The outcome of the last batch: a header with the number of folders, then one tag per folder in the
// order processed; a failed folder's tag is red and carries its message. Hidden while the list is empty.
Item {
    id: panel
    required property QtObject appModel

    visible: presenter.recentFolderCount > 0
    implicitWidth: 320
    implicitHeight: visible ? column.implicitHeight : 0

    HomeWorkbenchPresenter {
        id: presenter
        appModel: panel.appModel
    }

    Column {
        id: column
        width: panel.width
        spacing: 10
        SectionHeader {
            objectName: "recentFoldersHeader"
            width: parent.width
            title: presenter.texts.recentTitle ?? ""
            detailText: presenter.texts.recentCount ?? ""
            showsRule: true
        }
        Grid {
            id: tags
            readonly property real cellWidth: WorkbenchGeometry.columnWidth(width, 118, 180, 8)
            width: parent.width
            columns: WorkbenchGeometry.columnCount(width, 118, 8)
            columnSpacing: 8
            rowSpacing: 8
            Repeater {
                model: panel.appModel.recentFolders
                Item {
                    required property int index
                    required property string name
                    required property bool succeeded
                    required property string message
                    width: tags.cellWidth
                    height: tag.height
                    FolderTag {
                        id: tag
                        objectName: "recentFolderTag" + parent.index
                        width: Math.min(implicitWidth, tags.cellWidth)
                        maximumWidth: tags.cellWidth
                        title: presenter.recentFolderTagTitle(parent.name, parent.succeeded, parent.message)
                        tint: parent.succeeded ? Qt.rgba(1, 1, 1, 0.82) : Theme.faded(Theme.systemRed, 0.12)
                    }
                }
            }
        }
    }
}
