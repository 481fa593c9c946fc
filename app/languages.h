// SPDX-License-Identifier: MIT
// The languages the program speaks besides English, and the choice of one at
// start-up. English is the source text and needs no catalogue; each other
// language has the program's catalogue, built into the resources, and Qt's
// own for the toolkit's texts (the message box buttons). The choice follows
// the user's preferred UI languages in order: the first that is English or one
// of ours wins, languages we do not have are passed over, and with none of
// ours the program stays in English.
#pragma once

#include <QString>
#include <QStringList>

// The catalogues built in, by name: "de", "fr", ..., "pt_BR".
QStringList ProgramLanguages();

// The catalogue for a user who prefers `uiLanguages`, in order, as
// QLocale::uiLanguages() gives them ("de-AT", "pt-BR", "en-US"); empty for
// English. A language we have in another country's variant counts as that
// language ("pt-PT" reads Brazilian Portuguese rather than English).
QString ChooseLanguage(const QStringList& uiLanguages);

// Installs the catalogues of `language` (one of ProgramLanguages(); empty for
// English), replacing those of any earlier call. Call it before the windows
// are created: they take their texts when they are built. Returns false, and
// leaves the program in English, for a language that is not built in.
bool SetLanguage(const QString& language);

// SetLanguage(ChooseLanguage(the system's preferred UI languages)); returns
// the language chosen.
QString UseSystemLanguage();
