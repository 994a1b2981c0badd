#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace qb::test {

// Watches directories with inotify, as file managers' monitors do, and counts the changes it reports:
// those of each directory itself (its times, what a file manager answers by reading it again) and
// those of the items in it, by name.
class DirectoryChanges {
public:
    static constexpr uint32_t changes = IN_ATTRIB | IN_MODIFY | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE |
                                        IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

    explicit DirectoryChanges(const QStringList& directories)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        for (const QString& directory : directories) {
            const int watch = ::inotify_add_watch(m_fd, QFile::encodeName(directory).constData(), changes);
            m_watched = m_watched && watch >= 0;
            m_directoryOfWatch.insert(watch, directory);
        }
    }
    ~DirectoryChanges() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    DirectoryChanges(const DirectoryChanges&) = delete;
    DirectoryChanges& operator=(const DirectoryChanges&) = delete;

    // False when a directory could not be watched, or the kernel dropped events (its queue overflowed).
    bool isComplete() const { return m_fd >= 0 && m_watched && !m_overflowed; }

    // True as soon as a change is reported that take() has not read yet; false once `timeoutMs` passed
    // without one.
    bool waitForChange(int timeoutMs) const {
        pollfd reported{m_fd, POLLIN, 0};
        return ::poll(&reported, 1, timeoutMs) > 0;
    }

    // Reads what has been reported so far, then forgets it for the next call.
    void take() {
        m_own.clear();
        m_ofItems.clear();
        m_lastChanged.clear();
        alignas(struct inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
            if (length <= 0) {
                return; // EAGAIN: nothing more queued
            }
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + at);
                at += ssize_t(sizeof(struct inotify_event) + event->len);
                if (event->mask & IN_Q_OVERFLOW) {
                    m_overflowed = true;
                    continue;
                }
                if (!(event->mask & changes)) {
                    continue;
                }
                const QString directory = m_directoryOfWatch.value(event->wd);
                const QString name = event->len == 0 ? QString() : QFile::decodeName(QByteArray(event->name));
                if (name.isEmpty()) {
                    ++m_own[directory];
                } else {
                    ++m_ofItems[directory][name];
                }
                m_lastChanged.insert(directory, name.isEmpty() ? QStringLiteral(".") : name);
            }
        }
    }
    // Changes of the directory itself in what take() read.
    int own(const QString& directory) const { return m_own.value(directory); }
    // Changes of the named item in the directory in what take() read.
    int ofItem(const QString& directory, const QString& name) const {
        return m_ofItems.value(directory).value(name);
    }
    // What changed last in the directory: an item's name, or "." for the directory itself.
    QString lastChanged(const QString& directory) const { return m_lastChanged.value(directory); }
    // Names of the items in the directory that changed, with how often.
    QHash<QString, int> items(const QString& directory) const { return m_ofItems.value(directory); }

private:
    int m_fd = -1;
    bool m_watched = true;
    bool m_overflowed = false;
    QHash<int, QString> m_directoryOfWatch;
    QHash<QString, int> m_own;
    QHash<QString, QHash<QString, int>> m_ofItems;
    QHash<QString, QString> m_lastChanged;
};

} // namespace qb::test
