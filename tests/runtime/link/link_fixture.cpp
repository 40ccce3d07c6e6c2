#include "link_fixture.h"

#include <rt_link.h>
#include <rt_testapi.h>

#include <QtGlobal>

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

void setModbusPort(
    uint8_t* sys, int family, int model, int retries, int timeoutTicks, int cycleTicks)
{
    uint8_t* p = sys + 2132;
    memset(p, 0, 20);
    p[0] = 0; // no parity
    p[1] = 7; // 115200
    p[2] = 0; // one stop bit
    p[3] = 1; // 8 data bits
    p[4] = 32; // largest read
    p[6] = 1; // station
    p[7] = uint8_t(cycleTicks);
    p[8] = uint8_t(retries);
    p[10] = uint8_t(family);
    p[11] = uint8_t(model);
    p[16] = uint8_t(timeoutTicks);
    p[17] = uint8_t(timeoutTicks >> 8);
    uint8_t* st = sys + 4738;
    memset(st, 0, 130);
    st[0] = 1; // entry 0: 256 + station 1
    st[1] = 1;
    st[126] = 0; // COM1
    st[128] = 1; // one station listed
}

void LinkFiles::addReadBlock(char area, int port, int kind, int station, int count, int32_t address)
{
    if (addrPara.isEmpty())
        addrPara = QByteArray(200, 0);
    addrPara[0] = char(uchar(addrPara[0]) + 1);
    QByteArray b(12, 0);
    b[0] = area;
    b[1] = char(port);
    b[2] = char(kind);
    b[3] = char(station);
    b[4] = char(count);
    b[5] = char(count >> 8);
    for (int i = 0; i < 4; ++i)
        b[8 + i] = char(address >> (8 * i));
    addrPara += b;
}

static void putAddress(QByteArray& r, int at, uint8_t place, char area, int32_t offset)
{
    r[at] = char(place);
    r[at + 1] = area;
    r[at + 2] = 1; // station
    for (int i = 0; i < 4; ++i)
        r[at + 8 + i] = char(offset >> (8 * i));
}

void LinkFiles::addTransmission(int dataType, int length, int trigger, uint8_t srcPlace,
    char srcArea, int32_t src, uint8_t dstPlace, char dstArea, int32_t dst, int interval,
    int triggerType)
{
    if (curve.isEmpty())
        curve = QByteArray(501, 0);
    QByteArray r(120, 0);
    r[3] = char(triggerType);
    r[4] = char(dataType);
    r[6] = char(interval);
    r[8] = char(length);
    putAddress(r, 12, 0, 'B', trigger);
    putAddress(r, 48, srcPlace, srcArea, src);
    putAddress(r, 84, dstPlace, dstArea, dst);
    curve[500] = char(uchar(curve[500]) + 1);
    curve += r;
}

static bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool LinkFiles::write(const QString& workDir) const
{
    QDir(workDir).mkpath("compile");
    bool ok = true;
    if (!addrPara.isEmpty())
        ok &= writeFile(workDir + "/compile/AddrPara.dat", addrPara);
    if (!curve.isEmpty())
        ok &= writeFile(workDir + "/compile/Curve.dat", curve);
    return ok;
}

// A request to one of our peers is on the line and its reply not yet whole,
// while the peer still has it to take or has answered it at once.
static bool portWaiting(int port)
{
    rt_port_t* p = rt_port(port);
    pthread_mutex_lock(&p->lock);
    const uint8_t* l = p->link;
    const bool open = (l[PL_READING] || l[PL_WRITING]) && !l[PL_COMPLETE];
    const uint32_t sent = p->frames_total;
    ModbusPeer* peer = open ? ModbusPeer::onLine(p->fd) : nullptr;
    pthread_mutex_unlock(&p->lock);
    return peer && !peer->silent(sent);
}

static long long nowNs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Lets a request settle before virtual time moves on: the peer takes it and
// its prompt answer reaches the port, however loaded the machine, so only a
// muted, late or refused answer meets a time-out. Bounded, so a reply the
// port throws away still runs into its time-out.
static void settle()
{
    const long long until = nowNs() + 200 * 1000000LL;
    while ((portWaiting(1) || portWaiting(2)) && nowNs() < until)
        usleep(200);
}

void pump(int virtualMs, int stepMs)
{
    for (int t = 0; t < virtualMs; t += stepMs) {
        settle();
        rt_test_advance(uint32_t(stepMs));
        usleep(1500);
    }
}

uint32_t shownColour(uint32_t rgb)
{
    // the panel keeps 5, 6 and 5 bits of red, green and blue
    return (rgb >> 19 & 0x1F) << 19 | (rgb >> 10 & 0x3F) << 10 | (rgb >> 3 & 0x1F) << 3;
}

bool commBoxDrawn(const std::function<uint32_t(int, int)>& pixel, QString* why)
{
    auto no = [&](const char* w) {
        if (why)
            *why = w;
        return false;
    };
    // the client of the frame at (100, 60, 600 x 360), under its title bar
    const int x0 = 104, x1 = 695, y0 = 96;
    const uint32_t white = shownColour(0xFFFFFF), red = shownColour(0xFF0000);
    if (pixel(x0 + 4, 400) != white || pixel(x1 - 4, 400) != white)
        return no("no white client");
    int left = -1, right = -1;
    for (int y = y0; y < y0 + 24; ++y)
        for (int x = x0; x <= x1; ++x)
            if (pixel(x, y) == 0x000000u) {
                left = left < 0 || x < left ? x : left;
                right = x > right ? x : right;
            }
    if (left < 0)
        return no("no title");
    if (right - left < 150) // "Communicate Error" in the 24-pixel font
        return no("title cut");
    if (qAbs((left - x0) - (x1 - right)) > 40)
        return no("title not centred");
    int lines = 0;
    for (int k = 0; k < 6; ++k) {
        bool inked = false;
        for (int y = y0 + 40 + 24 * k; y < y0 + 64 + 24 * k && !inked; ++y)
            for (int x = x0; x <= x1 && !inked; ++x)
                inked = pixel(x, y) == red;
        lines += inked;
    }
    if (lines < 4)
        return no("port lines missing");
    return true;
}
