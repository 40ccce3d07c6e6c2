#pragma once
// The text list as a user works it: opened by the window's command, shown
// as its own window, a cell's text typed after a double click on it and
// committed with Return, closed with its OK.
#include "app/mainwindow.h"
#include "app/textviewer.h"
#include "base/prompter.h"
#include "ui_mainwindow.h"
#include "userinput.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

namespace TextListInput {

// The rows of the list that belong to the item.
inline QList<int> rowsOf(const TextViewer& list, const QGraphicsItem* item)
{
    QList<int> rows;
    for (int r = 0; r < list.tableRows().size(); ++r)
        if (list.tableRows().at(r).item == item)
            rows << r;
    return rows;
}

// Runs the text list through its window: `steps` with it shown, then its OK.
// Answers the texts of the item's rows as the list shows them, row by row
// and column by column ("-" where a row has no cell); with no item, none.
inline QStringList through(MainWindow& w, const QGraphicsItem* item,
    const std::function<void(TextViewer&, QList<int>)>& steps)
{
    QStringList texts;
    Prompter::setDialogHandler([&](QDialog& d) {
        auto* list = qobject_cast<TextViewer*>(&d);
        if (!list || !UserInput::shown(list))
            return int(QDialog::Rejected);
        const QList<int> rows = rowsOf(*list, item);
        if (steps)
            steps(*list, rows);
        for (int r : rows)
            for (int c = 3; c < list->tableWidget->columnCount(); ++c)
                texts << (list->tableWidget->item(r, c) ? list->tableWidget->item(r, c)->text()
                                                        : QStringLiteral("-"));
        UserInput::click(list->buttonBox->button(QDialogButtonBox::Ok));
        return list->result();
    });
    w.form().action_TextView->trigger();
    Prompter::setDialogHandler(nullptr);
    return texts;
}

// The cell's editor opened by a double click, its text replaced by keys;
// `beforeReturn` sees the editor before Return commits it. False when no
// editor opened.
inline bool typeIntoCell(QTableWidget* table, int row, int column, const QString& text,
    const std::function<void(QWidget* editor)>& beforeReturn = {})
{
    if (!UserInput::doubleClickCell(table, row, column))
        return false;
    UserInput::key(Qt::Key_A, Qt::ControlModifier);
    UserInput::type(text);
    if (beforeReturn)
        beforeReturn(QApplication::focusWidget());
    UserInput::key(Qt::Key_Return);
    QCoreApplication::processEvents();
    return true;
}

} // namespace TextListInput
