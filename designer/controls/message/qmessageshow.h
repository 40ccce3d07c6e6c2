/*
 * Keeps the edited values on the page and shows them in a preview, which redraw() refreshes
 * whenever the page reports a change. Accepting the form runs acceptForm(), which checks the input
 * and builds a new item in m_result. resultItem() returns that item, or null before the first
 * accepted form. Preview and result both get their look from applyCurrentMessage().
 */
#pragma once

#include "editor/controlpreviewdialog.h"

class QGraphicsItem;
class QGraphicsScene;
class QItemGroup;
class QMessageShowAttr;
class SecurityWidget;
class qMessageShowOne;

// The message display's property dialog: the messages and permission
// pages and a preview of the current state in the current language.
class qMessageShow : public ControlPreviewDialog
{
    Q_OBJECT
public:
    explicit qMessageShow(QGraphicsItem* item = nullptr, QWidget* parent = nullptr);
    ~qMessageShow() override;

    QMessageShowAttr* resultItem() const { return m_result; }
    qMessageShowOne* page() const { return m_page; }
    SecurityWidget* securityPage() const { return m_security; }
    QItemGroup* preview() const { return m_preview; }

public slots:
    void redraw();

protected:
    void acceptForm() override;

private:
    void loadItem(QGraphicsItem* item);
    void applyCurrentMessage(QGraphicsItem* target);

    QMessageShowAttr* m_result = nullptr;
    QGraphicsScene* m_scene = nullptr;
    QItemGroup* m_preview = nullptr;
    qMessageShowOne* m_page = nullptr;
    SecurityWidget* m_security = nullptr;
};

bool runMessageShowDialog(QGraphicsItem* item, QGraphicsItem** result);
