/*
 * Turns the flags and numbers of a model entry into the texts shown for it. Absent hardware gives
 * an empty text, which the port joiner drops, so no stray slash appears.
 */
#include "project/panelmodel.h"

namespace {

QString joinPorts(const QString& a, const QString& b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return a + QLatin1Char('/') + b;
}

QString portName(bool present, const char* name)
{
    return present ? QLatin1String(name) : QString();
}

} // namespace

QString PanelModel::sizeText() const
{
    return QStringLiteral("%1 inch").arg(Inch, 0, 'f', 1);
}

// Unlike the size text, this one has no fixed decimal: 7.0 inches gives "7" here but "7.0 inch"
// there.
QString PanelModel::displayText() const
{
    return QStringLiteral("%1 Colors %2 TFT LCD").arg(Colors).arg(Inch, 0, 'g', 6);
}

QString PanelModel::usbText() const
{
    return USB ? QStringLiteral("USB device") : QString();
}

QString PanelModel::ethernetText() const
{
    return Ethernet ? QStringLiteral("Ethernet") : QString();
}

// With COM1 and COM3 present, the inner join gives "COM1" and the outer one "COM1/COM3".
QString PanelModel::comPortsText() const
{
    return joinPorts(
        joinPorts(portName(COM1, "COM1"), portName(COM2, "COM2")), portName(COM3, "COM3"));
}

QString PanelModel::canPortsText() const
{
    return joinPorts(portName(CAN1, "CAN1"), portName(CAN2, "CAN2"));
}
