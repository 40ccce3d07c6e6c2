#pragma once

#include <QGraphicsItemGroup>
#include <QStringList>

// The group item every control is built on.
class QItemGroup : public QGraphicsItemGroup
{
public:
    enum { Type = QGraphicsItem::UserType + 23 };

    explicit QItemGroup(QGraphicsItem* parent = nullptr)
        : QGraphicsItemGroup(parent)
    {
    }

    int type() const override { return Type; }

    // Kind number of the control (10 switch, 12 numeric display, ...).
    virtual int kindId() const { return 0; }
    // Shows the texts of a project language.
    virtual void setLanguage(int language) { Q_UNUSED(language); }
    // Shows a state in a language; the base passes it on to child groups.
    virtual void setStateAndLanguage(int state, int language)
    {
        const auto children = childItems();
        for (QGraphicsItem* child : children) {
            if (child->type() == Type)
                static_cast<QItemGroup*>(child)->setStateAndLanguage(state, language);
        }
    }
    // Names of the control's states; their count is its number of states.
    virtual QStringList stateNames() const { return {}; }
};

Q_DECLARE_METATYPE(QItemGroup*)
