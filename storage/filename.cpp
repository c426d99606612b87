#include "filename.h"

#include <QFile>
#include <QTextBoundaryFinder>

qsizetype FileNameLength(const QString &name)
{
#ifdef Q_OS_WIN
    return name.size();
#else
    return QFile::encodeName(name).size();
#endif
}

QString FittedFileName(const QString &pattern, const QString &part)
{
    const QString whole = pattern.arg(part);
    if (FileNameLength(whole) <= FileNameLimit)
        return whole;
    // Character by character, as long as they fit the room the rest leaves.
    const qsizetype room = FileNameLimit - FileNameLength(pattern.arg(QString()));
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, part);
    qsizetype fits = 0;
    qsizetype length = 0;
    for (qsizetype start = 0, end = characters.toNextBoundary(); end > 0;
         start = end, end = characters.toNextBoundary()) {
        length += FileNameLength(part.mid(start, end - start));
        if (length > room)
            break;
        fits = end;
    }
    while (fits > 0 && part.at(fits - 1).isSpace())
        --fits;
    return pattern.arg(part.left(fits));
}
