#pragma once

#include "platform/FolderPicker.h"

#include <QList>
#include <QUrl>

namespace qb::test {

// Answers for the user: a test looks at what was asked, then chooses folders or cancels.
class FakeFolderPicker : public FolderPicker {
public:
    void pickFolders(const FolderPickerRequest& request, Completion completion) override {
        if (m_completion) {
            completion(std::nullopt);
            return;
        }
        m_requests.append(request);
        m_completion = std::move(completion);
    }
    bool isOpen() const override { return static_cast<bool>(m_completion); }

    const QList<FolderPickerRequest>& requests() const { return m_requests; }
    FolderPickerRequest lastRequest() const { return m_requests.value(m_requests.size() - 1); }

    void choose(const QList<QUrl>& folders) { answer(folders); }
    void cancel() { answer(std::nullopt); }

private:
    void answer(std::optional<QList<QUrl>> chosen) {
        const Completion completion = std::exchange(m_completion, {});
        if (completion) {
            completion(std::move(chosen));
        }
    }

    QList<FolderPickerRequest> m_requests;
    Completion m_completion;
};

} // namespace qb::test
