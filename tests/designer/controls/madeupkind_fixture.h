#pragma once

#include "editor/controlpreviewdialog.h"
#include "items/controlkind.h"
#include "items/qvisableitem.h"

#include <memory>

class QRectBasicItem;

// Control kinds that exist only in this folder: everything the designer
// knows of them comes from their registrations (madeupkind_fixture.cpp).
// One class serves three kinds:
//  - kKind, a plain control the panel draws, with a create command behind
//    a precondition, a dialog with a help topic of its own and fonts;
//  - kLampKind, drawn by the panel only while its show control is on (else
//    it is part of the screen's background);
//  - kShapedKind, whose children are rebuilt for its rectangle.
class MadeUpControl : public QVisableItem
{
public:
    static constexpr int kKind = 90;
    static constexpr int kLampKind = 92;
    static constexpr int kShapedKind = 93;
    static constexpr int kHelpTopic = 321;

    explicit MadeUpControl(int kind = kKind);
    // A control of the kind with its frame, a rectangle of the size at (0, 0).
    static MadeUpControl* make(int kind, const QSizeF& size);

    int kindId() const override { return m_kind; }
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    QString displayName() const override { return QStringLiteral("MadeUp"); }
    // The macro it runs, when it has one.
    bool macroEnabled() const override { return !m_macro.isEmpty(); }
    int scriptReference(QString& name) override
    {
        name = m_macro;
        return m_macro.isEmpty() ? 1 : 0;
    }
    // Its frame child, or null.
    QRectBasicItem* frame() const;

    int m_kind;
    qint32 m_level = 0;
    qint32 m_fontSize = 20;
    QString m_macro;

    // What the registered hooks were asked, for the test to look at.
    struct Calls
    {
        int dialogs = 0;
        QGraphicsItem* dialogItem = nullptr;
        int compiles = 0;
        int compileScreen = -1;
        int compileNumber = -1;
        int preconditions = 0;
        int builds = 0;
        QRectF built;
        QList<QGraphicsItem*> retranslated;
    };
    static Calls calls;
    // What the create command's precondition answers.
    static bool createAllowed;
};

// The made-up kinds' property dialog: the frame of every control dialog.
// OK sets the level to 7 on a new control of the edited one's kind.
class MadeUpDialog : public ControlPreviewDialog
{
public:
    // `kind`: the kind of the control the dialog makes.
    MadeUpDialog(QGraphicsItem* item, int kind, QWidget* parent);
    ~MadeUpDialog() override;
    MadeUpControl* result() const { return m_result.get(); }

protected:
    void acceptForm() override;

private:
    int m_kind;
    std::unique_ptr<MadeUpControl> m_result;
};
