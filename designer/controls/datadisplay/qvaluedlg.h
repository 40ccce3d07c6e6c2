#pragma once

#include "controls/datadisplay/valueattrs.h"

#include "editor/controlpreviewdialog.h"

class DataDisplayItem;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QPushButton;
class QTabWidget;
class QValueBaseDlg;
class QValueShowDlg;
class SecurityWidget;
class ValueOtherWidget;

// The property dialog of the data display: basic, display, permission and
// keyboard pages around a live preview of the control. OK checks the pages
// of the current form and writes them into the preview control, which the
// caller takes.
class QValueDlg : public ControlPreviewDialog
{
    Q_OBJECT
public:
    explicit QValueDlg(QGraphicsItem* item = nullptr, QWidget* parent = nullptr);
    ~QValueDlg() override;

    DataDisplayItem* resultItem() const { return m_accepted ? m_item : nullptr; }
    DataDisplayItem* previewItem() const { return m_item; }
    QValueBaseDlg* basePage() const { return m_base; }
    QValueShowDlg* showPage() const { return m_show; }
    ValueOtherWidget* otherPage() const { return m_other; }
    SecurityWidget* securityPage() const { return m_security; }
    QTabWidget* tabs() const { return m_tabs; }
    int kind() const { return m_kind; }

    // The frame's buttons and preview view.
    QPushButton* m_okBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QPushButton* m_helpBtn = nullptr;
    QGraphicsView* MainView = nullptr;

public slots:
    void onTabWightSwitch(int kind);
    void onDrawSence(const QString& keyword);
    void onPictureChosen(const QString& name, int source);
    void confyButton();
    void loadHelp();

protected:
    void acceptForm() override { confyButton(); }
    // The topic of the form shown: number, text or date and time.
    void showHelp() override { loadHelp(); }
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void loadItem(DataDisplayItem* item);
    void buildPreview();
    void fitDefaultBox();
    void applyTextAlpha();
    void addTabs(bool withKeyboard);
    QString sampleDigits() const;
    template <typename Record> void recordGeometry(Record& record) const;

    DataDisplayItem* m_item = nullptr;
    QValueBaseDlg* m_base = nullptr;
    ValueOtherWidget* m_other = nullptr;
    QValueShowDlg* m_show = nullptr;
    SecurityWidget* m_security = nullptr;
    QGraphicsScene* m_scene = nullptr;
    QTabWidget* m_tabs = nullptr;
    bool m_previewReady = false;
    bool m_accepted = false;
    // The preview is a new control in its default box, not an edited one.
    bool m_defaultBox = false;
    int m_kind = 0;
    ValueBaseAttr m_numeric;
    ValueShowAttr m_ascii;
    ValueOtherAttr m_date;
    // The edited control as stored when the pages were loaded.
    QByteArray m_loadedRecord;
};

bool runDataDisplayDialog(QGraphicsItem* item, QGraphicsItem** result);
