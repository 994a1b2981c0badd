/*
 * Keeps a section view in step with one application model. Setting a model swaps the signal
 * connections, lets the subclass add its own, then announces the model and runs update(), which
 * refreshes derived data before sending changed().
 */
#include "ui/studio/sections/StudioSectionPresenter.h"

#include "appmodel/AppModel.h"
#include "ui/UiLogging.h"

namespace qb {

QObject* StudioSectionPresenter::appModelObject() const {
    return m_model.data();
}

AppModel* StudioSectionPresenter::model() const {
    // The cast needs no check: setAppModel() is the one writer of m_model and stores only what
    // passed qobject_cast.
    return static_cast<AppModel*>(m_model.data());
}

void StudioSectionPresenter::setAppModel(QObject* object) {
    auto* appModel = qobject_cast<AppModel*>(object);
    if (object && !appModel) {
        qCWarning(qbUi) << "studio section: not an application model:" << object;
    }
    if (appModel == model()) {
        return;
    }
    if (AppModel* previous = model()) {
        // The model and its collections, themes and favorites are separate senders, so each takes
        // its own call.
        disconnect(previous, nullptr, this, nullptr);
        disconnect(&previous->collections(), nullptr, this, nullptr);
        disconnect(&previous->themes(), nullptr, this, nullptr);
        disconnect(&previous->favorites(), nullptr, this, nullptr);
    }
    m_model = appModel;
    if (appModel) {
        connect(appModel, &AppModel::derivedStateChanged, this, &StudioSectionPresenter::update);
        connectModel(*appModel);
    }
    Q_EMIT appModelChanged();
    update();
}

QString StudioSectionPresenter::text(const QString& chinese, const QString& english) const {
    return model() && model()->usesChinese() ? chinese : english;
}

void StudioSectionPresenter::update() {
    refresh();
    Q_EMIT changed();
}

} // namespace qb
