#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>

namespace qb {

// One section of the template library's sidebar; built anew, with a fresh id, each time it is asked for.
struct TemplateSidebarSection {
    QUuid id;
    QString title;
    QString caption;
    QStringList themeIDs;
};

} // namespace qb
