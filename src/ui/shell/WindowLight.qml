import QtQuick
import QtQuick.Shapes
import Quenterbloom

// One round window light; its title is its tooltip and accessible name. Like the window buttons of
// the title bar it stays out of the Tab order (Escape closes a dialog, and the window manager's keys
// minimise and zoom), unless the dialog has nothing else Tab could reach. Drawn as a path: a dialog scaled down to fit a small window scales it too, and
// the software renderer draws a scaled round Rectangle from four corner pieces that part at the
// centre.
Item {
    id: light
    property string title
    property color color
    property bool isTabStop: false
    signal clicked

    width: 13
    height: 13

    Shape {
        anchors.fill: parent
        ShapePath {
            fillColor: light.color
            strokeColor: Qt.rgba(0, 0, 0, 0.1)
            strokeWidth: 0.6
            // The outline lies inside the 13-point square, as a Rectangle's border does.
            PathAngleArc {
                centerX: light.width / 2
                centerY: light.height / 2
                radiusX: light.width / 2 - 0.3
                radiusY: light.height / 2 - 0.3
                startAngle: 0
                sweepAngle: 360
            }
        }
    }

    HoverToolTip {
        shown: area.containsMouse
        text: title
    }

    PressArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        activeFocusOnTab: light.isTabStop
        focusRadius: width / 2
        accessibleName: light.title
        onClicked: light.clicked()
    }
}
