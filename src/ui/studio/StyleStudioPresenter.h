#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace qb {

class AppModel;

// What the Style Studio page shows of the application model: its texts in the language in force,
// the status chips, the draft's base preview and the stickers and labels the editor draws.
class StyleStudioPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* appModel READ appModelObject WRITE setAppModel NOTIFY appModelChanged)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY changed)
    Q_PROPERTY(QString overviewCopy READ overviewCopy NOTIFY changed)
    Q_PROPERTY(QString previewCopy READ previewCopy NOTIFY changed)
    Q_PROPERTY(QString detailsCopy READ detailsCopy NOTIFY changed)
    Q_PROPERTY(QString applyCopy READ applyCopy NOTIFY changed)
    Q_PROPERTY(QVariantList statusChips READ statusChips NOTIFY changed)
    Q_PROPERTY(QVariantMap draftGradient READ draftGradient NOTIFY changed)
    Q_PROPERTY(QString basePreviewSource READ basePreviewSource NOTIFY changed)
    Q_PROPERTY(QVariantList stickers READ stickers NOTIFY changed)
    Q_PROPERTY(QVariantList labels READ labels NOTIFY changed)
    Q_PROPERTY(QVariantMap selectedSticker READ selectedSticker NOTIFY changed)
    Q_PROPERTY(QVariantMap selectedLabel READ selectedLabel NOTIFY changed)
public:
    using QObject::QObject;

    QObject* appModelObject() const;
    void setAppModel(QObject* model);

    QVariantMap texts() const;
    QString overviewCopy() const;
    QString previewCopy() const;
    QString detailsCopy() const;
    QString applyCopy() const;
    // Maps with "title" and "kind" ("base", "shape", "decoration"); the third only with a decoration.
    QVariantList statusChips() const;
    // The draft's gradient repaired against the preset colours, in stored form; empty without one.
    QVariantMap draftGradient() const;
    // The image://folder/ address of the draft's base (no stickers, no labels).
    QString basePreviewSource() const;
    // The stickers that are drawn, in drawing order: "id", "assetPath", "imageSource", "systemEmoji",
    // "centerX", "centerY", "scale", "rotation".
    QVariantList stickers() const;
    // Every text label, whatever the shape: "id", "text", "centerX", "centerY", "scale".
    QVariantList labels() const;
    // The selected drawn sticker or label, empty when there is none.
    QVariantMap selectedSticker() const;
    QVariantMap selectedLabel() const;

Q_SIGNALS:
    void appModelChanged();
    void changed();

private:
    QString text(const char* chinese, const char* english) const;

    QPointer<AppModel> m_model;
};

} // namespace qb
