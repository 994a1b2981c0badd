import QtQuick
import Quenterbloom

// The main action of a panel or dialog.
StyledButton {
    property color color: Theme.ctaTop
    labelPixelSize: 14
    labelWeight: Font.DemiBold
    labelColor: Theme.ctaInk
    horizontalPadding: 16
    verticalPadding: 10
    capsule: true
    restingFill: Theme.faded(color, 0.88)
    pressedFill: Theme.faded(color, 0.8)
    restingOutline: Theme.faded(Theme.innerHighlight, 0.72)
    shadowColor: Theme.faded(color, 0.12)
    shadowRadius: 7
    shadowOffset: 3
    pressedScale: 0.985
}
