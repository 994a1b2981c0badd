#pragma once

#include <QList>
#include <QUrl>

#include <functional>
#include <optional>
#include <utility>

namespace qb::test {

// Answers a chooser for the user: a test looks at what was asked, then chooses URLs or cancels. One
// request at a time; a second one while the first is open is turned down at once, as the real
// choosers do.
template <typename Interface, typename Request> class FakeChooser : public Interface {
public:
    using Completion = typename Interface::Completion;

    bool isOpen() const override { return static_cast<bool>(m_completion); }

    const QList<Request>& requests() const { return m_requests; }
    Request lastRequest() const { return m_requests.value(m_requests.size() - 1); }

    void choose(const QList<QUrl>& chosen) { answer(chosen); }
    void cancel() { answer(std::nullopt); }

protected:
    void ask(const Request& request, Completion completion) {
        if (m_completion) {
            completion(std::nullopt);
            return;
        }
        m_requests.append(request);
        m_completion = std::move(completion);
    }

private:
    void answer(std::optional<QList<QUrl>> chosen) {
        const Completion completion = std::exchange(m_completion, {});
        if (completion) {
            completion(std::move(chosen));
        }
    }

    QList<Request> m_requests;
    Completion m_completion;
};

} // namespace qb::test
