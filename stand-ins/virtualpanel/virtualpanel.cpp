// The virtual panel: plays an operator panel on the other end of the USB
// transfer stand-ins (a local socket) and, on request, of a serial line (a
// pseudo-terminal). It answers the handshake with a configurable model and
// firmware version, stores every file it receives in a folder, returns the
// stored upload file on upload and acknowledges firmware. Used by the tests,
// and by anyone who wants to try a download without a panel.
#include "usbsocket.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Bytes = std::string;

// The text is 17 characters long and comparisons leave out the terminating zero, so byte 17 of a
// packet is the first one after it: the command code.
const char kMagic[] = "VorlaneStudioKiss";

// Filled in by main while it reads the arguments and not changed after that, so the serial thread
// and the USB loop can both read it without a lock.
struct Options
{
    std::string socketPath;
    std::string store = ".";
    std::string uploadFile; // empty: <store>/upLoad.pkr
    std::string serialLink;
    int device = 0x41;
    int usbType = 1;
    uint32_t version = 123;
    std::string versionText = "PW-Panel V1.0";
    // Command codes come from one byte, 0 to 255, so -1 here and in dropCode matches no command
    // and leaves the feature off.
    int refuseCode = -1; // answer this command with a refusal
    int dropCode = -1; // close the link at this command
    int delayMs = 0; // before every acknowledgement
    // Sent for good USB acknowledgements; refusals and the serial line do not use it.
    char ackChar = 'O';
    bool serial = false;
    bool quiet = false;
};

Options opt;

void say(const std::string& text)
{
    if (!opt.quiet)
        std::fprintf(stderr, "%s\n", text.c_str());
}

std::string storePath(const std::string& name)
{
    return opt.store + "/" + name;
}

// A write may take fewer bytes than offered, so the loop moves on by what was taken. With size 0
// it succeeds without a call.
bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

// Replaces the file whole: a reader never sees half of it.
bool writeFile(const std::string& name, const char* data, size_t size)
{
    // The temporary file lies in the same folder as the target, so the rename stays within one
    // file system and swaps the file in one step.
    const std::string tmp = storePath(name + ".part");
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, data, size);
    // close stands first in the condition so that the descriptor is given back even when the write
    // failed. A close error also counts, as some write errors show up only there.
    if (::close(fd) != 0 || !written)
        return false;
    return std::rename(tmp.c_str(), storePath(name).c_str()) == 0;
}

// Adds a later segment to a file that writeFile began. O_CREAT is left out on purpose: without a
// first segment on disk this fails rather than starting a file in its middle.
bool appendFile(const std::string& name, const char* data, size_t size)
{
    const int fd = ::open(storePath(name).c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, data, size);
    return ::close(fd) == 0 && written;
}

bool writeFile(const std::string& name, const Bytes& data)
{
    return writeFile(name, data.data(), data.size());
}

// Leaves data untouched when the file cannot be opened; an empty file gives true and empty data.
bool readFile(const std::string& path, Bytes& data)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    data = s.str();
    return true;
}

// Kept open: a download logs every command. Each line is out before the
// command is answered, so a reader who got the answer sees it.
void logEvent(const std::string& line)
{
    static std::mutex lock; // the serial line has a thread of its own
    const std::lock_guard<std::mutex> locker(lock);
    // Opened on the first call, when main has already set opt.store and made the folder. A stream
    // at namespace level would open before the options are read.
    static std::ofstream out(storePath("events.log"), std::ios::app);
    out << line << "\n";
    out.flush();
}

// ---- framed socket I/O ------------------------------------------------------

bool readExact(int fd, void* buf, size_t len)
{
    // End of stream counts as failure even when some bytes have arrived: callers need the full
    // length or nothing.
    auto* p = static_cast<char*>(buf);
    size_t done = 0;
    while (done < len) {
        ssize_t n = ::read(fd, p + done, len - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

// The USB connection being served, read ahead of the frame being taken: a
// command and its length come in one call, not two. Only the thread that
// serves the USB socket uses it.
struct UsbInput
{
    int fd = -1;
    char bytes[64 * 1024];
    // The bytes from at up to end have been read from the socket but not yet taken; at == end
    // means the buffer is empty.
    size_t at = 0, end = 0;
    // Must run for each new connection: bytes left over from the last one would otherwise be taken
    // as the start of the new one's first frame.
    void reset(int socket)
    {
        fd = socket;
        at = end = 0;
    }
};
UsbInput usbIn;

// Takes what is buffered, then refills or reads directly until len bytes are there. If one read
// brings 36 bytes, the 4-byte length and the 32-byte command are both served from it without a
// second system call.
bool readUsb(void* buf, size_t len)
{
    UsbInput& ahead = usbIn;
    auto* p = static_cast<char*>(buf);
    for (;;) {
        const size_t n = std::min(len, ahead.end - ahead.at);
        std::memcpy(p, ahead.bytes + ahead.at, n);
        ahead.at += n;
        p += n;
        len -= n;
        if (len == 0)
            return true;
        // A long rest goes straight to its place.
        if (len >= sizeof ahead.bytes)
            return readExact(ahead.fd, p, len);
        // Reached only with the buffer used up, since bytes are still wanted after taking all it
        // had. Refilling from its start therefore overwrites nothing unread.
        ssize_t got;
        do
            got = ::read(ahead.fd, ahead.bytes, sizeof ahead.bytes);
        while (got < 0 && errno == EINTR);
        if (got <= 0)
            return false;
        ahead.at = 0;
        ahead.end = size_t(got);
    }
}

bool writeExact(int fd, const void* buf, size_t len)
{
    auto* p = static_cast<const char*>(buf);
    size_t done = 0;
    while (done < len) {
        ssize_t n = ::send(fd, p + done, len - done, MSG_NOSIGNAL);
        // The serial side passes a pseudo-terminal master, on which send fails with ENOTSOCK;
        // plain write does the same job there.
        if (n < 0 && errno == ENOTSOCK)
            n = ::write(fd, p + done, len - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

// The length that heads every frame; false past the largest frame.
bool readFrameLength(uint32_t& len)
{
    unsigned char head[4];
    if (!readUsb(head, 4))
        return false;
    // Each byte is widened to uint32_t before the shift, as a high byte shifted by 24 would not
    // fit an int. The bytes 20 00 00 00 (hex) give 32.
    len = uint32_t(head[0]) | uint32_t(head[1]) << 8 | uint32_t(head[2]) << 16
        | uint32_t(head[3]) << 24;
    return len <= PW_USB_MAX_FRAME;
}

// Takes a whole frame of whatever length, for the packets serveUpload waits for. It shares the
// read-ahead buffer with readUsbFrame, so the two can take turns on one connection. An empty frame
// is valid.
bool readFrame(Bytes& frame)
{
    uint32_t len = 0;
    if (!readFrameLength(len))
        return false;
    frame.assign(len, '\0');
    return len == 0 || readUsb(&frame[0], len);
}

// The length and the bytes in one write.
bool writeFrame(int fd, const Bytes& data)
{
    const uint32_t len = uint32_t(data.size());
    Bytes frame;
    // char(len >> 8) and its neighbours each keep just the low eight bits, which gives the
    // little-endian order readFrameLength expects.
    frame.reserve(4 + data.size());
    frame += char(len);
    frame += char(len >> 8);
    frame += char(len >> 16);
    frame += char(len >> 24);
    frame += data;
    return writeExact(fd, frame.data(), frame.size());
}

void pause()
{
    if (opt.delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(opt.delayMs));
}

// A panel of the first USB library (Dunmoss) acknowledges nothing: its PC
// side reads no acknowledgement.
bool ackUsb(int fd, bool ok = true)
{
    if (opt.usbType == 0)
        return true;
    pause();
    // The answer is a 4-byte frame with its meaning in the first byte. A refusal is 'E' whatever
    // opt.ackChar says.
    Bytes a(4, '\0');
    a[0] = ok ? opt.ackChar : 'E';
    return writeFrame(fd, a);
}

// The size is tested first, so the comparison stays inside the frame, and a caller that got true
// may read bytes 17 to 31 without further checks.
bool isCommand(const Bytes& f)
{
    return f.size() == 32 && std::memcmp(f.data(), kMagic, 17) == 0;
}

// Goes through uint8_t because char may be signed: a byte FF has to give 255, not -1. The caller
// makes sure that i lies inside the frame.
uint8_t b(const Bytes& f, int i)
{
    return uint8_t(f[size_t(i)]);
}
uint32_t le32(const Bytes& f, int i)
{
    return uint32_t(b(f, i)) | uint32_t(b(f, i + 1)) << 8 | uint32_t(b(f, i + 2)) << 16
        | uint32_t(b(f, i + 3)) << 24;
}
// Both byte orders are needed: the firmware headers are little-endian, the length that heads the
// upload stream is big-endian.
uint32_t be32(const Bytes& f, int i)
{
    return uint32_t(b(f, i)) << 24 | uint32_t(b(f, i + 1)) << 16 | uint32_t(b(f, i + 2)) << 8
        | uint32_t(b(f, i + 3));
}

// Builds a 32-byte packet: longer text is cut, shorter text is filled up with zeros.
Bytes reply(const std::string& text)
{
    Bytes r(32, '\0');
    std::memcpy(&r[0], text.data(), std::min<size_t>(text.size(), 32));
    return r;
}

// Received bytes. It grows without filling the new room first (every byte
// of it is read over at once) and keeps its memory when cleared, as a
// panel's receive buffer would.
class Buffer
{
public:
    Buffer() = default;
    Buffer(Buffer&& other) noexcept { *this = std::move(other); }
    Buffer& operator=(Buffer&& other) noexcept
    {
        m_bytes = std::move(other.m_bytes);
        // Size and capacity are set to zero in the source along with its pointer. If they kept
        // their values, the next extend on the source would believe it had room and hand out an
        // address based on null.
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
        return *this;
    }
    const char* data() const { return m_bytes.get(); }
    size_t size() const { return m_size; }
    void clear() { m_size = 0; }
    // The next n bytes at the end, to be written over by the caller.
    char* extend(size_t n)
    {
        // Written as a subtraction, which cannot wrap because m_size never exceeds m_capacity.
        if (m_capacity - m_size < n) {
            // At least doubling keeps the number of copies low when a file arrives in many frames.
            // With 90 of 100 bytes used and 20 more wanted, the new block has max(110, 200) = 200
            // bytes.
            const size_t capacity = std::max(m_size + n, 2 * m_capacity);
            std::unique_ptr<char[]> bigger(new char[capacity]);
            if (m_size)
                std::memcpy(bigger.get(), m_bytes.get(), m_size);
            m_bytes = std::move(bigger);
            m_capacity = capacity;
        }
        // The address holds until a later extend has to move to a bigger block, so callers fill it
        // at once and do not keep it.
        char* at = m_bytes.get() + m_size;
        m_size += n;
        return at;
    }

private:
    std::unique_ptr<char[]> m_bytes;
    size_t m_size = 0, m_capacity = 0;
};

// Adds the bytes as unsigned values, modulo 2^32, to be compared with the sum in a firmware
// header: FF 02 gives 257.
uint32_t byteSum(const char* d, size_t n)
{
    uint32_t s = 0;
    for (size_t i = 0; i < n; ++i)
        s += uint8_t(d[i]);
    return s;
}

uint32_t byteSum(const Bytes& d)
{
    return byteSum(d.data(), d.size());
}

// ---- upload protection kept from the last download --------------------------

struct Protection
{
    // Bit value 2 permits an upload and bit value 1 asks for the password first, as serveUpload
    // tests them.
    uint8_t flags = 0;
    std::string password;
};

// A handshake fills pending; it replaces committed when a download starts. A handshake alone, as
// before an upload, thus leaves the stored protection in force.
Protection committed, pending;

// The file holds the flags in its first byte and the password in the rest. If it is missing or
// empty the flags stay 0, and uploads are refused until a download sets them.
void loadProtection()
{
    Bytes p;
    if (readFile(storePath("protection.bin"), p) && !p.empty()) {
        committed.flags = uint8_t(p[0]);
        committed.password = p.substr(1);
    }
}

void commitProtection()
{
    committed = pending;
    writeFile("protection.bin", Bytes(1, char(committed.flags)) + committed.password);
}

// ---- the USB side -------------------------------------------------------------

struct Pending
{
    // While this is -1 no file is being received, and serveUsb lets data frames be thrown away.
    int code = -1;
    std::string name;
    Buffer data;
    uint32_t fwLength = 0, fwSum = 0;
    bool reset = true; // the first (or only) piece of its file

    // Ready for the next command; the buffer keeps its memory.
    void clear()
    {
        // The buffer has to be moved out before the assignment, which would otherwise free its
        // block along with the old state.
        Buffer keep = std::move(data);
        *this = Pending();
        keep.clear();
        data = std::move(keep);
    }
};

// Bytes gathered across segments, by file name. Only upLoad.stream gets any added: its length
// stands in the first segment, so the file can be cut out only from the joined segments.
std::map<std::string, Bytes> received;

// Maps a file command to the name it is stored under; an empty name means the code is no file
// command. reset comes back true when the piece starts its file and false when it is to be
// appended.
std::string fileFor(const Bytes& cmd, bool& reset)
{
    const int code = b(cmd, 17);
    // The number is sent as two decimal digits, one per byte: 1 and 2 mean 12.
    const int seg18 = b(cmd, 18) * 10 + b(cmd, 19);
    // With USB type 0 the number tells separate files apart and becomes part of some names, as in
    // SheetPixel12.dat. With the other types it counts the segments of a single file.
    const bool segmented = opt.usbType != 0;
    reset = true;
    auto seg = [&](const char* name, int n) {
        // Segment 0 replaces what an earlier download stored; higher numbers continue it.
        reset = n == 0;
        return std::string(name);
    };
    switch (code) {
    case 0x0A:
        return "SysPara.dat";
    case 0x0B:
        return segmented ? seg("ControlPara.dat", seg18) : "ControlPara.dat";
    case 0x0C:
        return "SheetPara.dat";
    case 0x0D:
        return "Curve.dat";
    case 0x0E:
        return "AlarmPara.dat";
    case 0x0F:
        return segmented ? seg("SheetPixel.dat", seg18)
                         : "SheetPixel" + std::to_string(seg18) + ".dat";
    case 0x10:
        return segmented ? seg("ControlPixel.dat", seg18)
                         : "ControlPixel" + std::to_string(seg18) + ".dat";
    case 0x11:
        return "PlcDriver1.bin";
    case 0x12:
        return "AddrPara.dat";
    case 0x13:
        return "PlcDriver2.bin";
    case 0x14:
        return "PicLenPara.dat";
    case 0x15:
        return "Collect.dat";
    case 0x16:
        return "AlarmMuti.dat";
    case 0x17:
        return "SimMessage.dat";
    case 0x18:
        // Unlike the pixel files, this one is treated as segmented for every USB type.
        return seg("Glyph.bin", seg18);
    case 0x19:
        return "Recipe.dat";
    case 0x1D:
        return "MarcoRun.dat";
    case 0x1E:
        return segmented ? seg("upLoad.stream", seg18) : "upLoad.stream";
    case 0x1F:
        // The logo carries its segment digits in bytes 22 and 23, not 18 and 19.
        return segmented ? seg("LogoPixel.dat", b(cmd, 22) * 10 + b(cmd, 23)) : "LogoPixel.dat";
    case 0x36:
        return "MarcoVar.dat";
    default:
        return std::string();
    }
}

// The configuration stream: a 4-byte big-endian length, the file, padding.
void storeUploadFile(const Bytes& stream)
{
    if (stream.size() < 4)
        return;
    const uint32_t len = be32(stream, 0);
    // Called after each segment, so the file may still be incomplete; nothing is written until it
    // is all there. For a length of 100, a stream of 64 bytes fails (100 > 60), one of 128 passes
    // (100 <= 124) and the 24 bytes of padding are dropped.
    if (len <= stream.size() - 4)
        writeFile("upLoad.pkr", stream.substr(4, len));
}

// False when the link closes or another packet comes instead; the packet read is used up either
// way.
bool expectAckPacket()
{
    Bytes f;
    return readFrame(f) && isCommand(f) && b(f, 17) == 0x4F;
}

// A strict exchange in turns: after each packet sent, the PC's acknowledgement packet is awaited,
// and the upload ends if something else arrives. It runs inside serveUsb's loop, which goes on
// with the next command afterwards.
void serveUpload(int fd)
{
    Bytes image;
    const std::string path = opt.uploadFile.empty() ? storePath("upLoad.pkr") : opt.uploadFile;
    const bool have = readFile(path, image);
    if (!(committed.flags & 2) || !have) {
        writeFrame(fd, reply("V50DISUPLOADWORD"));
        // The result does not matter because the exchange ends here anyway. Reading the packet now
        // keeps it from turning up in serveUsb as a command of its own.
        expectAckPacket();
        say("upload refused");
        return;
    }
    writeFrame(fd, reply("V50UPLOADWORD"));
    if (!expectAckPacket())
        return;
    if (committed.flags & 1) {
        writeFrame(fd, reply("V50PLEASEPASSWORD"));
        if (!expectAckPacket())
            return;
        Bytes f;
        if (!readFrame(f) || !isCommand(f) || b(f, 17) != 0x37)
            return;
        // The password field is bytes 18 to 27, filled up with zeros when shorter; isCommand has
        // already assured the 32 bytes.
        std::string given(f.data() + 18, 10);
        // Without a zero, find gives npos and all ten characters stay.
        given = given.substr(0, given.find('\0'));
        // The packet has room for ten characters, so a longer stored password is compared by its
        // first ten.
        if (given != committed.password.substr(0, 10)) {
            writeFrame(fd, reply("V50PLEASEPASSWORD"));
            say("upload password refused");
            return;
        }
        writeFrame(fd, reply("V50NOPASSWORDKiss"));
    } else {
        writeFrame(fd, reply("V50NOPASSWORDKiss"));
    }
    if (!expectAckPacket())
        return;
    const uint32_t L = uint32_t(image.size());
    Bytes stream;
    stream.push_back(char(L >> 24));
    stream.push_back(char(L >> 16));
    stream.push_back(char(L >> 8));
    stream.push_back(char(L));
    stream += image;
    // Rounding up lets the end marker start a 32-byte frame of its own. For a 100-byte image, 104
    // bytes become 128 and the marker brings them to 160.
    stream.resize((stream.size() + 31) / 32 * 32, '\0');
    stream += reply("CONFIGUREFINISH01234");
    // The total is worked out from the image length alone: for 100 bytes (100 + 160 + 31) / 32 *
    // 32 = 288. The stream is filled with zeros from 160 to 288 and goes out as nine frames.
    const size_t total = (size_t(L) + 160 + 31) / 32 * 32;
    if (stream.size() < total)
        stream.resize(total, '\0');
    for (size_t at = 0; at < stream.size(); at += 32) {
        if (!writeFrame(fd, stream.substr(at, 32)) || !expectAckPacket()) {
            say("upload broken off");
            return;
        }
    }
    logEvent("upload");
    say("upload sent");
}

// Reads the next frame: a command (or any frame of a command's size) into
// f; the bytes of a longer frame straight onto the end of `into` (a file
// being received), or nowhere when nothing is being received.
bool readUsbFrame(Bytes& f, Buffer* into, bool& command)
{
    uint32_t len = 0;
    if (!readFrameLength(len))
        return false;
    // Length 32 merely makes a command possible; a data frame can have it too, so isCommand
    // decides below by the content.
    command = len == 32;
    if (command) {
        f.resize(32);
        if (!readUsb(&f[0], 32))
            return false;
        command = isCommand(f);
        // A 32-byte piece of file data, often a file's last one, must be added like any other or
        // the stored file would come out short.
        if (!command && into)
            std::memcpy(into->extend(32), f.data(), 32);
        return true;
    }
    if (into)
        return len == 0 || readUsb(into->extend(len), len);
    // Unwanted frames still have to be read in full, or their bytes would be taken for the next
    // frame's length. The static buffer saves a new block for each.
    static Buffer discard;
    discard.clear();
    return len == 0 || readUsb(discard.extend(len), len);
}

// Serves one connection until it ends. A file command names the target in p, the data frames that
// follow collect in p.data, and command 0x35 stores them. As p is local, a half-received file is
// dropped with the connection.
void serveUsb(int fd)
{
    usbIn.reset(fd);
    Pending p;
    Bytes f;
    bool command = false;
    while (readUsbFrame(f, p.code >= 0 ? &p.data : nullptr, command)) {
        if (!command)
            continue;
        const int code = b(f, 17);
        char line[64];
        std::snprintf(line, sizeof line, "cmd %02X", code);
        // Logged before the drop and refusal tests, so the log also shows the command at which the
        // link was cut or refused.
        logEvent(line);
        if (code == opt.dropCode) {
            say(std::string("dropping the link at ") + line);
            return;
        }
        if (code == opt.refuseCode) {
            ackUsb(fd, false);
            // Forgets the file being received; the data frames the PC may still send are then
            // discarded.
            p.clear();
            continue;
        }
        switch (code) {
        case 0x31: // handshake
            pending.flags = b(f, 18);
            pending.password = std::string(f.data() + 19, 10);
            pending.password = pending.password.substr(0, pending.password.find('\0'));
            {
                Bytes r(32, '\0');
                r[0] = char(opt.device & 0xFF);
                // The reply goes out through writeFrame, not ackUsb, so the delay is asked for
                // here, and a type 0 panel answers the handshake too.
                pause();
                writeFrame(fd, r);
            }
            break;
        case 0x53: { // firmware version check
            Bytes r(32, '\0');
            // Most significant byte first, unlike the frame lengths: version 123 is sent as 00 00
            // 00 7B.
            r[0] = char(opt.version >> 24);
            r[1] = char(opt.version >> 16);
            r[2] = char(opt.version >> 8);
            r[3] = char(opt.version);
            writeFrame(fd, r);
            break;
        }
        case 0x26: // version query
            writeFrame(fd, reply(opt.versionText));
            break;
        case 0x34: // start of a download
            commitProtection();
            // The marker is removed at the start and written again at command 0x1B, so that it
            // stands for the latest download and not an earlier one.
            std::remove(storePath("download.done").c_str());
            writeFile("options.bin", f.substr(18, 3));
            ackUsb(fd);
            break;
        case 0x35: // end of a file or segment
            if (p.code == 0x69) {
                // A header length of 0 is refused outright; otherwise an empty image with sum 0
                // would match and replace the stored firmware.
                const bool good = p.fwLength != 0 && p.data.size() == p.fwLength
                    && byteSum(p.data.data(), p.data.size()) == p.fwSum;
                if (good)
                    writeFile("firmware.bin", p.data.data(), p.data.size());
                // Two answers are sent: the first confirms the end command, the second tells
                // whether the image was accepted.
                ackUsb(fd);
                ackUsb(fd, good); // the panel's word that the new firmware is in place
            } else if (p.name == "upLoad.stream") {
                Bytes& whole = received[p.name];
                // The segment joins those before it, and storeUploadFile then tries again with the
                // longer stream.
                whole.append(p.data.data(), p.data.size());
                storeUploadFile(whole);
                ackUsb(fd);
            } else if (!p.name.empty()) {
                if (p.reset)
                    writeFile(p.name, p.data.data(), p.data.size());
                else
                    appendFile(p.name, p.data.data(), p.data.size());
                ackUsb(fd);
            } else {
                ackUsb(fd);
            }
            p.clear();
            break;
        case 0x29: // clock
            writeFile("clock.bin", f.substr(18, 7));
            ackUsb(fd);
            break;
        case 0x1B:
            writeFile("download.done", "1");
            ackUsb(fd);
            break;
        case 0x1A:
            ackUsb(fd);
            break;
        case 0x69: // firmware image header; the image follows at once
            // clear also resets the code, so it has to come before the new values. No
            // acknowledgement is sent here; the PC gets its answers at command 0x35.
            p.clear();
            p.code = 0x69;
            p.fwLength = le32(f, 21);
            p.fwSum = le32(f, 25);
            break;
        case 0x6A:
            break;
        case 0x33:
            serveUpload(fd);
            break;
        case 0x4F:
            break;
        default: {
            bool reset = true;
            const std::string name = fileFor(f, reset);
            p.clear();
            // Set even when the name is empty: data sent after the refusal is then collected and
            // dropped at 0x35, where no name means nothing is stored.
            p.code = code;
            p.name = name;
            p.reset = reset;
            // Just the first segment empties the entry; later ones need what is already gathered.
            if (!name.empty() && reset)
                received[name].clear();
            ackUsb(fd, !name.empty());
            break;
        }
        }
    }
}

// Asks the kernel for the user on the other end. A failed query counts as a stranger, and main
// closes the connection without serving it.
bool peerIsUs(int fd)
{
    ucred cred {};
    socklen_t len = sizeof cred;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == getuid();
}

// ---- the serial side ------------------------------------------------------------

void serveSerial(int master)
{
    // The serial line has no frames: the answer is one bare byte, and it is sent whatever the USB
    // type is.
    auto ack = [master](bool ok) {
        pause();
        const char c = ok ? 'O' : 'E';
        return writeExact(master, &c, 1);
    };
    Bytes cmd(32, '\0');
    for (;;) {
        // With no length in front, commands are taken as fixed blocks of 32 bytes.
        if (!readExact(master, &cmd[0], 32))
            return;
        if (std::memcmp(cmd.data(), kMagic, 17) != 0) {
            // The block did not start at a command, so input waiting unread is thrown away and
            // reading starts afresh with what is sent next.
            tcflush(master, TCIFLUSH);
            continue;
        }
        const int code = b(cmd, 17);
        if (code == 0x6A) {
            logEvent("serial j");
            continue;
        }
        if (code != 0x69) {
            ack(true);
            continue;
        }
        const uint32_t length = le32(cmd, 21), sum = le32(cmd, 25);
        // no firmware is 0 bytes long: the panel keeps the one it has
        if (length == 0 || length > PW_USB_MAX_FRAME) {
            ack(false);
            continue;
        }
        ack(true);
        // The image follows as raw bytes of exactly the announced length, which was limited above
        // before this memory is taken.
        Bytes image(length, '\0');
        if (length && !readExact(master, &image[0], length))
            return;
        const bool good = byteSum(image) == sum;
        // Reports the sum at once; the closing packet is still read and answered after a mismatch,
        // but the image is then not stored.
        ack(good);
        if (!readExact(master, &cmd[0], 32))
            return;
        ack(b(cmd, 17) == 0x35);
        if (good)
            writeFile("firmware_serial.bin", image);
        logEvent("serial firmware");
    }
}

int openPty(std::string& name)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        return -1;
    name = ptsname(master);
    // Held open so that the line stays up while the designer opens and closes it.
    const int slave = open(name.c_str(), O_RDWR | O_NOCTTY);
    if (slave >= 0) {
        termios t {};
        tcgetattr(slave, &t);
        // Raw mode is needed for binary packets: a terminal's usual settings echo input, hold it
        // back until a line ends and treat some byte values as control characters.
        cfmakeraw(&t);
        tcsetattr(slave, TCSANOW, &t);
    }
    return master;
}

const char kUsage[]
    = "usage: virtualpanel [--model NAME | --device N --usb-type 0|1|2] [--socket PATH]\n"
      "                    [--store DIR] [--version N] [--version-text TEXT] [--upload FILE]\n"
      "                    [--upload-password PW] [--serial] [--serial-link PATH]\n"
      "                    [--refuse CODE] [--drop CODE] [--delay-ms N] [--ack-char C]\n"
      "                    [--quiet] [--help]\n"
      "\n"
      "Plays an operator panel for the designer's download, upload, firmware upgrade\n"
      "and version query, without hardware.\n"
      "\n"
      "  --model NAME       answer as this panel model, e.g. PW-070W: its device number\n"
      "                     and USB library are read from HMImodelInfo.dat in the\n"
      "                     program folder. Choose the model of the project you send.\n"
      "  --device N         the device number the handshake answers (the model's\n"
      "                     <Device> in HMImodelInfo.dat); default 65\n"
      "  --usb-type N       the model's USB transfer library (its <USB> entry), 0 to 2\n"
      "  --socket PATH      the socket the USB transfer libraries reach; default the\n"
      "                     one PANELWEFT_USB_SOCKET names\n"
      "  --store DIR        where received files are kept; default the current folder\n"
      "  --upload FILE      the project the panel returns on upload (DIR/upLoad.pkr)\n"
      "  --serial-link PATH also serve a serial line: a link to a pseudo-terminal that\n"
      "                     PANELWEFT_COMn=PATH hands to the designer\n";

int usage(bool asked = false)
{
    // Help that was asked for goes to stdout with exit code 0; after a wrong argument it goes to
    // stderr with code 2.
    std::fputs(kUsage, asked ? stdout : stderr);
    return asked ? 0 : 2;
}

// The folder of this program, where the model catalogue is staged.
std::string programDir()
{
    char buffer[4096];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return ".";
    std::string path(buffer, size_t(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The text of an element inside the model's entry, or empty.
std::string modelField(const std::string& entry, const std::string& tag)
{
    const std::string open = "<" + tag + ">";
    const size_t at = entry.find(open);
    if (at == std::string::npos)
        return std::string();
    const size_t from = at + open.size();
    const size_t to = entry.find("</" + tag + ">", from);
    // A missing end tag is treated like a missing element.
    return to == std::string::npos ? std::string() : entry.substr(from, to - from);
}

// Sets the device number and USB library of a catalogue model; false when
// the catalogue has no such model.
bool chooseModel(const std::string& name)
{
    std::ifstream in(programDir() + "/HMImodelInfo.dat", std::ios::binary);
    // A catalogue that cannot be opened reads as empty text, so the model is simply not found.
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = xml.find("<Model name=\"" + name + "\">");
    if (at == std::string::npos)
        return false;
    // The search is confined to this model's entry; otherwise a field it lacks would be taken from
    // the next model.
    const size_t end = xml.find("</Model>", at);
    const std::string entry
        = xml.substr(at, end == std::string::npos ? std::string::npos : end - at);
    const std::string device = modelField(entry, "Device");
    const std::string usb = modelField(entry, "USB");
    if (device.empty())
        return false;
    opt.device = int(std::strtol(device.c_str(), nullptr, 10));
    // The USB entry is optional and leaves the current type as it is, while a missing device
    // number makes the choice fail.
    opt.usbType = usb.empty() ? opt.usbType : int(std::strtol(usb.c_str(), nullptr, 10));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Writing to a peer that has gone then returns an error instead of ending the program.
    std::signal(SIGPIPE, SIG_IGN);
    char path[sizeof(sockaddr_un::sun_path)];
    pw_usb_socket_path(path, sizeof path);
    opt.socketPath = path;
    std::string forcedPassword;
    bool forcePassword = false;
    // Arguments take effect in order, so --device or --usb-type after --model overrides the
    // catalogue's value, and before it can be overridden.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // A value missing at the end of the line becomes an empty string, which num turns into 0.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        // Base 0 accepts both notations: 0x41 and 65 are the same, but a leading zero means octal,
        // so 010 is 8.
        auto num = [&]() { return int(std::strtol(next().c_str(), nullptr, 0)); };
        if (a == "--socket")
            opt.socketPath = next();
        else if (a == "--store")
            opt.store = next();
        else if (a == "--device")
            opt.device = num();
        else if (a == "--model") {
            const std::string name = next();
            if (!chooseModel(name)) {
                std::fprintf(stderr, "virtualpanel: no model %s in %s/HMImodelInfo.dat\n",
                    name.c_str(), programDir().c_str());
                return 2;
            }
        } else if (a == "--help" || a == "-h")
            return usage(true);
        else if (a == "--usb-type")
            opt.usbType = num();
        else if (a == "--version")
            opt.version = uint32_t(num());
        else if (a == "--version-text")
            opt.versionText = next();
        else if (a == "--upload")
            opt.uploadFile = next();
        else if (a == "--upload-password") {
            // Just remembered here: applying it writes protection.bin, and a later --store may
            // still change the folder.
            forcedPassword = next();
            forcePassword = true;
        } else if (a == "--serial")
            opt.serial = true;
        else if (a == "--serial-link") {
            opt.serial = true;
            opt.serialLink = next();
        } else if (a == "--refuse")
            opt.refuseCode = num();
        else if (a == "--drop")
            opt.dropCode = num();
        else if (a == "--delay-ms")
            opt.delayMs = num();
        else if (a == "--ack-char") {
            const std::string c = next();
            opt.ackChar = c.empty() ? 'O' : c[0];
        } else if (a == "--quiet")
            opt.quiet = true;
        else
            return usage();
    }
    // The result is ignored because the folder usually exists already, which mkdir reports as an
    // error.
    mkdir(opt.store.c_str(), 0700);
    loadProtection();
    if (forcePassword) {
        // An empty password permits uploads without asking (2); any other permits them and asks
        // for it (2 + 1 = 3). This comes after loadProtection so that the option wins over the
        // stored file.
        pending.flags = forcedPassword.empty() ? 2 : 3;
        pending.password = forcedPassword.substr(0, 10);
        commitProtection();
    }

    if (opt.serial) {
        std::string name;
        const int master = openPty(name);
        if (master < 0) {
            std::perror("pseudo-terminal");
            return 1;
        }
        if (!opt.serialLink.empty()) {
            // symlink fails when the name is taken, so a link left from an earlier run has to go
            // first.
            std::remove(opt.serialLink.c_str());
            if (symlink(name.c_str(), opt.serialLink.c_str()) != 0)
                std::perror("serial link");
        }
        std::printf("serial %s\n", name.c_str());
        // Detached, as the thread serves the line until the program ends and nobody waits for it.
        std::thread(serveSerial, master).detach();
    }

    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    // The path must be shorter than the field, since the copy below takes its terminating zero
    // along.
    if (server < 0 || opt.socketPath.size() >= sizeof addr.sun_path) {
        std::fprintf(stderr, "bad socket path\n");
        return 1;
    }
    std::memcpy(addr.sun_path, opt.socketPath.c_str(), opt.socketPath.size() + 1);
    ::unlink(opt.socketPath.c_str());
    // The mask is set before bind, which creates the socket file, so the file is never open to
    // other users, not even briefly. The old mask is put back for files made later.
    const mode_t old = umask(0077);
    const bool bound = bind(server, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    umask(old);
    if (!bound || listen(server, 4) != 0) {
        std::perror("socket");
        return 1;
    }
    // Printed after listen, so whoever waits for this line can connect at once. The flush matters
    // because output to a pipe is otherwise held back.
    std::printf("ready %s\n", opt.socketPath.c_str());
    std::fflush(stdout);
    for (;;) {
        // Connections are served one after another; others wait in the listen queue. This is why
        // the USB state needs no lock.
        const int fd = accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (peerIsUs(fd))
            serveUsb(fd);
        // The one place where a connection is closed, whether it was refused, ended by the peer or
        // dropped by serveUsb.
        close(fd);
    }
    return 0;
}
