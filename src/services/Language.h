#pragma once
// English and German at run time. Texts are English in the source (tr()); the German
// translations are compiled from translations/*.ts and embedded, and Qt's own German
// (qtbase_de.qm of the system's Qt translations) translates the standard dialogs and message
// box buttons. Switching installs or removes the translators, and every loaded window
// re-applies its texts on QEvent::LanguageChange.
#include <QString>

namespace vuvovo {

// "Eng" or "Deu"; anything else counts as "Eng".
void setLanguage(const QString& langMode);
QString languageMode();
bool isGerman();

} // namespace vuvovo
