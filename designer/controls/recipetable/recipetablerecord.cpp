// The recipe table's 640-byte record in the control record file.
#include "controls/recipetable/recipetableitem.h"

#include "items/controlrecord.h"

using namespace ControlRecord;

namespace {

// Kind of a custom keyboard in the compile's scene list.
constexpr int kKeyboardScene = 2;

// Red goes into the lowest byte: (255, 128, 0) gives 255 + 128 * 256 = 33023. An invalid colour
// becomes 0, the same as black.
qint32 colour(const QColor& c)
{
    return c.isValid() ? c.red() + c.green() * 256 + c.blue() * 65536 : 0;
}

} // namespace

int RecipeTableItem::keyboardWindowIndex(const ControlCompileInput& in) const
{
    // Only the name is compared; the number before the colon is ignored. A name that itself holds
    // a colon makes three parts and is not found.
    const QStringList parts = attr.sKeyboard.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return -1;
    // The result indexes the whole scene list, so scenes of other kinds count too. Past the end of
    // sceneKinds the name alone decides.
    for (int i = 0; i < in.sceneNames.size(); ++i) {
        // A screen or window of the keyboard's name is no keyboard.
        if (i < in.sceneKinds.size() && in.sceneKinds.at(i) != kKeyboardScene)
            continue;
        if (in.sceneNames.at(i) == parts.at(1))
            return i;
    }
    return -1;
}

QByteArray RecipeTableItem::compileRecord(const ControlCompileInput& in) const
{
    // The zero fill gives the gaps between fields, such as 259 and 269 to 271, a defined value.
    QByteArray r(kSize, '\0');
    putBytes(r, 0, head(*this, m_security, ItemIds::KindRecipeTable, false, -1, in), kHeadSize);
    r[256] = attr.bAllowEdit;
    r[257] = attr.bUseCustomKeyboard;
    r[258] = attr.bUseKeyboardPos;
    bool ok = false;
    const uint size = attr.sFontSize.toUInt(&ok, 10);
    putI16(r, 260, qint16(quint16(ok ? size : 0)));
    putI16(r, 262, attr.nKeyboardX);
    putI16(r, 264, attr.nKeyboardY);
    const int keyboard = keyboardWindowIndex(in);
    putI16(r, 266, qint16(keyboard));
    r[268] = attr.nAlign;
    putI32(r, 272, colour(attr.colText));
    putI32(r, 276, colour(attr.colTitleText));
    r[280] = attr.bUseGridColor;
    putI32(r, 284, colour(attr.colTitleBack));
    putI32(r, 288, colour(attr.colBack));
    putI32(r, 292, colour(attr.colGrid));
    // The -1 is already in the record at 266. It is reported only when the cells would really open
    // the keyboard, and the record is returned either way.
    if (attr.bAllowEdit && attr.bUseCustomKeyboard && keyboard < 0)
        in.error(in.tr("%1 Custom keyboard settings error", "%1 自定义键盘设置错误")
                     .arg(in.tr("Recipe Display", "配方显示器")));
    return r;
}
