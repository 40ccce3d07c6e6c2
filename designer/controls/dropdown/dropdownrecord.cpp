// The drop-down list's 640-byte record in the control record file.
#include "controls/dropdown/dropdownitem.h"

#include "base/gb2312.h"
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
        putText(r, 380 + 16 * i, e.text(0), 16, in, PanelText::Field::DropDownItem, 1,
            QString::number(i + 1));
    }
    putI16(r, 636, attr.nDirection);
    const QByteArray further = languageBlock(in.recordNumber, in);
    if (!further.isEmpty() && in.appendListTexts && !in.appendListTexts(further)) {
        in.error(in.tr("Writing the list texts failed", "写入下拉框文本失败"));
        return QByteArray();
    }
    return r;
}

// "compile/SimListMessage.dat" holds one block per list with texts of its
// own in a language after the first: u32 the list's record number in the
// control file, u16 the languages that follow the first (the project's
// less one), u16 the entries (as the record's 296, at most 16), then a
// 16-byte text per language and entry, language by language, each as the
// record's texts are. An entry without a text of its own in a language has
// the first language's there.
QByteArray DropDownListItem::languageBlock(int recordNumber, const ControlCompileInput& in) const
{
    const int languages = in.languageCount - 1;
    const int n = qMin(qMin(int(attr.entries.size()), int(attr.nStatusCount)), kRecordEntries);
    bool own = false;
    for (int l = 1; l <= languages; ++l)
        for (int i = 0; i < n; ++i)
            own = own || attr.entries.at(i).hasOwnText(l);
    if (languages <= 0 || n <= 0 || !own)
        return QByteArray();
    QByteArray b(8 + 16 * languages * n, '\0');
    qToLittleEndian<quint32>(quint32(recordNumber), b.data());
    qToLittleEndian<quint16>(quint16(languages), b.data() + 4);
    qToLittleEndian<quint16>(quint16(n), b.data() + 6);
    for (int l = 1; l <= languages; ++l) {
        for (int i = 0; i < n; ++i) {
            const DropDownEntry& e = attr.entries.at(i);
            const int at = 8 + 16 * ((l - 1) * n + i);
            // The first language's text was said of at the record.
            if (!e.hasOwnText(l)) {
                putBytes(b, at, Gb2312::panelEncode(e.text(0), 15), 16);
                continue;
            }
            putText(b, at, e.text(l), 16, in, PanelText::Field::DropDownItem, l + 1,
                QString::number(i + 1));
        }
    }
    return b;
}
