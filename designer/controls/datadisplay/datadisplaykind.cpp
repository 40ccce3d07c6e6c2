// The data display's registrations: one per form, one class.
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/datadisplay/qvaluedlg.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"

namespace {

ControlKind dataDisplayKind(int code, const char* english, const char* chinese)
{
    ControlKind kind;
    kind.code = code;
    kind.englishName = english;
    kind.chineseName = chinese;
    kind.create = [] { return new DataDisplayItem; };
    kind.propertyDialog = runDataDisplayDialog;
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* display = dynamic_cast<DataDisplayItem*>(item);
        return display ? display->compileRecord(in) : QByteArray();
    };
    kind.scaleFonts = [](QGraphicsItem* item, double scale) {
        if (auto* display = dynamic_cast<DataDisplayItem*>(item))
            display->scaleFonts(scale);
    };
    kind.helpTopic = code;
    return kind;
}

const bool registered
    = ControlKinds::add(dataDisplayKind(ItemIds::KindDataDisplay, "Data display", "数值显示器"))
    && ControlKinds::add(
        dataDisplayKind(ItemIds::KindDataDisplayText, "ASCII display", "ASCII显示器"))
    && ControlKinds::add(
        dataDisplayKind(ItemIds::KindDataDisplayTime, "Date/time display", "日期/时间显示器"));

} // namespace
