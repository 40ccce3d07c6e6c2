/*
 * Builds a finished alarm list from the settings of a dialog, or hands back the edited list when
 * no setting has changed. The constructor takes two clones of the control: a short-lived one fills
 * the pages and gives up its column and row edges, the other stays for comparison. On OK,
 * acceptForm() saves the security page, stores the settings page and passes settings and edges to
 * buildDisplayItem(). The names given to the children there are what initPages() reads back when
 * the list is next edited.
 */
#include "controls/alarmlist/alarmlistdlg.h"

#include "controls/alarmlist/alarmgenpage.h"
#include "controls/alarmlist/alarmlistitem.h"
#include "controls/common/rebuiltcontrol.h"
#include "controls/common/scaledform.h"
#include "editor/controldialogrunner.h"
#include "editor/formtools.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/securitywidget.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPixmap>
#include <QTabWidget>
#include <algorithm>
#include <memory>

using namespace FormTools;

namespace {

// The size of a freshly built list in its own coordinates. The title bar counts as one more row,
// so 9 rows make a height of 25 * 10 = 250.
constexpr double kWidth = 480;
constexpr double kRow = 25;
const QColor kGrey(192, 192, 192);

// Names a shape and moves it into the group; later code finds the child by this name alone. The
// cast is unchecked, so `group` must really be a QItemGroup.
template <typename Shape> Shape* named(Shape* shape, const QString& name, QGraphicsItem* group)
{
    shape->setData(ItemIds::NameKey, name);
    shape->setFlag(QGraphicsItem::ItemIsSelectable, false);
    static_cast<QItemGroup*>(group)->addToGroup(shape);
    return shape;
}

// A cell's extent in whole units. The edges come back from the edited
// control through a scaling, so a width of 160 may read 159.99999: it stays
// 160, or every OK would narrow the cell.
int wholeUnits(double extent)
{
    return int(extent + 1e-6);
}

QLineItem* line(const QPointF& a, const QPointF& b)
{
    QPainterPath path(a);
    path.lineTo(b);
    auto* l = new QLineItem(path, nullptr);
    l->setLineColor(kGrey);
    return l;
}

QSimpleTextItem* cell(const QRectF& r, const QString& text, int size, const QString& font)
{
    auto* t = new QSimpleTextItem(r, text, nullptr);
    t->setFontPixelSize(size);
    t->setFontFamily(font);
    t->setFitSize(false);
    return t;
}

} // namespace

// Any `displayKind` other than 1 is treated as the history list.
AlarmListDlg::AlarmListDlg(QGraphicsItem* item, int displayKind, QWidget* parent)
    : ControlPreviewDialog(displayKind == 1 ? ItemIds::KindAlarm : ItemIds::KindHisAlarm, parent)
    , m_displayKind(displayKind)
{
    Frame frame;
    frame.name = "AlarmListDlg";
    frame.size = QSize(818, 526);
    frame.tabs = QRect(20, 20, 611, 451);
    frame.previewBox = QRect(650, 20, 152, 160);
    frame.viewName = "View";
    frame.view = QRect(10, 20, 131, 131);
    frame.firstButton = QRect(560, 485, 241, 31);
    frame.buttonBox = true;
    buildFrame(frame);
    setWindowTitle(displayKind == 1 ? text("Alarm Display", "报警显示器")
                                    : text("History Alarm Display", "历史报警显示器"));
    m_scene = new QGraphicsScene(this);
    previewView->setScene(m_scene);
    QPixmap picture(QStringLiteral(":/standardtool/images/hisAlarm.png"));
    if (!picture.isNull()) {
        // A square of 110 units at scale factor 1; a factor of 1.5 gives 165 pixels.
        const int side = int(110 * DialogScaler::screenDpiFactor());
        m_scene->addItem(new QGraphicsPixmapItem(
            picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    }
    // Clone() returns null for a control without children, so both pointers can stay null although
    // an item was given; the dialog then opens on the defaults. `clone` dies with the constructor,
    // while m_edited lives as long as the dialog.
    std::unique_ptr<AlarmListItem> clone;
    if (auto* edited = dynamic_cast<AlarmListItem*>(item)) {
        clone.reset(dynamic_cast<AlarmListItem*>(edited->Clone()));
        m_edited.reset(dynamic_cast<AlarmListItem*>(edited->Clone()));
    }
    // Created without a parent; addTab() below makes the tab widget its owner.
    m_page = new QAlarmControlGenDlg;
    m_security = new SecurityWidget(this);
    m_security->setTouchGroupsVisible(false);
    m_security->setPressVisible(false);
    tabWidget->addTab(m_page, text("Basic Settings", "基本设置"));
    tabWidget->addTab(m_security, text("Permission Settings", "权限设置"));
    m_security->setTouchEnabled(displayKind != 1);
    initPages(clone.get());
    ScaledForm::hook(this, previewView);
}

// The dialog keeps ownership of what resultItem() returns, so that pointer must not be used once
// the dialog is gone.
AlarmListDlg::~AlarmListDlg()
{
    delete m_result;
}

// Without a clone both edge lists stay empty, which makes buildDisplayItem() use its default
// layout.
void AlarmListDlg::initPages(AlarmListItem* clone)
{
    if (!clone) {
        m_page->loadFromItem(nullptr);
        m_security->loadFromItem(nullptr);
        return;
    }
    const QRectF r = clone->sceneBoundingRect();
    // Each list starts with the outer edge, takes one entry per divider and ends with the opposite
    // edge. Three columns give 4 column edges; 9 rows with their 9 lines give 11 row edges.
    m_columnEdges = { r.x() };
    m_rowEdges = { r.y() };
    const auto children = clone->childItems();
    for (QGraphicsItem* child : children) {
        const QPointF p = child->scenePos() + child->boundingRect().topLeft();
        const QString name = child->data(ItemIds::NameKey).toString();
        if (name.contains(QLatin1String("VLine")))
            m_columnEdges << p.x();
        if (name.contains(QLatin1String("HLine")))
            m_rowEdges << p.y();
    }
    // The edges are later read in neighbouring pairs as cells, so they must ascend whatever the
    // order of the children.
    std::sort(m_columnEdges.begin(), m_columnEdges.end());
    std::sort(m_rowEdges.begin(), m_rowEdges.end());
    m_columnEdges << r.x() + r.width();
    m_rowEdges << r.y() + r.height();
    m_page->loadFromItem(clone);
    m_security->loadFromItem(clone);
}

// The edges come by value because they are rescaled in place. The caller owns the returned item,
// whose top left corner is at 0, 0.
AlarmListItem* AlarmListDlg::buildDisplayItem(
    int displayKind, const AlarmDisplaySettings& s, QVector<double> X, QVector<double> Y)
{
    AlarmListItem* item = displayKind == 1 ? static_cast<AlarmListItem*>(new AlarmItem)
                                           : static_cast<AlarmListItem*>(new HisAlarmItem);
    // Clamps a stale language index: 7 with three entries picks entry 2. With no entries the index
    // is 0 and the default headings are used instead.
    const int language = qBound(0, s.currentLanguage, qMax(0, int(s.columns.size()) - 1));
    const AlarmColumnTexts e
        = s.columns.isEmpty() ? AlarmLists::defaultColumn(bEnglishUi != 0) : s.columns.at(language);
    // The panel fills the columns date, time, text from the left.
    QStringList headings;
    if (s.showDate)
        headings << e.dateText;
    if (s.showTime)
        headings << e.timeText;
    headings << e.messageText;
    // At least 1, since the message heading is always present, so the division below is defined.
    // The widths come out as 480, 240 or 160.
    const int n = int(headings.size());
    const int w = int(kWidth) / n;
    const int rows = qBound(AlarmLists::kMinRows, s.rowCount, AlarmLists::kMaxRows);
    const double height = kRow * (rows + 1);
    // Both counts must fit and both spans must differ from zero, as they are divisors below.
    // Hiding the date or changing the row count therefore resets columns and rows together.
    const bool reuse = X.size() == n + 1 && Y.size() == rows + 2 && X.last() != X.first()
        && Y.last() != Y.first();
    if (reuse) {
        // Moves the edges to 0 and stretches them to the default size: columns at 100, 200, 400
        // become 0, 160, 480. Origin and span are copied first because the loops overwrite the
        // first and last entries.
        const double x0 = X.first(), xw = X.last() - x0, y0 = Y.first(), yh = Y.last() - y0;
        for (double& x : X)
            x = (x - x0) * kWidth / xw;
        for (double& y : Y)
            y = (y - y0) * height / yh;
    }
    // Children of equal z value stack in the order they are added, so the frame and title bar go
    // in before the texts and lines.
    auto* frame = named(
        new QRectItem(QRectF(0, 0, kWidth, height), nullptr), QStringLiteral("mFramRect"), item);
    frame->setBackColor(s.frameBackColor);
    frame->setLineColor(s.frameColor);
    auto* title
        = named(new QRectItem(QRectF(0, 0, kWidth, reuse ? Y.at(1) - Y.at(0) : kRow), nullptr),
            QStringLiteral("mTitleRect"), item);
    title->setBackColor(s.titleBackColor);
    title->setLineColor(s.frameColor);
    title->setLineType(1);
    for (int i = 0; i < n; ++i) {
        const QRectF r = reuse
            ? QRectF(X.at(i), 0, wholeUnits(X.at(i + 1) - X.at(i)), wholeUnits(Y.at(1) - Y.at(0)))
            : QRectF(i * w, 0, w, kRow);
        // The number is the column's position, not its meaning: with the date hidden, the time is
        // Text0. AlarmListItem::setLanguage() works out the same numbering.
        auto* t = named(
            cell(r, headings.at(i), e.fontSize, e.fontName), QStringLiteral("Text%1").arg(i), item);
        t->setFontColor(s.titleTextColor);
    }
    // HLine0 is the lower edge of the title bar. The last row has no line of its own, its lower
    // edge being the frame.
    for (int j = 0; j < rows; ++j) {
        const double y = reuse ? Y.at(j + 1) : kRow * (j + 1);
        named(line(QPointF(0, y), QPointF(kWidth, y)), QStringLiteral("HLine%1").arg(j), item);
    }
    for (int i = 0; i < n; ++i) {
        const QRectF r = reuse ? QRectF(X.at(i), Y.at(1), wholeUnits(X.at(i + 1) - X.at(i)),
                             wholeUnits(Y.at(2) - Y.at(1)))
                               : QRectF(i * w, kRow, w, kRow);
        named(cell(r, QString(), e.fontSize, AlarmLists::defaultFont()),
            QStringLiteral("DateText%1").arg(i), item);
    }
    // Only inner boundaries get a line, so a list with the message column alone has no VLine.
    for (int i = 1; i < n; ++i) {
        const double x = reuse ? X.at(i) : i * w;
        named(line(QPointF(x, 0), QPointF(x, height)), QStringLiteral("VLine%1").arg(i), item);
    }
    item->settings = s;
    return item;
}

void AlarmListDlg::acceptForm()
{
    // A refused save leaves the dialog open before any setting or result has been touched.
    if (!m_security->save())
        return;
    m_page->storeSettings();
    delete m_result;
    m_result = buildDisplayItem(m_displayKind, m_page->settings, m_columnEdges, m_rowEdges);
    m_result->setSecurityProperty(m_security->record());
    // Built anew at its default size, the list would be laid out otherwise.
    if (m_edited && RebuiltControl::sameSettings(m_result, m_edited.get())) {
        // A second clone is handed out because m_edited and m_result are each deleted by the
        // dialog.
        if (auto* kept = dynamic_cast<AlarmListItem*>(m_edited->Clone())) {
            delete m_result;
            m_result = kept;
        }
    }
    QDialog::accept();
}

namespace {

// Fixes the kind at compile time. result() is declared here because the address of an inherited
// member would have the base class's type, not this one's.
template <int Kind> class KindDialog : public AlarmListDlg
{
public:
    KindDialog(QGraphicsItem* item, QWidget* parent)
        : AlarmListDlg(item, Kind, parent)
    {
    }
    AlarmListItem* result() const { return resultItem(); }
};

} // namespace

bool runAlarmDisplayDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &KindDialog<1>::result);
}

bool runHisAlarmDisplayDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &KindDialog<2>::result);
}
