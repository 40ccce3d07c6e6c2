#pragma once

// Developer trace lines of the address grammars, on the Qt debug stream under
// the category "panelweft.addrlib". Off by default; turn them on with
// QT_LOGGING_RULES="panelweft.addrlib.debug=true".
void addrTrace(const char* what, int value = -1);
