// The table's property dialog.
#include "controls/table/tabledlg.h"

#include "controls/common/colourswatch.h"
#include "controls/common/scaledform.h"
#include "controls/table/tableitem.h"
#include "editor/controldialogrunner.h"
#include "editor/formtools.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/shapestyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>

using namespace FormTools;

// The form's texts; those the dialog sets in code are picked by language.
static const FormText ui("TableDlg");

namespace {

// The length of the attribute list the shapes' tools expect.
constexpr int kAttributeCount = 51;

// The name stored on a child shape, by which loadItem() tells the frame and the two kinds of line
// apart.
QString childName(const QGraphicsItem* child)
{
    return child->data(ItemIds::NameKey).toString();
}

} // namespace

// Sets up the window, page and preview scene, then fills the page from the given table. A null
// item or one of another kind is treated as a new table with the defaults.
Table::Table(QGraphicsItem* item, QWidget* parent)
    : ControlPreviewDialog(ItemIds::KindTable, parent)
{
    Frame frame;
    frame.name = "Table";
    frame.size = QSize(600, 500);
    frame.tabs = QRect(10, 10, 580, 440);
    frame.previewBoxName = "groupBox_2";
    frame.previewBox = QRect(280, 10, 285, 390);
    frame.view = QRect(10, 20, 265, 360);
    frame.firstButton = QRect(330, 460, 260, 30);
    frame.buttonBox = true;
    buildFrame(frame);
    setWindowTitle(text("Table", "表格"));
    buildPage();
    previewScene = new QGraphicsScene(this);
    previewView->setScene(previewScene);
    if (auto* source = dynamic_cast<QTableItem*>(item))
        loadItem(source);
    else
        initDefaults();
    // Set only after filling: loadItem() and initDefaults() build the preview once at their end,
    // where live updates would rebuild it for every value they set.
    bLiveUpdate = true;
    ScaledForm::hook(this, previewView);
}

Table::~Table() = default;

// Creates the settings page with its starting values and connects each control to a rebuild of the
// preview. Counts of 4 by 4 and a transparency of 255 are set here and not in initDefaults().
void Table::buildPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TableDlg"));
    // The preview sits on the page, beside the settings.
    previewView->parentWidget()->setParent(page);

    auto* counts = place<QGroupBox>(page, "groupBox", 10, 10, 260, 120);
    label(counts, "label_3", 10, 20, 90, 22, ui("横向个数："));
    rows = place<QSpinBox>(counts, "m_hnumberspin", 110, 20, 130, 22);
    label(counts, "label_4", 10, 52, 90, 22, ui("纵向个数："));
    columns = place<QSpinBox>(counts, "m_Vnumberspin", 110, 52, 130, 22);
    for (QSpinBox* count : { rows, columns }) {
        count->setRange(1, 30);
        count->setValue(4);
    }
    label(counts, "label_5", 10, 84, 90, 22, ui("线条类型："));
    // Wide enough for the longest line type name beside its picture.
    lineType = place<QComboBox>(counts, "m_linetypecmb", 110, 84, 150, 22);
    // The position in this list is the stored line type, 0 for transparent and 1 for solid, so
    // reordering the entries would change the look of saved tables.
    fill(lineType, ui({ "透明线", "实线", "虚线", "短划线", "点划线", "两点划线" }));
    for (int i = 0; i < lineType->count(); ++i)
        lineType->setItemIcon(i, QIcon(ShapeStyle::lineTypeIcon(i)));

    auto* lines = place<QGroupBox>(page, "groupBox_4", 10, 140, 260, 50);
    horizontal = place<QCheckBox>(lines, "m_hcheck", 10, 18, 84, 22);
    horizontal->setText(ui("水平"));
    vertical = place<QCheckBox>(lines, "m_vcheck", 95, 18, 80, 22);
    vertical->setText(ui("垂直"));
    border = place<QCheckBox>(lines, "m_bordercheck", 180, 18, 75, 22);
    border->setText(ui("描边"));

    auto* alpha = place<QGroupBox>(page, "groupBox_5", 10, 200, 260, 60);
    alpha->setTitle(ui("透明度："));
    transparency = place<QSpinBox>(alpha, "m_TransparentspBox", 110, 25, 130, 22);
    transparency->setRange(0, 255);
    transparency->setValue(255);

    auto* colours = place<QGroupBox>(page, "groupBox_3", 10, 270, 260, 130);
    colours->setTitle(ui("填充"));
    label(colours, "label_6", 10, 25, 90, 22, ui("线条颜色："));
    lineColour = place<QPushButton>(colours, "m_linecolorbtn", 110, 25, 60, 22);
    borderLabel = label(colours, "m_borderlable", 10, 60, 90, 22, ui("边 框 色："));
    borderColour = place<QPushButton>(colours, "m_bordercolorbtn", 110, 60, 60, 22);
    label(colours, "label", 10, 95, 90, 22, ui("背 景 色："));
    backColour = place<QPushButton>(colours, "m_backcolorbtn", 110, 95, 60, 22);
    tabWidget->addTab(page, text("Appearance Settings", "外观设置"));

    // The page is filled before it goes live; its builds come after.
    const auto rebuild = [this] {
        if (bLiveUpdate)
            buildPreview();
    };
    connect(rows, &QSpinBox::valueChanged, this, rebuild);
    connect(columns, &QSpinBox::valueChanged, this, rebuild);
    connect(transparency, &QSpinBox::valueChanged, this, rebuild);
    connect(lineType, &QComboBox::currentIndexChanged, this, rebuild);
    // The clicked signal comes from the user alone and not from setChecked(), so code that sets a
    // box has to refresh what depends on it by itself.
    connect(horizontal, &QCheckBox::clicked, this, rebuild);
    connect(vertical, &QCheckBox::clicked, this, rebuild);
    connect(border, &QCheckBox::clicked, this, [this, rebuild] {
        showBorderRow();
        rebuild();
    });
    for (QPushButton* swatch : { lineColour, borderColour, backColour })
        connect(swatch, &QPushButton::clicked, this, [this, swatch, rebuild] {
            // A rebuild follows only when choose() reports a choice.
            if (ColourSwatch::choose(swatch, this))
                rebuild();
        });
}

// The look of a new table: a grey ground with black solid lines, both line directions and the
// border on. The line position lists are left alone, as there is no earlier grid to measure.
void Table::initDefaults()
{
    ColourSwatch::show(backColour, QColor(224, 224, 224));
    ColourSwatch::show(borderColour, Qt::black);
    ColourSwatch::show(lineColour, Qt::black);
    border->setChecked(true);
    lineType->setCurrentIndex(1);
    horizontal->setChecked(true);
    vertical->setChecked(true);
    showBorderRow();
    buildPreview();
}

// Takes over an existing table: a clone for the values the form does not show, the measured grid
// lines so that uneven spacing can be kept, and the settings for the widgets.
void Table::loadItem(QTableItem* source)
{
    // acceptForm() reads the hidden settings from this clone, so it has to last as long as the
    // dialog may be accepted.
    m_edited.reset(dynamic_cast<QTableItem*>(source->Clone()));
    // The line positions of the edited table in scene units: its edges and
    // every line, measured on the shapes' own geometry.
    QRectF edges = source->sceneBoundingRect();
    const auto children = source->childItems();
    // The frame shape's own rectangle, when there is one, replaces the table's bounding rectangle
    // as the outer edges.
    for (QGraphicsItem* child : children) {
        if (childName(child) == QLatin1String("mRect"))
            if (auto* frame = dynamic_cast<QRectItem*>(child))
                edges = frame->mapRectToScene(frame->rect());
    }
    vLinePositions = { edges.left() };
    hLinePositions = { edges.top() };
    for (QGraphicsItem* child : children) {
        auto* line = dynamic_cast<QLineItem*>(child);
        if (!line || line->path().elementCount() == 0)
            continue;
        // One point is enough: a vertical line adds only its x and a horizontal one only its y,
        // both mapped to the scene like the edges. Lines with an empty path were skipped above,
        // since they have no first element to read.
        const QPointF at = line->mapToScene(QPointF(line->path().elementAt(0)));
        if (childName(child).contains(QLatin1String("VLine")))
            vLinePositions << at.x();
        else if (childName(child).contains(QLatin1String("HLine")))
            hLinePositions << at.y();
    }
    // The child order says nothing about position, hence the sort; the far edges are added after
    // it to stay last. Edges at 0 and 100 with lines at 75 and 25 give 0, 25, 75, 100.
    std::sort(vLinePositions.begin(), vLinePositions.end());
    std::sort(hLinePositions.begin(), hLinePositions.end());
    vLinePositions << edges.right();
    hLinePositions << edges.bottom();

    ColourSwatch::show(backColour, source->backColor);
    ColourSwatch::show(borderColour, source->borderColor);
    ColourSwatch::show(lineColour, source->lineColor);
    border->setChecked(source->bBorder);
    // A stored count below 1 is raised to 1, the least the box accepts.
    rows->setValue(qMax<int>(1, source->nHNumber));
    columns->setValue(qMax<int>(1, source->nVNumber));
    horizontal->setChecked(source->bHLine);
    vertical->setChecked(source->bVLine);
    lineType->setCurrentIndex(source->nLineType);
    transparency->setValue(source->nTransparent);
    // Setting the border box in code sends no click, so its colour row is brought in line here.
    showBorderRow();
    buildPreview();
}

// Shows the border colour and its label only while the border is on; the hidden swatch keeps its
// colour.
void Table::showBorderRow()
{
    borderLabel->setVisible(border->isChecked());
    borderColour->setVisible(border->isChecked());
}

// Makes a new table from the widgets each time instead of changing the one on show. Anything set
// on the previous table is lost, which is why acceptForm() adds its data only after its own call.
void Table::buildPreview()
{
    // Clearing the scene deletes the table in it, so the pointer is reset before the new one is
    // made.
    previewScene->clear();
    tableItem = nullptr;
    auto* table = new QTableItem;
    table->nHNumber = qint16(rows->value());
    table->nVNumber = qint16(columns->value());
    table->bBorder = border->isChecked();
    table->bHLine = horizontal->isChecked();
    table->bVLine = vertical->isChecked();
    table->backColor = ColourSwatch::colour(backColour);
    table->borderColor = ColourSwatch::colour(borderColour);
    table->lineColor = ColourSwatch::colour(lineColour);
    // With nothing selected the box gives -1, which is stored as 0, the transparent line.
    table->nLineType = qint16(qMax(0, lineType->currentIndex()));
    table->nTransparent = qint16(transparency->value());
    // For an edited table the lists hold the measured positions, edges included, in ascending
    // order.
    table->buildGrid(vLinePositions, hLinePositions);
    // Keeps the table from being dragged or selected with the mouse in the preview.
    table->setFlag(QGraphicsItem::ItemIsMovable, false);
    table->setFlag(QGraphicsItem::ItemIsSelectable, false);
    previewScene->addItem(table);
    tableItem = table;
}

// Turns the preview into the result: a last rebuild from the form, then the values it does not
// show, from the clone or as defaults, then the data that marks the item as a table.
void Table::acceptForm()
{
    buildPreview();
    if (m_edited) {
        // The dynamic counts are not shown here: an edit keeps them.
        tableItem->bDynamicH = m_edited->bDynamicH;
        tableItem->hNumberAddr = m_edited->hNumberAddr;
        tableItem->bDynamicV = m_edited->bDynamicV;
        tableItem->vNumberAddr = m_edited->vNumberAddr;
        tableItem->setSecurityProperty(m_edited->securityProperty());
        tableItem->setData(ItemIds::NameKey, m_edited->data(ItemIds::NameKey));
    } else {
        // A new table has no clone to copy from, so both count addresses start as defaults.
        tableItem->hNumberAddr.setDefault(true);
        tableItem->vNumberAddr.setDefault(true);
    }
    tableItem->setData(ItemIds::CodeKey, int(ItemIds::RoleTable));
    // The list is filled up to its full length with empty strings, so that every position the
    // shapes' tools expect exists.
    QStringList attributes;
    for (int i = 0; i < kAttributeCount; ++i)
        attributes << QString();
    tableItem->setData(ItemIds::AttributesKey, attributes);
    // The qualified name calls QDialog's own accept() directly and skips any override.
    QDialog::accept();
}

// The shared runner shows the dialog and uses resultItem() to get the finished table from it.
bool runTableDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &Table::resultItem);
}
