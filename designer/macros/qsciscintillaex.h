#pragma once

#include <Qsci/qsciscintilla.h>

class QMenu;

// The macro editor's code widget: QScintilla with its own right-click menu,
// whose last entry asks for the find dialog.
class QsciScintillaEx : public QsciScintilla
{
    Q_OBJECT
public:
    explicit QsciScintillaEx(QWidget* parent = nullptr);

public slots:
    virtual QMenu* createStandardContextMenu();

signals:
    void findAction();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    // The menu opens on the press; the base's own menu never shows.
    void contextMenuEvent(QContextMenuEvent* e) override;
};
