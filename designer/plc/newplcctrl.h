/*
 * Declares the dialog that edits one entry of a port list while holding a copy of the whole list
 * to find clashes. Values go from setPort into the widgets and come back to m_port when the OK
 * slot accepts them.
 */
#pragma once

#include "plc/linkport.h"
#include "plc/serialdrivercatalogue.h"

#include <QDialog>
#include <memory>

class DialogScaler;
class QComboBox;
class QLineEdit;
class QSpinBox;

// Edits one communication port: its connection name, serial port and line
// settings. The caller reads m_port after Accepted.
class NewPLCCtrl : public QDialog
{
    Q_OBJECT
public:
    NewPLCCtrl(int portIndex, const SerialDriverCatalogue* catalogue, QVector<LinkPort> ports,
        QWidget* parent = nullptr);
    // Defined in the source file because the unique_ptr needs the complete DialogScaler type to
    // delete it, and here the type is only declared.
    ~NewPLCCtrl() override;

    void setPort(const LinkPort& port, bool isNew);

    LinkPort m_port;

    QLineEdit* nameEdit() const { return m_name; }
    QComboBox* serialPortCombo() const { return m_serial; }
    QComboBox* baudCombo() const { return m_baud; }
    QComboBox* parityCombo() const { return m_parity; }
    QComboBox* dataBitsCombo() const { return m_dataBits; }
    QComboBox* stopBitsCombo() const { return m_stopBits; }
    QComboBox* rsModeCombo() const { return m_rsMode; }

public slots:
    void on_pushButton_sure_clicked();
    void on_DefaultSet_clicked();
    void on_pushButton_cancel_clicked();
    void on_pushButton_sure_2_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPort();
    void refuse(const QString& text);

    int m_portIndex = 0;
    // Not owned and possibly null; it has to outlive the dialog, since the defaults button reads
    // it.
    const SerialDriverCatalogue* m_catalogue = nullptr;
    // The dialog's own copy, used for comparison and never written back.
    QVector<LinkPort> m_ports;
    std::unique_ptr<DialogScaler> m_scaler;

    QLineEdit* m_name = nullptr;
    QLineEdit* m_number = nullptr;
    QSpinBox* m_hmiStation = nullptr;
    QComboBox* m_serial = nullptr;
    QComboBox* m_baud = nullptr;
    QComboBox* m_parity = nullptr;
    QComboBox* m_dataBits = nullptr;
    QComboBox* m_stopBits = nullptr;
    QComboBox* m_rsMode = nullptr;
};
