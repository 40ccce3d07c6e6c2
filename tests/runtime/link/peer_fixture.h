#pragma once
// A Modbus slave built on libmodbus at the far end of a pseudo-terminal.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <modbus/modbus.h>
#include <sys/types.h>

class ModbusPeer
{
public:
    // Garble: the waited-for length with a broken check; Noise: the
    // waited-for length of bytes of no meaning.
    enum Mode { Answer, Mute, Garble, Late, Noise };

    ModbusPeer() = default;
    ~ModbusPeer();
    // Opens the pair; the runtime opens slaveName(). The slave holds `size`
    // of each of the four tables.
    bool start(int station = 1, int size = 200);
    void stop();
    const char* slaveName() const { return m_name.c_str(); }
    modbus_mapping_t* map() const { return m_map; }
    std::atomic<int> mode { Answer };
    std::atomic<int> requests { 0 };
    // Requests left without an answer in Mute mode.
    std::atomic<int> unanswered { 0 };
    std::atomic<int> lateDelayMs { 400 };
    // When set, each answer waits as long as request and answer take on a
    // serial line of that many baud (10 bits a byte): a pty has no speed.
    std::atomic<int> lineBaud { 0 };
    // When not negative, the slave answers as one holding that many of each
    // table: a request reaching past them is refused (exception 02).
    std::atomic<int> held { -1 };
    // Function code << 16 | first address of every request, oldest first.
    std::vector<uint32_t> seen();
    // Requests of that function, first address and quantity so far.
    int asked(int function, int address, int quantity);
    // The running peer at the far end of the line the runtime holds open as
    // fd, or null.
    static ModbusPeer* onLine(int fd);
    // Has taken all of the frames sent to it and answers none of them at
    // once: the port waits for a time-out.
    bool silent(uint32_t framesSent) const;

private:
    void run();
    bool pastHeld(const uint8_t* q) const;
    int m_master = -1;
    std::string m_name;
    modbus_t* m_ctx = nullptr;
    modbus_mapping_t* m_map = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop { false };
    std::mutex m_seenLock;
    std::vector<uint32_t> m_seen;
    std::vector<uint16_t> m_quantities; // beside m_seen
    // a request is being read or answered
    std::atomic<bool> m_busy { false };
    // the last request got an answer at once (not muted, late or ignored)
    std::atomic<bool> m_answered { false };
    // holding a late answer back: what waits behind it waits for a time-out
    std::atomic<bool> m_late { false };
    // frames read, whatever became of them
    std::atomic<uint32_t> m_taken { 0 };
    dev_t m_line = 0;
    uint32_t m_noise = 1; // the same bytes on every run
};
