#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The picture bookkeeping of one compile: per scene the packed background
// length, the stored length and the number of its control pictures, and one
// 12-byte entry per control picture. It becomes "compile/PicLenPara.dat".
struct PictureBook
{
    static constexpr int kSlots = 200;
    static constexpr int kMaxEntries = 120000;

    qint32 sheetLength[kSlots] = {};
    qint32 controlBytes[kSlots] = {};
    qint32 controlCount[kSlots] = {};
    // Bytes of a scene's control pictures before packing (its page memory).
    qint64 pageImageBytes[kSlots] = {};
    // Bytes of a scene's packed control pictures, without their padding.
    qint64 controlPacked[kSlots] = {};
    QByteArray entries;

    int entryCount() const { return int(entries.size() / 12); }
    void reset();
    // Adds one control picture entry; false when the table is full or the
    // scene has no slot.
    bool addEntry(int scene, bool jpeg, qint32 packed);
    QByteArray picLenFile() const;

    // The status bar's figures of a scene after a compile, in KB (rounded
    // down): its page memory and the packed size of its control pictures.
    // Empty when the scene has no slot.
    struct Figures
    {
        QString pageMemory;
        QString packedSize;
    };
    Figures figures(int scene, const QString& unit) const;
};
