#pragma once

#include <QByteArray>
#include <QString>

namespace qb {

// An icon encoded once, to be put on many folders without encoding it again for each, and kept with
// a batch's journal so a later start can put it on the folders the batch did not finish.
struct EncodedIcon {
    QByteArray pngBytes;
    QString fileName; // OwnFileNames::iconFileName(pngBytes)
    bool operator==(const EncodedIcon&) const = default;
};

} // namespace qb
