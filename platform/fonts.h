#pragma once

#include <QFont>

// The program's typefaces, each with metric-compatible fallbacks that carry
// Cyrillic glyphs, so captions fit their controls on Windows and Linux alike.
// SansSerifNarrow is the face of the cable boxes, where the longest cable
// names must fit beside the drop-down arrow.
enum class Face { SansSerif, SansSerifNarrow, CourierNew, TimesNewRoman };

QFont UiFont(Face face, int pixelSize, bool bold = false);

// Fontconfig's own set-up, on Linux a good part of the program's start: the
// first font Qt looks up waits while it reads its configuration files and
// font caches. StartFontSetUp(), called before the QApplication is made, does
// that on a thread of its own while Qt connects to the display;
// FinishFontSetUp(), once the QApplication is made, waits for the thread
// before the first font is looked up. Elsewhere both do nothing.
void StartFontSetUp();
void FinishFontSetUp();
