#pragma once

#include <QSize>
#include <QTest>

namespace qb::test {

// The window sizes too narrow for a page's widest layout, each in both languages, as rows of a
// data-driven test with the columns "size" and "chinese".
inline void addNarrowWindowRows() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("chinese");
    for (const QSize size : {QSize(900, 680), QSize(1100, 760)}) {
        for (const bool chinese : {false, true}) {
            QTest::addRow("%s-%dx%d", chinese ? "zh" : "en", size.width(), size.height()) << size << chinese;
        }
    }
}

} // namespace qb::test
