#pragma once

#include <QImage>

namespace qb {

// A grey copy of the image as a 512-point icon: Rec. 709 luma, plus `brightness`, then spread about
// mid-grey by `contrast`; alpha is kept. The input itself when no copy can be made.
QImage makeGrayscaleImage(const QImage& image, float brightness, float contrast);

} // namespace qb
