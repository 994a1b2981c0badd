// platform/settings: the user's settings, one JSON file that every copy of the app shares, written
// under its lock and merged with what another copy wrote; changes that cannot have the lock wait.

#pragma once

#include "platform/settings/SettingsChange.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

namespace qb {

// Typed settings store kept as one JSON file. Values are strings, bools, numbers, string lists and
// data (bytes, kept as base64 in {"$data": ...}). Every change is written at once and atomically;
// a failed write is ignored, as the stored state is only ever a convenience. A value of the wrong
// type reads as missing. A file that cannot be read is moved aside and never overwritten.
// A write puts only the keys this store changed since its last write over what the file holds at
// that moment, under a lock on its folder, so two stores on one file (two copies of the app) never
// erase each other's keys. What another store writes is not read back while this one lives.
// A write never goes ahead without the lock: when another holder keeps it past a short bound, the
// changes stay in memory and are written once it comes free (retried on a timer). A store that ends
// while the lock is still held keeps them in a file beside the settings file, without waiting;
// the next store to hold the lock writes them, the newest change of each key winning.
// When the file is a symlink, writes go to the file it names and the link stays.
class UserDefaults : public QObject {
    Q_OBJECT
public:
    // An empty path keeps the store in memory only.
    explicit UserDefaults(const QString& filePath = QString(), QObject* parent = nullptr);
    ~UserDefaults() override;

    // The store at $XDG_CONFIG_HOME/Quenterbloom/defaults.json, made on first use. Only main asks for
    // it; everything else is handed the store it uses.
    static UserDefaults& standard();
    static QString standardFilePath();

    QString filePath() const { return m_filePath; }
    // Where an unreadable file was moved, or empty. Behind a symlink, a regular file is moved aside
    // next to itself and the link stays; anything else is left alone and the link is moved instead.
    QString movedAsidePath() const { return m_movedAsidePath; }
    // A store made without a file: nothing it holds is meant to reach a disk.
    bool isInMemoryByDesign() const { return m_filePath.isEmpty(); }

    bool contains(const QString& key) const;
    std::optional<QString> string(const QString& key) const;
    std::optional<bool> boolean(const QString& key) const;
    std::optional<double> number(const QString& key) const;
    std::optional<QStringList> stringList(const QString& key) const;
    std::optional<QByteArray> data(const QString& key) const;

    void setString(const QString& key, const QString& value);
    void setBool(const QString& key, bool value);
    void setNumber(const QString& key, double value);
    void setStringList(const QString& key, const QStringList& value);
    void setData(const QString& key, const QByteArray& value);
    void remove(const QString& key);
    // Copies the value under `from`, whatever its type, to `to`. False, and nothing written, when
    // `from` holds nothing.
    bool copyValue(const QString& from, const QString& to);

    // True when the last write reached the disk. False while changes wait for the lock, after a
    // failed write, and for a store kept in memory (by design, or since its file could not be moved
    // aside).
    bool lastWriteSucceeded() const;

    // How long a write waits for the lock while another holder keeps it (AdvisoryLock's bound
    // unless set): short while the app ends, which nothing may hold up.
    void setLockBound(std::chrono::milliseconds bound);
    // Writes the changes still waiting for the lock, waiting for it at most `bound` (the lock bound
    // when none is given); for when no retry will come. Where the lock stays held, they are kept
    // beside the file for its next holder. True when nothing is lost; what could not be kept is
    // named in a warning.
    bool writePending(std::optional<std::chrono::milliseconds> bound = std::nullopt);

    // Changes made while one lives are written together when the last one ends: one durable write
    // for a burst of changes that belong together. Reads see every change at once.
    class WriteTogether {
    public:
        explicit WriteTogether(UserDefaults& store);
        ~WriteTogether();
        WriteTogether(const WriteTogether&) = delete;
        WriteTogether& operator=(const WriteTogether&) = delete;

    private:
        UserDefaults& m_store;
    };

Q_SIGNALS:
    void valueChanged(const QString& key);

private:
    void load();
    void store(const QString& key, const QJsonValue& value);
    QJsonValue valueFor(const QString& key) const;
    enum class WriteOutcome { written, failed, lockBusy };
    // Call with m_mutex held.
    WriteOutcome write(std::chrono::milliseconds lockBound);
    // Call with m_mutex and the settings lock held.
    WriteOutcome writeHoldingLock();
    void writeNow();
    void noteWriteOutcome(WriteOutcome outcome);
    void retryPendingWrite();
    // The changes of this store not yet written.
    SettingsChanges ownChanges() const;
    // Call holding the settings lock: removes what writers killed midway left behind.
    void removeLeftovers();
    // What the file holds now; empty when there is none. Nothing when it is unreadable and could not
    // be moved aside.
    std::optional<QJsonObject> valuesOnDisk();
    bool moveAside(const QString& cause);
    QString folderPath() const;

    QString m_filePath;
    QString m_movedAsidePath;
    mutable std::mutex m_mutex;
    // Set when the file could not be moved aside: it is never written.
    bool m_keptInMemory = false;
    QJsonObject m_values;
    QHash<QString, qint64> m_changedAtUs; // the keys changed since the last write, and when
    bool m_lastWriteSucceeded = false;
    int m_writesHeld = 0;    // WriteTogether scopes alive
    bool m_writeDue = false; // a change made while held
    bool m_waitingForLock = false;
    bool m_warnedUnlocked = false;
    std::chrono::milliseconds m_lockBound;
    QTimer m_retryTimer;
};

} // namespace qb
