#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

namespace qb {

class AppModel;

// What the My Assets page shows and does: its texts, the page geometry, the selected image with its
// folder-icon preview, and the actions on it. The preview of a new selection is rendered off the GUI
// thread; the previous one stays until it arrives, and a result for an earlier selection is dropped.
class MyAssetsPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* appModel READ appModelObject WRITE setAppModel NOTIFY appModelChanged)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY textsChanged)
    Q_PROPERTY(bool hasAssets READ hasAssets NOTIFY assetsChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY assetsChanged)
    Q_PROPERTY(QString selectedAssetID READ selectedAssetID NOTIFY selectionChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedTitle READ selectedTitle NOTIFY selectionChanged)
    Q_PROPERTY(QImage previewImage READ previewImage NOTIFY previewImageChanged)
    Q_PROPERTY(double panelWidth READ panelWidth CONSTANT)
public:
    static constexpr double kWideFromWidth = 1140;
    static constexpr double kPanelWidth = 316;

    explicit MyAssetsPresenter(QObject* parent = nullptr);

    static double panelWidth() { return kPanelWidth; }

    void setAppModel(QObject* model);
    QObject* appModelObject() const;

    // eyebrow, title, copy, refreshHint, emptyTitle, emptyCopy, emptyAction, listTitle, listCaption,
    // currentAsset, panelNote, batchApply, importMore, sendToStyleStudio, removeAsset.
    QVariantMap texts() const;
    bool hasAssets() const;
    // The number of images, with " 个", or " item" or " items".
    QString countText() const;
    QString selectedAssetID() const;
    bool hasSelection() const;
    // The selected image's title, or "No Asset Selected".
    QString selectedTitle() const;
    const QImage& previewImage() const { return m_previewImage; }

    // Below 1140 the panel stands above the list.
    Q_INVOKABLE static bool isCompact(double pageWidth);
    // The page content is never laid out narrower than 320.
    Q_INVOKABLE static double contentWidth(double pageWidth);
    // Where the content starts: centred in the page, or at its leading edge when wider than it.
    Q_INVOKABLE static double contentLeft(double pageWidth);
    // The width the page scrolls over: the page's, or the content's where that is wider.
    Q_INVOKABLE static double scrollWidth(double pageWidth);
    // minimum and maximum width of the grid's items.
    Q_INVOKABLE static QVariantMap gridItemWidths(double pageWidth);

    Q_INVOKABLE void select(const QString& assetID);
    Q_INVOKABLE void importAssets();
    Q_INVOKABLE void batchApply();
    Q_INVOKABLE void sendToStyleStudio();
    // Asks the shell's dialog to confirm removing the selected image.
    Q_INVOKABLE void requestRemoval();

Q_SIGNALS:
    void appModelChanged();
    void textsChanged();
    void assetsChanged();
    void selectionChanged();
    void previewImageChanged();

private:
    void selectionMayHaveChanged();
    void loadPreview();
    void setPreviewImage(const QImage& image);

    QPointer<AppModel> m_model;
    QImage m_previewImage;
    // The image path the preview was last asked for; absent before the first request.
    std::optional<QString> m_previewKey;
    // Counts preview requests, so only the latest one is shown.
    quint64 m_previewGeneration = 0;
};

} // namespace qb
