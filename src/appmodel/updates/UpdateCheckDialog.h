#pragma once

#include "appmodel/updates/UpdateTextLanguage.h"
#include "platform/updates/Updater.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace qb {

class FileRevealer;
class SoftwareUpdateService;

// The small dialog of a check the person started: checking, up to date, an update with its Download
// button, the download's progress, then the verified file shown in the file manager, or what failed.
// Views bind to the texts and call the two button actions; what a button does is decided here.
class UpdateCheckDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(Stage stage READ stage NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(QString primaryButtonTitle READ primaryButtonTitle NOTIFY changed)
    Q_PROPERTY(QString secondaryButtonTitle READ secondaryButtonTitle NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
public:
    enum class Stage { hidden, checking, upToDate, updateAvailable, downloading, downloaded, failed };
    Q_ENUM(Stage)

    UpdateCheckDialog(SoftwareUpdateService& service, FileRevealer& revealer, UpdateTextLanguage language,
                      QObject* parent = nullptr);

    bool isVisible() const { return m_stage != Stage::hidden; }
    Stage stage() const { return m_stage; }
    QString title() const;
    QString detail() const;
    QString primaryButtonTitle() const;
    // Empty when the stage has a single button.
    QString secondaryButtonTitle() const;
    // 0...1 while downloading with a known size, -1 while the size is unknown.
    double progress() const;
    // The verified file of the last download, or empty.
    QString downloadedPath() const { return m_downloadedPath; }
    UpdaterError lastError() const { return m_error; }

public Q_SLOTS:
    // The menu command and the profile's check button: starts a check when the service has an
    // updater that is free; does nothing otherwise.
    void checkForUpdates();
    void activatePrimary();
    void activateSecondary();
    // The dialog's close light: stops what runs and hides the dialog.
    void close();
    void languageChanged() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();

private:
    void setStage(Stage stage);
    void dismiss();
    void fail(UpdaterError error);
    QString errorDetail() const;

    SoftwareUpdateService& m_service;
    FileRevealer& m_revealer;
    UpdateTextLanguage m_language;
    Stage m_stage = Stage::hidden;
    AppcastItem m_item;
    UpdaterError m_error = UpdaterError::network;
    qint64 m_received = 0;
    qint64 m_total = 0;
    QString m_downloadedPath;
};

} // namespace qb
