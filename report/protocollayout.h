#pragma once

#include "protocol.h"

class QPagedPaintDevice;

namespace report {

// Lays the protocol out on the pages of the device (A4 portrait for the PDF,
// as SetUpA4Page sets it up; the paper chosen in the print dialog for a
// printer) and paints it:
// the title, the date and time with the times of the first and the last
// measurement, the program's version, the student's name and group (or the
// line to fill them in by hand), with a variant the verdict, then each
// part's assignment, tables, notes and chart (or "не выполнялась"). A
// table is never split across pages, a paragraph may go on over them; all
// tables are set in one font size, every cell padded.
// Each chart spans the text width and is as high as its legend and plot
// need, at least half the width. Returns the number of pages.
int RenderProtocol(QPagedPaintDevice &device, const ProtocolContent &content);

} // namespace report
