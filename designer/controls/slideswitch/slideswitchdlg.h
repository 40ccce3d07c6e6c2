#pragma once

#include "controls/common/macropicker.h"
#include "controls/slideswitch/slideswitchitem.h"
#include "editor/controlpreviewdialog.h"

#include <QWidget>
#include <memory>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class SecurityWidget;
class SlideSwitchScaleWidget;

// The general page of the slide switch dialog: data type and address,
// pointing and direction, the looks of frame, rail and slider, the value
// range (constants or addresses) and the macro.
class SlideSwitchGenWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SlideSwitchGenWidget(QWidget* parent = nullptr);

    void init(const SlideSwitchItem& item, bool newControl);
    // Checks the page and writes it into the control; false after a message.
    bool save(SlideSwitchItem& item);

    QComboBox* cbx_datatype = nullptr;
    QLineEdit* lineEdit_waddr = nullptr;
    QAbstractButton* pbtn_waddr = nullptr;
    QButtonGroup* buttonGroup_Pos = nullptr;
    QComboBox* cbx_direction = nullptr;
    QPushButton* pbtn_slidebColor = nullptr;
    QCheckBox* ckx_slidebTrans = nullptr;
    QPushButton* pbtn_slidefColor = nullptr;
    QPushButton* pbtn_slidefmColor = nullptr;
    QCheckBox* ckx_slidefTrans = nullptr;
    QSpinBox* spinBox_slideH = nullptr;
    QPushButton* pbtn_bColor = nullptr;
    QCheckBox* ckx_bTrans = nullptr;
    QPushButton* pbtn_fColor = nullptr;
    QCheckBox* ckx_fTrans = nullptr;
    QPushButton* pbtn_sliderbColor = nullptr;
    QPushButton* pbtn_sliderfColor = nullptr;
    QComboBox* cbx_sliderStyle = nullptr;
    QSpinBox* spinBox_sliderW = nullptr;
    QSpinBox* spinBox_sliderH = nullptr;
    QCheckBox* ckx_usedynamic = nullptr;
    QLineEdit* lineEdit_Min = nullptr;
    QAbstractButton* pbtn_addrMin = nullptr;
    QLineEdit* lineEdit_Max = nullptr;
    QAbstractButton* pbtn_addrMax = nullptr;
    // Kept for the switch's settings, never shown.
    QCheckBox* ckx_useSlide = nullptr;
    QGroupBox* groupBox_alarm = nullptr;
    QCheckBox* ckx_alarmValue = nullptr;
    QPushButton* pbtn_alarmColor = nullptr;
    QCheckBox* checkBox_alarmD = nullptr;
    QLineEdit* lineEdit_alarmValue = nullptr;
    QAbstractButton* btn_alarmAddr = nullptr;
    QGroupBox* groupBox_macro = nullptr;
    QComboBox* cbx_macro = nullptr;
    QPushButton* pbtn_writeMacro = nullptr;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void setPointing(int id);
    void setDynamicRange(bool on);
    // The range edits take the data type's validator, or none for addresses.
    void updateRangeValidators();
    bool refuse(QWidget* field, const char* en, const char* zh);

    AddrInfo m_write;
    AddrInfo m_min;
    AddrInfo m_max;
    AddrInfo m_alarm;
    QString m_constMin;
    QString m_constMax;
    MacroPicker m_macros;
};

// The slide switch's property dialog: the general page and the
// permissions; the scale page is filled and written back but not offered.
// It builds a new item on OK; the edited one stays as it was.
class SlideSwitchDlg : public ControlPreviewDialog
{
    Q_OBJECT
public:
    SlideSwitchDlg(QGraphicsItem* item, QWidget* parent);
    ~SlideSwitchDlg() override;

    SlideSwitchItem* resultItem() const { return m_result.get(); }
    SlideSwitchGenWidget* generalPage() const { return m_general; }
    SlideSwitchScaleWidget* scalePage() const { return m_scale.get(); }

protected:
    void acceptForm() override;

private:
    SlideSwitchGenWidget* m_general = nullptr;
    SecurityWidget* m_security = nullptr;
    std::unique_ptr<SlideSwitchScaleWidget> m_scale;
    std::unique_ptr<SlideSwitchItem> m_working;
    std::unique_ptr<SlideSwitchItem> m_result;
};

bool runSlideSwitchDialog(QGraphicsItem* item, QGraphicsItem** result);
