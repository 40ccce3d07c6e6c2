/*
 * Takes a recipe and its tree node out of the project and puts them back as one undo step. The
 * list is edited through a reference, so it must outlive the command, and m_inList tells whether
 * the list or the command holds the record. A node taken out of the tree waits in m_detached until
 * undo hands it back.
 */
#include "editor/recipecommand.h"

#include <QTreeWidgetItem>

DeleteRecipeCommand::DeleteRecipeCommand(QVector<RecipeRecord>& recipes,
    QTreeWidgetItem* recipesNode, int index, RecipeRecord removed, std::function<void()> modified,
    std::function<void()> refused)
    : m_recipes(recipes)
    , m_node(recipesNode)
    , m_index(index)
    , m_removed(std::move(removed))
    , m_modified(std::move(modified))
    , m_refused(std::move(refused))
    , m_without(int(recipes.size()))
{
}

DeleteRecipeCommand::~DeleteRecipeCommand()
{
    delete m_detached;
}

void DeleteRecipeCommand::undo()
{
    if (m_inList)
        return;
    if (m_recipes.size() > m_without) {
        if (m_refused)
            m_refused();
        return;
    }
    m_inList = true;
    const int at = qBound(0, m_index, int(m_recipes.size()));
    m_recipes.insert(at, m_removed);
    if (m_node) {
        QTreeWidgetItem* node = m_detached;
        m_detached = nullptr;
        // The first undo has no waiting node, because the handler's own removal passed none in.
        if (!node) {
            node = new QTreeWidgetItem(QStringList(m_removed.sRecipeName));
            node->setIcon(0, m_node->icon(0));
        }
        m_node->insertChild(qBound(0, m_index, m_node->childCount()), node);
    }
    if (m_modified)
        m_modified();
}

void DeleteRecipeCommand::redo()
{
    if (m_skipFirstRedo) {
        m_skipFirstRedo = false;
        if (m_modified)
            m_modified();
        return;
    }
    if (!m_inList || m_index < 0 || m_index >= m_recipes.size())
        return;
    m_inList = false;
    // Takes the record as it is now, so edits made since the undo come back with the next one.
    m_removed = m_recipes.takeAt(m_index);
    if (m_node && m_index < m_node->childCount()) {
        delete m_detached;
        m_detached = m_node->takeChild(m_index);
    }
    if (m_modified)
        m_modified();
}
