import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The library's left column: header, filter bar and the theme sections.
Item {
    id: sidebar
    required property QtObject presenter

    Column {
        id: top
        width: parent.width
        spacing: 14

        Column {
            objectName: "templateLibraryHeader"
            x: 20
            width: parent.width - 40
            topPadding: 20
            spacing: 4
            Text {
                Accessible.role: Accessible.Heading
                textFormat: Text.PlainText
                width: parent.width
                text: sidebar.presenter.libraryTitle
                font.family: Theme.typography.pageTitle.family
                font.pixelSize: Theme.typography.pageTitle.pixelSize
                font.weight: Theme.typography.pageTitle.weight
                font.letterSpacing: -0.35
                elide: Text.ElideRight
                color: Theme.ink
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: sidebar.presenter.librarySubtitle
                wrapMode: Text.Wrap
                font: Theme.typography.body
                color: Theme.inkSoft
            }
            // A paragraph of its own, set apart from the subtitle above it.
            Text {
                textFormat: Text.PlainText
                objectName: "templateLibraryDescription"
                width: parent.width
                topPadding: 6
                text: sidebar.presenter.libraryDescription
                wrapMode: Text.Wrap
                font: Theme.typography.detail
                lineHeightMode: Text.FixedHeight
                lineHeight: Math.ceil(font.pixelSize * 1.25) + 4
                color: Theme.faded(Theme.inkSoft, 0.94)
            }
        }

        Column {
            objectName: "templateFilterBar"
            KeyGroup.isGroup: true
            x: 14
            width: parent.width - 28
            topPadding: 1
            bottomPadding: 1
            spacing: 6
            // By count: choosing a filter changes the buttons, not how many, so they (and the
            // keyboard focus on one) stay.
            Repeater {
                model: sidebar.presenter.filterRows.length
                Row {
                    id: filterRow
                    required property int index
                    spacing: 7
                    Repeater {
                        model: sidebar.presenter.filterRows[filterRow.index].length
                        TemplateFilterButton {
                            required property int index
                            readonly property var modelData: sidebar.presenter.filterRows[filterRow.index][index]
                            objectName: "templateFilter." + modelData.id
                            title: modelData.title
                            selected: modelData.selected
                            KeyGroup.isCurrent: selected
                            onClicked: sidebar.presenter.selectThemeFilter(modelData.id)
                        }
                    }
                }
            }
        }
    }

    ListView {
        id: sectionList
        objectName: "templateSectionList"
        KeyGroup.isGroup: true
        // Room around the rows for the focus ring of the row at an edge, which the clip would cut.
        readonly property real ringRoom: Theme.focusRingGap + Theme.focusRingWidth
        anchors.top: top.bottom
        anchors.topMargin: 14 - ringRoom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10 // clear of the rounded corners
        x: 14 - ringRoom
        width: parent.width - 28 + 2 * ringRoom
        clip: true
        spacing: 16
        boundsBehavior: Flickable.StopAtBounds
        header: Item { height: sectionList.ringRoom }
        footer: Item { height: 4 }
        model: sidebar.presenter.sections
        delegate: Column {
            id: section
            required property var modelData
            x: sectionList.ringRoom
            width: sectionList.width - 2 * sectionList.ringRoom
            spacing: 8
            SectionHeader {
                x: 2
                width: parent.width - 4
                title: section.modelData.title
                detailText: section.modelData.count
                caption: section.modelData.caption
                showsRule: true
            }
            Column {
                width: parent.width
                spacing: 10
                Repeater {
                    model: section.modelData.themes
                    EmojiThemeRow {
                        required property var modelData
                        objectName: "templateThemeRow." + modelData.id
                        width: parent.width
                        title: modelData.title
                        subtitle: modelData.subtitle
                        selected: modelData.id === sidebar.presenter.highlightedThemeID
                        KeyGroup.isCurrent: selected
                        representativePath: modelData.representativePath
                        onClicked: sidebar.presenter.selectTheme(modelData.id)
                    }
                }
            }
        }
    }
}
