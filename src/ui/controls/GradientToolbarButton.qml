import QtQuick
import Quenterbloom

// A button of the home gradient toolbar: a rounded rectangle whose title never shrinks.
StyledButton {
    property color fill: Theme.surfaceTop
    property color stroke: Theme.lineStrong
    property color foreground: Theme.ink
    labelPixelSize: 12
    labelWeight: Font.DemiBold
    labelColor: foreground
    horizontalPadding: 12
    verticalPadding: 8
    capsule: false
    cornerRadius: 12
    restingFill: Theme.faded(fill, 0.96)
    pressedFill: Theme.faded(fill, 0.78)
    restingOutline: stroke
    pressedOutline: Theme.faded(stroke, 0.88)
    shadowColor: Theme.faded(Theme.shadow, 0.06)
    shadowRadius: 4
    shadowOffset: 1
    pressedScale: 0.99
}
