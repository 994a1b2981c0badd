#include "render/RenderLogging.h"

namespace qb {
// Warnings and above by default; QT_LOGGING_RULES="qb.render.debug=true" shows the rest.
Q_LOGGING_CATEGORY(qbRender, "qb.render", QtWarningMsg)
} // namespace qb
