#pragma once

#include <QFont>

// The program's typefaces, each with metric-compatible fallbacks that carry
// Cyrillic glyphs, so captions fit their controls on Windows and Linux alike.
// SansSerifNarrow is the face of the cable boxes, where the longest cable
// names must fit beside the drop-down arrow.
enum class Face { SansSerif, SansSerifNarrow, CourierNew, TimesNewRoman };

QFont UiFont(Face face, int pixelSize, bool bold = false);
