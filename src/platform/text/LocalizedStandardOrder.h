#pragma once

#include <QString>
#include <memory>

struct UCollator;

namespace qb {

// The file manager's name order: locale-aware, case-insensitive, runs of digits compared by their
// numeric value ("icon2" before "icon10"). Built for the current system locale; one instance serves
// any number of comparisons on one thread.
class LocalizedStandardOrder {
public:
    LocalizedStandardOrder();
    explicit LocalizedStandardOrder(const QString& localeIdentifier);
    ~LocalizedStandardOrder();
    LocalizedStandardOrder(const LocalizedStandardOrder&) = delete;
    LocalizedStandardOrder& operator=(const LocalizedStandardOrder&) = delete;

    // Negative, zero or positive as lhs sorts before, with or after rhs.
    int compare(const QString& lhs, const QString& rhs) const;
    // Strict order for sorting: names the collation calls equal fall back to their exact text.
    bool lessThan(const QString& lhs, const QString& rhs) const;

private:
    struct CollatorDeleter {
        void operator()(UCollator* collator) const;
    };
    std::unique_ptr<UCollator, CollatorDeleter> m_collator;
};

} // namespace qb
