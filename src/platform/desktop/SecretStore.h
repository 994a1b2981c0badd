#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <optional>

namespace qb {

// Text secrets kept by the Secret Service (through QtKeychain), one item per key under one service
// name. When no Secret Service answers on the session bus the secrets live in this object's memory
// only and are gone with it; they are never written to a file. Operations run one after another in
// the order they were asked for, so a read sees every earlier write. Failures are logged, never
// thrown; the secret itself is never logged.
class SecretStore : public QObject {
    Q_OBJECT
public:
    enum class Backend { secretService, memory };

    using Completion = std::function<void(bool succeeded)>;
    using ReadCompletion = std::function<void(std::optional<QString> secret)>;

    // Asks the session bus once whether a Secret Service answers, when the store is first used: made
    // during start-up, it costs the first frame no bus call.
    explicit SecretStore(const QString& serviceName, QObject* parent = nullptr);
    SecretStore(const QString& serviceName, Backend backend, QObject* parent = nullptr);
    ~SecretStore() override;

    QString serviceName() const { return m_serviceName; }
    Backend backend();

    // Adds the item or replaces its secret.
    void write(const QString& key, const QString& secret, Completion done = {});
    // Nothing when the item does not exist or cannot be read.
    void read(const QString& key, ReadCompletion done);
    // Succeeds also when there was no item.
    void remove(const QString& key, Completion done = {});

    static bool secretServiceAnswers();

private:
    enum class Kind { write, read, remove };
    struct Operation {
        Kind kind;
        QString key;
        QString secret;
        Completion done;
        ReadCompletion readDone;
    };

    void enqueue(Operation operation);
    void startNext();
    void runInMemory(const Operation& operation);
    void runWithKeychain(const Operation& operation);
    void finish(bool succeeded, std::optional<QString> secret);

    QString m_serviceName;
    std::optional<Backend> m_backend;
    QHash<QString, QString> m_memory;
    std::deque<Operation> m_queue;
    bool m_running = false;
};

} // namespace qb
