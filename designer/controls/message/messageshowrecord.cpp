// The message display's 640-byte record and its block of message texts.
#include "controls/message/messageshowitem.h"

#include "base/gb2312.h"
#include "items/controlrecord.h"

#include <QtEndian>

using namespace ControlRecord;

// The most states whose texts still fit the block in the given number of languages, capped at
// kMaxStates. The division rounds down, so that many states stay within kMaxBlockBytes. A language
// count below one counts as one, which also keeps the divisor from being zero.
int QMessageShowAttr::maxStates(int languages)
{
    return qMin(kMaxStates, kMaxBlockBytes / (kEntrySize * qMax(1, languages)));
}

// Without compile input the texts go through the plain panel encoder; with it, panelText() also
// gets the language number, counted from 1, and a name for the state.
QByteArray QMessageShowAttr::messageBlock(int projectLanguages, const ControlCompileInput* in) const
{
    const int texts = states.isEmpty() ? 0 : int(states.first().texts.size());
    const int languages = qMin(projectLanguages, texts);
    const int count = int(states.size());
    QByteArray block(kEntrySize * languages * count, '\0');
    for (int l = 0; l < languages; ++l) {
        for (int s = 0; s < count; ++s) {
            if (l >= states.at(s).texts.size())
                continue;
            const MessageStateText& t = states.at(s).texts.at(l);
            // Entries lie language by language, with all states of one language together. With 2
            // languages and 3 states, language 1 state 2 is entry 1 * 3 + 2 = 5, the last of six.
            char* e = block.data() + kEntrySize * (l * count + s);
            // Red goes in the lowest byte, so the little-endian write puts red, green, blue and a
            // zero byte in that order.
            const quint32 colour = quint32(t.textColor.red()) | quint32(t.textColor.green()) << 8
                | quint32(t.textColor.blue()) << 16;
            qToLittleEndian<quint32>(colour, e);
            // Cut on a character boundary; 100 bytes fill the field unterminated.
            const QByteArray bytes = in
                ? in->panelText(t.sText, kTextBytes, PanelText::Field::MessageText, l + 1,
                    in->tr("state %1", "状态%1").arg(s))
                : Gb2312::panelEncode(t.sText, kTextBytes);
            memcpy(e + 4, bytes.constData(), size_t(qMin(int(bytes.size()), kTextBytes)));
        }
    }
    return block;
}

QByteArray QMessageShowAttr::compileRecord(const ControlCompileInput& in) const
{
    // Starts all zero, so bytes that no later line sets stay zero.
    QByteArray r(kSize, '\0');
    // The message display names its macro nowhere: the head runs none.
    putBytes(r, 0, head(*this, m_security, ItemIds::KindMessageShow, false, -1, in), kHeadSize);
    char* d = r.data();
    d[256] = char(b32Bit ? 1 : 0);
    d[257] = char(in.messageDisplayNumber);
    putI16(r, 258, nStateCount);
    putI16(r, 260, nMoveMode);
    putI16(r, 262, nMoveSpeed);
    QRectF box;
    for (QGraphicsItem* child : childItems()) {
        if (child->data(ItemIds::NameKey).toString() == QLatin1String("mText")) {
            box = child->sceneBoundingRect();
            break;
        }
    }
    // Adding 0.5 before the cut rounds to the nearest pixel: 10.6 becomes 11. With no mText child
    // the box is empty and all four values are 0.
    putI32(r, 272, qint16(int(box.x() + 0.5)));
    putI32(r, 276, qint16(int(box.y() + 0.5)));
    putI32(r, 280, qint16(int(box.width() + 0.5)));
    putI32(r, 284, qint16(int(box.height() + 0.5)));
    putBytes(r, 288, in.address(monitorAddr.counted(b32Bit ? 2 : 1), 8), 36);
    if (!states.isEmpty()) {
        // Only state 0 gives the font sizes, one per language.
        const auto& first = states.first().texts;
        for (int l = 0; l < kFontLanguages && l < first.size(); ++l)
            putI32(r, 324 + 4 * l, first.at(l).nFontSize);
    }
    const QByteArray block = messageBlock(in.languageCount, &in);
    // Checked before the block is handed on, so an oversized one is not appended.
    if (block.size() > kMaxBlockBytes) {
        in.error(in.tr("The messages of the message display do not fit in 65535 bytes: "
                       "fewer states or languages",
            "消息显示器的消息超过65535字节：请减少状态或语言"));
        return QByteArray();
    }
    if (in.appendMessageBlock && !in.appendMessageBlock(block)) {
        in.error(in.tr("Writing the message texts failed", "写入消息文本失败"));
        return QByteArray();
    }
    return r;
}
