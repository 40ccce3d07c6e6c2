/*
 * Plays a Modbus slave on its own thread at one end of a pseudo-terminal, while the code under
 * test opens the other end as a serial line. start() builds the line, the libmodbus context and
 * the tables, then launches run(), which takes requests one after another, records them and
 * answers as mode says. Running peers also stand in a shared list, where onLine() finds one by
 * device number. stop() must take the peer off that list and join the thread before it frees what
 * run() uses.
 */
#include "peer_fixture.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

static std::mutex s_peersLock;
static std::vector<ModbusPeer*> s_peers;

ModbusPeer::~ModbusPeer()
{
    stop();
}

bool ModbusPeer::start(int station, int size)
{
    // A mode chosen before start() is lost here, while lateDelayMs, lineBaud and held keep what
    // the test set.
    requests = 0;
    unanswered = 0;
    mode = Answer;
    m_seen.clear();
    m_quantities.clear();
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
        return false;
    // A panel that closes its end reports a hang-up, which tells a wait
    // that the line is readable; opened again at once (a panel started
    // again), a blocking read would then wait for a byte that a panel
    // reading nothing never sends, and stop() for it.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_name = ptsname(m_master);
    struct stat st;
    // Descriptors opened on the same terminal share st_rdev, so onLine() can compare it; 0 means
    // unknown and matches nothing.
    m_line = stat(m_name.c_str(), &st) == 0 ? st.st_rdev : 0;
    // the far end stays raw: frames are bytes, not lines
    int s = open(m_name.c_str(), O_RDWR | O_NOCTTY);
    if (s >= 0) {
        termios t;
        tcgetattr(s, &t);
        cfmakeraw(&t);
        tcsetattr(s, TCSANOW, &t);
        close(s);
    }
    // The device named here is not opened, since modbus_connect() is not called;
    // modbus_set_socket() hands the context the pseudo-terminal instead.
    m_ctx = modbus_new_rtu("/dev/null", 115200, 'N', 8, 1);
    if (!m_ctx)
        return false;
    modbus_set_slave(m_ctx, station);
    modbus_set_socket(m_ctx, m_master);
    modbus_set_indication_timeout(m_ctx, 0, 50000);
    m_map = modbus_mapping_new(size, size, size, size);
    // stop() leaves m_stop true, and a thread started with it would end at once, so the flags are
    // reset before the launch.
    m_stop = false;
    m_busy = false;
    m_answered = false;
    m_late = false;
    m_taken = 0;
    m_thread = std::thread([this] { run(); });
    std::lock_guard<std::mutex> hold(s_peersLock);
    s_peers.push_back(this);
    return true;
}

void ModbusPeer::stop()
{
    {
        std::lock_guard<std::mutex> hold(s_peersLock);
        for (size_t i = 0; i < s_peers.size(); ++i)
            if (s_peers[i] == this)
                s_peers.erase(s_peers.begin() + long(i));
    }
    if (m_thread.joinable()) {
        m_stop = true;
        m_thread.join();
    }
    if (m_ctx) {
        modbus_free(m_ctx);
        m_ctx = nullptr;
    }
    if (m_map) {
        modbus_mapping_free(m_map);
        m_map = nullptr;
    }
    if (m_master >= 0)
        close(m_master);
    m_master = -1;
}

ModbusPeer* ModbusPeer::onLine(int fd)
{
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0)
        return nullptr;
    std::lock_guard<std::mutex> hold(s_peersLock);
    for (ModbusPeer* p : s_peers)
        if (p->m_line != 0 && p->m_line == st.st_rdev)
            return p;
    return nullptr;
}

bool ModbusPeer::silent(uint32_t framesSent) const
{
    if (m_late)
        return true;
    // taken before busy clears: a frame counted is one in hand or handled
    return m_taken >= framesSent && !m_busy && !m_answered;
}

std::vector<uint32_t> ModbusPeer::seen()
{
    std::lock_guard<std::mutex> hold(m_seenLock);
    return m_seen;
}

int ModbusPeer::asked(int function, int address, int quantity)
{
    std::lock_guard<std::mutex> hold(m_seenLock);
    int n = 0;
    // Function 3 at address 200 is looked up as 3 << 16 | 200, or 0x300C8, and the quantity at the
    // same index must match too.
    for (size_t i = 0; i < m_seen.size(); ++i)
        n += m_seen[i] == (uint32_t(function) << 16 | uint32_t(address))
            && m_quantities[i] == quantity;
    return n;
}

bool ModbusPeer::pastHeld(const uint8_t* q) const
{
    const int limit = held;
    if (limit < 0)
        return false;
    // For functions 5 and 6 the bytes q[4] and q[5] hold a value, not a quantity, so these count
    // as one item. With held at 100, a read of 2 from 98 passes (100 > 100 is false) and one of 3
    // is refused.
    const int fn = q[1], start = q[2] << 8 | q[3], qty = q[4] << 8 | q[5];
    if (fn >= 1 && fn <= 4)
        return start + qty > limit;
    if (fn == 5 || fn == 6 || fn == 15 || fn == 16)
        return start + (fn >= 15 ? qty : 1) > limit;
    return false;
}

void ModbusPeer::run()
{
    uint8_t q[MODBUS_RTU_MAX_ADU_LENGTH];
    while (!m_stop) {
        // the pacing below counts from the moment the request is there
        pollfd pfd { m_master, POLLIN, 0 };
        if (poll(&pfd, 1, 50) <= 0)
            continue;
        timespec arrived;
        clock_gettime(CLOCK_MONOTONIC, &arrived);
        m_busy = true;
        int rc = modbus_receive(m_ctx, q);
        ++m_taken;
        if (rc <= 0) {
            // broken, or for another station: no answer comes
            m_answered = false;
            m_busy = false;
            continue;
        }
        ++requests;
        {
            std::lock_guard<std::mutex> hold(m_seenLock);
            // Past 100000 entries requests still counts, but seen() and asked() no longer notice
            // new ones; both vectors grow together so that their indexes match.
            if (m_seen.size() < 100000) {
                m_seen.push_back(uint32_t(q[1]) << 16 | uint32_t(q[2]) << 8 | q[3]);
                m_quantities.push_back(uint16_t(q[4] << 8 | q[5]));
            }
        }
        if (getenv("PW_PEER_DUMP")) {
            for (int i = 0; i < rc; ++i)
                fprintf(stderr, "%02x ", q[i]);
            fprintf(stderr, "\n");
        }
        switch (mode.load()) {
        case Mute:
            ++unanswered;
            m_answered = false;
            break;
        case Garble:
        case Noise: {
            // the length the master waits for, with a broken check
            int fn = q[1];
            int n = (q[4] << 8) | q[5];
            // Read answers carry 5 bytes around the data: 10 coils give 5 + 17 / 8 = 7 and 10
            // registers give 25; a write is answered in 8.
            int len = fn == 1 || fn == 2 ? 5 + (n + 7) / 8 : fn == 3 || fn == 4 ? 5 + 2 * n : 8;
            std::string junk(size_t(len), char(0x55));
            junk[0] = char(q[0]);
            junk[1] = char(fn);
            if (mode == Noise) {
                for (char& c : junk) {
                    m_noise = m_noise * 1103515245u + 12345u;
                    c = char(m_noise >> 16);
                }
            }
            if (write(m_master, junk.data(), junk.size()) < 0)
                return;
            m_answered = true;
            break;
        }
        case Late:
            // the port's clock must not wait for this one
            m_answered = false;
            // This makes silent() true even for frames still queued behind this one, which are not
            // read until the delay is over.
            m_late = true;
            m_busy = false;
            usleep(useconds_t(lateDelayMs.load()) * 1000);
            modbus_reply(m_ctx, q, rc, m_map);
            m_late = false;
            break;
        default:
            if (lineBaud > 0) {
                int fn = q[1], n = (q[4] << 8) | q[5];
                int answer = fn == 1 || fn == 2 ? 5 + (n + 7) / 8
                    : fn == 3 || fn == 4        ? 5 + 2 * n
                                                : 8;
                // The deadline is absolute, so time spent reading counts and an interrupted sleep
                // resumes unchanged. A request of 8 bytes and an answer of 25 at 9600 baud make
                // 330 bits, so the answer leaves 34.375 ms after the arrival.
                long long ns = arrived.tv_nsec + (rc + answer) * 10 * 1000000000LL / lineBaud;
                timespec at { arrived.tv_sec + time_t(ns / 1000000000LL), long(ns % 1000000000LL) };
                while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) { }
            }
            if (pastHeld(q))
                modbus_reply_exception(m_ctx, q, MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
            else
                modbus_reply(m_ctx, q, rc, m_map);
            m_answered = true;
            break;
        }
        m_busy = false;
    }
    m_busy = false;
}
