import QtQuick
import Quenterbloom

// A swatch of the home stage's recent-colour strip.
SwatchButton {
    dotSize: 24
    dotOutlineWidth: 1
    dotShadowOpacity: 0.1
    dotShadowRadius: 4
    dotShadowOffset: 1
    ringSize: 30
    ringWidth: 1.6
}
