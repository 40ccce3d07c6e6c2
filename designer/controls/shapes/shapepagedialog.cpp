/*
 * Edits a copy of a shape on a single page and works out at OK whether that copy really changed. A
 * subclass calls assemble() once its page holds the item; this wires the buttons and stores the
 * item's serialized bytes. accept() serializes the item again and compares, and only a difference
 * puts m_code on the copy.
 */
#include "controls/shapes/shapepagedialog.h"

#include "base/dialogscaler.h"
#include "base/helptopic.h"
#include "base/projectstream.h"
#include "controls/shapes/shapedlgsupport.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/itemstream.h"

#include <QDataStream>
#include <QDialogButtonBox>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr QSize kDialogSize(600, 500);

// A null item gives an empty array. The bytes come from the same writer at load and at OK, so any
// property the item stream stores counts as a change.
QByteArray storedBytes(QGraphicsItem* item)
{
    QByteArray bytes;
    if (!item)
        return bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    ItemStream::writeItem(out, item);
    return bytes;
}

} // namespace

ShapePageDialog::ShapePageDialog(QWidget* parent, int code)
    : QDialog(parent)
    , m_code(code)
{
    m_tabWidget = new QTabWidget(this);
    setFixedSize(kDialogSize);
    // Requested without a parent; the layout built in assemble() takes the box into the dialog.
    m_buttons = ShapeDlg::makeButtonBox(nullptr);
}

ShapePageDialog::~ShapePageDialog() = default;

void ShapePageDialog::assemble(QWidget* page, const QString& caption)
{
    m_tabWidget->addTab(page, caption);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &ShapePageDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttons, &QDialogButtonBox::helpRequested, this, &ShapePageDialog::loadHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabWidget);
    layout->addWidget(m_buttons);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);

    m_scaler = std::make_unique<DialogScaler>(m_tabWidget);
    m_scaler->setOptions(0x17f);
    m_scaler->recordWidgets();
    m_designSize = size();
    m_loaded = storedBytes(editedItem());
}

void ShapePageDialog::accept()
{
    // An OK that changed nothing leaves the copy stored as the item.
    QGraphicsItem* item = editedItem();
    // With no item the result is false, so the setData() call below cannot meet a null pointer.
    m_changed = item && storedBytes(item) != m_loaded;
    if (m_changed)
        item->setData(ItemIds::CodeKey, m_code);
    QDialog::accept();
}

void ShapePageDialog::loadHelp()
{
    HelpTopic::open(ControlKinds::helpTopic(m_code));
}

void ShapePageDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ShapeDlg::keepDesignSize(this, m_scaler.get(), m_designSize);
}
