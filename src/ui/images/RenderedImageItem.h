#pragma once

#include <QImage>
#include <QQuickPaintedItem>

namespace qb {

// Draws an image a C++ object made (a folder preview held by a presenter), scaled to fit and centred.
class RenderedImageItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
public:
    explicit RenderedImageItem(QQuickItem* parent = nullptr);

    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void imageChanged();

private:
    QImage m_image;
};

} // namespace qb
