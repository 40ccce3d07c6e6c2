/*
 * Rescales the pixel size of a control's text by dividing it by a scale and passing the truncated
 * result through the caller's fit; both entry points share one helper.
 */
#include "items/fontsizes.h"

#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "items/qsimpletextitem.h"

namespace FontSizes {

namespace {

void scaleText(QGraphicsItem* item, double scale, const Fit& fit)
{
    // Writing !(scale > 0) also turns away NaN, and the type check is what makes the static_cast
    // below valid.
    if (!item || item->type() != ItemIds::SimpleTextType || !(scale > 0))
        return;
    auto* text = static_cast<QSimpleTextItem*>(item);
    text->setFontPixelSize(fit(int(text->fontPixelSize() / scale)));
}

} // namespace

void scaleTextItem(QItemGroup* control, double scale, const Fit& fit)
{
    if (control)
        scaleText(control->textItem(), scale, fit);
}

void scaleTextChildren(QItemGroup* control, double scale, const Fit& fit)
{
    if (!control)
        return;
    const auto children = control->childItems();
    for (QGraphicsItem* child : children)
        scaleText(child, scale, fit);
}

} // namespace FontSizes
