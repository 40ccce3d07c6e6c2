#pragma once

#include "items/qvisableitem.h"

// A control kind that exists only in this folder: everything the designer
// knows of it comes from its one registration (madeupkind_fixture.cpp).
class MadeUpControl : public QVisableItem
{
public:
    static constexpr int kKind = 90;
    static constexpr int kHelpTopic = 321;

    int kindId() const override { return kKind; }
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    QString displayName() const override { return QStringLiteral("MadeUp"); }

    qint32 m_level = 0;

    // What the registered hooks were asked, for the test to look at.
    struct Calls
    {
        int dialogs = 0;
        QGraphicsItem* dialogItem = nullptr;
        int compiles = 0;
        int compileScreen = -1;
        int compileNumber = -1;
    };
    static Calls calls;
};
