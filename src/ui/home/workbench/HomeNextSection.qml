import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The home page's "Next" block: the template library for full themes, the Style Studio for refinement.
ProgressSummarySection {
    id: next
    required property QtObject appModel

    title: presenter.texts.nextTitle ?? ""
    copy: presenter.texts.nextCopy ?? ""
    items: presenter.progressItems
    onSelected: destination => presenter.openDestination(destination)

    HomeWorkbenchPresenter {
        id: presenter
        appModel: next.appModel
    }
}
