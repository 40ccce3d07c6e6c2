#pragma once

#include "controls/datadisplay/valueattrs.h"

#include <QWidget>

class DataDisplayItem;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The "Display" page of the data display dialog: font, colours, digits,
// alignment, range display and the background picture. It adapts to the
// form chosen on the basic page and asks the dialog to redraw its preview
// by keyword.
class QValueShowDlg : public QWidget
{
    Q_OBJECT
public:
    explicit QValueShowDlg(QWidget* parent = nullptr);

    void loadItem(DataDisplayItem* item);
    // Writes the page into the record of its form; the numeric save checks
    // the range limits and answers false after a refusal.
    bool saveNumeric(ValueBaseAttr& record);
    bool saveAscii(ValueShowAttr& record);
    void saveDateTime(ValueOtherAttr& record);

    QColor valueColor() const;
    QColor valueBackColor() const;
    QColor lowColor() const;
    QColor highColor() const;
    int alpha() const;
    bool isCustomShown() const;
    QString customText() const;
    int totalDigits() const;
    int decimals() const;
    int fontPixelSize() const;
    QString previewFontFamily() const;
    // The picture chosen on this page: its name and source (3 none).
    QString picturePath;
    int pictureSource = 3;
    // Data type of the basic page: the base the range limits are read in.
    int dataType = 0;

    QComboBox* m_fontCbBox = nullptr;
    QComboBox* m_fontSizecbBox = nullptr;
    QPushButton* m_DataColorBtn = nullptr;
    QPushButton* m_DataBackColorBtn = nullptr;
    QPushButton* m_LowColorBtn = nullptr;
    QPushButton* m_HightColorBtn = nullptr;
    QLabel* m_DataColorlabel = nullptr;
    QLabel* m_DataBackColorlabel = nullptr;
    QLabel* m_LowColorlabel = nullptr;
    QLabel* m_HightColorlabel = nullptr;
    QSpinBox* spin_Trans = nullptr;
    QGroupBox* groupBox_show = nullptr;
    QSpinBox* m_totalspBox = nullptr;
    QLabel* m_totallabel = nullptr;
    QComboBox* m_AligentCbBox = nullptr;
    QSpinBox* m_DecimalspBox = nullptr;
    QLabel* m_sDecimalTypelabel = nullptr;
    QComboBox* m_adjust = nullptr;
    QCheckBox* m_customBox = nullptr;
    QLineEdit* CustomLineEdit = nullptr;
    QPushButton* m_SelectPicpushBtn = nullptr;
    QPushButton* m_SelectLibpushBtn = nullptr;
    QPushButton* m_deletepicbtn = nullptr;
    QGroupBox* groupBox_Range = nullptr;
    QComboBox* m_LimitSourcecbBox = nullptr;
    QLineEdit* m_HighLimitlineEdit = nullptr;
    QLineEdit* m_LowLimitlineEdit = nullptr;
    QPushButton* m_sHighAddress_EntryBtn = nullptr;
    QPushButton* m_sLowAddress_EntryBtn = nullptr;
    QLineEdit* m_nHightNumberspBox = nullptr;
    QLineEdit* m_nLowerNumberspBox = nullptr;
    QLabel* m_nHightNumberlabel = nullptr;
    QLabel* m_nLowerNumberlabel = nullptr;
    QCheckBox* checkBox_3D = nullptr;
    QCheckBox* checkBox_Trans = nullptr;

    AddrInfo lowAddr;
    AddrInfo highAddr;

public slots:
    void onTabWightSwitch(int kind);
    void setTimePara(bool dateTime);
    void setDataLength(int lowest, int highest, bool loaded, bool decimalsAllowed);
    void receiveState(bool inputAllowed, bool inputMarkShown);
    void onSetValueColor(const QColor& colour);
    void onSetValueBackColor(const QColor& colour);
    void onSetLowColor(const QColor& colour);
    void onSetHightColor(const QColor& colour);
    // Checking one of the two look options unchecks the other.
    void slot_checkBox_3D_Clicked(bool checked);
    void slot_checkBox_Trans_Clicked(bool checked);

signals:
    void onDrawSence(const QString& keyword);
    void setDatadefault(int totalDigits, bool setLimits);
    // A picture was chosen (name, source) or removed (empty name, source 3).
    void pictureChosen(const QString& name, int source);

private slots:
    void on_m_DataColorBtn_clicked();
    void on_m_DataBackColorBtn_clicked();
    void on_m_LowColorBtn_clicked();
    void on_m_HightColorBtn_clicked();
    void on_spin_Trans_valueChanged(int value);
    void on_CustomLineEdit_textChanged(const QString& text);
    void on_m_customBox_clicked(bool checked);
    void on_m_fontCbBox_currentIndexChanged(int index);
    void on_m_fontSizecbBox_currentIndexChanged(int index);
    void on_m_AligentCbBox_currentIndexChanged(int index);
    void on_m_totalspBox_valueChanged(int value);
    void on_m_DecimalspBox_valueChanged(int value);
    void on_m_LimitSourcecbBox_currentIndexChanged(int index);
    void on_m_sHighAddress_EntryBtn_clicked();
    void on_m_sLowAddress_EntryBtn_clicked();
    void on_m_SelectPicpushBtn_clicked();
    void on_m_SelectLibpushBtn_clicked();
    void on_m_deletepicbtn_clicked();

private:
    void buildForm();
    void pickColour(QPushButton* button, void (QValueShowDlg::*set)(const QColor&));
    // The font of a record: by its place in the list, else by its name.
    void selectFont(int index, const QString& name);
    // The chosen font into a record, its stored name kept while it is the
    // same font.
    void storeFont(qint16& index, QString& name) const;
    // The list entry of that size, else the nearest one (the smaller on a tie).
    void selectFontSize(int size);
    // The stored size index when the list has it, else the nearest size to
    // what the index stands for in the font set.
    void selectFontIndex(int index, int fontSet);
    void requestValueText();

    bool m_loaded = false;
    bool m_inputAllowed = false;
    bool m_inputMarkShown = false;
    bool m_decimalsAllowed = true;
};
