import QtQuick

// Stand-in for the gradient card's content; the workbench card sizes itself by implicitHeight.
Item {
    required property QtObject appModel
    implicitHeight: 160
}
