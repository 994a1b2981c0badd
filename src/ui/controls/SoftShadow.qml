import QtQuick
import Quenterbloom
import Quenterbloom.Native

// A soft drop shadow under a rounded shape of the item's size: `radius` is the blur radius,
// `offsetY` the downward offset. One painted picture, which the software renderer draws too.
SoftShadowItem {
    color: Theme.shadow
}
