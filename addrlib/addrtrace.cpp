#include "addrtrace.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAddrLib, "panelweft.addrlib")

void addrTrace(const char* what, int value)
{
    if (value < 0)
        qCDebug(lcAddrLib).noquote() << what;
    else
        qCDebug(lcAddrLib).noquote() << what << value;
}
