/*
 * Collects the PLC read blocks of each scene and appends them as fixed-size records behind a
 * header of block counts. writeScene() starts the file with a blank header and keeps the counts in
 * memory; patch() must follow the last scene to put them into the file. The sorter and letter
 * callbacks have to be set before scenes are written, since without a sorter no blocks are
 * produced.
 */
#include "compiler/addrparafile.h"

#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "plc/linkport.h"

#include <QFile>
#include <QtEndian>

namespace {

const QString kFile = QStringLiteral("compile/AddrPara.dat");

} // namespace

// The port is left untouched when nothing matches. The result points into the given list, so it
// holds only while that list is unchanged.
const ProtocolInfo* AddrParaFile::protocolByName(
    const QVector<LinkPort>& ports, const QString& name, int* port)
{
    for (const LinkPort& p : ports) {
        for (const ProtocolInfo& protocol : p.vProtocols) {
            if (protocol.sName != name)
                continue;
            if (port)
                *port = p.nLinkNumber == 0 ? 1 : (p.nLinkNumber == 1 ? 2 : p.nLinkNumber);
            return &protocol;
        }
    }
    return nullptr;
}

QByteArray AddrParaFile::record(char letter, int port, const AddrIntRec& block)
{
    // Starts zeroed, so bytes 2, 6 and 7, which are not set below, are always 0.
    QByteArray r(kRecordSize, '\0');
    char* d = r.data();
    d[0] = letter;
    d[1] = char(port & 0xFF);
    d[3] = char(block.value & 0xFF);
    // A count outside 16 bits is stored as 0 rather than wrapped. A count of 300 (0x012C) becomes
    // the bytes 2C 01.
    const quint16 count = block.count >= 0 && block.count <= 0xFFFF ? quint16(block.count) : 0;
    qToLittleEndian<quint16>(count, d + 4);
    qToLittleEndian<quint32>(block.offset < 0 ? 0u : quint32(block.offset), d + 8);
    return r;
}

bool AddrParaFile::writeScene(CompileContext& ctx, int scene,
    const QMultiMap<QString, AddrIntRec>& addresses, const QVector<LinkPort>& ports)
{
    // Scene 0 discards the counts and the file of an earlier run, so it has to be written before
    // the others.
    if (scene == 0 || !m_started) {
        std::fill(std::begin(m_header), std::end(m_header), quint8(0));
        m_started = true;
        if (!ctx.write(kFile, QByteArray(kSlots, '\0'), true))
            return false;
    }
    if (scene < 0 || scene >= kSlots) {
        ctx.fail(ctx.tr("Scene %1 has no place in the address table of 200 scenes",
                        "画面%1超出地址表的200个画面")
                     .arg(scene));
        return false;
    }
    // Gathered in memory first, so a scene refused for too many blocks adds no records to the
    // file.
    QByteArray records;
    int blocks = 0;
    // uniqueKeys() comes in ascending name order.
    const QList<QString> names = addresses.uniqueKeys();
    for (const QString& name : names) {
        int port = -1;
        const ProtocolInfo* protocol = protocolByName(ports, name, &port);
        // A connection name without a protocol is passed over and adds nothing to the count.
        if (!protocol || !sorter)
            continue;
        // The library sorts the addresses itself.
        const QList<AddrIntRec> entered = addresses.values(name);
        const std::vector<AddrIntRec> list(entered.cbegin(), entered.cend());
        const std::vector<AddrIntRec> found = sorter(*protocol, list);
        for (const AddrIntRec& block : found) {
            const char code = letter ? letter(*protocol, block.areaIndex) : char(0);
            records += record(code, port, block);
        }
        blocks += int(found.size());
    }
    // The header has one byte per scene; 256 blocks would be stored as 0.
    if (blocks > 0xFF) {
        ctx.fail(ctx.tr("Compile error: NO%1Page: [%2] reads %3 PLC blocks, more than the 255 of "
                        "one screen",
                        "编译错误：第%1页面: [%2] 读取%3个PLC数据块，超过单个画面的255个")
                     .arg(ctx.sceneNumbers.value(scene), ctx.sceneNames.value(scene))
                     .arg(blocks));
        return false;
    }
    m_header[scene] = quint8(blocks);
    // A scene without blocks writes nothing and keeps the count 0.
    return records.isEmpty() || ctx.write(kFile, records, false);
}

bool AddrParaFile::patch(CompileContext& ctx)
{
    if (!m_started)
        return true;
    // Read straight from disk, not through the context, so appended records must already have
    // reached the file when this runs.
    QFile file(ctx.folder->path(kFile));
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // Also catches a file that could not be opened, as the bytes are then empty.
    if (bytes.size() < kSlots) {
        ctx.failWrite(kFile);
        return false;
    }
    bytes.replace(0, kSlots, QByteArray(reinterpret_cast<const char*>(m_header), kSlots));
    return ctx.write(kFile, bytes, true);
}
