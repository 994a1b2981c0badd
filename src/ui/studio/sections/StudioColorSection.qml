import QtQuick
import Quenterbloom

// Stand-in until the section is built; the page lays it out at its implicit height.
Item {
    required property QtObject appModel
    implicitHeight: 0
}
