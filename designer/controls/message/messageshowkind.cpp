// The message display's one registration.
#include "controls/message/messageshowitem.h"
#include "controls/message/qmessageshow.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"

namespace {

ControlKind messageShowKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindMessageShow;
    kind.englishName = "Message display";
    kind.chineseName = "消息显示器";
    kind.create = [] { return new QMessageShowAttr; };
    kind.propertyDialog = runMessageShowDialog;
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* display = dynamic_cast<QMessageShowAttr*>(item);
        return display ? display->compileRecord(in) : QByteArray();
    };
    kind.scaleFonts = [](QGraphicsItem* item, double scale) {
        if (auto* display = dynamic_cast<QMessageShowAttr*>(item))
            display->scaleFonts(scale);
    };
    kind.helpTopic = ItemIds::KindMessageShow;
    return kind;
}

const bool registered = ControlKinds::add(messageShowKind());

} // namespace
