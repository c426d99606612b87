#pragma once

// Qt's own texts in Russian (the edit fields' context menus, the buttons
// and titles of the standard dialogs), whatever the system's language: the
// whole interface is Russian. The system locale still chooses the decimal
// separator. To be called once the application exists and before the first
// widget; tells whether the translation was found.
bool InstallQtTranslations();
