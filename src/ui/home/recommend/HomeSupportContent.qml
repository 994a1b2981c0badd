import QtQuick
import Quenterbloom

// The home page's side column: the colour references, the folders of the last batch while there are
// any, and the advice on refreshing the desktop.
Column {
    id: support
    required property QtObject appModel
    property bool buildsOutOfSight: true
    spacing: 12

    RecommendedPalettes {
        width: support.width
        appModel: support.appModel
        buildsOutOfSight: support.buildsOutOfSight
    }
    RecentFoldersPanel {
        width: support.width
        appModel: support.appModel
    }
    FolderRefreshHintStrip {
        objectName: "homeRefreshHint"
        width: support.width
        copy: support.appModel.folderRefreshAdvice
    }
}
