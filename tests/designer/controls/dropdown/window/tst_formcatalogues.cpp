// The forms of the drop-down list and of twelve other control kinds in both
// interface languages: the Chinese interface shows a form's Chinese source
// text, the English one the translation its folder's catalogue gives. A
// source text missing from a catalogue, or looked up under another context,
// shows Chinese in the English interface.
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/alarmbar/alarmbardlg.h"
#include "controls/alarmlist/alarmlistdlg.h"
#include "controls/dropdown/dropdowndlg.h"
#include "controls/flowblock/flowblockdlg.h"
#include "controls/gif/gifdlg.h"
#include "controls/historydata/historydatadlg.h"
#include "controls/message/qmessageshow.h"
#include "controls/movetrack/movetrackdlg.h"
#include "controls/picture/imageshowdlg.h"
#include "controls/qrcode/qrcodedlg.h"
#include "controls/recipetable/recipetabledlg.h"
#include "controls/statictext/statictexts.h"
#include "controls/table/tabledlg.h"
#include "controls/wheelview/wheelviewdlg.h"
#include "controls/wheelview/wheelviewpicdlg.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using CommandsFixture::Editor;

namespace {

using Factory = std::function<QWidget*(QWidget* parent)>;

// The shown text of the one label, button or group box of that name; of the
// dialog itself when no object name is given: its window title.
QString shownText(QWidget* dialog, const QString& objectName)
{
    // No widget name means the dialog itself is checked, which is how the rows with an empty
    // object name test window titles.
    if (objectName.isEmpty())
        return dialog->windowTitle();
    // findChildren searches the whole widget tree, so a label nested in a tab or group box is
    // found too. The name has to be unique in the dialog. With none or several matches the count
    // comes back as the text, so the comparison fails with a message such as "<0 widgets named
    // label_5>" instead of crashing on an empty list.
    const QList<QWidget*> named = dialog->findChildren<QWidget*>(objectName);
    if (named.size() != 1)
        return QStringLiteral("<%1 widgets named %2>").arg(named.size()).arg(objectName);
    QWidget* w = named.first();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    // QAbstractButton is the common base of push buttons, check boxes and radio buttons, so this
    // one cast serves rows such as m_MutilradioBtn and checkBox_HtoL.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    // A widget of another class also yields a marker text, which matches neither expected string
    // and names the object in the failure output.
    return QStringLiteral("<%1 shows no text>").arg(objectName);
}

} // namespace

class TestFormCatalogues : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each data row, also after a failed one, so that prompter state from one dialog
    // does not reach the next row.
    void cleanup() { Prompter::reset(); }

    void bothLanguages_data()
    {
        // The column types and names must agree with the QFETCH lines in bothLanguages(), because
        // Qt Test looks the values up by name and checks the type at run time.
        QTest::addColumn<Factory>("make");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("zh");
        QTest::addColumn<QString>("en");

        // Object names are plain ASCII, but both expected texts go through fromUtf8, since the
        // Chinese literals would be garbled by a Latin-1 conversion.
        auto row = [](const char* tag, Factory make, const char* object, const char* zh,
                       const char* en) {
            QTest::newRow(tag) << make << QString::fromLatin1(object) << QString::fromUtf8(zh)
                               << QString::fromUtf8(en);
        };
        // Each row stores a function rather than a finished dialog, because the form has to be
        // built twice, once after each language switch. The run of spaces inside the Chinese text
        // belongs to the expected string and must match exactly.
        row(
            "drop-down list", [](QWidget* p) { return new DropDownListDlg(nullptr, p); },
            "label_alignment", "对     齐：", "Align:");
        row(
            "recipe table", [](QWidget* p) { return new RecipeTableDlg(nullptr, p); },
            "label_recipeName", "配方名称：", "Recipe Name:");
        row(
            "wheel selector", [](QWidget* p) { return new WheelView(nullptr, p); }, "m_roll",
            "滚动绕回", "Roll back");
        row(
            "wheel selector pictures", [](QWidget* p) { return new Zud_WheelViewPicDlg(p); },
            "sameLancheckBox", "使用同一种语言", "Use same language");
        row(
            "message display", [](QWidget* p) { return new qMessageShow(nullptr, p); }, "label_10",
            "走 马 灯：", "Marquee:");
        row(
            "alarm display", [](QWidget* p) { return new AlarmListDlg(nullptr, 1, p); },
            "fontSizeLabel", "大    小：", "Font size:");
        row(
            "alarm bar", [](QWidget* p) { return new AlarmbarDlg(nullptr, p); }, "Time_Re",
            "按时间逆序", "By Time Reversal");
        row(
            "history data", [](QWidget* p) { return new QHistoryDataShow(nullptr, p); },
            "m_horizontalcheck", "水平", "Horizontal");
        // The line break inside both texts is part of the string, so it has to be kept when the
        // button's wording changes in either language.
        row(
            "history data names", [](QWidget* p) { return new QHistoryDataShow(nullptr, p); },
            "pushButton_synALan", "将第一个语言名称\n同步到所有语言",
            "Will the first language name\nSync to all languages");
        // The empty object name selects the window title; the next row builds the same dialog
        // again to check a widget inside it.
        row(
            "picture display", [](QWidget* p) { return new QImageShowDlg(nullptr, p); }, "",
            "图片显示器", "Picture Display");
        row(
            "picture display states", [](QWidget* p) { return new QImageShowDlg(nullptr, p); },
            "m_MutilradioBtn", "多幅切换", "Multiple Switch");
        row(
            "static text", [](QWidget* p) { return new StaticTexts(nullptr, p); }, "label_5",
            "颜  色：", "Color:");
        row(
            "flow block", [](QWidget* p) { return new qFlowBlock(nullptr, p); }, "label_14",
            "流动块数：", "Blocks:");
        row(
            "table", [](QWidget* p) { return new Table(nullptr, p); }, "groupBox_5", "透明度：",
            "Alpha:");
        row(
            "move track", [](QWidget* p) { return new moveTrackDlg(nullptr, p); }, "", "移动轨迹",
            "Move Track");
        row(
            "move track page", [](QWidget* p) { return new moveTrackDlg(nullptr, p); },
            "btn_picture", "从工程图库导入图片", "External gallery");
        row(
            "gif display", [](QWidget* p) { return new QStaticPictureDlg(nullptr, p); }, "",
            "GIF显示器", "GIF Display");
        row(
            "gif display control", [](QWidget* p) { return new QStaticPictureDlg(nullptr, p); },
            "IfBitControl", "受位控制", "By Bit Control");
        row(
            "qr code", [](QWidget* p) { return new QRcodeDlg(nullptr, p); }, "", "二维码",
            "QR Code");
        row(
            "qr code page", [](QWidget* p) { return new QRcodeDlg(nullptr, p); }, "checkBox_HtoL",
            "高低字节互换", "High/Low Byte Swap");
    }

    void bothLanguages()
    {
        QFETCH(Factory, make);
        QFETCH(QString, object);
        QFETCH(QString, zh);
        QFETCH(QString, en);
        // Every row gets its own directory and editor. The directory is declared first and is
        // therefore destroyed last, after the editor that was given it.
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();

        // The language is switched before the dialog is built, so the form takes its texts with
        // the wanted language already in force.
        w->ChangetoChinese();
        // The window is passed as parent, yet the unique_ptr does the deleting. That is sound
        // because a deleted QWidget takes itself out of its parent's child list, and this pointer
        // goes out of scope before the editor.
        std::unique_ptr<QWidget> chinese(make(w));
        QCOMPARE(shownText(chinese.get(), object), zh);
        // The Chinese dialog is destroyed before the switch, so the English check rests on a newly
        // built form and not on one whose texts were changed in place.
        chinese.reset();

        w->ChangetoEnglish();
        std::unique_ptr<QWidget> english(make(w));
        QCOMPARE(shownText(english.get(), object), en);
    }
};

QTEST_MAIN(TestFormCatalogues)
#include "tst_formcatalogues.moc"
