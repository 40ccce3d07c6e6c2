#pragma once

#include <QThread>

class QSerialPort;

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
    // The line speed is the one configured for the project's first port
    // (9600 when it has none); the panel's download line is always 8 data
    // bits, no parity, 1 stop bit.
    void setLineSource(int configuredBaud);
    void openPort();
    bool isPortOpen() const;
    qint64 writeBytes(const char* data, qint64 length);
    qint64 readBytes(char* data, qint64 length);
    int check_ok();
    bool writeFile(const QString& path, int extra = 0);
    bool writeSegEnd();
    void closePort();

    static int baudRate(int configured);

protected:
    void run() override { }

private:
    QSerialPort* m_port = nullptr;
    bool m_bPortOpen = false;
    int m_nComPort = 1;
    int m_baud = 9600;
};
