#pragma once

#include <QCoreApplication>

// The words of saving in the interface's language: one translation context
// (SaveFile) for the reasons a save fails and for the save dialog.
class SaveTexts {
    Q_DECLARE_TR_FUNCTIONS(SaveFile)
};
