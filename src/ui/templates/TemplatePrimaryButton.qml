import QtQuick
import Quenterbloom

// The template library's call-to-action capsule, tinted by `color`.
StyledButton {
    property color color: Theme.blush
    labelPixelSize: 14
    labelWeight: Font.DemiBold
    labelColor: Theme.ink
    horizontalPadding: 14
    verticalPadding: 10
    capsule: true
    restingFill: Theme.faded(color, 0.2)
    pressedFill: Theme.faded(color, 0.16)
    restingOutline: Theme.faded(color, 0.28)
    shadowColor: Theme.faded(color, 0.08)
    shadowRadius: 5
    shadowOffset: 2
    pressedScale: 0.985
}
