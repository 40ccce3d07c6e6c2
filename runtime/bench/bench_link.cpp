// The PLC link against a libmodbus slave on a pseudo-terminal, on the real
// clock. Run by hand:
//   build/runtime/bench/pw_link_bench [seconds] [registers ...]
// polls per second against the bound of one request per cycle delay (and
// what a plain libmodbus master gets from the same line);
//   build/runtime/bench/pw_link_bench cpu [seconds]
// the processor time that the online simulation program of 800 x 480 takes
// while it shows a quiet screen (its values never change) and polls the slave;
//   build/runtime/bench/pw_link_bench rest [seconds]
// the same for the offline simulation program on one screen with one switch.
// Both print an idle process measured in the same seconds beside it.
#include "../../tests/runtime/link/peer_fixture.h"

#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_linktest.h>
#include <rt_loader.h>
#include <rt_passes.h>
#include <rt_storage.h>
#include <rt_tasks.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

static void writeProject(const std::string& dir, int regs)
{
    rt_fixture_t* f = rt_fixture_new();
    uint8_t* p = rt_fixture_system(f) + 2132;
    memset(p, 0, 20);
    p[1] = 7; // 115200
    p[3] = 1;
    p[4] = uint8_t(regs);
    p[6] = 1;
    p[7] = 12;
    p[8] = 3;
    p[10] = 1;
    p[11] = 2;
    p[16] = 250;
    uint8_t* st = rt_fixture_system(f) + 4738;
    st[0] = st[1] = 1;
    st[128] = 1;
    rt_fixture_add_screen(f, 0, 800, 480, 1);
    rt_fixture_write(f, dir.c_str());
    rt_fixture_free(f);
    unsigned char addr[212] = { 0 };
    addr[0] = 1;
    unsigned char* b = addr + 200;
    b[0] = 'D';
    b[1] = 1;
    b[3] = 1;
    b[4] = uint8_t(regs);
    b[8] = 1;
    FILE* out = fopen((dir + "/compile/AddrPara.dat").c_str(), "wb");
    fwrite(addr, 1, sizeof addr, out);
    fclose(out);
}

static double measure(ModbusPeer& peer, const std::string& dir, int regs, int seconds)
{
    writeProject(dir, regs);
    const char* prog = getenv("PANELWEFT_PROGRAM_DIR");
    if (!prog)
        prog = PW_STAGED_PROGRAM_DIR; // the build's own program folder
    rt_globals_alloc();
    rt_globals_reset();
    rt_loader_reset();
    rt_features_reset();
    rt_storage_set_roots(dir.c_str(), prog);
    rt_build.width = 800;
    rt_build.height = 480;
    rt_build.online = 1;
    rtk_init(RTK_CLOCK_REAL);
    std::thread gui([] { AppMain(ProjectInit()); });
    sleep(3); // the port task waits 2 s before its first request
    rt_test_port_info_t a, b;
    rt_test_port_info(1, &a);
    int before = peer.requests;
    sleep(unsigned(seconds));
    rt_test_port_info(1, &b);
    int asked = peer.requests - before;
    rtk_shutdown();
    gui.join();
    rt_features_reset();
    rt_loader_reset();
    rt_globals_reset();
    double polls = double(b.replies_good - a.replies_good) / seconds;
    std::printf("  %d registers: %d requests, %.1f good replies/s, %u bad, %u time-outs\n", regs,
        asked, polls, b.replies_bad - a.replies_bad, b.timeouts - a.timeouts);
    return polls;
}

// The same polls from a plain libmodbus master: what this machine's pty and
// the paced slave allow, with no panel in between.
static double libmodbusMaster(ModbusPeer& peer, int regs, int seconds)
{
    modbus_t* m = modbus_new_rtu(peer.slaveName(), 115200, 'N', 8, 1);
    if (!m || modbus_connect(m) != 0)
        return 0;
    modbus_set_slave(m, 1);
    uint16_t buf[MODBUS_MAX_READ_REGISTERS];
    int polls = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end)
        if (modbus_read_registers(m, 0, regs, buf) == regs)
            ++polls;
    modbus_close(m);
    modbus_free(m);
    return double(polls) / seconds;
}

static const char* programDir()
{
    const char* prog = getenv("PANELWEFT_PROGRAM_DIR");
    return prog ? prog : PW_STAGED_PROGRAM_DIR;
}

// User and system time of a process so far, in seconds.
static double cpuSeconds(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// Wake-ups (context switches) of all threads of a process so far, and its
// thread count.
static long long wakeups(pid_t pid, int* threads)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    long long n = 0;
    *threads = 0;
    DIR* d = opendir(tasks.c_str());
    if (!d)
        return -1;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        ++*threads;
        std::ifstream in(tasks + "/" + e->d_name + "/status");
        std::string line;
        while (std::getline(in, line)) {
            const std::size_t colon = line.find(':');
            if (colon != std::string::npos && line.find("ctxt_switches") != std::string::npos)
                n += std::stoll(line.substr(colon + 1));
        }
    }
    closedir(d);
    return n;
}

static pid_t startProgram(const std::string& dir, const std::string& program, const char* com1)
{
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(dir.c_str()) != 0)
            _exit(127);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (com1)
            setenv("PANELWEFT_COM1", com1, 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

struct Rest
{
    double cpu = -1, wakeups = 0;
    int threads = 0;
};

// Processor time (% of one core) and wake-ups per second of each process
// over the same seconds.
static std::vector<Rest> measureRest(const std::vector<pid_t>& pids, int seconds)
{
    std::vector<Rest> r(pids.size());
    std::vector<double> cpu0(pids.size());
    std::vector<long long> w0(pids.size());
    for (size_t i = 0; i < pids.size(); ++i) {
        cpu0[i] = cpuSeconds(pids[i]);
        w0[i] = wakeups(pids[i], &r[i].threads);
    }
    const auto t0 = std::chrono::steady_clock::now();
    sleep(unsigned(seconds));
    const double wall
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    for (size_t i = 0; i < pids.size(); ++i) {
        const double cpu1 = cpuSeconds(pids[i]);
        const long long w1 = wakeups(pids[i], &r[i].threads);
        if (cpu0[i] >= 0 && cpu1 >= 0 && w0[i] >= 0 && w1 >= 0) {
            r[i].cpu = 100.0 * (cpu1 - cpu0[i]) / wall;
            r[i].wakeups = double(w1 - w0[i]) / wall;
        }
    }
    return r;
}

static void printRest(const char* what, const Rest& r)
{
    std::printf("  %-44s %5.2f%% of one core, %3d threads, %6.1f wake-ups/s\n", what, r.cpu,
        r.threads, r.wakeups);
}

// The simulation program of 800 x 480 on a quiet screen, beside its peer in
// the same seconds: an idle process (sleep). Online: the screen reads
// 4X1..4X8 from the slave, which never change. Offline: one screen, one
// switch. The goal at rest: under 1 % of one core.
static int measureCpu(bool online, int seconds)
{
    char tmpl[] = "/tmp/pw_cpubench_XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    ModbusPeer peer;
    if (online) {
        writeProject(dir, 8);
        if (!peer.start())
            return 1;
    } else {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        rt_fixture_add_control(f, 10, 100, 100, 120, 60, 1, 10);
        rt_fixture_write(f, dir.c_str());
        rt_fixture_free(f);
    }
    const std::string program = std::string(programDir())
        + (online ? "/onlineSimulation/Simulation_800x480"
                  : "/offlineSimulation/Simulation_800x480");
    const pid_t child = startProgram(dir, program, online ? peer.slaveName() : nullptr);
    const pid_t idle = fork();
    if (idle == 0) {
        execlp("sleep", "sleep", "100000", static_cast<char*>(nullptr));
        _exit(127);
    }
    sleep(5); // started, the project loaded, the port polling
    const int before = peer.requests;
    const std::vector<Rest> r = measureRest({ child, idle }, seconds);
    const int asked = peer.requests - before;
    kill(child, SIGTERM);
    kill(idle, SIGTERM);
    waitpid(child, nullptr, 0);
    waitpid(idle, nullptr, 0);
    if (online)
        peer.stop();
    if (r[0].cpu < 0 || (online && asked <= 0)) {
        std::fprintf(stderr, "the simulation at %s did not run%s\n", program.c_str(),
            online ? " or asked nothing" : "");
        return 1;
    }
    std::printf("%s simulation 800x480, quiet screen, %d s (goal under 1%%):\n",
        online ? "online" : "offline", seconds);
    printRest("the simulation program:", r[0]);
    printRest("peer, an idle process (sleep):", r[1]);
    if (online)
        std::printf("  %.1f requests/s\n", asked / double(seconds));
    return 0;
}

int main(int argc, char** argv)
{
    if (argc > 1 && (std::string(argv[1]) == "cpu" || std::string(argv[1]) == "rest"))
        return measureCpu(std::string(argv[1]) == "cpu", argc > 2 ? atoi(argv[2]) : 20);
    int seconds = argc > 1 ? atoi(argv[1]) : 5;
    char tmpl[] = "/tmp/pw_linkbench_XXXXXX";
    std::string dir = mkdtemp(tmpl);
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(atoi(argv[i]));
    if (sizes.empty())
        sizes = { 1, 32, 125 };
    for (int regs : sizes) {
        for (int baud : { 0, 115200 }) {
            ModbusPeer peer;
            if (!peer.start())
                return 1;
            peer.lineBaud = baud;
            setenv("PANELWEFT_COM1", peer.slaveName(), 1);
            std::printf(baud ? "slave paced as a %d-baud line:\n" : "unpaced pty%.0d:\n", baud);
            double polls = measure(peer, dir, regs, seconds);
            if (polls <= 0) {
                // a figure of 0% would only hide a missing protocol library
                std::fprintf(stderr, "no replies: is the Modbus library under %s/PlcDll?\n",
                    getenv("PANELWEFT_PROGRAM_DIR") ? getenv("PANELWEFT_PROGRAM_DIR")
                                                    : PW_STAGED_PROGRAM_DIR);
                return 1;
            }
            // one request per cycle of 12 ticks of 2 ms
            const double bound = 1000.0 / 24.0;
            std::printf("  bound of one request per 24 ms cycle: %.1f polls/s; measured %.0f%% of "
                        "it\n",
                bound, 100.0 * polls / bound);
            // request 8 bytes, answer 5 + 2n, 10 bits a byte
            double line = 115200.0 / (10.0 * (8 + 5 + 2 * regs));
            double plain = libmodbusMaster(peer, regs, seconds);
            std::printf(
                "  a plain libmodbus master: %.1f polls/s (the line carries %.1f)\n", plain, line);
            peer.stop();
        }
    }
    return 0;
}
