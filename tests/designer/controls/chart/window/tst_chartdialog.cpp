// The chart dialog and its pages: the defaults of a new chart in each form,
// the data type ranges, the checks of each page, the form switch, what an
// edit keeps, the meter relays and the previews.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "base/helptopic.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "commands_fixture.h"
#include "controls/chart/chartitem.h"
#include "controls/chart/chartpagesupport.h"
#include "controls/chart/chartshapes.h"
#include "controls/chart/donutdlg.h"
#include "controls/chart/qchartcmcolor.h"
#include "controls/chart/qchartcommon.h"
#include "controls/chart/qchartdlg.h"
#include "controls/chart/qchartmecolor.h"
#include "controls/chart/qchartmeter.h"
#include "controls/common/colourswatch.h"
#include "editor/commandsupport.h"
#include "items/controlrecord.h"
#include "items/qarcitem.h"
#include "items/qelipseitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/securitywidget.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtEndian>
#include <QtTest>
#include <memory>

using CommandsFixture::Editor;

namespace {

// Writes the item the way a project does, with the stream prepared first, so two states can be
// compared byte for byte. That also covers fields no test names one by one.
QByteArray saved(ChartItem& item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    item.save(s);
    return bytes;
}

// Text and number are made from the same n, so that the address is consistent: 12 gives "LW12" and
// "12".
AddrInfo word(int n)
{
    AddrInfo a;
    a.setDefault(true);
    a.sText = QStringLiteral("LW%1").arg(n);
    a.sNumber = QString::number(n);
    return a;
}

// Reads the tabs as they are now. The list changes with the form, three tabs for a bar and two for
// a ring, so call it again after each switch.
QStringList tabTitles(const QChartDlg& d)
{
    QStringList t;
    for (int i = 0; i < d.tabWidget->count(); ++i)
        t << d.tabWidget->tabText(i);
    return t;
}

// A bar chart as read from a project: every page field and some carried ones set.
std::unique_ptr<ChartItem> loadedBar()
{
    // The values differ from the defaults of a new bar and mostly from each other, so that a field
    // lost, reset or mixed up with its neighbour on the way through the dialog shows.
    ChartCommonAttr a;
    a.nCarried1 = 7;
    a.monitorAddr = word(10);
    a.sMonitorAddr = QStringLiteral("LW10");
    // Type 6 is the float type, which the display ends 0.123456789012 and 90.5 need to pass the
    // page's checks.
    a.nDataType = 6;
    // With this range type the source ends come from addresses and not from constants: the dialog
    // then shows LW12 in an enabled address field.
    a.nRangeType = 1;
    a.sourceMinAddr = word(12);
    a.sourceMaxAddr = word(11);
    a.sSourceMin = QStringLiteral("LW12");
    a.sSourceMax = QStringLiteral("LW11");
    a.nDirection = 4;
    a.sBarColor = QStringLiteral("0+128+0");
    a.sBackColor = QStringLiteral("200+200+200");
    a.nPattern = 1;
    a.sPatternColor = QStringLiteral("0+0+255");
    // More decimals than the four the page accepts. If OK wrote back the shown text and not the
    // stored number, the value would change and the test would see it.
    a.dDisplayMin = 0.123456789012;
    a.dDisplayMax = 90.5;
    a.firstPoint = QPoint(3, 4);
    a.nInt53[5] = 99;
    a.nCarried21 = 21;
    a.sCarried25 = QStringLiteral("c25");
    a.nAlarmSource = 1;
    a.alarmMinAddr = word(20);
    a.alarmMaxAddr = word(21);
    a.nShapeType = 2;
    auto chart = std::unique_ptr<ChartItem>(ChartShapes::buildBarItem(a));
    chart->setData(ItemIds::NameKey, QStringLiteral("Level"));
    return chart;
}

// A meter made by the dialog with its defaults.
std::unique_ptr<ChartItem> newMeter()
{
    // Goes straight to the meter form and confirms it. The result is cloned because the dialog
    // ends with this function, and the caller owns the clone.
    QChartDlg d(nullptr, nullptr);
    d.reload_tabwidget();
    d.accept->click();
    return std::unique_ptr<ChartItem>(static_cast<ChartItem*>(d.resultItem()->Clone()));
}

} // namespace

// One editor serves all tests, while the prompts are collected afresh for each. Most tests set
// fields of a dialog that is never shown, click accept, and look at resultItem(), which is null
// when a check refused the input.
class TestChartDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Declared after m_home, so that it would also be destroyed before the directory it works in.
    std::unique_ptr<Editor> m_editor;
    // The texts of the prompts raised since init(), in order. An empty list after accept means
    // that no check complained.
    QStringList m_boxes;

private slots:
    void initTestCase()
    {
        bEnglishUi = 1;
        m_editor = std::make_unique<Editor>(m_home);
    }
    // Runs before each test and each data row. The handler answers Ok at once, so a message
    // neither stops the run waiting for a click nor gets lost.
    void init()
    {
        m_boxes.clear();
        Prompter::setBoxHandler([this](const PromptRequest& r) {
            m_boxes << r.text;
            return QMessageBox::Ok;
        });
    }
    void cleanupTestCase()
    {
        // The handler captures this object, so it is taken out before the object goes away.
        Prompter::reset();
        m_editor.reset();
    }

    // A new chart opens in the bar form with the defaults of each page, and
    // confirming it unchanged writes them.
    void newBarChart()
    {
        // Two halves: first what the pages show when no chart is given, then what accept stores
        // when nothing was touched.
        QChartDlg d(nullptr, nullptr);
        QCOMPARE(d.size(), QSize(809, 578));
        QCOMPARE(d.windowTitle(), QStringLiteral("Chart"));
        QCOMPARE(d.currentForm(), 0);
        QCOMPARE(tabTitles(d), (QStringList { "Basic Settings", "Shape", "Permission Settings" }));
        QChartCommon* bar = d.barPage();
        // The button of the current form is checked and disabled, so the form in use cannot be
        // chosen again.
        QVERIFY(bar->forms.bar->isChecked() && !bar->forms.bar->isEnabled());
        QCOMPARE(bar->Date_type->currentText(), QStringLiteral("16-Bit Signed Int"));
        QCOMPARE(bar->min_Spinbox->text(), QStringLiteral("0"));
        QCOMPARE(bar->max_Spinbox->text(), QStringLiteral("100"));
        QCOMPARE(bar->min_numEdit->text(), QStringLiteral("0"));
        QCOMPARE(bar->max_numEdit->text(), QStringLiteral("100"));
        // The source range starts out as constants, so the number fields are open and the address
        // fields closed. loadedBar() covers the reverse.
        QVERIFY(bar->min_Spinbox->isEnabled() && !bar->m_sMinlineEdit->isEnabled());
        QVERIFY(!bar->twopoles_numEdit->isEnabled());
        QChartCmColor* colour = d.barColourPage();
        QCOMPARE(ColourSwatch::colour(colour->m_backgroudcolorbtn), QColor(255, 255, 0));
        QCOMPARE(ColourSwatch::colour(colour->m_showcolorbtn), QColor(255, 0, 0));
        // A new bar is filled solid, so that it shows its value.
        QCOMPARE(colour->m_patterncmbox->currentIndex(), 1);
        QVERIFY(colour->m_shapecolorbtn->isEnabled() && colour->label_10->isEnabled());
        QCOMPARE(colour->direct_Combobox->currentText(), QStringLiteral("Up"));
        // The dialog has one view, and it shows the scene of the page that owns the preview: the
        // colour page for a bar, the meter page for a meter.
        QCOMPARE(d.previewView->scene(), colour->previewScene());

        d.accept->click();
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        ChartItem* r = d.resultItem();
        QVERIFY(r);
        QCOMPARE(r->chartKind, 0);
        const ChartCommonAttr& a = r->commonAttr;
        QCOMPARE(a.sBarColor, QStringLiteral("255+0+0"));
        QCOMPARE(a.sBackColor, QStringLiteral("255+255+0"));
        QCOMPARE(a.sPatternColor, QStringLiteral("0+0+0"));
        QCOMPARE(a.nPattern, qint16(1));
        // The list entry "Up" at index 0 is stored as code 5, so list index and stored code are
        // not the same number.
        QCOMPARE(a.nDirection, 5);
        QCOMPARE(a.nDataType, qint16(2));
        QCOMPARE(a.monitorAddr.sText, QStringLiteral("LW0"));
        QCOMPARE(a.sSourceMin, QStringLiteral("0"));
        QCOMPARE(a.sSourceMax, QStringLiteral("100"));
        QCOMPARE(a.dDisplayMax, 100.0);
        QCOMPARE(a.secondPoint, QPoint(25, 25));
        // These values have no field in the checks above, but a new chart must still be stored
        // with them.
        QCOMPARE(a.sColor50, QStringLiteral("255+0+0"));
        QCOMPARE(a.sColor51, QStringLiteral("255+255+255"));
        QCOMPARE(a.nInt53[1], 180);
        QCOMPARE(a.nInt53[4], 4);
        QCOMPARE(a.nPreviewNumber, 0);
        QCOMPARE(r->childItems().size(), 2);
    }

    void newMeterChart()
    {
        QChartDlg d(nullptr, nullptr);
        // Clicking the form button on the bar page leads to form 2, which is also the chartKind of
        // the result.
        d.barPage()->forms.meter->click();
        QCOMPARE(d.currentForm(), 2);
        QCOMPARE(d.previewView->scene(), d.meterPage()->previewScene());
        QChartMeter* meter = d.meterPage();
        QVERIFY(meter->forms.meter->isChecked() && !meter->forms.meter->isEnabled());
        QCOMPARE(meter->datatype_comboBox->currentIndex(), 2);
        QCOMPARE(meter->dial.nScaleStart, 90);
        QCOMPARE(meter->dial.nScaleSpan, 360);
        QCOMPARE(meter->previewItem()->data(ItemIds::NameKey).toString(), QStringLiteral("001"));
        // The first preview's labels are as high as the record says (12).
        const auto texts = meter->previewItem()->scene()->items();
        // Counting the labels matters as much as their size: had the loop found none, the size
        // check would never have run and the test would pass without testing anything.
        int labels = 0;
        for (QGraphicsItem* i : texts) {
            if (auto* t = dynamic_cast<QSimpleTextItem*>(i)) {
                ++labels;
                QCOMPARE(t->font().pixelSize(), 12);
            }
        }
        QCOMPARE(labels, 4);
        QChartMeColor* colour = d.meterColourPage();
        QCOMPARE(colour->m_PointTypecbBox->currentText(), QStringLiteral("Wide Line"));
        QCOMPARE(colour->m_load_shape->currentText(), QStringLiteral("Pointer of circle up"));
        d.accept->click();
        ChartItem* r = d.resultItem();
        QVERIFY(r);
        QCOMPARE(r->chartKind, 2);
        const ChartMeterAttr& m = r->meterAttr;
        QCOMPARE(m.sPointerColor, QStringLiteral("255+0+0"));
        QCOMPARE(m.sBackColor, QStringLiteral("0+255+255"));
        QCOMPARE(m.sScaleColor, QStringLiteral("255+0+0"));
        QCOMPARE(m.nPointerType, 1);
        QCOMPARE(m.nDialShape, 1);
        QCOMPARE(m.nMainScale, qint16(4));
        QCOMPARE(m.nSubScale, qint16(2));
        QCOMPARE(m.nFontSize, qint16(12));
        QVERIFY(m.bShowSubScale && m.bShowValues && m.bShowAxis);
        // The first entry of the direction list is stored as 8; formSwitch shows that the second
        // is stored as 7.
        QCOMPARE(m.nDirection, 8);
        QCOMPARE(m.nScaleStart, qint16(90));
        QCOMPARE(m.sMin, QStringLiteral("0"));
        QCOMPARE(m.sMax, QStringLiteral("100"));
    }

    void newDonutChart()
    {
        QChartDlg d(nullptr, nullptr);
        d.barPage()->forms.ring->click();
        QCOMPARE(d.currentForm(), 3);
        // The ring form has no shape page of its own, so only two tabs remain.
        QCOMPARE(tabTitles(d), (QStringList { "Basic Settings", "Permission Settings" }));
        DonutDlg* donut = d.donutPage();
        QCOMPARE(donut->Date_type->currentText(), QStringLiteral("16-Bit Unsigned Int"));
        QCOMPARE(donut->LineType->currentText(), QStringLiteral("Solid Line"));
        // The entry at index 2 reads "3": the shown width is the index plus one, and the record
        // checked below keeps the index.
        QCOMPARE(donut->LineWidth->currentText(), QStringLiteral("3"));
        QCOMPARE(donut->LineWidth->count(), 32);
        QVERIFY(!donut->LineType->itemIcon(1).isNull());
        d.accept->click();
        ChartItem* r = d.resultItem();
        QVERIFY(r);
        QCOMPARE(r->chartKind, 3);
        const ChartDonutAttr& a = r->donutAttr;
        QCOMPARE(a.nLineType, 1);
        QCOMPARE(a.nLineWidthIndex, 2);
        QCOMPARE(a.nFillWidthIndex, 2);
        QCOMPARE(a.nRadius, 12);
        QCOMPARE(a.nSpanAngle, 360);
        QCOMPARE(a.nStartAngle, 0);
        QCOMPARE(a.nAlpha, 255);
        QCOMPARE(a.nCarried8, 1);
        QVERIFY(a.bFullRing);
        QCOMPARE(a.lineColor, QColor(255, 0, 0, 255));
        QCOMPARE(a.dMax, 100.0);
        QCOMPARE(a.nDataType, qint16(0));
        QCOMPARE(a.monitorAddr.sText, QStringLiteral("LW0"));
    }

    // The panel draws the ring at the control's size: the radius field
    // shows that radius, the one the record gives the panel, and takes no
    // other (a typed one would change nothing the panel draws).
    void donutRadiusIsTheRingsSize_data()
    {
        // The first row passes an invalid size, which tells the test to leave the ring at the size
        // the dialog gave it.
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("as made") << QSizeF();
        QTest::newRow("100 x 100") << QSizeF(100, 100);
        QTest::newRow("31 x 31") << QSizeF(31, 31);
    }
    void donutRadiusIsTheRingsSize()
    {
        QFETCH(QSizeF, size);
        ProjectStream::ReadContext context(ProjectStream::kCurrentFormatVersion);
        // Declared outside the block, so that the clone outlives the dialog that made it and can
        // be resized, compiled and opened again.
        std::unique_ptr<ChartItem> chart;
        {
            QChartDlg d(nullptr, nullptr);
            d.barPage()->forms.ring->click();
            d.accept->click();
            chart.reset(static_cast<ChartItem*>(d.resultItem()->Clone()));
        }
        if (size.isValid()) {
            CommandSupport::setItemWidth(chart.get(), size.width());
            CommandSupport::setItemHeight(chart.get(), size.height());
        }
        const QByteArray r = chart->compileRecord(ControlCompileInput());
        // The compiled record holds the radius as a little-endian double of eight bytes at offset
        // 312. The bits are read as an integer first, which settles the byte order, and then
        // copied into the double.
        double radius = 0;
        const quint64 bits = qFromLittleEndian<quint64>(r.constData() + 312);
        memcpy(&radius, &bits, sizeof radius);
        // A zero here would make the comparison with the field worthless.
        QVERIFY(radius > 0);
        QChartDlg d(chart.get(), nullptr);
        QLineEdit* field = d.donutPage()->radiusEdit;
        QCOMPARE(field->text(), QString::number(radius));
        QVERIFY(field->isReadOnly());
        // Typed keys are needed here, since setText would also change a read-only field and prove
        // nothing.
        QTest::keyClicks(field, "40");
        QCOMPARE(field->text(), QString::number(radius));
    }

    // Changing the type after loading puts the type's full range in the
    // range fields of each page; the validators take the type's numbers.
    void dataTypeRanges_data()
    {
        // The row order follows the type codes 0 to 6. The refused text often lies just past the
        // limit: 65536 for 16 bits unsigned, 10000 for four BCD digits.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("refused");
        QTest::newRow("16u") << 0 << "0"
                             << "65535"
                             << "65535"
                             << "65536";
        QTest::newRow("32u") << 1 << "0"
                             << "4294967295"
                             << "4294967295"
                             << "-1";
        QTest::newRow("16s") << 2 << "-32768"
                             << "32767"
                             << "-32768"
                             << "1.5";
        QTest::newRow("32s") << 3 << "-2147483648"
                             << "2147483647"
                             << "-7"
                             << "2147483648";
        QTest::newRow("bcd16") << 4 << "0"
                               << "9999"
                               << "9999"
                               << "10000";
        QTest::newRow("bcd32") << 5 << "0"
                               << "99999999"
                               << "99999999"
                               << "100000000";
        // Float takes the range of a signed 32-bit number as its full range. Of the texts, a
        // second point is refused here, and letters and a fifth decimal in the rows below.
        QTest::newRow("float") << 6 << "-2147483648"
                               << "2147483647"
                               << "-1.2345"
                               << "1.2.3";
        QTest::newRow("float, letters") << 6 << "-2147483648"
                                        << "2147483647"
                                        << "0.5"
                                        << "1x";
        QTest::newRow("float, 5 decimals") << 6 << "-2147483648"
                                           << "2147483647"
                                           << "3"
                                           << "0.12345";
    }
    void dataTypeRanges()
    {
        QFETCH(int, type);
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, accepted);
        QFETCH(QString, refused);
        QChartDlg d(nullptr, nullptr);
        // Pairs the type list of each form with its two range fields, so that one loop puts the
        // same demands on bar, meter and ring.
        const QList<std::pair<QComboBox*, std::pair<QLineEdit*, QLineEdit*>>> pages = {
            { d.barPage()->Date_type, { d.barPage()->min_numEdit, d.barPage()->max_numEdit } },
            { d.meterPage()->datatype_comboBox,
                { d.meterPage()->min_spinBox, d.meterPage()->max_spinBox } },
            { d.donutPage()->Date_type,
                { d.donutPage()->min_spinBox, d.donutPage()->max_spinBox } },
        };
        for (const auto& [combo, edits] : pages) {
            // Choosing the entry that is already current changes nothing and sends no signal.
            // Another type is therefore chosen first: for type 0 the list goes to 1 and back to 0,
            // for type 2 to 0 and then to 2.
            combo->setCurrentIndex(type == 0 ? 1 : 0);
            combo->setCurrentIndex(type);
            QCOMPARE(edits.first->text(), minimum);
            QCOMPARE(edits.second->text(), maximum);
            // setText puts in a text without asking the validator, so the check has to be made
            // explicitly. This is also how a refused text gets into the field at all.
            edits.first->setText(accepted);
            QVERIFY2(ChartPages::acceptable(edits.first), qPrintable(accepted));
            edits.first->setText(refused);
            QVERIFY2(!ChartPages::acceptable(edits.first), qPrintable(refused));
            // An empty field is refused for every type.
            edits.first->clear();
            QVERIFY(!ChartPages::acceptable(edits.first));
        }
        // The bar's source constants follow too; the midpoint keeps its text.
        QChartCommon* bar = d.barPage();
        // The 7 is typed before the type changes, so that the last check can tell a kept text from
        // a refilled one.
        bar->twopoles_numEdit->setText(QStringLiteral("7"));
        bar->Date_type->setCurrentIndex(type == 0 ? 1 : 0);
        bar->Date_type->setCurrentIndex(type);
        QCOMPARE(bar->min_Spinbox->text(), minimum);
        QCOMPARE(bar->max_Spinbox->text(), maximum);
        QCOMPARE(bar->twopoles_numEdit->text(), QStringLiteral("7"));
    }

    // The bar page's checks, in their order: the first failure is reported,
    // nothing is confirmed.
    void barChecks_data()
    {
        // An empty message means that accept must succeed. An empty midpoint leaves the two-pole
        // box as it is, and "x" stands for a text in a field that is switched off.
        QTest::addColumn<QString>("sourceMin");
        QTest::addColumn<QString>("sourceMax");
        QTest::addColumn<QString>("displayMin");
        QTest::addColumn<QString>("displayMax");
        QTest::addColumn<QString>("midpoint");
        QTest::addColumn<QString>("message");
        QTest::newRow("good") << "0"
                              << "100"
                              << "0"
                              << "100"
                              << ""
                              << "";
        // Equal ends are allowed; only a maximum below the minimum is reported.
        QTest::newRow("equal display ends") << "0"
                                            << "100"
                                            << "5"
                                            << "5"
                                            << ""
                                            << "";
        QTest::newRow("empty source min") << ""
                                          << "100"
                                          << "0"
                                          << "100"
                                          << ""
                                          << "Source data minimum format error";
        // A new bar is of the signed 16-bit type, whose largest value is 32767, so 40000 is a
        // format error and not a reversed range.
        QTest::newRow("source max out of range") << "0"
                                                 << "40000"
                                                 << "0"
                                                 << "100"
                                                 << ""
                                                 << "Source data maximum format error";
        QTest::newRow("source reversed") << "50"
                                         << "10"
                                         << "0"
                                         << "100"
                                         << ""
                                         << "Source data maximum value is less than minimum value";
        QTest::newRow("empty display max") << "0"
                                           << "100"
                                           << "0"
                                           << ""
                                           << ""
                                           << "Display range maximum value format error";
        // A lone minus sign is the beginning of a number but not a whole one, so the field does
        // not count as acceptable.
        QTest::newRow("bad display min") << "0"
                                         << "100"
                                         << "-"
                                         << "100"
                                         << ""
                                         << "Display range minimum value format error";
        QTest::newRow("display reversed")
            << "0"
            << "100"
            << "60"
            << "50"
            << ""
            << "The maximum value of the display range is less than the minimum value";
        QTest::newRow("bad midpoint") << "0"
                                      << "100"
                                      << "0"
                                      << "100"
                                      << "-"
                                      << "Bipolar column data format error";
        // The text "x" is no number, yet accept succeeds, because the midpoint is checked only
        // while the two-pole box is on.
        QTest::newRow("midpoint off, not checked") << "0"
                                                   << "100"
                                                   << "0"
                                                   << "100"
                                                   << "x"
                                                   << "";
    }
    void barChecks()
    {
        QFETCH(QString, sourceMin);
        QFETCH(QString, sourceMax);
        QFETCH(QString, displayMin);
        QFETCH(QString, displayMax);
        QFETCH(QString, midpoint);
        QFETCH(QString, message);
        QChartDlg d(nullptr, nullptr);
        QChartCommon* bar = d.barPage();
        bar->min_Spinbox->setText(sourceMin);
        bar->max_Spinbox->setText(sourceMax);
        bar->min_numEdit->setText(displayMin);
        bar->max_numEdit->setText(displayMax);
        // setChecked does not send clicked, so the field is enabled or disabled here directly. The
        // real click is tested in twoPoleMidpoint.
        if (!midpoint.isEmpty()) {
            const bool on = midpoint != QLatin1String("x");
            bar->twopoles_checkBox->setChecked(on);
            bar->twopoles_numEdit->setEnabled(on);
            bar->twopoles_numEdit->setText(midpoint);
        }
        d.accept->click();
        if (message.isEmpty()) {
            QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
            QVERIFY(d.resultItem());
        } else {
            // Comparing the whole list asks for exactly one message, so the checks must stop at
            // the first failure.
            QCOMPARE(m_boxes, QStringList { message });
            QVERIFY(!d.resultItem());
            QVERIFY(d.isVisible() || d.result() != QDialog::Accepted);
        }
    }

    void meterChecks_data()
    {
        // As with the bar, an empty message stands for a range that is accepted.
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("message");
        QTest::newRow("equal") << "50"
                               << "50"
                               << "";
        QTest::newRow("empty min") << ""
                                   << "50"
                                   << "Display range minimum value format error";
        // 99999 is over the 32767 of the signed 16-bit type a new meter has.
        QTest::newRow("bad max") << "0"
                                 << "99999"
                                 << "Display range maximum value format error";
        QTest::newRow("reversed")
            << "60"
            << "50"
            << "The minimum value of the display range is greater than the maximum value";
    }
    void meterChecks()
    {
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, message);
        QChartDlg d(nullptr, nullptr);
        d.reload_tabwidget();
        d.meterPage()->min_spinBox->setText(minimum);
        d.meterPage()->max_spinBox->setText(maximum);
        d.accept->click();
        QCOMPARE(m_boxes, message.isEmpty() ? QStringList() : QStringList { message });
        // One comparison covers both outcomes: there is a result exactly when no message was
        // expected.
        QCOMPARE(d.resultItem() != nullptr, message.isEmpty());
        // The form must be the meter's after a refusal and after a success alike.
        QCOMPARE(d.currentForm(), 2);
    }

    void donutChecks_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("message");
        QTest::newRow("equal") << "50"
                               << "50"
                               << "";
        QTest::newRow("reversed") << "60"
                                  << "50"
                                  << "The maximum value is less than the minimum value";
        QTest::newRow("empty min") << ""
                                   << "50"
                                   << "The format of the minimum value is incorrect!";
        // With both ends empty only the minimum is reported, which fixes the order of the two
        // checks.
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "The format of the minimum value is incorrect!";
        // The ring starts with the unsigned 16-bit type, so its limit is 65535 and 70000 is
        // refused.
        QTest::newRow("bad max") << "0"
                                 << "70000"
                                 << "Maximum value format error";
    }
    void donutChecks()
    {
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, message);
        QChartDlg d(nullptr, nullptr);
        // Switches to the ring form without going through the button on the bar page.
        d.reload_Donut();
        d.donutPage()->min_spinBox->setText(minimum);
        d.donutPage()->max_spinBox->setText(maximum);
        d.accept->click();
        QCOMPARE(m_boxes, message.isEmpty() ? QStringList() : QStringList { message });
        QCOMPARE(d.resultItem() != nullptr, message.isEmpty());
    }

    // A bad monitor address is refused by the address check of each form.
    void badAddressRefused()
    {
        // These are the three forms the dialog knows; 1 is left out because it opens as a bar.
        for (int form : { 0, 2, 3 }) {
            // init() runs once per test and not per pass of this loop, so the messages of the last
            // form have to be dropped here. Without that the count of one below would fail from
            // the second form on.
            m_boxes.clear();
            QChartDlg d(nullptr, nullptr);
            QLineEdit* address = d.barPage()->Monitor_Address;
            if (form == 2) {
                d.reload_tabwidget();
                address = d.meterPage()->Monitor_Address;
            } else if (form == 3) {
                d.reload_Donut();
                address = d.donutPage()->Monitor_Address;
            }
            address->clear();
            d.accept->click();
            QVERIFY2(!d.resultItem(), qPrintable(QString::number(form)));
            QCOMPARE(m_boxes.size(), 1);
        }
    }

    void twoPoleMidpoint_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("midpoint");
        // Half of -5 + 0 is -2.5, and the expected -2 shows that the fraction is cut towards zero
        // and not rounded down to -3.
        QTest::newRow("-5..0") << "-5"
                               << "0"
                               << ""
                               << "-2";
        QTest::newRow("0..100") << "0"
                                << "100"
                                << ""
                                << "50";
        // A midpoint already typed is kept, even one outside the display range, as 3 is for -5 to
        // 0.
        QTest::newRow("typed stays") << "-5"
                                     << "0"
                                     << "3"
                                     << "3";
    }
    void twoPoleMidpoint()
    {
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, typed);
        QFETCH(QString, midpoint);
        QChartDlg d(nullptr, nullptr);
        QChartCommon* bar = d.barPage();
        bar->min_numEdit->setText(minimum);
        bar->max_numEdit->setText(maximum);
        bar->twopoles_numEdit->setText(typed);
        // The three texts must be in place before the click, since it is the click that enables
        // the field and fills it when empty.
        bar->twopoles_checkBox->click();
        QVERIFY(bar->twopoles_numEdit->isEnabled());
        QCOMPARE(bar->twopoles_numEdit->text(), midpoint);
    }

    // An edit works on a copy: Cancel leaves the chart as it was, and OK
    // keeps what no page shows (carried fields, alarm addresses, name),
    // and writes back unchanged numbers unrounded.
    void editKeepsWhatThePagesDoNotShow()
    {
        std::unique_ptr<ChartItem> chart = loadedBar();
        // Taken before any dialog opens the chart. Both later comparisons use it, one after Cancel
        // and one after OK.
        const QByteArray before = saved(*chart);
        {
            QChartDlg d(chart.get(), nullptr);
            QCOMPARE(d.barPage()->m_sMinlineEdit->text(), QStringLiteral("LW12"));
            QVERIFY(d.barPage()->m_sMinlineEdit->isEnabled());
            QCOMPARE(d.barColourPage()->direct_Combobox->currentText(), QStringLiteral("Right"));
            // One change on each of two pages, so that Cancel has something to throw away from
            // both.
            d.barPage()->max_numEdit->setText(QStringLiteral("50"));
            d.barColourPage()->setshowcolorbtnColor(Qt::blue);
            d.cancel->click();
            QVERIFY(!d.resultItem());
        }
        QCOMPARE(saved(*chart), before);

        // A second dialog on the same chart, confirmed without touching a field. Every difference
        // in the result would have come from the pages themselves.
        QChartDlg d(chart.get(), nullptr);
        d.accept->click();
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        ChartItem* r = d.resultItem();
        QVERIFY(r);
        const ChartCommonAttr& a = r->commonAttr;
        QCOMPARE(a.nCarried1, 7);
        QCOMPARE(a.nCarried21, qint16(21));
        QCOMPARE(a.sCarried25, QStringLiteral("c25"));
        QCOMPARE(a.nAlarmSource, qint16(1));
        QCOMPARE(a.alarmMaxAddr.sText, QStringLiteral("LW21"));
        QCOMPARE(a.nShapeType, 2);
        QCOMPARE(a.firstPoint, QPoint(3, 4));
        QCOMPARE(a.nInt53[5], 99);
        QCOMPARE(a.nDirection, 4);
        QCOMPARE(a.sBarColor, QStringLiteral("0+128+0"));
        QCOMPARE(a.sourceMinAddr.sText, QStringLiteral("LW12"));
        QCOMPARE(a.sSourceMax, QStringLiteral("LW11"));
        // Compared with the full number, though the page offers only four decimals.
        QCOMPARE(a.dDisplayMin, 0.123456789012);
        QCOMPARE(a.dDisplayMax, 90.5);
        QCOMPARE(r->data(ItemIds::NameKey).toString(), QStringLiteral("Level"));
        // OK too leaves the chart that was passed in alone. The changed chart is the result item,
        // and putting it in place is up to the caller.
        QCOMPARE(saved(*chart), before);
    }

    // A donut's range is shown with four decimals; an untouched value comes
    // back whole, a typed one as typed.
    void donutRangeNotRounded()
    {
        ChartDonutAttr a;
        a.monitorAddr = word(5);
        a.nDataType = 6;
        // Six decimals against the four shown: the field reads 0.1235, so a value written back
        // from the text could not be equal to 0.123456.
        a.dMin = 0.123456;
        a.dMax = 12.5;
        a.bFullRing = 0;
        a.nStartAngle = 45;
        a.nSpanAngle = 90;
        a.nLineWidthIndex = 3;
        a.nAlpha = 128;
        a.lineColor = QColor(0, 0, 255);
        std::unique_ptr<ChartItem> chart(ChartShapes::buildDonutItem(a));
        QChartDlg d(chart.get(), nullptr);
        DonutDlg* page = d.donutPage();
        QCOMPARE(d.currentForm(), 3);
        QCOMPARE(page->min_spinBox->text(), QStringLiteral("0.1235"));
        QCOMPARE(page->max_spinBox->text(), QStringLiteral("12.5"));
        QCOMPARE(page->radiusStarAngle->text(), QStringLiteral("45"));
        QVERIFY(page->drawArcRadio->isChecked());
        // The arc preview is visible, in whole degrees, its pen index + 1 wide.
        auto* arc = dynamic_cast<QArcItem*>(page->previewItem()->childItems().value(0));
        QVERIFY(arc);
        QVERIFY(arc->isVisible());
        QCOMPARE(arc->startAngle(), 45.0);
        QCOMPARE(arc->spanAngle(), 90.0);
        // A negative span is accepted as typed. The start angle is emptied, and the result keeps
        // the 45 it was loaded with.
        page->radiusAngle->setText(QStringLiteral("-30"));
        page->radiusStarAngle->clear();
        d.accept->click();
        ChartItem* r = d.resultItem();
        QVERIFY(r);
        QCOMPARE(r->donutAttr.dMin, 0.123456);
        QCOMPARE(r->donutAttr.nSpanAngle, -30);
        QCOMPARE(r->donutAttr.nStartAngle, 45);
        // The colour given above was opaque; the stored alpha of 128 has become part of the
        // result's colour.
        QCOMPARE(r->donutAttr.lineColor, QColor(0, 0, 255, 128));

        // Starts again from the same chart, which the first dialog left unchanged. This time the
        // minimum is typed, so the new 0.125 counts and not the stored number.
        QChartDlg typed(chart.get(), nullptr);
        typed.donutPage()->min_spinBox->setText(QStringLiteral("0.125"));
        typed.donutPage()->radiusAngle->clear();
        typed.accept->click();
        QVERIFY(typed.resultItem());
        QCOMPARE(typed.resultItem()->donutAttr.dMin, 0.125);
        // An emptied span becomes 0, unlike an emptied start angle, which keeps its old value.
        QCOMPARE(typed.resultItem()->donutAttr.nSpanAngle, 0);
    }

    // A form this designer does not know opens as a new bar chart, and OK
    // returns one; the permission block stays.
    void unknownFormOpensAsBar()
    {
        auto chart = std::make_unique<ChartItem>();
        // Kind 1 is not among the forms the dialog offers (0, 2 and 3). The touch level is set so
        // that there is something to keep while all else starts from the defaults.
        chart->chartKind = 1;
        SecurityProperty sp = chart->securityProperty();
        sp.nTouchLevel = 3;
        chart->setSecurityProperty(sp);
        QChartDlg d(chart.get(), nullptr);
        QCOMPARE(d.currentForm(), 0);
        QCOMPARE(d.barPage()->max_numEdit->text(), QStringLiteral("100"));
        d.accept->click();
        QVERIFY(d.resultItem());
        QCOMPARE(d.resultItem()->chartKind, 0);
        QCOMPARE(d.resultItem()->securityProperty().nTouchLevel, 3);
    }

    // Every address of a meter of a 32-bit type counts two words.
    void meterAddressCounts_data()
    {
        // A word has 16 bits, so a value of 32 bits takes up two of them, whether it is a float or
        // BCD.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::newRow("16-bit signed") << 2 << 1;
        QTest::newRow("32-bit float") << 6 << 2;
        QTest::newRow("32-bit BCD") << 5 << 2;
    }
    void meterAddressCounts()
    {
        QFETCH(int, type);
        QFETCH(int, count);
        QChartDlg d(nullptr, nullptr);
        d.reload_tabwidget();
        d.meterPage()->datatype_comboBox->setCurrentIndex(type);
        // Changing the type has just put its full range in the fields. 0 to 10 is valid in every
        // type of the table, so the range cannot be the reason for a refusal.
        d.meterPage()->min_spinBox->setText(QStringLiteral("0"));
        d.meterPage()->max_spinBox->setText(QStringLiteral("10"));
        d.accept->click();
        ChartItem* r = d.resultItem();
        QVERIFY(r);
        const ChartMeterAttr& m = r->meterAttr;
        // The source and alarm addresses were never touched in the dialog, yet they must carry the
        // count of the chosen type as well.
        for (const AddrInfo* a : { &m.monitorAddr, &m.sourceMaxAddr, &m.sourceMinAddr,
                 &m.alarmMinAddr, &m.alarmMaxAddr })
            QCOMPARE(a->nCount, count);
    }

    // A pointer type and a dial shape the lists lack show no entry and are
    // kept through OK, not stored as -1.
    void meterCodesOutsideTheListsKept()
    {
        std::unique_ptr<ChartItem> meter = newMeter();
        ChartMeterAttr m = meter->meterAttr;
        // 7 and 9 have no entry in their lists, so both lists stand at -1. The stored codes may be
        // replaced only when the user picks an entry.
        m.nPointerType = 7;
        m.nDialShape = 9;
        meter->setMeterAttr(m);
        QChartDlg d(meter.get(), nullptr);
        QCOMPARE(d.meterColourPage()->m_PointTypecbBox->currentIndex(), -1);
        d.accept->click();
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        QVERIFY(d.resultItem());
        QCOMPARE(d.resultItem()->meterAttr.nPointerType, 7);
        QCOMPARE(d.resultItem()->meterAttr.nDialShape, 9);
    }

    // A bar pattern the list lacks (13, the radial fill from the left edge)
    // shows no entry and is drawn and kept through OK, not stored as 0.
    void barPatternOutsideTheListKept()
    {
        // Starts from the loaded bar and changes the pattern alone, so that the rest of the record
        // is known to pass the dialog's checks.
        std::unique_ptr<ChartItem> chart = loadedBar();
        ChartCommonAttr a = chart->commonAttr;
        a.nPattern = 13;
        chart->setCommonAttr(a);
        QChartDlg d(chart.get(), nullptr);
        QCOMPARE(d.barColourPage()->m_patterncmbox->currentIndex(), -1);
        d.accept->click();
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        ChartItem* r = d.resultItem();
        QVERIFY(r);
        QCOMPARE(r->commonAttr.nPattern, qint16(13));
        // The drawn bar is the child named "mShowRect". Counting the matches makes sure that the
        // pattern check inside the loop was really reached, and just once.
        int bars = 0;
        for (QGraphicsItem* c : r->childItems()) {
            if (c->data(ItemIds::NameKey).toString() != QLatin1String("mShowRect"))
                continue;
            ++bars;
            QCOMPARE(static_cast<QRectItem*>(c)->pattern(), 13);
        }
        QCOMPARE(bars, 1);
    }

    // Divisions beyond the colour page's ranges (a damaged file) draw the
    // preview within those ranges, which OK then stores, instead of main
    // times sub ticks.
    void meterDivisionsWithinTheirRanges()
    {
        std::unique_ptr<ChartItem> meter = newMeter();
        ChartMeterAttr m = meter->meterAttr;
        // Taken as they are, 300 main divisions of 300 parts each would make 90000 ticks. Held to
        // 20 and 5 they make 100, which is why fewer than 500 items are expected in the preview.
        m.nMainScale = 300;
        m.nSubScale = 300;
        meter->setMeterAttr(m);
        QChartDlg d(meter.get(), nullptr);
        QVERIFY(d.meterPage()->previewItem());
        QVERIFY(d.meterPage()->previewItem()->scene()->items().size() < 500);
        d.accept->click();
        QVERIFY(d.resultItem());
        QCOMPARE(d.resultItem()->meterAttr.nMainScale, qint16(20));
        QCOMPARE(d.resultItem()->meterAttr.nSubScale, qint16(5));
    }

    // The colour page's changes reach the meter page's dial through the
    // dialog; the preview is rebuilt from it.
    void meterRelays()
    {
        QChartDlg d(nullptr, nullptr);
        d.reload_tabwidget();
        QChartMeter* meter = d.meterPage();
        QChartMeColor* colour = d.meterColourPage();
        QStringList order;
        // The three signals write into one list, so that their order can be checked along with
        // their arrival.
        connect(colour, &QChartMeColor::reDrawMeter, this, [&order] { order << "shape"; });
        connect(colour, &QChartMeColor::SetMeterBackColor, this, [&order] { order << "back"; });
        connect(colour, &QChartMeColor::SetMeterPointColor, this, [&order] { order << "pointer"; });
        // A single choice of shape must send all three signals, with the shape first and the two
        // colours after it.
        colour->m_load_shape->setCurrentIndex(3);
        QCOMPARE(order, (QStringList { "shape", "back", "pointer" }));
        // Shape 3 starts its scale at 315 degrees and spans 270, where the shape of a new meter
        // starts at 90 and goes all the way round.
        QCOMPARE(meter->dial.nScaleStart, 315);
        QCOMPARE(meter->dial.nCircleSpan, 270);
        colour->m_FontSizeSpBox->setValue(20);
        QCOMPARE(meter->scaleFontSize, 20);
        // setChecked on a group box does not send clicked, so the signal a user's click would
        // cause is sent by hand after it.
        colour->m_SubSgroupBox->setChecked(false);
        emit colour->m_SubSgroupBox->clicked(false);
        QCOMPARE(meter->dial.nSubDivisions, 0);
        colour->setScalebtnColor(QColor(0, 0, 255));
        QCOMPARE(meter->dial.sScaleColor, QStringLiteral("0+0+255"));
        meter->Transp_checkBox->click();
        // Looked up again after the click, because the preview is rebuilt on a change and an item
        // fetched earlier might be gone.
        auto* circle = dynamic_cast<QElipseItem*>(meter->previewItem()->childItems().value(0));
        QVERIFY(circle);
        QCOMPARE(circle->backColor().alpha(), 0);
        d.accept->click();
        ChartItem* r = d.resultItem();
        QVERIFY(r);
        QCOMPARE(r->meterAttr.nDialShape, 3);
        QCOMPARE(r->meterAttr.nScaleStart, qint16(315));
        // The dial drew no sub divisions, but the record keeps their number, 2, and puts the
        // choice in the flag below. Switching them on again can thus bring the old number back.
        QCOMPARE(r->meterAttr.nSubScale, qint16(2));
        QCOMPARE(r->meterAttr.bShowSubScale, quint8(0));
        QCOMPARE(r->meterAttr.nTransparent, qint16(1));
        QCOMPARE(r->meterAttr.sScaleColor, QStringLiteral("0+0+255"));
        QCOMPARE(r->meterAttr.nFontSize, qint16(20));
    }

    // A meter edited and switched to the bar form comes back as a bar chart
    // built from the bar pages' defaults; the meter page keeps its values.
    void formSwitch()
    {
        QChartDlg first(nullptr, nullptr);
        first.reload_tabwidget();
        // The second entry, stored as 7, differs from the default 8, so that the value can be
        // recognised after the switches.
        first.meterPage()->direction_comboBox_2->setCurrentIndex(1);
        first.accept->click();
        std::unique_ptr<ChartItem> meter(static_cast<ChartItem*>(first.resultItem()->Clone()));
        QCOMPARE(meter->chartKind, 2);
        QCOMPARE(meter->meterAttr.nDirection, 7);

        QChartDlg d(meter.get(), nullptr);
        QCOMPARE(d.currentForm(), 2);
        QCOMPARE(d.meterPage()->direction_comboBox_2->currentIndex(), 1);
        // To the bar form, back to the meter and to the bar again: the stop in between shows that
        // the meter page has lost nothing while it was hidden.
        d.meterPage()->forms.bar->click();
        QCOMPARE(d.currentForm(), 0);
        QCOMPARE(d.previewView->scene(), d.barColourPage()->previewScene());
        d.barPage()->forms.meter->click();
        QCOMPARE(d.meterPage()->direction_comboBox_2->currentIndex(), 1);
        d.meterPage()->forms.bar->click();
        d.accept->click();
        QVERIFY(d.resultItem());
        QCOMPARE(d.resultItem()->chartKind, 0);
        // The yellow background is the default of a new bar, so nothing of the meter's colours has
        // been carried over.
        QCOMPARE(d.resultItem()->commonAttr.sBackColor, QStringLiteral("255+255+0"));
        QCOMPARE(d.resultItem()->data(ItemIds::NameKey).toString(), QStringLiteral("001"));
    }

    // The bar preview follows the colours, the pattern and the direction.
    void barPreview_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QRectF>("bar");
        // The preview shows a half-filled bar in a field of 100 x 100. Growing up from the lower
        // edge, that is the half from y 50 to 100, as y runs downwards; the other directions
        // follow in the same way.
        QTest::newRow("up") << 0 << QRectF(0, 50, 100, 50);
        QTest::newRow("down") << 1 << QRectF(0, 0, 100, 50);
        QTest::newRow("left") << 2 << QRectF(50, 0, 50, 100);
        QTest::newRow("right") << 3 << QRectF(0, 0, 50, 100);
    }
    void barPreview()
    {
        QFETCH(int, direction);
        QFETCH(QRectF, bar);
        QChartDlg d(nullptr, nullptr);
        QChartCmColor* page = d.barColourPage();
        page->m_patterncmbox->setCurrentIndex(1);
        QVERIFY(page->m_shapecolorbtn->isEnabled());
        page->direct_Combobox->setCurrentIndex(direction);
        // The preview holds several children, and the bar itself is the one named "mShowRect".
        QGraphicsItem* shown = nullptr;
        for (QGraphicsItem* c : page->previewItem()->childItems())
            if (c->data(ItemIds::NameKey).toString() == QLatin1String("mShowRect"))
                shown = c;
        QVERIFY(shown);
        const QRectF r = shown->sceneBoundingRect();
        // The bounding rectangle includes the outline of the item, so the corner may be off by 1.5
        // and the size by 3.
        QVERIFY2(qAbs(r.x() - bar.x()) < 1.5 && qAbs(r.y() - bar.y()) < 1.5
                && qAbs(r.width() - bar.width()) < 3 && qAbs(r.height() - bar.height()) < 3,
            qPrintable(QStringLiteral("%1 %2 %3 %4")
                           .arg(r.x())
                           .arg(r.y())
                           .arg(r.width())
                           .arg(r.height())));
    }

    // In the English interface no Chinese shows on any page of any form; in
    // the Chinese one the frame and the tabs are Chinese.
    void interfaceTexts()
    {
        // Two halves. The first installs the English catalogue, gathers every Chinese text of one
        // dialog and reports them together; the second builds another dialog for the Chinese
        // interface.
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/language/images/language/En.qm")));
        QCoreApplication::installTranslator(&catalogue);
        // The first range covers CJK punctuation, kana and the main block of ideographs, the
        // second the full-width forms, so a full-width colon left in an English text is found too.
        const auto chinese = [](const QString& t) {
            for (const QChar c : t)
                if ((c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF)
                    || (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF))
                    return true;
            return false;
        };
        QStringList found;
        QChartDlg d(nullptr, nullptr);
        // The permission page is the shared one, translated with the items.
        for (QPushButton* b : { d.accept, d.cancel, d.help })
            if (chinese(b->text()))
                found << b->text();
        // The pages of all forms exist from the start, whichever form is shown, so one dialog is
        // enough for all of them.
        const QList<QWidget*> pages { d.barPage(), d.barColourPage(), d.meterPage(),
            d.meterColourPage(), d.donutPage() };
        for (QWidget* page : pages) {
            // Puts the object name before the text, which tells where a text left in Chinese
            // belongs.
            const auto check = [&](const QObject* o, const QString& t) {
                if (chinese(t))
                    found << o->objectName() + QStringLiteral(": ") + t;
            };
            check(page, page->windowTitle());
            for (QLabel* w : page->findChildren<QLabel*>())
                check(w, w->text());
            // The base class brings in push buttons, radio buttons and check boxes in a single
            // search.
            for (QAbstractButton* w : page->findChildren<QAbstractButton*>())
                check(w, w->text());
            for (QGroupBox* w : page->findChildren<QGroupBox*>())
                check(w, w->title());
            for (QComboBox* w : page->findChildren<QComboBox*>())
                for (int i = 0; i < w->count(); ++i)
                    check(w, w->itemText(i));
        }
        // Adds an empty string when the title is fine, and the next line removes such entries
        // again.
        found << (chinese(d.windowTitle()) ? d.windowTitle() : QString());
        found.removeAll(QString());
        // The tab titles belong to the current form, so each form has to be switched to before
        // they are read.
        for (int form : { 0, 2, 3 }) {
            form == 0 ? d.reload_common() : form == 2 ? d.reload_tabwidget() : d.reload_Donut();
            for (const QString& t : tabTitles(d))
                if (chinese(t))
                    found << t;
        }
        // Taken out before the check, so that the Chinese half below begins without it.
        QCoreApplication::removeTranslator(&catalogue);
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));

        // The Chinese interface holds no designer catalogue: the forms show their sources.
        QCoreApplication::removeTranslator(appTranslator);
        bEnglishUi = 0;
        QChartDlg zh(nullptr, nullptr);
        bEnglishUi = 1;
        QCoreApplication::installTranslator(appTranslator);
        QCOMPARE(zh.windowTitle(), QStringLiteral("图表"));
        QCOMPARE(tabTitles(zh), (QStringList { "基本", "外形", "权限设置" }));
        QCOMPARE(zh.barPage()->Date_type->itemText(4), QStringLiteral("16位BCD码"));
        QCOMPARE(zh.accept->text(), QStringLiteral("确定"));
    }

    // Help opens the chart's topic in every form.
    void helpTopic()
    {
        QList<int> topics;
        // The opener takes the place of the real help and only notes the topic number.
        HelpTopic::setOpener([&topics](int t) { topics << t; });
        QChartDlg d(nullptr, nullptr);
        d.help->click();
        d.reload_tabwidget();
        d.help->click();
        d.reload_Donut();
        d.help->click();
        // The opener refers to a local list, so it is removed before the function can end, and
        // that includes an early return from the comparison below.
        HelpTopic::setOpener(nullptr);
        QCOMPARE(topics, (QList<int> { 11, 11, 11 }));
    }

    // The dialog keeps its design size under repeated resizes.
    void sizeHeld()
    {
        QChartDlg d(nullptr, nullptr);
        // Handling the events after each resize lets a correction that is queued take effect too.
        // Repeating it shows that the size does not creep from one attempt to the next.
        for (int i = 0; i < 3; ++i) {
            d.resize(900, 700);
            QCoreApplication::processEvents();
        }
        QCOMPARE(d.size(), QSize(809, 578));
    }
};

// As the class is declared in this source file, its moc output is included after it; without that
// the meta-object would be missing at link time.
QTEST_MAIN(TestChartDialog)
#include "tst_chartdialog.moc"
