#pragma once

#include "controls/message/messagestate.h"
#include "plc/addrinfo.h"

#include <QWidget>

class QComboBox;
class QGraphicsItem;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

// The messages page of the message display dialog: data type, monitor
// address, states and movement, and per state and language the message
// with its look. The look is per language: a change reaches that
// language's entry of every state.
class qMessageShowOne : public QWidget
{
    Q_OBJECT
public:
    explicit qMessageShowOne(QWidget* parent = nullptr);
    ~qMessageShowOne() override;

    void initCombos();
    // Fills the page from a message display, or with a new one's defaults.
    void loadFromItem(QGraphicsItem* item);

    qint32 nCurState = 0;
    QString sReservedText;
    bool b32Bit = false;
    AddrInfo monitorAddr;
    qint16 nStateCount = 0;
    qint16 nMoveMode = 0;
    qint16 nMoveSpeed = 5;
    qint16 nCurLanguage = 0;
    QVector<MessageState> states;
    bool bReady = false;

    QGroupBox* groupBox = nullptr;
    QComboBox* comboBox_dataType = nullptr;
    QSpinBox* spinBox_total = nullptr;
    QLineEdit* lineEdit_addr = nullptr;
    QPushButton* pushButton_addr = nullptr;
    QComboBox* comboBox_move = nullptr;
    QLabel* label_9 = nullptr;
    QSpinBox* spinBox = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QComboBox* lanCombox = nullptr;
    QComboBox* font = nullptr;
    QComboBox* fontSize = nullptr;
    QPushButton* pushButton_fontColor = nullptr;
    QPushButton* pushButton_foreColor = nullptr;
    QPushButton* pushButton_bkColor = nullptr;
    QPushButton* pushButton_frameColor = nullptr;
    QComboBox* comboBox_style = nullptr;
    QTableWidget* tableWidget = nullptr;
    QPlainTextEdit* plainTextEdit = nullptr;
    QPushButton* pushButton_waixing = nullptr;

signals:
    void changeCondition();

public slots:
    void set_pushButton_bkColor(const QColor& c);
    void set_pushButton_foreColor(const QColor& c);
    void set_pushButton_frameColor(const QColor& c);
    void set_pushButton_fontColor(const QColor& c);

private slots:
    void on_fontSize_currentIndexChanged(int index);
    void on_comboBox_style_currentIndexChanged(int index);
    void on_pushButton_bkColor_clicked();
    void on_pushButton_foreColor_clicked();
    void on_pushButton_frameColor_clicked();
    void on_pushButton_fontColor_clicked();
    void on_pushButton_addr_clicked();
    void on_comboBox_dataType_currentIndexChanged(int index);
    void on_spinBox_total_valueChanged(int n);
    void on_spinBox_valueChanged(int v);
    void on_comboBox_move_currentIndexChanged(int index);
    void on_tableWidget_cellClicked(int row, int column);
    void on_plainTextEdit_textChanged();
    void on_lanCombox_currentIndexChanged(int index);

private:
    void buildForm();
    MessageStateText* current();
    void setRow(int row);
    void showEntry(const MessageStateText& e, bool fonts);
    // Makes the state of that row the one the page edits and shows it.
    void showState(int row);
    // Copies the current language's entry field of the current state into
    // that language's entry of every state.
    template <typename F> void spread(F field);
    void pickColour(QPushButton* button, void (qMessageShowOne::*setter)(const QColor&));
};

// The font sizes the panel has, by the index of the size list.
extern const int kMessageFontSizes[7];
