/* One maker USB transfer library: the seven functions over the local
 * socket of usbsocket.h. Built three times with different name prefixes.
 *
 * disconnect may be called from another thread while a read or write
 * waits: it shuts the socket down at once (the waiting call returns with a
 * device failure) and the descriptor is closed when the last call leaves. */
#define _GNU_SOURCE
#include "usbsocket.h"

#include <errno.h>
#include <poll.h>
#include <pthread.h>
#include <stdint.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <time.h>

#define PW_CAT2(a, b) a##b
#define PW_CAT(a, b) PW_CAT2(a, b)
#define PW_FN(name) PW_CAT(PW_USB_PREFIX, name)
#define PW_EXPORT __attribute__((visibility("default")))

enum { PW_TIMEOUT = -116, PW_DEVICE = -5, PW_NOMEM = -12 };

static pthread_mutex_t s_lock = PTHREAD_MUTEX_INITIALIZER;
static int s_fd = -1;
static int s_users = 0;
static int s_closing = 0;
/* Bytes of a received frame that the last read did not take. */
static unsigned char* s_rest = NULL;
static size_t s_restLen = 0, s_restPos = 0;

static int timeout_ms(void)
{
    const char* v = getenv("PANELWEFT_USB_TIMEOUT_MS");
    int ms = v ? atoi(v) : 0;
    return ms > 0 ? ms : 3000;
}

static void drop_rest(void)
{
    free(s_rest);
    s_rest = NULL;
    s_restLen = s_restPos = 0;
}

/* Takes the descriptor for one call; -1 when not connected. */
static int acquire(void)
{
    pthread_mutex_lock(&s_lock);
    int fd = (s_fd >= 0 && !s_closing) ? s_fd : -1;
    if (fd >= 0)
        ++s_users;
    pthread_mutex_unlock(&s_lock);
    return fd;
}

static void release(void)
{
    pthread_mutex_lock(&s_lock);
    if (--s_users == 0 && s_closing) {
        close(s_fd);
        s_fd = -1;
        s_closing = 0;
        drop_rest();
    }
    pthread_mutex_unlock(&s_lock);
}

static long long now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

/* Waits for the socket; 1 ready, 0 time-out, negative error code. */
static int wait_fd(int fd, short events, long long deadline)
{
    for (;;) {
        long long left = deadline - now_ms();
        if (left <= 0)
            return 0;
        struct pollfd p = { fd, events, 0 };
        int r = poll(&p, 1, (int)left);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return PW_DEVICE;
        if (r == 0)
            return 0;
        if (p.revents & POLLNVAL)
            return PW_DEVICE;
        if ((p.revents & events) == 0 && (p.revents & (POLLERR | POLLHUP)))
            return PW_DEVICE;
        return 1;
    }
}

/* Sends the pieces in order. The socket is tried first and waited for only
 * when it is full: a small frame costs one call, not a poll and a send per
 * piece. */
static int send_all(int fd, struct iovec* iov, int count, long long deadline)
{
    while (count > 0 && iov->iov_len == 0) {
        ++iov;
        --count;
    }
    while (count > 0) {
        struct msghdr m;
        memset(&m, 0, sizeof m);
        m.msg_iov = iov;
        m.msg_iovlen = (size_t)count;
        ssize_t n = sendmsg(fd, &m, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            int w = wait_fd(fd, POLLOUT, deadline);
            if (w == 0)
                return PW_TIMEOUT;
            if (w < 0)
                return w;
            continue;
        }
        if (n <= 0)
            return errno == ENOMEM || errno == ENOBUFS ? PW_NOMEM : PW_DEVICE;
        size_t done = (size_t)n;
        while (count > 0 && done >= iov->iov_len) {
            done -= iov->iov_len;
            ++iov;
            --count;
        }
        if (count > 0) {
            iov->iov_base = (unsigned char*)iov->iov_base + done;
            iov->iov_len -= done;
        }
    }
    return 1;
}

/* 1 all read, 0 nothing arrived in time (only when none of it arrived),
 * negative on error or a time-out in the middle. */
static int recv_all(int fd, unsigned char* data, size_t len, long long deadline)
{
    size_t done = 0;
    while (done < len) {
        ssize_t n = recv(fd, data + done, len - done, MSG_DONTWAIT);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            int w = wait_fd(fd, POLLIN, deadline);
            if (w == 0)
                return done == 0 ? 0 : PW_TIMEOUT;
            if (w < 0)
                return w;
            continue;
        }
        if (n <= 0)
            return PW_DEVICE;
        done += (size_t)n;
    }
    return 1;
}

PW_EXPORT void PW_FN(init)(void) { }

PW_EXPORT void PW_FN(connect)(void)
{
    pthread_mutex_lock(&s_lock);
    if (s_fd >= 0) {
        pthread_mutex_unlock(&s_lock);
        return;
    }
    pthread_mutex_unlock(&s_lock);

    struct sockaddr_un addr;
    memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    pw_usb_socket_path(addr.sun_path, sizeof addr.sun_path);
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    if (connect(fd, (struct sockaddr*)&addr, sizeof addr) != 0) {
        close(fd);
        return;
    }
    /* A segment of a download fits into the socket at once: the sender does
     * not wait for the panel to drain it piece by piece. Best effort; the
     * system caps it. */
    int buffer = PW_USB_SOCKET_BUFFER;
    setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
    /* Only a panel run by this user may answer. */
    struct ucred cred;
    socklen_t len = sizeof cred;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || cred.uid != getuid()) {
        close(fd);
        return;
    }
    pthread_mutex_lock(&s_lock);
    if (s_fd < 0) {
        s_fd = fd;
        drop_rest();
    } else {
        close(fd);
    }
    pthread_mutex_unlock(&s_lock);
}

PW_EXPORT void PW_FN(disconnect)(void)
{
    pthread_mutex_lock(&s_lock);
    if (s_fd >= 0 && !s_closing) {
        shutdown(s_fd, SHUT_RDWR);
        if (s_users == 0) {
            close(s_fd);
            s_fd = -1;
            drop_rest();
        } else {
            s_closing = 1;
        }
    }
    pthread_mutex_unlock(&s_lock);
}

PW_EXPORT int PW_FN(isconnected)(void)
{
    int fd = acquire();
    if (fd < 0)
        return 0;
    /* A peer that went away reads as end of stream. */
    unsigned char c;
    ssize_t n = recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT);
    int up = n > 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    release();
    return up;
}

PW_EXPORT void PW_FN(clear_outbuffer)(void) { }

PW_EXPORT int PW_FN(writeRaw)(const unsigned char* buffer, int length)
{
    if (!buffer || length < 0)
        return PW_DEVICE;
    int fd = acquire();
    if (fd < 0)
        return PW_DEVICE;
    long long deadline = now_ms() + timeout_ms() + (long long)length / 1000; /* ~1 MB/s floor */
    unsigned char head[4] = { (unsigned char)length, (unsigned char)(length >> 8),
        (unsigned char)(length >> 16), (unsigned char)(length >> 24) };
    struct iovec iov[2] = { { head, 4 }, { (void*)buffer, (size_t)length } };
    int r = send_all(fd, iov, 2, deadline);
    release();
    return r;
}

PW_EXPORT int PW_FN(readRaw)(unsigned char* buffer, int length)
{
    if (!buffer || length <= 0)
        return PW_DEVICE;
    int fd = acquire();
    if (fd < 0)
        return PW_DEVICE;
    int result;
    pthread_mutex_lock(&s_lock);
    if (s_restPos < s_restLen) {
        size_t n = s_restLen - s_restPos;
        if (n > (size_t)length)
            n = (size_t)length;
        memcpy(buffer, s_rest + s_restPos, n);
        s_restPos += n;
        if (s_restPos == s_restLen)
            drop_rest();
        pthread_mutex_unlock(&s_lock);
        release();
        return (int)n;
    }
    pthread_mutex_unlock(&s_lock);

    long long deadline = now_ms() + timeout_ms();
    unsigned char head[4];
    result = recv_all(fd, head, 4, deadline);
    if (result == 1) {
        uint32_t len = (uint32_t)head[0] | (uint32_t)head[1] << 8 | (uint32_t)head[2] << 16
            | (uint32_t)head[3] << 24;
        if (len > PW_USB_MAX_FRAME) {
            result = PW_DEVICE;
        } else if (len <= (uint32_t)length) {
            result = len == 0 ? 0 : recv_all(fd, buffer, len, deadline + timeout_ms());
            if (result == 1)
                result = (int)len;
            else if (result == 0)
                result = PW_TIMEOUT;
        } else {
            unsigned char* frame = malloc(len);
            if (!frame) {
                result = PW_NOMEM;
            } else {
                result = recv_all(fd, frame, len, deadline + timeout_ms());
                if (result == 1) {
                    memcpy(buffer, frame, (size_t)length);
                    pthread_mutex_lock(&s_lock);
                    drop_rest();
                    s_rest = frame;
                    s_restLen = len;
                    s_restPos = (size_t)length;
                    pthread_mutex_unlock(&s_lock);
                    frame = NULL;
                    result = length;
                } else if (result == 0) {
                    result = PW_TIMEOUT;
                }
                free(frame);
            }
        }
    }
    release();
    return result;
}
