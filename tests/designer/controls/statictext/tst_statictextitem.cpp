// The static text: languages shown in its children, its project record in
// the current and older format versions, old projects' fill conversion,
// hostile entry counts, its compiled record and its panel picture file.
#include "base/apppaths.h"
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/statictext/statictextdlg.h"
#include "controls/statictext/statictextitem.h"
#include "controls/statictext/statictexts.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/imageplan.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFontMetricsF>
#include <QGraphicsView>
#include <QImage>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Makes one language's entry; text, pattern and front colour vary, the rest is fixed. Spacing 7
// and alpha 128 differ on purpose from the 4 and 200 that filled() puts in the record, so a test
// can tell which of the two was used. The text is read as UTF-8 because it may be Chinese.
StaticLangText entry(const char* text, int pattern, const char* front)
{
    StaticLangText e;
    e.sText = QString::fromUtf8(text);
    e.sFontName = QStringLiteral("Sans");
    e.nFontSize = 20;
    e.nFontSizeIndex = 15;
    e.nFontIndex = 3;
    e.nAlignment = 4;
    e.sFontColor = QStringLiteral("#102030");
    e.bBold = true;
    e.bUnderline = true;
    e.sSpare = QStringLiteral("s");
    e.nPattern = pattern;
    e.nAlpha = 128;
    e.nWordInterval = 7;
    e.sBackColor = QStringLiteral("#00ff00");
    e.sFrontColor = QString::fromLatin1(front);
    return e;
}

// Makes a text with its children and the given number of languages; the caller owns it. Patterns
// count from 1, and the last language is current: filled(2) has "Pumpe" with pattern 1 in red, "泵"
// with pattern 2 in blue, and current language 1. The record's own colours use the old "r+g+b"
// form, which oldRecordConversion relies on. Pass at least 1, or the current language becomes -1.
StaticTextItem* filled(int languages)
{
    auto* t = new StaticTextItem;
    t->createDefaultChildren(QRectF(0, 0, 120, 40));
    StaticTextAttr a;
    a.sText = QStringLiteral("Pump");
    a.sFontName = QStringLiteral("Sans");
    a.nStyle = 9;
    a.bBold = true;
    a.nWordInterval = 4;
    a.nPattern = 2;
    a.nAlpha = 200;
    a.sFontColor = QStringLiteral("1+2+3");
    a.sBackColor = QStringLiteral("10+20+30");
    a.sFrontColor = QStringLiteral("255+0+0");
    a.nSpare1 = 1;
    a.nSpare2 = 2;
    a.nSpare7 = 7;
    a.nSpare8 = 8;
    for (int i = 0; i < languages; ++i)
        a.vLanguages.append(entry(i == 0 ? "Pumpe" : "泵", i + 1, i ? "#0000ff" : "#ff0000"));
    a.nCurrentLanguage = languages - 1;
    a.nLanguageCount = languages;
    t->setTextAttr(a);
    return t;
}

// Writes the item in the format version in force, so a ReadContext in the caller's scope yields an
// older record.
QByteArray saved(StaticTextItem& item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    item.save(s);
    return bytes;
}

// Reads a record back. The flag is true when the stream reports no error and is used up: bytes
// left over would mean that save and load disagree on the layout. The item is returned after a
// failure too, so a test can look at what was kept.
std::unique_ptr<StaticTextItem> loaded(const QByteArray& bytes, bool* ok)
{
    auto item = std::make_unique<StaticTextItem>();
    QDataStream s(bytes);
    ProjectStream::prepare(s);
    item->load(s);
    *ok = s.status() == QDataStream::Ok && s.atEnd();
    return item;
}

// Gives the first text child, or null for an item without children. The callers use the result
// unchecked, so the item needs its default children first.
QSimpleTextItem* textChild(StaticTextItem& t)
{
    for (QGraphicsItem* c : t.childItems())
        if (auto* s = dynamic_cast<QSimpleTextItem*>(c))
            return s;
    return nullptr;
}

// The counterpart of textChild for the rectangle that carries the fill, with the same need for
// default children.
QRectItem* rectChild(StaticTextItem& t)
{
    for (QGraphicsItem* c : t.childItems())
        if (auto* r = dynamic_cast<QRectItem*>(c))
            return r;
    return nullptr;
}

// Compares the first argument, the copy, with the expected second one. A failed QCOMPARE leaves
// just this helper; the test is marked failed but its caller goes on. The current language and the
// language count are not compared here; roundTrips checks them itself.
void sameAttr(const StaticTextAttr& b, const StaticTextAttr& a)
{
    QCOMPARE(b.vLanguages, a.vLanguages);
    QCOMPARE(b.sText, a.sText);
    QCOMPARE(b.nStyle, a.nStyle);
    QCOMPARE(b.bBold, a.bBold);
    QCOMPARE(b.nWordInterval, a.nWordInterval);
    QCOMPARE(b.nPattern, a.nPattern);
    QCOMPARE(b.nAlpha, a.nAlpha);
    QCOMPARE(b.sFontColor, a.sFontColor);
    QCOMPARE(b.sBackColor, a.sBackColor);
    QCOMPARE(b.nSpare1, a.nSpare1);
    QCOMPARE(b.nSpare2, a.nSpare2);
    QCOMPARE(b.nSpare7, a.nSpare7);
    QCOMPARE(b.nSpare8, a.nSpare8);
}

} // namespace

// Most tests start from filled() and change one thing. Storage is tested by passing an item
// through saved() and loaded() and comparing the attributes, with a ReadContext choosing the
// format version for as long as it lives. Compiling is reached through the functions that
// ControlKinds holds for the text's kind, as a compile does not call the item directly. The
// preview test is the one that needs a shown window.
class TestStaticTextItem : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests. The expected "TEXT" and "Static text" are the English wordings.
    void initTestCase() { bEnglishUi = 1; }

    // The dialog's preview shows the whole text, short or long, on one line
    // or several, small or large: the text's frame holds it and the preview
    // view shows the whole frame.
    void previewShowsTheWholeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("size");
        QTest::newRow("the default") << "TEXT"
                                     << "16";
        QTest::newRow("wider than the default") << "Temperature of tank 2"
                                                << "16";
        QTest::newRow("several lines") << "Pump\nrunning since the start"
                                       << "16";
        QTest::newRow("large") << "TEXT"
                               << "48";
        QTest::newRow("large and long") << "Tank level too high"
                                        << "48";
    }
    void previewShowsTheWholeText()
    {
        QFETCH(QString, text);
        QFETCH(QString, size);
        StaticTexts d;
        d.show();
        // The preview's view gets its final size when the window is laid out and shown; mapping to
        // the view before that would measure against a wrong viewport.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        StaticTextDlg* page = d.appearancePage();
        page->FontSize->setCurrentIndex(page->FontSize->findText(size));
        page->plainTextEdit->setPlainText(text);
        // Fetched after the size and text are set, because it is the item as the edits left it
        // that has to fit.
        StaticTextItem* shown = d.resultItem();
        QVERIFY(shown);
        auto* label = dynamic_cast<QSimpleTextItem*>(shown->m_textChild);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        // With flags 0, size() treats a newline as a line break: the "several lines" row needs the
        // width of its longer line and the height of two.
        const QSizeF needed = QFontMetricsF(label->font()).size(0, text);
        QVERIFY2(
            label->rect().width() >= needed.width() && label->rect().height() >= needed.height(),
            qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(label->rect().width())
                           .arg(label->rect().height())));
        // Converts the item's scene rectangle to viewport pixels, where it can be compared with
        // the visible area. The mapping gives a polygon, hence boundingRect().
        const QRect inView = d.previewView->mapFromScene(shown->sceneBoundingRect()).boundingRect();
        QVERIFY2(d.previewView->viewport()->rect().contains(inView),
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(inView.x())
                           .arg(inView.y())
                           .arg(inView.width())
                           .arg(inView.height())));
    }

    void languages()
    {
        std::unique_ptr<StaticTextItem> t(filled(3));
        QCOMPARE(t->kindId(), 28);
        // The third entry is shown, so the child has that entry's spacing of 7 and not the
        // record's 4.
        t->setStateAndLanguage(0, 2);
        QCOMPARE(t->currentLanguage(), 2);
        QCOMPARE(t->currentState(), 0);
        QCOMPARE(textChild(*t)->text(), QString::fromUtf8("泵"));
        QCOMPARE(textChild(*t)->wordInterval(), 7);
        // The fill follows the language in the rectangle the dialog names.
        QCOMPARE(rectChild(*t)->pattern(), 3);
        t->setLanguage(0);
        QCOMPARE(rectChild(*t)->pattern(), 1);
        QCOMPARE(textChild(*t)->text(), QStringLiteral("Pumpe"));
        // With three entries the valid indexes are 0 to 2. Both 3 and -1 are ignored and language
        // 0 stays current.
        t->setLanguage(3);
        t->setLanguage(-1);
        QCOMPARE(t->currentLanguage(), 0);

        // Format 111 knows no spacing or alpha per language.
        {
            // The version holds until the end of this block. The entry carries a spacing of 7, yet
            // under format 111 the child shows 0.
            ProjectStream::ReadContext version(111);
            std::unique_ptr<StaticTextItem> old(new StaticTextItem);
            old->createDefaultChildren(QRectF(0, 0, 50, 20));
            StaticTextAttr a;
            a.vLanguages = { entry("x", 1, "#ff0000") };
            old->setTextAttr(a);
            old->setLanguage(0);
            QCOMPARE(textChild(*old)->wordInterval(), 0);
        }
    }

    void languageCounts()
    {
        std::unique_ptr<StaticTextItem> t(filled(3));
        // Shrinking drops the entries at the end for good: growing back to three gives fresh
        // "TEXT" entries, not the former texts.
        t->setLanguageCount(1);
        QCOMPARE(t->textAttr().vLanguages.size(), 1);
        t->setLanguageCount(3);
        const auto& list = t->textAttr().vLanguages;
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(2).sText, QStringLiteral("TEXT"));
        QCOMPARE(list.at(2).nFontSize, 16);
        // The size index that means 16 in the list 5..256.
        QCOMPARE(list.at(2).nFontSizeIndex, 11);

        std::unique_ptr<StaticTextItem> e(new StaticTextItem);
        // Unlike setLanguageCount, this adds entries with empty texts, though with usable colours,
        // full alpha and a font size index. A count of 0 below empties the list.
        e->resizeLanguageTexts(1, 2);
        const auto& added = e->textAttr().vLanguages;
        QCOMPARE(added.size(), 2);
        QVERIFY(added.at(1).sText.isEmpty());
        QCOMPARE(added.at(1).sFontColor, QStringLiteral("#ffffff"));
        QCOMPARE(added.at(1).sFrontColor, QStringLiteral("#ff0000"));
        QCOMPARE(added.at(1).sBackColor, QStringLiteral("#ffffff"));
        QCOMPARE(added.at(1).nAlpha, 255);
        QCOMPARE(added.at(1).nFontSizeIndex, 11);
        e->resizeLanguageTexts(1, 0);
        QVERIFY(e->textAttr().vLanguages.isEmpty());

        // Before its pictures the compile gives the text one entry per
        // project language, the added ones empty: one picture each.
        std::unique_ptr<StaticTextItem> c(filled(1));
        ImagePlanInput in;
        in.languages = 3;
        const ControlKind* kind = ControlKinds::find(28);
        QVERIFY(kind && kind->imagePlan);
        // Making the plan changes the item: its single entry grows to the project's three
        // languages. The six steps below are for those three.
        const ImagePlan plan = kind->imagePlan(c.get(), in);
        QCOMPARE(c->textAttr().vLanguages.size(), 3);
        QVERIFY(c->textAttr().vLanguages.at(2).sText.isEmpty());
        QCOMPARE(c->textAttr().vLanguages.at(2).sFontColor, QStringLiteral("#ffffff"));
        QCOMPARE(plan.steps.size(), 6);
    }

    void textsAndReferences()
    {
        std::unique_ptr<StaticTextItem> t(filled(2));
        // One row per language, in the order of the entries. The state is 0 throughout, as a
        // static text has no other states.
        const ItemTextTable table = t->textTable();
        QCOMPARE(table.texts, (QVector<QString> { "Pumpe", QString::fromUtf8("泵") }));
        QCOMPARE(table.languages, (QVector<qint32> { 0, 1 }));
        QCOMPARE(table.states, (QVector<qint32> { 0, 0 }));
        // The first argument picks the language. The second, 5, does not matter here: the text
        // still lands in entry 1.
        t->setTableText(1, 5, QStringLiteral("Valve"));
        // Neither -1 nor 2, the first index past the two entries, may write anything; the texts
        // compared below stay as they were.
        t->setTableText(-1, 0, QStringLiteral("no"));
        t->setTableText(2, 0, QStringLiteral("no"));
        QCOMPARE(t->textAttr().vLanguages.at(0).sText, QStringLiteral("Pumpe"));
        QCOMPARE(t->textAttr().vLanguages.at(1).sText, QStringLiteral("Valve"));

        // With the name "MIN" the font name is reported, once, though the record and both
        // languages use it. The same item named "min" reports nothing, so the comparison is
        // case-sensitive.
        t->setData(ItemIds::NameKey, QStringLiteral("MIN"));
        t->setTableText(1, 0, QString());
        QCOMPARE(t->variableReferences(), QStringList { "Sans" });
        t->setData(ItemIds::NameKey, QStringLiteral("min"));
        QVERIFY(t->variableReferences().isEmpty());
    }

    void roundTrips()
    {
        std::unique_ptr<StaticTextItem> a(filled(2));
        bool ok = false;
        auto b = loaded(saved(*a), &ok);
        QVERIFY(ok);
        sameAttr(b->textAttr(), a->textAttr());
        QCOMPARE(b->textAttr().nCurrentLanguage, 1);
        QCOMPARE(b->textAttr().nLanguageCount, 2);
        // Clone returns a new item that the caller owns, with its own two children.
        std::unique_ptr<StaticTextItem> c(static_cast<StaticTextItem*>(a->Clone()));
        QVERIFY(c);
        sameAttr(c->textAttr(), a->textAttr());
        QCOMPARE(c->childItems().size(), 2);
        // A copy without children is refused.
        StaticTextItem bare;
        QVERIFY(!bare.Clone());

        // In force to the end of the function, so writing and reading both use format 111. Just
        // the number of entries and a text are compared afterwards, because the fill is converted
        // in that format.
        ProjectStream::ReadContext version(111);
        const QByteArray v111 = saved(*a);
        auto d = loaded(v111, &ok);
        QVERIFY(ok);
        QCOMPARE(d->textAttr().vLanguages.size(), 2);
        QCOMPARE(d->textAttr().vLanguages.at(1).sText, QString::fromUtf8("泵"));
    }

    // A record of format 111 or older keeps the fill in the record: its
    // entries take it, the "r+g+b" colours turned into colour names, as the
    // project reader, the keyboard import and a paste read it. A newer
    // record keeps each language's fill, also in a project opened from an
    // old file.
    void oldRecordConversion_data()
    {
        // The two versions are set apart to show which one decides: the data's version does, with
        // 111 converted and 112 not. In the last row the project comes from a 111 file, yet its
        // format 123 data stays as it is.
        QTest::addColumn<int>("dataVersion");
        QTest::addColumn<int>("openedFile");
        QTest::addColumn<bool>("converted");
        QTest::newRow("format 111 file") << 111 << 111 << true;
        QTest::newRow("format 111 data in a new project") << 111 << 123 << true;
        QTest::newRow("format 112 data") << 112 << 123 << false;
        QTest::newRow("format 123 data in a project of a 111 file") << 123 << 111 << false;
    }

    void oldRecordConversion()
    {
        QFETCH(int, dataVersion);
        QFETCH(int, openedFile);
        QFETCH(bool, converted);
        std::unique_ptr<StaticTextItem> a(filled(2));
        StaticTextAttr attr = a->textAttr();
        // The conversion also renames this font; the expected name is checked on entry 1 below.
        attr.vLanguages[1].sFontName = QStringLiteral("Droid Sans Fallback");
        a->setTextAttr(attr);
        int opened = openedFile;
        ProjectStream::setOpenedFileVersionSource(&opened);
        bool ok = false;
        std::unique_ptr<StaticTextItem> b;
        {
            // Covers both saving and loading, so the bytes are written in the same version they
            // are read in, and ends before the checks.
            ProjectStream::ReadContext version(dataVersion);
            b = loaded(saved(*a), &ok);
        }
        // Must come before the first check: a failing QVERIFY returns at once, and the source
        // would then keep pointing to the local variable opened.
        ProjectStream::setOpenedFileVersionSource(nullptr);
        QVERIFY(ok);
        const StaticTextAttr& r = b->textAttr();
        QCOMPARE(r.vLanguages.size(), 2);
        if (!converted) {
            QCOMPARE(r.vLanguages, a->textAttr().vLanguages);
            QCOMPARE(r.nCurrentLanguage, 1);
            QCOMPARE(r.nLanguageCount, 2);
            return;
        }
        // Each entry now has the record's fill in place of its own: "10+20+30" becomes #0a141e (10
        // is 0a, 20 is 14, 30 is 1e), alpha 200 replaces 128, pattern 2 and spacing 4 come from
        // filled().
        for (const StaticLangText& e : r.vLanguages) {
            QCOMPARE(e.sBackColor, QStringLiteral("#0a141e"));
            QCOMPARE(e.sFrontColor, QStringLiteral("#ff0000"));
            QCOMPARE(e.nAlpha, 200);
            QCOMPARE(e.nPattern, 2);
            QCOMPARE(e.nWordInterval, 4);
        }
        QCOMPARE(r.vLanguages.at(1).sFontName, QString::fromUtf8("宋体"));
        // The current language and the count come back as 0 and 1, although the list holds two
        // entries; the list's size is the number to go by.
        QCOMPARE(r.nCurrentLanguage, 0);
        QCOMPARE(r.nLanguageCount, 1);
    }

    void outOfRangeValuesAndCounts()
    {
        std::unique_ptr<StaticTextItem> a(filled(2));
        StaticTextAttr attr = a->textAttr();
        attr.vLanguages[0].nPattern = 13;
        attr.vLanguages[1].nPattern = 13;
        // After the round trip the spacing of 100 comes back as 7, while the pattern of 13 is
        // kept.
        attr.vLanguages[1].nWordInterval = 100;
        a->setTextAttr(attr);
        bool ok = false;
        auto b = loaded(saved(*a), &ok);
        QVERIFY(ok);
        QCOMPARE(b->textAttr().vLanguages.at(0).nPattern, 13);
        QCOMPARE(b->textAttr().vLanguages.at(1).nPattern, 13);
        QCOMPARE(b->textAttr().vLanguages.at(1).nWordInterval, 7);

        // A count beyond any project's languages fails the read cleanly.
        attr.vLanguages = QVector<StaticLangText>(StaticTextAttr::kMaxLanguages + 1);
        a->setTextAttr(attr);
        b = loaded(saved(*a), &ok);
        QVERIFY(!ok);
        QVERIFY(b->textAttr().vLanguages.isEmpty());
    }

    void compiledRecord()
    {
        std::unique_ptr<StaticTextItem> t(filled(3));
        const ControlKind* kind = ControlKinds::find(ItemIds::KindStaticText);
        QVERIFY(kind && kind->compileRecord && kind->create);
        ControlCompileInput in;
        in.languageCount = 3;
        const QByteArray r = kind->compileRecord(t.get(), in);
        QCOMPARE(r.size(), 640);
        QCOMPARE(quint8(r[0]), 28);
        QCOMPARE(r.mid(1, 2), QByteArray(2, '\0'));
        // The length is given because the bytes contain zeros, at which a plain string would end.
        // The 3 at offset 258 matches the three languages, and the 380 bytes from 260 on fill the
        // record to 640.
        QCOMPARE(r.mid(256, 4), QByteArray("\0\0\3\0", 4));
        QCOMPARE(r.mid(260), QByteArray(380, '\0'));
        QCOMPARE(t->displayName(), QStringLiteral("Static text"));
    }

    // The picture file for the panel's picture folder: named by the time,
    // the index and the pictures already in "resource", the item's size.
    void panelPicture()
    {
        QTemporaryDir home;
        // Set before resourceDir() is asked, so that the files go to the temporary directory.
        qputenv("PANELWEFT_HOME", home.path().toUtf8());
        const QDir folder(AppPaths::resourceDir());
        // Two of the three files are pictures. The text file must not be counted, which gives the
        // _2 in the name below.
        for (const char* name : { "a.png", "b.gif", "c.txt" }) {
            QFile f(folder.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        std::unique_ptr<StaticTextItem> t(filled(2));
        // 2024-03-05 14:07:09 becomes 240305140709; the index 7 follows directly, then the picture
        // count: 2403051407097_2.png. The returned path is the one on the panel, while the file
        // itself is written to the local folder.
        const QDateTime at(QDate(2024, 3, 5), QTime(14, 7, 9));
        QCOMPARE(t->renderToPanelPicture(7, at),
            QStringLiteral("/data/data/com.android.Telmoorhmi/pictures/2403051407097_2.png"));
        const QImage written(folder.filePath("2403051407097_2.png"));
        QCOMPARE(written.size(), t->sceneBoundingRect().size().toSize());
        // Drawing must not leave the item in a scene, since the caller still owns it.
        QVERIFY(!t->scene());
        // Nothing to draw: no file and no path.
        StaticTextItem empty;
        QVERIFY(empty.renderToPanelPicture(1, at).isEmpty());
        // The three files made above and the one picture: the empty item added none.
        QCOMPARE(folder.entryList(QDir::Files).size(), 4);
    }
};

QTEST_MAIN(TestStaticTextItem)
#include "tst_statictextitem.moc"
