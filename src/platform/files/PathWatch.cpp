/*
 * Uses inotify to notice changes to the folders along a path between construction and a later
 * question. The constructor adds the watches first and then looks where the path leads;
 * ledThereThroughout drains the queued events and looks once more. A change once seen stays in
 * m_changed, so later answers remain false.
 */
#include "platform/files/PathWatch.h"

#include <QFile>
#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace qb {
namespace {

constexpr uint32_t kEntryChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
// An overflowed queue has lost events, so it counts as a change like the loss of a watched folder.
constexpr uint32_t kFolderGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED | IN_Q_OVERFLOW;

} // namespace

PathWatch::PathWatch(const FolderDescriptor& folder, const QString& path)
    : m_path(path) {
    // Non-blocking, so that heldStill can read until the queue is empty without waiting for a
    // further event.
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QList<QByteArray> names = QFile::encodeName(path).split('/');
    names.removeAll(QByteArray());
    // From the root down: a folder swapped before its own watch began shows in its parent's.
    QByteArray on = "/";
    // For "/a/b/c" this watches "/" for "a", "/a" for "b" and "/a/b" for "c"; the last folder gets
    // no watch of its own.
    for (const QByteArray& name : std::as_const(names)) {
        const int watch = m_fd < 0 ? -1
                                   : ::inotify_add_watch(m_fd, on.constData(),
                                                         kEntryChanges | IN_DELETE_SELF | IN_MOVE_SELF |
                                                             IN_ONLYDIR | IN_DONT_FOLLOW | IN_MASK_ADD);
        if (watch < 0) {
            // Nothing there, or no folder (a symlink, say): the path leads nowhere it should now.
            const bool leadsNowhere = m_fd >= 0 && (errno == ENOENT || errno == ENOTDIR || errno == ELOOP);
            // Closing drops the watches added so far, and with m_fd at -1 heldStill reports no
            // change, which leaves the answer to the two looks.
            if (m_fd >= 0) {
                ::close(m_fd);
                m_fd = -1;
            }
            if (leadsNowhere) {
                return;
            }
            break;
        }
        // inotify returns the same number for a folder it already watches, so one watch may hold
        // several names.
        m_entryOnTheWay.insert(watch, name);
        on += (on.endsWith('/') ? "" : "/") + name;
    }
    m_ledThere = folder.isAt(path);
}

PathWatch::~PathWatch() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool PathWatch::heldStill() {
    if (m_fd < 0 || m_changed) {
        return !m_changed;
    }
    alignas(inotify_event) char events[4096];
    for (;;) {
        const ssize_t length = ::read(m_fd, events, sizeof events);
        if (length < 0 && errno == EINTR) {
            continue;
        }
        if (length <= 0) {
            break; // nothing more has come
        }
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            // Records vary in length: `len` counts the name with its padding of null bytes, and is
            // 0 for events about the watched folder itself.
            at += ssize_t(sizeof(inotify_event) + event->len);
            const bool onTheWay =
                event->len > 0 && m_entryOnTheWay.contains(event->wd, QByteArray(event->name));
            m_changed = m_changed || onTheWay || (event->mask & kFolderGone) != 0;
        }
    }
    return !m_changed;
}

bool PathWatch::ledThereThroughout(const FolderDescriptor& folder) {
    return m_ledThere && heldStill() && folder.isAt(m_path);
}

} // namespace qb
