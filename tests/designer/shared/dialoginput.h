#pragma once
// A user's hand on a control's or a definition's dialog as a whole: its tab
// pages clicked, a text box typed over, its own OK clicked.
#include "editor/controlpreviewdialog.h"
#include "userinput.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace DialogInput {

// A dialog shown and closed with its own OK by a click, as a user does.
inline int pressOk(QDialog& d)
{
    if (!UserInput::shown(&d))
        return int(QDialog::Rejected);
    if (auto* preview = qobject_cast<ControlPreviewDialog*>(&d); preview && preview->accept) {
        UserInput::click(preview->accept);
    } else if (auto* box = d.findChild<QDialogButtonBox*>();
               box && box->button(QDialogButtonBox::Ok)) {
        UserInput::click(box->button(QDialogButtonBox::Ok));
    } else {
        d.accept();
    }
    if (d.isVisible())
        d.reject();
    return d.result();
}

// The tab that holds `page` (or one of its ancestors), clicked.
inline bool showPage(QWidget* page)
{
    for (QWidget* p = page; p; p = p->parentWidget()) {
        auto* stack = p->parentWidget();
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (!tabs)
            continue;
        const int index = tabs->indexOf(p);
        if (index < 0)
            continue;
        QTabBar* bar = tabs->tabBar();
        UserInput::click(bar, bar->tabRect(index).center());
        return tabs->currentIndex() == index;
    }
    return page && page->isVisible();
}

// Types `text` over what a text box holds, after a click into it.
inline void retype(QWidget* box, const QString& text)
{
    UserInput::click(box);
    UserInput::key(Qt::Key_A, Qt::ControlModifier);
    UserInput::type(text);
}

} // namespace DialogInput
