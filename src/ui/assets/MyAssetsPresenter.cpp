/*
 * Presents the app model's imported images to a page as properties and actions. setAppModel() ties
 * the model's signals to the presenter's own, so a changed language, list or selection makes the
 * page read the texts, count and selection again from the model. The preview image is kept here
 * instead: selectionMayHaveChanged() compares a key of the selected asset with the last one
 * requested, and a new key makes loadPreview() ask for an image that arrives through a callback.
 * The actions go to the model and do nothing while none is set.
 */
#include "ui/assets/MyAssetsPresenter.h"

#include "appmodel/AppModel.h"
#include "appmodel/records/RecordRoles.h"
#include "model/AppLanguage.h"
#include "model/EnglishCount.h"
#include "ui/favorites/FavoritesTexts.h"

#include <algorithm>

namespace qb {
namespace {

using namespace Qt::Literals::StringLiterals;

QString idText(const QUuid& id) {
    return recordroles::uuidText(id).toString();
}

} // namespace

MyAssetsPresenter::MyAssetsPresenter(QObject* parent)
    : QObject(parent) {}

QObject* MyAssetsPresenter::appModelObject() const {
    return m_model.data();
}

void MyAssetsPresenter::setAppModel(QObject* object) {
    // An object of another type casts to null and so unsets the model.
    auto* model = qobject_cast<AppModel*>(object);
    if (model == m_model) {
        return;
    }
    if (m_model) {
        // The model and its favorites are separate senders, so both are disconnected. Otherwise
        // the old model would keep driving this presenter, and setting it again later would
        // connect everything twice.
        disconnect(m_model, nullptr, this, nullptr);
        disconnect(&m_model->favorites(), nullptr, this, nullptr);
    }
    m_model = model;
    // Forgetting the key makes the call at the end of this method request a preview from the new
    // model, even where its selected asset has the same key as before.
    m_previewKey.reset();
    if (m_model) {
        // The count and the selected title are worded in the language as well, so their signals go
        // out along with the one for the texts.
        connect(m_model, &AppModel::languageChanged, this, [this] {
            Q_EMIT textsChanged();
            Q_EMIT assetsChanged();
            Q_EMIT selectionChanged();
        });
        connect(&m_model->favorites(), &FavoritesLibrary::customAssetsChanged, this, [this] {
            Q_EMIT assetsChanged();
            selectionMayHaveChanged();
        });
        connect(&m_model->favorites(), &FavoritesLibrary::selectedCustomAssetIDChanged, this,
                &MyAssetsPresenter::selectionMayHaveChanged);
        // The first preview is drawn at once; later ones arrive from the preview task.
        if (hasAssets()) {
            setPreviewImage(m_model->myAssetPreviewIcon());
        }
    }
    Q_EMIT appModelChanged();
    Q_EMIT textsChanged();
    Q_EMIT assetsChanged();
    selectionMayHaveChanged();
}

QVariantMap MyAssetsPresenter::texts() const {
    if (!m_model) {
        return {};
    }
    const AppLanguage& l = m_model->context().language;
    return {
        {u"eyebrow"_s, l.text(u"我的素材"_s, u"My Assets"_s)},
        {u"title"_s, l.text(u"我的图片素材"_s, u"My Image Assets"_s)},
        {u"copy"_s,
         l.text(u"导入的图片可以直接应用到文件夹，也可以送到样式页继续调整。"_s,
                u"Imported images can be applied to folders directly or refined further in Style Studio."_s)},
        {u"refreshHint"_s, favoritestexts::refreshHint(l)},
        {u"emptyTitle"_s, l.text(u"还没有导入自己的素材"_s, u"No personal assets imported yet"_s)},
        {u"emptyCopy"_s, l.text(u"导入 PNG、JPG、WEBP 等格式后，会显示在这里。"_s,
                                u"Imported PNG, JPG, WEBP, and similar formats appear here."_s)},
        {u"emptyAction"_s, l.text(u"导入我的图片"_s, u"Import My Images"_s)},
        {u"listTitle"_s, l.text(u"素材列表"_s, u"Asset List"_s)},
        {u"listCaption"_s, l.text(u"点击素材切换右侧预览。"_s, u"Click an asset to update the preview."_s)},
        {u"currentAsset"_s, l.text(u"当前素材"_s, u"Current Asset"_s)},
        {u"panelNote"_s, l.text(u"仅显示已导入素材，与模板馆分开。"_s,
                                u"Only imported assets appear here, separate from Templates."_s)},
        {u"batchApply"_s, l.text(u"批量应用到文件夹"_s, u"Batch Apply to Folders"_s)},
        {u"importMore"_s, l.text(u"导入更多"_s, u"Import More"_s)},
        {u"sendToStyleStudio"_s, l.text(u"送至样式页"_s, u"Send to Style Studio"_s)},
        {u"removeAsset"_s, l.text(u"移除素材"_s, u"Remove Asset"_s)},
    };
}

bool MyAssetsPresenter::hasAssets() const {
    return m_model && !m_model->favorites().customAssets().isEmpty();
}

QString MyAssetsPresenter::countText() const {
    if (!m_model) {
        return {};
    }
    const qsizetype count = m_model->favorites().customAssets().size();
    return m_model->context().language.text(QString::number(count) + u" 个"_s,
                                            englishCount(count, u"item", u"items"));
}

QString MyAssetsPresenter::selectedAssetID() const {
    if (!m_model) {
        return {};
    }
    const auto asset = m_model->favorites().selectedCustomAsset();
    return asset ? idText(asset->id) : QString();
}

bool MyAssetsPresenter::hasSelection() const {
    return m_model && m_model->favorites().selectedCustomAsset().has_value();
}

QString MyAssetsPresenter::selectedTitle() const {
    if (!m_model) {
        return {};
    }
    if (const auto asset = m_model->favorites().selectedCustomAsset()) {
        return m_model->context().language.localizedAssetTitle(asset->title);
    }
    return m_model->context().language.text(u"未选择素材"_s, u"No Asset Selected"_s);
}

bool MyAssetsPresenter::isCompact(double pageWidth) {
    // A page of exactly 1140 counts as wide.
    return pageWidth < kWideFromWidth;
}

double MyAssetsPresenter::contentWidth(double pageWidth) {
    // A page 1200 wide gives 1156; one 300 wide still gives 320.
    return std::max(320.0, pageWidth - 44);
}

double MyAssetsPresenter::contentLeft(double pageWidth) {
    // At 1200 this is (1200 - 1156) / 2 = 22. At 300 the content is wider than the page, and the
    // -10 becomes 0.
    return std::max(0.0, (pageWidth - contentWidth(pageWidth)) / 2);
}

double MyAssetsPresenter::scrollWidth(double pageWidth) {
    return std::max(pageWidth, contentWidth(pageWidth));
}

QVariantMap MyAssetsPresenter::gridItemWidths(double pageWidth) {
    const bool compact = isCompact(pageWidth);
    return {{u"minimum"_s, compact ? 124.0 : 132.0}, {u"maximum"_s, compact ? 172.0 : 180.0}};
}

void MyAssetsPresenter::selectionMayHaveChanged() {
    // Sent before the key is compared, because the title can change while ID and image path, and
    // with them the preview, stay the same.
    Q_EMIT selectionChanged();
    // With no assets no preview is requested, and the last image and its key stay as they are.
    if (!m_model || !hasAssets()) {
        return;
    }
    const auto asset = m_model->favorites().selectedCustomAsset();
    // The path is in the key so that a new image under the same ID is rendered again. No selection
    // gives an empty key, which still differs from the absent one after a reset, so a preview is
    // requested for that case too.
    const QString key = asset ? idText(asset->id) + u'\n' + asset->imagePath : QString();
    if (m_previewKey == key) {
        return;
    }
    // Stored before the request, so more signals for the same asset do not ask for it again while
    // it renders.
    m_previewKey = key;
    loadPreview();
}

void MyAssetsPresenter::loadPreview() {
    // Selecting one asset and then another gives requests 1 and 2; when the image for 1 arrives
    // late, it no longer matches the counter at 2 and is dropped. The caller must have checked
    // that m_model is set.
    const quint64 generation = ++m_previewGeneration;
    m_model->loadMyAssetPreviewIcon(this, [this, generation](const QImage& image) {
        // A render for an earlier selection can finish after the current one.
        if (generation == m_previewGeneration) {
            setPreviewImage(image);
        }
    });
}

void MyAssetsPresenter::setPreviewImage(const QImage& image) {
    m_previewImage = image;
    Q_EMIT previewImageChanged();
}

void MyAssetsPresenter::select(const QString& assetID) {
    if (!m_model) {
        return;
    }
    const auto& assets = m_model->favorites().customAssets();
    // The page names an asset by text, so each ID is turned into the same form that
    // selectedAssetID() hands out. An ID that matches none leaves the selection alone.
    const auto found = std::find_if(assets.begin(), assets.end(), [&](const CustomAssetRecord& asset) {
        return idText(asset.id) == assetID;
    });
    if (found != assets.end()) {
        // No signal is sent from here; the page learns of the change through the library's signal
        // connected in setAppModel().
        m_model->favorites().setSelectedCustomAssetID(found->id);
    }
}

void MyAssetsPresenter::importAssets() {
    if (m_model) {
        m_model->importCustomAssets();
    }
}

void MyAssetsPresenter::batchApply() {
    if (m_model) {
        m_model->applyCurrentCustomAssetToFolder();
    }
}

void MyAssetsPresenter::sendToStyleStudio() {
    if (m_model) {
        m_model->addSelectedCustomAssetToStyleStudio();
    }
}

void MyAssetsPresenter::requestRemoval() {
    if (!m_model) {
        return;
    }
    // Nothing is removed here: the model is handed the selected record as the target of a deletion
    // request, and without a selection there is no request.
    if (const auto asset = m_model->favorites().selectedCustomAsset()) {
        m_model->requestDeletion(deletiontarget::CustomAsset{*asset});
    }
}

} // namespace qb
