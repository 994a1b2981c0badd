import QtQuick
import Quenterbloom

// Stand-in until the painted gradient fill lands: the gradient's first colour.
Rectangle {
    property var configuration: ({})
    property string kind: "general"
    property real cornerRadius: 0
    radius: cornerRadius
    color: configuration.swatches && configuration.swatches.length > 0 ? configuration.swatches[0].hex : "transparent"
}
