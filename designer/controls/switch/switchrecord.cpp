// The switch's 640-byte record in the control record file.
#include "controls/switch/switchitem.h"

#include "base/gb2312.h"
#include "items/controlrecord.h"

#include <QtEndian>

using namespace ControlRecord;

namespace {

// The screen name and the function's text: their first bytes, a name that
// fills the field without a terminator; a double-byte character that would
// not fit whole is left out.
void putName(QByteArray& r, int at, const QString& text, const ControlCompileInput& in,
    PanelText::Field field)
{
    putBytes(r, at, in.panelText(text, 10, field), 10);
}

// The key text's one byte: only a one-byte character can travel in it. A
// character the panel has no code for goes as "?", a two-byte one not at
// all (the key then sends nothing); each is said.
char keyByte(const QString& text, const ControlCompileInput& in)
{
    if (text.isEmpty())
        return 0;
    const qsizetype n = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    const QString first = text.left(n);
    const QByteArray key = in.panelText(first, -1, PanelText::Field::FunctionKeyText);
    if (key.size() == 1)
        return key.at(0);
    in.warn(in.tr("%1, key text: the key sends one byte, a letter, digit or sign; \"%2\" takes "
                  "two and the key sends nothing",
                  "%1，按键文本：按键只发送一个字节（字母、数字或符号）；“%"
                  "2”占两个字节，按键不发送任何字符")
                .arg(in.place, first));
    return 0;
}

} // namespace

void SwitchItem::fillModeBlock(QByteArray& r, const ControlCompileInput& in) const
{
    char* d = r.data();
    switch (mode) {
    case Bit: {
        const BitOperation& b = bitOperation;
        d[268] = char(b.reservedFlag1);
        d[269] = char(b.reservedFlag2);
        putI32(r, 272, b.reservedValue);
        putI32(r, 276, b.action);
        putBytes(r, 280, in.address(b.address, b.action == 3 ? 8 : 1), 36);
        d[285] = char(b.action == 3 ? 1 : 0);
        break;
    }
    case Word: {
        const WordOperation& w = wordOperation;
        const int words = WordOperation::wordsOf(w.dataType);
        const int access = w.action <= 2 ? 1 : 8;
        d[268] = char(w.reservedFlag);
        d[269] = char(w.constFromAddress);
        putI32(r, 272, w.totalDigits);
        putI32(r, 276, w.decimalDigits);
        putI32(r, 280, w.action);
        putI32(r, 284, w.dataType);
        putF64(r, 288, w.value);
        putF64(r, 296, w.maxValue);
        putF64(r, 304, w.minValue);
        putBytes(r, 312, in.address(w.address.counted(words), access), 36);
        putBytes(r, 348, in.address(w.constAddress, access), 36);
        d[317] = char(w.action >= 3 && w.action <= 6 ? 0 : 1);
        break;
    }
    case Screen: {
        const ScreenOperation& o = screenOperation;
        // The compile reports a target that is not there (sceneReferences).
        const int screenIndex = in.sceneIndex(o.screenName);
        d[268] = char(o.loginOnLowLevel);
        d[269] = char(o.changeUserLevel);
        putName(r, 270, o.screenName, in, PanelText::Field::SwitchScreenName);
        putI32(r, 280, o.action);
        putI32(r, 284, o.reservedValue);
        putI32(r, 288, screenIndex);
        putI32(r, 292, o.newUserLevel);
        break;
    }
    case Function: {
        const FunctionOperation& f = functionOperation;
        d[268] = char(f.reservedFlag1);
        d[269] = char(f.reservedFlag2);
        putName(r, 270, f.reservedText, in, PanelText::Field::FunctionText);
        putI32(r, 280, f.functionCode);
        const bool badLanguage = f.functionCode == 13 && f.variant >= in.languageCount;
        putI32(r, 284, badLanguage ? 0 : f.variant);
        d[288] = char(f.keyId);
        d[289] = keyByte(f.keyText, in);
        break;
    }
    case MultiState: {
        const MultiStateAttr& m = multiState;
        const AddrInfo monitor = m.monitorAddress.counted(MultiStateAttr::wordsOf(m.dataType));
        const AddrInfo write = m.sameAddress ? monitor : m.writeAddress.counted(monitor.nCount);
        d[268] = char(m.sameAddress);
        putI32(r, 272, m.stateCount);
        putI32(r, 276, m.operation);
        putI32(r, 280, m.dataType);
        putBytes(r, 320, in.address(write, 8), 36);
        putBytes(r, 284, in.address(monitor, 8), 36);
        break;
    }
    default:
        break;
    }
}

void SwitchItem::fillMonitorBlock(QByteArray& r, const ControlCompileInput& in) const
{
    const StateMonitorAttr& m = stateMonitor;
    // Only the bit, screen and indicator switches show a monitored state; a
    // word or function switch carries its monitor mode alone.
    if ((m.monitorMode == 1 || m.monitorMode == 2)
        && (mode == Bit || mode == Screen || mode == Indicator)) {
        r[384] = char(m.bitOfWord);
        r[385] = char(m.sameAsOperation);
        putI32(r, 392, m.bitIndex);
        putI32(r, 396, m.dataType);
        putI32(r, 400, m.stateCount);
        putI32(r, 404, m.reservedValue);
        // A word value is read as wide as its data type, whatever count the
        // stored address carries.
        AddrInfo monitor = m.monitorAddress;
        if (m.monitorMode == 2)
            monitor.nCount = StateMonitorAttr::wordsOf(m.dataType);
        putBytes(r, 408, in.address(monitor, 8), 36);
    }
    // A multi-state switch shows its own word: it goes out without a monitor.
    putI32(r, 388, mode == MultiState ? 0 : m.monitorMode);
}

QByteArray SwitchItem::compileRecord(const ControlCompileInput& in) const
{
    if (!checkPictures(
            in, "Switch control state %1 picture does not exist", "开关控件状态%1 图片不存在"))
        return QByteArray();
    const int macro = useMacro ? scriptPosition(macroName, in) : -1;
    QByteArray r(kSize, '\0');
    putBytes(r, 0, head(*this, m_security, ItemIds::KindSwitch, useMacro, macro, in), kHeadSize);
    char* d = r.data();
    d[256] = char(cloudUpload);
    d[257] = char(autoUpload);
    d[258] = char(reservedByte);
    d[259] = char(pressEffect);
    putI16(r, 262, qint16(mode));
    d[264] = char(button3D);
    d[265] = char(transparent);
    // The flicker of the first two states, as far as the item has them. The
    // compile renders a second picture for any setting but 0 and the panel
    // counts it for 1 only, so any other setting goes out as 1.
    const int states = stateCount();
    const int pictures = int(statePictures.size());
    if (states >= 1 && pictures >= 1)
        d[266] = char(statePictures.at(0).flicker != 0);
    if (states >= 2 && pictures >= 2)
        d[267] = char(statePictures.at(1).flicker != 0);
    fillModeBlock(r, in);
    fillMonitorBlock(r, in);
    d[444] = char(sameTextAllLanguages);
    d[445] = char(m_security.bPress);
    qToLittleEndian<quint16>(pressMilliseconds(m_security.nPressTime), d + 446);
    return r;
}
