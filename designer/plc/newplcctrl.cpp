/*
 * Builds and runs the dialog for one port's connection name, serial port and line settings. The
 * constructor makes the widgets and loads the values of a new port; setPort can then replace them
 * with an existing one, and showPort copies m_port into the widgets. The OK slot checks the input
 * against the other ports, writes the widgets back to m_port and accepts. Parity, data bits, stop
 * bits and line standard are stored as list positions, the baud rate as a number, so the order of
 * the list entries is part of the data.
 */
#include "plc/newplcctrl.h"

#include "base/dialogscaler.h"
#include "base/helplauncher.h"
#include "base/prompter.h"
#include "base/uilanguage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The unscaled size in pixels; resizeEvent multiplies both by the scaler's factor.
constexpr int kDesignWidth = 633;
constexpr int kDesignHeight = 356;

QComboBox* combo(QWidget* parent, const char* name, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    return c;
}

// Selects a position when the list has it; otherwise the selection stays.
void selectPosition(QComboBox* c, int position)
{
    if (position >= 0 && position < c->count())
        c->setCurrentIndex(position);
}

} // namespace

// portIndex is the edited port's place in ports and also the position of the serial port proposed
// for it. The scaler is created last because it records the widgets and the size that exist at
// that moment.
NewPLCCtrl::NewPLCCtrl(
    int portIndex, const SerialDriverCatalogue* catalogue, QVector<LinkPort> ports, QWidget* parent)
    : QDialog(parent)
    , m_portIndex(portIndex)
    , m_catalogue(catalogue)
    , m_ports(std::move(ports))
{
    setObjectName(QStringLiteral("NewPLCCtrl"));
    auto* connection = new QGroupBox(tr("连接属性"), this);
    connection->setObjectName(QStringLiteral("groupBox"));
    m_name = new QLineEdit(connection);
    m_name->setObjectName(QStringLiteral("edit_name"));
    m_name->setMaxLength(99);
    m_name->setToolTip(tr("链接名称中不能包含'#'号"));
    // This hidden field only carries nLinkNumber through the dialog: showPort writes it and the OK
    // slot reads it back. The hidden station box does the same for nHmiStation.
    m_number = new QLineEdit(connection);
    m_number->setObjectName(QStringLiteral("edit_number"));
    m_number->setEnabled(false);
    m_number->hide();
    m_hmiStation = new QSpinBox(connection);
    m_hmiStation->setObjectName(QStringLiteral("spin_HMInumber"));
    m_hmiStation->setRange(0, 255);
    m_hmiStation->hide();
    // The entries run from COM1 to COM20, so a stored nComPort of 0 means COM1 and 19 means COM20.
    QStringList serialPorts;
    for (int i = 1; i <= 20; ++i)
        serialPorts << QStringLiteral("COM%1").arg(i);
    m_serial = combo(connection, "combo_serialport", serialPorts);
    auto* top = new QFormLayout(connection);
    top->addRow(tr("连接名称："), m_name);
    top->addRow(tr("连接端口："), m_serial);

    auto* line = new QGroupBox(tr("协议属性"), this);
    line->setObjectName(QStringLiteral("groupBox_2"));
    m_baud = combo(line, "combo_baudrate",
        { "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200", "187500",
            "230400" });
    // The positions of these lists are what the port stores: parity 1 is EVEN, data bits 1 is "8",
    // stop bits 0 is "1" and line standard 0 is "232". Inserting or moving an entry would change
    // the meaning of stored ports.
    m_parity = combo(line, "combo_checkType", { "NONE", "EVEN", "ODD" });
    m_dataBits = combo(line, "combo_databits", { "7", "8" });
    m_stopBits = combo(line, "stopbits", { "1", "2" });
    m_rsMode = combo(line, "combo_rsmode", { "232", "485", "422" });
    auto* settings = new QFormLayout(line);
    settings->addRow(tr("波特率："), m_baud);
    settings->addRow(tr("校验："), m_parity);
    settings->addRow(tr("数据位："), m_dataBits);
    settings->addRow(tr("停止位："), m_stopBits);
    settings->addRow(tr("通讯方式："), m_rsMode);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        // Without this, Enter in the name field would press one of the buttons, since push buttons
        // in a QDialog are auto-default.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    // The slots are connected by hand although their names fit Qt's automatic scheme; adding a
    // connectSlotsByName call as well would run each of them twice per click.
    connect(button("DefaultSet", tr("恢复默认设置")), &QPushButton::clicked, this,
        &NewPLCCtrl::on_DefaultSet_clicked);
    connect(button("pushButton_sure", tr("确定")), &QPushButton::clicked, this,
        &NewPLCCtrl::on_pushButton_sure_clicked);
    connect(button("pushButton_sure_2", tr("帮助")), &QPushButton::clicked, this,
        &NewPLCCtrl::on_pushButton_sure_2_clicked);
    connect(button("pushButton_cancel", tr("取消")), &QPushButton::clicked, this,
        &NewPLCCtrl::on_pushButton_cancel_clicked);

    auto* groups = new QHBoxLayout;
    groups->addWidget(connection);
    groups->addWidget(line);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(buttons);
    setFixedSize(kDesignWidth, kDesignHeight);
    setWindowTitle(bEnglishUi ? QStringLiteral("ConnectSet") : tr("连接设置"));
    m_dataBits->setCurrentIndex(1);
    // With isNew set the argument is not read, so the member can be passed to its own setter.
    setPort(m_port, true);
    m_scaler = std::make_unique<DialogScaler>(this, width(), height());
    m_scaler->setOptions(0x17f);
    m_scaler->recordWidgets();
}

NewPLCCtrl::~NewPLCCtrl() = default;

// Loads a port into the dialog. For a new one, port is ignored: the name already in the field is
// kept, the serial port follows the port's place in the list, and fields not set here, such as
// nLinkNumber, keep their values.
void NewPLCCtrl::setPort(const LinkPort& port, bool isNew)
{
    if (isNew) {
        m_port.sLinkName = m_name->text();
        m_port.nComPort = m_portIndex;
        m_port.bLinkFlag = 0;
        m_port.nLinkParam1 = 0;
        m_port.nLinkParam2 = 1;
        m_port.nLinkParam3 = 0;
        m_port.nLinkParam4 = 1;
        m_port.nHmiStation = 1;
        // The defaults are 9600 baud, 8 data bits, no parity, 1 stop bit and 232. Only the rate is
        // a plain number, the others are list positions.
        m_port.nBaudRate = 9600;
        m_port.nDataBits = 1;
        m_port.nParity = 0;
        m_port.nStopBits = 0;
        m_port.nRsMode = 0;
    } else {
        m_port = port;
    }
    showPort();
}

void NewPLCCtrl::showPort()
{
    m_number->setText(QString::number(m_port.nLinkNumber));
    m_name->setText(m_port.sLinkName);
    m_hmiStation->setValue(m_port.nHmiStation);
    selectPosition(m_serial, m_port.nComPort);
    // Unlike selectPosition, a rate missing from the list clears the selection. A port with 14400
    // shows an empty box, and accepting keeps 14400 because the OK slot skips a box without a
    // selection.
    m_baud->setCurrentIndex(m_baud->findText(QString::number(m_port.nBaudRate)));
    selectPosition(m_parity, m_port.nParity);
    selectPosition(m_dataBits, m_port.nDataBits);
    selectPosition(m_stopBits, m_port.nStopBits);
    selectPosition(m_rsMode, m_port.nRsMode);
}

// Shows a warning with a single button. The caller returns afterwards without accepting, so the
// dialog stays open with the input as typed.
void NewPLCCtrl::refuse(const QString& text)
{
    PromptRequest request;
    request.icon = QMessageBox::Warning;
    request.text = text;
    request.buttons = QMessageBox::Ok;
    request.buttonTexts.insert(
        QMessageBox::Ok, bEnglishUi ? QStringLiteral("OK") : QStringLiteral("确定"));
    Prompter::ask(this, request);
}

// Every check runs before the first write, so a refused input leaves m_port as it was. The first
// clash in list order is the one reported, and within one port the name is compared before the
// serial port.
void NewPLCCtrl::on_pushButton_sure_clicked()
{
    const bool en = bEnglishUi;
    const QString name = m_name->text();
    if (name.isEmpty()) {
        refuse(en ? QStringLiteral("The connection name cannot be empty") : tr("连接名称不能为空"));
        m_name->setFocus();
        return;
    }
    for (int i = 0; i < m_ports.size(); ++i) {
        // The port being edited is skipped by its place in the list, otherwise keeping its own
        // name or serial port would count as a clash.
        if (i == m_portIndex)
            continue;
        const LinkPort& other = m_ports.at(i);
        if (other.sLinkName == name) {
            refuse((en ? QStringLiteral("Connection name") : tr("连接名称")) + QStringLiteral(" \"")
                + name + QStringLiteral("\" ")
                + (en ? QStringLiteral("Already exist") : tr("已存在")));
            return;
        }
        if (other.nComPort == m_serial->currentIndex()) {
            refuse((en ? QStringLiteral("Connecting port") : tr("连接端口"))
                + m_serial->currentText()
                + (en ? QStringLiteral("have been used") : tr("已被使用")));
            return;
        }
    }
    m_port.nLinkNumber = m_number->text().toInt();
    m_port.sLinkName = name;
    m_port.nComPort = m_serial->currentIndex();
    m_port.nHmiStation = m_hmiStation->value();
    // A setting without a selection keeps the port's value.
    if (m_baud->currentIndex() >= 0)
        m_port.nBaudRate = m_baud->currentText().toInt();
    if (m_parity->currentIndex() >= 0)
        m_port.nParity = m_parity->currentIndex();
    if (m_dataBits->currentIndex() >= 0)
        m_port.nDataBits = m_dataBits->currentIndex();
    if (m_stopBits->currentIndex() >= 0)
        m_port.nStopBits = m_stopBits->currentIndex();
    if (m_rsMode->currentIndex() >= 0)
        m_port.nRsMode = m_rsMode->currentIndex();
    // The caller reads m_port once the dialog is accepted, so this comes after the last field is
    // written.
    accept();
}

// Restores the defaults in two ways. The link parameters have no widget and go into m_port
// directly, while the line settings are only shown and reach m_port through the OK slot.
void NewPLCCtrl::on_DefaultSet_clicked()
{
    m_serial->setCurrentIndex(m_portIndex);
    m_port.sLinkName = m_name->text();
    m_port.nComPort = m_portIndex;
    m_port.bLinkFlag = 0;
    m_port.nLinkParam1 = 0;
    m_port.nLinkParam2 = 1;
    m_port.nLinkParam3 = 0;
    m_port.nLinkParam4 = 1;
    m_port.nHmiStation = 1;
    // These are catalogue codes, not list positions: parity 1 becomes NONE, 8 and 1 are the real
    // numbers of data and stop bits. They apply when no protocol of the port is found in the
    // catalogue.
    int baud = 9600, parity = 1, dataBits = 8, stopBits = 1, workMode = 0;
    // The protocols of this port decide; the last one with a driver wins.
    if (m_catalogue && m_portIndex >= 0 && m_portIndex < m_ports.size()) {
        for (const ProtocolInfo& p : m_ports.at(m_portIndex).vProtocols) {
            for (const SerialDriverMaker& maker : m_catalogue->makers) {
                if (maker.first != p.sMaker)
                    continue;
                for (const SerialDriverInfo& e : maker.second) {
                    if (e.sModelKey != p.sModel)
                        continue;
                    baud = e.nBaud;
                    parity = e.nParity;
                    dataBits = e.nDataBits;
                    stopBits = e.nStopBits;
                    workMode = e.nWorkMode;
                }
            }
        }
    }
    // Catalogue codes to the lists: a baud rate the list lacks selects none
    // (accepting then keeps the port's), other codes take the lists' first
    // entries, a work mode the driver file did not name keeps the selection.
    m_baud->setCurrentIndex(m_baud->findText(QString::number(baud)));
    // Parity code 3 becomes position 2, ODD; 7 data bits become position 0 and 2 stop bits
    // position 1.
    m_parity->setCurrentIndex(parity >= 1 && parity <= 3 ? parity - 1 : 0);
    m_dataBits->setCurrentIndex(dataBits == 8 ? 1 : 0);
    m_stopBits->setCurrentIndex(stopBits == 2 ? 1 : 0);
    selectPosition(m_rsMode, workMode);
    m_hmiStation->setValue(1);
}

void NewPLCCtrl::on_pushButton_cancel_clicked()
{
    reject();
}

void NewPLCCtrl::on_pushButton_sure_2_clicked()
{
    openHelpTopic(this, 122);
}

void NewPLCCtrl::resizeEvent(QResizeEvent*)
{
    // A resize can arrive before the constructor has made the scaler, and there is nothing to
    // scale then.
    if (!m_scaler)
        return;
    m_scaler->applyGeometry();
    m_scaler->refreshButtonIcons();
    if (!m_scaler->isActive())
        return;
    // A factor of 1.25 gives 791 by 445, with fractions cut off. Setting a fixed size the dialog
    // already has causes no further resize, so the handler does not keep calling itself while the
    // factor is unchanged.
    const double f = m_scaler->dpiFactor();
    setFixedSize(int(std::trunc(f * kDesignWidth)), int(std::trunc(f * kDesignHeight)));
}
