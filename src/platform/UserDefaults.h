#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>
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
// changes stay in memory and are written once it comes free (retried on a timer, and when the store
// ends).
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
    // Where an unreadable file was moved, or empty.
    QString movedAsidePath() const { return m_movedAsidePath; }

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

    // True when the last write reached the disk (always true in memory); false while changes wait
    // for the lock.
    bool lastWriteSucceeded() const;

    // How long a write waits for the lock while another holder keeps it (AdvisoryLock's bound
    // unless set): short while the app ends, which nothing may hold up.
    void setLockBound(std::chrono::milliseconds bound);
    // Writes the changes still waiting for the lock, waiting for it at most the bound; for when no
    // retry will come. True when nothing is left unwritten; the changes left are named in a warning.
    bool writePending();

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
    void writeNow();
    void noteWriteOutcome(WriteOutcome outcome);
    void retryPendingWrite();
    // What the file holds now; empty when there is none. Nothing when it is unreadable and could not
    // be moved aside.
    std::optional<QJsonObject> valuesOnDisk();
    bool moveAside(const QString& cause);

    QString m_filePath;
    QString m_movedAsidePath;
    mutable std::mutex m_mutex;
    QJsonObject m_values;
    QSet<QString> m_changedKeys;
    bool m_lastWriteSucceeded = true;
    int m_writesHeld = 0;    // WriteTogether scopes alive
    bool m_writeDue = false; // a change made while held
    bool m_waitingForLock = false;
    bool m_warnedUnlocked = false;
    std::chrono::milliseconds m_lockBound;
    QTimer m_retryTimer;
};

} // namespace qb
