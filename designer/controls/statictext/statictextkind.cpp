// The static text's one registration.
#include "controls/statictext/statictextitem.h"
#include "controls/statictext/statictexts.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"

namespace {

ControlKind staticTextKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindStaticText;
    kind.englishName = "Static text";
    kind.chineseName = "静态文本";
    kind.create = [] { return new StaticTextItem; };
    kind.propertyDialog = runStaticTextDialog;
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* text = dynamic_cast<StaticTextItem*>(item);
        return text ? text->compileRecord(in) : QByteArray();
    };
    kind.scaleFonts = [](QGraphicsItem* item, double scale) {
        if (auto* text = dynamic_cast<StaticTextItem*>(item))
            text->scaleFonts(scale);
    };
    kind.helpTopic = ItemIds::KindStaticText;
    return kind;
}

const bool registered = ControlKinds::add(staticTextKind());

} // namespace
