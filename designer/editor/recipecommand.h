#pragma once

#include "project/systemparameters.h"

#include <QUndoCommand>
#include <functional>

class QTreeWidgetItem;

// Deleting the project's recipe. The handler removes it and pushes this
// command holding the removed record; undo puts that record and its node
// back at their index, redo takes them out again. A project holds one
// recipe: when one has been made since the deletion, undo calls `refused`
// and leaves the list as it is, and the redo after it takes nothing out.
class DeleteRecipeCommand : public QUndoCommand
{
public:
    DeleteRecipeCommand(QVector<RecipeRecord>& recipes, QTreeWidgetItem* recipesNode, int index,
        RecipeRecord removed, std::function<void()> modified, std::function<void()> refused = {});
    ~DeleteRecipeCommand() override;
    void undo() override;
    void redo() override;

private:
    QVector<RecipeRecord>& m_recipes;
    QTreeWidgetItem* m_node;
    int m_index;
    RecipeRecord m_removed;
    QTreeWidgetItem* m_detached = nullptr;
    std::function<void()> m_modified;
    std::function<void()> m_refused;
    // How many recipes the list holds without the removed one.
    int m_without;
    bool m_inList = false;
    bool m_skipFirstRedo = true;
};
