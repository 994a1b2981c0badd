/*
 * Generates Ed25519 keys with libsodium and writes appcast XML whose items carry signatures over
 * their releases' bytes. The constructor makes two key pairs; sign uses the first, and appcast
 * picks either one per release, so a feed can hold an item that does not match the published key.
 */
#include "support/UpdateFeedFixture.h"

#include <sodium.h>

namespace qb::test {
namespace {

// The secret key must hold crypto_sign_SECRETKEYBYTES bytes. A detached signature has a fixed
// size, so the length output is passed as null.
QByteArray signWith(const QByteArray& secretKey, const QByteArray& data) {
    QByteArray signature(crypto_sign_BYTES, Qt::Uninitialized);
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(data.constData()), data.size(),
                         reinterpret_cast<const unsigned char*>(secretKey.constData()));
    return signature;
}

} // namespace

UpdateFeedFixture::UpdateFeedFixture() {
    // sodium_init returns 1 when the library is already set up, so a second fixture in the same
    // process passes.
    if (sodium_init() < 0) {
        qFatal("libsodium could not be initialised");
    }
    m_publicKey.resize(crypto_sign_PUBLICKEYBYTES);
    m_secretKey.resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(m_publicKey.data()),
                        reinterpret_cast<unsigned char*>(m_secretKey.data()));
    // Needed only as an output of the key generation and then dropped; just the secret half is
    // kept.
    QByteArray otherPublic(crypto_sign_PUBLICKEYBYTES, Qt::Uninitialized);
    m_otherSecretKey.resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(otherPublic.data()),
                        reinterpret_cast<unsigned char*>(m_otherSecretKey.data()));
}

QByteArray UpdateFeedFixture::sign(const QByteArray& data) const {
    return signWith(m_secretKey, data);
}

QByteArray UpdateFeedFixture::appcast(const QList<Release>& releases) const {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                     "<rss version=\"2.0\" xmlns:sparkle=\"https://example.invalid/appcast\">\n"
                     "<channel><title>Quenterbloom</title>\n";
    for (const Release& release : releases) {
        const QByteArray signature =
            signWith(release.signedWithOtherKey ? m_otherSecretKey : m_secretKey, release.file).toBase64();
        // Only a negative length falls back to the real size, so 0 is announced as 0.
        const qint64 length = release.length >= 0 ? release.length : release.file.size();
        const QByteArray version = release.version.toHtmlEscaped().toUtf8();
        xml += "<item><title>Version " + version + "</title>";
        if (!release.shortVersion.isEmpty()) {
            xml += "<sparkle:shortVersionString>" + release.shortVersion.toHtmlEscaped().toUtf8() +
                   "</sparkle:shortVersionString>";
        }
        // Ampersands in the address's query must be escaped inside the attribute; Base64 text
        // needs no escaping.
        xml += "<enclosure url=\"" + release.url.toEncoded().replace("&", "&amp;") + "\" length=\"" +
               QByteArray::number(length) + "\" type=\"application/octet-stream\" sparkle:version=\"" +
               version + "\" sparkle:edSignature=\"" + signature + "\"/></item>\n";
    }
    xml += "</channel></rss>\n";
    return xml;
}

} // namespace qb::test
