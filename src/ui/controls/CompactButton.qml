import QtQuick
import Quenterbloom

// The small secondary button of the header, dialogs and panels.
StyledButton {
    property color fill: Theme.surfaceTop
    labelPixelSize: 13
    labelWeight: Font.Medium
    labelColor: Theme.ink
    horizontalPadding: 12
    verticalPadding: 8
    capsule: true
    restingFill: Theme.faded(fill, 0.94)
    pressedFill: Theme.faded(fill, 0.82)
    restingOutline: Theme.faded(Theme.lineStrong, 0.64)
    shadowColor: Theme.faded(Theme.shadow, 0.08)
    shadowRadius: 5
    shadowOffset: 2
    pressedScale: 0.99
}
