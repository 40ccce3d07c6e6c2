/*
 * Builds the editor's own right-click menu and opens it in place of the QScintilla one. A right
 * press opens it from mousePressEvent and the menu key from contextMenuEvent, each with a fresh
 * menu whose entries reflect the editor's state at that moment. The entries act on the editor
 * directly, except the find entry, which only emits findAction.
 */
#include "macros/qsciscintillaex.h"

#include "base/uilanguage.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

namespace {

using UiLanguage::pick;

} // namespace

QsciScintillaEx::QsciScintillaEx(QWidget* parent)
    : QsciScintilla(parent)
{
}

QMenu* QsciScintillaEx::createStandardContextMenu()
{
    const bool readOnly = isReadOnly();
    const bool selected = hasSelectedText();
    auto* menu = new QMenu(this);
    // A command of 0 means there is no QScintilla command to look up, so the entry shows no
    // shortcut. Otherwise the key comes from the editor's current command set.
    const auto add = [&](const QString& text, auto slot, int command, bool enabled) {
        QAction* a = menu->addAction(text, this, slot);
        a->setEnabled(enabled);
        if (command) {
            QsciCommand* c = standardCommands()->find(QsciCommand::Command(command));
            if (c && c->key())
                a->setShortcut(QKeySequence(c->key()));
        }
        return a;
    };
    // A read-only editor loses each entry that changes text and keeps copy, select all and find.
    if (!readOnly) {
        add(pick("Undo", "撤销"), &QsciScintilla::undo, QsciCommand::Undo, isUndoAvailable());
        add(pick("Redo", "恢复"), &QsciScintilla::redo, QsciCommand::Redo, isRedoAvailable());
        menu->addSeparator();
        add(pick("Cut", "剪切"), &QsciScintilla::cut, QsciCommand::SelectionCut, selected);
    }
    add(pick("Copy", "复制"), &QsciScintilla::copy, QsciCommand::SelectionCopy, selected);
    if (!readOnly) {
        add(pick("Paste", "粘贴"), &QsciScintilla::paste, QsciCommand::Paste,
            SendScintilla(SCI_CANPASTE) != 0);
        add(pick("Delete", "删除"), &QsciScintilla::removeSelectedText, 0, selected);
    }
    menu->addSeparator();
    add(
        pick("Select all", "全选"), [this] { selectAll(true); }, QsciCommand::SelectAll,
        length() > 0);
    menu->addSeparator();
    QAction* find = menu->addAction(pick("Find", "查找"), this, &QsciScintillaEx::findAction);
    find->setShortcut(QKeySequence::Find);
    return menu;
}

void QsciScintillaEx::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) {
        if (QMenu* menu = createStandardContextMenu()) {
            // popup returns at once, so the menu has to delete itself when it closes.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(e->globalPosition().toPoint());
        }
    }
    QsciScintilla::mousePressEvent(e);
}

void QsciScintillaEx::contextMenuEvent(QContextMenuEvent* e)
{
    // A keyboard request (the menu key) still gets our menu.
    if (e->reason() == QContextMenuEvent::Keyboard) {
        if (QMenu* menu = createStandardContextMenu()) {
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(e->globalPos());
        }
    }
    // Accepted without calling the base, which would open its own menu. A request from the mouse
    // needs nothing more, as the press has already opened ours.
    e->accept();
}
