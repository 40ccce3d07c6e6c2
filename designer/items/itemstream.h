#pragma once

#include "items/controlkind.h"

#include <QDataStream>
#include <functional>

class QGraphicsItem;
class QItemGroup;

// The item stream: every item travels as a type code (a shape's type number,
// or a control's or composite figure's kind number) followed by its record.
// Every kind, the shapes included, is known through its registration
// (items/controlkind.h), so this folder needs no control class. An unknown
// code is a read error, never a guess.
class ItemStream
{
public:
    using ControlFactory = std::function<QItemGroup*()>;

    // Registers a control kind that has nothing but its class (a ControlKind
    // with only a factory); a kind's own folder registers its full
    // ControlKind instead. A kind that is already registered keeps its first
    // registration.
    static bool registerKind(int kind, ControlFactory factory);
    static bool isRegistered(int kind);
    // Test hook: forgets a registration.
    static void unregisterKind(int kind);

    // The code an item is written with: its type number for a shape or
    // picture, its kind number for a group or control; -1 for items that
    // have no record (the editor's markers and unknown types).
    static int codeOf(QGraphicsItem* item);
    // Writes the code and the record; false (nothing written) when the item
    // has no record.
    static bool writeItem(QDataStream& stream, QGraphicsItem* item);
    // Reads one code and its record into a new item. On an unknown code or a
    // damaged record the stream is marked corrupt, nothing is kept and the
    // result is null.
    static QGraphicsItem* readItem(QDataStream& stream);
    // Reads the record of a code already read, as the reader knows the code
    // (a group's children know every older code of a kind).
    static QGraphicsItem* readRecord(
        QDataStream& stream, int code, ControlKinds::Reader reader = ControlKinds::Reader::Nested);
    // Writes the record of an item (no code); false when it has none.
    static bool writeRecord(QDataStream& stream, QGraphicsItem* item);
};

// Undoes the picture uses counted while items are read unless commit() is
// called: a stream that turns out damaged leaves the project as it was.
class ItemReadTransaction
{
public:
    ItemReadTransaction();
    ~ItemReadTransaction();
    ItemReadTransaction(const ItemReadTransaction&) = delete;
    ItemReadTransaction& operator=(const ItemReadTransaction&) = delete;
    void commit() { m_committed = true; }

private:
    struct Snapshot;
    Snapshot* m_snapshot = nullptr;
    bool m_committed = false;
};
