#pragma once

#include <QVector>

// One function of the built-in library that the macro editor offers. The
// texts are plain ASCII and the same in both interface languages.
struct FuncLibEntry
{
    enum Group { FunLib, DrawLib };
    Group group;
    const char* name;
    const char* prototype; // inserted by a double click
    const char* tooltip; // description, usage and example
    const char* example; // inserted by the context menu
};

// The entries of a group in tree order: 28 system functions, 8 drawing ones.
QVector<FuncLibEntry> funcLibEntries(FuncLibEntry::Group group);
