import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The favourites page: saved kits, favourite themes and icons, recently applied items and saved
// colours, in three sections chosen with the counter cards. Only the section area scrolls.
Item {
    id: page
    required property QtObject appModel

    FavoritesPresenter {
        id: favoritesPresenter
        appModel: page.appModel
    }

    readonly property var headGroups: favoritesPresenter.groups.filter(g => g.key === "customStyles")
    readonly property var sectionGroups: favoritesPresenter.groups.filter(g => g.key !== "customStyles")
    readonly property bool isEmpty: favoritesPresenter.emptyState.title !== undefined

    Column {
        id: head
        x: 18
        y: 18
        width: parent.width - 36
        spacing: 18

        PageIntro {
            width: parent.width
            eyebrow: favoritesPresenter.texts.eyebrow || ""
            title: favoritesPresenter.texts.title || ""
            copy: favoritesPresenter.texts.copy || ""
        }
        FavoritesRefreshHintStrip {
            objectName: "favoritesHintStrip"
            width: parent.width
            copy: favoritesPresenter.texts.refreshHint || ""
        }
        Item {
            id: counters
            KeyGroup.isGroup: true
            readonly property real spacing: 12
            readonly property real cardWidth: (width - 2 * spacing) / 3
            width: parent.width
            height: Math.max(savedCard.implicitHeight, colorsCard.implicitHeight, recentCard.implicitHeight)
            FavoriteStatCard {
                id: savedCard
                objectName: "favoritesStat.favorites"
                x: 0 * (counters.cardWidth + counters.spacing)
                width: counters.cardWidth
                height: counters.height
                stat: favoritesPresenter.statCards[0]
                onClicked: favoritesPresenter.selectSection("favorites")
            }
            FavoriteStatCard {
                id: colorsCard
                objectName: "favoritesStat.colors"
                x: 1 * (counters.cardWidth + counters.spacing)
                width: counters.cardWidth
                height: counters.height
                stat: favoritesPresenter.statCards[1]
                onClicked: favoritesPresenter.selectSection("colors")
            }
            FavoriteStatCard {
                id: recentCard
                objectName: "favoritesStat.recent"
                x: 2 * (counters.cardWidth + counters.spacing)
                width: counters.cardWidth
                height: counters.height
                stat: favoritesPresenter.statCards[2]
                onClicked: favoritesPresenter.selectSection("recent")
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "favoritesScroll"
        // Room around the cards for the focus ring of a control at an edge, which the clip would cut.
        readonly property real ringRoom: Theme.focusRingGap + Theme.focusRingWidth
        x: 18 - ringRoom
        y: head.y + head.height + 18 - ringRoom
        width: parent.width - 36 + 2 * ringRoom
        height: parent.height - y - 18
        clip: true
        contentWidth: width
        contentHeight: body.height + 2 * ringRoom
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            x: scroller.ringRoom
            y: scroller.ringRoom
            width: scroller.width - 2 * scroller.ringRoom
            spacing: 16

            Repeater {
                model: page.headGroups
                delegate: FavoritesGroup {
                    required property var modelData
                    width: body.width
                    presenter: favoritesPresenter
                    groupData: modelData
                }
            }
            Column {
                width: parent.width
                spacing: page.appModel.selectedFavoritesSection === "colors" ? 16 : 14

                RecentUsageScopeNote {
                    objectName: "favoritesScopeNote"
                    visible: favoritesPresenter.showsScopeNote
                    width: parent.width
                    text: favoritesPresenter.texts.scopeNote || ""
                }
                Repeater {
                    model: page.sectionGroups
                    delegate: FavoritesGroup {
                        required property var modelData
                        width: body.width
                        presenter: favoritesPresenter
                        groupData: modelData
                    }
                }
                EmptyFavoritesState {
                    objectName: "favoritesEmptyState"
                    visible: page.isEmpty
                    width: parent.width
                    title: favoritesPresenter.emptyState.title || ""
                    copy: favoritesPresenter.emptyState.copy || ""
                    actionTitle: favoritesPresenter.emptyState.actionTitle || ""
                    onActionRequested: favoritesPresenter.runEmptyStateAction()
                }
            }
        }
    }
    ScrollHintOverlay {
        objectName: "favoritesScrollHint"
        anchors.fill: scroller
        anchors.leftMargin: scroller.ringRoom
        anchors.rightMargin: scroller.ringRoom
        cornerRadius: 26
        flickable: scroller
    }
}
