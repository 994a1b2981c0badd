/*
 * Turns the app model's state into the texts, colours and pictures the home page binds to. The
 * getters keep no results: they read the model on each call, and `changed` tells the bindings to
 * read again. setAppModel swaps the model and forwards the workbench's and the recent colours'
 * signals to that one signal. Without a model the plain texts come out in English and worded for
 * colour mode, while the picture, the swatches and the colour chip are empty.
 */
#include "ui/home/HomePagePresenter.h"

#include "appmodel/AppModel.h"
#include "ui/home/HomePageLayout.h"
#include "ui/home/workbench/HomeWorkbenchTexts.h"

namespace qb {

HomePagePresenter::HomePagePresenter(QObject* parent)
    : QObject(parent) {}

QObject* HomePagePresenter::appModelObject() const {
    return m_model.data();
}

void HomePagePresenter::setAppModel(QObject* model) {
    // An object that is not an AppModel casts to null, so setting one has the same effect as
    // clearing the model.
    auto* appModel = qobject_cast<AppModel*>(model);
    if (appModel == m_model) {
        return;
    }
    // The old model's signals are cut through the stored handles; left connected, a model no
    // longer shown would still make every binding re-read. A handle whose sender has already been
    // destroyed does no harm here.
    for (const QMetaObject::Connection& connection : m_connections) {
        disconnect(connection);
    }
    m_connections.clear();
    // Stored before the signals go out, because bindings may re-read the getters at once and must
    // find the new model.
    m_model = appModel;
    if (appModel) {
        const auto notify = [this] { Q_EMIT changed(); };
        // The workbench state passes on the model's derived-state changes.
        m_connections = {
            connect(appModel->homeWorkbench(), &HomeWorkbenchState::changed, this, notify),
            connect(&appModel->collections(), &SavedCollections::recentUsedSwatchesChanged, this, notify),
        };
    }
    Q_EMIT appModelChanged();
    // The values depend on which model is set, so they are announced as changed here without
    // waiting for the new model's first signal. This also covers a model set to null.
    Q_EMIT changed();
}

bool HomePagePresenter::isCompact(double width) {
    return homepagelayout::isCompact(width);
}

double HomePagePresenter::sidePanelWidth(double width) {
    return homepagelayout::sidePanelWidth(width);
}

double HomePagePresenter::cardGap(double width) {
    return homepagelayout::cardGap(width);
}

bool HomePagePresenter::isInSight(double top, double height, double viewTop, double viewHeight) {
    return homepagelayout::isInSight(top, height, viewTop, viewHeight);
}

bool HomePagePresenter::isRestore() const {
    // Without a model this is false, so callers fall through to their colour-mode answer.
    return m_model && m_model->workspace().mode() == ActionMode::restore;
}

QString HomePagePresenter::text(const char16_t* chinese, const char16_t* english) const {
    // English is the fallback while no model is set. Both strings must be null-terminated, as
    // fromUtf16 is given no length.
    const bool chineseInForce = m_model && m_model->usesChinese();
    return QString::fromUtf16(chineseInForce ? chinese : english);
}

QString HomePagePresenter::stageTitle() const {
    return text(u"应用舞台", u"Application Stage");
}

QString HomePagePresenter::stageHint() const {
    // Restore is tested before the gradient, so an active gradient does not alter the hint in
    // restore mode. stageModeLabel and stageImageIdentity use the same order and have to stay in
    // step with it.
    if (isRestore()) {
        return text(u"拖入或点按舞台即可恢复，支持单个与批量。",
                    u"Drop folders or click the stage to restore. Single and batch are both supported.");
    }
    if (m_model && m_model->isHomeGradientActive()) {
        return text(
            u"拖入或点按舞台即可应用当前渐变，支持单个与批量。",
            u"Drop folders or click the stage to apply the current gradient. Single and batch are both "
            u"supported.");
    }
    return text(u"拖入或点按舞台即可应用，支持单个与批量。",
                u"Drop folders or click the stage to apply. Single and batch are both supported.");
}

QString HomePagePresenter::stageModeLabel() const {
    if (isRestore()) {
        return text(u"恢复模式", u"Restore");
    }
    if (m_model && m_model->isHomeGradientActive()) {
        return text(u"当前渐变", u"Current Gradient");
    }
    return text(u"当前颜色", u"Current Color");
}

QString HomePagePresenter::stageModeSymbol() const {
    return isRestore() ? QStringLiteral("arrow.uturn.backward.circle") : QStringLiteral("drop.fill");
}

QString HomePagePresenter::stageImageIdentity() const {
    if (!m_model) {
        return {};
    }
    if (isRestore()) {
        return QStringLiteral("home-restore");
    }
    if (m_model->isHomeGradientActive()) {
        // The prefix keeps the kinds of picture apart, and the preview key tells one gradient from
        // another.
        return QStringLiteral("home-gradient-") + m_model->homeWorkbench()->effectiveGradientPreviewKey();
    }
    // Upper case makes the spelling of the hex irrelevant: ab12cd and AB12CD give one identity, so
    // the stage does not take them for two pictures.
    return QStringLiteral("home-solid-") + m_model->home().homeSwatch().hex.toUpper();
}

bool HomePagePresenter::stagePrefersInteractiveResolution() const {
    // An active gradient is not enough: without a draft the answer is false, and stageImage passes
    // that on to the icon request.
    return m_model && m_model->isHomeGradientActive() && m_model->homeWorkbench()->hasDraft();
}

QImage HomePagePresenter::stageImage() const {
    if (!m_model) {
        return {};
    }
    if (m_model->isHomeGradientActive()) {
        // Picture, identity and chip text all draw on the workbench's effective gradient, so they
        // describe the same one.
        return m_model->homePreviewIcon(m_model->homeWorkbench()->effectiveGradient(),
                                        stagePrefersInteractiveResolution());
    }
    return m_model->previewIcon();
}

QVariantList HomePagePresenter::quickSwatches() const {
    if (!m_model) {
        return {};
    }
    // mid takes a shorter list whole, so three recent colours simply give three entries.
    QList<ColorSwatch> swatches = m_model->collections().recentUsedSwatches().mid(0, kQuickSwatchLimit);
    // The home colour stands in when nothing has been used yet, so with a model the strip has at
    // least one entry.
    if (swatches.isEmpty()) {
        swatches.append(m_model->home().homeSwatch());
    }
    const ColorSwatch selected = m_model->homeWorkbench()->activeSwatch();
    const AppLanguage& language = m_model->context().language;
    QVariantList entries;
    for (const ColorSwatch& swatch : swatches) {
        // The keys are what the views look up by name, so renaming one here means renaming it
        // there. The mark uses the swatch's own equality; equal swatches in the list would each be
        // marked.
        entries.append(QVariantMap{{QStringLiteral("name"), swatch.name},
                                   {QStringLiteral("displayName"), language.localizedSwatchName(swatch)},
                                   {QStringLiteral("hex"), swatch.hex},
                                   {QStringLiteral("isSelected"), swatch == selected}});
    }
    return entries;
}

QString HomePagePresenter::overviewTitle() const {
    return text(u"主页换色", u"Home Color");
}

QString HomePagePresenter::overviewCaption() const {
    return text(u"先在主页定下底色，再按需去模板馆或样式页。",
                u"Set the base tone on Home first, then continue in Templates or Style Studio.");
}

QString HomePagePresenter::colorChipTitle() const {
    if (!m_model) {
        return {};
    }
    if (m_model->isHomeGradientActive()) {
        return m_model->homeWorkbench()->effectiveGradient().localizedBadgeText(m_model->context().language);
    }
    return m_model->selectedBadgeText();
}

QColor HomePagePresenter::colorChipTint() const {
    if (!m_model) {
        // A default QColor is invalid, which distinguishes "no model" from a real black.
        return {};
    }
    return m_model->isHomeGradientActive() ? m_model->homeWorkbench()->accentColor()
                                           : m_model->selectedColor();
}

QString HomePagePresenter::modeChipTitle() const {
    return isRestore() ? text(u"恢复模式", u"Restore Mode") : text(u"上色模式", u"Color Mode");
}

QString HomePagePresenter::modeChipTint() const {
    // Restore and an active gradient share one tint; a solid colour, or no model, gives the other.
    const bool champagne = isRestore() || (m_model && m_model->isHomeGradientActive());
    return champagne ? QStringLiteral("champagneSoft") : QStringLiteral("blushSoft");
}

QString HomePagePresenter::primaryActionTitle() const {
    // The wording depends on language and mode together and comes from workbenchtexts, which needs
    // the model's language. With no model the title is therefore empty instead of English.
    return m_model
               ? workbenchtexts::primaryActionTitle(m_model->context().language, m_model->workspace().mode())
               : QString();
}

QString HomePagePresenter::modeToggleTitle() const {
    return m_model ? workbenchtexts::modeToggleTitle(m_model->context().language, m_model->workspace().mode())
                   : QString();
}

QString HomePagePresenter::safetyCopy() const {
    return isRestore() ? text(u"只移除自定义图标，不移动、不改名、不改文件内容。",
                              u"Only the custom icon is removed. Folder names, locations, and contents stay "
                              u"untouched.")
                       : text(u"只修改自定义图标，不移动、不改名、不改文件内容。",
                              u"Only the custom icon is changed. Folder names, locations, and contents stay "
                              u"untouched.");
}

QString HomePagePresenter::safetySymbol() const {
    return isRestore() ? QStringLiteral("arrow.uturn.backward.circle") : QStringLiteral("checkmark.shield");
}

} // namespace qb
