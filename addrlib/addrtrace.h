#pragma once

// Developer trace lines of the address grammars, on the Qt debug stream under
// the category "panelweft.addrlib" (silence them with QT_LOGGING_RULES).
void addrTrace(const char* what, int value = -1);
