/*
 * Supplies the macro dialogs with compiled names and creates new macros, both through the record
 * list that the context points to.
 */
#include "macros/macrobinding.h"

#include "base/prompter.h"
#include "macros/addlib.h"
#include "macros/macroedit.h"

QStringList MacroBinding::compiledMacros() const
{
    QStringList names;
    if (!context.records)
        return names;
    for (const ScriptRecord& r : qAsConst(*context.records)) {
        if (r.isMacro && r.isCompiled())
            names << r.name;
    }
    return names;
}

// clear() loses the choice, so the text is saved first; if it has gone, the first name stays
// current.
void MacroBinding::refill(QComboBox* box) const
{
    const QString kept = box->currentText();
    box->clear();
    box->addItems(compiledMacros());
    const int at = box->findText(kept, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at >= 0)
        box->setCurrentIndex(at);
}

bool MacroBinding::writeMacro(QWidget* parent, const QString& title) const
{
    if (!context.records || !MacroEdit::roomForScript(*context.records, parent))
        return false;
    AddLib prompt(*context.records, parent);
    prompt.setWindowTitle(title);
    if (Prompter::execDialog(prompt) != QDialog::Accepted)
        return false;
    // The record is appended before the editor opens, so it remains even if the user closes the
    // editor without compiling.
    context.records->append(MacroEdit::newMacro(prompt.name));
    MacroEdit editor(context, prompt.name, parent);
    Prompter::execDialog(editor);
    if (setProjectModified)
        setProjectModified();
    return true;
}
