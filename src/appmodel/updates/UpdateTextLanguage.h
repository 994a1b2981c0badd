#pragma once

#include <QString>
#include <functional>

namespace qb {

// Picks the Chinese or the English text by a question asked at each read, so texts follow the
// language in force without holding a copy of it.
class UpdateTextLanguage {
public:
    explicit UpdateTextLanguage(std::function<bool()> usesChinese)
        : m_usesChinese(std::move(usesChinese)) {}
    QString text(const QString& chinese, const QString& english) const {
        return m_usesChinese && m_usesChinese() ? chinese : english;
    }

private:
    std::function<bool()> m_usesChinese;
};

} // namespace qb
