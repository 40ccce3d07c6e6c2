// The number walk: every number field of every dialog the designer opens,
// typed key by key at its minimum - 1, minimum, maximum and maximum + 1. A
// number past a limit stays in the field as typed and is refused where the
// field is left (Tab) and at OK, with the limits said, and the saved project
// stays as it was; a number at a limit is kept and is what the dialog shows
// when it is opened again. The dialogs come from the system's own lists: the
// control kinds' registry, the project tree's entries (double click and
// every entry of every node's menu), the tree's requests and the main
// window's menu actions, and every dialog that a push or tool button of a
// walked dialog opens, two levels down; the fields from the dialogs
// themselves. A number field whose limits the walk cannot read fails.
#include "../shared/pagefront.h"
#include "app/controlpalette.h"
#include "app/mainwindow.h"
#include "app/midifylogo.h"
#include "app/projecttreecontroller.h"
#include "app/qnewprojectwizard.h"
#include "app/scenelistcontroller.h"
#include "base/fieldlimits.h"
#include "base/helplauncher.h"
#include "base/helptopic.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "base/textbytesvalidator.h"
#include "base/uilanguage.h"
#include "controls/switch/qmultistategenelcunstomdlg.h"
#include "document/projectsession.h"
#include "editor/controlpreviewdialog.h"
#include "editor/projecttree.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/qrectbasicitem.h"
#include "macros/macroedit.h"
#include "macros/scriptrecord.h"
#include "project/projectsettings.h"
#include "project/projectsettingsstream.h"
#include "project/systemparameters.h"
#include "transfer/uploaddlg.h"
#include "treeproject_fixture.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// Line edits with a validator whose text is no number: "dialog class/field".
const QSet<QString> kNotNumbers {
    // The digits the preview shows in place of the value; not compiled.
    QStringLiteral("QValueDlg/CustomLineEdit"),
};

// Actions that leave the designer or start a compile, a panel, a download,
// the help viewer or a driver installer before any dialog of theirs.
const QSet<QString> kNotWalked {
    QStringLiteral("action_quit"),
    QStringLiteral("action_compile"),
    QStringLiteral("action_compile_download"),
    QStringLiteral("actionCompress"),
    QStringLiteral("action_offline_simulation"),
    QStringLiteral("action_online_simulation"),
    QStringLiteral("action_USBdownload"),
    QStringLiteral("action_usbdriver"),
    QStringLiteral("action_H"),
};

// Buttons inside a dialog that leave the designer or start a panel, a
// transfer or a build before any dialog of theirs: "dialog class/button".
const QSet<QString> kButtonsNotWalked {};

// Buttons that close their dialog rather than open one.
bool closesTheDialog(const QAbstractButton* b)
{
    static const QStringList texts { QStringLiteral("OK"), QStringLiteral("Ok"),
        QStringLiteral("Cancel"), QStringLiteral("Close"), QStringLiteral("Exit"),
        QStringLiteral("Done"), QStringLiteral("Finish"), QStringLiteral("确定"),
        QStringLiteral("取消"), QStringLiteral("关闭"), QStringLiteral("退出"),
        QStringLiteral("完成") };
    return texts.contains(QString(b->text()).remove(QLatin1Char('&')).trimmed());
}

QByteArray projectBytes(MainWindow& w)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    writeSystemParameters(out, w.session().systemParameters());
    writeProjectSettings(out, w.session().settings());
    for (ZudDrawScene* scene : std::as_const(w.session().scenes()))
        writeScene(out, scene);
    return bytes;
}

// The project of the dialog walks, with a keyboard, a macro, a port with a
// protocol and a selected shape besides, its tree built as on opening: every
// tree entry and menu command has its dialog.
void walkProject(MainWindow& w)
{
    ZudDrawScene* screen = openTreeProject(w);
    auto* keys = new ZudDrawScene;
    keys->m_sceneKind = 2;
    keys->m_name = QStringLiteral("Keys");
    keys->m_number = QStringLiteral("000");
    keys->m_keyboardType = 3;
    keys->setSceneRect(0, 0, 300, 200);
    w.session().scenes().append(keys);
    ScriptRecord macro;
    macro.name = QStringLiteral("Mix");
    macro.setText(ScriptRecord::macroSkeleton());
    w.session().scripts().append(macro);
    ProjectSettings* s = w.session().settings();
    LinkPort com1;
    com1.sLinkName = QStringLiteral("COM1");
    ProtocolInfo fx;
    fx.sName = QStringLiteral("FX");
    fx.sMaker = QStringLiteral("MITSUBISHI");
    fx.sModel = QStringLiteral("Mitsubishi_Fx3U");
    fx.nStation = 1;
    fx.nTimeout = 1000;
    fx.nMaxRwLen = 64;
    fx.nRetryTimes = 3;
    fx.nIntervalTime = 10;
    fx.nCollectRate = 100;
    com1.vProtocols = { fx };
    s->vLinkPorts = { com1 };
    s->sComPorts = QStringLiteral("COM1");
    QVERIFY(QMetaObject::invokeMethod(&w, "openPro_reTreeCtl"));
    QVERIFY(QMetaObject::invokeMethod(&w, "setupToolBars"));
    w.showSceneInView(screen);
    auto* rect = new QRectBasicItem(QRectF(0, 0, 60, 40));
    rect->setPos(100, 100);
    screen->addSceneItem(rect, -1);
    rect->setSelected(true);
    w.session().markSaved();
}

// The tree's nodes, each by the child positions that lead to it.
void collectNodes(QTreeWidgetItem* node, QList<int> path, QList<QList<int>>& out)
{
    out << path;
    for (int i = 0; i < node->childCount(); ++i)
        collectNodes(node->child(i), path + QList<int> { i }, out);
}

QTreeWidgetItem* nodeAt(MainWindow& w, const QList<int>& path)
{
    QTreeWidget* tree = w.tree()->widget();
    if (path.isEmpty() || path.first() >= tree->topLevelItemCount())
        return nullptr;
    QTreeWidgetItem* node = tree->topLevelItem(path.first());
    for (int i = 1; node && i < path.size(); ++i)
        node = path.at(i) < node->childCount() ? node->child(path.at(i)) : nullptr;
    return node;
}

// A node by the texts of its ancestors and its own.
QString nodeKey(const QTreeWidgetItem* node)
{
    QStringList texts;
    for (; node; node = node->parent())
        texts.prepend(node->text(0));
    return texts.join(QLatin1Char('/'));
}

QSet<QString> nodeKeys(MainWindow& w)
{
    QSet<QString> keys;
    QList<QList<int>> paths;
    QTreeWidget* tree = w.tree()->widget();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        collectNodes(tree->topLevelItem(i), { i }, paths);
    for (const QList<int>& path : std::as_const(paths))
        keys.insert(nodeKey(nodeAt(w, path)));
    return keys;
}

QString pathText(const QList<int>& path)
{
    QStringList parts;
    for (int i : path)
        parts << QString::number(i);
    return parts.join(QLatin1Char('.'));
}

// ---- the fields -------------------------------------------------------------

struct NumberField
{
    QPointer<QWidget> widget; // spin box, line edit or editable combo box
    QString name;
    FieldRange range;
};

QString where(const QDialog& d, const QWidget* field)
{
    return QString::fromLatin1(d.metaObject()->className()) + QLatin1Char('/')
        + field->objectName();
}

QLineEdit* editOf(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e;
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
        return spin->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit();
    return nullptr;
}

// A line edit that takes digits and no letters.
bool takesNumbers(const QValidator* v)
{
    for (QString probe :
        { QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("100") }) {
        int pos = int(probe.size());
        if (v->validate(probe, pos) == QValidator::Acceptable) {
            QString letters = QStringLiteral("q");
            pos = 1;
            return v->validate(letters, pos) == QValidator::Invalid;
        }
    }
    return false;
}

// The number fields of a dialog (not those of a dialog inside it), and
// those whose limits cannot be read.
QList<NumberField> numberFields(QDialog& d, QStringList* unknown)
{
    QList<NumberField> fields;
    // A name that several fields share is told apart by its occurrence.
    const auto named = [&fields](QString name) {
        int seen = 0;
        for (const NumberField& f : std::as_const(fields))
            seen += f.name.section(QLatin1Char('#'), 0, 0) == name ? 1 : 0;
        return seen ? name + QLatin1Char('#') + QString::number(seen) : name;
    };
    for (QSpinBox* spin : d.findChildren<QSpinBox*>()) {
        if (spin->window() != &d || spin->isReadOnly())
            continue;
        fields.append({ spin, named(where(d, spin)), FieldLimits::rangeOf(spin) });
    }
    for (QLineEdit* e : d.findChildren<QLineEdit*>()) {
        if (e->window() != &d || e->isReadOnly()
            || qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
            continue;
        const QValidator* v = e->validator();
        if (!v || qobject_cast<const TextBytesValidator*>(v) || kNotNumbers.contains(where(d, e)))
            continue;
        auto* combo = qobject_cast<QComboBox*>(e->parentWidget());
        QWidget* field = combo && combo->lineEdit() == e ? static_cast<QWidget*>(combo) : e;
        const FieldRange range = FieldLimits::rangeOf(field);
        if (range.known && qIsFinite(range.low) && qIsFinite(range.high))
            fields.append({ field, named(where(d, e)), range });
        else if (range.known || takesNumbers(v))
            *unknown << where(d, e);
    }
    return fields;
}

QString shownText(QWidget* field)
{
    if (auto* spin = qobject_cast<QSpinBox*>(field))
        return spin->cleanText();
    QLineEdit* e = editOf(field);
    return e ? e->text() : QString();
}

double numberOf(const FieldRange& r, const QString& text, bool* ok)
{
    if (r.base == 2 || r.base == 8 || r.base == 16)
        return double(text.toLongLong(ok, r.base));
    return QLocale::c().toDouble(text, ok);
}

// A widget the dialog leaves disabled is enabled as a user would: its
// checkable group box ticked, else the first tick box of the dialog that
// enables it.
void reach(QDialog& d, QWidget* field)
{
    showPageOf(field);
    if (field->isEnabled())
        return;
    for (QWidget* w = field; w && w != &d; w = w->parentWidget()) {
        auto* box = qobject_cast<QGroupBox*>(w);
        if (box && box->isCheckable() && !box->isChecked()) {
            box->setChecked(true);
            emit box->clicked(true);
        }
    }
    // A tick box, not a choice between modes: a mode would change the
    // dialog's other fields.
    for (QCheckBox* b : d.findChildren<QCheckBox*>()) {
        if (field->isEnabled())
            return;
        if (b->window() == &d && !b->isChecked() && b->isEnabled())
            b->click();
    }
}

// A button the dialog leaves disabled is enabled as a user would: reached
// as a field is, else by one choice (a tick box, a radio button, an entry of
// a list box) that enables it, the choices that do not put back as they were.
void reachButton(QDialog& d, const QPointer<QAbstractButton>& target)
{
    reach(d, target);
    const auto reached = [&target] { return !target || target->isEnabled(); };
    QList<QPointer<QAbstractButton>> choices;
    for (QAbstractButton* c : d.findChildren<QAbstractButton*>()) {
        if (c->window() == &d && (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c)))
            choices << c;
    }
    for (const QPointer<QAbstractButton>& c : std::as_const(choices)) {
        if (reached())
            return;
        if (!c || !c->isEnabled() || (c->isChecked() && qobject_cast<QRadioButton*>(c)))
            continue;
        // The radio button checked before, to put back.
        QPointer<QAbstractButton> before;
        if (qobject_cast<QRadioButton*>(c)) {
            const QList<QAbstractButton*> group = c->group()
                ? c->group()->buttons()
                : c->parentWidget()->findChildren<QAbstractButton*>(
                    QString(), Qt::FindDirectChildrenOnly);
            for (QAbstractButton* g : group) {
                if (g->isChecked() && qobject_cast<QRadioButton*>(g))
                    before = g;
            }
        }
        c->click();
        if (reached())
            return;
        if (before)
            before->click();
        else if (c && qobject_cast<QCheckBox*>(c))
            c->click();
    }
    QList<QPointer<QComboBox>> lists;
    for (QComboBox* combo : d.findChildren<QComboBox*>()) {
        if (combo->window() == &d && !combo->isEditable())
            lists << combo;
    }
    for (const QPointer<QComboBox>& combo : std::as_const(lists)) {
        if (!combo || !combo->isEnabled())
            continue;
        const int before = combo->currentIndex();
        for (int i = 0; combo && i < qMin(combo->count(), 8); ++i) {
            if (i == before)
                continue;
            combo->setCurrentIndex(i);
            if (combo)
                emit combo->activated(i);
            if (reached())
                return;
        }
        if (combo && combo->currentIndex() != before) {
            combo->setCurrentIndex(before);
            emit combo->activated(before);
        }
    }
}

// A field is reached as a user would; where nothing does, it is enabled by
// hand.
void turnOn(QDialog& d, QWidget* field)
{
    reach(d, field);
    if (field->isEnabled())
        return;
    // From the window down: a checkable group box disables its children
    // again when it is enabled.
    QList<QWidget*> chain;
    for (QWidget* w = field; w && !w->isWindow(); w = w->parentWidget())
        chain.prepend(w);
    for (QWidget* w : std::as_const(chain))
        w->setEnabled(true);
}

QWidget* fieldNamed(const QList<NumberField>& fields, const QString& name)
{
    for (const NumberField& f : fields) {
        if (f.name == name)
            return f.widget;
    }
    return nullptr;
}

// Typed as a user types: the field's page in front, its number selected,
// then key by key.
QString typeInto(QWidget* field, const QString& text)
{
    showPageOf(field);
    QLineEdit* e = editOf(field);
    field->setFocus();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        spin->selectAll();
    else
        e->selectAll();
    QTest::keyClicks(qobject_cast<QComboBox*>(field) ? static_cast<QWidget*>(e) : field, text);
    if (qEnvironmentVariableIsSet("WALK_DEBUG"))
        qInfo() << "typed" << text << "into" << field << "enabled" << field->isEnabled()
                << "validator" << e->validator() << "text" << e->text();
    return shownText(field);
}

// The button that confirms the dialog.
QAbstractButton* okButton(QDialog& d)
{
    if (auto* preview = qobject_cast<ControlPreviewDialog*>(&d); preview && preview->accept)
        return preview->accept;
    for (QDialogButtonBox* box : d.findChildren<QDialogButtonBox*>()) {
        if (box->window() == &d && box->button(QDialogButtonBox::Ok))
            return box->button(QDialogButtonBox::Ok);
    }
    const QStringList names { QStringLiteral("OK"), QStringLiteral("Ok"), QStringLiteral("&OK"),
        QStringLiteral("&Ok"), QStringLiteral("确定") };
    for (QPushButton* button : d.findChildren<QPushButton*>()) {
        if (button->window() == &d && names.contains(button->text()) && button->isEnabled())
            return button;
    }
    return nullptr;
}

// The buttons of a dialog that may open another one: its push and tool
// buttons, but for those that confirm or close it, toggles, buttons that
// open a menu, and the parts of composite widgets (tab bar arrows, a line
// edit's clear button).
QList<QAbstractButton*> buttonsOf(QDialog& d)
{
    QList<QAbstractButton*> out;
    const QAbstractButton* ok = okButton(d);
    for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
        if (b->window() != &d || b == ok || b->isCheckable() || closesTheDialog(b)
            || b->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QWidget* parent = b->parentWidget();
        if (qobject_cast<const QDialogButtonBox*>(parent) || qobject_cast<const QTabBar*>(parent)
            || qobject_cast<const QLineEdit*>(parent)
            || qobject_cast<const QAbstractSpinBox*>(parent)
            || qobject_cast<const QComboBox*>(parent))
            continue;
        if (auto* push = qobject_cast<QPushButton*>(b)) {
            if (!push->menu())
                out << b;
        } else if (auto* tool = qobject_cast<QToolButton*>(b)) {
            if (!tool->menu() || tool->popupMode() != QToolButton::InstantPopup)
                out << b;
        }
    }
    return out;
}

// The dialogs on the screen.
QSet<QDialog*> shownDialogs()
{
    QSet<QDialog*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
            shown << d;
    }
    return shown;
}

// A button that acts on a chosen entry (Edit, Delete) has the first entry
// of each of the dialog's lists chosen.
void selectFirstRows(QDialog& d)
{
    for (QAbstractItemView* view : d.findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* model = view->model();
        if (view->window() != &d || !model || model->rowCount() == 0
            || view->currentIndex().isValid())
            continue;
        const QModelIndex first = model->index(0, 0);
        view->setCurrentIndex(first);
        emit view->clicked(first);
        if (auto* table = qobject_cast<QTableWidget*>(view))
            emit table->cellClicked(0, 0);
    }
}

QString buttonName(const QDialog& d, const QAbstractButton* b)
{
    if (!b->objectName().isEmpty())
        return where(d, b);
    // A button of icon alone by its tip, else by its place among the buttons.
    QString shown = QString(b->text()).remove(QLatin1Char('&'));
    if (shown.isEmpty())
        shown = b->toolTip();
    if (shown.isEmpty())
        shown = QLatin1Char('#')
            + QString::number(
                d.findChildren<QAbstractButton*>().indexOf(const_cast<QAbstractButton*>(b)));
    return QString::fromLatin1(d.metaObject()->className()) + QLatin1String("/\"") + shown
        + QLatin1Char('"');
}

bool saysTheLimits(const QString& message, const FieldRange& r)
{
    return message.contains(QStringLiteral("from %1 to %2").arg(r.text(r.low), r.text(r.high)));
}

bool isLimitMessage(const QString& message)
{
    return message.contains(QLatin1String("past the limit"))
        || message.contains(QLatin1String("the number must be from"))
        || message.contains(QLatin1String("The number must be from"));
}

// What opens the dialogs of new entries besides the buttons (the walk of the
// buttons takes New and Add): the macro editor's new variable and new batch
// commands.
QList<std::function<void()>> openersOf(QDialog& d)
{
    QList<std::function<void()>> openers;
    if (auto* editor = qobject_cast<MacroEdit*>(&d)) {
        openers << [editor] {
            if (editor->macroTree->topLevelItemCount() > 0) {
                QTreeWidgetItem* top = editor->macroTree->topLevelItem(0);
                editor->macroTree->setCurrentItem(top->childCount() ? top->child(0) : top);
            }
            editor->outputTabs->setCurrentWidget(editor->varTable);
            editor->onNewVar();
        };
        openers << [editor] { editor->onNewMulti(); };
        return openers;
    }
    return openers;
}

// ---- the sites --------------------------------------------------------------

// Where the walk opens a dialog: a control kind's new control, a tree
// node's double click or menu entry, a tree request, a menu action.
struct Site
{
    QString how;
    int code = 0; // kind, node, request, entry
    QList<int> path; // of a tree node
    QString action;
};

} // namespace

Q_DECLARE_METATYPE(Site)

class TestNumberWalk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
        bEnglishUi = 1;
        init();
    }
    void init()
    {
        // A menu row may have switched the language.
        bEnglishUi = 1;
        Prompter::reset();
        // A question is answered no, or yes while the numbers at the limits
        // are confirmed (a recipe's new length asks before it clears data).
        Prompter::setBoxHandler([this](const PromptRequest& r) {
            m_said << r.text;
            if (m_confirming && (r.buttons & QMessageBox::Yes))
                return QMessageBox::Yes;
            if (m_confirming && (r.buttons & QMessageBox::Ok))
                return QMessageBox::Ok;
            return QMessageBox::Cancel;
        });
        // A file chooser is left without a choice.
        Prompter::setOpenFileHandler(
            [](const QString&, const QString&, const QString&) { return QString(); });
        Prompter::setSaveFileHandler(
            [](const QString&, const QString&, const QString&) { return QString(); });
        // A help button shows nothing; a folder or pictures chooser is left
        // without a choice.
        HelpTopic::setOpener([](int) {});
        HelpLauncher::setUrlOpener([](const QUrl&) { return true; });
        QNewProjectWizard::setFolderChooser([](QWidget*) { return QString(); });
        MidifyLogo::setFilesChooser([](QWidget*, const QString&) { return QStringList(); });
    }
    void cleanup() { Prompter::reset(); }
    void cleanupTestCase() { m_home.reset(); }

    void numbersTakeTheirLimits_data();
    void numbersTakeTheirLimits();
    void pastLimitStaysAndIsRefused_data();
    void pastLimitStaysAndIsRefused();

private:
    // Opens the site's dialog once; `handle` gets the first dialog. A new
    // control of a kind is kept in m_made for its reopening.
    void open(MainWindow& w, const Site& site, const std::function<void(QDialog&)>& handle);
    // The site that shows again what the site's dialog stored.
    Site reopening(MainWindow& w, const Site& site) const;

    // Types every field's minimum - 1 and maximum + 1 and leaves the field
    // (Tab) and confirms the dialog: each refused, saying the limits, the
    // number kept as typed. The number of rows.
    int walkPastLimits(QDialog& d, QList<NumberField>& fields, QStringList& faults);
    // Types every field's minimum and maximum: kept as typed, and not refused
    // for its limits at OK (for a dialog opened from another one).
    void walkAtLimits(const QList<NumberField>& fields, QStringList& faults);

    // What the walk of the dialogs a dialog's buttons open gathers.
    struct Inner
    {
        QStringList unknown, faults, opened, notOpening, byHand;
        int rows = 0;
    };
    // Clicks every button of `d` (at `level`, 1 the site's) that may open a
    // dialog, and walks each dialog it opens.
    void walkButtons(QDialog& d, int level, Inner& inner);
    // The walk of a dialog opened at `level` from the button `from`: its
    // numbers past and at their limits, then its own buttons' dialogs while
    // the level allows.
    void walkOpened(QDialog& d, int level, const QString& from, Inner& inner);

    std::unique_ptr<QTemporaryDir> m_home;
    // The dialog opened at a depth below the site's (2 for one a button of
    // the site's dialog opens).
    std::function<void(QDialog&, int)> m_nested;
    QStringList m_said;
    bool m_confirming = false;
    QGraphicsItem* m_made = nullptr;
    QSet<QString> m_nodesBefore; // the tree's nodes before a dialog made one
};

void TestNumberWalk::numbersTakeTheirLimits_data()
{
    QTest::addColumn<Site>("site");
    for (const int code : ControlKinds::codes()) {
        const ControlKind* k = ControlKinds::find(code);
        if (k && k->propertyDialog && k->palette.actionName)
            QTest::addRow("kind %d %s", code, k->englishName ? k->englishName : "")
                << Site { QStringLiteral("kind"), code, {}, {} };
    }
    MainWindow w;
    walkProject(w);
    QList<QList<int>> nodes;
    QTreeWidget* tree = w.tree()->widget();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        collectNodes(tree->topLevelItem(i), { i }, nodes);
    for (const QList<int>& path : std::as_const(nodes)) {
        QTreeWidgetItem* node = nodeAt(w, path);
        QTest::addRow(
            "node %s %s: double click", qPrintable(pathText(path)), qPrintable(node->text(0)))
            << Site { QStringLiteral("click"), 0, path, {} };
        const auto entries = w.treeController()->menuEntries(node);
        for (int e = 0; e < entries.size(); ++e)
            QTest::addRow("node %s %s: %s", qPrintable(pathText(path)), qPrintable(node->text(0)),
                qPrintable(entries.at(e).text))
                << Site { QStringLiteral("menu"), e, path, {} };
    }
    // The palette's commands open their kind's dialog for a new control: the
    // kinds' rows walk those.
    QSet<const QAction*> palette;
    for (const int code : ControlKinds::codes()) {
        if (const QAction* a = w.controlPalette().action(code))
            palette.insert(a);
    }
    QStringList actions;
    for (QAction* a : w.findChildren<QAction*>()) {
        const QString name = a->objectName();
        if (name.startsWith(QLatin1String("action")) && !kNotWalked.contains(name)
            && !palette.contains(a) && !actions.contains(name))
            actions << name;
    }
    for (const QString& name : std::as_const(actions))
        QTest::addRow("menu %s", qPrintable(name))
            << Site { QStringLiteral("action"), 0, {}, name };
    // Dialogs nothing in the designer opens without a panel or at all, run
    // through their class as their callers run them: the upload's password
    // prompt (the panel asks for it), the custom state values of a switch's
    // indicator for each data type its page offers (its button stays out of
    // reach: the panel takes a state's number as its value).
    for (const char* name :
        { "PasswordDlg", "QMultiStateGenelCunstomDlg/0", "QMultiStateGenelCunstomDlg/1" })
        QTest::addRow("direct %s", name)
            << Site { QStringLiteral("direct"), 0, {}, QString::fromLatin1(name) };
}

void TestNumberWalk::open(
    MainWindow& w, const Site& site, const std::function<void(QDialog&)>& handle)
{
    int depth = 0;
    bool handled = false;
    Prompter::setDialogHandler([&](QDialog& d) {
        ++depth;
        if (depth == 1 && !handled) {
            handled = true;
            handle(d);
        } else if (depth >= 2 && m_nested) {
            // A copy: the walk of this dialog sets the handler of its own.
            const auto nested = m_nested;
            nested(d, depth);
        }
        --depth;
        return d.result();
    });
    if (site.how == QLatin1String("kind")) {
        const ControlKind* kind = ControlKinds::find(site.code);
        QGraphicsItem* answer = nullptr;
        if (m_made) {
            const bool accepted = kind->propertyDialog(m_made, &answer);
            if (accepted && answer) {
                delete m_made;
                m_made = answer;
            } else {
                delete answer;
            }
        } else {
            kind->propertyDialog(nullptr, &answer);
            m_made = answer;
        }
    } else if (site.how == QLatin1String("click")) {
        QTreeWidgetItem* node = nodeAt(w, site.path);
        w.tree()->widget()->setCurrentItem(node);
        QMetaObject::invokeMethod(
            &w, "treeItemLDclick0", Q_ARG(QTreeWidgetItem*, node), Q_ARG(int, 0));
    } else if (site.how == QLatin1String("menu")) {
        QTreeWidgetItem* node = nodeAt(w, site.path);
        w.tree()->widget()->setCurrentItem(node);
        const auto entries = w.treeController()->menuEntries(node);
        if (site.code < entries.size())
            entries.at(site.code).run();
    } else if (site.how == QLatin1String("direct")) {
        if (site.action == QLatin1String("PasswordDlg")) {
            PasswordDlg d(&w, bEnglishUi != 0);
            Prompter::execDialog(d);
        } else {
            QMultiStateGenelCunstomDlg d(&w);
            d.setDataType(site.action.section(QLatin1Char('/'), 1).toInt());
            d.setRealValues({ 0, 1, 2 }, false);
            Prompter::execDialog(d);
        }
    } else if (QAction* a = w.findChild<QAction*>(site.action)) {
        a->trigger();
    }
    Prompter::setDialogHandler(nullptr);
}

int TestNumberWalk::walkPastLimits(QDialog& d, QList<NumberField>& fields, QStringList& faults)
{
    int rows = 0;
    for (NumberField& f : fields) {
        // The limits as the field states them now, its option on.
        turnOn(d, f.widget);
        f.range = FieldLimits::rangeOf(f.widget);
        // Turned on, the field may take an address instead of a number.
        if (!f.range.known)
            continue;
        const QString original = editOf(f.widget)->text();
        for (const double limit : { f.range.low - 1, f.range.high + 1 }) {
            // A hexadecimal field takes no sign: "-" is refused where typed.
            if (limit < 0 && f.range.base != 10)
                continue;
            const QString typed = f.range.text(limit);
            ++rows;
            m_said.clear();
            const QString shown = typeInto(f.widget, typed);
            if (shown != typed)
                faults << QStringLiteral("%1 \"%2\" became \"%3\"").arg(f.name, typed, shown);
            QTest::keyClick(editOf(f.widget), Qt::Key_Tab);
            if (m_said.size() != 1 || !saysTheLimits(m_said.value(0), f.range))
                faults << QStringLiteral("%1 \"%2\" left with: %3")
                              .arg(f.name, typed, m_said.join(QLatin1Char('|')));
            m_said.clear();
            if (qEnvironmentVariableIsSet("WALK_DEBUG"))
                qInfo() << "before OK" << f.name << editOf(f.widget)->text() << okButton(d)
                        << FieldLimits::isPastLimit(f.widget, editOf(f.widget)->text());
            if (QAbstractButton* ok = okButton(d)) {
                QTest::mouseClick(ok, Qt::LeftButton);
                if (d.result() == QDialog::Accepted || m_said.size() != 1
                    || !saysTheLimits(m_said.value(0), f.range))
                    faults << QStringLiteral("%1 \"%2\" at OK: %3")
                                  .arg(f.name, typed, m_said.join(QLatin1Char('|')));
            }
            if (shownText(f.widget) != typed)
                faults << QStringLiteral("%1 \"%2\" shows \"%3\" after the refusal")
                              .arg(f.name, typed, shownText(f.widget));
            editOf(f.widget)->setText(original);
            if (d.result() == QDialog::Accepted)
                return rows;
        }
    }
    return rows;
}

// The site's dialog, the dialogs its buttons open, and theirs.
constexpr int kDeepest = 3;

void TestNumberWalk::walkButtons(QDialog& d, int level, Inner& in)
{
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* b : buttonsOf(d))
        buttons << b;
    const auto saved = m_nested;
    for (const QPointer<QAbstractButton>& b : std::as_const(buttons)) {
        if (!b)
            continue;
        const QString name = buttonName(d, b);
        if (kButtonsNotWalked.contains(name))
            continue;
        if (!b->isEnabled())
            selectFirstRows(d);
        if (b && !b->isEnabled())
            reachButton(d, b);
        if (!b)
            continue;
        if (!b->isEnabled()) {
            // As a field is: from the window down, where no one choice does.
            in.byHand << name;
            QList<QWidget*> chain;
            for (QWidget* w = b; w && !w->isWindow(); w = w->parentWidget())
                chain.prepend(w);
            for (QWidget* w : std::as_const(chain))
                w->setEnabled(true);
        }
        int opened = 0;
        m_nested = [&, level](QDialog& inner, int depth) {
            if (depth != level + 1)
                return;
            ++opened;
            walkOpened(inner, level + 1, name, in);
        };
        if (qEnvironmentVariableIsSet("WALK_DEBUG"))
            qInfo() << "click" << name;
        m_said.clear();
        const QSet<QDialog*> shown = shownDialogs();
        b->click();
        m_nested = saved;
        // A dialog the button shows beside its own, not run modally.
        for (QDialog* beside : shownDialogs() - shown) {
            ++opened;
            walkOpened(*beside, level + 1, name + QStringLiteral(" (beside)"), in);
            beside->close();
        }
        if (!opened)
            in.notOpening << name;
    }
}

void TestNumberWalk::walkOpened(QDialog& d, int level, const QString& from, Inner& in)
{
    QList<NumberField> fields = numberFields(d, &in.unknown);
    const int before = in.rows;
    in.rows += walkPastLimits(d, fields, in.faults);
    if (d.result() != QDialog::Accepted)
        walkAtLimits(fields, in.faults);
    in.opened << QStringLiteral("%1 > %2 (%3 fields, %4 rows)")
                     .arg(from, QString::fromLatin1(d.metaObject()->className()))
                     .arg(fields.size())
                     .arg(in.rows - before);
    // Qt's colour and file choosers open nothing of the designer's.
    if (level < kDeepest && d.result() != QDialog::Accepted && !qobject_cast<QColorDialog*>(&d)
        && !qobject_cast<QFileDialog*>(&d))
        walkButtons(d, level, in);
    d.reject();
}

void TestNumberWalk::walkAtLimits(const QList<NumberField>& fields, QStringList& faults)
{
    for (const NumberField& f : fields) {
        const QString original = editOf(f.widget)->text();
        for (const double limit : { f.range.low, f.range.high }) {
            const QString typed = f.range.text(limit);
            m_said.clear();
            const QString shown = typeInto(f.widget, typed);
            if (shown != typed)
                faults << QStringLiteral("%1 \"%2\" became \"%3\"").arg(f.name, typed, shown);
            QTest::keyClick(editOf(f.widget), Qt::Key_Tab);
            if (isLimitMessage(m_said.join(QLatin1Char('|')))
                && saysTheLimits(m_said.join(QLatin1Char('|')), f.range))
                faults << QStringLiteral("%1 \"%2\" refused: %3")
                              .arg(f.name, typed, m_said.join(QLatin1Char('|')));
            editOf(f.widget)->setText(original);
        }
    }
}

Site TestNumberWalk::reopening(MainWindow& w, const Site& site) const
{
    if (site.how == QLatin1String("kind"))
        return site;
    // A dialog that made an entry (a scene, a protocol, a recipe) shows it
    // again through the entry's own tree node: its properties, else its
    // opening, else its double click.
    QList<QList<int>> paths;
    QTreeWidget* tree = w.tree()->widget();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        collectNodes(tree->topLevelItem(i), { i }, paths);
    for (int p = int(paths.size()) - 1; p >= 0; --p) {
        QTreeWidgetItem* node = nodeAt(w, paths.at(p));
        if (m_nodesBefore.contains(nodeKey(node)))
            continue;
        const auto entries = w.treeController()->menuEntries(node);
        for (const char* word : { "Propert", "属性", "Open", "打开" }) {
            for (int e = 0; e < entries.size(); ++e) {
                if (entries.at(e).text.contains(QString::fromUtf8(word)))
                    return Site { QStringLiteral("menu"), e, paths.at(p), {} };
            }
        }
        return Site { QStringLiteral("click"), 0, paths.at(p), {} };
    }
    return site;
}

void TestNumberWalk::numbersTakeTheirLimits()
{
    QFETCH(Site, site);
    MainWindow w;
    walkProject(w);
    delete m_made;
    m_made = nullptr;
    m_nodesBefore = nodeKeys(w);
    // What a cancelled dialog of the site leaves (nothing, where it works).
    QString dialog;
    open(w, site, [&](QDialog& d) {
        dialog = QString::fromLatin1(d.metaObject()->className());
        d.reject();
    });
    if (dialog.isEmpty())
        QSKIP("this site opens no dialog");
    const QByteArray before = projectBytes(w);
    QElapsedTimer clock;
    clock.start();

    // The census, and the numbers past a limit, all in one opening; the
    // dialogs a list dialog opens for a new entry the same way.
    QList<NumberField> fields;
    QStringList unknown, faults;
    Inner opened;
    int refusedRows = 0;
    open(w, site, [&](QDialog& d) {
        dialog = QString::fromLatin1(d.metaObject()->className());
        fields = numberFields(d, &unknown);
        refusedRows += walkPastLimits(d, fields, faults);
        if (d.result() == QDialog::Accepted)
            return;
        m_nested = [&](QDialog& inner, int depth) {
            if (depth == 2)
                walkOpened(inner, 2, QStringLiteral("new entry"), opened);
        };
        for (const auto& opener : openersOf(d))
            opener();
        m_nested = nullptr;
        walkButtons(d, 1, opened);
        d.reject();
    });
    refusedRows += opened.rows;
    qInfo("%s: %d number fields, %d rows past a limit (%d of them in %d dialogs opened from it: "
          "%s); buttons opening no dialog: %d; enabled by hand: %s",
        qPrintable(dialog), int(fields.size()), refusedRows, opened.rows, int(opened.opened.size()),
        qPrintable(opened.opened.join(", ")), int(opened.notOpening.size()),
        qPrintable(opened.byHand.join(", ")));
    unknown += opened.unknown;
    faults += opened.faults;
    QVERIFY2(unknown.isEmpty(), qPrintable("limits not found: " + unknown.join(", ")));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // A site that closes the project (a new one) leaves none to compare.
    if (w.session().isOpen())
        QCOMPARE(projectBytes(w), before);

    // The numbers at the limits, one field at a time: kept, and shown again.
    QStringList kept, notStored, refusedByDialog, notShownAgain;
    for (int i = 0; i < fields.size(); ++i) {
        const QString name = fields.at(i).name;
        int landed = 0, unstored = 0;
        for (const bool high : { false, true }) {
            FieldRange range;
            QString typed;
            double limit = 0;
            bool accepted = false;
            QString refusal, earlier;
            m_said.clear();
            open(w, site, [&](QDialog& d) {
                const QList<NumberField> again = numberFields(d, &unknown);
                QWidget* field = fieldNamed(again, name);
                if (!field) {
                    QStringList names;
                    for (const NumberField& f : again)
                        names << f.name;
                    faults << name + QStringLiteral(" not found again in ")
                            + QString::fromLatin1(d.metaObject()->className()) + QLatin1String(": ")
                            + names.join(QLatin1String(", "));
                    d.reject();
                    return;
                }
                turnOn(d, field);
                range = FieldLimits::rangeOf(field);
                if (!range.known) {
                    d.reject();
                    return;
                }
                limit = high ? range.high : range.low;
                typed = range.text(limit);
                earlier = shownText(field);
                const QString shown = typeInto(field, typed);
                if (shown != typed)
                    faults << QStringLiteral("%1 \"%2\" became \"%3\"").arg(name, typed, shown);
                // The click on OK takes the focus from the field first (a
                // spin box that follows only finished edits takes its value).
                QFocusEvent leave(QEvent::FocusOut, Qt::MouseFocusReason);
                QCoreApplication::sendEvent(field, &leave);
                m_confirming = true;
                if (QAbstractButton* ok = okButton(d))
                    QTest::mouseClick(ok, Qt::LeftButton);
                m_confirming = false;
                accepted = d.result() == QDialog::Accepted;
                refusal = m_said.join(QLatin1Char('|'));
                if (!accepted) {
                    if (shownText(field) != typed)
                        faults << QStringLiteral("%1 \"%2\" shows \"%3\" after the dialog "
                                                 "refused it")
                                      .arg(name, typed, shownText(field));
                    d.reject();
                }
            });
            // The field's own limits said for a number within them: the
            // refusal of a number past a limit misfired (a dialog's own rule
            // may name other limits).
            if (isLimitMessage(refusal) && saysTheLimits(refusal, range))
                faults << QStringLiteral("%1 \"%2\" refused: %3").arg(name, typed, refusal);
            if (typed.isEmpty())
                continue;
            if (!accepted) {
                refusedByDialog << QStringLiteral("%1 \"%2\": %3").arg(name, typed, refusal);
                continue;
            }
            QString shown;
            bool shownAgain = false;
            open(w, reopening(w, site), [&](QDialog& d) {
                if (QWidget* field = fieldNamed(numberFields(d, &unknown), name)) {
                    shown = shownText(field);
                    shownAgain = true;
                }
                d.reject();
            });
            if (!shownAgain) {
                notShownAgain << QStringLiteral("%1 \"%2\"").arg(name, typed);
                continue;
            }
            bool ok = false;
            const double value = numberOf(range, shown, &ok);
            // The X axis of a trend shows six significant digits and keeps
            // the value underneath.
            if ((ok && value == limit) || shown == QString::number(limit, 'g', 6))
                ++landed;
            else if (shown.isEmpty())
                notShownAgain << QStringLiteral("%1 \"%2\" (blank)").arg(name, typed);
            else if (shown == earlier)
                ++unstored;
            else
                faults << QStringLiteral("%1: typed %2, shown again as \"%3\"")
                              .arg(name, typed, shown);
        }
        if (landed == 2)
            kept << name;
        else if (unstored > 0)
            notStored << name;
    }
    delete m_made;
    m_made = nullptr;
    qInfo("%s: %d kept at both limits, %d not stored in this state (%s), %d refused by the "
          "dialog (%s), not in the dialog opened again: %s; %lld ms",
        qPrintable(dialog), int(kept.size()), int(notStored.size()),
        qPrintable(notStored.join(", ")), int(refusedByDialog.size()),
        qPrintable(refusedByDialog.join("; ")), qPrintable(notShownAgain.join(", ")),
        clock.elapsed());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestNumberWalk::pastLimitStaysAndIsRefused_data()
{
    QTest::addColumn<QString>("entry"); // the tree entry whose dialog holds the field
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("keyboard width one past the screen")
        << "Keys"
        << "spinBox_KeyW"
        << "321"
        << "Width: 321 is past the limit: the number must be from 0 to 320.";
    QTest::newRow("clock interval 0")
        << "clock"
        << "nWriteTimeInterval"
        << "0"
        << "Interval: 0 is past the limit: the number must be from 1 to 65535.";
}

// A number one past a field's limit, typed into the real dialog: it stays in
// the field as typed (not cut to 32, not put back to 9999), leaving the field
// and OK say the limit, and the project keeps what it had.
void TestNumberWalk::pastLimitStaysAndIsRefused()
{
    QFETCH(QString, entry);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    MainWindow w;
    w.session().settings()->nScreenWidth = 320;
    w.session().settings()->nScreenHeight = 240;
    walkProject(w);
    w.session().systemParameters()->clock.write.nTimeInterval = 9999;
    QList<QList<int>> paths;
    QTreeWidget* tree = w.tree()->widget();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        collectNodes(tree->topLevelItem(i), { i }, paths);
    Site site;
    for (const QList<int>& path : std::as_const(paths)) {
        QTreeWidgetItem* node = nodeAt(w, path);
        const auto entries = w.treeController()->menuEntries(node);
        if (entry == QLatin1String("Keys") && node->text(0).endsWith(QLatin1String(":Keys"))) {
            for (int e = 0; e < entries.size(); ++e) {
                if (entries.at(e).text.startsWith(QLatin1String("Property")))
                    site = Site { QStringLiteral("menu"), e, path, {} };
            }
        } else if (entry == QLatin1String("clock") && node == w.tree()->node(ProjectTree::Clock)) {
            site = Site { QStringLiteral("click"), 0, path, {} };
        }
    }
    QVERIFY(!site.how.isEmpty());
    const QByteArray before = projectBytes(w);
    QStringList shown, saidThen;
    bool accepted = true;
    open(w, site, [&](QDialog& d) {
        auto* box = d.findChild<QSpinBox*>(field);
        QVERIFY(box);
        turnOn(d, box);
        m_said.clear();
        typeInto(box, typed);
        shown << box->cleanText();
        QTest::keyClick(box, Qt::Key_Tab);
        shown << box->cleanText();
        QTest::mouseClick(okButton(d), Qt::LeftButton);
        shown << box->cleanText();
        accepted = d.result() == QDialog::Accepted;
        saidThen = m_said;
        d.reject();
    });
    QCOMPARE(shown, QStringList(3, typed));
    QCOMPARE(saidThen, QStringList(2, said));
    QVERIFY(!accepted);
    QCOMPARE(projectBytes(w), before);
    QCOMPARE(w.session().systemParameters()->clock.write.nTimeInterval, 9999);
    QCOMPARE(w.session().scenes().last()->sceneRect().width(), 300.0);
}

QTEST_MAIN(TestNumberWalk)
#include "tst_numberwalk.moc"
