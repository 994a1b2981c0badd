import QtQuick
import Quenterbloom

// The colour references alone, at the width of the home page's side column.
Window {
    id: window
    required property QtObject appModel
    color: Theme.paperTop

    Flickable {
        anchors.fill: parent
        contentHeight: palettes.implicitHeight + 48
        RecommendedPalettes {
            id: palettes
            objectName: "recommendedPalettes"
            x: 24
            y: 24
            width: Math.min(window.width - 48, 360)
            appModel: window.appModel
        }
    }
}
