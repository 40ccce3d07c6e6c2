#pragma once

#include "items/qvisableitem.h"

struct ControlCompileInput;
struct PicLibInfo;

// The GIF display (kind 34): an animated GIF of the project picture library,
// optionally running only while a control bit is in one state. The editor
// shows one frame; the compile renders every frame the panel model allows.
class QStaticPictureItem : public QVisableItem
{
public:
    explicit QStaticPictureItem(QGraphicsItem* parent = nullptr);

    int kindId() const override { return ItemIds::KindGif; }
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    QList<AddrInfo> addressRecords() override;
    void setAddressRecords(const QList<AddrInfo>& records) override;
    // Shows frame `state`; the frame number is not kept.
    void setStateAndLanguage(int state, int language) override;
    int currentState() const override { return 0; }
    int currentLanguage() const override { return 0; }
    QString displayName() const override;
    QVector<ItemAddressEntry> addressList() override;
    QList<AddrInfo*> keptAddresses() override;

    // The GIF's frame count, cut to the panel model's limit (`limit` <= 0:
    // no limit); kept for the record, and the limit for the frames shown.
    int limitFrameCount(const PicLibInfo& gif, int limit);
    // The GIF holds no gallery picture; the language switch has nothing to do.
    void updateLibraryPictures() { }

    QByteArray compileRecord(const ControlCompileInput& in) const;

    qint32 reservedValue = 0;
    qint16 bitControlled = 0;
    qint16 validState = 0;
    QString controlBitText;
    AddrInfo controlBit;
    QString pictureName;
    quint8 reservedByte = 0;
    qint16 pictureWidth = 0;
    qint16 pictureHeight = 0;
    qint32 frameCount = 0;

private:
    QGraphicsItem* frameChild() const;

    int m_frameLimit = 0;
};
