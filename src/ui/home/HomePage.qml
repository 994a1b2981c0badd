import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The home page: the stage card above the workbench card, wide or stacked by the page's width. When
// the window is too low for both, the page scrolls rather than squeezing the workbench away.
Item {
    id: page
    required property QtObject appModel
    required property QtObject shell

    readonly property bool isCompact: presenter.isCompact(width)
    readonly property real sidePanelWidth: presenter.sidePanelWidth(width)
    readonly property real cardGap: presenter.cardGap(width)
    readonly property real minimumPaletteHeight: 260

    HomePagePresenter {
        id: presenter
        appModel: page.appModel
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: contentHeight > height

        Item {
            id: content
            width: scroller.width
            height: Math.max(scroller.height, previewCard.height + page.cardGap + page.minimumPaletteHeight + 20)

            HomePreviewCard {
                id: previewCard
                objectName: "homePreviewCard"
                x: 10
                y: 10
                width: content.width - 20
                height: implicitHeight
                appModel: page.appModel
                shell: page.shell
                presenter: presenter
                isCompact: page.isCompact
                sidePanelWidth: page.sidePanelWidth
                // Faded out while wholly scrolled out of sight: see isInSight.
                opacity: presenter.isInSight(y, height, scroller.contentY, scroller.height) ? 1 : 0
            }
            HomePaletteCard {
                objectName: "homePaletteCard"
                x: 10
                y: previewCard.y + previewCard.height + page.cardGap
                width: content.width - 20
                height: content.height - y - 10
                appModel: page.appModel
                isCompact: page.isCompact
                sidePanelWidth: page.sidePanelWidth
                buildsOutOfSight: page.shell.hasWindowContentAppeared
                opacity: presenter.isInSight(y, height, scroller.contentY, scroller.height) ? 1 : 0
            }
        }
    }
}
