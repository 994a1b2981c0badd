/*
 * Serves requests to write, read and remove secrets from one queue, through QtKeychain jobs or
 * from a hash in memory. enqueue() adds an operation and startNext() runs the one at the front.
 * That one stays in m_queue while it runs, so the later answer finds it there; finish() then takes
 * it off, calls its completion and starts the next. The backend is settled on first need unless
 * the constructor was given one, and it can change from the keychain to memory in mid-run but not
 * back.
 */
#include "platform/desktop/SecretStore.h"

#include "platform/PlatformLogging.h"
#include "platform/desktop/SessionBus.h"

#include <QTimer>
#include <qt6keychain/keychain.h>

namespace qb {
namespace {

const QString kSecretServiceBusName = QStringLiteral("org.freedesktop.secrets");

// The names follow the order of SecretStore::Kind, and `kind` has to be one of its values, 0 to 2;
// a change to that enum needs the same change here.
const char* kindName(int kind) {
    static const char* const names[] = {"write", "read", "remove"};
    return names[kind];
}

} // namespace

SecretStore::SecretStore(const QString& serviceName, QObject* parent)
    : QObject(parent)
    , m_serviceName(serviceName) {}

// A backend given here is taken as it is, so backend() does not ask the bus.
SecretStore::SecretStore(const QString& serviceName, Backend backend, QObject* parent)
    : QObject(parent)
    , m_serviceName(serviceName)
    , m_backend(backend) {}

SecretStore::~SecretStore() = default;

SecretStore::Backend SecretStore::backend() {
    // The answer is kept, so a Secret Service that appears later is not noticed. Asking blocks the
    // caller, for up to two bus calls with a time-out each.
    if (!m_backend) {
        m_backend = secretServiceAnswers() ? Backend::secretService : Backend::memory;
        if (m_backend == Backend::memory) {
            qCInfo(qbPlatform) << "no Secret Service answers; secrets are kept in memory only";
        }
    }
    return *m_backend;
}

bool SecretStore::secretServiceAnswers() {
    return SessionBus::canReach(kSecretServiceBusName);
}

void SecretStore::write(const QString& key, const QString& secret, Completion done) {
    enqueue({Kind::write, key, secret, std::move(done), {}});
}

void SecretStore::read(const QString& key, ReadCompletion done) {
    enqueue({Kind::read, key, {}, {}, std::move(done)});
}

void SecretStore::remove(const QString& key, Completion done) {
    enqueue({Kind::remove, key, {}, std::move(done), {}});
}

void SecretStore::enqueue(Operation operation) {
    m_queue.push_back(std::move(operation));
    // While a completion runs, m_running is still true, so an operation it asks for only joins the
    // queue and finish() starts it afterwards.
    if (!m_running) {
        startNext();
    }
}

void SecretStore::startNext() {
    if (m_queue.empty()) {
        m_running = false;
        return;
    }
    m_running = true;
    // The reference stays good while others are queued: push_back on a std::deque does not move
    // its elements.
    const Operation& operation = m_queue.front();
    if (backend() == Backend::memory) {
        // Answered from the event loop, as the keychain answers, so callers see one behaviour.
        QTimer::singleShot(0, this, [this] { runInMemory(m_queue.front()); });
    } else {
        runWithKeychain(operation);
    }
}

// `operation` is the front of the queue, which finish() moves from and removes, so nothing may
// read it after that call.
void SecretStore::runInMemory(const Operation& operation) {
    switch (operation.kind) {
    case Kind::write:
        m_memory.insert(operation.key, operation.secret);
        finish(true, std::nullopt);
        break;
    case Kind::read: {
        const auto found = m_memory.constFind(operation.key);
        finish(found != m_memory.cend(),
               found != m_memory.cend() ? std::optional<QString>(*found) : std::nullopt);
        break;
    }
    case Kind::remove:
        m_memory.remove(operation.key);
        finish(true, std::nullopt);
        break;
    }
}

void SecretStore::runWithKeychain(const Operation& operation) {
    QKeychain::Job* job = nullptr;
    switch (operation.kind) {
    case Kind::write: {
        auto* writeJob = new QKeychain::WritePasswordJob(m_serviceName, this);
        writeJob->setTextData(operation.secret);
        job = writeJob;
        break;
    }
    case Kind::read:
        job = new QKeychain::ReadPasswordJob(m_serviceName, this);
        break;
    case Kind::remove:
        job = new QKeychain::DeletePasswordJob(m_serviceName, this);
        break;
    }
    // Never the plain-text settings file QtKeychain can fall back to.
    job->setInsecureFallback(false);
    // The job deletes itself after `finished`, so no pointer to it is kept.
    job->setAutoDelete(true);
    job->setKey(operation.key);
    connect(job, &QKeychain::Job::finished, this, [this](QKeychain::Job* finished) {
        const Operation& current = m_queue.front();
        const QKeychain::Error error = finished->error();
        // The operation under way is not failed but run again from memory. What the keychain held
        // is not copied over, so later reads find only what is written from here on.
        if (error == QKeychain::NoBackendAvailable) {
            qCWarning(qbPlatform) << "Secret Service went away; secrets are kept in memory only from now:"
                                  << finished->errorString();
            m_backend = Backend::memory;
            runInMemory(current);
            return;
        }
        // A missing item is no failure worth a log line: a read gives no secret, a remove counts
        // as done.
        const bool missing = error == QKeychain::EntryNotFound;
        if (error != QKeychain::NoError && !missing) {
            qCWarning(qbPlatform) << "Secret Service" << kindName(int(current.kind)) << "of" << current.key
                                  << "failed:" << finished->errorString();
        }
        std::optional<QString> secret;
        if (current.kind == Kind::read && error == QKeychain::NoError) {
            // Kind::read is only ever run by a ReadPasswordJob, so the cast fits the job.
            secret = static_cast<QKeychain::ReadPasswordJob*>(finished)->textData();
        }
        const bool succeeded = error == QKeychain::NoError || (missing && current.kind == Kind::remove);
        finish(succeeded, std::move(secret));
    });
    job->start();
}

void SecretStore::finish(bool succeeded, std::optional<QString> secret) {
    // Taken off the queue before the caller's completion runs, which may ask for more.
    Operation done = std::move(m_queue.front());
    m_queue.pop_front();
    if (done.done) {
        done.done(succeeded);
    }
    if (done.readDone) {
        done.readDone(std::move(secret));
    }
    // Comes after the completion, so whatever that queued is seen before m_running can go back to
    // false.
    startNext();
}

} // namespace qb
