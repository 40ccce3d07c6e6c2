/*
 * Writes messages into a one-column table and keeps, beside it, a table of jump targets keyed by
 * row number. Plain lines go through MessageOut, directly or by way of post from another thread;
 * MessageOutEx and insertErrorRow also record where a row leads. A double click resolves the row's
 * target and hands it on as a signal, so the pane itself does not touch the scene. Because the row
 * number is the only link between the two tables, emptying one means emptying the other.
 */
#include "app/messagepane.h"

#include "base/dialogscaler.h"
#include "document/projectsession.h"

#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <cmath>

namespace {

// Scales a 20 pixel row by the screen factor and drops the fraction: 1.25 gives 25, 1.33 gives 26.
int rowHeight()
{
    return int(std::trunc(20.0 * DialogScaler::screenDpiFactor()));
}

} // namespace

MessagePane::MessagePane(const ProjectSession& session, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_table(new QTableWidget)
{
    m_table->setObjectName(QStringLiteral("messageTable"));
    m_table->setColumnCount(1);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setVisible(false);
    // One wide column: at Qt's default width every message was cut after a
    // dozen characters until the first compile widened it.
    m_table->setColumnWidth(0, int(std::trunc(2000 * DialogScaler::screenDpiFactor())));
    // Clears the Tab bit alone, so the table leaves the tab order but can still take focus by a
    // click.
    m_table->setFocusPolicy(Qt::FocusPolicy(m_table->focusPolicy() & ~Qt::TabFocus));
    connect(m_table, &QWidget::customContextMenuRequested, this, &MessagePane::show_contextmenu);
    connect(
        m_table, &QTableWidget::cellDoubleClicked, this, &MessagePane::MsgOutputListDoubleClicked);
}

MessagePane::~MessagePane()
{
    // A table that no dock took is the pane's.
    if (m_table && !m_table->parent())
        delete m_table;
}

void MessagePane::MessageOut(QString text, MSG_TYPE kind)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    m_table->setRowHeight(row, rowHeight());
    auto* cell = new QTableWidgetItem(text);
    switch (kind) {
    case MSG_WARNING:
        cell->setForeground(QBrush(QColor(170, 85, 0)));
        break;
    case MSG_ERROR:
        cell->setForeground(QBrush(QColor(255, 0, 0)));
        break;
    default:
        cell->setBackground(QBrush(QColor(255, 255, 255)));
        break;
    }
    // The table takes ownership of the cell here.
    m_table->setItem(row, 0, cell);
    // Selecting the new row scrolls the pane to the newest message.
    m_table->setCurrentCell(row, 0);
}

QMenu* MessagePane::contextMenu() const
{
    return m_menu;
}

void MessagePane::post(const QString& text, MSG_TYPE kind)
{
    // On the pane's own thread this runs at once; from another thread it is queued. The lambda
    // copies the text and kind, so the caller's string may be gone by then.
    QMetaObject::invokeMethod(
        this, [this, text, kind] { MessageOut(text, kind); }, Qt::AutoConnection);
}

void MessagePane::MessageOutEx(QString text, MSG_TYPE kind, MsgOutPut* target)
{
    MessageOut(text, kind);
    // MessageOut has just appended at the end, so the last row is the new one.
    const int row = m_table->rowCount() - 1;
    if (target) {
        // The scene index is turned into a scene now, so a later change in the scene order does
        // not redirect the row.
        m_targets.set(row, m_session.sceneAt(target->nSceneIndex), target->pItem);
        delete target;
    } else {
        // Drops an entry left under the same row number, or this row would jump to another
        // message's item.
        m_targets.remove(row);
    }
}

void MessagePane::clearMessage()
{
    m_table->clearContents();
    m_table->setRowCount(0);
    // Without this, a new row 0 would inherit the jump of the old one.
    m_targets.clear();
}

void MessagePane::startList()
{
    m_targets.clear();
    m_table->setRowCount(0);
    m_table->setColumnCount(1);
    m_table->setColumnWidth(0, int(std::trunc(2000 * DialogScaler::screenDpiFactor())));
    emit showRequested();
}

int MessagePane::appendRow(const QString& text)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    m_table->setRowHeight(row, rowHeight());
    m_table->setItem(row, 0, new QTableWidgetItem(text));
    return row;
}

void MessagePane::selectRow(int row)
{
    m_table->setCurrentCell(row, 0);
}

void MessagePane::insertErrorRow(
    int row, const QString& text, ZudDrawScene* scene, QGraphicsItem* item)
{
    // With 3 rows, a request for row 10 becomes 3 and one for -1 becomes 0.
    row = qBound(0, row, m_table->rowCount());
    m_targets.set(row, scene, item);
    m_table->insertRow(row);
    m_table->setRowHeight(row, rowHeight());
    auto* cell = new QTableWidgetItem(text);
    cell->setForeground(QBrush(QColor(255, 0, 0, 255)));
    m_table->setItem(row, 0, cell);
    m_table->setCurrentCell(row, 0);
}

int MessagePane::rowCount() const
{
    return m_table->rowCount();
}

QString MessagePane::rowText(int row) const
{
    const QTableWidgetItem* cell = m_table->item(row, 0);
    return cell ? cell->text() : QString();
}

void MessagePane::show_contextmenu(const QPoint&)
{
    if (m_table->rowCount() == 0)
        return;
    // A closed menu lives on until the next request deletes it here; the QPointer makes the first
    // delete a harmless delete of null.
    delete m_menu;
    m_menu = new QMenu(m_table);
    // The same text in both interface languages.
    QAction* clear = m_menu->addAction(QStringLiteral("清除"));
    connect(clear, &QAction::triggered, this, &MessagePane::clearMessage);
    m_menu->exec(QCursor::pos());
}

void MessagePane::MsgOutputListDoubleClicked(int row, int column)
{
    if (!m_table->item(row, column))
        return;
    const MessageTargets::Resolved target = m_targets.resolve(row);
    emit jumpRequested(target.scene, target.item);
}
