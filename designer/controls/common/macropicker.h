#pragma once

#include <QString>

class QComboBox;
class QWidget;

// The macro choice of a control dialog: a combo box of the project's
// compiled macros and the "Write Macro" command that adds one. The dialog
// keeps its own widgets and slots; the picker fills and selects.
class MacroPicker
{
public:
    explicit MacroPicker(QComboBox* box = nullptr);
    void attach(QComboBox* box) { m_box = box; }

    // Offers the compiled macros again, keeping the current choice when it
    // is still offered (else the first is chosen).
    void refill();
    // Selects the macro of that name; a macro that is gone selects nothing,
    // so that confirming binds no other macro silently.
    void select(const QString& name);
    // Selects the macro of that name; one that is not offered (not compiled
    // yet, or gone) stays chosen under a mark, so that confirming keeps it.
    void selectKept(const QString& name);
    // A control's stored macro: one not compiled yet is kept (selectKept),
    // one that is gone selects nothing (select).
    void selectStored(const QString& name);
    // "Write Macro" under `parent`: a new macro is made and edited, then the
    // list is offered again with the earlier choice kept. The name dialog
    // takes `title`, or "Add Marco" ("添加宏") when it is empty.
    void addMacro(QWidget* parent, const QString& title = QString());
    QString chosen() const;

private:
    QComboBox* m_box = nullptr;
};
