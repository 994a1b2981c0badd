#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QVariantList>

namespace qb {

class AppModel;

// What the home page's frame shows: its layout by width, the application stage (texts, preview and
// its identity, recent-colour strip) and the overview panel, all in the language in force. The views
// bind to these and forward clicks.
class HomePagePresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* appModel READ appModelObject WRITE setAppModel NOTIFY appModelChanged)

    Q_PROPERTY(QString stageTitle READ stageTitle NOTIFY changed)
    Q_PROPERTY(QString stageHint READ stageHint NOTIFY changed)
    Q_PROPERTY(QString stageModeLabel READ stageModeLabel NOTIFY changed)
    Q_PROPERTY(QString stageModeSymbol READ stageModeSymbol NOTIFY changed)
    Q_PROPERTY(QString stageImageIdentity READ stageImageIdentity NOTIFY changed)
    Q_PROPERTY(bool stagePrefersInteractiveResolution READ stagePrefersInteractiveResolution NOTIFY changed)
    Q_PROPERTY(QImage stageImage READ stageImage NOTIFY changed)
    Q_PROPERTY(QVariantList quickSwatches READ quickSwatches NOTIFY changed)

    Q_PROPERTY(QString overviewTitle READ overviewTitle NOTIFY changed)
    Q_PROPERTY(QString overviewCaption READ overviewCaption NOTIFY changed)
    Q_PROPERTY(QString colorChipTitle READ colorChipTitle NOTIFY changed)
    Q_PROPERTY(QColor colorChipTint READ colorChipTint NOTIFY changed)
    Q_PROPERTY(QString modeChipTitle READ modeChipTitle NOTIFY changed)
    // The theme colour the mode chip is tinted with: "champagneSoft" or "blushSoft".
    Q_PROPERTY(QString modeChipTint READ modeChipTint NOTIFY changed)
    Q_PROPERTY(QString primaryActionTitle READ primaryActionTitle NOTIFY changed)
    Q_PROPERTY(QString modeToggleTitle READ modeToggleTitle NOTIFY changed)
    Q_PROPERTY(QString safetyCopy READ safetyCopy NOTIFY changed)
    Q_PROPERTY(QString safetySymbol READ safetySymbol NOTIFY changed)

public:
    static constexpr int kQuickSwatchLimit = 8;

    explicit HomePagePresenter(QObject* parent = nullptr);

    QObject* appModelObject() const;
    void setAppModel(QObject* model);

    Q_INVOKABLE static bool isCompact(double width);
    Q_INVOKABLE static double sidePanelWidth(double width);
    Q_INVOKABLE static double cardGap(double width);
    Q_INVOKABLE static bool isInSight(double top, double height, double viewTop, double viewHeight);

    QString stageTitle() const;
    QString stageHint() const;
    QString stageModeLabel() const;
    QString stageModeSymbol() const;
    // Changes exactly when the stage shows another picture: restore, the gradient shown, or the colour.
    QString stageImageIdentity() const;
    // While a gradient is dragged the stage follows it at the renderer's quicker resolution.
    bool stagePrefersInteractiveResolution() const;
    QImage stageImage() const;
    // The first eight recently used colours, or the home colour alone; each marked when it is the
    // colour the workbench shows as selected.
    QVariantList quickSwatches() const;

    QString overviewTitle() const;
    QString overviewCaption() const;
    QString colorChipTitle() const;
    QColor colorChipTint() const;
    QString modeChipTitle() const;
    QString modeChipTint() const;
    QString primaryActionTitle() const;
    QString modeToggleTitle() const;
    QString safetyCopy() const;
    QString safetySymbol() const;

Q_SIGNALS:
    void appModelChanged();
    void changed();

private:
    bool isRestore() const;
    QString text(const char16_t* chinese, const char16_t* english) const;

    QPointer<AppModel> m_model;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace qb
