// The QR code's one registration.
#include "controls/qrcode/qrcodedlg.h"
#include "controls/qrcode/qrcodeitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"

namespace {

ControlKind qrcodeKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindQRcode;
    kind.englishName = "QR code";
    kind.chineseName = "二维码";
    kind.create = [] { return new QRcodeItem; };
    // The picture child is read back with the control; nothing is redrawn.
    kind.propertyDialog = runQRcodeDialog;
    // A cancelled dialog leaves the placing mode as it was.
    kind.createCommand.keepsModeOnCancel = true;
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* qr = dynamic_cast<QRcodeItem*>(item);
        return qr ? qr->compileRecord(in) : QByteArray();
    };
    kind.retranslatePictures = [](QGraphicsItem* item) {
        if (auto* qr = dynamic_cast<QRcodeItem*>(item))
            qr->updatePicturePath();
    };
    kind.helpTopic = ItemIds::KindQRcode;
    return kind;
}

const bool registered = ControlKinds::add(qrcodeKind());

} // namespace
