#pragma once

#include "transfer/paneltarget.h"

#include <QSerialPort>
#include <QThread>

// The owner of one serial port and the serial link operations: command
// packets and whole files to a panel, one-byte acknowledgements back. Never
// started as a thread; the caller's thread blocks in each operation.
class SerialDownLoadTrd : public QThread
{
    Q_OBJECT
public:
    explicit SerialDownLoadTrd(QObject* parent = nullptr);
    ~SerialDownLoadTrd() override;

    // The device of COMn: PANELWEFT_COMn when set, else /dev/ttyS(n-1).
    static QString portDevice(int comPort);

    void setPort(int index) { m_nComPort = index + 1; }
    int comPort() const { return m_nComPort; }
    // The line settings of the project's first port; a speed the panel
    // does not know becomes 9600, an unknown choice the first of its list.
    void setLineSource(const SerialLine& line);
    // Opens the chosen port; one that is open already is kept only while
    // it is the chosen one.
    void openPort();
    bool isPortOpen() const;
    qint64 writeBytes(const char* data, qint64 length);
    qint64 readBytes(char* data, qint64 length);
    int check_ok();
    bool writeFile(const QString& path, int extra = 0);
    bool writeSegEnd();
    void closePort();

    static int baudRate(int configured);
    // The port settings of a line: a speed the panel does not know becomes
    // 9600, an unknown choice the first of its list (7 data bits, no parity,
    // one stop bit).
    struct PortSettings
    {
        int baudRate;
        QSerialPort::DataBits dataBits;
        QSerialPort::Parity parity;
        QSerialPort::StopBits stopBits;
    };
    static PortSettings portSettings(const SerialLine& line);

protected:
    void run() override { }

private:
    QSerialPort* m_port = nullptr;
    bool m_bPortOpen = false;
    int m_nComPort = 1;
    int m_openComPort = 0; // the port number m_port was opened for
    SerialLine m_line;
};
