#pragma once

#include "appmodel/AppModelContext.h"
#include "appmodel/AppModelParts.h"

#include <QObject>

namespace qb {

class AppModel;

// The root of AppModel's faces: the context and the parts that every face reads and forwards to.
// Only AppModel is made; the faces between it and this class each publish one group of properties
// and actions.
class AppModelCore : public QObject {
    Q_OBJECT

public:
    const AppModelContext& context() const { return m_context; }

protected:
    // `model` is the AppModel being made; the parts keep it for later calls only.
    AppModelCore(const AppModelContext& context, AppModel& model, QObject* parent);
    ~AppModelCore() override;

    AppModelContext m_context;
    AppModelParts m_parts;
};

} // namespace qb
