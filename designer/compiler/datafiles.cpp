/*
 * Turns the alarm, recipe and data collection settings into binary files of fixed layout for the
 * panel. Each compile function fills a zeroed buffer at fixed offsets, with texts going through
 * textField() and addresses through the context, and writes only at its end, so an early return
 * leaves its files unwritten. Problems are reported through the context: fail() marks the whole
 * compile as failed but does not stop the function, which has to return or reset its counts
 * itself. Numbers are stored little-endian.
 */
#include "compiler/datafiles.h"

#include "base/gb2312.h"
#include "compiler/compilecontext.h"
#include "project/alarmmessage.h"
#include "project/systemparameters.h"

#include <QtEndian>
#include <cstring>

namespace {

// Copies without a range check: the caller must have sized the buffer for the offset plus all the
// bytes.
void put(QByteArray& b, int at, const QByteArray& bytes)
{
    memcpy(b.data() + at, bytes.constData(), size_t(bytes.size()));
}

template <typename T> void putLe(QByteArray& b, int at, T v)
{
    qToLittleEndian<T>(v, b.data() + at);
}

void putDouble(QByteArray& b, int at, double v)
{
    // The bits go through an integer so that the byte order is the same on any host.
    quint64 bits = 0;
    memcpy(&bits, &v, sizeof bits);
    putLe<quint64>(b, at, bits);
}

// Text that is no number gives 0 without a message; a caller that wants to warn has to parse the
// text itself.
double number(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

// A message past the bytes its record keeps is cut by textField; the
// compile says so rather than cutting it silently.
void warnLongMessage(CompileContext& ctx, const QString& text, const QString& field)
{
    // Measured in encoded bytes, not characters, because a Chinese character takes two bytes in
    // the panel's code page.
    const qsizetype bytes = Gb2312::panelEncode(text).size();
    if (bytes <= kAlarmMessageBytes)
        return;
    ctx.say(ctx.tr("%1: the message takes %2 bytes, the panel keeps %3; it is cut",
                   "%1：报警消息占用%2字节，下位只保存%3字节，超出部分被截断")
                .arg(field)
                .arg(bytes)
                .arg(kAlarmMessageBytes),
        MSG_WARNING);
}

} // namespace

namespace DataFiles {

// Returns exactly n bytes: panelText() limits the text to n and zeros fill the rest. A text that
// takes all n bytes has no zero behind it.
QByteArray textField(
    const CompileContext& ctx, const QString& text, int n, const PanelText::Site& site)
{
    QByteArray bytes = ctx.panelText(text, n, site);
    bytes.append(QByteArray(n - int(bytes.size()), '\0'));
    return bytes;
}

void compileAlarms(CompileContext& ctx)
{
    const BitAlarmSet& bits = ctx.sys->bitAlarms;
    const CondAlarmSet& conds = ctx.sys->condAlarms;
    QByteArray table(kAlarmParaSize, '\0');
    QByteArray texts;
    int bitCount = bits.nReadLen;
    if (bitCount < 0 || bitCount > kBitAlarmSlots) {
        ctx.fail(ctx.tr("There are %1 bit alarms; the panel holds at most %2",
                        "位报警有%1个，下位最多支持%2个")
                     .arg(bitCount)
                     .arg(kBitAlarmSlots));
        // With the count at 0 the slot offsets stay inside the table, and the condition alarms are
        // still checked and reported in the same compile.
        bitCount = 0;
    }
    const int bitLanguages = qMax(0, bits.nLanCount);
    if (bitCount > 0) {
        // The head of the bit alarm part: the 36-byte address at 8 ends at 44, where the slots
        // begin.
        table[0] = 1;
        table[1] = char(bits.nScanTime & 0xFF);
        table[3] = char(bits.BitAlarmType & 0xFF);
        putLe<quint16>(table, 4, quint16(bitCount));
        put(table, 8, ctx.compileAddress(bits.sReadAddr, 3, 9));
        for (int u = 0; u < bitCount; ++u) {
            for (int m = 0; m < bitLanguages; ++m) {
                // Rows run by alarm, then by language: with 2 languages, alarm 3 in its second
                // language is row 7. A row the project lacks becomes a blank entry, so that the
                // texts after it keep their positions.
                const qsizetype row = qsizetype(u) * bitLanguages + m;
                const BitAlarmRow entry = row < bits.messages.size() ? bits.messages.at(row)
                                                                     : BitAlarmRow { 0, QString() };
                warnLongMessage(ctx, entry.sText,
                    ctx.tr("Bit alarm %1, language %2", "位报警%1，语言%2").arg(u).arg(m + 1));
                const QByteArray message = textField(ctx, entry.sText, kAlarmMessageBytes,
                    { ctx.tr("Bit alarm %1", "位报警%1").arg(u), PanelText::Field::BitAlarmMessage,
                        QString(), m + 1 });
                // The text file takes the message in every language, while the table slot below is
                // filled once, from the first language.
                texts += message;
                if (m != 0)
                    continue;
                // Slots are 76 bytes: alarm 2 starts at 44 + 152 = 196.
                const int at = 44 + 76 * u;
                table[at] = char(entry.bFlag);
                // Signed, because a name that matches no scene gives -1.
                putLe<qint16>(table, at + 2, qint16(ctx.sceneIndex(bits.jumpScreens.value(u))));
                putLe<qint16>(table, at + 4, qint16(ctx.sceneIndex(bits.backScreens.value(u))));
                put(table, at + 24, message);
            }
        }
        // 512 slots of 76 bytes from 44 end exactly here. The slot size, the slot limit and this
        // offset must change together.
        putLe<quint32>(table, 38956, bits.nIsUpLoad ? 1 : 0);
    }
    int condCount = conds.nReadLen;
    if (condCount < 0 || condCount > kCondAlarmSlots) {
        ctx.fail(ctx.tr("There are %1 condition alarms; the panel holds at most %2",
                        "条件报警有%1个，下位最多支持%2个")
                     .arg(condCount)
                     .arg(kCondAlarmSlots));
        condCount = 0;
    }
    const int condLanguages = qMax(0, conds.nLanCount);
    if (condCount > 0) {
        // The condition alarm part follows the four bytes of the bit alarms' upload flag at 38956.
        const int base = 38960;
        table[base] = 1;
        table[base + 1] = char(condCount);
        table[base + 2] = char(conds.nScanTime & 0xFF);
        put(table, base + 8, ctx.compileAddress(conds.sReadAddr, 3, 9));
        for (int d = 0; d < condCount; ++d) {
            for (int m = 0; m < condLanguages; ++m) {
                // Same order as the bit alarms: by alarm, then by language. A missing record still
                // adds four blank texts.
                const qsizetype index = qsizetype(d) * condLanguages + m;
                const CondAlarmRecord record
                    = index < conds.records.size() ? conds.records.at(index) : CondAlarmRecord {};
                for (int j = 0; j < 4; ++j) {
                    const CondAlarmEntry& e = record.entries[j];
                    warnLongMessage(ctx, e.sMessage,
                        ctx.tr("Condition alarm %1, condition %2, language %3",
                               "条件报警%1，条件%2，语言%3")
                            .arg(d)
                            .arg(j + 1)
                            .arg(m + 1));
                    const QByteArray message = textField(ctx, e.sMessage, kAlarmMessageBytes,
                        { ctx.tr("Condition alarm %1, condition %2", "条件报警%1，条件%2")
                                .arg(d)
                                .arg(j + 1),
                            PanelText::Field::ConditionAlarmMessage, QString(), m + 1 });
                    texts += message;
                    if (m != 0)
                        continue;
                    // A record is 20 bytes, left zero here, and four conditions of 64. Alarm 1,
                    // condition index 2 lies at 38960 + 44 + 276 + 20 + 128 = 39428.
                    const int at = base + 44 + 276 * d + 20 + 64 * j;
                    table[at] = char(e.bFlag);
                    table[at + 1] = char(e.nNumber & 0xFF);
                    putDouble(table, at + 4, number(e.sLimit));
                    // Parsed again because number() does not tell a bad text from a real 0. An
                    // empty limit compiles as 0 without a warning, and since only the first
                    // language gets here, a bad limit is said once per condition.
                    bool limitRead = false;
                    e.sLimit.trimmed().toDouble(&limitRead);
                    if (!limitRead && !e.sLimit.trimmed().isEmpty())
                        ctx.say(ctx.tr("Condition alarm %1, condition %2: the limit \"%3\" is no "
                                       "number; it compiles as 0",
                                       "条件报警%1，条件%2：界限“%3”不是数字，编译为0")
                                    .arg(d)
                                    .arg(j + 1)
                                    .arg(e.sLimit),
                            MSG_WARNING);
                    put(table, at + 12, message);
                }
            }
        }
        // 32 records of 276 bytes from base + 44 end at base + 8876, so the flag sits right behind
        // them.
        putLe<quint32>(table, base + 8876, conds.nIsUpLoad ? 1 : 0);
    }
    // Past what the panel reads, an alarm would show another alarm's text.
    if (texts.size() > kAlarmTextsSize) {
        ctx.fail(ctx.tr("The alarm texts take %1 bytes; the panel holds at most %2, please delete "
                        "some alarms or languages",
                        "报警文本占用%1字节，下位最多支持%2字节，请适当删除报警或语言")
                     .arg(texts.size())
                     .arg(kAlarmTextsSize));
        return;
    }
    // Also reached after a rejected alarm count: that part is then empty in both files, and the
    // compile stays failed.
    ctx.write(QStringLiteral("compile/AlarmMuti.dat"), texts, true);
    ctx.write(QStringLiteral("compile/AlarmPara.dat"), table, true);
}

void compileRecipes(CompileContext& ctx)
{
    if (ctx.sys->recipes.isEmpty())
        return;
    // Only the first recipe record is compiled; without one no file is written.
    const RecipeRecord& r = ctx.sys->recipes.first();
    QByteArray file(kRecipeSize, '\0');
    file[0] = char(r.bEnabled);
    file[2] = char(r.nRecipeTotalNum & 0xFF);
    file[3] = char(r.nDataType & 0xFF);
    file[4] = char(r.bWRecipeToPlc);
    file[5] = char(r.bRRecipeFromPlc);
    file[6] = char(r.bRaddrSameWaddr);
    putLe<quint16>(file, 8, quint16(qBound(0, r.nRecipeLen, 0xFFFF)));
    const QString recipe = ctx.tr("Recipe group", "配方组");
    put(file, 10,
        textField(
            ctx, r.sRecipeName, 20, { recipe, PanelText::Field::RecipeGroupName, QString(), 0 }));
    // The two 36-byte addresses fill 32 to 103, directly before the recipe names at 104.
    put(file, 32, ctx.compileAddress(r.writeAddr, 5, 12));
    put(file, 68, ctx.compileAddress(r.readAddr, 5, 12));
    if (r.nRecipeLen > 1024 || r.nRecipeLen < 0) {
        ctx.fail(ctx.tr("recipe length cannot exceed 1024", "配方长度不能超过1024个"));
        return;
    }
    if (r.nRecipeTotalNum > 200 || r.nRecipeTotalNum < 0) {
        ctx.fail(ctx.tr("The total number of recipe cannot exceed 200", "配方总数不能超过200个"));
        return;
    }
    // Checked apart from nRecipeTotalNum, because the length of this list is what bounds the
    // writes below.
    const int recipes = int(r.recipeNames.size());
    if (recipes > 200) {
        ctx.fail(ctx.tr("The total number of recipe cannot exceed 200", "配方总数不能超过200个"));
        return;
    }
    if (recipes > 0) {
        // 200 names of 20 bytes from 104 end at 4104, where the values start; one more name would
        // overlap them.
        for (int i = 0; i < recipes; ++i)
            put(file, 104 + 20 * i,
                textField(ctx, r.recipeNames.at(i), 20,
                    { recipe, PanelText::Field::RecipeName, QString::number(i + 1), 0 }));
        // The first recipe's row sets the element count for all. Shorter rows are filled up with
        // zeros, and values past the count are left out.
        const int elements = r.values.isEmpty() ? 0 : int(r.values.first().size());
        const bool oneWord = r.nDataType == 0 || r.nDataType == 2;
        // Types 0 and 2 take one 16-bit word per value, the others two. 200 recipes of 256
        // two-word elements make 102400 words, just within the limit. The product is formed in 64
        // bits so that it cannot overflow before the test.
        const qint64 words = qint64(recipes) * elements * (oneWord ? 1 : 2);
        if (words > 102400 || elements > 1024) {
            ctx.fail(ctx.tr("The memory of recipe data exceeds the limit of 102400 words. Please "
                            "reduce the recipe data",
                "配方数据内存超过限制102400字，请减少配方数据"));
            return;
        }
        // Values are packed without gaps, recipe after recipe: with 10 one-word elements the
        // second recipe starts at 4124.
        int at = 4104;
        // Values the data type cannot hold compile as 0; said once, with the first.
        int unheld = 0;
        QString firstUnheld;
        for (int i = 0; i < recipes; ++i) {
            const QStringList row = r.values.value(i);
            for (int e = 0; e < elements; ++e) {
                const QString text = row.value(e).trimmed();
                bool ok = false;
                switch (r.nDataType) {
                case 0: {
                    const quint16 v = text.toUShort(&ok);
                    putLe<quint16>(file, at, ok ? v : 0);
                    at += 2;
                    break;
                }
                case 2: {
                    const qint16 v = text.toShort(&ok);
                    putLe<qint16>(file, at, ok ? v : 0);
                    at += 2;
                    break;
                }
                case 4: {
                    const float v = text.toFloat(&ok);
                    // The float's bits are stored unchanged; converting the value to an integer
                    // would drop its fraction.
                    quint32 bits = 0;
                    const float f = ok ? v : 0.0f;
                    memcpy(&bits, &f, sizeof bits);
                    putLe<quint32>(file, at, bits);
                    at += 4;
                    break;
                }
                case 1: {
                    // The dialog admits the whole unsigned range; a signed
                    // text another writer stored keeps its bits.
                    quint32 v = text.toUInt(&ok);
                    // For "-1" toUInt() fails and toInt() succeeds, which stores FF FF FF FF; ok
                    // then tells the outcome of this second try.
                    if (!ok)
                        v = quint32(text.toInt(&ok));
                    putLe<quint32>(file, at, ok ? v : 0);
                    at += 4;
                    break;
                }
                // Any other type is stored as a signed 32-bit number, in step with the two words
                // counted for it above.
                default: {
                    const qint32 v = text.toInt(&ok);
                    putLe<qint32>(file, at, ok ? v : 0);
                    at += 4;
                    break;
                }
                }
                // An empty cell is a plain 0 and is not counted. The counter rises with each bad
                // value, but only the first one is described.
                if (!ok && !text.isEmpty() && unheld++ == 0)
                    firstUnheld = ctx.tr("recipe %1, element %2, \"%3\"", "配方%1，元素%2，“%3”")
                                      .arg(i + 1)
                                      .arg(e + 1)
                                      .arg(text);
            }
        }
        if (unheld > 0)
            ctx.say(ctx.tr("Recipe %1: %2 values do not fit the data type and compile as 0 (the "
                           "first: %3)",
                           "配方%1：%2个数值超出数据类型，编译为0（第一个：%3）")
                        .arg(r.sRecipeName)
                        .arg(unheld)
                        .arg(firstUnheld),
                MSG_WARNING);
        // The names stand behind the largest value block: 4104 + 2 * 102400 = 208904. They stay
        // there however few values there are.
        for (int e = 0; e < elements; ++e)
            put(file, 208904 + 16 * e,
                textField(ctx, r.elementNames.value(e), 16,
                    { recipe, PanelText::Field::RecipeElementName, QString::number(e + 1), 0 }));
    }
    ctx.write(QStringLiteral("compile/Recipe.dat"), file, true);
}

static_assert(
    kCollectSlots == DataLogRecord::kMaxSampleLen, "the data log dialog offers the slots");

void compileDataCollection(CompileContext& ctx)
{
    if (ctx.sys->dataLogs.isEmpty())
        return;
    // As with recipes, only the first record is compiled.
    const DataLogRecord& log = ctx.sys->dataLogs.first();
    QByteArray file(kCollectSize, '\0');
    // Tested before anything is stored, since the count goes into a single byte and also bounds
    // the item slots.
    if (log.nSampleLen < 0 || log.nSampleLen > kCollectSlots) {
        ctx.fail(ctx.tr("The data collection has %1 data items; the panel holds at most %2",
                        "数据采集有%1个数据项，下位最多支持%2个")
                     .arg(log.nSampleLen)
                     .arg(kCollectSlots));
        return;
    }
    file[2] = char(log.nSampleLen);
    file[3] = char(log.nSampleType & 0xFF);
    file[4] = char(log.bFullStop);
    file[5] = char(log.bFullNotic);
    file[6] = char(log.bEnabled);
    putLe<quint16>(file, 12, quint16(log.nTimeInterval));
    putLe<quint16>(file, 14, quint16(log.nTriggerTime));
    putLe<quint16>(file, 16, quint16(log.nFullNoticPercent));
    putLe<quint32>(file, 20, quint32(log.nSampleSize));
    put(file, 32, ctx.compileAddress(log.triggerAddr, 2, 16));
    // Works on a copy so that the project's record keeps its own count; the compiled address
    // carries the number of data items.
    AddrInfo sample = log.sampleAddr;
    sample.nCount = log.nSampleLen;
    put(file, 68, ctx.compileAddress(sample, 2, 16));
    put(file, 104, ctx.compileAddress(log.fullNoticeAddr, 2, 16));
    // 32 item slots of 40 bytes from 140 end at 1420, so the flag follows the last slot.
    putLe<quint32>(file, 1420, log.nIsUpLoad ? 1 : 0);
    if (log.items.isEmpty()) {
        ctx.fail(ctx.tr("The number of data collection data items is 0, compilation failed",
            "数据采集数据项数量为0,编译失败"));
        return;
    }
    // Bounded by both counts: items past nSampleLen are left out, and slots without an item stay
    // zero.
    for (int i = 0; i < log.nSampleLen && i < log.items.size(); ++i) {
        const DataLogItem& item = log.items.at(i);
        // Item index 2 starts at 220. Its 40 bytes are 4 of settings, two 8-byte doubles and the
        // 20-byte name.
        const int at = 140 + 40 * i;
        file[at] = char(item.nDataType & 0xFF);
        file[at + 1] = char(item.nDataLen & 0xFF);
        file[at + 2] = char(item.nDecimals & 0xFF);
        file[at + 3] = char(item.bScale);
        // A scale or offset that is no number compiles as 0 without a message.
        putDouble(file, at + 4, number(item.sScale));
        putDouble(file, at + 12, number(item.sOffset));
        put(file, at + 20,
            textField(ctx, item.sAddrName, 20,
                { ctx.tr("Data collection", "数据采集"), PanelText::Field::DataLogItemName,
                    QString::number(i + 1), 0 }));
    }
    ctx.write(QStringLiteral("compile/Collect.dat"), file, true);
}

} // namespace DataFiles
