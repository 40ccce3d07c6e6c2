/*
 * Turns a macro record and a panel model into the text of a build's header and makefiles, and
 * decides which variable names would clash there. The functions return strings and write nothing
 * to disk. Both makefiles share one set of CPU and linker flags and take the same path: C source,
 * object file, linked .axf, flat .bin. Compiler diagnostics are redirected to cerr.txt and linker
 * diagnostics to lerr.txt, so the two can be read apart.
 */
#include "macros/macrobuildfiles.h"

#include "macros/funclibrary.h"
#include "macros/scriptrecord.h"
#include "project/panelmodelinfo.h"

#include <QSet>
#include <QStringList>

namespace MacroBuildFiles {

namespace {

QString joined(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// Compiler and linker of the ARM920T panels. Diagnostics go to the error
// files that the editor shows.
const QString kCpu = QStringLiteral("-mcpu=arm920t -marm");

// The bases go in as text, so a caller may pass a number or a make reference such as $(ADDR),
// which make expands when it links. macro.ld and lib are relative paths, looked up in the folder
// make runs in.
QString linkFlags(const QString& roBase, const QString& rwBase)
{
    return QStringLiteral("LFLAG=%1 -nostartfiles --specs=nosys.specs -T macro.ld "
                          "-Wl,--defsym=MACRO_RO_BASE=%2 -Wl,--defsym=MACRO_RW_BASE=%3 "
                          "-Wl,-Map=Map.txt -Wl,--gc-sections -Llib")
        .arg(kCpu, roBase, rwBase);
}

} // namespace

bool isTakenName(const QString& name)
{
    // Filled once, on the first call, and only read after that.
    static const QSet<QString> taken = [] {
        QSet<QString> names;
        for (const char* word : { "auto", "break", "case", "char", "const", "continue", "default",
                 "do", "double", "else", "enum", "extern", "float", "for", "goto", "if", "inline",
                 "int", "long", "register", "restrict", "return", "short", "signed", "sizeof",
                 "static", "struct", "switch", "typedef", "union", "unsigned", "void", "volatile",
                 "while", "asm", "typeof",
                 // the header's register pointers, the skeleton's entry, the
                 // library headers' guards and colours
                 "LocalBit", "LocalWord", "RWIWord", "Macro_Entry", "PW_MACROLIB_H", "PW_GLIB_H",
                 "COLOR_BLACK", "COLOR_NAVY", "COLOR_DGREEN", "COLOR_DCYAN", "COLOR_MAROON",
                 "COLOR_PURPLE", "COLOR_OLIVE", "COLOR_LGRAY", "COLOR_DGRAY", "COLOR_BLUE",
                 "COLOR_GREEN", "COLOR_CYAN", "COLOR_RED", "COLOR_MAGENTA", "COLOR_YELLOW",
                 "COLOR_WHITE" })
            names.insert(QLatin1String(word));
        for (const auto group : { FuncLibEntry::FunLib, FuncLibEntry::DrawLib }) {
            for (const FuncLibEntry& e : funcLibEntries(group))
                names.insert(QLatin1String(e.name));
        }
        return names;
    }();
    // The size test keeps at(1) inside the string for a lone underscore. __x and _Speed are
    // refused by their form alone, _speed only if the set holds it.
    const bool reserved = name.startsWith(QLatin1String("__"))
        || (name.size() > 1 && name.at(0) == QLatin1Char('_') && name.at(1).isUpper());
    return reserved || taken.contains(name);
}

QString header(const ScriptRecord& record, const PanelModelInfo& model)
{
    // The model's text follows a cast to unsigned int*, so it is the address of a word holding the
    // pointer, not the pointer itself. That word is loaded again at each use of LocalBit,
    // LocalWord or RWIWord.
    QStringList lines = {
        QString(),
        QStringLiteral("#ifndef _FUNCTION_"),
        QStringLiteral("#define _FUNCTION_"),
        QStringLiteral("#include<math.h>"),
        QStringLiteral("#include<stdio.h>"),
        QStringLiteral("#include <stdlib.h>"),
        QStringLiteral("#define LocalBit    ((volatile char*)*(unsigned int*)") + model.macroLB
            + QLatin1Char(')'),
        QStringLiteral("#define LocalWord    ((volatile short*)*(unsigned int*)") + model.macroLW
            + QLatin1Char(')'),
        QStringLiteral("#define RWIWord    ((volatile short*)*(unsigned int*)") + model.macroRWI
            + QLatin1Char(')'),
    };
    // Every variable takes one 4-byte slot whatever its type, so its place in variableList() sets
    // its address: with macrogetData at 0x1000, the third variable is at 0x1008. Inserting or
    // removing one moves all that follow.
    quint32 slot = model.macrogetData;
    for (const MacroVariable& v : record.variableList()) {
        lines << QStringLiteral("#define ") + v.name + QStringLiteral("\t\t(*(volatile ")
                + QLatin1String(MacroDataType::cType(v.dataType)) + QStringLiteral("*)0x")
                + QString::number(slot, 16) + QLatin1Char(')');
        slot += 4;
    }
    lines << QString() << QStringLiteral("#endif");
    return joined(lines);
}

QString trialMakefile(const QString& name, const PanelModelInfo& model)
{
    // The two addresses repeat kTrialCodeBase and kTrialDataBase as text, so a change must be made
    // in both places. The .bin rule stands first, which makes it the default goal.
    return joined({
        QStringLiteral("SNAME=") + name,
        QString(),
        QStringLiteral("ADDR=0x00490000"),
        QStringLiteral("CFLAGS=-O0 -g %1 -ffunction-sections -fdata-sections -c").arg(kCpu),
        linkFlags(QStringLiteral("$(ADDR)"), QStringLiteral("0x00360000")),
        QStringLiteral("CC=arm-none-eabi-gcc"),
        QStringLiteral("LD=arm-none-eabi-gcc"),
        QStringLiteral("OBJCOPY=arm-none-eabi-objcopy"),
        QStringLiteral("$(SNAME).bin:   $(SNAME).o "),
        QStringLiteral("\t$(LD) $(LFLAG)  $(SNAME).o ") + model.script + QLatin1Char(' ')
            + model.guilib + QStringLiteral("  -o $(SNAME).axf 2>lerr.txt"),
        QStringLiteral("\t$(OBJCOPY) -O binary $(SNAME).axf $(SNAME).bin"),
        QString(),
        QStringLiteral("$(SNAME).o:  $(SNAME).c  "),
        QStringLiteral("\t$(CC) $(CFLAGS) -o $(SNAME).o  $(SNAME).c 2>cerr.txt"),
        QStringLiteral("clean:"),
        QStringLiteral("\t rm -f *.o *.axf *.bin "),
    });
}

QString projectMakefile(const QString& name, const QString& addrText, const QString& rwBaseText,
    const PanelModelInfo& model)
{
    // ADDR gets its 0x here while RWBASE takes its text unchanged: "4a0000" and "0x360400" give
    // ADDR=0x4a0000 and RWBASE=0x360400. Unlike the trial's, this clean target also deletes the .c
    // files.
    return joined({
        QStringLiteral("SNAME=") + name,
        QString(),
        QStringLiteral("ADDR=0x") + addrText,
        QStringLiteral("RWBASE=") + rwBaseText,
        QString(),
        QStringLiteral("CFLAGS=-O2 -g %1 -ffunction-sections -fdata-sections -c").arg(kCpu),
        QString(),
        linkFlags(QStringLiteral("$(ADDR)"), QStringLiteral("$(RWBASE)")),
        QStringLiteral("CC=arm-none-eabi-gcc"),
        QString(),
        QStringLiteral("LD=arm-none-eabi-gcc"),
        QStringLiteral("OBJCOPY=arm-none-eabi-objcopy"),
        QString(),
        QStringLiteral("$(SNAME).bin:$(SNAME).axf"),
        QStringLiteral("\t$(OBJCOPY) -O binary $^ $@"),
        QStringLiteral("$(SNAME).axf:  $(SNAME).o"),
        QStringLiteral("\t$(LD) $(LFLAG)  $(SNAME).o ") + model.script + QLatin1Char(' ')
            + model.guilibT + QStringLiteral(" -o $(SNAME).axf 2>lerr.txt"),
        QStringLiteral("$(SNAME).o: $(SNAME).c "),
        QStringLiteral("\t$(CC) $(CFLAGS) -o $(SNAME).o $(SNAME).c 2>cerr.txt"),
        QStringLiteral("clean:"),
        QStringLiteral("\trm -f *.o *.c *.axf *.bat"),
    });
}

} // namespace MacroBuildFiles
