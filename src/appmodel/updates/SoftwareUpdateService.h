#pragma once

#include "appmodel/updates/UpdateTextLanguage.h"
#include "platform/updates/AppcastItem.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace qb {

class Updater;

// The application's update state: whether updates are configured, the version of an update found by
// the last check, and the texts the account profile's update panel shows. The updater exists only
// when the info dictionary configures it; it then runs one quiet check on a later turn of the loop.
class SoftwareUpdateService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isConfigured READ isConfigured CONSTANT)
    Q_PROPERTY(bool hasAvailableUpdate READ hasAvailableUpdate NOTIFY availableUpdateVersionChanged)
    Q_PROPERTY(
        QString availableUpdateVersion READ availableUpdateVersionText NOTIFY availableUpdateVersionChanged)
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)
    Q_PROPERTY(QString updateStatusTitle READ updateStatusTitle NOTIFY textsChanged)
    Q_PROPERTY(QString updateStatusDetail READ updateStatusDetail NOTIFY textsChanged)
    Q_PROPERTY(QString currentVersionText READ currentVersionText CONSTANT)
    Q_PROPERTY(QString checkForUpdatesTitle READ checkForUpdatesTitle NOTIFY textsChanged)
public:
    // downloadFolder: where verified updates are saved.
    SoftwareUpdateService(const QJsonObject& info, const QString& downloadFolder, UpdateTextLanguage language,
                          QObject* parent = nullptr);
    ~SoftwareUpdateService() override;

    static bool hasReleaseUpdateConfiguration(const QJsonObject& info);

    // Null when updates are not configured.
    Updater* updater() const { return m_updater.get(); }
    bool isConfigured() const { return m_updater != nullptr; }

    const std::optional<QString>& availableUpdateVersion() const { return m_availableUpdateVersion; }
    bool hasAvailableUpdate() const { return m_availableUpdateVersion.has_value(); }
    QString availableUpdateVersionText() const { return m_availableUpdateVersion.value_or(QString()); }
    // The release behind the known version, for the download button.
    const std::optional<AppcastItem>& availableUpdate() const { return m_availableUpdate; }

    bool canCheckForUpdates() const;
    QString updateStatusTitle() const;
    QString updateStatusDetail() const;
    QString currentVersionText() const { return m_currentVersionText; }
    QString checkForUpdatesTitle() const;

public Q_SLOTS:
    // The language in force changed: every text is read again.
    void languageChanged() { Q_EMIT textsChanged(); }

Q_SIGNALS:
    void availableUpdateVersionChanged();
    void canCheckForUpdatesChanged();
    void textsChanged();

private:
    void setAvailableUpdate(std::optional<AppcastItem> item);

    UpdateTextLanguage m_language;
    QString m_currentVersionText;
    std::unique_ptr<Updater> m_updater;
    std::optional<QString> m_availableUpdateVersion;
    std::optional<AppcastItem> m_availableUpdate;
};

} // namespace qb
