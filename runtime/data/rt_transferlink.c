/* The transfer link over a Unix-domain socket (framing in the header). One
 * thread outside the kernel does all socket work, so no kernel task ever
 * blocks in a system call: requests wait in a one-entry mailbox that the
 * designer link task empties on its pass, and each reply block waits in a
 * slot until the client's answer posts a kernel semaphore. */
#define _GNU_SOURCE
#include "rt_transferlink.h"

#include "rt_designerlink.h"
#include "rt_globals.h"
#include "rt_storage.h"

#include <errno.h>
#include <poll.h>
#include <pthread.h>
#include <stdlib.h>
#include <string.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#define SOCKET_NAME "transfer.sock"
#define MAX_FRAME 12
#define MAX_BLOCK 32
#define ACK_TICKS 5000 /* 10 s */

enum { ANSWER_NONE = 0, ANSWER_GONE = -1 };

static struct
{
    pthread_mutex_t lock;
    pthread_t thread;
    int open;
    int stop;
    int listen_fd, client_fd, wake_fd;
    char* path;
    /* the frame being read: length byte, then its bytes */
    uint8_t in[1 + MAX_FRAME];
    int in_len;
    /* a whole request for the task */
    uint8_t req[MAX_FRAME];
    int req_len;
    int dropped; /* a client went: the task forgets its state */
    int drop_wanted; /* the task refuses the client */
    /* the reply block under way */
    uint8_t out[2 + MAX_BLOCK];
    int out_len, out_sent, out_pending, answer;
    unsigned passes; /* wake-ups of the thread */
} L = { .lock = PTHREAD_MUTEX_INITIALIZER, .listen_fd = -1, .client_fd = -1, .wake_fd = -1 };

static rtk_sem_t* s_answer_sem;

static void wake_thread(void)
{
    uint64_t one = 1;
    if (L.wake_fd >= 0 && write(L.wake_fd, &one, sizeof one) < 0) {
        /* the counter is full: the thread is awake anyway */
    }
}

static void drop_client_locked(void)
{
    if (L.client_fd < 0)
        return;
    close(L.client_fd);
    L.client_fd = -1;
    L.in_len = 0;
    L.req_len = 0; /* a request not yet taken goes with its client */
    L.dropped = 1;
    if (L.out_pending && L.answer == ANSWER_NONE) {
        L.answer = ANSWER_GONE;
        rtk_sem_post(s_answer_sem);
    }
    DebugPrint("transfer link: client gone\r\n");
}

static int payload_size(uint8_t code)
{
    switch (code) {
    case 1:
    case 3:
    case 4:
    case 8:
    case 'R':
    case 'A':
    case 'W':
        return 0;
    case 2:
        return 11;
    case 'P':
        return 10;
    default:
        return -1;
    }
}

/* A whole frame in L.in: hands it on, or refuses the client. */
static void take_frame_locked(void)
{
    int len = L.in[0];
    uint8_t code = L.in[1];
    L.in_len = 0;
    if (payload_size(code) != len - 1) {
        drop_client_locked();
        return;
    }
    if (code == 'A' || code == 'W') {
        if (!L.out_pending || L.out_sent < L.out_len || L.answer != ANSWER_NONE) {
            drop_client_locked();
            return;
        }
        L.answer = code;
        rtk_sem_post(s_answer_sem);
        return;
    }
    memcpy(L.req, L.in + 1, (size_t)len);
    L.req_len = len;
}

/* Reads no further than the frame under way, so that a request waiting in
 * the mailbox holds the rest back in the socket. */
static void read_client_locked(void)
{
    while (L.client_fd >= 0 && L.req_len == 0) {
        int want = L.in_len == 0 ? 1 : 1 + L.in[0] - L.in_len;
        ssize_t n = recv(L.client_fd, L.in + L.in_len, (size_t)want, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return;
        if (n <= 0) {
            drop_client_locked();
            return;
        }
        L.in_len += (int)n;
        if (L.in[0] == 0 || L.in[0] > MAX_FRAME) {
            drop_client_locked(); /* empty or oversized */
            return;
        }
        if (L.in_len == 1 + L.in[0])
            take_frame_locked();
    }
}

static void write_client_locked(void)
{
    while (L.client_fd >= 0 && L.out_pending && L.out_sent < L.out_len) {
        ssize_t n = send(L.client_fd, L.out + L.out_sent, (size_t)(L.out_len - L.out_sent),
            MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return;
        if (n <= 0) {
            drop_client_locked();
            return;
        }
        L.out_sent += (int)n;
    }
}

/* Only a process of the panel's own user may talk to it. */
static int same_user(int fd)
{
    struct ucred cred;
    socklen_t len = sizeof cred;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == geteuid();
}

static void accept_client_locked(void)
{
    int fd = accept4(L.listen_fd, NULL, NULL, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0)
        return;
    if (L.client_fd >= 0 || !same_user(fd)) {
        close(fd); /* one client at a time */
        return;
    }
    L.client_fd = fd;
    L.in_len = 0;
    DebugPrint("transfer link: client connected\r\n");
}

static void* link_thread(void* unused)
{
    (void)unused;
    for (;;) {
        struct pollfd fds[3]
            = { { L.wake_fd, POLLIN, 0 }, { L.listen_fd, POLLIN, 0 }, { -1, 0, 0 } };
        pthread_mutex_lock(&L.lock);
        if (L.stop) {
            pthread_mutex_unlock(&L.lock);
            return NULL;
        }
        if (L.client_fd >= 0) {
            fds[2].fd = L.client_fd;
            if (L.req_len == 0)
                fds[2].events |= POLLIN;
            if (L.out_pending && L.out_sent < L.out_len)
                fds[2].events |= POLLOUT;
        }
        pthread_mutex_unlock(&L.lock);
        /* No time-out: everything the thread serves wakes it (the socket,
         * or the eventfd for a block to send, a freed mailbox, a refusal or
         * the close), so a quiet link costs nothing. */
        if (poll(fds, 3, -1) < 0 && errno != EINTR)
            return NULL;
        if (fds[0].revents & POLLIN) {
            uint64_t v;
            if (read(L.wake_fd, &v, sizeof v) < 0) {
                /* nothing to clear */
            }
        }
        pthread_mutex_lock(&L.lock);
        ++L.passes;
        if (L.drop_wanted) {
            L.drop_wanted = 0;
            drop_client_locked();
        }
        if (fds[1].revents & POLLIN)
            accept_client_locked();
        if (fds[2].fd >= 0 && fds[2].fd == L.client_fd) {
            if (fds[2].revents & (POLLERR | POLLHUP) && !(fds[2].revents & POLLIN))
                drop_client_locked();
            read_client_locked();
        }
        write_client_locked();
        pthread_mutex_unlock(&L.lock);
    }
}

/* Sink of the designer link: one block to the client, then its answer. */
static int send_block(const uint8_t* bytes, int length)
{
    if (length < 1 || length > MAX_BLOCK)
        return RT_LINK_GONE;
    pthread_mutex_lock(&L.lock);
    if (L.client_fd < 0) {
        pthread_mutex_unlock(&L.lock);
        return RT_LINK_GONE;
    }
    L.out[0] = (uint8_t)(length >> 8);
    L.out[1] = (uint8_t)length;
    memcpy(L.out + 2, bytes, (size_t)length);
    L.out_len = 2 + length;
    L.out_sent = 0;
    L.out_pending = 1;
    L.answer = ANSWER_NONE;
    pthread_mutex_unlock(&L.lock);
    wake_thread();

    int r = rtk_sem_pend_timeout(s_answer_sem, ACK_TICKS);
    pthread_mutex_lock(&L.lock);
    int answer = L.answer;
    if (r != RTK_OK && answer == ANSWER_NONE) {
        L.drop_wanted = 1; /* silent too long */
        answer = ANSWER_GONE;
    }
    int posted = r != RTK_OK && L.answer != ANSWER_NONE;
    L.out_pending = 0;
    L.answer = ANSWER_NONE;
    pthread_mutex_unlock(&L.lock);
    if (posted)
        rtk_sem_pend(s_answer_sem); /* the answer came as the wait ended */
    wake_thread();
    if (answer == 'A')
        return RT_LINK_TAKEN;
    return answer == 'W' ? RT_LINK_WAIT : RT_LINK_GONE;
}

static int32_t be32(const uint8_t* p)
{
    return (int32_t)((uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3]);
}

static void password_bytes(const rt_link_password_t* pw, uint8_t out[10])
{
    uint32_t a = (uint32_t)pw->first, b = (uint32_t)pw->second;
    uint16_t c = (uint16_t)pw->third;
    for (int i = 0; i < 4; ++i) {
        out[i] = (uint8_t)(a >> (24 - 8 * i));
        out[4 + i] = (uint8_t)(b >> (24 - 8 * i));
    }
    out[8] = (uint8_t)(c >> 8);
    out[9] = (uint8_t)c;
}

/* Compares every byte, whatever the first difference. */
static int password_matches(const uint8_t* given)
{
    uint8_t kept[10];
    password_bytes(&LinkPassword, kept);
    uint8_t diff = 0;
    for (int i = 0; i < 10; ++i)
        diff |= (uint8_t)(kept[i] ^ given[i]);
    memset(kept, 0, sizeof kept);
    return diff == 0;
}

static void refuse_client(void)
{
    pthread_mutex_lock(&L.lock);
    L.drop_wanted = 1;
    pthread_mutex_unlock(&L.lock);
    wake_thread();
}

void rt_transfer_link_abort(void)
{
    if (L.open)
        refuse_client();
}

void rt_transfer_link_poll(void)
{
    if (!L.open)
        return;
    uint8_t req[MAX_FRAME];
    pthread_mutex_lock(&L.lock);
    int dropped = L.dropped;
    L.dropped = 0;
    int len = L.req_len;
    memcpy(req, L.req, sizeof req);
    memset(L.req, 0, sizeof L.req);
    L.req_len = 0;
    pthread_mutex_unlock(&L.lock);
    if (len)
        wake_thread(); /* the mailbox is free for the next request */
    if (dropped) {
        if (LinkCommand == 2000 || LinkCommand == 5)
            LinkCommand = 0;
        memset(&LinkPassword, 0, sizeof LinkPassword);
    }
    if (!len)
        return;
    uint8_t code = req[0];
    if (LinkCommand == 2000) {
        /* a password is asked for: nothing else goes until it comes */
        if (code == 'P')
            LinkCommand = password_matches(req + 1) ? 6 : 7;
        else
            refuse_client();
    } else if (code == 'P') {
        refuse_client();
    } else if (code == 'R') {
        RecipeUploadWanted = 1;
    } else {
        if (code == 2) {
            LinkPassword.set = req[1] == 1;
            LinkPassword.first = be32(req + 2);
            LinkPassword.second = be32(req + 6);
            LinkPassword.third = (int16_t)(req[10] << 8 | req[11]);
        }
        LinkCommand = code;
    }
    memset(req, 0, sizeof req);
}

void rt_transfer_link_open(void)
{
    if (L.open)
        return;
    char* path = rt_work_path(SOCKET_NAME);
    struct sockaddr_un addr = { .sun_family = AF_UNIX };
    if (!path || strlen(path) >= sizeof addr.sun_path) {
        DebugPrint("transfer link: no socket, the work folder's path is too long\r\n");
        free(path);
        return;
    }
    strcpy(addr.sun_path, path);
    /* a socket left by a run that ended abruptly goes; anything else stays */
    struct stat st;
    if (lstat(path, &st) == 0) {
        if (!S_ISSOCK(st.st_mode)) {
            DebugPrint("transfer link: %s is in the way\r\n", path);
            free(path);
            return;
        }
        unlink(path);
    }
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    mode_t old = umask(0177);
    int ok = fd >= 0 && bind(fd, (struct sockaddr*)&addr, sizeof addr) == 0;
    umask(old);
    ok = ok && chmod(path, 0600) == 0 && listen(fd, 1) == 0;
    int wake = ok ? eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK) : -1;
    s_answer_sem = wake >= 0 ? rtk_sem_create(0) : NULL;
    if (!ok || wake < 0 || !s_answer_sem) {
        DebugPrint("transfer link: no socket at %s: %s\r\n", path, strerror(errno));
        if (fd >= 0)
            close(fd);
        if (wake >= 0)
            close(wake);
        if (ok)
            unlink(path);
        free(path);
        return;
    }
    L.listen_fd = fd;
    L.wake_fd = wake;
    L.client_fd = -1;
    L.path = path;
    L.stop = 0;
    L.in_len = L.req_len = 0;
    L.dropped = L.drop_wanted = 0;
    L.out_pending = 0;
    L.answer = ANSWER_NONE;
    if (pthread_create(&L.thread, NULL, link_thread, NULL) != 0) {
        DebugPrint("transfer link: no thread\r\n");
        close(fd);
        close(wake);
        unlink(path);
        free(path);
        L.listen_fd = L.wake_fd = -1;
        L.path = NULL;
        return;
    }
    L.open = 1;
    DesignerLinkSink = send_block;
    DebugPrint("transfer link on %s\r\n", path);
}

unsigned rt_transfer_link_passes(void)
{
    pthread_mutex_lock(&L.lock);
    unsigned n = L.passes;
    pthread_mutex_unlock(&L.lock);
    return n;
}

void rt_transfer_link_close(void)
{
    if (!L.open)
        return;
    DesignerLinkSink = NULL;
    pthread_mutex_lock(&L.lock);
    L.stop = 1;
    pthread_mutex_unlock(&L.lock);
    wake_thread();
    pthread_join(L.thread, NULL);
    if (L.client_fd >= 0)
        close(L.client_fd);
    close(L.listen_fd);
    close(L.wake_fd);
    unlink(L.path);
    free(L.path);
    L.path = NULL;
    L.listen_fd = L.client_fd = L.wake_fd = -1;
    L.open = 0;
    s_answer_sem = NULL;
}
