#pragma once

#include "appmodel/records/RecordList.h"
#include "catalog/EmojiThemeCategory.h"
#include "model/ColorSwatch.h"
#include "model/StoredRecords.h"
#include "ui/studio/sections/StudioSectionPresenter.h"

#include <QVariantMap>

namespace qb {

// What the Style Studio's colour section shows: its texts, the draft gradient card, the built-in
// colours offered, and the quick-access kits and recent icons; plus the one action that takes more
// than a single model call (adding a recent icon).
class StudioColorPresenter : public StudioSectionPresenter {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString overline READ overline NOTIFY changed)
    Q_PROPERTY(bool hasGradient READ hasGradient NOTIFY changed)
    Q_PROPERTY(bool showsSolidTools READ showsSolidTools NOTIFY changed)
    Q_PROPERTY(QVariantMap gradient READ gradient NOTIFY changed)
    Q_PROPERTY(QString gradientBadgeText READ gradientBadgeText NOTIFY changed)
    Q_PROPERTY(QString gradientCopy READ gradientCopy NOTIFY changed)
    Q_PROPERTY(QString gradientButtonTitle READ gradientButtonTitle NOTIFY changed)
    Q_PROPERTY(QString gradientButtonSymbol READ gradientButtonSymbol NOTIFY changed)
    Q_PROPERTY(qb::RecordListModel* featuredSwatches READ featuredSwatchList CONSTANT)
    Q_PROPERTY(QString draftSwatchName READ draftSwatchName NOTIFY changed)
    Q_PROPERTY(QString draftSwatchHex READ draftSwatchHex NOTIFY changed)
    Q_PROPERTY(QString draftHexText READ draftHexText NOTIFY changed)
    Q_PROPERTY(QString savedColorsTitle READ savedColorsTitle NOTIFY changed)
    Q_PROPERTY(QString customCaption READ customCaption NOTIFY changed)
    Q_PROPERTY(QString eyedropperTitle READ eyedropperTitle NOTIFY changed)
    Q_PROPERTY(QString eyedropperHelp READ eyedropperHelp NOTIFY changed)
    Q_PROPERTY(bool showsQuickAccess READ showsQuickAccess NOTIFY changed)
    Q_PROPERTY(QString quickAccessTitle READ quickAccessTitle NOTIFY changed)
    Q_PROPERTY(qb::RecordListModel* kits READ kitList CONSTANT)
    Q_PROPERTY(qb::RecordListModel* recentIcons READ recentIconList CONSTANT)

public:
    static constexpr int kFeaturedSwatchCount = 8;
    static constexpr int kQuickAccessCount = 6;
    static constexpr double kToolsSpacing = 10;

    explicit StudioColorPresenter(QObject* parent = nullptr);

    QString title() const;
    QString overline() const;
    bool hasGradient() const;
    // The colour grid, saved colours and colour tools: hidden while the gradient is the base.
    bool showsSolidTools() const;
    // The draft gradient repaired with the built-in colours, in its stored form; empty without one.
    QVariantMap gradient() const;
    QString gradientBadgeText() const;
    QString gradientCopy() const;
    QString gradientButtonTitle() const;
    QString gradientButtonSymbol() const;
    QString draftSwatchName() const;
    QString draftSwatchHex() const;
    QString draftHexText() const;
    QString savedColorsTitle() const;
    QString customCaption() const;
    QString eyedropperTitle() const;
    QString eyedropperHelp() const;
    bool showsQuickAccess() const;
    QString quickAccessTitle() const;

    // The colour card and the eyedropper share a row 10 apart. The eyedropper keeps its title while
    // the card still has room for its caption and hex text beside it (`cardChrome` is the card's
    // width without its texts); otherwise it shows its symbol alone.
    Q_INVOKABLE static bool eyedropperKeepsTitle(double rowWidth, double titledEyedropperWidth,
                                                 double cardChrome, double captionWidth, double hexWidth);

    RecordListModel* featuredSwatchList() { return &m_featuredSwatches; }
    RecordListModel* kitList() { return &m_kits; }
    RecordListModel* recentIconList() { return &m_recentIcons; }

    // The gradient card's button: back to a solid base, or back to the default folder that draws
    // the gradient.
    Q_INVOKABLE void useGradientCardAction();
    // A quick-access icon becomes a new sticker, its theme the draft's theme when it is loaded; one
    // undo step is recorded before anything changes.
    Q_INVOKABLE void addRecentIcon(const QString& iconID);

protected:
    void refresh() override;
    void connectModel(AppModel& model) override;

private:
    RecordList<ColorSwatch> m_featuredSwatches;
    RecordList<StyleKitPreset> m_kits;
    RecordList<EmojiThemeIcon> m_recentIcons;
};

} // namespace qb
