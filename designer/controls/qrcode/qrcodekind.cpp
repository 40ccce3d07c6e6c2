// The QR code's one registration.
#include "controls/qrcode/qrcodedlg.h"
#include "controls/qrcode/qrcodeitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"

namespace {

// Describes the kind for the shared registry. The lambdas receive a plain QGraphicsItem and cast
// it, so an item of another class is passed over.
ControlKind qrcodeKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindQRcode;
    kind.englishName = "QR code";
    kind.chineseName = "二维码";
    kind.create = [] { return new QRcodeItem; };
    kind.afterProjectLoad = AfterLoad::SetStateZero;
    kind.propertyDialog = runQRcodeDialog;
    kind.keepsTopLeftOnEdit = true;
    // A cancelled dialog leaves the placing mode as it was.
    kind.createCommand.keepsModeOnCancel = true;
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* qr = dynamic_cast<QRcodeItem*>(item);
        // An item of another class yields an empty array in place of a record.
        return qr ? qr->compileRecord(in) : QByteArray();
    };
    // Gallery paths are looked up again here; updatePicturePath leaves pictures of other sources
    // alone.
    kind.retranslatePictures = [](QGraphicsItem* item) {
        if (auto* qr = dynamic_cast<QRcodeItem*>(item))
            qr->updatePicturePath();
    };
    kind.helpTopic = ItemIds::KindQRcode;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_qrcode";
    kind.palette.buttonOrder = 230;
    kind.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/btn_qrcode.svg";
    kind.palette.caption = { "QR Code", "二维码" };
    kind.palette.actionName = "action_qrcode";
    kind.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/qrcode.svg";
    kind.palette.text = { "QR Code", "二维码" };
    kind.palette.menuOrder = 170;
    kind.palette.toolBarOrder = 240;
    return kind;
}

// The constant exists for its initializer, which adds the kind during static initialisation,
// before any code asks for it by hand. qrcodeKind must therefore not rely on objects that are set
// up later, such as the application.
const bool registered = ControlKinds::add(qrcodeKind());

} // namespace
