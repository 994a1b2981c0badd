import QtQuick
import Quenterbloom

// A gradient drawn into a rounded tile, from its stored form (style, swatches, direction).
Item {
    id: tile
    property var configuration: ({})
    property real cornerRadius: 14

    readonly property var swatches: configuration.swatches || []
    readonly property bool horizontal: configuration.direction === "leftToRight"

    Rectangle {
        anchors.fill: parent
        radius: tile.cornerRadius
        gradient: Gradient {
            orientation: tile.horizontal ? Gradient.Horizontal : Gradient.Vertical
            GradientStop { position: 0; color: tile.swatches.length > 0 ? tile.swatches[0].hex : "transparent" }
            GradientStop {
                position: 0.5
                color: tile.swatches.length > 2 ? tile.swatches[1].hex
                     : tile.swatches.length === 2 ? Qt.tint(tile.swatches[0].hex, "#80" + tile.swatches[1].hex.replace("#", ""))
                     : "transparent"
            }
            GradientStop {
                position: 1
                color: tile.swatches.length > 0 ? tile.swatches[tile.swatches.length - 1].hex : "transparent"
            }
        }
    }
}
