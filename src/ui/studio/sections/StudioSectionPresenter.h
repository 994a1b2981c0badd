#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace qb {

class AppModel;

// The shared part of the Style Studio section presenters: holds the application model the section
// shows, refreshes its lists whenever the model's state changes and tells the view through changed().
class StudioSectionPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* appModel READ appModelObject WRITE setAppModel NOTIFY appModelChanged)

public:
    using QObject::QObject;

    QObject* appModelObject() const;
    void setAppModel(QObject* model);

Q_SIGNALS:
    void appModelChanged();
    void changed();

protected:
    AppModel* model() const;
    // The Chinese text when the model's language is Chinese, else the English one.
    QString text(const QString& chinese, const QString& english) const;
    // Rebuilds what the presenter derives from the model; runs before changed() is sent.
    virtual void refresh() {}
    // Extra model signals a presenter listens to, connected once the model is set.
    virtual void connectModel(AppModel& model) { Q_UNUSED(model); }
    void update();

private:
    QPointer<QObject> m_model; // always an AppModel
};

} // namespace qb
