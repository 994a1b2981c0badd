import QtQuick
import Quenterbloom

// A swatch of the colour grids.
SwatchButton {
    dotSize: 32
    dotOutlineWidth: 1.2
    dotShadowOpacity: 0.12
    dotShadowRadius: 6
    dotShadowOffset: 2
    ringSize: 40
    ringWidth: 2
}
