#pragma once

#include <QImage>
#include <QString>

namespace qb::test {

// Where tests save images for a person to look at: build/test-artifacts/.
QString artifactPath(const QString& fileName);
bool saveArtifact(const QImage& image, const QString& fileName);

} // namespace qb::test
