#pragma once

#include "controls/common/staterecords.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

// The bit switch page: the bit that a touch writes and what it does to it.
class BitWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BitWidget(QWidget* parent = nullptr);

    void loadFromSwitch(const BitOperation& record);
    // Checks the address; false (with its message, focus on the field) when refused.
    bool saveToSwitch();
    QString addressText() const;
    const BitOperation& record() const { return m_record; }

    QLineEdit* edit_operatingAddr = nullptr;
    QComboBox* comboBox_operateType = nullptr;

signals:
    void AddrChanged(const QString& text);

private slots:
    void on_btn_bitAddr_clicked();
    void on_edit_operatingAddr_textChanged(const QString& text);

private:
    AddrInfo m_address;
    BitOperation m_record;
};
