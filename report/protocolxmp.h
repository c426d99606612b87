#pragma once

#include "protocoldata.h"

#include <QByteArray>

// The protocol's data written as an XMP packet (protocoldata.h), as the
// program puts it into the protocol's PDF.

namespace report {

// The XMP packet of the data, with its digest as data gives it: wrapped in
// "<?xpacket begin=" … "<?xpacket end=" so that it can be found in a file as
// the XMP standard (ISO 16684-1) allows, UTF-8.
QByteArray ProtocolXmp(const ProtocolData &data);

} // namespace report
