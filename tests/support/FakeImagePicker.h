#pragma once

#include "platform/ImagePicker.h"

#include <QList>
#include <QUrl>

namespace qb::test {

// Answers for the user: a test looks at what was asked, then chooses files or cancels.
class FakeImagePicker : public ImagePicker {
public:
    void pickImages(const ImagePickerRequest& request, Completion completion) override {
        if (m_completion) {
            completion(std::nullopt);
            return;
        }
        m_requests.append(request);
        m_completion = std::move(completion);
    }
    bool isOpen() const override { return static_cast<bool>(m_completion); }

    const QList<ImagePickerRequest>& requests() const { return m_requests; }

    void choose(const QList<QUrl>& files) { answer(files); }
    void cancel() { answer(std::nullopt); }

private:
    void answer(std::optional<QList<QUrl>> chosen) {
        const Completion completion = std::exchange(m_completion, {});
        if (completion) {
            completion(std::move(chosen));
        }
    }

    QList<ImagePickerRequest> m_requests;
    Completion m_completion;
};

} // namespace qb::test
