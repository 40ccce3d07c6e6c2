#pragma once

#include <QVector>

class QTreeWidgetItem;

// The tree node of each scene, by scene index. It grows with the scene list
// instead of having a fixed size, so no index of the list falls outside it.
class SceneNodeTable
{
public:
    // Writing an entry past the end grows the table with empty entries.
    QTreeWidgetItem*& operator[](int index)
    {
        if (index >= m_nodes.size())
            m_nodes.resize(index + 1, nullptr);
        return m_nodes[index];
    }
    QTreeWidgetItem* operator[](int index) const { return at(index); }
    QTreeWidgetItem* at(int index) const
    {
        return index >= 0 && index < m_nodes.size() ? m_nodes.at(index) : nullptr;
    }
    int size() const { return m_nodes.size(); }
    int indexOf(const QTreeWidgetItem* node) const
    {
        return m_nodes.indexOf(const_cast<QTreeWidgetItem*>(node));
    }
    // Entries behind `index` move one place back.
    void insert(int index, QTreeWidgetItem* node)
    {
        if (index > m_nodes.size())
            m_nodes.resize(index, nullptr);
        m_nodes.insert(index, node);
    }
    // Entries behind `index` move one place forward.
    QTreeWidgetItem* take(int index)
    {
        if (index < 0 || index >= m_nodes.size())
            return nullptr;
        return m_nodes.takeAt(index);
    }
    void clear() { m_nodes.clear(); }
    void move(int from, int to)
    {
        if (from >= 0 && from < m_nodes.size() && to >= 0 && to < m_nodes.size())
            m_nodes.move(from, to);
    }

private:
    QVector<QTreeWidgetItem*> m_nodes;
};
