#pragma once
// Writers of the compile files the link reads, and the virtual clock pump.
#include "peer_fixture.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Port settings of a Modbus RTU master on COM1 at 115200 baud, station 1,
// written into the fixture's system file (4998 bytes).
void setModbusPort(uint8_t* sys, int family = 1, int model = 2, int retries = 3,
    int timeoutTicks = 200, int cycleTicks = 12);

struct LinkFiles
{
    // read blocks of screen 0: area, port, kind, station, count, address
    QByteArray addrPara;
    QByteArray curve; // 0 curves; transmissions from byte 501
    void addReadBlock(char area, int port, int kind, int station, int count, int32_t address);
    // A transmission on a rising edge of LB<trigger>.
    void addTransmission(int dataType, int length, int trigger, uint8_t srcPlace, char srcArea,
        int32_t src, uint8_t dstPlace, char dstArea, int32_t dst, int interval = 0,
        int triggerType = 1);
    bool write(const QString& workDir) const;
};

// Advances the runtime's virtual clock in port cycles, giving the serial
// line real time in between.
void pump(int virtualMs, int stepMs = 24);
// Pumps until cond() holds or virtualMs ran out; returns cond().
template <typename F> bool pumpUntil(F cond, int virtualMs, int stepMs = 24)
{
    for (int t = 0; t < virtualMs; t += stepMs) {
        if (cond())
            return true;
        pump(stepMs, stepMs);
    }
    return cond();
}

// An RGB colour as the panel's 16-bit frame shows it.
uint32_t shownColour(uint32_t rgb);

// The communication error box as a frame shows it (pixel gives the frame's
// pixels): its white client, the title in black, whole and centred on the
// client's top line, and four red port lines under it.
bool commBoxDrawn(const std::function<uint32_t(int, int)>& pixel, QString* why = nullptr);
