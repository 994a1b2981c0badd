#pragma once

#include "ui/studio/sections/StudioSectionPresenter.h"

#include <QColor>
#include <QImage>
#include <QTimer>
#include <QVariantList>

namespace qb {

// What the Style Studio's shape selection shows: its texts, the four shapes it offers (the ones that
// carry text labels) with their titles, which one the draft uses, and a preview of the draft drawn
// with each of them.
class StudioShapePresenter : public StudioSectionPresenter {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString overline READ overline NOTIFY changed)
    Q_PROPERTY(QString copy READ copy NOTIFY changed)
    // One entry per offered shape: {shape: raw value, title}.
    Q_PROPERTY(QVariantList shapes READ shapes NOTIFY changed)
    Q_PROPERTY(QString selectedShape READ selectedShape NOTIFY changed)
    // The draft's solid colour, also while a gradient is the base.
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    // Counts draft changes, so the previews are drawn again only when the draft changed; several
    // changes in one turn of the event loop count once.
    Q_PROPERTY(int previewRevision READ previewRevision NOTIFY previewsChanged)

public:
    explicit StudioShapePresenter(QObject* parent = nullptr);

    QString title() const;
    QString overline() const;
    QString copy() const;
    QVariantList shapes() const;
    QString selectedShape() const;
    QColor accent() const;
    int previewRevision() const { return m_previewRevision; }

    // The draft drawn with that shape; empty for a shape the model does not know.
    Q_INVOKABLE QImage preview(const QString& shape) const;
    // Records an undo step, then makes it the draft's shape (also when it already is).
    Q_INVOKABLE void choose(const QString& shape);

Q_SIGNALS:
    void previewsChanged();

protected:
    void connectModel(AppModel& model) override;

private:
    QTimer m_previewTimer;
    int m_previewRevision = 0;
};

} // namespace qb
