import QtQuick
import Quenterbloom

// The template library's quiet capsule: no shadow, no scaling.
StyledButton {
    labelPixelSize: 13
    labelWeight: Font.Medium
    labelColor: Theme.ink
    horizontalPadding: 12
    verticalPadding: 8
    capsule: true
    restingFill: Theme.faded(Theme.surfaceTop, 0.86)
    pressedFill: Theme.faded(Theme.surfaceTop, 0.72)
    restingOutline: Theme.faded(Theme.lineStrong, 0.58)
    shadowColor: "transparent"
    shadowRadius: 0
    shadowOffset: 0
    pressedScale: 1
}
