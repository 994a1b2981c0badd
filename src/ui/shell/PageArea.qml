import QtQuick
import Quenterbloom

// The current page: home straight on the window background, every other page in the page card.
Item {
    id: area
    required property QtObject appModel
    required property QtObject shell

    Loader {
        anchors.fill: parent
        sourceComponent: area.shell.isHome ? homePage : cardedPage
    }

    Component {
        id: homePage
        HomePage {
            objectName: "page.home"
            appModel: area.appModel
            shell: area.shell
        }
    }

    // The other pages are named by file, not declared here: start-up then reads none of them, and a
    // page's QML is read the first time it is shown.
    readonly property var pageFiles: ({
        templates: "../templates/TemplateLibraryPage.qml",
        styleStudio: "../studio/StyleStudioPage.qml",
        favorites: "../favorites/FavoritesPage.qml",
        myAssets: "../assets/MyAssetsPage.qml"
    })

    Component {
        id: cardedPage
        PageCard {
            objectName: "pageCard"
            // A page is made anew each time it is shown.
            Loader {
                id: page
                anchors.fill: parent
                readonly property string name: area.shell.currentPage
                onNameChanged: show()
                Component.onCompleted: show()
                function show() {
                    const file = area.pageFiles[name]
                    if (file)
                        setSource(Qt.resolvedUrl(file), { objectName: "page." + name, appModel: area.appModel })
                    else
                        source = ""
                }
            }
        }
    }
}
