import QtQuick
import Quenterbloom

CapsuleChip {
    fillOpacity: 0.14
}
