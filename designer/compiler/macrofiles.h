#pragma once

#include <QString>

struct CompileContext;

// "compile/MarcoRun.dat" (the built code of every script, in script order)
// and "compile/MarcoVar.dat" (the variable tables of the built macros).
namespace MacroFiles {

constexpr int kMaxScripts = 100;
constexpr int kHeadSize = 1024;
constexpr int kVarTableSize = 904;
constexpr int kMaxVariables = 25;
constexpr int kMaxGlobalMacros = 64;

// The folder the macro build leaves one "<name>.bin" per script in.
QString scriptFolder(const CompileContext& ctx);
// A script name that may become a file name: [A-Za-z_][A-Za-z0-9_]*.
bool isSafeScriptName(const QString& name);
// Empties the script folder before a macro build.
void clearScriptFolder(const CompileContext& ctx);

// The run file: false (with a message) when a code file is missing, too
// long for its 16-bit length slot, or the whole exceeds the model's macro
// space. Nothing is written without scripts.
bool writeMacroRunFile(CompileContext& ctx);
// The variable tables of the built macros, 904 bytes each in script order;
// written (possibly empty) every compile. False (with a message, no file)
// when a built macro has more than 25 variables.
bool writeVarTable(CompileContext& ctx);

} // namespace MacroFiles
