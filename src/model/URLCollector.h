#pragma once

#include <QList>
#include <QUrl>
#include <mutex>

namespace qb {

// Collects the file URLs that a drop's providers deliver from any thread.
class URLCollector {
public:
    void append(const QUrl& url) {
        std::lock_guard lock(m_lock);
        m_storedURLs.append(url);
    }

    QList<QUrl> urls() const {
        std::lock_guard lock(m_lock);
        return m_storedURLs;
    }

private:
    mutable std::mutex m_lock;
    QList<QUrl> m_storedURLs;
};

} // namespace qb
