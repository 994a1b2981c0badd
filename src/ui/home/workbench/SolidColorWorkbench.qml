import QtQuick

// Stand-in for the solid-colour tools; the workbench card sizes itself by implicitHeight.
Item {
    required property QtObject appModel
    implicitHeight: 120
}
