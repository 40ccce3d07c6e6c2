#pragma once

// CTest points the programs at the staged program folder; run by hand (the
// picture programs, a test started directly) they use the build's own. The
// build gives its folder as PW_STAGED_PROGRAM_DIR (pw_use_staged_program).
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#ifndef PW_STAGED_PROGRAM_DIR
#error "PW_STAGED_PROGRAM_DIR is not defined: call pw_use_staged_program on the target"
#endif

inline void useStagedProgramFolder()
{
    if (!qEnvironmentVariableIsEmpty("PANELWEFT_PROGRAM_DIR"))
        return;
    const QString staged = QStringLiteral(PW_STAGED_PROGRAM_DIR);
    if (!QFileInfo(staged + QStringLiteral("/HMImodel.dat")).isFile())
        qFatal("No panel model catalogue in the staged program folder %s: build the pw_stage "
               "target or set PANELWEFT_PROGRAM_DIR",
            qPrintable(staged));
    qputenv("PANELWEFT_PROGRAM_DIR", staged.toUtf8());
}
