#pragma once
// The dialog walk's list, shared by the walks over the designer's dialogs:
// the sites that open them (the control kinds' registry, the project tree's
// entries by double click and by every entry of every node's menu, the main
// window's menu actions, and the dialogs nothing opens without a panel), the
// number fields of each dialog with their limits, the buttons that may open
// a dialog below it, and the helpers that reach a field or a button as a
// user would.
#include "../shared/pagefront.h"
#include "app/controlpalette.h"
#include "app/mainwindow.h"
#include "app/midifylogo.h"
#include "app/projecttreecontroller.h"
#include "app/qnewprojectwizard.h"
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
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

namespace DialogWalk {

// Line edits with a validator whose text is no number: "dialog class/field".
inline const QSet<QString> kNotNumbers {
    // The digits the preview shows in place of the value; not compiled.
    QStringLiteral("QValueDlg/CustomLineEdit"),
};

// Actions that leave the designer or start a compile, a panel, a download,
// the help viewer or a driver installer before any dialog of theirs.
inline const QSet<QString> kNotWalked {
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
inline const QSet<QString> kButtonsNotWalked {};

// Buttons that close their dialog rather than open one.
inline bool closesTheDialog(const QAbstractButton* b)
{
    static const QStringList texts { QStringLiteral("OK"), QStringLiteral("Ok"),
        QStringLiteral("Cancel"), QStringLiteral("Close"), QStringLiteral("Exit"),
        QStringLiteral("Done"), QStringLiteral("Finish"), QStringLiteral("确定"),
        QStringLiteral("取消"), QStringLiteral("关闭"), QStringLiteral("退出"),
        QStringLiteral("完成") };
    return texts.contains(QString(b->text()).remove(QLatin1Char('&')).trimmed());
}

inline QByteArray projectBytes(MainWindow& w)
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
inline void walkProject(MainWindow& w)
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
inline void collectNodes(QTreeWidgetItem* node, QList<int> path, QList<QList<int>>& out)
{
    out << path;
    for (int i = 0; i < node->childCount(); ++i)
        collectNodes(node->child(i), path + QList<int> { i }, out);
}

inline QTreeWidgetItem* nodeAt(MainWindow& w, const QList<int>& path)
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
inline QString nodeKey(const QTreeWidgetItem* node)
{
    QStringList texts;
    for (; node; node = node->parent())
        texts.prepend(node->text(0));
    return texts.join(QLatin1Char('/'));
}

inline QSet<QString> nodeKeys(MainWindow& w)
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

inline QString pathText(const QList<int>& path)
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

inline QString where(const QDialog& d, const QWidget* field)
{
    return QString::fromLatin1(d.metaObject()->className()) + QLatin1Char('/')
        + field->objectName();
}

inline QLineEdit* editOf(QWidget* w)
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
inline bool takesNumbers(const QValidator* v)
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
inline QList<NumberField> numberFields(QDialog& d, QStringList* unknown)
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

inline QString shownText(QWidget* field)
{
    if (auto* spin = qobject_cast<QSpinBox*>(field))
        return spin->cleanText();
    QLineEdit* e = editOf(field);
    return e ? e->text() : QString();
}

inline double numberOf(const FieldRange& r, const QString& text, bool* ok)
{
    if (r.base == 2 || r.base == 8 || r.base == 16)
        return double(text.toLongLong(ok, r.base));
    return QLocale::c().toDouble(text, ok);
}

// A widget the dialog leaves disabled is enabled as a user would: its
// checkable group box ticked, else the first tick box of the dialog that
// enables it.
inline void reach(QDialog& d, QWidget* field)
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

// The radio button checked in the group of `choice` (its button group, else
// its siblings), to put back after it; none for a tick box.
inline QAbstractButton* checkedBeside(QAbstractButton* choice)
{
    if (!qobject_cast<QRadioButton*>(choice))
        return nullptr;
    const QList<QAbstractButton*> group = choice->group()
        ? choice->group()->buttons()
        : choice->parentWidget()->findChildren<QAbstractButton*>(
            QString(), Qt::FindDirectChildrenOnly);
    QAbstractButton* checked = nullptr;
    for (QAbstractButton* g : group) {
        if (g->isChecked() && qobject_cast<QRadioButton*>(g))
            checked = g;
    }
    return checked;
}

// A button the dialog leaves disabled is enabled as a user would: reached
// as a field is, else by one choice (a tick box, a radio button, an entry of
// a list box) that enables it, the choices that do not put back as they were.
inline void reachButton(QDialog& d, const QPointer<QAbstractButton>& target)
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
        const QPointer<QAbstractButton> before = checkedBeside(c);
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
inline void turnOn(QDialog& d, QWidget* field)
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

inline QWidget* fieldNamed(const QList<NumberField>& fields, const QString& name)
{
    for (const NumberField& f : fields) {
        if (f.name == name)
            return f.widget;
    }
    return nullptr;
}

// Typed as a user types: the field's page in front, its number selected,
// then key by key.
inline QString typeInto(QWidget* field, const QString& text)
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
inline QAbstractButton* okButton(QDialog& d)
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
inline QList<QAbstractButton*> buttonsOf(QDialog& d)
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
inline QSet<QDialog*> shownDialogs()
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
inline void selectFirstRows(QDialog& d)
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

inline QString buttonName(const QDialog& d, const QAbstractButton* b)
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

inline bool saysTheLimits(const QString& message, const FieldRange& r)
{
    return message.contains(QStringLiteral("from %1 to %2").arg(r.text(r.low), r.text(r.high)));
}

inline bool isLimitMessage(const QString& message)
{
    return message.contains(QLatin1String("past the limit"))
        || message.contains(QLatin1String("the number must be from"))
        || message.contains(QLatin1String("The number must be from"));
}

// What opens the dialogs of new entries besides the buttons (the walk of the
// buttons takes New and Add): the macro editor's new variable and new batch
// commands.
inline QList<std::function<void()>> openersOf(QDialog& d)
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

// The answers of the walks: every message box is noted in `said` and
// answered no, or yes while `confirming` (a recipe's new length asks before
// it clears data); a file, folder or pictures chooser is left without a
// choice and a help button shows nothing.
inline void answerAsTheWalk(QStringList& said, const bool& confirming)
{
    Prompter::reset();
    // A question is answered no, or yes while the numbers at the limits
    // are confirmed (a recipe's new length asks before it clears data).
    Prompter::setBoxHandler([&said, &confirming](const PromptRequest& r) {
        said << r.text;
        if (confirming && (r.buttons & QMessageBox::Yes))
            return QMessageBox::Yes;
        if (confirming && (r.buttons & QMessageBox::Ok))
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

} // namespace DialogWalk

Q_DECLARE_METATYPE(DialogWalk::Site)

namespace DialogWalk {

// The rows of the walk: a column "site".
inline void addSiteRows()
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

// Opens the site's dialog once; `handle` gets the first dialog, `nested` each
// dialog opened below it with its depth (2 for one its buttons open). A new
// control of a kind is kept in `made` for its reopening.
inline void openSite(MainWindow& w, const Site& site, QGraphicsItem*& made,
    const std::function<void(QDialog&, int)>& nested, const std::function<void(QDialog&)>& handle)
{
    int depth = 0;
    bool handled = false;
    Prompter::setDialogHandler([&](QDialog& d) {
        ++depth;
        if (depth == 1 && !handled) {
            handled = true;
            handle(d);
        } else if (depth >= 2 && nested) {
            // A copy: the walk of this dialog sets the handler of its own.
            const auto inner = nested;
            inner(d, depth);
        }
        --depth;
        return d.result();
    });
    if (site.how == QLatin1String("kind")) {
        const ControlKind* kind = ControlKinds::find(site.code);
        QGraphicsItem* answer = nullptr;
        if (made) {
            const bool accepted = kind->propertyDialog(made, &answer);
            if (accepted && answer) {
                delete made;
                made = answer;
            } else {
                delete answer;
            }
        } else {
            kind->propertyDialog(nullptr, &answer);
            made = answer;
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

// The site that shows again what the site's dialog stored; `nodesBefore`
// are the tree's nodes before the dialog made one.
inline Site reopeningSite(MainWindow& w, const Site& site, const QSet<QString>& nodesBefore)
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
        if (nodesBefore.contains(nodeKey(node)))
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

} // namespace DialogWalk
