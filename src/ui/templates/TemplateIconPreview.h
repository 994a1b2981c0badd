#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <optional>

namespace qb {

class AppModel;

// The template library's selected icon drawn as a folder icon, made off the GUI thread. A run whose
// icon was replaced meanwhile keeps its result to itself, so the panel ends on the icon selected now.
class TemplateIconPreview : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts a run when the model's selected icon differs from the last run's; without an icon, the
    // Style Studio preview stands in.
    void follow(AppModel& model);
    // Empty until the first run has stored an image.
    const QImage& image() const { return m_image; }

Q_SIGNALS:
    void changed();

private:
    void store(quint64 generation, const QImage& image);

    // The last run's key: the selected icon id, or a fixed key without one.
    std::optional<QString> m_key;
    quint64 m_generation = 0;
    QImage m_image;
};

} // namespace qb
