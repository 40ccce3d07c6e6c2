#include "cataloguegrammar.h"

#include "addrstrutil.h"

#include <algorithm>

#include <QFile>
#include <QXmlStreamReader>

namespace {

// The letters the panel's reply distribution counts as bit areas and as word
// areas, in the order they are handed out.
constexpr char kBitLetters[] = "012CEFHIJKLMSTUVXYopqr";
constexpr char kWordLetters[] = "ADGNOPQRabcdefghijklmnstvwxyz";
constexpr int64_t kDefaultEnd = 65536;

int radixOf(const QString& text)
{
    if (text == QLatin1String("O"))
        return 8;
    if (text == QLatin1String("H"))
        return 16;
    return 10;
}

bool readNumber(const QString& text, int radix, int64_t* value)
{
    const std::string t = text.trimmed().toStdString();
    if (addrStrUtil::isBlank(t) || t[0] == '-' || t[0] == '+')
        return false;
    bool ok = false;
    const int v = addrStrUtil::strToInt(t, &ok, radix);
    if (!ok || v < 0 || v == INT32_MAX)
        return false;
    *value = v;
    return true;
}

// Applies "low~high" (or "low-high") to the area; false leaves it alone.
bool applyRange(const QString& range, AreaSpec* area)
{
    int sep = range.indexOf(QLatin1Char('~'));
    if (sep < 0)
        sep = range.indexOf(QLatin1Char('-'), 1);
    if (sep < 0)
        return false;
    const QString low = range.left(sep).trimmed();
    const QString high = range.mid(sep + 1).trimmed();
    if (high.contains(QLatin1Char('.'))) {
        // word.bit: the highest bit number gives the bits to a word.
        const int radix = area->radix;
        int64_t lowWord = 0;
        int64_t lowPart = 0;
        int64_t highWord = 0;
        int64_t highPart = 0;
        const QString highPartText = high.section(QLatin1Char('.'), 1);
        if (!readNumber(low.section(QLatin1Char('.'), 0, 0), radix, &lowWord)
            || !readNumber(low.section(QLatin1Char('.'), 1), radix, &lowPart)
            || !readNumber(high.section(QLatin1Char('.'), 0, 0), radix, &highWord)
            || !readNumber(highPartText, radix, &highPart) || highPart < 1 || highPart > 63
            || lowPart > highPart)
            return false;
        area->twoPart.multiplier = int(highPart + 1);
        area->twoPart.partMax = int(highPart);
        area->twoPart.partMaxDigits = int(highPartText.trimmed().size());
        area->twoPart.wordMax = highWord;
        area->twoPart.radix = radix;
        area->twoPart.padCopies = radix == 10 && highPart >= 10;
        area->lowest = lowWord * (highPart + 1) + lowPart;
        area->end = highWord * (highPart + 1) + highPart + 1;
        area->copyLow = area->lowest;
        area->copyHigh = area->end - 1;
        area->copyEnd = area->end;
        return area->lowest < area->end && area->end <= INT32_MAX;
    }
    int64_t first = 0;
    int64_t last = 0;
    if (!readNumber(low, area->radix, &first) || !readNumber(high, area->radix, &last)
        || first > last)
        return false;
    area->lowest = first;
    area->end = last + 1;
    area->copyLow = first;
    area->copyHigh = last;
    area->copyEnd = last + 1;
    return true;
}

QStringList splitList(const QString& text)
{
    return text.split(QLatin1Char(','));
}

} // namespace

ModelSpec grammarFromLists(const DriverAddrLists& lists)
{
    ModelSpec spec;
    spec.limitCap = 256;
    int bitAreas = 0;
    int wordAreas = 0;
    for (int i = 0; i < lists.all.size(); ++i) {
        const QString& name = lists.all.at(i);
        const QByteArray name8 = name.toUtf8();
        const bool bit = lists.bits.contains(name);
        int& taken = bit ? bitAreas : wordAreas;
        const char* letters = bit ? kBitLetters : kWordLetters;
        const int available = int(bit ? sizeof kBitLetters : sizeof kWordLetters) - 1;
        const char letter = taken < available ? letters[taken] : 0;
        ++taken;
        AreaSpec area = plainArea(
            name8.constData(), letter, bit, radixOf(lists.radix.value(i)), 0, kDefaultEnd);
        if (!applyRange(lists.ranges.value(i), &area))
            area = plainArea(name8.constData(), letter, bit, area.radix, 0, kDefaultEnd);
        // Bit blocks count bytes: the panel reads a bit block of n units as
        // n units of 8 bits, or of 16 for some protocols, which covers them too.
        const bool bitBlocks = bit || area.twoPart.multiplier != 0;
        area.unitSize = bitBlocks ? 8 : 1;
        area.perAddressSingle = bitBlocks;
        area.dword = lists.dwords.contains(name);
        // Listed as bits and as words: a timer's contact and its value.
        area.eitherKind = bit && lists.words.contains(name);
        // An area of double words only is read in pairs; one that also holds
        // words is read word by word as its requests count them.
        if (area.dword && !lists.words.contains(name)) {
            area.blockMax = BlockMax::HalfLimit;
            area.blockIn = BlockIn::HalveRoundedUp;
            area.blockOut = BlockOut::DoubleCount;
        }
        spec.areas.push_back(area);
    }
    // An area named as another one followed by digits ("CN32" beside "CN"):
    // a whole text that the longer name does not read, such as "CN32" alone,
    // is the shorter one's number.
    for (int longer = 0; longer < lists.all.size() && spec.splitFallbackFrom < 0; ++longer) {
        for (int shorter = 0; shorter < lists.all.size(); ++shorter) {
            const QString& a = lists.all.at(shorter);
            const QString& b = lists.all.at(longer);
            if (a.isEmpty() || b.size() <= a.size() || !b.startsWith(a))
                continue;
            const QString digits = b.mid(a.size());
            if (std::all_of(digits.begin(), digits.end(),
                    [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); })) {
                spec.splitFallbackFrom = longer;
                spec.splitFallbackTo = shorter;
                break;
            }
        }
    }
    return spec;
}

bool readDriverAddrLists(const QString& path, DriverAddrLists* lists)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("PLC"))
            continue;
        DriverAddrLists read;
        while (!xml.atEnd() && !xml.hasError()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("PLC"))
                break;
            if (token != QXmlStreamReader::StartElement)
                continue;
            QStringList* target = nullptr;
            const auto name = xml.name();
            if (name == QLatin1String("ALL_ADDR_REG"))
                target = &read.all;
            else if (name == QLatin1String("BIT_ADDR_REG"))
                target = &read.bits;
            else if (name == QLatin1String("WORT_ADDR_REG"))
                target = &read.words;
            else if (name == QLatin1String("DWORT_ADDR_REG"))
                target = &read.dwords;
            else if (name == QLatin1String("ALL_ADDR_RADIX"))
                target = &read.radix;
            else if (name == QLatin1String("ADDR_RANGE"))
                target = &read.ranges;
            if (target && xml.readNext() == QXmlStreamReader::Characters)
                *target = splitList(xml.text().toString());
        }
        *lists = read;
        return true;
    }
    return false;
}
