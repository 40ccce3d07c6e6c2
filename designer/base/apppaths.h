#pragma once

#include <QString>

// The two roots of every path the designer uses.
//
// programDir(): the folder of the executable, read-only data (model
// catalogue, driver catalogue, pictures, help pages, simulation programs).
// workDir(): everything the designer writes at run time ("compile",
// "resource", the macro build folder, the instance lock, "language.ini").
//
// Nothing is resolved against the current directory.
class AppPaths
{
public:
    static QString programDir();
    static QString workDir();

    // Absolute path of a file under one of the roots; `relative` uses "/".
    static QString programFile(const QString& relative);
    static QString workFile(const QString& relative);

    // Work folders, created on first use.
    static QString compileDir();
    static QString resourceDir();
    // "script": the binaries of the last project build of the macros, one
    // "<macro>.bin" each, which the compiler packs; every build itself runs
    // in a folder of its own below it.
    static QString scriptDir();
    // The installation's macro build kit (headers, link layout, stub
    // library): "script" under the program folder, read only.
    static QString scriptKitDir();

    // Makes sure a folder under workDir() exists; returns its absolute path
    // or an empty text when it cannot be created.
    static QString ensureWorkSubdir(const QString& relative);

    // Test hook: overrides programDir() (empty restores the default).
    static void setProgramDirOverride(const QString& dir);
};
