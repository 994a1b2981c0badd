import QtQuick
import QtQuick.Window
import Quenterbloom
import Quenterbloom.Native

// Every control family on one page, for the interface tests and their window grabs.
Window {
    id: gallery
    required property QtObject appModel
    function t(chinese, english) { return appModel.usesChinese ? chinese : english }

    title: "Controls"
    color: Theme.paperBottom

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.paperTop }
            GradientStop { position: 1; color: Theme.paperBottom }
        }
    }

    component Panel: Item {
        id: panel
        property string title
        property string caption
        default property alias content: body.data
        width: 500
        height: body.childrenRect.height + header.height + 48
        SurfaceBackground {
            anchors.fill: parent
            cornerRadius: 24
            prominence: "panel"
        }
        SectionHeader {
            id: header
            x: 20; y: 18
            width: panel.width - 40
            title: panel.title
            caption: panel.caption
            showsRule: true
        }
        Item {
            id: body
            x: 20
            y: header.y + header.height + 14
            width: panel.width - 40
        }
    }

    Flow {
        x: 28; y: 28
        width: gallery.width - 56
        spacing: 22

        Panel {
            objectName: "gallery.surfaces"
            title: gallery.t("表面", "Surfaces")
            caption: gallery.t("四种层级：主视觉、面板、内嵌与侧栏。", "Four prominences: hero, panel, inset and rail.")
            Row {
                spacing: 18
                Repeater {
                    model: ["hero", "panel", "inset", "rail"]
                    Item {
                        width: 98; height: 84
                        SurfaceBackground {
                            anchors.fill: parent
                            cornerRadius: 18
                            prominence: modelData
                        }
                        Text {
                            anchors.centerIn: parent
                            text: modelData
                            font: Theme.typography.detail
                            color: Theme.inkSoft
                        }
                    }
                }
            }
        }

        Panel {
            objectName: "gallery.legacySurfaces"
            title: gallery.t("工作室旧版表面", "Studio legacy surfaces")
            Row {
                spacing: 18
                Repeater {
                    model: ["hero", "rail", "inset"]
                    Item {
                        width: 124; height: 100
                        StyleLegacySurfaceBackground {
                            anchors.fill: parent
                            cornerRadius: 20
                            prominence: modelData
                        }
                        StyleLegacyPanelHeader {
                            x: 14; y: 12
                            width: parent.width - 28
                            title: modelData
                            copy: gallery.t("贴纸与文字的编辑面板。", "Editor panel for stickers and labels.")
                        }
                    }
                }
            }
        }

        Panel {
            objectName: "gallery.typography"
            title: gallery.t("字体", "Typography")
            Column {
                spacing: 4
                Repeater {
                    model: ["overline", "appTitle", "heroTitle", "pageTitle", "panelTitle", "sectionTitle",
                            "cardTitle", "body", "detail"]
                    Text {
                        text: modelData + " · " + gallery.t("文件夹图标工作室", "Folder icon studio")
                        font: Theme.typography[modelData]
                        color: Theme.ink
                    }
                }
            }
        }

        Panel {
            objectName: "gallery.headers"
            title: gallery.t("标题与提示", "Headers and hints")
            Column {
                width: parent.width
                spacing: 14
                PageIntro {
                    width: parent.width
                    eyebrow: gallery.t("模板馆", "Template library")
                    title: gallery.t("为文件夹挑选风格", "Pick a look for your folders")
                    copy: gallery.t("选择一个模板，预览后一键应用到多个文件夹。",
                                    "Choose a template, preview it, and put it on many folders at once.")
                }
                SectionHeader {
                    width: parent.width
                    title: gallery.t("最近使用", "Recent colors")
                    detailText: "8"
                    showsRule: true
                }
                FolderRefreshHintStrip {
                    objectName: "gallery.hintStrip"
                    width: parent.width
                    copy: gallery.t("若桌面文件夹未即时刷新，请在桌面点选对应文件夹图标一次，文件管理器通常会完成显示更新。",
                                    "If a folder on the desktop does not refresh immediately, click the folder icon once and the file manager will usually update the display.")
                }
            }
        }

        Panel {
            objectName: "gallery.buttons"
            title: gallery.t("按钮", "Buttons")
            Column {
                spacing: 14
                Row {
                    spacing: 12
                    PrimaryButton { objectName: "gallery.primary"; title: gallery.t("应用到文件夹", "Apply to Folders") }
                    CompactButton { objectName: "gallery.compact"; title: gallery.t("返回", "Back"); symbol: "chevron.left" }
                    CompactButton { symbol: "ellipsis.circle"; implicitWidth: 36 }
                }
                Row {
                    spacing: 10
                    GradientToolbarButton { title: gallery.t("交换", "Swap"); symbol: "arrow.left.arrow.right" }
                    GradientToolbarButton { title: gallery.t("保存渐变", "Save Gradient"); symbol: "square.and.arrow.down" }
                    GradientToolbarButton {
                        title: gallery.t("删除", "Delete")
                        symbol: "trash"
                        fill: Theme.blushSoft
                        stroke: Theme.faded(Theme.blush, 0.4)
                        foreground: Theme.ink
                    }
                }
            }
        }

        Panel {
            objectName: "gallery.swatches"
            title: gallery.t("色板", "Swatches")
            Column {
                spacing: 14
                Row {
                    spacing: 8
                    Repeater {
                        model: ["#B67A94", "#B89E78", "#7FA7C9", "#8DBF8B", "#F2C14E", "not a colour"]
                        StageQuickSwatchButton {
                            objectName: "gallery.stageSwatch" + index
                            hex: modelData
                            displayName: "Swatch"
                            isSelected: index === 0
                        }
                    }
                }
                Row {
                    spacing: 6
                    Repeater {
                        model: ["#B67A94", "#B89E78", "#7FA7C9", "#8DBF8B", "#F2C14E", "xyz"]
                        CompactSwatchButton {
                            objectName: "gallery.compactSwatch" + index
                            hex: modelData
                            displayName: "Swatch"
                            isSelected: index === 1
                        }
                    }
                }
                ColorCardButtonLabel {
                    width: 260
                    color: "#7FA7C9"
                    hex: "#7FA7C9"
                    caption: SwatchLook.customCaption(gallery.appModel.usesChinese)
                }
            }
        }

        Panel {
            objectName: "gallery.chips"
            title: gallery.t("标签", "Chips and tags")
            Column {
                spacing: 12
                Row {
                    spacing: 8
                    InfoChip { title: gallery.t("已应用 12 个", "12 applied"); tint: Theme.blush }
                    InfoChip { title: gallery.t("渐变", "Gradient"); tint: Theme.champagne }
                    StyleStatusChip { title: gallery.t("未保存", "Unsaved"); tint: Theme.mist }
                }
                Row {
                    spacing: 8
                    FolderTag { title: gallery.t("文稿", "Documents"); tint: Theme.faded(Theme.blushSoft, 0.8) }
                    FolderTag { title: gallery.t("项目", "Projects"); tint: Theme.faded(Theme.champagneSoft, 0.8) }
                    FolderTag {
                        title: gallery.t("一个名字非常非常长的文件夹会被截断成一行", "A folder with a very long name that is cut to one line")
                        tint: Theme.veilStrong
                        maximumWidth: 200
                    }
                }
            }
        }

        Panel {
            objectName: "gallery.symbols"
            title: gallery.t("符号", "Symbols")
            Flow {
                width: parent.width
                spacing: 6
                Repeater {
                    model: Symbols.names()
                    SymbolText {
                        width: 26; height: 26
                        symbol: modelData
                        font.pixelSize: 20
                        color: Theme.inkSoft
                    }
                }
            }
        }
    }
}
