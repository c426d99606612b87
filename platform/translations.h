#pragma once

#include <QLocale>

class QAction;
class QObject;

// The languages of the interface. Russian is the program's own: its texts
// are the source texts, and Qt's own texts (the edit fields' context menus,
// the buttons and titles of the standard dialogs) come in Russian from Qt's
// catalogue. English comes from the program's translation, compiled in.
enum class Language { Russian, English };

// Qt's own texts in Russian, whatever the system's language: every run
// starts in Russian. The system locale still chooses the decimal separator.
// To be called once the application exists and before the first widget;
// tells whether the translation was found.
bool InstallQtTranslations();

// The language of the interface now: Russian until SetLanguage changes it.
Language CurrentLanguage();

// Switches the running program's interface. English installs the program's
// English translation and puts Qt's English texts in place of its Russian
// ones (an English Qt needs no catalogue; one is taken where Qt has it);
// Russian removes them and installs Qt's Russian texts again. Every window
// then receives QEvent::LanguageChange, hidden ones too, and every language
// item (NewLanguageAction) shows the language now on. Nothing of it is
// kept: the next run starts in Russian. Returns false, and changes nothing,
// when the English translation cannot be loaded.
bool SetLanguage(Language language);

// The locale of the interface's words where Qt takes them from a locale:
// the names of the months in a date, the units of a file's size. Numbers
// keep the user's own locale (QLocale()), whose decimal separator the
// program shows in either language.
QLocale InterfaceLocale();

// The item that switches the interface between Russian and English, for a
// menu: «English interface / Русский интерфейс», worded in both languages
// and the same in either, so that a student who reads only one finds it. It
// is checked while the interface is in English; choosing it switches to the
// other language (SetLanguage).
QAction *NewLanguageAction(QObject *parent);
