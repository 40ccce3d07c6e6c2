/*
 * Keeps the per-scene picture totals and the entry list in step while pictures are added, then
 * lays them out as one little-endian file. reset() must run before a book is reused, as addEntry()
 * adds to what is there.
 */
#include "compiler/picturebook.h"

#include "compiler/picturepack.h"

#include <QtEndian>

void PictureBook::reset()
{
    std::fill(std::begin(sheetLength), std::end(sheetLength), 0);
    std::fill(std::begin(controlBytes), std::end(controlBytes), 0);
    std::fill(std::begin(controlCount), std::end(controlCount), 0);
    std::fill(std::begin(pageImageBytes), std::end(pageImageBytes), 0);
    std::fill(std::begin(controlPacked), std::end(controlPacked), 0);
    entries.clear();
}

bool PictureBook::addEntry(int scene, bool jpeg, qint32 packed)
{
    // Tested before anything changes, so a refused picture leaves the totals and the entries
    // untouched.
    if (scene < 0 || scene >= kSlots || entryCount() >= kMaxEntries || packed < 0)
        return false;
    const qint32 stored = qint32(PicturePack::stored32(packed));
    // Byte 0 is the JPEG flag, bytes 4 to 7 the padded length and 8 to 11 the exact one: 100
    // packed bytes give 128 and 100.
    QByteArray e(12, '\0');
    e[0] = jpeg ? 1 : 0;
    qToLittleEndian<qint32>(stored, e.data() + 4);
    qToLittleEndian<qint32>(packed, e.data() + 8);
    entries.append(e);
    controlBytes[scene] += stored;
    controlCount[scene] += 1;
    controlPacked[scene] += packed;
    return true;
}

QByteArray PictureBook::picLenFile() const
{
    // Three tables of 200 four-byte values, at 0, 800 and 1600; the entries follow at 2400.
    QByteArray out(2400, '\0');
    for (int i = 0; i < kSlots; ++i) {
        qToLittleEndian<qint32>(sheetLength[i], out.data() + 4 * i);
        qToLittleEndian<qint32>(controlBytes[i], out.data() + 800 + 4 * i);
        qToLittleEndian<qint32>(controlCount[i], out.data() + 1600 + 4 * i);
    }
    return out + entries;
}

PictureBook::Figures PictureBook::figures(int scene, const QString& unit) const
{
    if (scene < 0 || scene >= kSlots)
        return {};
    return { QString::number(pageImageBytes[scene] / 1024) + unit,
        QString::number(controlPacked[scene] / 1024) + unit };
}
