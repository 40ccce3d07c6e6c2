/* Serial ports: termios devices, one reader thread per open port, and the
 * send side of the link. COMn is /dev/ttyS{n-1} unless PANELWEFT_COMn names
 * another device. */
#include "rt_baud.h"
#include "rt_convert.h"
#include "rt_globals.h"
#include "rt_link.h"
#include "rt_storage.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <unistd.h>

int rt_baud_of_code(int code)
{
    static const int rates[]
        = { 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 187500, 230400 };
    return code >= 0 && code < 10 ? rates[code] : 9600;
}

static speed_t speed_constant(int baud)
{
    switch (baud) {
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    case 230400:
        return B230400;
    case 9600:
        return B9600;
    default:
        return 0;
    }
}

/* Reports a failed serial call in the error box; the port's status keeps
 * the text. A port without protocol is never used: its box would only
 * alarm. */
static void ComErrorBox(const char* operation, int port, int err)
{
    rt_port_t* p = rt_port(port);
    snprintf(p->status, sizeof p->status,
        "WARNING: %s Failed with the following error: \n%s\nPort: %d\n", operation, strerror(err),
        port);
    DebugPrint("%s", p->status);
    uint8_t family = rt_port_family(port);
    int in_use = family != 255 && (family != 0 || rt_port_model(port) != 0);
    if (in_use && RtLinkHandlers.port_error)
        RtLinkHandlers.port_error(p->status);
}

static int ComSetupDcb(int port, int fd)
{
    const uint8_t* s = rt_port_settings(port);
    struct termios t;
    if (tcgetattr(fd, &t) != 0) {
        ComErrorBox(port == 2 ? "GetComm2State()" : "GetCommState()", port, errno);
        return 0;
    }
    if (s[3] > 1) {
        ComErrorBox(port == 2 ? "SetComm2State()" : "SetCommState()", port, EINVAL);
        return 0;
    }
    cfmakeraw(&t);
    t.c_cflag |= CLOCAL | CREAD;
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    t.c_cflag |= s[3] == 0 ? CS7 : CS8;
    if (s[0] == 1)
        t.c_cflag |= PARENB;
    else if (s[0] == 2)
        t.c_cflag |= PARENB | PARODD;
    if (s[2] == 1)
        t.c_cflag |= CSTOPB;
    t.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    int baud = rt_baud_of_code(s[1]);
    speed_t sp = speed_constant(baud);
    /* A speed without a constant is set through termios2 afterwards. Until
     * then the line gets a standard one: the settings read above may carry
     * the custom speed of an earlier run, which the standard interface
     * need not take back (its speed functions refuse it). */
    cfsetispeed(&t, sp ? sp : B38400);
    cfsetospeed(&t, sp ? sp : B38400);
    DebugPrint("===portname %d,%d,%d,%d,%d\r\n", s[1], baud, s[3] == 0 ? 7 : 8, s[2] == 1 ? 2 : 1,
        s[0] <= 2 ? s[0] : 0);
    if (tcsetattr(fd, TCSANOW, &t) != 0) {
        ComErrorBox(port == 2 ? "SetComm2State()" : "SetCommState()", port, errno);
        return 0;
    }
    if (!sp && rt_set_custom_baud(fd, baud) != 0 && errno != ENOTTY) {
        ComErrorBox(port == 2 ? "SetComm2State()" : "SetCommState()", port, errno);
        return 0;
    }
    /* a line that runs at another speed than asked talks to no PLC: say so
     * rather than send at it (a driver may round by a little) */
    int got = rt_line_baud(fd);
    if (got > 0 && (got < baud - baud / 50 || got > baud + baud / 50)) {
        DebugPrint("port %d: the line runs at %d baud, not at %d\r\n", port, got, baud);
        ComErrorBox(port == 2 ? "SetComm2State()" : "SetCommState()", port, EINVAL);
        return 0;
    }
    return 1;
}

static int in_pass_through(int port)
{
    return rt_port_family(port) == 0 && rt_port_model(port) == 1;
}
static int in_slave_mode(int port)
{
    return rt_port_family(port) == 1 && (rt_port_model(port) == 1 || rt_port_model(port) == 3);
}

/* The master's frame is whole when the line has been quiet for a few
 * character times; the chunk size says nothing about it. */
static int frame_gap_ms(int port)
{
    int baud = rt_baud_of_code(rt_port_settings(port)[1]);
    int ms = 40000 / baud + 2; /* about four characters */
    return ms < 3 ? 3 : ms;
}

static void slave_receive(rt_port_t* p, const uint8_t* bytes, int n)
{
    if (p->frame_ready)
        return; /* the last frame is still being answered */
    if (p->slave_count + n >= RT_FRAME_AREA) {
        p->slave_count = 0;
        pl_set_u16(p->link, PL_RECEIVED, 0);
        p->link[PL_STEP] = 0;
        pl_set_u16(p->link, PL_REPLY_LEN, 0);
        return;
    }
    memcpy(p->reply + p->slave_count, bytes, (size_t)n);
    p->slave_count = (uint16_t)(p->slave_count + n);
}

static void dispatch_chunk(int port, const uint8_t* buf, int n)
{
    rt_port_t* p = rt_port(port);
    int other = port == 1 ? 2 : 1;
    if (rt_port_family(port) == 0 && rt_port_model(port) == 0)
        return;
    if (in_pass_through(port))
        rt_passthrough_receive(port, buf, n);
    else if (rt_passthrough_waiting_reply(other))
        rt_passthrough_reply_receive(port, buf, n);
    else if (in_slave_mode(port))
        slave_receive(p, buf, n);
    else
        StoreReply(port, buf, n);
}

/* A quiet line ends what a master sent. */
static void frame_end(int port)
{
    rt_port_t* p = rt_port(port);
    int other = port == 1 ? 2 : 1;
    if (in_pass_through(port))
        rt_passthrough_receive(port, NULL, 0);
    else if (rt_passthrough_waiting_reply(other))
        rt_passthrough_reply_receive(port, NULL, 0);
    else if (in_slave_mode(port) && p->slave_count && !p->frame_ready) {
        pl_set_u16(p->link, PL_RECEIVED, p->slave_count);
        p->slave_count = 0;
        p->frame_ready = 1;
    }
}

/* The port task waits on its semaphore between cycles; a whole reply ends
 * the wait at once instead of at the next tick. */
static void wake_port_task(rt_port_t* p)
{
    rtk_sem_t* sem = __atomic_load_n(&p->wake, __ATOMIC_ACQUIRE);
    if (sem)
        rtk_sem_post(sem);
}

typedef struct
{
    int port;
    int gap_ms; /* of the settings the port was opened with */
} reader_arg_t;

static void* reader_thread(void* arg)
{
    int port = ((reader_arg_t*)arg)->port;
    int gap_ms = ((reader_arg_t*)arg)->gap_ms;
    free(arg);
    rt_port_t* p = rt_port(port);
    uint8_t buf[256];
    int pending = 0; /* bytes came since the line was last quiet */
    /* A quiet line costs nothing: the reader sleeps in poll() until bytes
     * come, the frame gap passes or the port is closed. */
    while (!__atomic_load_n(&p->reader_stop, __ATOMIC_ACQUIRE)) {
        struct pollfd pfd[2] = { { p->fd, POLLIN, 0 }, { p->reader_wake, POLLIN, 0 } };
        int r = poll(pfd, 2, pending ? gap_ms : -1);
        if (r < 0 && errno != EINTR)
            break;
        if (r > 0 && pfd[1].revents)
            break;
        if (r == 0) {
            if (pending) {
                pthread_mutex_lock(&p->lock);
                int before = p->frame_ready;
                frame_end(port);
                int woke = !before && p->frame_ready;
                pthread_mutex_unlock(&p->lock);
                if (woke)
                    wake_port_task(p);
                pending = 0;
            }
            continue;
        }
        if (r < 0)
            continue;
        if (pfd[0].revents & (POLLERR | POLLNVAL))
            break;
        ssize_t n = read(p->fd, buf, sizeof buf);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0) {
            /* the other end went away (a pty whose master closed) */
            struct pollfd stop = { p->reader_wake, POLLIN, 0 };
            if (poll(&stop, 1, 20) > 0)
                break;
            continue;
        }
        pthread_mutex_lock(&p->lock);
        int before = p->link[PL_COMPLETE];
        dispatch_chunk(port, buf, (int)n);
        int woke = !before && p->link[PL_COMPLETE];
        pthread_mutex_unlock(&p->lock);
        if (woke)
            wake_port_task(p);
        /* only a master's frame ends on a quiet line; a reply to this
         * port's own request ends on its length, with no wake-up after it */
        pending
            = in_slave_mode(port) || in_pass_through(port) || in_pass_through(port == 1 ? 2 : 1);
    }
    return NULL;
}

static const char* device_of(int index, char* buf, size_t size)
{
    char name[32];
    snprintf(name, sizeof name, "PANELWEFT_COM%d", index + 1);
    const char* env = getenv(name);
    if (env && *env)
        return env;
    snprintf(buf, size, "/dev/ttyS%d", index);
    return buf;
}

void ComPortClose(int port)
{
    rt_port_t* p = rt_port(port);
    if (p->reader_running) {
        __atomic_store_n(&p->reader_stop, 1, __ATOMIC_RELEASE);
        uint64_t one = 1;
        while (write(p->reader_wake, &one, sizeof one) < 0 && errno == EINTR) { }
        pthread_join(p->reader, NULL);
        p->reader_running = 0;
        close(p->reader_wake);
        p->reader_wake = -1;
    }
    if (p->fd >= 0)
        close(p->fd);
    p->fd = -1;
    __atomic_store_n(&p->reader_stop, 0, __ATOMIC_RELEASE);
}

int ComPortOpen(int port)
{
    rt_port_t* p = rt_port(port);
    ComPortClose(port); /* a reopen keeps one reader */
    if (!rt_build.online)
        return -1;
    int index = *rt_station_entry(port, 63);
    DebugPrint(port == 2 ? "===open2 port%d\r\n" : "===open port%d\r\n", index + 1);
    if (index < 0 || index > 19) {
        snprintf(p->status, sizeof p->status, "port %d: no serial port COM%d", port, index + 1);
        DebugPrint("%s\r\n", p->status);
        return -1;
    }
    char dev[32];
    const char* path = device_of(index, dev, sizeof dev);
    int fd = open(path, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        ComErrorBox(port == 2 ? "GetComm2State()" : "GetCommState()", port, errno);
        return -1;
    }
    DebugPrint(port == 2 ? "===open2 comport success\r\n" : "===open comport success\r\n");
    if (!ComSetupDcb(port, fd)) {
        close(fd);
        return -1;
    }
    DebugPrint(port == 2 ? "===setupDCB2 success\r\n" : "===setupDCB success\r\n");
    tcflush(fd, TCIOFLUSH);
    p->fd = fd;
    p->status[0] = 0;
    reader_arg_t* arg = malloc(sizeof *arg);
    if (arg) {
        arg->port = port;
        /* the system registers may change the settings while it reads */
        arg->gap_ms = frame_gap_ms(port);
    }
    p->reader_wake = eventfd(0, EFD_CLOEXEC);
    if (!arg || p->reader_wake < 0 || pthread_create(&p->reader, NULL, reader_thread, arg) != 0) {
        free(arg);
        if (p->reader_wake >= 0)
            close(p->reader_wake);
        p->reader_wake = -1;
        close(fd);
        p->fd = -1;
        ComErrorBox("CreateThread()", port, EAGAIN);
        return -1;
    }
    p->reader_running = 1;
    return 0;
}

/* Writes the whole transmit buffer; anything less is an error. */
int ComWrite(int port, int length)
{
    rt_port_t* p = rt_port(port);
    if (p->fd < 0)
        return 0;
    int done = 0;
    while (done < length) {
        ssize_t n = write(p->fd, p->tx + done, (size_t)(length - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            struct pollfd pfd = { p->fd, POLLOUT, 0 };
            if (poll(&pfd, 1, 2000) > 0)
                continue;
        }
        if (n <= 0) {
            ComErrorBox("WriteFile()", port, n < 0 ? errno : EIO);
            DebugPrint(
                "WARNING: WriteFile() error.. Bytes Sent: %d; Message Length: %d\n", done, length);
            return 0;
        }
        done += (int)n;
    }
    return 1;
}

void ResetPortLink(int port)
{
    rt_port_t* p = rt_port(port);
    uint8_t* l = p->link;
    l[PL_FAILED] = 0;
    l[PL_READING] = l[PL_WRITING] = 0;
    pl_set_u16(l, PL_TIMEOUT, 0);
    l[PL_RETRY] = 0;
    pl_set_u16(l, PL_REPLY_LEN, 0);
    pl_set_u16(l, PL_RECEIVED, 0);
    l[PL_RESTART] = 0;
    l[PL_COMPLETE] = 0;
    l[PL_CONNECT] = 0;
    p->busy = 0;
    p->tq_count = 0;
}

int ReplyComplete(int port)
{
    rt_port_t* p = rt_port(port);
    uint8_t* l = p->link;
    int step = l[PL_STEP];
    int received = pl_u16(l, PL_RECEIVED);
    int expected = step >= 1 && step <= 99 ? pl_u16(l, PL_REPLY_LEN + 2 * step) : 0;
    uint8_t family = rt_port_family(port), model = rt_port_model(port);
    if (received == expected)
        return 1;
    switch (family) {
    case 1:
        /* Modbus: an exception answer is shorter than the one expected */
        if (model == 0)
            return received >= 3 && p->reply[received - 2] == '\r'
                && p->reply[received - 1] == '\n';
        return received == 5 && (p->reply[1] & 0x80);
    case 2:
        return model == 0;
    case 9:
        return received == expected - 1 || received >= expected + 1;
    default:
        return 0;
    }
}

void StoreReply(int port, const uint8_t* bytes, int n)
{
    rt_port_t* p = rt_port(port);
    uint8_t* l = p->link;
    if (l[PL_RESTART]) {
        pl_set_u16(l, PL_RECEIVED, 0);
        l[PL_RESTART] = 0;
    }
    int have = pl_u16(l, PL_RECEIVED);
    if (have < 1024) {
        int take = n > 1024 - have ? 1024 - have : n;
        memcpy(p->reply + have, bytes, (size_t)take);
        have += take;
    }
    pl_set_u16(l, PL_RECEIVED, (uint16_t)have);
    uint8_t family = rt_port_family(port), model = rt_port_model(port);
    if ((family == 2 && model == 1) || (family == 4 && (model == 5 || model == 6)))
        return;
    if ((l[PL_READING] || l[PL_WRITING]) && !l[PL_COMPLETE] && ReplyComplete(port)) {
        int step = l[PL_STEP];
        if (family != 2 && step >= 1 && step <= 99)
            pl_set_u16(l, PL_REPLY_LEN + 2 * step, (uint16_t)have);
        l[PL_COMPLETE] = 1;
        p->busy = 0;
    }
}

static int frame_ok(rt_port_t* p, int step, int max_len, int min_len)
{
    if (step > 99)
        return 0;
    int len = pl_u16(p->link, PL_FRAME_LEN + 2 * step);
    int off = pl_u16(p->link, PL_FRAME_OFF + 2 * step);
    return len >= min_len && len <= max_len && off <= 4090 && off + len <= RT_FRAME_AREA;
}

static void copy_frame(rt_port_t* p, int step)
{
    int len = pl_u16(p->link, PL_FRAME_LEN + 2 * step);
    int off = pl_u16(p->link, PL_FRAME_OFF + 2 * step);
    memcpy(p->tx, p->frames + off, (size_t)len);
    p->tx_len = (uint16_t)len;
}

void SendReadStep(int port)
{
    rt_port_t* p = rt_port(port);
    if (pl_u16(p->link, PL_REPLY_LEN) == 0)
        return;
    int step = p->link[PL_STEP];
    if (!frame_ok(p, step, 250, 0)) {
        ResetPortLink(port);
        return;
    }
    p->link[PL_READING] = 1;
    p->link[PL_WRITING] = 0;
    p->busy = 1;
    copy_frame(p, step);
    SendFrame(port);
}

void SendWriteStep(int port)
{
    rt_port_t* p = rt_port(port);
    if (pl_u16(p->link, PL_REPLY_LEN) == 0)
        return;
    int step = p->link[PL_STEP];
    if (!frame_ok(p, step, 2048, 1)) {
        ResetPortLink(port);
        return;
    }
    p->link[PL_WRITING] = 1;
    p->link[PL_READING] = 0;
    p->busy = 2;
    copy_frame(p, step);
    SendFrame(port);
}

void SendFirstFrame(int port)
{
    rt_port_t* p = rt_port(port);
    int len = pl_u16(p->link, PL_FRAME_LEN);
    if (len > 1000)
        len = 1000;
    memcpy(p->tx, p->frames, (size_t)len);
    p->tx_len = (uint16_t)len;
    p->busy = 2;
    p->sent_tick[p->frames_total++ % RT_SENT_LOG] = rtk_time_get();
    if (ComWrite(port, p->tx_len))
        ++p->frame_counter;
    p->busy = 0;
}

void SendFrame(int port)
{
    rt_port_t* p = rt_port(port);
    uint8_t* l = p->link;
    p->sent_tick[p->frames_total++ % RT_SENT_LOG] = rtk_time_get();
    /* stale bytes of an answer that came too late must not join the next one */
    if (p->fd >= 0)
        tcflush(p->fd, TCIFLUSH);
    l[PL_STEP] = (uint8_t)(l[PL_STEP] + 1);
    pl_set_u16(l, PL_RECEIVED, 0);
    l[PL_COMPLETE] = 0;
    pl_set_u16(l, PL_TIMEOUT, 0);
    l[PL_RESTART] = 1;
    int reading = p->busy == 1;
    l[PL_READING] = (uint8_t)reading;
    l[PL_WRITING] = (uint8_t)!reading;
    int step = l[PL_STEP];
    int silent = step <= 99 && pl_u16(l, PL_REPLY_LEN + 2 * step) == 0;
    if (silent) {
        l[PL_RESTART] = 0;
        l[PL_RETRY] = 0;
        l[PL_READING] = l[PL_WRITING] = 0;
        p->busy = 0;
    }
    /* "requests sent" counts what left the port, nothing on a port that is
     * not open */
    if (ComWrite(port, p->tx_len))
        ++p->frame_counter;
    else if (!silent)
        pl_set_u16(l, PL_TIMEOUT, 0xFFFF); /* a failed write times out at once */
}
