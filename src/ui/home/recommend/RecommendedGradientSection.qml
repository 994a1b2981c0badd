import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The built-in linear or diffuse gradients on their panel: a header with the count shown, the
// category chips and a scrolling row of template cards.
Item {
    id: section
    required property QtObject appModel
    property color accent: Theme.blush
    property bool diffuse: false
    readonly property QtObject workbench: appModel.homeWorkbench
    readonly property var categories: diffuse ? workbench.diffuseTemplateCategories : workbench.linearTemplateCategories
    readonly property var templates: diffuse ? workbench.diffuseTemplates : workbench.linearTemplates

    implicitHeight: column.implicitHeight + 24

    Rectangle {
        anchors.fill: parent
        radius: 20
        border.width: 1
        border.color: Theme.faded(section.accent, 0.14)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(section.accent, 0.1) }
            GradientStop { position: 0.5; color: Theme.faded(Theme.surfaceTop, 0.88) }
            GradientStop { position: 1; color: Theme.faded(Theme.surfaceBottom, 0.76) }
        }
    }
    Column {
        id: column
        x: 12
        y: 12
        width: section.width - 24
        spacing: 10
        SectionHeader {
            objectName: "templateHeader"
            width: parent.width
            title: RecommendationLook.sectionTitle(section.appModel.usesChinese, section.diffuse ? "diffuse" : "linear")
            detailText: RecommendationLook.countText(section.categories)
            showsRule: true
        }
        Flickable {
            width: parent.width
            height: chips.implicitHeight + 2
            contentWidth: chips.implicitWidth
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width
            clip: true
            Row {
                id: chips
                KeyGroup.isGroup: true
                y: 1
                spacing: 8
                Repeater {
                    model: section.categories
                    HomeCategoryChip {
                        objectName: "templateCategory_" + modelData.id
                        required property var modelData
                        title: modelData.title
                        count: modelData.count
                        isSelected: modelData.isSelected
                        onClicked: section.diffuse ? section.workbench.selectDiffuseCategory(modelData.id)
                                                   : section.workbench.selectLinearCategory(modelData.id)
                    }
                }
            }
        }
        Flickable {
            width: parent.width
            height: cards.implicitHeight + 4
            contentWidth: cards.implicitWidth
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width
            clip: true
            Row {
                id: cards
                KeyGroup.isGroup: true
                y: 2
                spacing: 10
                Repeater {
                    model: section.templates
                    GradientTemplateCard {
                        objectName: "templateCard_" + modelData.id
                        required property var modelData
                        appModel: section.appModel
                        entry: modelData
                        diffuse: section.diffuse
                        onClicked: section.diffuse ? section.workbench.applyDiffuseTemplate(modelData.id)
                                                   : section.workbench.applyLinearTemplate(modelData.id)
                    }
                }
            }
        }
    }
}
