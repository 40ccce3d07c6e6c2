#pragma once

#include <QString>
#include <QtGlobal>

// Interface language flag: 1 English, 0 Chinese. Chosen from "language.ini"
// at start and changed only by the language switch.
extern quint8 bEnglishUi;

namespace UiLanguage {

// The English or the Chinese form of an interface text (UTF-8 literals).
inline QString pick(bool english, const char* en, const char* zh)
{
    return QString::fromUtf8(english ? en : zh);
}

// Three texts where a flag and two were meant: a text would pass for the flag.
QString pick(const char*, const char*, const char*) = delete;

// The same in the interface language in force.
inline QString pick(const char* en, const char* zh)
{
    return pick(bEnglishUi != 0, en, zh);
}

} // namespace UiLanguage
