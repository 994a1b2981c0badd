#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

namespace qb::test {

// An Ed25519 key pair made for one test, and appcast documents that offer files signed with it.
class UpdateFeedFixture {
public:
    struct Release {
        QString version;
        QString shortVersion;
        QUrl url;
        QByteArray file;    // the bytes the signature is made over
        qint64 length = -1; // announced length; -1 announces the file's real size
        bool signedWithOtherKey = false;
    };

    UpdateFeedFixture();

    QString publicKeyBase64() const { return QString::fromLatin1(m_publicKey.toBase64()); }
    QByteArray publicKey() const { return m_publicKey; }
    QByteArray sign(const QByteArray& data) const;
    QByteArray appcast(const QList<Release>& releases) const;

private:
    QByteArray m_publicKey;
    QByteArray m_secretKey;
    QByteArray m_otherSecretKey;
};

} // namespace qb::test
