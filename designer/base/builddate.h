#pragma once

#include <QString>

// The date this program was built, as year-month-day ("2026-07-14").
QString buildDateText();
// The same for a date text in the compiler's form: three-letter English
// month, blank, day (blank-padded to two), blank, year ("Jul 14 2026"). A
// month that is not one of "Jan" .. "Dec" exactly gives 00.
QString buildDateText(const QString& compilerDate);
