/*
 * Checks Ed25519 signatures with libsodium, over bytes in memory or a whole file. verify and
 * verifyFile both end in verifyBytes, which makes sure of the library and the lengths before it
 * hands over raw pointers.
 */
#include "platform/updates/UpdateSignature.h"

#include "platform/PlatformLogging.h"

#include <QFile>
#include <sodium.h>

namespace qb::updatesignature {
namespace {

bool sodiumReady() {
    // sodium_init gives 0 or, when already initialised, 1; -1 is failure. The static keeps the
    // first result, even a failure, for the whole process.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

bool verifyBytes(const unsigned char* data, qint64 size, const QByteArray& signature,
                 const QByteArray& publicKey) {
    // libsodium is told no length for these two and reads 64 and 32 bytes regardless, so shorter
    // arrays would be read past their end.
    if (!sodiumReady() || signature.size() != crypto_sign_BYTES ||
        publicKey.size() != crypto_sign_PUBLICKEYBYTES) {
        return false;
    }
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()), data,
                                       static_cast<unsigned long long>(size),
                                       reinterpret_cast<const unsigned char*>(publicKey.constData())) == 0;
}

} // namespace

bool verify(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey) {
    return verifyBytes(reinterpret_cast<const unsigned char*>(data.constData()), data.size(), signature,
                       publicKey);
}

bool verifyFile(const QString& path, const QByteArray& signature, const QByteArray& publicKey) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(qbPlatform) << "update signature: cannot read" << path << file.errorString();
        return false;
    }
    if (file.size() == 0) {
        // An empty file cannot be mapped, so size 0 goes with a valid pointer instead.
        static const unsigned char nothing = 0;
        return verifyBytes(&nothing, 0, signature, publicKey);
    }
    const uchar* mapped = file.map(0, file.size());
    if (!mapped) {
        // Mapping can fail on odd file systems; reading the whole file is the fallback.
        return verify(file.readAll(), signature, publicKey);
    }
    const bool valid = verifyBytes(mapped, file.size(), signature, publicKey);
    file.unmap(const_cast<uchar*>(mapped));
    return valid;
}

QByteArray decodePublicKey(const QString& base64) {
    const auto decoded =
        QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Decoding is strict: a stray character gives no key, where the default mode would skip it.
    if (!decoded || decoded.decoded.size() != crypto_sign_PUBLICKEYBYTES) {
        return {};
    }
    return decoded.decoded;
}

} // namespace qb::updatesignature
