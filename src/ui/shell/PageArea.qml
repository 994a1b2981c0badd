import QtQuick
import Quenterbloom

// The current page: home straight on the window background, every other page in the page card.
// Pages whose views have not been built yet show a placeholder with their title.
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
        PlaceholderPage {
            objectName: "page.home"
            title: area.shell.currentPageTitle
            detail: area.shell.placeholderDetail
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
        id: placeholderPage
        PlaceholderPage {
            objectName: "page." + area.shell.currentPage
            title: area.shell.currentPageTitle
            detail: area.shell.placeholderDetail
        }
    }

    Component {
        id: cardedPage
        PageCard {
            objectName: "pageCard"
            Loader {
                anchors.fill: parent
                sourceComponent: area.shell.currentPage === "styleStudio" ? styleStudioPage : placeholderPage
            }
        }
    }
}
