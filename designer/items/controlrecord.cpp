/*
 * Builds the 256-byte head of a compiled control record and supplies the field writers, name
 * lookups and number conversions that a record writer needs. ControlCompileInput carries the
 * compile's lists and callbacks; its methods turn addresses, texts and messages into calls on
 * them, with fallbacks for a callback that is not set. The put functions write in place at fixed
 * offsets, so the buffer must already have its full size. A writer normally resolves the macro to
 * an index first, since head() takes the index and not the name.
 */
#include "items/controlrecord.h"

#include "items/securityproperty.h"
#include "plc/addrinfo.h"

#include <QColor>
#include <QGraphicsItem>
#include <QtEndian>
#include <cstring>

QByteArray ControlCompileInput::address(const AddrInfo& addr, int access) const
{
    QByteArray out;
    if (compileAddress) {
        out = compileAddress(addr, 1, access);
    } else {
        out = QByteArray(36, '\0');
        out[0] = char(addr.nSource);
        out[1] = char(addr.nArea);
        out[2] = char(addr.nExtra);
        out[3] = char(qBound(0, addr.nCount, 255));
    }
    // The result is brought to exactly 36 bytes, padded with NULs or cut, so that the fixed-width
    // copy in head() always replaces the whole field.
    if (out.size() != 36)
        out = out.leftJustified(36, '\0', true);
    return out;
}

void ControlCompileInput::warn(const QString& text) const
{
    if (report)
        report(text, 1);
}

void ControlCompileInput::error(const QString& text) const
{
    // This just reports; nothing is thrown, so the caller goes on running and has to give up its
    // record itself.
    if (report)
        report(text, 2);
}

QString ControlCompileInput::tr(const char* en, const char* zh) const
{
    return QString::fromUtf8(english ? en : zh);
}

QByteArray ControlCompileInput::panelText(const QString& text, int maxBytes, PanelText::Field field,
    int language, const QString& item) const
{
    return PanelText::encode(text, maxBytes, PanelText::Site { place, field, item, language },
        english, [this](const QString& line) { warn(line); });
}

int ControlCompileInput::sceneIndex(const QString& name) const
{
    return sceneIndexByName(sceneNames, name);
}

int sceneIndexByName(const QStringList& sceneNames, const QString& name)
{
    if (name.isEmpty())
        return -1;
    // The exact pass runs over the whole list before case is ignored: with the scenes "main" and
    // "Main", the name "Main" gives 1, while "MAIN" gives 0.
    const int exact = int(sceneNames.indexOf(name));
    if (exact >= 0)
        return exact;
    for (int i = 0; i < sceneNames.size(); ++i) {
        if (sceneNames.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

namespace ControlRecord {

void putI16(QByteArray& r, int at, qint16 v)
{
    qToLittleEndian<qint16>(v, r.data() + at);
}

void putI32(QByteArray& r, int at, qint32 v)
{
    qToLittleEndian<qint32>(v, r.data() + at);
}

void putF64(QByteArray& r, int at, double v)
{
    // The bits go through an integer so that the byte order can be changed without touching the
    // value as a double; the copy also needs no alignment of the offset.
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    qToLittleEndian<quint64>(bits, r.data() + at);
}

// Copies at most width bytes. A shorter source leaves the rest of the field as it was, and the
// caller guarantees that the field lies inside the record.
void putBytes(QByteArray& r, int at, const QByteArray& bytes, int width)
{
    std::memcpy(r.data() + at, bytes.constData(), size_t(qMin<qsizetype>(width, bytes.size())));
}

quint32 colorToPanelRgb(const QColor& c)
{
    // Red 255, green 128, blue 0 gives 0x0080FF, stored as the bytes FF 80 00 00.
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

void putColour(QByteArray& r, int at, const QColor& colour)
{
    qToLittleEndian<quint32>(colorToPanelRgb(colour), r.data() + at);
}

void putText(QByteArray& r, int at, const QString& text, int width, const ControlCompileInput& in,
    PanelText::Field field, int language, const QString& item)
{
    if (width <= 0)
        return;
    // One byte is held back for the terminator: a field of 20 takes at most 19 bytes of text, and
    // the padding then adds at least one NUL and clears the remainder.
    QByteArray bytes = in.panelText(text, width - 1, field, language, item);
    bytes.append(QByteArray(width - bytes.size(), '\0'));
    putBytes(r, at, bytes, width);
}

quint16 pressMilliseconds(int pressTime)
{
    // Multiplied in 64 bits, so a large int cannot overflow before the clamp: 700 units make 70000
    // ms, stored as 65535.
    const qint64 ms = qint64(pressTime) * 100;
    return quint16(qBound(qint64(0), ms, qint64(65535)));
}

// A macro that is gone or not built runs nothing: pointing byte 2 past the
// scripts (or at an unbuilt one) would have the panel start a macro slot
// that holds no code, or, cut to 8 bits past 255 scripts, another macro.
int macroIndex(const QString& macroName, const QString& macroEntry, const ControlCompileInput& in,
    const QString& missing)
{
    // An uncompiled script does not end the search; a later compiled one of the same name is still
    // found.
    for (int i = 0; i < in.scriptNames.size(); ++i) {
        // Without compiled flags the compile's script check has passed them.
        if (in.scriptNames.at(i) == macroName
            && (i >= in.scriptCompiled.size() || in.scriptCompiled.at(i)))
            return i;
    }
    if (!missing.isEmpty()) {
        in.warn(missing);
        return -1;
    }
    in.warn(in.tr("The macro %1 (entry %2) used by a control is gone or not compiled; "
                  "the control runs no macro",
                  "控件使用的宏%1（方法%2）已被删除或未编译，控件不运行宏")
                .arg(macroName, macroEntry));
    return -1;
}

int scriptPosition(const QString& macroName, const ControlCompileInput& in)
{
    int at = int(in.scriptNames.indexOf(macroName));
    // With three scripts and no match the result is 3, one past the last position.
    if (at < 0)
        at = int(in.scriptNames.size());
    return qMin(at, 0xFF);
}

namespace {

// Empty or non-numeric text counts as 0. The conversion does not follow the system's locale, so
// the decimal sign is a point.
double number(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

quint16 geometry(double v)
{
    // Adds a half and truncates, so 10.5 becomes 11, then keeps the low 16 bits.
    return quint16(qint16(qint64(v + 0.5)));
}

quint16 extent(double v)
{
    // A width or height below one pixel is stored as 1, so no control gets a zero extent.
    return v < 1.0 ? 1 : geometry(v);
}

} // namespace

QByteArray head(const QGraphicsItem& item, const SecurityProperty& p, int kind, bool useMacro,
    int macroIndex, const ControlCompileInput& in)
{
    QByteArray h(kHeadSize, '\0');
    char* d = h.data();
    d[0] = char(kind);
    // Both conditions count: an index of -1 from macroIndex() clears the flag and the index byte
    // even when the control asks for a macro.
    const bool runs = useMacro && macroIndex >= 0;
    d[1] = char(runs ? 1 : 0);
    d[2] = char(runs ? macroIndex & 0xFF : 0);
    const QRectF b = item.sceneBoundingRect();
    qToLittleEndian<quint16>(geometry(b.x()), d + 4);
    qToLittleEndian<quint16>(geometry(b.y()), d + 6);
    qToLittleEndian<quint16>(extent(b.width()), d + 8);
    qToLittleEndian<quint16>(extent(b.height()), d + 10);
    d[20] = char(p.bTouch);
    d[21] = char(p.bVisable);
    d[22] = char(p.bNotice);
    d[23] = char(p.nTouchDataType);
    d[24] = char(p.nVisableDataType);
    d[25] = char(p.nNoticeDataType);
    d[26] = char(p.nTouchCompare);
    d[27] = char(p.nVisableCompare);
    d[28] = char(p.nTouchBitState);
    d[29] = char(p.nTouchLevel);
    d[30] = char(p.nVisableBitState);
    d[31] = char(p.nVisableLevel);
    d[32] = char(p.nNoticeBitState);
    d[33] = char(p.eTouch);
    d[34] = char(p.eVisable);
    d[35] = char(p.eNotice);
    putF64(h, 36, number(p.sTouchValue));
    putF64(h, 44, number(p.sTouchError));
    putF64(h, 52, number(p.sVisableValue));
    putF64(h, 60, number(p.sVisableError));
    putF64(h, 68, number(p.sNoticeValue));
    putBytes(h, 76, in.address(p.addrTouchBit, 8), 36);
    // The two notice addresses share one field. The bit wins when both flags are set, and without
    // a notice bytes 112 to 147 stay zero.
    if (p.bNotice && (p.eNotice & SecurityProperty::NoticeBit))
        putBytes(h, 112, in.address(p.addrNoticeBit, 8), 36);
    else if (p.bNotice && (p.eNotice & SecurityProperty::NoticeWord))
        putBytes(h, 112, in.address(p.addrNoticeWord, 8), 36);
    putBytes(h, 148, in.address(p.addrVisableBit, 8), 36);
    putBytes(h, 184, in.address(p.addrTouchWord, 8), 36);
    // The last of five 36-byte addresses that start at 76; it ends at 256, exactly kHeadSize, so a
    // wider field would run past the head.
    putBytes(h, 220, in.address(p.addrVisableWord, 8), 36);
    return h;
}

} // namespace ControlRecord
