#pragma once

#include <QString>

class ScriptRecord;
struct PanelModelInfo;

// The generated files of one macro build: "macro.h" and the makefiles of the
// trial and the project build. Lines end with CR LF, the last one with none.
namespace MacroBuildFiles {

// Trial builds link every macro at these bases.
constexpr quint32 kTrialCodeBase = 0x00490000;
constexpr quint32 kTrialDataBase = 0x00360000;
// Data slot of each macro in the project build.
constexpr quint32 kDataSlot = 1024;
// Most records a project build places.
constexpr int kMaxProjectMacros = 100;

// The header of one record's variables, slots from the model's
// macrogetData on, 4 bytes apart.
QString header(const ScriptRecord& record, const PanelModelInfo& model);
// The trial makefile: fixed bases, no optimisation, the model's guilib.
QString trialMakefile(const QString& name, const PanelModelInfo& model);
// The project makefile: the record's code base digits (after "0x") and data
// base text ("0x..."), the model's guilibT, a flat binary by objcopy.
QString projectMakefile(const QString& name, const QString& addrText, const QString& rwBaseText,
    const PanelModelInfo& model);

// A macro variable's name that a build cannot take: a C keyword, a name
// the compiler keeps for itself (two underscores, or an underscore and a
// capital, first), or a name the header, the macro skeleton or the panel's
// library headers give. Each variable is a macro of the header, included
// before those: it would rewrite every later use of its name.
bool isTakenName(const QString& name);

// A size rounded up to whole 1024-byte blocks (0 stays 0).
inline quint32 roundedSize(quint64 size)
{
    return quint32((size + 1023) / 1024 * 1024);
}

} // namespace MacroBuildFiles
