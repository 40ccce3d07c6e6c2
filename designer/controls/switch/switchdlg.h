#pragma once

#include "controls/common/macropicker.h"

#include "editor/controlpreviewdialog.h"

#include <QGraphicsScene>

class BitWidget;
class ExteriorWidget;
class FunctionWdiget;
class Monitorwidget;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGraphicsView;
class QGroupBox;
class QMStateBtn;
class QPushButton;
class QVBoxLayout;
class ScreenWidget;
class SecurityWidget;
class SwitchItem;
class WordWidget;

// The property dialog of the switch: the mode and its operation page, the
// indicator, appearance and permission pages and a preview. It works on its
// own item (a new switch or a copy of the edited one); OK writes every page
// into that item, which the caller then places or swaps in.
class SwitchDlg : public ControlPreviewDialog
{
    Q_OBJECT
public:
    explicit SwitchDlg(QGraphicsItem* item = nullptr, QWidget* parent = nullptr);
    ~SwitchDlg() override;

    SwitchItem* item() const { return m_item; }
    int mode() const;

    QButtonGroup* buttonGroup = nullptr;
    QCheckBox* check_cloud = nullptr;
    QCheckBox* checkBox_autoLoad = nullptr;
    QGroupBox* groupBox_macro = nullptr;
    QComboBox* comboBox_macroIndex = nullptr;
    QPushButton* btn_new = nullptr;
    QVBoxLayout* vLayout_function = nullptr;
    QGraphicsView* View = nullptr; // the frame's preview view

    QWidget* m_current = nullptr;
    BitWidget* m_bit = nullptr;
    WordWidget* m_word = nullptr;
    ScreenWidget* m_screen = nullptr;
    FunctionWdiget* m_function = nullptr;
    QMStateBtn* m_multi = nullptr;
    ExteriorWidget* m_exterior = nullptr;
    SecurityWidget* m_security = nullptr;
    Monitorwidget* m_monitor = nullptr;

public slots:
    void functionChanged(int mode);
    void changeAddr(const QString& text);
    void setMonitorAddr(int);
    void on_add_macro();
    void accept() override;

protected:
    void acceptForm() override { accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void buildForm();
    void initPages();
    void loadFromItem();
    void replacePage(QWidget* page);
    void buttonsLastInTabOrder();

    QGraphicsScene m_preview;
    MacroPicker m_macros;
    SwitchItem* m_item = nullptr;
    QString m_writeAddress;
    bool m_new = false;
};
