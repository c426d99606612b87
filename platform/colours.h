#pragma once

#include <QColor>

// The program's colours: window and button-group backgrounds, the group
// boxes, the grids' header cells.
inline const QColor Teal(0x00, 0x80, 0x80);
inline const QColor Navy(0x00, 0x00, 0x80);
inline const QColor Silver(0xC0, 0xC0, 0xC0);
