import QtQuick
import Quenterbloom

// The chips naming the current style; `decorationOpacity` tells the page's list from the canvas's.
Flow {
    id: chips
    required property var entries
    required property color accentColor
    property real decorationOpacity: 0.24

    spacing: 8
    Repeater {
        model: chips.entries
        StyleStatusChip {
            required property var modelData
            required property int index
            objectName: "statusChip." + index
            width: Math.min(Math.max(implicitWidth, 118), Math.max(chips.width, 118))
            title: modelData.title
            tint: modelData.kind === "base" ? chips.accentColor
                : modelData.kind === "shape" ? Theme.faded(Theme.surfaceBottom, 0.82)
                : Theme.faded(Theme.mist, chips.decorationOpacity)
        }
    }
}
