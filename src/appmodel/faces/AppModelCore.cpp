/*
 * Copies the context first, then builds the parts, following the members' declaration order.
 */
#include "appmodel/faces/AppModelCore.h"

namespace qb {

AppModelCore::AppModelCore(const AppModelContext& context, AppModel& model, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_parts(context, model) {}

AppModelCore::~AppModelCore() = default;

} // namespace qb
