#pragma once

#include <QObject>

class QMainWindow;

// Keeps every widget of the top tool bars in view: where the bars of one row
// are wider together than the window (a large font, a small screen), the row
// is broken before the first bar that passes the window's edge, instead of
// the bars folding their last widgets behind their extension buttons. The
// breaks it made are taken back when the window is wide enough again; the
// form's own breaks stay. Owned by the window it watches.
class ToolBarRows : public QObject
{
public:
    explicit ToolBarRows(QMainWindow* window);

    // Breaks and joins the rows for the window's current width.
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMainWindow* m_window;
};
