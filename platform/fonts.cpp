#include "fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <array>

#ifdef LAB14_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

namespace {
struct Typeface {
    QStringList families; // in order of preference
    QFont::StyleHint hint;
};

const Typeface &TypefaceOf(Face face)
{
    static const std::array<Typeface, 4> typefaces{{
        {{QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
          QStringLiteral("DejaVu Sans")},
         QFont::SansSerif},
        {{QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Nimbus Sans Narrow"),
          QStringLiteral("Liberation Sans"), QStringLiteral("Arial")},
         QFont::SansSerif},
        {{QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")},
         QFont::TypeWriter},
        {{QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")},
         QFont::Serif},
    }};
    return typefaces[static_cast<std::size_t>(face)];
}

// The installed families by name. Qt lists a family that several foundries
// make as "Name [foundry]"; the foundry is dropped here. (Asking
// QFontDatabase::hasFamily() instead would have the system resolve every
// missing name as an alias, which costs more than the lookup saves.)
QStringList InstalledFamilies()
{
    QStringList names;
    for (QString family : QFontDatabase::families()) {
        const qsizetype foundry = family.indexOf(QLatin1String(" ["));
        if (foundry > 0)
            family.truncate(foundry);
        names.append(family);
    }
    return names;
}

// The first installed family of each face's list, looked up once.
// A font naming that one family loads at once; a list of families, or a
// first family that is missing, makes Qt ask the system for fallback fonts
// of every family in the list, about a quarter of the program's start-up work.
// When none is installed the list is kept and Qt chooses by the style hint.
const QStringList &FamiliesOf(Face face)
{
    static const std::array<QStringList, 4> chosen = [] {
        const QStringList installed = InstalledFamilies();
        std::array<QStringList, 4> families;
        for (std::size_t i = 0; i < families.size(); ++i) {
            const QStringList &preferred = TypefaceOf(static_cast<Face>(i)).families;
            const auto found = std::find_if(preferred.begin(), preferred.end(), [&](const QString &family) {
                return installed.contains(family, Qt::CaseInsensitive);
            });
            families[i] = found == preferred.end() ? preferred : QStringList{*found};
        }
        return families;
    }();
    return chosen[static_cast<std::size_t>(face)];
}

// How many DocumentFonts exist.
int documentFontsInUse = 0;

// The families of the protocol's typeface: on Windows the carried one,
// registered once, else the program's own.
const QStringList &DocumentFamilies()
{
#ifdef LAB14_DOCUMENT_FONTS
    static const QStringList families = [] {
        QStringList names;
        for (const char *file : {":/fonts/Arimo-Regular.ttf", ":/fonts/Arimo-Bold.ttf"}) {
            QFile font(QString::fromLatin1(file));
            const int id =
                font.open(QIODevice::ReadOnly) ? QFontDatabase::addApplicationFontFromData(font.readAll()) : -1;
            for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
                if (!names.contains(family))
                    names.append(family);
            }
        }
        return names.isEmpty() ? FamiliesOf(Face::SansSerif) : names;
    }();
    return families;
#else
    return FamiliesOf(Face::SansSerif);
#endif
}
} // namespace

DocumentFonts::DocumentFonts()
{
    ++documentFontsInUse;
}

DocumentFonts::~DocumentFonts()
{
    --documentFontsInUse;
}

QFont UiFont(Face face, int pixelSize, bool bold)
{
    QFont font;
    const bool document = face == Face::SansSerif && documentFontsInUse > 0;
    font.setFamilies(document ? DocumentFamilies() : FamiliesOf(face));
#ifdef LAB14_DOCUMENT_FONTS
    // Drawn by Qt's GDI engine also on a screen scaled above 100 %, where
    // Qt would take DirectWrite, which knows a face registered from data by
    // no file and so no name of its own (fonts.h).
    if (document)
        font.setHintingPreference(QFont::PreferFullHinting);
#endif
    font.setStyleHint(TypefaceOf(face).hint);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

#ifdef LAB14_FONTCONFIG
namespace {
std::thread fontSetUp;
} // namespace

void StartFontSetUp()
{
    if (!fontSetUp.joinable())
        fontSetUp = std::thread([] { FcInit(); });
}

void FinishFontSetUp()
{
    if (fontSetUp.joinable())
        fontSetUp.join();
}
#else
void StartFontSetUp()
{
}

void FinishFontSetUp()
{
}
#endif
