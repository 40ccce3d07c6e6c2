#pragma once
// A user's hand on a shown dialog: clicks at a widget's place in its
// window, entries chosen in an opened list, cells clicked, keys typed into
// the widget that has the focus. Every event goes to the top-level
// window, as the platform hands it in.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

namespace UserInput {

// A dialog shown as its own window, as a run of it shows it; false when
// its window does not come up.
inline bool shown(QWidget* dialog)
{
    dialog->show();
    return QTest::qWaitForWindowExposed(dialog);
}

// A left click at `at` (the widget's own coordinates; its middle when null).
inline bool click(QWidget* widget, QPoint at = QPoint(-1, -1))
{
    if (!widget || !widget->isVisible())
        return false;
    // A check box or radio button takes a click on its mark and its text
    // only: on the mark, then.
    const bool marked = qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget);
    if (at == QPoint(-1, -1))
        at = marked ? QPoint(qMin(8, widget->width() / 2), widget->height() / 2)
                    : widget->rect().center();
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    if (!window)
        return false;
    QTest::mouseClick(window, Qt::LeftButton, {}, widget->mapTo(top, at));
    return true;
}

// The entry at `index` of a list box, chosen in its opened list by keys.
inline bool choose(QComboBox* box, int index)
{
    // At its arrow, which opens the list of an editable box too.
    if (!box || index < 0 || index >= box->count()
        || !click(box, QPoint(box->width() - 6, box->height() / 2)))
        return false;
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup || !QTest::qWaitForWindowExposed(popup))
        return false;
    QAbstractItemView* list = box->view();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    return box->currentIndex() == index && !QApplication::activePopupWidget();
}

// A click in the middle of a cell.
inline bool clickCell(QTableWidget* table, int row, int column)
{
    const QModelIndex cell = table->model()->index(row, column);
    table->scrollTo(cell);
    return click(table->viewport(), table->visualRect(cell).center());
}

// A double click in the middle of a cell, which opens its editor.
inline bool doubleClickCell(QTableWidget* table, int row, int column)
{
    const QModelIndex cell = table->model()->index(row, column);
    table->scrollTo(cell);
    QWidget* top = table->window();
    const QPoint at = table->viewport()->mapTo(top, table->visualRect(cell).center());
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, at);
    return QApplication::focusWidget() && QApplication::focusWidget() != table;
}

// Keys typed into the widget that has the focus; false when none has it.
// A character past Latin-1 comes as an input method commits it, as a
// Chinese user enters it.
inline bool type(const QString& text)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(focus, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(focus, &commit);
        }
        focus = QApplication::focusWidget();
        if (!focus)
            return false;
    }
    return true;
}

// One key pressed on the widget that has the focus.
inline bool key(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    QTest::keyClick(focus, k, modifiers);
    return true;
}

} // namespace UserInput
