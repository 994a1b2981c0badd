import QtQuick

// Stand-in for the side column's support content (colour references, recent folders, refresh tip).
Column {
    required property QtObject appModel
    spacing: 12
}
