// The static text's 640-byte record in the control record file.
#include "controls/statictext/statictextitem.h"

#include "items/controlrecord.h"

using namespace ControlRecord;

QByteArray StaticTextItem::compileRecord(const ControlCompileInput& in)
{
    QByteArray r(kSize, '\0');
    // A static text runs no macro.
    putBytes(r, 0, head(*this, m_security, ItemIds::KindStaticText, false, -1, in), kHeadSize);
    putI16(r, 256, 0);
    // One picture per language follows in the picture file.
    putI16(r, 258, qint16(in.languageCount));
    return r;
}
