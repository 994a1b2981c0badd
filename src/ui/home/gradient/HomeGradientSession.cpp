/*
 * Gives the gradient editor's views their data and carries their edits to the app model. The
 * session stores no gradient itself: selection and draft live in the model's HomeWorkbenchState,
 * and the getters build their values from its effective gradient on each call. Drags write to the
 * draft through the updateDraft methods; the matching commit writes to the model and then drops
 * the draft. The other edits drop the draft first and then change the model.
 */
#include "ui/home/gradient/HomeGradientSession.h"

#include "appmodel/AppModel.h"
#include "appmodel/library/PresetSwatches.h"
#include "model/AppLanguage.h"
#include "model/Color.h"
#include "model/LinearGradientTemplates.h"
#include "model/RawEnum.h"
#include "ui/controls/ControlNames.h"
#include "ui/home/gradient/HomeGradientTexts.h"

#include <QJsonObject>
#include <QQmlEngine>
#include <algorithm>

namespace qb {

namespace texts = homegradienttexts;

HomeGradientSession::HomeGradientSession(AppModel& model, QObject* parent)
    : QObject(parent)
    , m_model(model) {
    // The state passes on the model's derived-state changes, which the gradient and the language feed.
    connect(&state(), &HomeWorkbenchState::changed, this, &HomeGradientSession::changed);
}

HomeWorkbenchState& HomeGradientSession::state() const {
    // Dereferenced unchecked, so the model must have its workbench before a session is made. The
    // constructor already calls this, which works because m_model is initialised by then.
    return *m_model.homeWorkbench();
}

HomeGradientSession* HomeGradientSession::of(AppModel& model) {
    // One session per model: the first call creates it as the model's child and later calls find
    // it there, so all callers share it. Only direct children are searched, which is where it is
    // put.
    if (auto* existing = model.findChild<HomeGradientSession*>(QString(), Qt::FindDirectChildrenOnly)) {
        return existing;
    }
    // With the model as parent the session is deleted along with it, so the stored reference does
    // not outlive its target.
    auto* session = new HomeGradientSession(model, &model);
    // States outright that the QML engine must not garbage-collect the session once a script has
    // held it.
    QQmlEngine::setObjectOwnership(session, QQmlEngine::CppOwnership);
    return session;
}

HomeGradientSession* HomeGradientSessions::of(QObject* appModel) {
    auto* model = qobject_cast<AppModel*>(appModel);
    // Null, or an object of another class, yields no session, so callers must be ready for
    // nullptr.
    return model ? HomeGradientSession::of(*model) : nullptr;
}

void HomeGradientSession::selectStop(int index) {
    state().selectStop(index);
}

int HomeGradientSession::selectedStopIndex() const {
    return state().selectedStopIndex();
}

const std::optional<HomeGradientConfiguration>& HomeGradientSession::draft() const {
    return state().draft();
}

int HomeGradientSession::activeStopIndex() const {
    // The state keeps the target index apart from the selected one. Titles, the `selected` mark in
    // stops and the swap go by this index, so they agree with each other.
    return state().targetStopIndex();
}

HomeGradientConfiguration HomeGradientSession::effectiveConfiguration() const {
    return state().effectiveGradient();
}

HomeGradientConfiguration HomeGradientSession::sanitizedEffective() const {
    // Spreads are read from this form both for display and for the commit, so the number stored is
    // the one the views were given.
    return effectiveConfiguration().sanitized(m_model.presetSwatchValues());
}

QVariantMap HomeGradientSession::configurationValue() const {
    return effectiveConfiguration().toJson().toVariantMap();
}

bool HomeGradientSession::isDiffuse() const {
    return effectiveConfiguration().style == HomeGradientStyle::diffuse;
}

QString HomeGradientSession::directionText() const {
    return rawValue(effectiveConfiguration().direction);
}

QString HomeGradientSession::badgeText() const {
    return effectiveConfiguration().localizedBadgeText(m_model.context().language);
}

bool HomeGradientSession::isSaved() const {
    return state().isCurrentGradientSaved();
}

ColorSwatch HomeGradientSession::activeSwatch() const {
    return state().activeSwatch();
}

QVariantMap HomeGradientSession::swatchValue(const ColorSwatch& swatch) const {
    return {{QStringLiteral("name"), swatch.name}, {QStringLiteral("hex"), swatch.hex}};
}

QVariantMap HomeGradientSession::activeSwatchValue() const {
    return swatchValue(activeSwatch());
}

QString HomeGradientSession::activeTitle() const {
    const AppLanguage& language = m_model.context().language;
    const HomeGradientConfiguration gradient = effectiveConfiguration();
    // A diffuse gradient has no sides, so its blooms are titled by index; a linear stop is titled
    // by its place along the direction.
    return gradient.style == HomeGradientStyle::diffuse
               ? texts::bloomTitle(language, activeStopIndex())
               : lineargradienttemplates::slotTitle(activeStopIndex(), gradient.direction, language);
}

QString HomeGradientSession::replaceHint() const {
    return texts::replaceHint(m_model.context().language, activeTitle());
}

QVariantList HomeGradientSession::stops() const {
    const AppLanguage& language = m_model.context().language;
    const HomeGradientConfiguration gradient = effectiveConfiguration();
    const int count = int(gradient.swatches.size());
    // Read once before the loop, so all entries are marked against the same index.
    const int active = activeStopIndex();
    QVariantList list;
    for (int i = 0; i < count; ++i) {
        const ColorSwatch& swatch = gradient.swatches[i];
        // Linear stops are named by their side; diffuse blooms take the chip's own title.
        const QString title = gradient.style == HomeGradientStyle::diffuse
                                  ? texts::fallbackChipTitle(language, i, count)
                                  : lineargradienttemplates::slotTitle(i, gradient.direction, language);
        const QString help = language.localizedSwatchName(swatch) + QLatin1Char(' ') + swatch.hex.toUpper();
        // `hex` keeps the stored spelling while `hexText` is upper case for display. The views
        // look these keys up by name.
        list.append(QVariantMap{
            {QStringLiteral("index"), i},
            {QStringLiteral("name"), swatch.name},
            {QStringLiteral("hex"), swatch.hex},
            {QStringLiteral("hexText"), swatch.hex.toUpper()},
            {QStringLiteral("color"), colorFromHexOrSystemBlue(swatch.hex).toQColor()},
            {QStringLiteral("title"), title},
            {QStringLiteral("help"), help},
            // Named by its side as the screen labels it, then by its colour.
            {QStringLiteral("accessibleName"), ControlNames::forItem(title, help, language.usesChinese())},
            {QStringLiteral("selected"), i == active},
        });
    }
    return list;
}

QVariantList HomeGradientSession::segments() const {
    const AppLanguage& language = m_model.context().language;
    const HomeGradientConfiguration gradient = effectiveConfiguration();
    // Segments are stretches along a linear gradient; diffuse blooms have none, so the list is
    // empty.
    if (gradient.style == HomeGradientStyle::diffuse) {
        return {};
    }
    QVariantList list;
    const QList<double> weights = gradient.normalizedSegmentWeights();
    for (int i = 0; i < weights.size(); ++i) {
        // Weight i belongs to stop i, hence the segment carries that stop's side as its name.
        list.append(QVariantMap{
            {QStringLiteral("text"), lineargradienttemplates::slotTitle(i, gradient.direction, language) +
                                         QLatin1Char(' ') + texts::percentText(weights[i])},
        });
    }
    return list;
}

QVariantList HomeGradientSession::blooms() const {
    const AppLanguage& language = m_model.context().language;
    QVariantList list;
    const QList<HomeGradientAnchor> anchors = effectiveConfiguration().diffuseAnchors();
    for (int i = 0; i < anchors.size(); ++i) {
        // Taken through spreadAt and not straight from the anchor, so the list shows the sanitized
        // spread that commitSpread would store.
        const double spread = spreadAt(i);
        list.append(QVariantMap{
            {QStringLiteral("index"), i},
            {QStringLiteral("color"), colorFromHexOrSystemBlue(anchors[i].swatch.hex).toQColor()},
            {QStringLiteral("title"), texts::bloomTitle(language, i)},
            {QStringLiteral("hexText"), anchors[i].swatch.hex.toUpper()},
            {QStringLiteral("spread"), spread},
            {QStringLiteral("percentText"), texts::percentText(spread)},
        });
    }
    return list;
}

double HomeGradientSession::spreadAt(int index) const {
    // Three sources in turn: the sanitized spread, then the anchor's own, then the minimum. With
    // two stored spreads and three anchors, index 2 gets the third anchor's value; index 3 or −1
    // gets the minimum of 0.28.
    const QList<double> spreads = sanitizedEffective().diffuseSpreads;
    if (index >= 0 && index < spreads.size()) {
        return spreads[index];
    }
    const QList<HomeGradientAnchor> anchors = effectiveConfiguration().diffuseAnchors();
    return index >= 0 && index < anchors.size() ? anchors[index].spread
                                                : HomeGradientConfiguration::minimumSpread;
}

QString HomeGradientSession::slotGroupTitle() const {
    return lineargradienttemplates::slotGroupTitle(effectiveConfiguration().direction,
                                                   m_model.context().language);
}

QString HomeGradientSession::swapTitle() const {
    return lineargradienttemplates::swapTitle(effectiveConfiguration().direction, m_model.context().language);
}

QVariantMap HomeGradientSession::texts() const {
    // The method's own name does not hide the namespace alias, since a name before `::` is looked
    // up among namespaces and types only.
    return texts::fixedTexts(m_model.context().language);
}

double HomeGradientSession::toolGroupMinimumWidth(const QString& group) const {
    if (m_model.context().language.usesChinese()) {
        return 118;
    }
    // Only the exact name "direction" gets the wider value; any other group, known or not, gets
    // 152. In Chinese the group makes no difference.
    return group == QStringLiteral("direction") ? 184 : 152;
}

void HomeGradientSession::clearDraft() {
    state().clearDraft();
}

void HomeGradientSession::setDirection(const QString& rawDirection) {
    // Dropped first, so an unfinished drag does not outlive the change of direction.
    clearDraft();
    m_model.updateHomeGradientDirection(rawDirection);
}

void HomeGradientSession::setStyle(const QString& rawStyle) {
    clearDraft();
    m_model.updateHomeGradientStyle(rawStyle);
    // Goes last, once the new style is in place: an index chosen under the old style need not mean
    // the same stop, while the first one is a fixed starting point.
    selectStop(0);
}

void HomeGradientSession::toggleSaved() {
    // Keeps the values of an unfinished drag out of what is saved or removed.
    clearDraft();
    m_model.toggleCurrentHomeGradientPreset();
}

void HomeGradientSession::updateDraftBoundary(int index, double location) {
    state().updateDraftBoundary(index, location);
}

void HomeGradientSession::commitBoundary(int index, double location) {
    // The location comes in as an argument, so the commit does not need the draft. Clearing the
    // draft only afterwards avoids a moment in which the views could fall back to the old
    // boundary.
    m_model.commitHomeGradientBoundary(index, location);
    clearDraft();
}

void HomeGradientSession::updateDraftSpread(int index, double spread) {
    state().updateDraftSpread(index, spread);
}

void HomeGradientSession::commitSpread(int index) {
    // Unlike commitBoundary this gets no value and reads the spread from the effective gradient.
    // The draft must therefore still be there; clearing it first would lose the dragged spread.
    const QList<double> spreads = sanitizedEffective().diffuseSpreads;
    if (index >= 0 && index < spreads.size()) {
        m_model.commitHomeDiffuseSpread(index, spreads[index]);
    }
    // Also runs when the index fits no spread: nothing is stored then, but the draft still ends.
    clearDraft();
}

void HomeGradientSession::swap() {
    // Remembered before the draft and the swatches change, as either may affect the index the
    // state reports.
    const int active = activeStopIndex();
    clearDraft();
    m_model.swapHomeGradientSwatches();
    // The selection moves to the other of the first two stops: 0 becomes 1 and 1 becomes 0. For
    // index 2 the difference is −1, which max turns into 0.
    selectStop(std::max(0, 1 - active));
}

void HomeGradientSession::applyPalette(const QList<ColorSwatch>& palette) {
    clearDraft();
    m_model.applyPaletteToHomeGradient(palette);
}

void HomeGradientSession::useFeaturedPalette() {
    // The seed is fetched as the argument, so it is asked for before applyPalette clears the
    // draft.
    applyPalette(state().gradientPaletteSeed());
}

} // namespace qb
