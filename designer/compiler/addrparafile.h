#pragma once

#include <addrlib_api.h>

#include <QByteArray>
#include <QMultiMap>
#include <QString>
#include <QVector>
#include <functional>
#include <vector>

struct CompileContext;
struct LinkPort;
struct ProtocolInfo;

// "compile/AddrPara.dat": per scene the PLC read blocks the panel polls
// while the scene is shown. A 200-byte header of per-scene record counts,
// zero until the last scene has been written, then 12 bytes per block.
class AddrParaFile
{
public:
    static constexpr int kSlots = 200;
    static constexpr int kRecordSize = 12;

    // The address library's merge of a connection's addresses into read
    // blocks, and the one-letter code of an area; both from the library of
    // the connection's maker.
    using Sorter = std::function<std::vector<AddrIntRec>(
        const ProtocolInfo& protocol, const std::vector<AddrIntRec>& addresses)>;
    using Letter = std::function<char(const ProtocolInfo& protocol, int areaIndex)>;
    Sorter sorter;
    Letter letter;

    // The first protocol of that exact name, ports and protocols in order,
    // and its port number as the panel counts it (1 for the port numbered 0,
    // 2 for 1); null when no protocol has the name.
    static const ProtocolInfo* protocolByName(
        const QVector<LinkPort>& ports, const QString& name, int* port);
    static QByteArray record(char letter, int port, const AddrIntRec& block);

    // The read blocks of scene `scene` from its PLC read addresses per
    // connection name; scene 0 starts the file. False (with a message) when
    // a write failed or the scene's blocks do not fit its count byte.
    bool writeScene(CompileContext& ctx, int scene, const QMultiMap<QString, AddrIntRec>& addresses,
        const QVector<LinkPort>& ports);
    // Puts the record counts over the header; nothing when no scene was written.
    bool patch(CompileContext& ctx);

    int count(int scene) const { return scene >= 0 && scene < kSlots ? m_header[scene] : 0; }

private:
    quint8 m_header[kSlots] = {};
    bool m_started = false;
};
