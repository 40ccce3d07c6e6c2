// The data display's 640-byte record in the control record file.
#include "controls/datadisplay/datadisplayitem.h"

#include "controls/common/picturechild.h"
#include "controls/datadisplay/datatypes.h"
#include "items/controlrecord.h"
#include "items/itemhandle.h"
#include "items/itemhost.h"

using namespace ControlRecord;

namespace {

// Red goes in the lowest byte, green in the second, blue in the third, and the top byte stays 0:
// red 255, green 128, blue 0 gives 0x80FF.
quint32 panelRgb(const QString& colourText)
{
    const QColor c = ItemHandle::colorFromText(colourText);
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

void putColour(QByteArray& r, int at, const QString& colourText)
{
    putI32(r, at, qint32(panelRgb(colourText)));
}

// Cuts toward zero instead of rounding, so 12.9 becomes 12 and -0.5 becomes 0. The step through
// qint64 matters because converting a double straight to a qint16 that cannot hold it is
// undefined.
qint16 truncated(double v)
{
    return qint16(qint64(v));
}

// Takes eight bytes from `at`: a rectangle at 286 ends just before the font at 294. The array
// reference lets the compiler refuse an array of another length.
void putRect(QByteArray& r, int at, const qint16 (&rect)[4])
{
    for (int i = 0; i < 4; ++i)
        putI16(r, at + 2 * i, rect[i]);
}

// A limit or range text as the panel takes it: in the type's own number
// base for the octal, hexadecimal and binary types, decimal otherwise. A
// text that is no number gives 0.
double limitValue(const QString& text, int dataType)
{
    // An unknown code finds no entry, and the two VP byte types have base 0; both are read as
    // decimal.
    const DataTypes::Info* t = DataTypes::find(dataType);
    const int base = t && (t->base == 2 || t->base == 8 || t->base == 16) ? t->base : 10;
    if (base == 10)
        return DataTypes::readLimit(text, 10, nullptr);
    bool ok = false;
    // Takes unsigned 32-bit text only: "FF" in base 16 gives 255, while "-1" or a ninth
    // significant hexadecimal digit fails and gives 0.
    const uint v = text.trimmed().toUInt(&ok, base);
    return ok ? double(v) : 0.0;
}

// The input address: written only, so kept out of the panel's read list.
QByteArray inputAddress(const ControlCompileInput& in, bool allowInput, bool sameAsMonitor,
    const AddrInfo& input, const QByteArray& monitor)
{
    // Stays blank apart from byte 5 when input is off and the monitor address is not shared.
    QByteArray out(36, '\0');
    if (allowInput)
        out = in.address(input, 1);
    // Comes after the input address so that sharing wins, even when input is off.
    if (sameAsMonitor)
        out = monitor;
    // Set last, so that a shared monitor address is marked too. `out` is a copy, so the monitor
    // bytes the record holds elsewhere do not get the mark.
    out[5] = 1;
    return out;
}

} // namespace

// Fills the head of the caller's copy with x, y, width and height in scene coordinates, which is
// why it can be const. Widths and heights are raised to at least 1 before truncation, so a size of
// 0.4 does not become 0.
void DataDisplayItem::compileGeometry(ValueHead& h) const
{
    const QRectF b = sceneBoundingRect();
    h.ctrlRect[0] = truncated(b.x());
    h.ctrlRect[1] = truncated(b.y());
    h.ctrlRect[2] = truncated(qMax(1.0, b.width()));
    h.ctrlRect[3] = truncated(qMax(1.0, b.height()));
    // Clears what the copy brought along; without a text child the record then carries an all-zero
    // text rectangle.
    for (int i = 0; i < 4; ++i)
        h.textRect[i] = 0;
    for (QGraphicsItem* child : childItems()) {
        if (child->data(ItemIds::NameKey).toString() != QLatin1String("mText"))
            continue;
        const QRectF t = child->sceneBoundingRect();
        h.textRect[0] = truncated(t.x());
        h.textRect[1] = truncated(t.y());
        h.textRect[2] = truncated(qMax(1.0, t.width()));
        h.textRect[3] = truncated(qMax(1.0, t.height()));
        break;
    }
}

// True only for a named picture that its source cannot supply. An empty name, or a source other
// than 0, 1 and 2, never counts as missing.
bool DataDisplayItem::pictureMissing() const
{
    const QString& name = currentHead().sPicture;
    if (name.isEmpty())
        return false;
    // A gallery picture this installation lacks compiles as its stand-in.
    if (nPictureSource == 1)
        return ItemHost::galleryFile(name).isEmpty();
    // With no current host the library is not asked and the picture counts as present.
    if (nPictureSource == 0 || nPictureSource == 2)
        return ItemHost::current() && PictureChild::libraryPicture(name).sType.isEmpty();
    return false;
}

// Writes the shared head first, then the fields of the current form at fixed offsets from 256 on.
// The forms lay these bytes out differently: 268 is the range display flag for Numeric but the
// shared input address flag for Ascii, so an offset must not be carried from one branch to
// another. An unknown form gives an empty array; after a missing picture or keyboard is reported,
// the record is still built.
QByteArray DataDisplayItem::compileRecord(const ControlCompileInput& in) const
{
    if (nDisplayKind != Numeric && nDisplayKind != Ascii && nDisplayKind != DateTime) {
        in.error(in.tr("A data display of an unknown form cannot be compiled",
            "未知形式的数值显示器无法编译"));
        return QByteArray();
    }
    if (pictureMissing())
        in.error(
            in.tr("The numeric display control image does not exist", "数值显示控件图片不存在"));
    const int align = textValue();
    // Text value 4 gives 2 and 6 gives 3; every other value falls back to 1.
    const qint16 alignment = align == 4 ? 2 : align == 6 ? 3 : 1;

    bool useMacro = false;
    QString macro;
    QString entry;
    if (nDisplayKind == Numeric) {
        useMacro = numericAttr.bUseMacro;
        macro = numericAttr.sMacroName;
        entry = numericAttr.sMacroEntry;
    } else if (nDisplayKind == Ascii) {
        useMacro = asciiAttr.bUseMacro;
        macro = asciiAttr.sMacroName;
        entry = asciiAttr.sMacroEntry;
    }
    // A macro name kept while the macro is switched off is not looked up. The date form has no
    // macro, so it ends up with -1 here as well.
    const int macroAt = useMacro ? macroIndex(macro, entry, in) : -1;

    // Zero filled, so gaps and fields that a form skips compile as 0.
    QByteArray r(kSize, '\0');
    putBytes(r, 0, head(*this, m_security, kindId(), useMacro, macroAt, in), kHeadSize);
    // The d[] writes below rely on r keeping this buffer, so nothing from here on may resize it.
    char* d = r.data();

    const auto keyboardSceneIndex = [&](bool use, const QString& keyboard) -> qint16 {
        if (!use)
            return -1;
        // "number:name", split at the first ":"; only a keyboard answers,
        // never a screen or window that shares its name.
        const int colon = int(keyboard.indexOf(QLatin1Char(':')));
        // "3:Pad" looks for "Pad", and "3:A:B" for "A:B". Text without a colon skips the search
        // and ends in the error below.
        const QString name = colon < 0 ? QString() : keyboard.mid(colon + 1);
        int index = -1;
        // Kinds and names are parallel lists; the loop stops at the shorter one. The first match
        // wins, and its position is the index stored.
        for (int i = 0; colon >= 0 && i < in.sceneNames.size() && i < in.sceneKinds.size(); ++i) {
            if (in.sceneKinds.at(i) == 2 && in.sceneNames.at(i) == name) {
                index = i;
                break;
            }
        }
        if (index < 0)
            in.error(in.tr("%1 Custom keyboard settings error", "%1 自定义键盘设置错误")
                         .arg(displayName()));
        return qint16(index);
    };

    // Copies: the geometry and address sizes the record takes are worked out
    // for the record alone, the control keeps what it holds.
    if (nDisplayKind == Numeric) {
        ValueBaseAttr n = numericAttr;
        compileGeometry(n);
        const int type = quint16(n.nDataType);
        const int words = ValueBaseAttr::wordsOf(type);
        // Counts have to be set before in.address is given these addresses further down.
        n.monitorAddr.nCount = words;
        if (n.bAllowInput && n.nInputRangeSource == 1) {
            n.inputMaxAddr.nCount = words;
            n.inputMinAddr.nCount = words;
        }
        if (!n.bInputSameAsMonitor && n.bAllowInput)
            n.inputAddr.nCount = 1;
        // Built once, because the input address may reuse the same bytes at 592.
        const QByteArray monitor = in.address(n.monitorAddr, 8);
        d[256] = char(n.bAutoLinefeed ? 1 : 0);
        d[260] = char(n.bAutoUpload ? 1 : 0);
        d[264] = char(n.b3D);
        d[265] = char(n.bTransparent);
        d[266] = char(n.bAllowInput);
        d[267] = char(n.bScale);
        d[268] = char(n.bRangeShow);
        d[269] = char(n.bInputSameAsMonitor);
        d[270] = char(n.bPassword);
        putI16(r, 272, alignment);
        d[274] = char(n.bUseOffsetAddr);
        d[275] = char(n.bModifyInput);
        d[276] = char(n.bKeyBoardPos);
        putI16(r, 278, qint16(n.nKeyBoardX));
        putI16(r, 280, qint16(n.nKeyBoardY));
        d[282] = char(n.bUseKeyBoard);
        putI16(r, 284, keyboardSceneIndex(n.bUseKeyBoard, n.sKeyBoard));
        putRect(r, 286, n.textRect);
        putI16(r, 294, n.nFont);
        putI16(r, 296, n.nFontSize);
        putI16(r, 298, n.nTotalDigits);
        putI16(r, 300, n.nDecimalDigits);
        putI16(r, 302, n.nDataType);
        putI16(r, 304, n.nAdjust);
        putI16(r, 306, n.nRangeSource);
        putI16(r, 308, n.nInputRangeSource);
        // Bytes 310 and 311 stay 0, so the four-byte colours start at a multiple of four.
        putColour(r, 312, n.sValueColor);
        putColour(r, 316, n.sValueBackColor);
        putColour(r, 320, n.sHighColor);
        putColour(r, 324, n.sLowColor);
        // readLimit returns 0 for unreadable text as well as for "0"; the flags tell the two
        // apart. When both texts fail, the warning names the gain only.
        bool gainRead = false, offsetRead = false;
        putF64(r, 328, DataTypes::readLimit(n.sGain, 10, &gainRead));
        putF64(r, 336, DataTypes::readLimit(n.sOffset, 10, &offsetRead));
        // A stored text that is no number compiles as 0; with scaling on the
        // panel would then scale every value to 0.
        if (n.bScale && (!gainRead || !offsetRead))
            in.warn(in.tr("Numeric display: the scale %1 \"%2\" is no number; it compiles as 0",
                          "数值显示：缩放%1“%2”不是数字，编译为0")
                        .arg(!gainRead ? in.tr("gain", "增益") : in.tr("offset", "偏移量"),
                            !gainRead ? n.sGain : n.sOffset));
        // Read in the base of the data type: "FF" is stored as 255.0 for 16-bit hex, but as 0 for
        // a decimal type.
        putF64(r, 344, limitValue(n.sRangeHigh, type));
        putF64(r, 352, limitValue(n.sRangeLow, type));
        putF64(r, 360, limitValue(n.sInputMax, type));
        putF64(r, 368, limitValue(n.sInputMin, type));
        putBytes(r, 376, monitor, 36);
        // When the offset is off, the 36 bytes at 412 stay 0.
        if (n.bUseOffsetAddr) {
            n.offsetAddr.nCount = words;
            putBytes(r, 412, in.address(n.offsetAddr, 8), 36);
        }
        putBytes(r, 448, in.address(n.rangeHighAddr, 8), 36);
        putBytes(r, 484, in.address(n.rangeLowAddr, 8), 36);
        putBytes(r, 520, in.address(n.inputMaxAddr, 8), 36);
        putBytes(r, 556, in.address(n.inputMinAddr, 8), 36);
        // The last of seven 36-byte address blocks that start at 376; it ends at 628, where the
        // press flag follows.
        putBytes(r, 592,
            inputAddress(in, n.bAllowInput, n.bInputSameAsMonitor, n.inputAddr, monitor), 36);
        d[628] = char(m_security.bPress ? 1 : 0);
        putI16(r, 630, qint16(pressMilliseconds(m_security.nPressTime)));
    } else if (nDisplayKind == Ascii) {
        ValueShowAttr a = asciiAttr;
        compileGeometry(a);
        const int words = ValueShowAttr::wordsOf(a.nCharCount, a.nCode);
        a.monitorAddr.nCount = words;
        // Needs no test of bAllowInput, since inputAddress leaves this address out when input is
        // off.
        if (!a.bInputSameAsMonitor)
            a.inputAddr.nCount = words;
        const QByteArray monitor = in.address(a.monitorAddr, 8);
        d[256] = char(a.bAutoLinefeed ? 1 : 0);
        d[260] = char(a.bAutoUpload ? 1 : 0);
        d[264] = char(a.b3D);
        d[265] = char(a.bTransparent);
        d[266] = char(a.bAllowInput);
        d[267] = char(a.bPassword);
        d[268] = char(a.bInputSameAsMonitor);
        d[269] = char(a.bSwapBytes);
        putI16(r, 270, alignment);
        d[272] = char(a.bUseOffsetAddr);
        d[273] = char(a.bModifyInput);
        d[274] = char(a.bKeyBoardPos);
        putI16(r, 276, qint16(a.nKeyBoardX));
        putI16(r, 278, qint16(a.nKeyBoardY));
        d[280] = char(a.bUseKeyBoard);
        putI16(r, 282, keyboardSceneIndex(a.bUseKeyBoard, a.sKeyBoard));
        putRect(r, 284, a.textRect);
        putI16(r, 292, a.nDataType);
        putI16(r, 294, a.nFont);
        putI16(r, 296, a.nFontSize);
        putI16(r, 298, a.nCharCount);
        putI16(r, 300, a.nCode);
        putColour(r, 304, a.sValueColor);
        putColour(r, 308, a.sValueBackColor);
        putBytes(r, 312, monitor, 36);
        if (a.bUseOffsetAddr)
            putBytes(r, 348, in.address(a.offsetAddr, 8), 36);
        putBytes(r, 384, in.address(a.addr2, 8), 36);
        putBytes(r, 420,
            inputAddress(in, a.bAllowInput, a.bInputSameAsMonitor, a.inputAddr, monitor), 36);
    } else {
        // This form writes no address at all; its last field ends at 296 and the rest of the
        // record stays 0.
        ValueOtherAttr t = dateAttr;
        compileGeometry(t);
        d[264] = char(t.bShowDate);
        d[265] = char(t.bShowTime);
        d[266] = char(t.bShowWeek);
        putI16(r, 268, alignment);
        putRect(r, 270, t.textRect);
        putI16(r, 278, t.nFont);
        putI16(r, 280, t.nFontSize);
        putI16(r, 282, t.nDateFormat);
        putI16(r, 284, t.nTimeFormat);
        putColour(r, 288, t.sValueColor);
        putColour(r, 292, t.sValueBackColor);
    }
    return r;
}
