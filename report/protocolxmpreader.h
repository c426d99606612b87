#pragma once

#include "protocoldata.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The protocol's data read back from an XMP packet (protocoldata.h), for the
// check of protocols.

namespace report {

// The words of reading the protocol's data, in the interface's language.
class ProtocolDataTexts {
    Q_DECLARE_TR_FUNCTIONS(report::ProtocolData)
};

// A packet read.
struct ReadData {
    enum Status {
        Read,        // the program's data, in data
        NotOurs,     // XMP, but not this program's protocol data
        NewerFormat, // a later program's: format, in data.format
        Damaged,     // the program's, but unreadable: problem says why
    };
    Status status = NotOurs;
    ProtocolData data;
    QString problem;
};

// Reads the packet as this program writes it, or as an XMP tool rewrote it
// (properties as elements or attributes, several descriptions, a series as
// a resource or a description).
ReadData ReadProtocolXmp(const QByteArray &xmp);

// Whether the bytes hold a packet that names the program's namespace, also
// one no catalogue leads to any more.
bool HoldsProtocolPacket(const QByteArray &bytes);

} // namespace report
