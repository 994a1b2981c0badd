/*
 * Joins the home workbench controls to the application model. Reads are computed afresh from the
 * model and its HomeWorkbenchState, and user actions are forwarded to one of the two; the
 * presenter itself holds just the model pointer and its connections. An action emits nothing here:
 * the change comes back through the signals that watch connects, and the single changed signal
 * makes the bound properties read again. A model has to be set first; until then the getters
 * return empty or default values and the actions do nothing.
 */
#include "ui/home/workbench/HomeWorkbenchPresenter.h"

#include "appmodel/AppModel.h"
#include "appmodel/folders/FolderBatchTexts.h"
#include "appmodel/home/HomeWorkbenchState.h"
#include "model/AppLanguage.h"
#include "ui/controls/SwatchLook.h"
#include "ui/home/workbench/HomeWorkbenchTexts.h"

#include <QAbstractItemModel>
#include <QJsonObject>
#include <algorithm>

namespace qb {
namespace {

constexpr int kStageQuickSwatchLimit = 8;

// Carries the stored name beside the localized one: the stored name and hex identify the swatch
// when an entry is handed back to applyWorkbenchSwatch, while displayName and helpText are for
// showing.
QVariantMap swatchEntry(const ColorSwatch& swatch, const AppLanguage& language) {
    const QString displayName = language.localizedSwatchName(swatch);
    return {{QStringLiteral("name"), swatch.name},
            {QStringLiteral("displayName"), displayName},
            {QStringLiteral("hex"), swatch.hex},
            {QStringLiteral("helpText"), SwatchLook::helpText(displayName, swatch.hex)}};
}

// Reads just the name and hex, so a whole swatchEntry map can be passed in. A missing key becomes
// an empty string.
ColorSwatch swatchFrom(const QVariantMap& value) {
    return ColorSwatch{value.value(QStringLiteral("name")).toString(),
                       value.value(QStringLiteral("hex")).toString()};
}

} // namespace

HomeWorkbenchPresenter::HomeWorkbenchPresenter(QObject* parent)
    : QObject(parent) {}

QObject* HomeWorkbenchPresenter::appModelObject() const {
    return m_model.data();
}

// An object that is no AppModel casts to null and so clears the current model. Setting the same
// model again returns before any signal, which keeps the connections from being made twice.
void HomeWorkbenchPresenter::setAppModel(QObject* model) {
    auto* appModel = qobject_cast<AppModel*>(model);
    if (appModel == m_model) {
        return;
    }
    // The old model may live on after the switch, and its signals would still reach this presenter
    // if they were not cut here. The const view keeps the loop from detaching the list.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections)) {
        disconnect(connection);
    }
    m_connections.clear();
    m_model = appModel;
    if (m_model) {
        watch(m_model);
    }
    // Both signals come after the pointer and the connections are in place, because a binding may
    // read the properties again during the emit and must find the new model.
    Q_EMIT appModelChanged();
    Q_EMIT changed();
}

// Connects the sources of change to the one changed signal and keeps the handles, so that
// setAppModel can undo exactly these connections. A source added here must go into m_connections
// too, or it would outlast a change of model.
void HomeWorkbenchPresenter::watch(AppModel* appModel) {
    // The workbench state passes on the model's derived-state changes, which the language, the mode
    // and the home colour and gradient all feed.
    m_connections << connect(appModel->homeWorkbench(), &HomeWorkbenchState::changed, this,
                             &HomeWorkbenchPresenter::changed);
    // Edits to these lists have to notify as well, since the quick swatches and the recent folder
    // count are read from the collections and the workspace.
    const QList<QAbstractItemModel*> lists{&appModel->collections().savedSwatchList(),
                                           &appModel->collections().recentUsedSwatchList(),
                                           &appModel->workspace().recentFolderList()};
    for (QAbstractItemModel* list : lists) {
        m_connections
            << connect(list, &QAbstractItemModel::dataChanged, this, &HomeWorkbenchPresenter::changed)
            << connect(list, &QAbstractItemModel::rowsInserted, this, &HomeWorkbenchPresenter::changed)
            << connect(list, &QAbstractItemModel::rowsRemoved, this, &HomeWorkbenchPresenter::changed)
            << connect(list, &QAbstractItemModel::modelReset, this, &HomeWorkbenchPresenter::changed);
    }
}

// Null without a model. Callers therefore test m_model or isGradientActive, which is false without
// a model, before they dereference the result.
HomeWorkbenchState* HomeWorkbenchPresenter::state() const {
    return m_model ? m_model->homeWorkbench() : nullptr;
}

QVariantMap HomeWorkbenchPresenter::texts() const {
    if (!m_model) {
        return {};
    }
    const AppLanguage& language = m_model->context().language;
    const ActionMode mode = m_model->workspace().mode();
    // Read once for the title, name and symbol of the save button, so the three agree within one
    // map.
    const bool saved = isCurrentHomeSwatchSaved();
    const auto t = [&](const char* chinese, const char* english) {
        return language.text(QString::fromUtf8(chinese), QString::fromUtf8(english));
    };
    return {
        {QStringLiteral("saveHint"), t("收藏后会同步到收藏页。", "Saved colors also appear in Favorites.")},
        {QStringLiteral("saveTitle"), workbenchtexts::saveButtonTitle(language, saved)},
        {QStringLiteral("saveName"), workbenchtexts::saveButtonName(language, saved)},
        {QStringLiteral("saveSymbol"), workbenchtexts::saveButtonSymbol(saved)},
        {QStringLiteral("eyedropperTitle"), t("取色器", "Eyedropper")},
        {QStringLiteral("eyedropperHelp"), t("取色时会暂时隐藏窗口，完成后自动回来。",
                                             "Quenterbloom hides while picking and returns automatically.")},
        {QStringLiteral("quickColorsTitle"), t("快速换色", "Quick Colors")},
        {QStringLiteral("recentColorsTitle"), t("最近使用", "Recent Colors")},
        {QStringLiteral("customColorHelp"), t("打开自定义颜色", "Open custom color")},
        {QStringLiteral("cardName"), workbenchtexts::selectedCardName(language, isGradientActive())},
        {QStringLiteral("cardCaption"), workbenchtexts::selectedCardCaption(language, isGradientActive())},
        {QStringLiteral("primaryTitle"), workbenchtexts::primaryActionTitle(language, mode)},
        {QStringLiteral("primaryDetail"), workbenchtexts::primaryActionDetail(language, mode)},
        {QStringLiteral("toggleTitle"), workbenchtexts::modeToggleTitle(language, mode)},
        {QStringLiteral("toggleName"), workbenchtexts::modeToggleName(language)},
        {QStringLiteral("toggleDetail"), workbenchtexts::modeToggleDetail(language, mode)},
        {QStringLiteral("toggleSymbol"), workbenchtexts::modeToggleSymbol(mode)},
        {QStringLiteral("recentTitle"), t("最近处理", "Recent")},
        {QStringLiteral("recentCount"), workbenchtexts::recentFolderCount(language, recentFolderCount())},
        {QStringLiteral("nextTitle"), t("继续扩展", "Next")},
        {QStringLiteral("nextCopy"),
         t("整套主题去模板馆，局部细调去样式页。",
           "Go to Templates for full themes, or Style Studio for detailed refinement.")},
    };
}

QVariantList HomeWorkbenchPresenter::modeTiles() const {
    if (!m_model) {
        return {};
    }
    QVariantList tiles;
    for (const workbenchtexts::ModeTile& tile : workbenchtexts::modeTiles(m_model->context().language)) {
        // Compares two truths, so one line serves both tiles: with the gradient off, "solid" gives
        // false == false and is selected, while "gradient" gives true == false and is not.
        const bool selected = (tile.key == QStringLiteral("gradient")) == isGradientActive();
        tiles << QVariantMap{{QStringLiteral("key"), tile.key},
                             {QStringLiteral("title"), tile.title},
                             {QStringLiteral("subtitle"), tile.subtitle},
                             {QStringLiteral("symbol"), tile.symbol},
                             {QStringLiteral("isSelected"), selected}};
    }
    return tiles;
}

// The ids pass through unchanged and are the same words that openDestination accepts; the titles
// and the action text are localized.
QVariantList HomeWorkbenchPresenter::progressItems() const {
    if (!m_model) {
        return {};
    }
    QVariantList items;
    for (const workbenchtexts::ProgressItem& item :
         workbenchtexts::progressItems(m_model->context().language)) {
        // Headings show in capitals; Chinese is unchanged by it.
        items << QVariantMap{
            {QStringLiteral("id"), item.id},         {QStringLiteral("title"), item.title.toUpper()},
            {QStringLiteral("value"), item.value},   {QStringLiteral("detail"), item.detail},
            {QStringLiteral("symbol"), item.symbol}, {QStringLiteral("action"), item.action}};
    }
    return items;
}

bool HomeWorkbenchPresenter::isGradientActive() const {
    return m_model && m_model->isHomeGradientActive();
}

bool HomeWorkbenchPresenter::isRestoreMode() const {
    return m_model && m_model->workspace().mode() == ActionMode::restore;
}

// Without a model the colour is an invalid QColor, which a caller can tell by isValid.
QColor HomeWorkbenchPresenter::accent() const {
    return m_model ? state()->accentColor() : QColor();
}

// Empty means that the colour tools work on the solid home colour, and also covers a missing
// model. The property form turns empty into -1, which cannot be mistaken for the first stop, 0.
std::optional<int> HomeWorkbenchPresenter::workbenchStopIndex() const {
    if (!isGradientActive()) {
        return std::nullopt;
    }
    return state()->targetStopIndex();
}

ColorSwatch HomeWorkbenchPresenter::activeSwatch() const {
    return m_model ? state()->activeSwatch() : ColorSwatch{};
}

QVariantMap HomeWorkbenchPresenter::activeSwatchValue() const {
    const ColorSwatch swatch = activeSwatch();
    return {{QStringLiteral("name"), swatch.name}, {QStringLiteral("hex"), swatch.hex}};
}

// The model test matters: without a model activeSwatch is a default swatch, which an empty name
// and hex could otherwise match.
bool HomeWorkbenchPresenter::isActiveSwatch(const QString& name, const QString& hex) const {
    return m_model && activeSwatch() == ColorSwatch{name, hex};
}

bool HomeWorkbenchPresenter::isCurrentHomeSwatchSaved() const {
    return m_model && state()->isCurrentSwatchSaved();
}

// In gradient mode the badge comes from the effective gradient, so it follows a drag before the
// commit; in solid mode the model supplies the text.
QString HomeWorkbenchPresenter::selectedCardValue() const {
    if (!m_model) {
        return {};
    }
    return isGradientActive() ? state()->effectiveGradient().localizedBadgeText(m_model->context().language)
                              : m_model->selectedBadgeText();
}

QVariantMap HomeWorkbenchPresenter::effectiveGradient() const {
    if (!m_model) {
        return {};
    }
    return state()->effectiveGradient().toJson().toVariantMap();
}

QVariantList HomeWorkbenchPresenter::stageQuickSwatches() const {
    QVariantList entries;
    if (!m_model) {
        return entries;
    }
    const QList<ColorSwatch>& recent = m_model->collections().recentUsedSwatches();
    // With no recent colours the home colour stands in, so the row has at least one entry while a
    // model is set. first needs a length within the list, hence the min: 11 recent colours give 8
    // entries, 3 give 3.
    const QList<ColorSwatch> shown =
        recent.isEmpty() ? QList<ColorSwatch>{m_model->home().homeSwatch()}
                         : recent.first(std::min<qsizetype>(recent.size(), kStageQuickSwatchLimit));
    for (const ColorSwatch& swatch : shown) {
        entries << swatchEntry(swatch, m_model->context().language);
    }
    return entries;
}

int HomeWorkbenchPresenter::recentFolderCount() const {
    // The list size is a qsizetype and is narrowed to the int that the property exposes.
    return m_model ? int(m_model->workspace().recentFolders().size()) : 0;
}

// Keys other than the two tested are ignored. The selected tile follows from the model's state
// afterwards, not from the key given here.
void HomeWorkbenchPresenter::chooseMode(const QString& key) {
    if (!m_model) {
        return;
    }
    if (key == QStringLiteral("solid")) {
        state()->useSolidMode();
    } else if (key == QStringLiteral("gradient")) {
        state()->useGradientMode();
    }
}

void HomeWorkbenchPresenter::applyWorkbenchSwatch(const QVariantMap& swatch) {
    if (m_model) {
        state()->applySwatch(swatchFrom(swatch));
    }
}

void HomeWorkbenchPresenter::saveCurrentSwatch() {
    // A colour that is already saved is left alone, so pressing the button again neither saves it
    // twice nor removes it.
    if (m_model && !isCurrentHomeSwatchSaved()) {
        m_model->saveCurrentSwatch();
    }
}

void HomeWorkbenchPresenter::sampleScreenColor() {
    if (m_model) {
        // The target stop is read at the moment of the call and passed as a number, with -1 for
        // the solid colour. openColorPanel does the same.
        m_model->sampleScreenColor(workbenchStopIndexValue());
    }
}

void HomeWorkbenchPresenter::openColorPanel() {
    if (m_model) {
        m_model->openColorPanel(workbenchStopIndexValue());
    }
}

void HomeWorkbenchPresenter::runPrimaryAction() {
    if (m_model) {
        // No payload: the chosen folders get what the home page shows, or lose their icons in restore
        // mode (applyCurrentStyleToFolder would leave restore mode first).
        m_model->presentFolderPicker(std::nullopt);
    }
}

void HomeWorkbenchPresenter::toggleMode() {
    if (m_model) {
        m_model->toggleMode();
    }
}

// Takes the ids of progressItems; an unknown one does nothing. The style studio is reached through
// the model's announcement, with no navigate call here.
void HomeWorkbenchPresenter::openDestination(const QString& destination) {
    if (!m_model) {
        return;
    }
    if (destination == QStringLiteral("styleStudio")) {
        m_model->announceStyleStudio();
    } else if (destination == QStringLiteral("templates")) {
        // The emoji themes are asked for before the page changes, so the request is already made
        // when the templates page is navigated to.
        m_model->ensureEmojiThemesLoaded(false);
        m_model->navigate(WorkspacePage::templates);
    }
}

// A folder that succeeded shows its bare name; a failed one gets the cause from its message.
// Wording the cause needs the language, so without a model the name alone is returned.
QString HomeWorkbenchPresenter::recentFolderTagTitle(const QString& name, bool succeeded,
                                                     const QString& message) const {
    if (succeeded || !m_model) {
        return name;
    }
    return folderbatch::namedCause(name, message, m_model->context().language);
}

} // namespace qb
