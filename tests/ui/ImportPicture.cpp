/*
 * Paints a disc 80 across, 20 from the sides and 5 from top and bottom, and saves it in the format
 * that the name's suffix gives.
 */
#include "ImportPicture.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace qb::test {

QString writeImportPicture(const QString& folder, const QString& name, const QColor& color) {
    QImage picture(120, 90, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(20, 5, 80, 80));
    painter.end();
    const QString path = QDir(folder).filePath(name);
    picture.save(path);
    return path;
}

} // namespace qb::test
