import QtQuick
import Quenterbloom

// The short text button of the favourites rows and cards: one line at its full width, no shadow.
StyledButton {
    property color fill: Theme.faded(Theme.blushSoft, 0.42)
    labelPixelSize: 11
    labelWeight: Font.Medium
    labelColor: Theme.ink
    horizontalPadding: 10
    verticalPadding: 6
    capsule: true
    restingFill: Theme.faded(fill, 0.9)
    pressedFill: Theme.faded(fill, 0.72)
    restingOutline: Theme.faded(Theme.lineSoft, 0.78)
    shadowColor: "transparent"
    shadowRadius: 0
    shadowOffset: 0
    pressedScale: 0.99
}
