#pragma once

#include "controls/common/macropicker.h"
#include "controls/datadisplay/valueattrs.h"

#include <QWidget>

class DataDisplayItem;
class DoubleValidator;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QValueShowDlg;

// The basic page of the data display dialog: the form (number, ASCII
// text, date and time), the addresses, input and its limits, the data
// type, scaling, the date and time formats and the macro run after input.
class QValueBaseDlg : public QWidget
{
    Q_OBJECT
public:
    QValueBaseDlg(QWidget* parent, QValueShowDlg* display);

    void loadItem(DataDisplayItem* item);
    // The confirm of each form: checks, then writes the page's fields into
    // the record; false after the page has said why not.
    bool saveNumeric(ValueBaseAttr& record);
    bool saveAscii(ValueShowAttr& record);
    bool saveDateTime(ValueOtherAttr& record);

    // The form the page is in: the disabled radio button.
    int currentKind() const;
    bool isInputAllowed() const;
    bool isShowInputMark() const;
    bool isShowAddress() const;
    bool isMasked() const;
    QString sampleText() const;
    QString previewAddressText() const;

    // Set by the dialog on each form change; the 32-bit register rule
    // applies only to the numeric form.
    int kind = 0;

    QRadioButton* m_dateInputBtn = nullptr;
    QRadioButton* m_asciiInputBtn = nullptr;
    QRadioButton* m_timeInputBtn = nullptr;
    QLabel* m_MonitorAddresslabel = nullptr;
    QLineEdit* Monitor_Address = nullptr;
    QAbstractButton* Monitor_Address_EntryBtn = nullptr;
    QCheckBox* m_AllowInputckBox = nullptr;
    QLabel* label_16 = nullptr;
    QLineEdit* m_offsetAddress_2 = nullptr;
    QAbstractButton* Offset_Address_EntryBtn_2 = nullptr;
    QCheckBox* checkBox_2 = nullptr;
    QCheckBox* m_OffsetBoxCkBox = nullptr;
    QLineEdit* Offset_Address = nullptr;
    QAbstractButton* Offset_Address_EntryBtn = nullptr;
    QLabel* m_DataTypelabel = nullptr;
    QComboBox* m_DataTypefontCmbBox = nullptr;
    QGroupBox* m_AllowInputgroupBox = nullptr;
    QComboBox* m_LimitSourcecbBox = nullptr;
    QLineEdit* m_MaxLimitspBox = nullptr;
    QLineEdit* m_MaxLimitlineEdit = nullptr;
    QAbstractButton* m_MaxLimitAddress_EntryBtn = nullptr;
    QLineEdit* m_MinLimitspBox = nullptr;
    QLineEdit* m_MinLimitlineEdit = nullptr;
    QAbstractButton* m_MinLimitAddress_EntryBtn = nullptr;
    QGroupBox* m_scalGroupBox = nullptr;
    QLineEdit* m_GainBox = nullptr;
    QLineEdit* m_OffsetBox = nullptr;
    QGroupBox* m_DateTimegroupBox = nullptr;
    QCheckBox* m_DateckBox = nullptr;
    QCheckBox* m_WeekckBox = nullptr;
    QCheckBox* m_TimeckBox = nullptr;
    QComboBox* m_DatecbBox = nullptr;
    QComboBox* m_TimecbBox = nullptr;
    QLineEdit* m_ShowlineEdit = nullptr;
    QCheckBox* m_secretCkBox = nullptr;
    QCheckBox* m_HtoLCkBox = nullptr;
    QCheckBox* showAddrBox = nullptr;
    QCheckBox* showInputFlag = nullptr;
    QCheckBox* check_cloud = nullptr;
    QLabel* label_code = nullptr;
    QComboBox* comboBox_Code = nullptr;
    QGroupBox* m_UseMacroCkkgroupBox = nullptr;
    QComboBox* m_MacroCmBox = nullptr;
    QAbstractButton* btn_new = nullptr;

    AddrInfo monitorAddr;
    AddrInfo offsetAddr;
    AddrInfo minLimitAddr;
    AddrInfo maxLimitAddr;

public slots:
    void setDatadefault(int digits, bool setLimits);

signals:
    void onTabWightSwitch(int kind);
    void onDrawSence(const QString& keyword);
    void setDataLength(int lowest, int highest, bool loaded, bool decimals);
    void getInputState(bool inputAllowed, bool showInputMark);
    void setTimePara(bool dateTime);

private slots:
    void on_m_dateInputBtn_clicked();
    void on_m_asciiInputBtn_clicked();
    void on_m_timeInputBtn_clicked();
    void on_m_AllowInputckBox_clicked(bool allow);
    void on_m_AllowInputckBox_stateChanged(int state);
    void on_checkBox_2_clicked(bool same);
    void on_Monitor_Address_textChanged(const QString& text);
    void on_showAddrBox_clicked(bool);
    void on_showInputFlag_clicked(bool show);
    void on_m_secretCkBox_clicked(bool);
    void on_m_OffsetBoxCkBox_clicked(bool on);
    void on_m_LimitSourcecbBox_currentIndexChanged(int index);
    void on_m_DataTypefontCmbBox_currentIndexChanged(int code);
    void on_comboBox_Code_currentIndexChanged(int index);
    void on_m_DatecbBox_currentIndexChanged(int);
    void on_m_TimecbBox_currentIndexChanged(int);
    void on_m_DateckBox_clicked(bool checked);
    void on_m_WeekckBox_clicked(bool checked);
    void on_m_TimeckBox_clicked(bool checked);
    void on_Monitor_Address_EntryBtn_clicked();
    void on_Offset_Address_EntryBtn_2_clicked();
    void on_Offset_Address_EntryBtn_clicked();
    void on_m_MaxLimitAddress_EntryBtn_clicked();
    void on_m_MinLimitAddress_EntryBtn_clicked();
    void on_btn_new_clicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void buildForm();
    void showKind(int kind);
    void updateDateTimeSample();
    void dateTimeBoxClicked(QCheckBox* box, bool checked, const char* titleEn, const char* titleZh);
    // The 32-bit register rule, applied with the monitored address.
    int fixDataTypeForPlc(int code) const;
    void applyDataTypeRange(int code);
    void requestValueText();
    int base() const;

    QValueShowDlg* showPage = nullptr;
    bool loaded = false;
    int totalDigits = 5;
    DoubleValidator* m_limitValidator = nullptr; // owned by the page
    MacroPicker m_macros;
};
