/*
 * Runs a form that edits one curve at a time out of a working list, with the channel combo box
 * choosing which. A change of curve count rebuilds the channel list and shows the first channel; a
 * change of channel puts that curve into the widgets; the widgets' own signals write edits back to
 * the chosen entry. Filling the widgets in code fires those same combo box signals, so loadItem
 * sets the count and channel first and only then replaces the list. Apart from a lowered curve
 * count, nothing reaches the settings until saveItem copies it out.
 */
#include "controls/trendrecords/histrendgenpage.h"

#include "base/dialogscaler.h"
#include "controls/common/colourswatch.h"
#include "controls/common/scaledform.h"
#include "controls/trendrecords/histrendsettings.h"
#include "controls/trendrecords/trendpagetools.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "project/systemparameters.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace FormTools;

// The page's form texts; messages set in code are picked by language.
static const FormText ui("QHisTrendDisplayGenDlg");

namespace {

// Null when there is no host, no system parameters or no data log; the page then has empty data
// source and curve count lists. The pointer leads into the project's own list, so the constructor
// uses it at once and does not keep it.
const DataLogRecord* projectDataLog()
{
    const EditorHost* host = editorHost();
    const SystemParameters* system = host ? host->systemParameters() : nullptr;
    return system && !system->dataLogs.isEmpty() ? &system->dataLogs.first() : nullptr;
}

QPushButton* swatch(QWidget* parent, const char* name, int x, int y)
{
    auto* b = place<QPushButton>(parent, name, x, y, 61, 23);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

QHisTrendDisplayGenDlg::QHisTrendDisplayGenDlg(QWidget* parent, const DataLogRecord* log)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QHisTrendDisplayGenDlg"));
    resize(629, 471);
    if (!log)
        log = projectDataLog();

    auto* channels = place<QGroupBox>(this, "groupBox_in_out", 10, 10, 301, 211);
    channels->setTitle(ui("通道设置"));
    label(channels, "label_5", 15, 30, 91, 23, ui("当前通道："));
    currentChannel = place<QComboBox>(channels, "CB_CurrentValue", 110, 30, 171, 23);
    // A channel must be current before the data items are added below, because the first of them
    // already runs dataSourceChanged, which writes to the current channel's curve.
    currentChannel->addItem(QStringLiteral("1"));
    label(channels, "label_6", 15, 70, 91, 23, ui("数据来源："));
    dataSource = place<QComboBox>(channels, "CB_DataSource", 110, 70, 171, 23);
    // No wider than designed, at the screen's factor.
    dataSource->setMaximumWidth(int(171 * DialogScaler::screenDpiFactor()));
    label(channels, "label_lineStyle", 15, 110, 91, 23, ui("线    型："));
    lineStyle = place<QComboBox>(channels, "CB_lineStyle", 110, 110, 171, 23);
    TrendPageTools::fillLineStyles(lineStyle);
    label(channels, "label_lineStyle_4", 15, 150, 91, 23, ui("颜    色："));
    showColor = swatch(channels, "PB_showColor", 110, 150);

    auto* fillBox = place<QGroupBox>(this, "groupBox", 320, 10, 291, 111);
    fillBox->setTitle(ui("填充"));
    label(fillBox, "label_2", 15, 30, 91, 23, ui("背 景 色："));
    backColor = swatch(fillBox, "BackColor", 110, 30);
    label(fillBox, "label_7", 15, 70, 91, 23, ui("底    色："));
    bottomColor = swatch(fillBox, "BGColor", 110, 70);

    auto* logBox = place<QGroupBox>(this, "groupBox_2", 10, 230, 301, 111);
    label(logBox, "label_23", 15, 30, 101, 23, ui("数据收集："));
    dataLogger = place<QComboBox>(logBox, "DataLagger", 120, 30, 161, 23);
    label(logBox, "label_24", 15, 70, 101, 23, ui("曲线总数："));
    curveCount = place<QComboBox>(logBox, "NumberofCurve", 120, 70, 161, 23);

    auto* range = place<QGroupBox>(this, "groupBox_3", 320, 130, 291, 111);
    range->setTitle(ui("显示范围"));
    label(range, "label_lineStyle_2", 15, 30, 91, 23, ui("最 小 值："));
    minEdit = place<QLineEdit>(range, "LE_Min", 110, 30, 161, 23);
    label(range, "label_lineStyle_3", 15, 70, 91, 23, ui("最 大 值："));
    maxEdit = place<QLineEdit>(range, "LE_Max", 110, 70, 161, 23);

    // Connected before the log is read, so filling the lists runs the slots: the first data item
    // becomes current and names the first curve. The line styles were filled earlier and write
    // nothing.
    connect(dataSource, &QComboBox::currentTextChanged, this,
        &QHisTrendDisplayGenDlg::dataSourceChanged);
    connect(lineStyle, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &QHisTrendDisplayGenDlg::lineStyleChanged);
    connect(maxEdit, &QLineEdit::editingFinished, this, &QHisTrendDisplayGenDlg::maxEdited);
    connect(minEdit, &QLineEdit::editingFinished, this, &QHisTrendDisplayGenDlg::minEdited);
    connect(curveCount, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &QHisTrendDisplayGenDlg::curveCountChanged);
    connect(currentChannel, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &QHisTrendDisplayGenDlg::channelChanged);
    connect(showColor, &QPushButton::clicked, this, [this] {
        QColor chosen;
        // The curve takes the colour only when one was chosen. The two buttons below belong to no
        // curve; saveItem reads their colours back from the swatches.
        if (ColourSwatch::choose(showColor, this, &chosen))
            setCurveColour(chosen);
    });
    for (QPushButton* b : { backColor, bottomColor })
        connect(b, &QPushButton::clicked, this, [this, b] { ColourSwatch::choose(b, this); });

    if (log) {
        dataLogger->addItem(log->sHisdatalogName);
        for (const DataLogItem& item : log->items)
            dataSource->addItem(item.sAddrName);
        m_itemCount = log->items.size();
    }
    // At most eight curves, and no more than there are data items: 3 items offer counts 1 to 3, 20
    // items offer 1 to 8. Without items n is 0 and index -1 selects nothing.
    const int n = qMin(m_itemCount, 8);
    curveCount->clear();
    for (int i = 1; i <= n; ++i)
        curveCount->addItem(QString::number(i));
    curveCount->setCurrentIndex(n - 1);

    // The trend axes' limits: eleven digits and four decimals, written out.
    auto* validator = new QDoubleValidator(-99999999999.9999, 99999999999.9999, 4, this);
    validator->setNotation(QDoubleValidator::StandardNotation);
    // The C locale makes the decimal separator a dot whatever the system's language is.
    validator->setLocale(QLocale::c());
    for (QLineEdit* e : { maxEdit, minEdit }) {
        e->setValidator(validator);
        // Room for the longest number: a sign, eleven digits, the dot and four decimals.
        e->setMaxLength(17);
    }
    ScaledForm::hook(this);
}

void QHisTrendDisplayGenDlg::loadItem(HisTrendSettings* control)
{
    if (!control) {
        ColourSwatch::show(backColor, QColor(240, 240, 240));
        ColourSwatch::show(bottomColor, QColor(255, 255, 0));
        ColourSwatch::show(showColor, QColor(255, 0, 0));
        // If the list already holds a curve, its colour and range replace the red set above.
        // curveCountChanged then lists the channels anew and returns to the first.
        channelChanged(0);
        dataSourceChanged(dataSource->currentText());
        curveCountChanged(curveCount->currentIndex());
        return;
    }
    ColourSwatch::show(backColor, control->backColor);
    ColourSwatch::show(bottomColor, control->bottomColor);
    dataLogger->setCurrentIndex(0);
    int n = control->curveCount;
    // Stored channels count from 1, combo box entries from 0: channel 3 is index 2. A stored 0
    // gives -1, which selects no channel unless it is reset below.
    int channel = control->currentChannel - 1;
    // With 5 curves, channel 4 and a log of 3 items, the control drops to 3 curves and the page
    // opens on channel 1.
    if (m_itemCount < n) {
        control->curveCount = m_itemCount;
        n = m_itemCount;
        channel = 0;
    }
    if (channel >= n)
        channel = 0;
    curveCount->setCurrentIndex(n - 1);
    currentChannel->setCurrentIndex(channel);
    // Replaced only now because the combo boxes above run slots that write to the current curve;
    // those writes still fall on the old list. The call that follows is needed since the widgets
    // so far show the old curves.
    curves = control->curves;
    channelChanged(channel);
}

void QHisTrendDisplayGenDlg::saveItem(HisTrendSettings* control)
{
    if (!control)
        return;
    // A data item that was shown but never changed sent no signal, so the current curve is given
    // its name here.
    dataSourceChanged(dataSource->currentText());
    // A curve whose data item the log does not hold (a new one holds none)
    // shows the first data item: it keeps what it shows.
    const int shown = curveCount->currentText().toInt();
    // Showing the first item for an unknown name rewrites the name only if the combo box changes
    // its index; when it already stands on item 0, no signal comes. Curves past the shown count
    // are not checked but are saved with the list.
    for (int i = 0; i < shown && i < curves.size() && dataSource->count() > 0; ++i) {
        const QString& name = curves.at(i).dataName;
        if (dataSource->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            curves[i].dataName = dataSource->itemText(0);
    }
    control->curves = curves;
    control->backColor = ColourSwatch::colour(backColor);
    control->bottomColor = ColourSwatch::colour(bottomColor);
    // An empty text converts to 0, so a page without data items saves a count of 0.
    control->curveCount = curveCount->currentText().toInt();
    control->dataLogName = dataLogger->currentText();
    control->currentChannel = currentChannel->currentText().toInt();
}

// Lengthens the list with default curves up to the chosen channel, so the slots can write without
// checking its size. The pointer leads into the list and may go stale once that grows or is
// replaced: use it at once. Null when no channel is selected.
HisTrendCurve* QHisTrendDisplayGenDlg::currentCurve()
{
    const int i = currentChannel->currentIndex();
    if (i < 0)
        return nullptr;
    while (curves.size() <= i)
        curves.append(HisTrendCurve());
    return &curves[i];
}

void QHisTrendDisplayGenDlg::channelChanged(int index)
{
    // Clearing the channel list sends index -1, which must leave the widgets alone.
    if (index < 0 || curves.isEmpty())
        return;
    // A copy, because setting the combo boxes below runs slots that write to the current curve
    // while it is still being read. An index past the end shows the first curve.
    const HisTrendCurve curve = curves.value(index, curves.first());
    const int entry
        = dataSource->findText(curve.dataName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    dataSource->setCurrentIndex(entry < 0 ? 0 : entry);
    // setText does not send editingFinished, so the stored range keeps its precision until the
    // user edits it.
    minEdit->setText(TrendPageTools::fourDecimals(curve.displayMin));
    maxEdit->setText(TrendPageTools::fourDecimals(curve.displayMax));
    // With the cursor at the front, a long number shows its sign and leading digits.
    minEdit->setCursorPosition(0);
    maxEdit->setCursorPosition(0);
    ColourSwatch::show(showColor, curve.color);
    // Styles are stored from 1: style 3 is entry 2. lineStyleChanged adds the 1 back.
    lineStyle->setCurrentIndex(curve.lineStyle - 1);
}

void QHisTrendDisplayGenDlg::dataSourceChanged(const QString& name)
{
    if (HisTrendCurve* c = currentCurve())
        c->dataName = name;
}

void QHisTrendDisplayGenDlg::lineStyleChanged(int index)
{
    if (index < 0)
        return;
    if (HisTrendCurve* c = currentCurve())
        c->lineStyle = index + 1;
}

void QHisTrendDisplayGenDlg::maxEdited()
{
    if (HisTrendCurve* c = currentCurve())
        c->displayMax = toNumber(maxEdit->text());
}

void QHisTrendDisplayGenDlg::minEdited()
{
    if (HisTrendCurve* c = currentCurve())
        c->displayMin = toNumber(minEdit->text());
}

void QHisTrendDisplayGenDlg::setCurveColour(const QColor& colour)
{
    ColourSwatch::show(showColor, colour);
    if (HisTrendCurve* c = currentCurve())
        c->color = colour;
}

// Index 2 lists channels 1 to 3; no selection lists one. Lowering the count leaves the extra
// curves in the list, so raising it again brings their settings back.
void QHisTrendDisplayGenDlg::curveCountChanged(int index)
{
    const int n = index < 0 ? 1 : index + 1;
    currentChannel->clear();
    for (int i = 1; i <= n; ++i)
        currentChannel->addItem(QString::number(i));
    while (curves.size() < n)
        curves.append(HisTrendCurve());
    currentChannel->setCurrentIndex(0);
    // The first addItem already made entry 0 current, so setCurrentIndex may send nothing; this
    // shows the first curve now that the list is long enough.
    channelChanged(0);
}
