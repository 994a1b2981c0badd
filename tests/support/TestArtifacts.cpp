/*
 * Resolves file names under the artifacts directory and creates missing folders first, since
 * QImage::save does not make them.
 */
#include "support/TestArtifacts.h"

#include <QDir>
#include <QFileInfo>

namespace qb::test {

QString artifactPath(const QString& fileName) {
    const QString path = QDir(QStringLiteral(QB_TEST_ARTIFACTS_DIR)).filePath(fileName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

bool saveArtifact(const QImage& image, const QString& fileName) {
    return image.save(artifactPath(fileName));
}

} // namespace qb::test
