#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <map>

namespace qb::test {

// Points HOME and every XDG_* folder at a temporary folder so no test touches the real home.
// installForProcess() does it once for the whole test executable; an instance does it again for
// one test and puts the previous values back when it goes.
class IsolatedHome {
public:
    IsolatedHome();
    ~IsolatedHome();
    IsolatedHome(const IsolatedHome&) = delete;
    IsolatedHome& operator=(const IsolatedHome&) = delete;

    QString path() const { return m_dir.path(); }
    QString configHome() const;
    QString dataHome() const;

    static void installForProcess();

private:
    QTemporaryDir m_dir;
    std::map<QByteArray, QByteArray> m_previous;
};

} // namespace qb::test
