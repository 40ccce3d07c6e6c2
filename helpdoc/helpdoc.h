#pragma once

#include <QString>

#define PW_HELPDOC_EXPORT __attribute__((visibility("default")))

// The manual page of a help topic, relative to the program folder's "help"
// folder: "<baseName>/<page>" for language 0 (Chinese), "<baseName>_En/<page>"
// for language 1 (English), the English page alone for any other language.
// A topic without a page of its own gives the preface. An empty text when
// `baseName` is not a plain folder name.
extern "C" PW_HELPDOC_EXPORT QString PanelWeft_HelpDoc(
    int topic, int language, const QString& baseName);
