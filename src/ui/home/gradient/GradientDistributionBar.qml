import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The linear gradient as a 50-point bar with a handle on every boundary. Dragging a handle reports
// live moves to `session`'s draft and commits once at release; the arithmetic is DistributionBarTracking's.
Item {
    id: bar
    required property QtObject session

    implicitHeight: 50
    height: 50

    DistributionBarTracking {
        id: tracking
        objectName: "distributionTracking"
        configuration: bar.session.configuration
        width: bar.width
        onBoundaryUpdated: (index, location) => bar.session.updateDraftBoundary(index, location)
        onBoundaryCommitted: (index, location) => bar.session.commitBoundary(index, location)
    }

    Rectangle {
        anchors.fill: parent
        radius: 18
        color: Theme.faded(Theme.surfaceTop, 0.9)
    }
    GradientPreviewFill {
        objectName: "distributionFill"
        anchors.fill: parent
        anchors.margins: 1
        cornerRadius: 18
        configuration: bar.session.configuration
    }
    Repeater {
        model: tracking.handlePositions
        Item {
            objectName: "distributionHandle" + index
            required property var modelData
            required property int index
            x: modelData - width / 2
            y: (bar.height - height) / 2
            width: 28
            height: 46
            SoftShadow {
                anchors.centerIn: parent
                width: 11
                height: 36
                cornerRadius: 5.5
                radius: 5
                offsetY: 2
                color: Theme.faded(Theme.shadowBase, 0.08)
            }
            Rectangle {
                anchors.centerIn: parent
                width: 11
                height: 36
                radius: 5.5
                color: Qt.rgba(1, 1, 1, 0.92)
                border.width: 1
                border.color: Theme.faded(Theme.line, 0.9)
            }
        }
    }
    MouseArea {
        objectName: "distributionArea"
        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => tracking.press(mouse.x)
        onPositionChanged: mouse => tracking.move(mouse.x)
        onReleased: tracking.release()
        onCanceled: tracking.release()
    }
}
