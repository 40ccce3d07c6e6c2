// The wheel selector's record in the project file, the clipboard and keyboard files.
#include "controls/wheelview/wheelviewitem.h"

#include "base/projectstream.h"
#include "items/itemhost.h"
#include "items/streamguard.h"

namespace {

// Far above what any dialog makes: a damaged count is refused before
// anything is built from it.
constexpr qint32 kMaxEntries = 100000;

// The flag goes out as a bool, which takes one byte in the stream. A value such as 2 is stored as
// 1 and comes back as 1.
void putFlag(QDataStream& s, quint8 v)
{
    s << bool(v);
}

quint8 takeFlag(QDataStream& s)
{
    bool v = false;
    s >> v;
    return v ? 1 : 0;
}

} // namespace

// Writes the fields with no names or tags, so their order and widths are the format. load() reads
// the same sequence, and a field added here has to be added there at the same place.
void WheelViewItem::save(QDataStream& s)
{
    // Older formats hold no wheel record. Both directions leave before the base part too, so the
    // stream stays in step.
    if (ProjectStream::formatVersion() <= kLastVersionWithout)
        return;
    QVisableItem::save(s);
    const WheelViewAttr& a = m_wheelview;
    putFlag(s, a.nShowNumber);
    putFlag(s, a.bRoll);
    // The sensitivity travels as a signed byte: 200 is written as -56, and load() casts it back to
    // 200.
    s << qint8(a.nSensitivity) << a.nCurrentNumber << a.nTotalNumber;
    s << a.sWriteAddr << a.writeAddr << a.sMax << a.sMin << a.sCurrent << a.sStep;
    s << a.nFontSize << a.nReserve2 << a.sReserve1 << a.nReserve3 << a.nReserve4 << a.sLowColor;
    putFlag(s, a.bReserve3);
    putFlag(s, a.bReserve4);
    putFlag(s, a.bReserve5);
    putFlag(s, a.bReserve6);
    s << a.sReserve2 << a.nReserve5 << a.nAlpha << a.nReserve6 << a.sBackColor << a.sFrameColor
      << a.sHighColor;
    s << qint32(a.vPictures.size());
    for (const WheelPicture& p : a.vPictures)
        s << p.name << p.sPicPath << p.nPicType << p.nPicIndex;
    s << qint32(m_mapText.size());
    for (auto it = m_mapText.cbegin(); it != m_mapText.cend(); ++it)
        s << it.key() << it.value();
    putFlag(s, a.bReserve1);
    putFlag(s, a.bReserve2);
    putFlag(s, a.bSameLan);
    // The current language comes before the count.
    s << a.nCurLan << a.totalLan << a.nHighFontSize << a.nLowFontSize;
    s << a.sHighPicName << a.sHighPicPath << a.nHighPicType << a.nHighPicIndex;
    ItemHost* host = ItemHost::current();
    // While the host collects pictures, a type 0 picture with a path is handed over along with the
    // record, keyed by that path.
    if (host && host->collectPictures() && a.nHighPicType == 0 && !a.sHighPicPath.isEmpty())
        host->collectedPictures().insert(a.sHighPicPath, ItemHost::libraryPicture(a.sHighPicPath));
}

void WheelViewItem::load(QDataStream& s)
{
    if (ProjectStream::formatVersion() <= kLastVersionWithout)
        return;
    QVisableItem::load(s);
    if (!StreamGuard::ok(s))
        return;
    // Read into a copy: a damaged record leaves the wheel as it was.
    WheelViewAttr a;
    QMap<qint32, QString> texts;
    qint8 sensitivity = 0;
    a.nShowNumber = takeFlag(s);
    a.bRoll = takeFlag(s);
    s >> sensitivity >> a.nCurrentNumber >> a.nTotalNumber;
    a.nSensitivity = quint8(sensitivity);
    s >> a.sWriteAddr >> a.writeAddr >> a.sMax >> a.sMin >> a.sCurrent >> a.sStep;
    s >> a.nFontSize >> a.nReserve2 >> a.sReserve1 >> a.nReserve3 >> a.nReserve4 >> a.sLowColor;
    a.bReserve3 = takeFlag(s);
    a.bReserve4 = takeFlag(s);
    a.bReserve5 = takeFlag(s);
    a.bReserve6 = takeFlag(s);
    s >> a.sReserve2 >> a.nReserve5 >> a.nAlpha >> a.nReserve6 >> a.sBackColor >> a.sFrameColor
        >> a.sHighColor;
    qint32 count = 0;
    if (!StreamGuard::readCount(s, count, kMaxEntries))
        return;
    for (qint32 i = 0; i < count; ++i) {
        WheelPicture p;
        s >> p.name >> p.sPicPath >> p.nPicType >> p.nPicIndex;
        // Stopping at the first broken row keeps a false but permitted count from adding thousands
        // of empty rows.
        if (!StreamGuard::ok(s))
            return;
        a.vPictures.append(p);
    }
    if (!StreamGuard::readCount(s, count, kMaxEntries))
        return;
    for (qint32 i = 0; i < count; ++i) {
        qint32 key = 0;
        QString text;
        s >> key >> text;
        if (!StreamGuard::ok(s))
            return;
        // A key that occurs twice keeps its last text.
        texts.insert(key, text);
    }
    a.bReserve1 = takeFlag(s);
    a.bReserve2 = takeFlag(s);
    a.bSameLan = takeFlag(s);
    s >> a.nCurLan >> a.totalLan >> a.nHighFontSize >> a.nLowFontSize;
    s >> a.sHighPicName >> a.sHighPicPath >> a.nHighPicType >> a.nHighPicIndex;
    if (!StreamGuard::ok(s))
        return;
    // The stored name has to be read to keep the stream in step, but the path then takes its
    // place.
    a.sHighPicName = a.sHighPicPath;
    // Reached only after the last stream check, so both members change together or not at all.
    m_wheelview = a;
    m_mapText = texts;
    ItemHost* host = ItemHost::current();
    if (!host)
        return;
    // A type 0 picture is counted as a use in the project, except during a paste, when neither
    // branch runs for it.
    if (a.nHighPicType == 0 && !host->pasteLoading())
        host->addPictureReference(a.sHighPicPath);
    else if (a.nHighPicType == 1)
        updatePicturePath();
}
