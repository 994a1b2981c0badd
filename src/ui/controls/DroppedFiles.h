#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace qb {

// What a drag brings: only files on this machine can be applied to, so only a drag that carries one
// is taken as a drop.
class DroppedFiles : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE static bool carriesLocalFile(const QList<QUrl>& urls);
};

} // namespace qb
