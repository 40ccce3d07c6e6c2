#pragma once

#include "items/drawablebases.h"
#include "items/itemaddressentry.h"
#include "items/itemids.h"
#include "items/itemtexttable.h"
#include "plc/addrinfo.h"

#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QStringList>
#include <QVector>

class QSimpleTextItem;
struct SecurityProperty;

// The composite figure of the designer and the base of every control. Its
// virtual interface is how the scene, the editing commands, the compiler and
// the dialogs talk to any control without knowing its class; the base
// implements each operation for a plain composite figure.
class QItemGroup : public GraphicsItemGroupTelExt
{
public:
    enum { Type = ItemIds::GroupType };

    explicit QItemGroup(QGraphicsItem* parent = nullptr);

    int type() const override { return Type; }
    // The children as they are now; Qt's group keeps the rectangle of the
    // moment they were added.
    QRectF boundingRect() const override { return childrenBoundingRect(); }
    // Call before changing the children's geometry in place.
    void aboutToChangeGeometry() { prepareGeometryChange(); }
    // After a resize has scaled every child: puts right what scaling the
    // children alone leaves wrong.
    virtual void childrenScaled() { }
    // A selected group draws no frame of its own; the editor's handles show it.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Kind number: 100 for a composite figure.
    virtual int kindId() const;
    // Width over height of the picture child's base pixmap, else 1.0.
    double aspectRatio() const override;
    // Deep copy without parent; none for a group without copyable children.
    QGraphicsItem* Clone() override;
    virtual void compile(int screenIndex, int* shared, int position);
    virtual void save(QDataStream& stream);
    // Reads a group record, adding the children to those already there. A
    // damaged record marks the stream; the caller then drops the item.
    virtual void load(QDataStream& stream);
    virtual void setText(const QString& text);
    virtual void setFontSize(int pixels);
    virtual void setFontFamily(const QString& family);
    // Codes 4, 5 and 6 align left, centre and right, vertically centred.
    virtual void setTextAlignment(int code);
    virtual void SetPicture(const QString& name, int source, int alpha, const QColor& colour);
    virtual void setSecurityProperty(const SecurityProperty& record);
    virtual QGraphicsItem* textItem() const;
    virtual QGraphicsItem* pictureItem() const;
    virtual QList<AddrInfo> addressRecords();
    virtual void setAddressRecords(const QList<AddrInfo>& records);
    virtual void setFontBold(bool bold);
    virtual void setFontItalic(bool italic);
    virtual void setFontUnderline(bool underline);
    virtual void setFontColor(const QColor& colour);
    virtual void setLanguage(int language);
    virtual void setLanguageCount(int count);
    // The base passes both on to every child group in its own state.
    virtual void setStateAndLanguage(int state, int language);
    virtual void setState(int state, int language);
    virtual int currentState() const;
    virtual int currentLanguage() const;
    // 1: the item runs no macro (name untouched).
    virtual int scriptReference(QString& name);
    // The control runs its macro (the macro may still be unbuilt or gone).
    virtual bool macroEnabled() const { return false; }
    virtual QString displayName() const;
    virtual QStringList stateNames() const;
    virtual QStringList variableReferences() const;
    virtual void updateDataLog();
    virtual QVector<ItemAddressEntry> addressList();
    // Every address the control keeps, listed or not: the list names those
    // its options use, and an option that is off leaves one out that the
    // record still stores (and may compile). Renaming a connection and the
    // LW number base switch reach them all. Each once; the list's first.
    virtual QList<AddrInfo*> keptAddresses();
    // Appends the addresses `out` does not hold yet.
    static void keepAddresses(QList<AddrInfo*>& out, std::initializer_list<AddrInfo*> addresses);
    virtual ItemTextTable textTable() const;
    virtual void setTableText(int language, int state, const QString& text);
    virtual void setSvgPicture(const QString& name, int kind);
    virtual QString svgPictureName() const;
    virtual QString secondName() const;
    virtual void setSecondName(const QString& name);

    int svgPictureKind() const { return m_svgPictureKind; }
    QString name() const { return data(ItemIds::NameKey).toString(); }

    QGraphicsItem* m_pictureChild = nullptr;
    QGraphicsItem* m_textChild = nullptr;
    QString m_svgPictureName;
    int m_svgPictureKind = 0;
    QString m_secondName;

private:
    QSimpleTextItem* textShape() const;
    void writeSvgChild(QDataStream& stream, QGraphicsItem* child);
    void readSvgChild(QDataStream& stream);
};

Q_DECLARE_METATYPE(QItemGroup*)
