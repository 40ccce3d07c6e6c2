#pragma once

#include "plc/addrinfo.h"
#include "project/systemparameters.h"

#include <QDialog>
#include <QVector>

class QCheckBox;
class QLineEdit;
class QPushButton;

// A dialog of switched word addresses: each entry is a check box that
// enables its address field and address button. OK stores the flags and
// addresses only after every enabled address passed its check. The PLC
// control and panel status dialogs are two tables of entries.
class AddressEntriesDialog : public QDialog
{
    Q_OBJECT
public:
    struct Entry
    {
        const char* checkName;
        const char* checkZh; // the form's text, looked up under the dialog's context
        const char* editName;
        const char* buttonName;
        const char* labelEn;
        const char* labelZh;
        quint8* flag;
        AddrInfo* address;
    };

public slots:
    void accept() override;

protected:
    // The title, group title and check box texts are the form's Chinese
    // source texts, translated under `context`.
    AddressEntriesDialog(QWidget* parent, const char* context, const char* titleZh,
        const char* groupZh, int helpTopic, QVector<Entry> entries);

private:
    struct Row
    {
        Entry entry;
        QCheckBox* check = nullptr;
        QLineEdit* edit = nullptr;
        QPushButton* button = nullptr;
        AddrInfo working;
    };
    void pickAddress(Row& row);
    QVector<Row> m_rows;
    int m_helpTopic;
};

// The PLC words through which the PLC switches the screen, changes and
// writes the recipe and sets the user level.
class PLCControlDialog : public AddressEntriesDialog
{
    Q_OBJECT
public:
    PLCControlDialog(QWidget* parent, PlcControlAddrs* record);
};

// The PLC words into which the panel writes its screen, recipe and user level.
class HMIStatusDialog : public AddressEntriesDialog
{
    Q_OBJECT
public:
    HMIStatusDialog(QWidget* parent, PanelStatusAddrs* record);
};
