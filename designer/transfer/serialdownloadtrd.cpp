#include "transfer/serialdownloadtrd.h"

#include "base/apppaths.h"
#include "transfer/transfercommand.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSerialPort>

SerialDownLoadTrd::SerialDownLoadTrd(QObject* parent)
    : QThread(parent)
{
    QFile::remove(QDir(AppPaths::workDir()).filePath(QStringLiteral("compile/HMI.pkz")));
}

SerialDownLoadTrd::~SerialDownLoadTrd()
{
    if (m_port) {
        if (m_port->isOpen()) {
            m_port->flush();
            m_port->close();
        }
        delete m_port;
        m_port = nullptr;
    }
}

QString SerialDownLoadTrd::portDevice(int comPort)
{
    const QByteArray set = qgetenv(QStringLiteral("PANELWEFT_COM%1").arg(comPort).toLatin1());
    if (!set.isEmpty())
        return QString::fromLocal8Bit(set);
    return QStringLiteral("/dev/ttyS%1").arg(comPort - 1);
}

int SerialDownLoadTrd::baudRate(int configured)
{
    static const int rates[]
        = { 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 187500, 230400, 921600 };
    for (int r : rates) {
        if (r == configured)
            return r;
    }
    return 9600;
}

SerialDownLoadTrd::PortSettings SerialDownLoadTrd::portSettings(const SerialLine& line)
{
    PortSettings s;
    s.baudRate = baudRate(line.baudRate);
    s.dataBits = line.dataBits == 1 ? QSerialPort::Data8 : QSerialPort::Data7;
    s.parity = line.parity == 1
        ? QSerialPort::EvenParity
        : (line.parity == 2 ? QSerialPort::OddParity : QSerialPort::NoParity);
    s.stopBits = line.stopBits == 1 ? QSerialPort::TwoStop : QSerialPort::OneStop;
    return s;
}

void SerialDownLoadTrd::setLineSource(const SerialLine& line)
{
    m_line = line;
}

void SerialDownLoadTrd::openPort()
{
    // A port chosen anew after a failed exchange, which left the former
    // one open, is the one the next exchange goes to.
    if (m_bPortOpen && m_port && m_openComPort == m_nComPort)
        return;
    m_bPortOpen = false;
    if (m_port) {
        if (m_port->isOpen())
            m_port->close();
        delete m_port;
        m_port = nullptr;
    }
    m_port = new QSerialPort;
    m_port->setPortName(portDevice(m_nComPort));
    if (m_port->open(QIODevice::ReadWrite)) {
        const PortSettings settings = portSettings(m_line);
        m_port->setBaudRate(settings.baudRate);
        m_port->setDataBits(settings.dataBits);
        m_port->setParity(settings.parity);
        m_port->setStopBits(settings.stopBits);
        m_port->setFlowControl(QSerialPort::NoFlowControl);
        m_bPortOpen = true;
        m_openComPort = m_nComPort;
    } else {
        m_port->close();
        m_bPortOpen = false;
    }
}

bool SerialDownLoadTrd::isPortOpen() const
{
    return m_port && m_port->isOpen();
}

qint64 SerialDownLoadTrd::writeBytes(const char* data, qint64 length)
{
    if (!isPortOpen())
        return -1;
    if (m_port->write(data, length) != length)
        return -1;
    while (m_port->bytesToWrite() > 0) {
        if (!m_port->waitForBytesWritten(30000))
            return -1;
    }
    return 1;
}

qint64 SerialDownLoadTrd::readBytes(char* data, qint64 length)
{
    if (!isPortOpen())
        return -1;
    QElapsedTimer t;
    t.start();
    while (m_port->bytesAvailable() < 1 && t.elapsed() < 1000)
        m_port->waitForReadyRead(int(qMax<qint64>(1, 1000 - t.elapsed())));
    const qint64 n = m_port->read(data, length);
    return n < 0 ? n : 1;
}

int SerialDownLoadTrd::check_ok()
{
    char c = 0;
    readBytes(&c, 1);
    qDebug() << "check_ok" << int(c);
    return c == 'O' ? 1 : 0;
}

bool SerialDownLoadTrd::writeFile(const QString& path, int extra)
{
    QFile f(path);
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    const qint64 length = bytes.size() + extra;
    qDebug() << "writeFile" << path << length;
    if (!f.isOpen() || length <= 0)
        return true;
    if (writeBytes(bytes.constData(), qMin<qint64>(length, bytes.size())) != 1)
        return false;
    return check_ok() == 1;
}

bool SerialDownLoadTrd::writeSegEnd()
{
    qDebug() << "writeSegEnd";
    const TransferCommand c(TransferCommand::End);
    return writeBytes(c.data(), TransferCommand::kSize) == 1 && check_ok() == 1;
}

void SerialDownLoadTrd::closePort()
{
    if (m_port) {
        m_port->disconnect();
        m_port->flush();
        m_port->close();
    }
    m_bPortOpen = false;
}
