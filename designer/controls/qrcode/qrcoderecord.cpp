// The QR code's 640-byte record in the control record file.
#include "controls/qrcode/qrcodeitem.h"

#include "items/controlrecord.h"

using namespace ControlRecord;

QByteArray QRcodeItem::compileRecord(const ControlCompileInput& in) const
{
    QByteArray r(kSize, '\0');
    // The words that hold the text, two characters each.
    AddrInfo words = monitorAddr;
    words.nCount = wordsOf(nCharLength);
    const QByteArray address = in.address(words, 8);
    putBytes(r, 0, head(*this, m_security, ItemIds::KindQRcode, false, -1, in), kHeadSize);
    bool ok = false;
    const int typed = sMonitorAddr.toInt(&ok, 10);
    putI32(r, 256, ok ? typed : 0);
    putBytes(r, 260, address, 36);
    // At most 255 bytes and a terminating zero.
    putText(r, 296, sDescription, 256, in, PanelText::Field::QrCodeText);
    putI32(r, 552, qBound(0, nCharLength, kMaxLength));
    r[556] = char(bSwapBytes);
    r[557] = char(nEncoding);
    return r;
}
