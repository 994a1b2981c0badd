#pragma once

#include <QImage>
#include <QQuickPaintedItem>

namespace qb {

// Shows a folder icon made in C++, scaled to fit and centred, keeping its aspect ratio.
class FolderPreviewImage : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
public:
    explicit FolderPreviewImage(QQuickItem* parent = nullptr);

    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void imageChanged();

private:
    QImage m_image;
};

} // namespace qb
