import QtQuick
import Quenterbloom

// The inset surface every Style Studio section sits on; the section's column goes inside, padded.
Item {
    id: surface
    property real padding: 14
    default property alias content: column.data
    property alias spacing: column.spacing

    implicitWidth: 368
    implicitHeight: column.implicitHeight + 2 * padding

    SurfaceBackground {
        anchors.fill: parent
        cornerRadius: 22
        prominence: "inset"
    }
    Column {
        id: column
        x: surface.padding
        y: surface.padding
        width: surface.width - 2 * surface.padding
        spacing: 14
    }
}
