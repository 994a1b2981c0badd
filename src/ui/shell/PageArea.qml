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

    Component {
        id: cardedPage
        PageCard {
            objectName: "pageCard"
            // A page is made anew each time it is shown.
            Loader {
                anchors.fill: parent
                sourceComponent: ({
                    templates: templatesPage,
                    styleStudio: styleStudioPage,
                    favorites: favoritesPage,
                    myAssets: myAssetsPage
                })[area.shell.currentPage] ?? null
            }
        }
    }

    Component {
        id: templatesPage
        TemplateLibraryPage {
            objectName: "page.templates"
            appModel: area.appModel
        }
    }
    Component {
        id: styleStudioPage
        StyleStudioPage {
            objectName: "page.styleStudio"
            appModel: area.appModel
        }
    }
    Component {
        id: favoritesPage
        FavoritesPage {
            objectName: "page.favorites"
            appModel: area.appModel
        }
    }
    Component {
        id: myAssetsPage
        MyAssetsPage {
            objectName: "page.myAssets"
            appModel: area.appModel
        }
    }
}
