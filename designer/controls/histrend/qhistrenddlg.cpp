/*
 * Lets the user edit a trend chart on three tabs and turns the accepted pages into a fresh
 * control. The constructor fills the pages from the given item, or with defaults when it is no
 * trend chart. On OK the value ranges are checked first, then the pages write into the new
 * control, and its children are built last from what they wrote. A failed check leaves the dialog
 * open.
 */
#include "controls/histrend/qhistrenddlg.h"

#include "controls/common/scaledform.h"
#include "controls/histrend/qhistrendattr.h"
#include "controls/trendrecords/histrendaxispage.h"
#include "controls/trendrecords/histrendgenpage.h"
#include "controls/trendrecords/trendchecks.h"
#include "controls/trendrecords/trendframes.h"
#include "editor/controldialogrunner.h"
#include "editor/formtools.h"
#include "items/itemids.h"
#include "items/securitywidget.h"

#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPushButton>
#include <QTabWidget>

using namespace FormTools;

QHisTrendDisplayDlg::QHisTrendDisplayDlg(QGraphicsItem* item, QWidget* parent)
    : ControlPreviewDialog(ItemIds::KindHisTrend, parent)
{
    Frame frame;
    frame.name = "QHisTrendDisplayDlg";
    frame.size = QSize(804, 561);
    frame.tabs = QRect(10, 10, 641, 501);
    frame.previewBox = QRect(660, 10, 134, 141);
    frame.viewName = "graphicsView";
    frame.view = QRect(10, 20, 114, 111);
    frame.firstButton = QRect(540, 520, 251, 30);
    frame.buttonBox = true;
    buildFrame(frame);
    previewView->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));
    setWindowTitle(text("Historical Trend", "历史趋势图"));

    // The two pages are created without a parent; addTab hands them to the tab widget, which then
    // deletes them with the dialog.
    genPage = new QHisTrendDisplayGenDlg;
    axisPage = new QHisTrendDisplayXYDlg;
    security = new SecurityWidget(this);
    tabWidget->addTab(genPage, text("General", "一般"));
    tabWidget->addTab(axisPage, text("X-Y Axis", "XY轴"));
    tabWidget->addTab(security, text("Permission Settings", "权限设置"));
    // Only the show control of the permission block applies to a display.
    security->setTouchEnabled(false);
    security->setTouchVisible(false);
    security->setNoticeVisible(false);
    security->setPressVisible(false);

    // Null for a missing item or one of another type; the pages then get a null pointer instead of
    // settings.
    auto* source = dynamic_cast<QHistrendAttr*>(item);
    // The page may lower the curve count to what the data log holds: it
    // works on a copy, the edited control is only read.
    HisTrendSettings loaded = source ? static_cast<HisTrendSettings&>(*source) : HisTrendSettings();
    genPage->loadItem(source ? &loaded : nullptr);
    axisPage->loadItem(source ? &loaded : nullptr);
    security->loadFromItem(source);

    m_scene = new QGraphicsScene(this);
    previewView->setScene(m_scene);
    // The picture fits inside the view's frame: a larger one brings scroll
    // bars that cover it.
    previewView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    previewView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The shorter view side is 111, so a frame 1 pixel wide leaves 109 for the picture; without a
    // frame the cap of 110 applies.
    const int side
        = qMin(110, qMin(frame.view.width(), frame.view.height()) - 2 * previewView->frameWidth());
    const QPixmap picture(QStringLiteral(":/standardtool/images/trend.svg"));
    // A picture that cannot be loaded leaves the scene empty, and the dialog works without it.
    if (!picture.isNull())
        m_scene->addPixmap(
            picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    ScaledForm::hook(this, previewView);
}

// Defined here because the unique_ptr member needs the full QHistrendAttr type to delete it, and
// the header only declares that class.
QHisTrendDisplayDlg::~QHisTrendDisplayDlg() = default;

void QHisTrendDisplayDlg::acceptForm()
{
    // Replacing the result deletes the control from an earlier OK, so a pointer taken from
    // newItem() must not be kept across another one.
    m_result = std::make_unique<QHistrendAttr>();
    if (!axisPage->checkYRange())
        return;
    // Curves past the count are kept for a later larger count: all are checked.
    for (int i = 0; i < genPage->curves.size(); ++i) {
        const HisTrendCurve& c = genPage->curves.at(i);
        // The curve's position goes along so that the check can tell which curve it concerns.
        if (!TrendChecks::checkMinMax(this, c.displayMin, c.displayMax, i))
            return;
    }
    QHistrendAttr* control = m_result.get();
    genPage->saveItem(control);
    axisPage->saveItem(control);
    // The page must take over its input before record() is read below; when it refuses, the dialog
    // stays open.
    if (!security->save())
        return;
    control->setSecurityProperty(security->record());
    // Runs after both pages have saved, because it draws from the colours, curves and axis they
    // just put into the control.
    TrendFrames::buildHisTrendChart(control, control->backColor, control->bottomColor,
        control->curves, control->curveCount, control->axis);
    QDialog::accept();
}

// The runner gets newItem as a member pointer, through which it can fetch the built control from
// the dialog.
bool runHisTrendDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &QHisTrendDisplayDlg::newItem);
}
