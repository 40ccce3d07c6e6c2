#pragma once

#include <QString>

// One entry of the panel model catalogue; its name is the key it is stored
// under.
struct PanelModel
{
    double Inch = 0.0;
    QString Seris;
    QString Pixels; // "800*480"
    QString Colors;
    QString Memory;
    QString NFlash;
    QString Voltage;
    bool COM1 = false;
    bool COM2 = false;
    bool COM3 = false;
    bool CAN1 = false;
    bool CAN2 = false;
    bool USB = false;
    bool Ethernet = false;

    QString seriesText() const { return Seris; }
    QString pixelsText() const { return Pixels; }
    QString memoryText() const { return Memory; }
    QString flashText() const { return NFlash; }
    QString voltageText() const { return Voltage; }
    QString sizeText() const;
    QString displayText() const;
    QString usbText() const;
    QString ethernetText() const;
    QString comPortsText() const;
    QString canPortsText() const;
};
