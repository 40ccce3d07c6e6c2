// Not a test: opens the macro editor on a macro with a compile error, runs
// a trial build and saves a picture of the window with the build output.
// Argument: the PNG file to write.
#include "../shared/stagedprogram.h"
#include "app/shellicons.h"
#include "macros/macrocmptrd.h"
#include "macros/macroedit.h"
#include "macros/qsciscintillaex.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

// Fills a MacroEditContext with two macros, opens the editor on the first, waits for its trial
// build to end and grabs the window into an image file. The exit code tells only whether the
// picture was saved, not how the build went.
int main(int argc, char** argv)
{
    useStagedProgramFolder();
    QApplication app(argc, argv);
    ShellIcons::installFallbackTheme();
    const QString out
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("macroedit.png");
    QVector<ScriptRecord> records;
    ScriptRecord pump = MacroEdit::newMacro(QStringLiteral("PumpControl"));
    // The assignment in the if branch, the twelfth line, has no semicolon on purpose: it is the
    // error that the picture shows.
    pump.setText(QStringLiteral(
        "/*********************Please don't delete******************************/\r\n"
        "#include \"macro.h\"\r\n"
        "#include \"include\\macrolib.h\"\r\n"
        "#include \"include\\glib.h\"\r\n"
        "\r\n"
        "int counter = 0;\r\n"
        "void Macro_Entry( )\r\n"
        "{\r\n"
        "    // scale the BCD setpoint and count the runs\r\n"
        "    Speed = BCD2BIN(Speed) * 2;\r\n"
        "    if (Speed > 1000)\r\n"
        "        Speed = 1000\r\n"
        "    Total = SWAPW(Total) + counter++;\r\n"
        "    DrawLine(0, 0, 100, 50, COLOR_RED);\r\n"
        "}\r\n"));
    MacroVariable speed, total;
    speed.name = QStringLiteral("Speed");
    speed.dataType = 1;
    speed.addr.setDefault(true);
    speed.addr.sText = QStringLiteral("LW100");
    total.name = QStringLiteral("Total");
    total.dataType = 6;
    total.addr.setDefault(true);
    total.addr.sText = QStringLiteral("LW200");
    // The type is a 32-bit one, so the address covers two 16-bit words.
    total.addr.nCount = 2;
    pump.setVariables({ speed, total });
    records << pump << MacroEdit::newMacro(QStringLiteral("AlarmReset"));

    MacroEditContext context;
    // The context keeps a pointer, so the records must outlive the editor; they are declared
    // before it and destroyed after it.
    context.records = &records;
    context.model.macrogetData = 0x30180000;
    context.model.script = QStringLiteral("script");
    context.model.guilib = QStringLiteral("libpkit_arm.a");
    context.model.macroLB = QStringLiteral("0x30000000");
    context.model.macroLW = QStringLiteral("0x30001000");
    context.model.macroRWI = QStringLiteral("0x30003000");
    context.parseAddress = [](const QString&, int, AddrInfo&) { return QString(); };
    MacroEdit editor(context, QStringLiteral("PumpControl"));
    editor.resize(1100, 720);
    editor.show();
    // The spy is attached before the build starts, so a quick finish is not missed.
    QSignalSpy done(editor.compiler, &QThread::finished);
    editor.compile();
    done.wait(120000);
    // Runs the event loop a little longer, so that pending output and repaints reach the window
    // before the grab.
    QTest::qWait(300);
    // Positions count from 0, so 11 is the twelfth line, the faulty one.
    editor.editor->setCursorPosition(11, 21);
    QTest::qWait(200);
    return editor.grab().save(out) ? 0 : 1;
}
