#pragma once

#include <QObject>

class QDockWidget;
class QMainWindow;
class QTreeWidget;

// Opens a dock of a tree as wide as the first column of every node of the
// tree needs, expanded or not, when the window shows and whenever it is
// resized, within a third of the window's width. A dock the user made wider
// stays so; a language switch fits it again. Owned by the window it watches.
class DockWidth : public QObject
{
public:
    DockWidth(QMainWindow* window, QDockWidget* dock, QTreeWidget* tree);

    // The dock's width that shows every node's text whole.
    int neededWidth() const;
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMainWindow* m_window;
    QDockWidget* m_dock;
    QTreeWidget* m_tree;
};
