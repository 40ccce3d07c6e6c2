#pragma once
// A field's tab page brought to the front, as the user's click on its tab
// would; shared by the dialog walks.
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

inline void showPageOf(QWidget* field)
{
    for (QWidget* w = field; w && !w->isWindow(); w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!stack || stack->currentWidget() == w)
            continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(w);
        else
            stack->setCurrentWidget(w);
    }
}
