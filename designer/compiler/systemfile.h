#pragma once

#include <QByteArray>
#include <QString>

class AddrInfo;
struct CompileContext;

// The panel's system file "compile/SysPara.dat": 4998 bytes built from the
// system parameters, the project settings and the scene list.
class SystemFile
{
public:
    static constexpr int kSize = 4998;
    static constexpr int kPortSlot0 = 2132;
    static constexpr int kPortSlot1 = 2152;
    static constexpr int kStationTable1 = 4738;
    static constexpr int kStationTable2 = 4868;
    static constexpr int kMaxPorts = 2;
    static constexpr int kGlobalMacroBlock = 1320;
    static constexpr int kInitMacroBlock = 2092;
    static constexpr int kGlobalMacroAddrs = 2178;
    static constexpr int kMaxGlobalMacros = 64;
    static constexpr int kMaxInitMacros = 16;
    static constexpr int kMaxTransfers = 20;

    explicit SystemFile(CompileContext& context);

    // The whole system compile of the image: head, authority, ports, clock,
    // station tables, then the file. Returns the file's write result; failed
    // checks clear the context's result and carry on.
    bool compile();
    // Head, date and time, status tables and the file again (before a download).
    bool recompileHead();

    void compileSystemHead();
    void compileAuthority();
    void compilePorts();
    void compileGlobalMacros();
    void compileInitMacros();
    void compileDataTransfers();
    void compileClock();
    void compileStationTables();
    // The last fields of the image (languages, ports); buildSystemFile()
    // is this and the write of the file.
    void finishSystemFile();
    bool buildSystemFile();

    QByteArray& image() { return m_image; }
    const QByteArray& image() const { return m_image; }

    // A password text as the panel number: digits only, at most 9 of them;
    // -1 for anything else.
    static qint64 passwordNumber(const QString& text);
    // Position in the baud table, -1 when the rate has none.
    static int baudCode(int rate);
    // Maker and model codes of a protocol's keys; maker -1 when unknown.
    static void makerModelCodes(
        const QString& maker, const QString& model, int& makerCode, int& modelCode);

private:
    void put8(int at, int v) { m_image[at] = char(v & 0xFF); }
    void put16(int at, int v);
    void put32(int at, qint64 v);
    void putBytes(int at, const QByteArray& bytes);
    int sceneByte(const QString& name) const;
    // The 36 compiled bytes of a status, control or clock address (compiled
    // as a word when `word`); an address that must compile (required 1, or
    // -1 for an enabled entry) and compiles to nothing fails the compile,
    // naming `what`.
    QByteArray compileEntryAddress(
        const AddrInfo& addr, bool enabled, const QString& what, bool word, int required = -1);

    CompileContext& m_ctx;
    QByteArray m_image;
};
