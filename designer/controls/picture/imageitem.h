#pragma once

#include "items/qvisableitem.h"

#include <QVector>

struct ControlCompileInput;

// One state of a picture display: a library picture (source 0, or 2 drawn
// alike) or a gallery file (source 1).
struct PictureState
{
    QString displayName; // empty: no picture chosen for the state
    QString picture;
    qint32 source = 0;
    qint16 value = 0;
};

// The picture display (kind 15): one picture, or a picture per state
// switched by time, a bit or the value of a word.
class ImageItem : public QVisableItem
{
public:
    ImageItem() = default;
    ~ImageItem() override;

    int kindId() const override { return ItemIds::KindImage; }
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    QList<AddrInfo> addressRecords() override;
    void setAddressRecords(const QList<AddrInfo>& records) override;
    void setStateAndLanguage(int state, int language) override;
    int currentState() const override { return m_currentState; }
    QString displayName() const override;
    QStringList stateNames() const override;
    QVector<ItemAddressEntry> addressList() override;
    QList<AddrInfo*> keptAddresses() override;

    int getCurrentState() const { return m_currentState; }
    void setCurrentState(int state) { m_currentState = qint16(state); }
    // The gallery pictures again, for the interface language now in force.
    void updateLibraryPictures();
    // The state's picture is nowhere to be found (library name unknown,
    // gallery file missing, unknown source).
    bool pictureMissing(int state) const;
    // Pictures the panel gets: one, or one per state it switches through.
    int panelPictureCount() const { return multiPicture == 0 ? 1 : qMax(1, int(stateCount)); }

    QByteArray compileRecord(const ControlCompileInput& in) const;

    QVector<PictureState> states;
    qint16 multiPicture = 0;
    bool switchEnabled = false;
    qint16 switchMode = 0; // 0 time, 1 bit, 2 word value
    QString monitorText;
    AddrInfo monitorAddress;
    qint16 stateCount = 1;
    qint16 interval = 10; // 100 ms units
    bool reservedFlag = false;
    qint16 reservedValue = 0;

private:
    QGraphicsItem* pictureChild() const;
    void replacePictureChild(QGraphicsItem* made, const QRectF& target);
    void collectPictures() const;

    qint16 m_currentState = 0;
};
