// The multi-function button's 640-byte record in the control record file.
#include "controls/mfbtn/mfbtnitem.h"

#include "items/controlrecord.h"

#include <QtEndian>

using namespace ControlRecord;

namespace {

// Byte 633: any layout other than 0 and 1 gives the count at byte 636.
constexpr char kCountedLayout = 2;

} // namespace

int MfBtnItem::picturesPerLanguage() const
{
    const int normal = 1 + (flickers(0) ? 1 : 0);
    return showsPressedLook() ? normal + 1 + (flickers(1) ? 1 : 0) : normal;
}

QByteArray MfBtnItem::compileRecord(const ControlCompileInput& in) const
{
    if (!checkPictures(
            in, "Multi state button state%1 picture does not exist", "多状态按钮状态%1图片不存在"))
        return QByteArray();
    // The button's own words for a macro that is gone or not compiled, in
    // Chinese in both interface languages.
    const QString missing = QString::fromUtf8("开关使用的宏") + macroName
        + QString::fromUtf8("方法") + macroEntry + QString::fromUtf8("被删掉");
    const int macro = useMacro ? macroIndex(macroName, macroEntry, in, missing) : -1;
    QByteArray r(kSize, '\0');
    putBytes(r, 0, head(*this, m_security, ItemIds::KindMfBtn, useMacro, macro, in), kHeadSize);
    char* d = r.data();
    const int count = qMin(int(operations.size()), kMaxOperations);
    d[256] = char(button3D);
    d[257] = char(transparent);
    d[258] = char(pressEffect);
    d[259] = char(count);
    d[261] = char(sameTextAllLanguages);
    if (!statePictures.isEmpty())
        d[262] = char(statePictures.first().flicker);
    // The panel takes one or two pictures per language from byte 262 alone
    // unless byte 633 names another layout; a pressed look needs the count
    // spelled out at 636.
    const int pictures = picturesPerLanguage();
    if (pictures != (d[262] == 1 ? 2 : 1)) {
        d[633] = kCountedLayout;
        d[636] = char(pictures);
    }
    for (int i = 0; i < count; ++i) {
        const MfBtnOperation& op = operations[i];
        const int e = 264 + 52 * i;
        switch (op.kind) {
        case MfBtnOperation::Coil: {
            const bool toggle = op.coilAction == 3;
            d[e] = 1;
            d[e + 4] = char(op.coilAction - 1);
            d[e + 5] = char(op.autoUpload);
            putBytes(r, e + 8, in.address(op.bitAddress, toggle ? 8 : 1), 36);
            d[e + 8 + 5] = char(toggle ? 1 : 0);
            break;
        }
        case MfBtnOperation::Word:
            d[e] = 2;
            d[e + 4] = char(op.wordAction - 1);
            d[e + 5] = char(op.dataType - 1);
            d[e + 6] = char(op.autoUpload);
            putF64(r, e + 8, op.value);
            putBytes(r, e + 16,
                in.address(op.wordAddress.counted(MfBtnOperation::wordsOf(op.dataType)), 1), 36);
            d[e + 16 + 5] = 1;
            break;
        case MfBtnOperation::Screen: {
            d[e] = 3;
            d[e + 4] = char(op.screenAction - 1);
            // The compile reports a target that is not there (sceneReferences).
            putI32(r, e + 8, qMax(0, in.sceneIndex(op.screenName)));
            break;
        }
        default:
            break;
        }
    }
    d[628] = char(m_security.bPress);
    qToLittleEndian<quint16>(pressMilliseconds(m_security.nPressTime), d + 630);
    return r;
}
