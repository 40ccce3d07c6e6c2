// The drop-down list's 640-byte record in the control record file.
#include "controls/dropdown/dropdownitem.h"

#include "items/controlrecord.h"

#include <QtEndian>

using namespace ControlRecord;

namespace {

// The entry's value; a text that is no number is 0.
float entryValue(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? float(v) : 0.0f;
}

} // namespace

QByteArray DropDownListItem::compileRecord(const ControlCompileInput& in) const
{
    const int macro
        = attr.bUseMacro ? macroIndex(attr.sMacroName, QStringLiteral("Macro_Entry"), in) : -1;
    QByteArray r(kSize, '\0');
    putBytes(r, 0, head(*this, m_security, ItemIds::KindDropDownList, attr.bUseMacro, macro, in),
        kHeadSize);
    char* d = r.data();
    d[256] = char(attr.nDataType);
    putBytes(r, 260,
        in.address(
            attr.addrWord.counted(DropDownListAttr::isDoubleWord(attr.nDataType) ? 2 : 1), 8),
        36);
    putI32(r, 296, attr.nStatusCount);
    // The panel takes the text colour first, then the background.
    putColour(r, 300, attr.colorText);
    putColour(r, 304, attr.colorBack);
    putI32(r, 308, attr.style().nFontSize);
    putI16(r, 312, attr.style().nAlign);
    const int n = qMin(int(attr.entries.size()), kRecordEntries);
    for (int i = 0; i < n; ++i) {
        const DropDownEntry& e = attr.entries.at(i);
        qToLittleEndian<float>(entryValue(e.sData), d + 316 + 4 * i);
        putText(r, 380 + 16 * i, e.sItemTexts.value(0), 16, in, PanelText::Field::DropDownItem, 1,
            QString::number(i + 1));
    }
    putI16(r, 636, attr.nDirection);
    return r;
}
