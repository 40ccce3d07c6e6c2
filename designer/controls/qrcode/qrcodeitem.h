#pragma once

#include "controls/common/controlpicture.h"
#include "items/qvisableitem.h"

struct ControlCompileInput;

// What the QR code's dialog edits.
struct QRcodeAttr
{
    QString sMonitorAddr;
    QString sDescription;
    AddrInfo monitorAddr;
    ControlPicture picture;
    quint8 bSwapBytes = 0;
    quint8 nEncoding = 0; // 0 ASCII, 1 GB2312
    qint32 nCharLength = 25;
};

// The QR code (kind 52): the panel encodes the text it reads from words
// starting at the monitor address (two characters a word), or the
// description when they hold none. The editor shows a placeholder picture.
class QRcodeItem : public QVisableItem
{
public:
    // The longest text the record's length field may ask for.
    static constexpr qint32 kMaxLength = 255;
    // The words a text of that length takes, two characters each.
    static int wordsOf(int length) { return (qBound(0, length, kMaxLength) + 1) / 2; }

    QRcodeItem();

    int kindId() const override { return ItemIds::KindQRcode; }
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    void SetPicture(const QString& name, int source, int alpha, const QColor& colour) override;
    QList<AddrInfo> addressRecords() override;
    void setAddressRecords(const QList<AddrInfo>& records) override;
    void setStateAndLanguage(int state, int language) override;
    void setState(int state, int language) override;
    QString displayName() const override;
    QVector<ItemAddressEntry> addressList() override;

    void setAttributes(const QRcodeAttr& a);
    QRcodeAttr attributes() const;
    void buildDefaultChildren();
    void updatePicturePath();

    QByteArray compileRecord(const ControlCompileInput& in) const;

    QString sMonitorAddr;
    QString sDescription;
    AddrInfo monitorAddr;
    ControlPicture picture;
    // What setState shows: the built-in picture after the chosen one failed.
    ControlPicture shownPicture;
    quint8 bSwapBytes = 0;
    quint8 nEncoding = 0;
    qint32 nCharLength = 25;
};

// The built-in picture of a new QR code, and the one shown for a picture
// that cannot be drawn.
QString qrcodeDefaultPicture();
QString qrcodeFallbackPicture();
