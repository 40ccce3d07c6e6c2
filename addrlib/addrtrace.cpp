#include "addrtrace.h"

#include <QLoggingCategory>

// Warnings and above by default: a grammar traces every address it checks,
// which floods the caller's debug stream and slows a whole-project check
// about tenfold.
Q_LOGGING_CATEGORY(lcAddrLib, "panelweft.addrlib", QtWarningMsg)

void addrTrace(const char* what, int value)
{
    if (value < 0)
        qCDebug(lcAddrLib).noquote() << what;
    else
        qCDebug(lcAddrLib).noquote() << what << value;
}
