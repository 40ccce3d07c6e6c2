#pragma once

#include "plc/addrinfo.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
struct ClockSettings;

// The panel clock: download of the PC clock, and either writing the panel's
// time to a PLC or reading it from one, at an interval or on a trigger bit.
class ClockPropertyDialog : public QDialog
{
    Q_OBJECT
public:
    ClockPropertyDialog(QWidget* parent, ClockSettings* record);

public slots:
    void accept() override;

private:
    struct Side
    {
        QGroupBox* group = nullptr;
        QButtonGroup* trigger = nullptr;
        QSpinBox* interval = nullptr;
        QLineEdit* address = nullptr;
        QPushButton* addressButton = nullptr;
        QLineEdit* triggerAddress = nullptr;
        QPushButton* triggerButton = nullptr;
        AddrInfo workingAddress;
        AddrInfo workingTrigger;
    };
    void buildSide(Side& side, bool write);
    void applyTrigger(Side& side);

    ClockSettings* m_record;
    QCheckBox* m_download = nullptr;
    Side m_write;
    Side m_read;
};
