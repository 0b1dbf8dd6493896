#pragma once

#include <QLocale>
#include <QStringList>

namespace tevilo::host {

// The language Tevilo speaks for a desktop whose languages, most wanted
// first, are `uiLanguages` (as QLocale::uiLanguages() gives them: "de-DE",
// "pt-BR", "zh-Hant-TW"): the name of its translation ("de", "pt_BR",
// "zh_CN", "zh_TW") for the first of them that Tevilo speaks, or empty for
// English, the words of the source, or when it speaks none of them.
QString translationLanguage(const QStringList& uiLanguages);

// Folders where the translations are looked for: beside the program in the
// build tree, in the installed tree's data folder.
QStringList translationFolders();

// Installs Tevilo's translation and Qt's own (its dialogs' words) for the
// language above, once the application exists and before any window; does
// nothing, and loads nothing, for English. Returns the language installed,
// or empty. A second call replaces what the first installed.
QString installTranslations(const QStringList& uiLanguages = QLocale::system().uiLanguages());

} // namespace tevilo::host
