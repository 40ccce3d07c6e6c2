#pragma once

#include <QString>

// What a transfer knows of a panel model: how the panel answers on USB,
// which firmware file it runs and which simulation programs stand for it.
// The layer that holds the model catalogue fills it.
struct PanelTarget
{
    int usbType = 0;
    int device = 0;
    QString firmwareFile;
    QString offlineProgram;
    QString onlineProgram;
};

// The line settings of a serial transfer: the project's first port, as the
// port dialog keeps them (choices are list positions). A plain baud rate
// stands for a port of 8 data bits, no parity and one stop bit.
struct SerialLine
{
    SerialLine(
        int baud = 9600, int dataBitsChoice = 1, int parityChoice = 0, int stopBitsChoice = 0)
        : baudRate(baud)
        , dataBits(dataBitsChoice)
        , parity(parityChoice)
        , stopBits(stopBitsChoice)
    {
    }
    int baudRate;
    int dataBits; // 0: 7 bits, 1: 8 bits
    int parity; // 0 none, 1 even, 2 odd
    int stopBits; // 0: one, 1: two
};
