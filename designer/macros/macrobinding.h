#pragma once

#include "macros/macroedit.h"

#include <QComboBox>
#include <QStringList>
#include <functional>

class QWidget;

// What the dialogs that bind macros to the project share: the names they
// may offer, and the "Write Macro" path that creates one.
struct MacroBinding
{
    MacroEditContext context;
    // Told after the macro editor opened by "Write Macro" has closed.
    std::function<void()> setProjectModified;

    // Names of the records that are macros and compiled, in project order.
    QStringList compiledMacros() const;
    // Refills a choice with the compiled macros, keeping its current text
    // when it is still offered.
    void refill(QComboBox* box) const;
    // Asks for a name (titled as given), appends a new macro and runs the
    // macro editor on it. True when a macro was created.
    bool writeMacro(QWidget* parent, const QString& title) const;
};
