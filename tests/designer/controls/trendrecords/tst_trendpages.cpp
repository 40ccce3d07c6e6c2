// The trend family's dialog pages: the channel page and the axis page of the
// trend chart and X-Y curve, and the general and axis pages of the history
// trend. Loading, saving, the visibility rules and the range field rules.
#include "base/prompter.h"
#include "controls/common/colourswatch.h"
#include "controls/trendchart/qtrendattr.h"
#include "controls/trendrecords/histrendaxispage.h"
#include "controls/trendrecords/histrendgenpage.h"
#include "controls/trendrecords/histrendsettings.h"
#include "controls/trendrecords/trendaxispage.h"
#include "controls/trendrecords/trendgenpage.h"
#include "controls/trendrecords/trendpagetools.h"
#include "project/systemparameters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QtTest>

namespace {

// Items are named from 1, so logWith(3) holds item1, item2 and item3. The tests below rely on
// that: list index i shows item(i + 1).
DataLogRecord logWith(int items)
{
    DataLogRecord log;
    log.sHisdatalogName = QStringLiteral("Log A");
    for (int i = 0; i < items; ++i) {
        DataLogItem item;
        item.sAddrName = QStringLiteral("item%1").arg(i + 1);
        log.items.append(item);
    }
    return log;
}

// Returns the texts in list order, so one comparison against a QStringList checks the count, the
// order and the wording together.
QStringList entries(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

// Finishes an edit as leaving the field does.
void enter(QLineEdit* edit, const QString& text)
{
    // setText does not emit editingFinished, so the signal is sent by hand; without it the page's
    // slot would not hear of the new text. Sending it this way also gets past a validator, which
    // would hold the signal back for unacceptable typed text.
    edit->setText(text);
    emit edit->editingFinished();
}

} // namespace

// Each test builds its own pages and records as locals, so the tests do not depend on their order.
// What they can leave behind is the Prompter's handler, which cleanup removes. A slot ending in
// _data feeds its rows to the slot of the same name without the ending.
class TestTrendPages : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function and every data row, also after a failed one. The box handlers
    // installed below capture locals of their test by reference, so they must be gone before a
    // later test could open a box.
    void cleanup() { Prompter::reset(); }

    void numberTexts_data();
    void numberTexts();
    void rangePattern_data();
    void rangePattern();

    void channelPageDefaults();
    void channelPageCountAndPens();
    void channelPageLoadsControl();
    void channelPageAddressCheck();

    void axisPageRoundTrip();
    void axisPageVisibility();
    void axisPageTrendChartHidesXRange();
    void storedFontSizes_data();
    void storedFontSizes();

    void hisGeneralCurveCount_data();
    void hisGeneralCurveCount();
    void hisGeneralNewControl();
    void hisGeneralReopen_data();
    void hisGeneralReopen();
    void hisGeneralEditing();

    void hisAxisNewControl();
    void hisAxisYRange_data();
    void hisAxisYRange();
    void hisAxisVisibility();
    void hisAxisReopen();
};

// Zeros at the end of the decimals go, together with a bare point, but zeros that carry value
// stay: 100.05 keeps its inner zero, and 10.0 becomes "10", not "1".
void TestTrendPages::numberTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole") << 1000.0 << "1000";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("four decimals") << 12.3456 << "12.3456";
    QTest::newRow("negative") << -12.5 << "-12.5";
    QTest::newRow("inner zero kept") << 100.05 << "100.05";
    QTest::newRow("ten") << 10.0 << "10";
}

void TestTrendPages::numberTexts()
{
    QFETCH(double, value);
    QFETCH(QString, shown);
    QCOMPARE(TrendPageTools::fourDecimals(value), shown);
}

// A range text may have a leading minus, up to eleven whole digits and up to four decimals. A plus
// sign, an exponent or a needless leading zero is refused at once.
void TestTrendPages::rangePattern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    // Held as int because the column is declared as int, and QtTest insists that a value streamed
    // into a row has exactly the column's type.
    const int ok = QValidator::Acceptable, partial = QValidator::Intermediate,
              bad = QValidator::Invalid;
    QTest::newRow("zero") << "0" << ok;
    QTest::newRow("one digit") << "5" << ok;
    QTest::newRow("negative one digit") << "-5" << ok;
    QTest::newRow("whole") << "1000" << ok;
    QTest::newRow("four decimals") << "-12.3456" << ok;
    QTest::newRow("below one") << "0.25" << ok;
    QTest::newRow("eleven digits") << "12345678901" << ok;
    // Invalid, not Intermediate: no further typing could turn twelve digits into an allowed
    // number, so the field refuses the twelfth key.
    QTest::newRow("twelve digits") << "123456789012" << bad;
    QTest::newRow("five decimals") << "1.23456" << bad;
    QTest::newRow("two points") << "1..5" << bad;
    QTest::newRow("leading zero") << "05" << bad;
    QTest::newRow("letters") << "1e3" << bad;
    QTest::newRow("plus") << "+1" << bad;
    // A lone minus and an empty field are Intermediate, since a digit may still follow. Were they
    // Invalid, the user could not start a negative number or clear the field.
    QTest::newRow("minus alone") << "-" << partial;
    QTest::newRow("empty") << "" << partial;
}

void TestTrendPages::rangePattern()
{
    QFETCH(QString, text);
    QFETCH(int, state);
    QXYTrendChartXYDlg page;
    auto* validator = qobject_cast<const QRegularExpressionValidator*>(page.x.min->validator());
    QVERIFY(validator);
    // Compares pointers, not patterns: the X minimum and the Y maximum share one validator object,
    // so the rows run through the first hold for the second too.
    QCOMPARE(page.y.max->validator(), validator);
    // validate takes the cursor position by non-const reference, so it needs a variable even
    // though the value is not used afterwards.
    int pos = 0;
    QCOMPARE(int(validator->validate(text, pos)), state);
}

// Loading a null control stands for a new one, and the page must then fill itself with starting
// values: one channel, one pen, and a display range of 0 to 1000.
void TestTrendPages::channelPageDefaults()
{
    XYTrendGenDlg page;
    page.loadTrendChart(nullptr);
    QCOMPARE(page.spinCount->value(), 1);
    QCOMPARE(entries(page.currentChannel), QStringList { "1" });
    QCOMPARE(page.dataTypeBox->currentIndex(), 0);
    QCOMPARE(page.triggerEdit->text(), QStringLiteral("LB0"));
    QCOMPARE(page.readEdit->text(), QStringLiteral("LW0"));
    QCOMPARE(page.clearEdit->text(), QStringLiteral("LB0"));
    QCOMPARE(page.spinLength->value(), 60);
    QCOMPARE(page.spinTime->value(), 1);
    QCOMPARE(ColourSwatch::colour(page.backButton).name(), QStringLiteral("#f0f0f0"));
    QCOMPARE(ColourSwatch::colour(page.frameButton).name(), QStringLiteral("#c0c0c0"));
    QCOMPARE(ColourSwatch::colour(page.bottomButton).name(), QStringLiteral("#ffff00"));
    QCOMPARE(ColourSwatch::colour(page.showColor).name(), QStringLiteral("#ff0000"));
    QCOMPARE(page.lineStyle->currentIndex(), 0);
    QCOMPARE(page.maxEdit->text(), QStringLiteral("1000"));
    QCOMPARE(page.minEdit->text(), QStringLiteral("0"));
    QVERIFY(page.leftToRightButton->isChecked());
    // isHidden is asked rather than isVisible because the page is never shown: isVisible would be
    // false for every widget, while isHidden is true just for those hidden explicitly.
    QVERIFY(page.ifPoint->isHidden() && page.ifLine->isHidden());
    // Only the two boxes are hidden: the caption under them stays.
    const auto* caption = page.positionGroup->findChild<QLabel*>(QStringLiteral("label_2"));
    QVERIFY(caption && !caption->isHidden());
    QCOMPARE(page.pens.size(), 1);
    QCOMPARE(page.lineStyle->count(), 5);
    QCOMPARE(page.dataTypeBox->count(), 7);
}

// The line style, range and colour widgets edit one pen at a time, the one picked in
// currentChannel. The test edits channel 2 and then checks that pen 1 took the values and pen 0
// did not.
void TestTrendPages::channelPageCountAndPens()
{
    XYTrendGenDlg page;
    page.loadTrendChart(nullptr);
    page.spinCount->setValue(3);
    page.currentChannel->setCurrentIndex(1);
    // Setting the index from code emits currentIndexChanged but not activated, which Qt sends for
    // a choice made by the user. It is emitted by hand so that the page switches pens as it would
    // for a real choice.
    emit page.currentChannel->activated(1);
    page.lineStyle->setCurrentIndex(2);
    enter(page.maxEdit, QStringLiteral("250"));
    page.setShowColour(QColor(0, 0, 255));
    // The list index counts from 0 and the stored line style from 1, so index 2 is stored as 3.
    QCOMPARE(page.pens.at(1).lineStyle, 3);
    QCOMPARE(page.pens.at(1).displayMax, 250.0);
    QCOMPARE(page.pens.at(1).color, QColor(0, 0, 255));
    QCOMPARE(page.pens.at(0).lineStyle, 1);
    QCOMPARE(page.pens.at(0).displayMax, 1000.0);

    page.spinCount->setValue(5);
    QCOMPARE(page.pens.size(), 5);
    QCOMPARE(entries(page.currentChannel), (QStringList { "1", "2", "3", "4", "5" }));
    // A new count refills the channel list and puts the choice back on channel 1, so edits made
    // after it go to pen 0.
    QCOMPARE(page.currentChannel->currentIndex(), 0);
    QCOMPARE(page.pens.at(1).displayMax, 250.0);
    // Growing from 3 to 5 pens keeps the edited ones and adds pens with default values: pen 1
    // still has 250, while the new pen 4 has 1000.
    QCOMPARE(page.pens.at(4).displayMax, 1000.0);
    page.spinCount->setValue(2);
    QCOMPARE(page.pens.size(), 2);
    QCOMPARE(page.pens.at(1).lineStyle, 3);

    // A text that is no number is stored as 0.
    enter(page.minEdit, QStringLiteral("abc"));
    QCOMPARE(page.pens.at(0).displayMin, 0.0);
}

// One control is loaded both as a trend chart and as an X-Y curve, because the two loaders write
// the same number differently: 1234567.5 shows as 1.23457e+06 in the first and in full in the
// second.
void TestTrendPages::channelPageLoadsControl()
{
    QTrendAttr control;
    control.channelCount = 2;
    control.pens = { TrendPen(), TrendPen() };
    control.pens[0].displayMax = 1234567.5;
    control.pens[0].lineStyle = 4;
    control.leftToRight = false;
    control.dataType = 6;
    control.samplePoints = 33;
    control.backColor = QColor(1, 2, 3);

    XYTrendGenDlg trend;
    trend.loadTrendChart(&control);
    QCOMPARE(trend.maxEdit->text(), QStringLiteral("1.23457e+06"));
    QCOMPARE(trend.lineStyle->currentIndex(), 3);
    QVERIFY(trend.rightToLeftButton->isChecked());
    QCOMPARE(trend.dataTypeBox->currentIndex(), 6);
    QCOMPARE(trend.spinLength->value(), 33);
    QCOMPARE(entries(trend.currentChannel), (QStringList { "1", "2" }));
    // Leaving the field unchanged keeps the stored value behind the six
    // shown digits; a typed value is taken as typed.
    emit trend.maxEdit->editingFinished();
    QCOMPARE(trend.pens.at(0).displayMax, 1234567.5);
    trend.maxEdit->setText(QStringLiteral("1234567"));
    emit trend.maxEdit->editingFinished();
    // 1234567 rounds to the same six digits the field showed before, so a page that compared
    // rounded numbers would miss this edit. It is taken because the text itself differs.
    QCOMPARE(trend.pens.at(0).displayMax, 1234567.0);
    // The edited control never changes.
    QCOMPARE(control.pens.at(0).displayMax, 1234567.5);

    XYTrendGenDlg xy;
    xy.loadXYCurve(&control);
    QCOMPARE(xy.maxEdit->text(), QStringLiteral("1234567.5"));
    QVERIFY(xy.positionGroup->isHidden());

    // Must come before copyInto: checkAndSave moves the widgets' values into the page's own
    // fields, and copyInto hands those on to the control. The control built here starts out fresh,
    // so the values found in it came through the page.
    QVERIFY(trend.checkAndSave());
    QTrendAttr built;
    trend.copyInto(built, true);
    QCOMPARE(built.leftToRight, false);
    QCOMPARE(built.dataType, 6);
    QCOMPARE(built.samplePoints, 33);
    QCOMPARE(built.backColor, QColor(1, 2, 3));
    QCOMPARE(built.pens.size(), 2);
}

void TestTrendPages::channelPageAddressCheck()
{
    QString told;
    // Stands in for the message box: it keeps the text for the checks below and answers OK, so the
    // test never waits for a user.
    Prompter::setBoxHandler([&told](const PromptRequest& r) {
        told = r.text;
        return QMessageBox::Ok;
    });
    XYTrendGenDlg page;
    page.loadTrendChart(nullptr);
    page.readEdit->setText(QStringLiteral("no address"));
    page.spinLength->setValue(42);
    QVERIFY(!page.checkAndSave());
    // The wording depends on the interface language, so either one will do. The text told is
    // printed if neither matches.
    QVERIFY2(
        told.contains(QLatin1String("Read address")) || told.contains(QStringLiteral("读取地址")),
        qPrintable(told));
    // Nothing was taken from the widgets.
    QCOMPARE(page.samplePoints, 60);
    // Cleared so that a failure of the next check prints a new message and not the one already
    // dealt with.
    told.clear();
    page.readEdit->setText(QStringLiteral("LW0"));
    QVERIFY2(page.checkAndSave(), qPrintable(told));
    QCOMPARE(page.samplePoints, 42);
    QCOMPARE(page.readAddr.sText, QStringLiteral("LW0"));
}

// Loads one record and saves into another whose unshown fields were given marks of their own. That
// tells apart what the page writes, what it leaves alone, and what it changes on the way, such as
// the font size.
void TestTrendPages::axisPageRoundTrip()
{
    QXYTrendChartXYDlg page;
    TrendAxisSettings in;
    in.yFontSize = 20;
    in.yMax = 1000.0;
    in.yMin = 0.5;
    in.xMax = 1234567.0;
    in.xMajor = 7;
    in.ySub = 3;
    in.xAxisColor = QColor(10, 20, 30);
    in.yShowMarks = false;
    page.loadSettings(in);
    // 20 is not offered: it snaps to 16.
    QCOMPARE(page.y.fontSize->currentText(), QStringLiteral("16"));
    QCOMPARE(page.y.max->text(), QStringLiteral("1000"));
    QCOMPARE(page.y.min->text(), QStringLiteral("0.5"));
    QCOMPARE(page.x.max->text(), QStringLiteral("1.23457e+06"));

    TrendAxisSettings out;
    out.xHour = 9; // fields the page does not show stay as they were
    out.xDisplayTime = false;
    out.yLimitSource = 1;
    page.saveSettings(out);
    QCOMPARE(out.yFontSize, qint16(16));
    // The field shows 1.23457e+06, yet the full 1234567 is saved, because the text was not edited.
    // Reading the shown text back would have given 1234570.
    QCOMPARE(out.xMax, 1234567.0);
    QCOMPARE(out.yMax, 1000.0);
    QCOMPARE(out.yMin, 0.5);
    QCOMPARE(out.xMajor, qint16(7));
    QCOMPARE(out.ySub, qint16(3));
    QCOMPARE(out.xAxisColor, QColor(10, 20, 30));
    QCOMPARE(out.yShowMarks, false);
    QCOMPARE(out.xFontSize, qint16(16));
    QCOMPARE(out.xHour, qint16(9));
    QCOMPARE(out.xDisplayTime, false);
    QCOMPARE(out.yLimitSource, qint16(1));
    // A changed field is taken as typed.
    page.x.max->setText(QStringLiteral("2000"));
    page.saveSettings(out);
    QCOMPARE(out.xMax, 2000.0);
}

// Two check boxes rule each axis. The ticks box governs the axis colour and its label; the grid
// box governs the grid colour, the divisions and the whole marks part. The boxes themselves stay
// in view, or nothing could be switched on again.
void TestTrendPages::axisPageVisibility()
{
    QXYTrendChartXYDlg page;
    page.loadSettings(TrendAxisSettings());
    auto& x = page.x;
    QVERIFY(!x.marksGroup->isHidden() && !page.y.marksGroup->isHidden());
    QVERIFY(!x.axisColor->isHidden() && !x.gridColor->isHidden());

    // click() is used because it toggles the box and emits clicked as a user would; setChecked
    // does not emit clicked.
    x.showTicks->click();
    QVERIFY(x.axisColor->isHidden() && x.axisLabel->isHidden());
    QVERIFY(!x.gridColor->isHidden() && !x.major->isHidden() && !x.showMarks->isHidden());
    x.showGrid->click();
    QVERIFY(x.gridColor->isHidden() && x.major->isHidden() && x.sub->isHidden());
    QVERIFY(x.showMarks->isHidden() && x.marksGroup->isHidden());
    QVERIFY(!x.showTicks->isHidden() && !x.showGrid->isHidden());
    x.showGrid->click();
    QVERIFY(!x.gridColor->isHidden() && !x.major->isHidden() && !x.showMarks->isHidden());
    QVERIFY(!x.marksGroup->isHidden());
    // The ticks box is still off, so switching the grid back on must not bring the axis colour
    // back with it.
    QVERIFY(x.axisColor->isHidden());

    // A record with both X flags off opens with only the two check boxes.
    TrendAxisSettings off;
    off.xShowTicks = false;
    off.xShowYAxis = false;
    QXYTrendChartXYDlg reopened;
    // Loading must apply the same hiding as the clicks above, since no click happens when a stored
    // record is opened. The Y axis keeps its own flags and stays in view.
    reopened.loadSettings(off);
    QVERIFY(reopened.x.axisColor->isHidden() && reopened.x.gridColor->isHidden());
    QVERIFY(reopened.x.major->isHidden() && reopened.x.marksGroup->isHidden());
    QVERIFY(!reopened.y.major->isHidden());
}

void TestTrendPages::axisPageTrendChartHidesXRange()
{
    QXYTrendChartXYDlg page;
    page.loadSettings(TrendAxisSettings());
    // Takes away just the limits and the digit counts of the X axis; the marks group around them
    // and the font size stay.
    page.hideXRange();
    QVERIFY(!page.x.marksGroup->isHidden());
    QVERIFY(!page.x.fontSize->isHidden());
    // The casts give every element the type QWidget*, since a braced list in a range-for needs one
    // common type.
    for (QWidget* w : { static_cast<QWidget*>(page.x.min), static_cast<QWidget*>(page.x.max),
             static_cast<QWidget*>(page.x.totalDigits), static_cast<QWidget*>(page.x.fractional) })
        QVERIFY(w->isHidden());
    QVERIFY(!page.y.min->isHidden());
}

// A stored label size is shown and stored again when offered; any other
// lands on an offered size, never on none (which OK stored as 0).
void TestTrendPages::storedFontSizes_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    // The size chosen is the largest offered one that is not above the stored one, and 12 for
    // anything smaller. It is not the nearest: 23 goes to 16 although 24 is closer. 32767 is the
    // largest value a qint16 can hold.
    for (auto [stored, shown] : { std::pair { 12, 12 }, { 16, 16 }, { 24, 24 }, { 48, 48 },
             { 0, 12 }, { -16, 12 }, { 5, 12 }, { 15, 12 }, { 20, 16 }, { 23, 16 }, { 32, 24 },
             { 47, 24 }, { 64, 48 }, { 192, 48 }, { 32767, 48 } })
        QTest::addRow("%d", stored) << stored << shown;
}

void TestTrendPages::storedFontSizes()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    const QString text = QString::number(shown);

    QXYTrendChartXYDlg page;
    TrendAxisSettings in;
    in.xFontSize = qint16(stored);
    in.yFontSize = qint16(stored);
    page.loadSettings(in);
    QCOMPARE(page.x.fontSize->currentText(), text);
    QCOMPARE(page.y.fontSize->currentText(), text);
    TrendAxisSettings out;
    page.saveSettings(out);
    QCOMPARE(out.xFontSize, qint16(shown));
    QCOMPARE(out.yFontSize, qint16(shown));

    // The history trend's axis page has font lists of its own, so the same rule is checked there
    // again.
    HisTrendSettings control;
    control.axis.xFontSize = qint16(stored);
    control.axis.yFontSize = qint16(stored);
    QHisTrendDisplayXYDlg hisPage;
    hisPage.loadItem(&control);
    QCOMPARE(hisPage.xFont->currentText(), text);
    QCOMPARE(hisPage.yFontSize->currentText(), text);
    HisTrendSettings saved;
    hisPage.saveItem(&saved);
    QCOMPARE(saved.axis.xFontSize, qint16(shown));
    QCOMPARE(saved.axis.yFontSize, qint16(shown));
}

// The number of curves offered is the number of items in the data log, but at most 8: ten items
// give 8, three give 3.
void TestTrendPages::hisGeneralCurveCount_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("offered");
    QTest::newRow("ten items") << 10 << 8;
    QTest::newRow("eight items") << 8 << 8;
    QTest::newRow("three items") << 3 << 3;
    QTest::newRow("one item") << 1 << 1;
}

void TestTrendPages::hisGeneralCurveCount()
{
    QFETCH(int, items);
    QFETCH(int, offered);
    // Declared before the page, which is given its address, so that the log outlives the page.
    const DataLogRecord log = logWith(items);
    QHisTrendDisplayGenDlg page(nullptr, &log);
    page.loadItem(nullptr);
    QCOMPARE(page.curveCount->count(), offered);
    QCOMPARE(page.curveCount->currentText(), QString::number(offered));
    QCOMPARE(page.currentChannel->count(), offered);
    // The limit of 8 applies to curves, not to their sources: with ten items in the log each curve
    // can pick from all ten.
    QCOMPARE(page.dataSource->count(), items);
    QCOMPARE(entries(page.dataLogger), QStringList { "Log A" });
    HisTrendSettings saved;
    page.saveItem(&saved);
    QCOMPARE(saved.curveCount, offered);
    QVERIFY(saved.curves.size() >= offered);
}

void TestTrendPages::hisGeneralNewControl()
{
    const DataLogRecord log = logWith(4);
    QHisTrendDisplayGenDlg page(nullptr, &log);
    page.loadItem(nullptr);
    QCOMPARE(page.currentChannel->currentText(), QStringLiteral("1"));
    QCOMPARE(page.dataSource->currentText(), QStringLiteral("item1"));
    QCOMPARE(page.minEdit->text(), QStringLiteral("0"));
    QCOMPARE(page.maxEdit->text(), QStringLiteral("1000"));
    QCOMPARE(page.lineStyle->currentIndex(), 0);
    QCOMPARE(ColourSwatch::colour(page.showColor), QColor(255, 0, 0));
    HisTrendSettings saved;
    page.saveItem(&saved);
    QCOMPARE(saved.curves.first().dataName, QStringLiteral("item1"));
    // The curves the dialog shows with the first data item store it.
    QCOMPARE(saved.curves.at(1).dataName, QStringLiteral("item1"));
    QCOMPARE(saved.curves.at(2).dataName, QStringLiteral("item1"));
    QCOMPARE(saved.backColor, QColor(240, 240, 240));
    QCOMPARE(saved.bottomColor, QColor(255, 255, 0));
    QCOMPARE(saved.dataLogName, QStringLiteral("Log A"));
    // Channels are stored counting from 1, so the first list entry is saved as 1, and 0 is left to
    // mean no channel.
    QCOMPARE(saved.currentChannel, 1);
    QCOMPARE(saved.curveCount, 4);
}

void TestTrendPages::hisGeneralReopen_data()
{
    QTest::addColumn<int>("logItems");
    QTest::addColumn<int>("storedCount");
    QTest::addColumn<int>("storedChannel");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("channelIndex");
    // Four items cut the stored six curves to four. Stored channel 5 is then past the end, so the
    // list falls back to index 0.
    QTest::newRow("log cut below the count") << 4 << 6 << 5 << 4 << 0;
    QTest::newRow("channel 3 of 4") << 6 << 4 << 3 << 4 << 2;
    QTest::newRow("channel past the count") << 6 << 4 << 9 << 4 << 0;
    // Channel 0 becomes index -1, which is no selection in a combo box. It does not fall back to
    // the first channel as one past the end does.
    QTest::newRow("no channel") << 6 << 4 << 0 << 4 << -1;
}

void TestTrendPages::hisGeneralReopen()
{
    QFETCH(int, logItems);
    QFETCH(int, storedCount);
    QFETCH(int, storedChannel);
    QFETCH(int, count);
    QFETCH(int, channelIndex);
    const DataLogRecord log = logWith(logItems);
    HisTrendSettings control;
    control.curveCount = storedCount;
    control.currentChannel = storedChannel;
    for (int i = 0; i < storedCount; ++i) {
        HisTrendCurve c;
        c.dataName = QStringLiteral("item%1").arg(i + 1);
        // Each curve gets a maximum of its own, 100, 200, 300 and so on, so the number shown tells
        // which curve the page has loaded.
        c.displayMax = 100.0 * (i + 1);
        control.curves.append(c);
    }
    QHisTrendDisplayGenDlg page(nullptr, &log);
    page.loadItem(&control);
    // loadItem changes the control it is given: a count above what the log allows is written back
    // cut down, so 6 becomes 4 with a log of four items.
    QCOMPARE(control.curveCount, count);
    QCOMPARE(page.curveCount->currentText(), QString::number(count));
    QCOMPARE(page.currentChannel->currentIndex(), channelIndex);
    if (channelIndex < 0) {
        // No channel: the editing slots change nothing.
        enter(page.maxEdit, QStringLiteral("5"));
        QCOMPARE(page.curves.size(), storedCount);
        for (int i = 0; i < storedCount; ++i)
            QCOMPARE(page.curves.at(i).displayMax, 100.0 * (i + 1));
        // Ends this data row only. The checks below need a selected channel to compare with.
        return;
    }
    QCOMPARE(page.maxEdit->text(), QString::number(100 * (channelIndex + 1)));
    QCOMPARE(page.dataSource->currentText(), QStringLiteral("item%1").arg(channelIndex + 1));
}

void TestTrendPages::hisGeneralEditing()
{
    const DataLogRecord log = logWith(8);
    QHisTrendDisplayGenDlg page(nullptr, &log);
    page.loadItem(nullptr);
    // Both lists start at 1, so index 4 means five curves, and index 3 in the next line means
    // channel 4. The edits that follow go to curves[3].
    page.curveCount->setCurrentIndex(4);
    page.currentChannel->setCurrentIndex(3);
    page.dataSource->setCurrentIndex(5);
    page.lineStyle->setCurrentIndex(2);
    enter(page.maxEdit, QStringLiteral("12.3456"));
    page.setCurveColour(QColor(0, 255, 0));
    // Going down to two curves takes channel 4 off the list but must keep its curve, so that
    // raising the count again brings back the range, source, style and colour.
    page.curveCount->setCurrentIndex(1);
    QCOMPARE(page.currentChannel->count(), 2);
    page.curveCount->setCurrentIndex(4);
    page.currentChannel->setCurrentIndex(3);
    QCOMPARE(page.maxEdit->text(), QStringLiteral("12.3456"));
    QCOMPARE(page.dataSource->currentText(), QStringLiteral("item6"));
    QCOMPARE(page.lineStyle->currentIndex(), 2);
    QCOMPARE(ColourSwatch::colour(page.showColor), QColor(0, 255, 0));
    // An emptied field is stored as 0, not as the value it held before.
    enter(page.maxEdit, QString());
    HisTrendSettings saved;
    page.saveItem(&saved);
    QCOMPARE(saved.curves.at(3).displayMax, 0.0);
    QCOMPARE(saved.curves.at(3).lineStyle, 3);
    QCOMPARE(saved.curves.at(3).dataName, QStringLiteral("item6"));
    QCOMPARE(saved.currentChannel, 4);
    QCOMPARE(saved.curveCount, 5);

    // A name the data log no longer has shows the first entry.
    HisTrendSettings control = saved;
    control.curves[0].dataName = QStringLiteral("gone");
    // Opens the page on the curve whose name was just changed, so the data source list has to look
    // for a name it does not have.
    control.currentChannel = 1;
    QHisTrendDisplayGenDlg reopened(nullptr, &log);
    reopened.loadItem(&control);
    QCOMPARE(reopened.dataSource->currentIndex(), 0);
}

void TestTrendPages::hisAxisNewControl()
{
    QHisTrendDisplayXYDlg page;
    page.loadItem(nullptr);
    HisTrendSettings saved;
    // These two start with values the page does not use, so the checks for 16 and 1000 below show
    // that saveItem wrote them.
    saved.axis.xFontSize = 0;
    saved.axis.yMax = 5;
    page.saveItem(&saved);
    const TrendAxisSettings& a = saved.axis;
    QVERIFY(a.xDisplayTime && a.yShowMarks && a.xShowTicks && a.yShowXAxis);
    QCOMPARE(page.xTime->currentText(), QStringLiteral("HH:MM"));
    QCOMPARE(a.xHour, qint16(1));
    QCOMPARE(a.xMinute, qint16(0));
    QCOMPARE(a.xFontSize, qint16(16));
    QCOMPARE(a.yFontSize, qint16(16));
    QCOMPARE(page.yMin->text(), QStringLiteral("0"));
    QCOMPARE(page.yMax->text(), QStringLiteral("1000"));
    QCOMPARE(a.yMax, 1000.0);
    QCOMPARE(a.yTotalDigits, qint16(4));
    QCOMPARE(a.yFractional, qint16(0));
    QCOMPARE(a.xAxisColor, QColor(0, 0, 0));
    QCOMPARE(a.yGridColor, QColor(0, 128, 0));
}

// An empty field counts as 0. That is why an empty minimum passes against 10, while a minimum of
// 10 fails against an empty maximum. Equal limits are allowed.
void TestTrendPages::hisAxisYRange_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<bool>("passes");
    QTest::newRow("minimum above") << "500"
                                   << "100" << false;
    QTest::newRow("equal") << "100"
                           << "100" << true;
    QTest::newRow("below") << "-12.5"
                           << "0" << true;
    QTest::newRow("empty minimum") << ""
                                   << "10" << true;
    QTest::newRow("empty maximum") << "10"
                                   << "" << false;
}

void TestTrendPages::hisAxisYRange()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(bool, passes);
    int boxes = 0;
    QString told;
    Prompter::setBoxHandler([&](const PromptRequest& r) {
        ++boxes;
        told = r.text;
        return QMessageBox::Ok;
    });
    QHisTrendDisplayXYDlg page;
    page.yMin->setText(min);
    page.yMax->setText(max);
    QCOMPARE(page.checkYRange(), passes);
    // A refusal opens exactly one box and a pass opens none.
    QCOMPARE(boxes, passes ? 0 : 1);
    if (!passes) {
        QVERIFY(told.contains(QLatin1String("Y axis minimum"))
            || told.contains(QStringLiteral("Y轴最小值")));
        // After a refusal the whole text of the minimum field is selected, ready to be typed over.
        QCOMPARE(page.yMin->selectedText(), min);
    }
}

void TestTrendPages::hisAxisVisibility()
{
    QHisTrendDisplayXYDlg page;
    page.loadItem(nullptr);
    page.xShowTicks->click();
    QVERIFY(page.xAxisColor->isHidden() && page.xDisplayTime->isHidden());
    QVERIFY(!page.xDivisions->isHidden());
    HisTrendSettings saved;
    page.saveItem(&saved);
    // With the ticks off, the time display is saved as off although its hidden box stays checked.
    // The box keeps its state, so switching the ticks on again below restores the choice.
    QCOMPARE(saved.axis.xDisplayTime, false);
    page.xShowTicks->click();
    QVERIFY(!page.xDisplayTime->isHidden() && page.xDisplayTime->isChecked());
    QVERIFY(!page.xTime->isHidden());

    page.xShowTicks->click();
    page.xShowGrid->click();
    // The divisions belong to ticks and grid alike: they stayed while only the ticks were off and
    // go once both are. Switching either one on brings them back.
    QVERIFY(page.xDivisions->isHidden());
    page.xShowGrid->click();
    QVERIFY(!page.xDivisions->isHidden());
    QVERIFY(!page.xGridColor->isHidden() && page.xAxisColor->isHidden());

    page.yShowTicks->click();
    page.yShowGrid->click();
    QVERIFY(page.yDivisions->isHidden() && page.yDisplayMarks->isHidden());

    // The slot is called directly with the new state, so this checks the rule for the font size
    // apart from the box that triggers it.
    page.displayMarksClicked(false);
    QVERIFY(page.yFontSize->isHidden());
    page.displayMarksClicked(true);
    QVERIFY(!page.yFontSize->isHidden());
}

void TestTrendPages::hisAxisReopen()
{
    HisTrendSettings control;
    control.axis.yShowTicks = false;
    control.axis.yShowMarks = true;
    control.axis.xFontSize = 20;
    control.axis.yMax = -12.5;
    control.axis.yMin = 0.25;
    control.axis.xTimeFormat = 1;
    control.axis.xMin = -7; // not shown: kept by the control
    QHisTrendDisplayXYDlg page;
    page.loadItem(&control);
    QVERIFY(page.yDisplayMarks->isHidden());
    // Hidden but still checked: the ticks being off hides the marks box without clearing it, and
    // yShowMarks is saved as true below. The X time display differs, being saved as off while
    // hidden.
    QVERIFY(page.yDisplayMarks->isChecked());
    QCOMPARE(page.xFont->currentText(), QStringLiteral("16"));
    QCOMPARE(page.yMax->text(), QStringLiteral("-12.5"));
    QCOMPARE(page.yMin->text(), QStringLiteral("0.25"));
    QCOMPARE(page.xTime->currentIndex(), 1);
    HisTrendSettings saved;
    // Set beforehand because the page does not show xMin: if -7 is still there after saveItem, the
    // page has left the field alone.
    saved.axis.xMin = -7;
    page.saveItem(&saved);
    QCOMPARE(saved.axis.yShowMarks, true);
    QCOMPARE(saved.axis.yShowTicks, false);
    QCOMPARE(saved.axis.xFontSize, qint16(16));
    QCOMPARE(saved.axis.xTimeFormat, qint16(1));
    QCOMPARE(saved.axis.xMin, -7.0);
}

// Creates a QApplication before running the tests, which widgets cannot do without. The moc file
// is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestTrendPages)
#include "tst_trendpages.moc"
