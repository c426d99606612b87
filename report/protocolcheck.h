#pragma once

#include "protocoldata.h"
#include "table.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// The check of a group's protocols, for the teacher: each protocol PDF's
// data (protocoldata.h), found as its newest catalogue names it
// (pdfmetadata.h), judged by the program's own models and the variants'
// table. For each file: who, which group and variant; how the recorded
// series compare with the variant (the protocol's own comparison); whether
// the data holds — its digest matches, and every value is what the bench
// gives for its recorded entered text and cable, each one that is not named;
// the times of the measurements and of saving, the program's version; and
// which other protocols hold the same measurements under another name. A
// file that cannot be checked has the reason. Files are only read.
//
// What it proves: that the values are the ones the program gives for the
// recorded inputs, and that the data was not changed in part. Not who
// measured: the data names whom the student typed in. A protocol whose
// visible text was edited and whose data was left alone shows here with its
// data, so that the printout and this table disagree.
//
// QtCore and the model only: the window and the command line both use it.

namespace report {

// The words of the check, in the interface's language.
class CheckTexts {
    Q_DECLARE_TR_FUNCTIONS(report::ProtocolCheck)
};

// A protocol file and what the check found.
struct CheckedProtocol {
    enum Outcome {
        Holds,      // the data holds, it matches its variant, no copy
        Fails,      // checked, and something does not hold: see below
        NotChecked, // reason says why
    };
    QString path;
    Outcome outcome = NotChecked;
    QString reason;
    ProtocolData data; // when checked
    // The variant, 0 when none was given; its comparison in the protocol's
    // words, and whether the measurements match it.
    int variant = 0;
    QString verdict;
    bool matchesVariant = true;
    // What does not hold in the data, one item each; none when it holds.
    QStringList problems;
    // The other protocols (their indices in the list checked) that hold the
    // same measurements under another name or group.
    QList<int> copies;
};

// The protocol files among paths: each file as given, each folder's PDF
// files (not its subfolders'), in order of their names; each file once.
QStringList ProtocolFiles(const QStringList &paths);

// One file, on its own (no copies sought).
CheckedProtocol CheckProtocolFile(const QString &path);

// Each file, and the copies among them.
QList<CheckedProtocol> CheckProtocols(const QStringList &files);

// The result as a table, in the interface's language: a header row, then a
// row for each file: the file's name, the outcome, «Ф.И.О.», «Группа»,
// «Вариант» (a number), the comparison with the variant, the data (the
// reason for a file not checked), the copies, the
// admission («7 из 8», «не пройден», «не проходился», «—» for a protocol
// of a format that records none), the first and the last measurement, the
// saving, the program's version.
ResultsTable CheckTable(const QList<CheckedProtocol> &checked);

// A line of figures: how many files were checked, how many hold, how many
// do not, how many could not be checked.
QString CheckSummary(const QList<CheckedProtocol> &checked);

// The command line's exit status: 0 when every file holds, 1 when one does
// not, 2 when a file could not be checked.
int CheckStatus(const QList<CheckedProtocol> &checked);

} // namespace report
