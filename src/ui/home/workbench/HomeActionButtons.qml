import QtQuick
import Quenterbloom
import Quenterbloom.Native

// The primary action (choose folders to apply, or to restore) and the restore toggle: side by side
// when both fit, one above the other otherwise.
Item {
    id: actions
    required property QtObject appModel
    property real spacing: 10

    readonly property bool sideBySide: WorkbenchGeometry.fitsSideBySide(primary.implicitWidth, toggle.implicitWidth,
                                                                       spacing, width)
    implicitWidth: primary.implicitWidth + spacing + toggle.implicitWidth
    implicitHeight: sideBySide ? Math.max(primary.implicitHeight, toggle.implicitHeight)
                               : primary.implicitHeight + spacing + toggle.implicitHeight

    HomeWorkbenchPresenter {
        id: presenter
        appModel: actions.appModel
    }

    WorkbenchActionButton {
        id: primary
        objectName: "primaryActionButton"
        width: actions.sideBySide ? (actions.width - actions.spacing) / 2 : actions.width
        height: actions.sideBySide ? actions.height : implicitHeight
        prominence: "primary"
        accent: presenter.accent
        symbol: "folder.badge.plus"
        title: presenter.texts.primaryTitle ?? ""
        detail: presenter.texts.primaryDetail ?? ""
        onClicked: presenter.runPrimaryAction()
    }
    WorkbenchActionButton {
        id: toggle
        objectName: "modeToggleButton"
        x: actions.sideBySide ? primary.width + actions.spacing : 0
        y: actions.sideBySide ? 0 : primary.height + actions.spacing
        width: primary.width
        height: actions.sideBySide ? actions.height : implicitHeight
        prominence: "secondary"
        accent: presenter.accent
        symbol: presenter.texts.toggleSymbol ?? ""
        title: presenter.texts.toggleTitle ?? ""
        detail: presenter.texts.toggleDetail ?? ""
        accessibleName: presenter.texts.toggleName ?? ""
        isToggle: true
        isOn: presenter.isRestoreMode
        onClicked: presenter.toggleMode()
    }
}
