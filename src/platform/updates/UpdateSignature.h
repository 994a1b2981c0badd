#pragma once

#include <QByteArray>
#include <QString>

namespace qb::updatesignature {

// True when signature is a valid Ed25519 signature of the file's bytes under the public key
// (32 raw bytes). A key or signature of the wrong length, or an unreadable file, is never valid.
bool verifyFile(const QString& path, const QByteArray& signature, const QByteArray& publicKey);
bool verify(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey);

// The raw key from its base64 text, or empty when the text is no 32-byte key.
QByteArray decodePublicKey(const QString& base64);

} // namespace qb::updatesignature
