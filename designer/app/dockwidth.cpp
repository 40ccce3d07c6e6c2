#include "app/dockwidth.h"

#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

DockWidth::DockWidth(QMainWindow* window, QDockWidget* dock, QTreeWidget* tree)
    : QObject(window)
    , m_window(window)
    , m_dock(dock)
    , m_tree(tree)
{
    window->installEventFilter(this);
}

int DockWidth::neededWidth() const
{
    int widest = 0;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        int depth = m_tree->rootIsDecorated() ? 1 : 0;
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++depth;
        // The delegate's size takes the icon, the text and their margins.
        const QModelIndex index = m_tree->indexFromItem(*it);
        widest
            = qMax(widest, depth * m_tree->indentation() + m_tree->sizeHintForIndex(index).width());
    }
    // What the dock, its frame and the tree's own frame take beside the
    // tree's viewport, and room for a vertical scroll bar.
    const int chrome = m_dock->width() - m_tree->viewport()->width();
    return widest + qMax(0, chrome) + m_tree->verticalScrollBar()->sizeHint().width();
}

void DockWidth::fit()
{
    if (!m_dock->isVisible() || m_dock->isFloating())
        return;
    const int needed = qMin(neededWidth(), m_window->width() / 3);
    if (m_dock->width() < needed)
        m_window->resizeDocks({ m_dock }, { needed }, Qt::Horizontal);
}

bool DockWidth::eventFilter(QObject* watched, QEvent* event)
{
    // A language switch installs a translator, which posts a language change.
    if (watched == m_window
        && (event->type() == QEvent::Show || event->type() == QEvent::Resize
            || event->type() == QEvent::LanguageChange))
        // Once the window's layout has placed the dock for the new size.
        QMetaObject::invokeMethod(this, &DockWidth::fit, Qt::QueuedConnection);
    return false;
}
