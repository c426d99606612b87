#pragma once

#include <QFont>

// The program's typefaces, each with metric-compatible fallbacks that carry
// Cyrillic glyphs, so captions fit their controls on Windows and Linux alike.
// SansSerifNarrow is the face of the cable boxes, where the longest cable
// names must fit beside the drop-down arrow.
enum class Face { SansSerif, SansSerifNarrow, CourierNew, TimesNewRoman };

QFont UiFont(Face face, int pixelSize, bool bold = false);

// The fonts of the documents the program makes (the protocol, the variant
// cards, the answer key): while a DocumentFonts exists, UiFont(Face::SansSerif,
// ...) gives the protocol's typeface, for its text and its charts alike.
// On Windows that is Arimo, regular and bold, which the program carries
// (metric-compatible with Liberation Sans and Arial), registered when the
// first protocol is made. Windows' font engine knows a face by the unique
// name in its font file, and Qt's PDF writer embeds one face for each such
// name: Liberation Sans 2 gives its regular and its bold face one unique
// name, so a protocol in it came out all in one face. Arimo's faces have
// names of their own; they are asked for with full hinting, which keeps
// Qt to that engine also on a screen scaled above 100 % (with DirectWrite,
// which Qt takes there, a face registered from data has no name of its own
// either). Elsewhere the protocol keeps the program's typeface
// (Liberation Sans through fontconfig on Linux), whose faces the PDF writer
// tells apart by their files. Made and ended on the GUI thread, around the
// making of a protocol.
class DocumentFonts {
public:
    DocumentFonts();
    ~DocumentFonts();
    DocumentFonts(const DocumentFonts &) = delete;
    DocumentFonts &operator=(const DocumentFonts &) = delete;
};

// Fontconfig's own set-up, on Linux a good part of the program's start: the
// first font Qt looks up waits while it reads its configuration files and
// font caches. StartFontSetUp(), called before the QApplication is made, does
// that on a thread of its own while Qt connects to the display;
// FinishFontSetUp(), once the QApplication is made, waits for the thread
// before the first font is looked up. Elsewhere both do nothing.
void StartFontSetUp();
void FinishFontSetUp();
