#pragma once

#include "app/messagetargets.h"
#include "base/msgtype.h"

#include <QObject>
#include <QPointer>

class ProjectSession;
class QGraphicsItem;
class QMenu;
class QPoint;
class QTableWidget;
class ZudDrawScene;

// The designer's one output list: a single-column table of coloured rows,
// some of which lead to a control of a scene. The window docks the table;
// the commands and the compile write into it.
class MessagePane : public QObject
{
    Q_OBJECT
public:
    explicit MessagePane(const ProjectSession& session, QObject* parent = nullptr);
    ~MessagePane() override;

    // The table, without a parent until the window docks it.
    QTableWidget* table() const { return m_table; }
    // Jump targets of the rows; the finders and use lists borrow the table.
    MessageTargets& targets() { return m_targets; }

    // The pane emptied for a list of results, shown to the user.
    void startList();
    // A plain row at the end; answers its number.
    int appendRow(const QString& text);
    // Makes a row current, which scrolls it into view.
    void selectRow(int row);
    // A red row at `row` whose double click leads to the item of the scene.
    void insertErrorRow(int row, const QString& text, ZudDrawScene* scene, QGraphicsItem* item);
    int rowCount() const;
    // Writes one line from any thread: a worker's line is queued to the pane's.
    void post(const QString& text, MSG_TYPE kind);
    // The context menu while it is open, or null.
    QMenu* contextMenu() const;
    QString rowText(int row) const;

public slots:
    void MessageOut(QString text, MSG_TYPE kind);
    // Appends a row with a jump target; the pane takes over `target`.
    void MessageOutEx(QString text, MSG_TYPE kind, MsgOutPut* target);
    void clearMessage();
    void show_contextmenu(const QPoint& pos);
    void MsgOutputListDoubleClicked(int row, int column);

signals:
    // A list the user asked for was written: the pane should be seen.
    void showRequested();
    // A row was double-clicked: the scene and item it leads to, both null
    // for a row without a (living) target.
    void jumpRequested(ZudDrawScene* scene, QGraphicsItem* item);

private:
    const ProjectSession& m_session;
    QTableWidget* m_table = nullptr;
    MessageTargets m_targets;
    QPointer<QMenu> m_menu;
};
