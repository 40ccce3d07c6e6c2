#include "app/toolbarrows.h"

#include <QEvent>
#include <QMainWindow>
#include <QToolBar>

namespace {

// Marks a break that this class inserted, as against one of the form.
const char* const kOwnBreak = "pw_toolBarRowBreak";

} // namespace

ToolBarRows::ToolBarRows(QMainWindow* window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

void ToolBarRows::fit()
{
    QList<QToolBar*> bars;
    for (QToolBar* bar : m_window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        if (m_window->toolBarArea(bar) == Qt::TopToolBarArea && !bar->isHidden())
            bars << bar;
    }
    for (QToolBar* bar : std::as_const(bars)) {
        if (bar->property(kOwnBreak).toBool()) {
            m_window->removeToolBarBreak(bar);
            bar->setProperty(kOwnBreak, false);
        }
    }
    const int room = m_window->width();
    int used = 0;
    for (QToolBar* bar : std::as_const(bars)) {
        const int needed = bar->sizeHint().width();
        if (m_window->toolBarBreak(bar))
            used = 0;
        if (used > 0 && used + needed > room) {
            m_window->insertToolBarBreak(bar);
            bar->setProperty(kOwnBreak, true);
            used = 0;
        }
        used += needed;
    }
}

bool ToolBarRows::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fit();
    return false;
}
