#pragma once

#include "controls/statictext/statictextattr.h"

#include "editor/controlpreviewdialog.h"

class QGraphicsItem;
class QGraphicsScene;
class SecurityWidget;
class StaticTextDlg;
class StaticTextItem;

// The static text's property dialog: the appearance and permission pages
// and a preview. It never changes the edited control; its result is the
// item the last preview built, completed on OK.
class StaticTexts : public ControlPreviewDialog
{
    Q_OBJECT
public:
    explicit StaticTexts(QGraphicsItem* item = nullptr, QWidget* parent = nullptr);
    ~StaticTexts() override;

    StaticTextItem* resultItem() const { return m_result; }
    StaticTextDlg* appearancePage() const { return m_page; }
    SecurityWidget* permissionPage() const { return m_security; }

public slots:
    void DrawStaticTexts();

protected:
    void acceptForm() override;
    void showEvent(QShowEvent* event) override;

private:
    // The preview view shows the whole frame, scaled down when the text made
    // it larger than the view.
    void fitPreview();

    QGraphicsScene* m_scene = nullptr;
    QString m_name;
    StaticTextDlg* m_page = nullptr;
    SecurityWidget* m_security = nullptr;
    StaticTextItem* m_result = nullptr;
    StaticTextAttr m_attr;
};

// The kind's dialog runner: opens the dialog on an item (null for a new
// one) and hands a copy of the accepted result back.
bool runStaticTextDialog(QGraphicsItem* item, QGraphicsItem** result);
