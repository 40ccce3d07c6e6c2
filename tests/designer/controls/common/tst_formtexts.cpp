// The form texts of the switch, multi-function button, slide switch and data
// display dialogs and of their pages: the Chinese interface shows each form's
// Chinese source, the English one its translation from the English
// catalogue, and no form of them shows a Chinese character in English.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "base/uilanguage.h"
#include "commands_fixture.h"
#include "controls/common/exteriorwidget.h"
#include "controls/common/screenwidget.h"
#include "controls/datadisplay/qvaluebasedlg.h"
#include "controls/datadisplay/qvaluedlg.h"
#include "controls/datadisplay/qvalueshowdlg.h"
#include "controls/datadisplay/valueotherwidget.h"
#include "controls/mfbtn/mfbtndlg.h"
#include "controls/slideswitch/slideswitchdlg.h"
#include "controls/slideswitch/slideswitchscale.h"
#include "controls/switch/bitwidget.h"
#include "controls/switch/functionwdiget.h"
#include "controls/switch/monitorwidget.h"
#include "controls/switch/qmstatebtn.h"
#include "controls/switch/qmultistategenelcunstomdlg.h"
#include "controls/switch/wordwidget.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <memory>

using CommandsFixture::Editor;

namespace {

// One row of the table: how to build a form, which of its texts to look at, and what that text
// must be in each language.
struct Form
{
    // Also the object name the finished form must have, and the label of its test rows.
    const char* context;
    // Builds a new form that the caller owns. It is called only once the language is set, so the
    // form takes its texts in that language.
    std::function<QWidget*()> make;
    // The widget whose text is looked at; empty: the window title.
    const char* object;
    // Both texts are UTF-8 and are compared whole, including trailing spaces, line breaks and
    // full-width colons.
    const char* chinese;
    const char* english;
};

// The test rows carry an index into this table, so a new form needs only a new entry here to be
// tested in both languages.
const Form kForms[] = {
    { "QValueDlg", [] { return new QValueDlg; }, "", "数值显示器", "Data Display" },
    // The data types come from a table, not from literals at the call.
    { "QValueBaseDlg",
        [] {
            // The base page needs the show page when it is made. Making it a child afterwards lets
            // one delete free both, and brings its texts into the search for Chinese characters.
            auto* show = new QValueShowDlg;
            auto* base = new QValueBaseDlg(nullptr, show);
            show->setParent(base);
            return base;
        },
        "m_DataTypefontCmbBox", "16位整数", "16-Bit Signed Int" },
    { "QValueShowDlg", [] { return new QValueShowDlg; }, "m_adjust", "前面去0", "Go ahead 0" },
    { "ValueOtherWidget", [] { return new ValueOtherWidget; }, "label_KeyId",
        "窗口编号:", "Win ID:" },
    { "SlideSwitchGenWidget", [] { return new SlideSwitchGenWidget; }, "rbtn_up", "上", "Up" },
    { "SlideSwitchScaleWidget", [] { return new SlideSwitchScaleWidget; }, "label_decimal",
        "小数位数：", "Decimal \nplaces:" },
    { "MFBtnDlg", [] { return new MFBtnDlg; }, "pushButton_bit", "添加线圈操作", "Add a coil " },
    { "WordWidget", [] { return new WordWidget; }, "label", "字地址： ", "Word Addr：" },
    { "FunctionWdiget", [] { return new FunctionWdiget; }, "combo_Funciton", "背景灯开关",
        "Background Light Switch" },
    { "QMStateBtn", [] { return new QMStateBtn; }, "RB_CloseWin", "关闭窗口时设置",
        "Set when Window is closed" },
    { "Monitorwidget", [] { return new Monitorwidget; }, "comboBox_bitAddr", "位地址", "bit addr" },
    { "QMultiStateGenelCunstomDlg", [] { return new QMultiStateGenelCunstomDlg; },
        "pushButton_down", "往下移", "down" },
    { "BitWidget", [] { return new BitWidget; }, "label_2", "操作类型：", "Operate Type:" },
    { "ExteriorWidget", [] { return new ExteriorWidget; }, "btn_lib", "从图库导入图片",
        "System gallery" },
    // The operation list that the button dialog shares, in the page's words.
    { "ScreenWidget", [] { return new ScreenWidget; }, "comboBox_operType", "跳转到指定画面",
        "Jump To screen" },
};

// What a widget shows: its text or title, a list's first entry.
QString shownText(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    // The first entry, not the chosen one, so the result does not depend on what the form selects
    // as it opens.
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->itemText(0);
    // Other widgets give an empty text, which can never count as Chinese.
    return QString();
}

// Lists holding the project's or the system's names, not form texts.
bool holdsUserData(const QObject* o)
{
    // Matched by exact object name. Such a list may rightly hold Chinese names in the English
    // interface, for example a font's, so a new list of this sort has to be added here.
    static const QStringList names { "combo_Font", "lanCombox", "comboBox_ScreenIndex",
        "comboBox_KeyIId", "m_MacroCmBox", "cbx_macro", "combo_macroIndex", "comboBox_macroIndex",
        "m_fontCbBox" };
    return names.contains(o->objectName());
}

// Every text of the form and its pages that holds a Chinese character.
QStringList chineseTexts(QWidget* top)
{
    QStringList texts { top->windowTitle() };
    // The search goes through all levels, so the widgets on nested pages are covered too.
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (holdsUserData(w))
            continue;
        texts << shownText(w);
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            // Starts at 1 because shownText() has already given entry 0.
            for (int i = 1; i < c->count(); ++i)
                texts << c->itemText(i);
        } else if (auto* t = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                texts << t->tabText(i);
        } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
            // A column without a header item of its own returns null here and counts as empty.
            for (int i = 0; i < t->columnCount(); ++i)
                texts << (t->horizontalHeaderItem(i) ? t->horizontalHeaderItem(i)->text() : "");
        } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
            texts << e->toPlainText();
        }
    }
    QStringList found;
    for (const QString& t : texts) {
        for (QChar c : t) {
            // The range is the block of common Chinese characters. Full-width punctuation lies
            // outside it: the English "Word Addr：" passes although its colon is U+FF1A, while "字"
            // (U+5B57) is reported.
            if (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff) {
                found << t;
                // One such character is enough; stopping here lists each text once.
                break;
            }
        }
    }
    return found;
}

} // namespace

class TestFormTexts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Lives through all rows, as the forms are built with a main window present. It is released in
    // cleanupTestCase(), before the folder it works in.
    std::unique_ptr<Editor> m_editor;
    // Loaded once, but installed only while an English row runs.
    QTranslator m_catalogue;

private slots:
    void initTestCase()
    {
        m_editor = std::make_unique<Editor>(m_home);
        // Only this test's catalogue translates: the Chinese rows run without one.
        if (appTranslator)
            QCoreApplication::removeTranslator(appTranslator);
        bEnglishUi = 0;
        // If the catalogue does not load, the whole test stops here instead of failing in every
        // English row.
        QVERIFY(m_catalogue.load(QStringLiteral(":/language/images/language/En.qm")));
    }
    void cleanupTestCase() { m_editor.reset(); }

    void formTexts_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("english");
        for (int i = 0; i < int(std::size(kForms)); ++i) {
            // Two rows for each form, so entry 0 gives "QValueDlg in Chinese" and "QValueDlg in
            // English".
            QTest::addRow("%s in Chinese", kForms[i].context) << i << false;
            QTest::addRow("%s in English", kForms[i].context) << i << true;
        }
    }

    void formTexts()
    {
        QFETCH(int, form);
        QFETCH(bool, english);
        const Form& f = kForms[form];
        // The translator and the language flag are both set before the form is made, because texts
        // are looked up while it is being built.
        if (english)
            QCoreApplication::installTranslator(&m_catalogue);
        bEnglishUi = english ? 1 : 0;
        // A failed check returns from the function at once, so the language is put back by a
        // guard. In a Chinese row the translator was not installed and removing it does nothing.
        // The form is declared after the guard and therefore destroyed before the language changes
        // back.
        const auto restore = qScopeGuard([this] {
            QCoreApplication::removeTranslator(&m_catalogue);
            bEnglishUi = 0;
        });
        std::unique_ptr<QWidget> top(f.make());
        QCOMPARE(top->objectName(), QString::fromLatin1(f.context));
        QString shown = top->windowTitle();
        if (*f.object) {
            auto* w = top->findChild<QWidget*>(QString::fromLatin1(f.object));
            // Without this check a renamed widget would show up only as an empty text, since
            // shownText() returns that for null; the message names the missing object.
            QVERIFY2(w, f.object);
            shown = shownText(w);
        }
        // With no translator installed, the Chinese rows see the source texts themselves.
        QCOMPARE(shown, QString::fromUtf8(english ? f.english : f.chinese));
        // The table checks one text of each form; this looks at the rest, and lists the offending
        // texts in the failure message.
        if (english) {
            const QStringList found = chineseTexts(top.get());
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(" | "))));
        }
    }
};

QTEST_MAIN(TestFormTexts)
#include "tst_formtexts.moc"
