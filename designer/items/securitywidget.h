#pragma once

#include "items/securityproperty.h"

#include <QWidget>

class QComboBox;
class QGraphicsItem;
class QLineEdit;
namespace Ui {
class SecurityWidget;
}

// The permission page of the control dialogs: touch control, show control,
// unlock notice and press time of one permission record. The dialog fills
// it from its control, calls save() on confirmation and copies record()
// into the control when save() succeeds.
class SecurityWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SecurityWidget(QWidget* parent = nullptr);
    ~SecurityWidget() override;

    // Fills the page from a control's permission block; other items leave
    // the page as it is.
    void loadFromItem(QGraphicsItem* item);
    void init(const SecurityProperty& record);
    // Checks the page and writes the record; false after the first problem,
    // which has been shown. Values the user did not touch are kept as the
    // record held them, also where the page cannot show them.
    bool save();

    const SecurityProperty& record() const { return m_security; }

    void setTouchGroupsVisible(bool visible);
    void setNoticeVisible(bool visible);
    void setTouchEnabled(bool enabled);
    void setPressVisible(bool visible);
    void setTouchVisible(bool visible);
    void setTouchDisabled(bool disabled);
    void setAllChecked(bool checked);

    Ui::SecurityWidget* ui = nullptr;

public slots:
    void setTouch(bool visible);

private slots:
    void on_groupBox_TouchByBit_clicked(bool checked);
    void on_groupBox_ShowByBit_clicked(bool checked);
    void on_groupBox_touchlevel_clicked(bool checked);
    void on_groupBox_showlevel_clicked(bool checked);
    void on_groupBox_Notice_clicked(bool checked);
    void on_checkBox_NoteB_clicked(bool checked);
    void on_checkBox_NoteW_clicked(bool checked);
    void on_check_Press_clicked(bool checked);
    void on_comboBox_ComparaT_currentIndexChanged(int index);
    void on_comboBox_cpV_currentIndexChanged(int index);
    void on_comboBox_dataT_currentIndexChanged(int index);
    void on_comboBox_DataTypeV_currentIndexChanged(int index);
    void on_comboBox_NoteW_currentIndexChanged(int index);
    void on_btn_ctlAddrT_clicked();
    void on_btn_ctlAddrV_clicked();
    void on_btn_noticeAddrB_clicked();
    void on_btn_ctlAddrwT_clicked();
    void on_btn_ctlAddrwV_clicked();
    void on_btn_noticeAddrW_clicked();

private:
    // What init() showed of values the widgets cannot always represent, so
    // that save() keeps them while the user leaves the widget alone.
    static constexpr int kNotShown = -1000;
    struct Shown
    {
        bool valid = false;
        int touchType = kNotShown, visableType = kNotShown, noticeType = kNotShown;
        int touchLevel = kNotShown, visableLevel = kNotShown;
        int touchCompare = kNotShown, visableCompare = kNotShown;
        int pressTime = kNotShown;
        bool touch = false, visable = false;
    };

    void setValueValidator(QLineEdit* edit, int index);
    void showNoticeBit(bool visible);
    void showNoticeWord(bool visible);
    void askAddress(AddrInfo& address, QLineEdit* edit, int kind);
    void warn(const QString& text);
    static int dataTypeCode(int index);
    static int dataTypeIndex(int code);
    // The value to store: the record's own while the widget shows what
    // init() put there, else the widget's.
    static int kept(int current, int shown, int original, int fresh);

    SecurityProperty m_security;
    SecurityProperty m_original;
    Shown m_shown;
    AddrInfo m_touchBit, m_visableBit, m_noticeBit, m_touchWord, m_visableWord, m_noticeWord;
};
