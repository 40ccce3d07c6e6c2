// The form texts of the chart, scale, data group and trend family dialogs:
// the Chinese interface shows each form's Chinese source, the English one the
// catalogue's translation under the form's own context. Pages built on a
// shared page (the data group's axis page on the X-Y axis page, the chart's
// pages on their common rows) must look up under their own context.
#include "base/uilanguage.h"
#include "controls/chart/donutdlg.h"
#include "controls/chart/qchartcmcolor.h"
#include "controls/chart/qchartcommon.h"
#include "controls/chart/qchartdlg.h"
#include "controls/chart/qchartmecolor.h"
#include "controls/chart/qchartmeter.h"
#include "controls/datagroup/datagroupdlg.h"
#include "controls/histrend/qhistrenddlg.h"
#include "controls/scale/scaledlg.h"
#include "controls/trendchart/qtrenddlg.h"
#include "controls/xycurve/xytrenddlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTranslator>
#include <QtTest>
#include <memory>

namespace {

// Makes a new dialog with no control to edit and no parent. The caller owns it; an unknown kind
// gives null, which the test checks for.
std::unique_ptr<QDialog> openDialog(const QString& kind)
{
    if (kind == QLatin1String("scale"))
        return std::make_unique<qScale>(nullptr, nullptr);
    if (kind == QLatin1String("chart"))
        return std::make_unique<QChartDlg>(nullptr, nullptr);
    if (kind == QLatin1String("datagroup"))
        return std::make_unique<QDataGroup>(nullptr, nullptr);
    if (kind == QLatin1String("trend"))
        return std::make_unique<QTrend>(nullptr, nullptr);
    if (kind == QLatin1String("xycurve"))
        return std::make_unique<XYTrendDlg>(nullptr, nullptr);
    if (kind == QLatin1String("histrend"))
        return std::make_unique<QHisTrendDisplayDlg>(nullptr, nullptr);
    return nullptr;
}

// The dialog and every page it holds, the chart's pages of the forms not
// shown included.
QList<QWidget*> pagesOf(QDialog* dialog)
{
    // findChildren does not return the dialog itself, yet the dialog can be the page looked for,
    // as in the row that reads the title of QChartDlg.
    QList<QWidget*> pages { dialog };
    pages += dialog->findChildren<QWidget*>();
    // The chart's pages are asked for by name, since those not in use need not be children of the
    // dialog. A page may so be listed twice, which does no harm because the first match is taken.
    if (auto* chart = qobject_cast<QChartDlg*>(dialog))
        pages << chart->barPage() << chart->barColourPage() << chart->meterPage()
              << chart->meterColourPage() << chart->donutPage();
    return pages;
}

// The text a widget shows: a combo box's item, a group box's title, a
// label's or button's text, or the dialog's title when no widget is named.
QString shown(QWidget* page, const QString& name, int item)
{
    QWidget* w = name.isEmpty() ? page : page->findChild<QWidget*>(name);
    // A missing widget, page or text comes back as a readable string rather than a failure here,
    // so the comparison in the test prints what was not found.
    if (!w)
        return QStringLiteral("<no %1>").arg(name);
    if (name.isEmpty())
        return w->windowTitle();
    // The only case that uses item. For the other widgets the rows pass 0 and it is ignored.
    if (auto* box = qobject_cast<QComboBox*>(w))
        return box->itemText(item);
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return group->title();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    return QStringLiteral("<no text on %1>").arg(name);
}

// Finds the page whose object name equals the context and searches for the widget inside it alone.
// Names such as label_4 and label_23 occur in several forms, so a search of the whole dialog could
// return another form's widget.
QString shownIn(QDialog* dialog, const QString& context, const QString& name, int item)
{
    // A page from the chart's list can be null, hence the test before its name is read.
    for (QWidget* page : pagesOf(dialog))
        if (page && page->objectName() == context)
            return shown(page, name, item);
    return QStringLiteral("<no page %1>").arg(context);
}

} // namespace

class TestFormTexts : public QObject
{
    Q_OBJECT

private slots:
    // The Chinese text is the key for the lookup, so its inner spaces count. The context decides
    // too: "显示Y轴曲线" is "Show Y-Axis curve" under QDataGroupChartXYDlg but "Show Y curve" under
    // QXYTrendChartXYDlg. A page that looked up under its base's context would show the wrong one
    // of the two.
    void bothInterfaces_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("zh");
        QTest::addColumn<QString>("en");
        struct Row
        {
            const char* dialog;
            const char* context;
            const char* widget;
            int item;
            const char* zh;
            const char* en;
        };
        const Row rows[] = {
            { "scale", "ScalesDlg", "label_3", 0, "主刻度分割数：", "Main Divisions:" },
            { "scale", "ScalesDlg", "m_radio3", 0, "上", "Up" },
            { "scale", "ScalesDlg", "groupBox_5", 0, "显示范围", "Display Range" },
            { "chart", "QChartDlg", "", 0, "图表", "Chart" },
            { "chart", "QChartCommon", "label_26", 0, "  数据类型：", "Data Type:" },
            { "chart", "QChartCommon", "Date_type", 4, "16位BCD码", "16-Bit BCD" },
            { "chart", "QChartCommon", "m_DonutBtn", 0, "圆环", "Ring" },
            { "chart", "QChartMeter", "Transp_checkBox", 0, "背景透明", "Background transparent" },
            { "chart", "QChartMeter", "direction_comboBox_2", 1, "逆时针", "Anticlockwise" },
            { "chart", "QChartMeter", "datatype_comboBox", 6, "32位浮点数", "32-Bit Float" },
            { "chart", "QChartMeColor", "m_load_shape", 3, "四分之三圆指针向上",
                "Pointer of three-fourths circle up" },
            { "chart", "QChartCmColor", "groupBox_2", 0, "预览", "preview" },
            { "chart", "QChartCmColor", "direct_Combobox", 2, "向左", "Left" },
            { "chart", "DonutDlg", "label_4", 0, "线   型：", "Line Type:" },
            { "chart", "DonutDlg", "LineType", 5, "两点划线", "Crossed" },
            { "chart", "DonutDlg", "m_CommonButton_2", 0, "柱状图", "Bar Graph" },
            { "datagroup", "DataGroupGenDlg", "groupBox", 0, "地址", "address" },
            { "datagroup", "DataGroupGenDlg", "comboBox_dataType", 0, "16位整数",
                "16-Bit Signed Int" },
            { "datagroup", "DataGroupGenDlg", "label_3", 0, "底  色：", "Bottom color:" },
            { "datagroup", "QDataGroupChartXYDlg", "X_Show_Y_Axis", 0, "显示Y轴曲线",
                "Show Y-Axis curve" },
            { "datagroup", "QDataGroupChartXYDlg", "label_19", 0, "字 体 大 小：", "Font Size:" },
            { "datagroup", "QDataGroupChartXYDlg", "label_18", 0, "小数位数：",
                "Fractional \nDigits:" },
            { "datagroup", "QDataGroupChartXYDlg", "label_23", 0, "小 数 位 数：",
                "Fractional \nDigits:" },
            { "datagroup", "QDataGroupChartXYDlg", "m_LimitSourcecbBox", 1, "地址", "Address" },
            { "trend", "XYTrendGenDlg", "label_14", 0, "(单位时间：秒)", "(time: sec)" },
            { "trend", "QXYTrendChartXYDlg", "X_Show_Y_Axis", 0, "显示Y轴曲线", "Show Y curve" },
            { "trend", "QXYTrendChartXYDlg", "label_4", 0, "次 分 隔 数：", "Sub number：" },
            { "xycurve", "XYTrendGenDlg", "comboBox_dataType", 2, "16位正整数",
                "16-Bit Unsigned Int" },
            { "xycurve", "QXYTrendChartXYDlg", "label_23", 0, "小数位数：", "Decimal Digits:" },
            { "histrend", "QHisTrendDisplayGenDlg", "label_24", 0, "曲线总数：", "Curve Total:" },
            { "histrend", "QHisTrendDisplayXYDlg", "label_19", 0, "    秒：", "Sec:" },
            { "histrend", "QHisTrendDisplayXYDlg", "groupBox_Y_DisplayMarks", 0, "刻度", "Scale" },
        };
        // Both texts are decoded as UTF-8, the English one as well, because "Sub number：" ends in
        // a full-width colon. The row name joins all four keys, so that each row can be told
        // apart.
        for (const Row& r : rows)
            QTest::addRow("%s %s %s %d", r.dialog, r.context, r.widget, r.item)
                << QString::fromLatin1(r.dialog) << QString::fromLatin1(r.context)
                << QString::fromLatin1(r.widget) << r.item << QString::fromUtf8(r.zh)
                << QString::fromUtf8(r.en);
    }

    // Opens the dialog twice, once for each language, since the texts are read from a freshly made
    // dialog rather than switched in an open one.
    void bothInterfaces()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, context);
        QFETCH(QString, widget);
        QFETCH(int, item);
        QFETCH(QString, zh);
        QFETCH(QString, en);

        // Set at the start of each row, because the row before it leaves the English interface on.
        bEnglishUi = 0;
        {
            // No translator is installed yet, so the source text itself must show. The block
            // closes this dialog before the language changes.
            std::unique_ptr<QDialog> d = openDialog(dialog);
            QVERIFY(d);
            QCOMPARE(shownIn(d.get(), context, widget, item), zh);
        }

        bEnglishUi = 1;
        QTranslator catalogue;
        // A catalogue that fails to load ends the row here; otherwise the Chinese source would
        // show and look like a missing translation.
        QVERIFY(catalogue.load(QStringLiteral(":/language/images/language/En.qm")));
        // Installed before the dialog is made, so that texts looked up while it is built are
        // translated. Qt does not take ownership; the catalogue stays a local of this function.
        QCoreApplication::installTranslator(&catalogue);
        std::unique_ptr<QDialog> d = openDialog(dialog);
        // The text is copied out first, then the dialog is deleted and the translator removed, and
        // only then compared. A failing QCOMPARE returns at once and would skip the removal; with
        // the dialog already gone, the language change has no widgets of it left to reach.
        const QString english = shownIn(d.get(), context, widget, item);
        d.reset();
        QCoreApplication::removeTranslator(&catalogue);
        QCOMPARE(english, en);
    }
};

QTEST_MAIN(TestFormTexts)
#include "tst_formtexts.moc"
