// The key walk: every number field of every dialog of the dialog walk
// (dialogwalk_fixture.h: the control kinds' registry, the project tree's
// entries and menus, the main window's menu actions, and one dialog of each
// kind its buttons open, two levels down), driven only through the dialog's
// top-level window as a user does: clicks at a widget's place in the window,
// keys to the focused widget of the active window, the window's own close.
//
// - A number past the field's limit, then Cancel, Esc or the window's close:
//   each leaves the dialog at once, saying nothing, and the project's bytes
//   are as they were.
// - A number within the limits, then Return: what was typed is finished,
//   never dropped. Return presses the dialog's default button, its OK, which
//   takes the number (the dialog shows it again when opened again); where
//   the dialog stays (its OK refuses, or it has no default button) the field
//   keeps the number and the keys typed after Return reach the dialog, not
//   the main window. A table's cell is finished by Return and the dialog
//   stays.
// - Text a hand may type into a number field ("12a", "a12", "--5", "+-5",
//   "1e3", " 12 ", "1 2", "1,5", nothing): each keystroke the field takes
//   shows as typed, one it refuses shows nothing; a text that is no number
//   of the field's form is refused with a message at OK, the field still
//   showing it, and the project's bytes are as they were; a whole number the
//   field takes is stored as that number.
//
// A field the walk cannot reach, focus or type into fails its row.
#include "dialogwalk_fixture.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

using namespace DialogWalk;

namespace {

// ---- input through the window -----------------------------------------------

QPoint inWindow(QWidget* w, QPoint at)
{
    return w->mapTo(w->window(), at);
}

// A click where the widget is in its window. A click in a window that is
// not the active one makes it active first, as a window manager does.
void clickAt(QWidget* w, QPoint at)
{
    QWindow* window = w->window()->windowHandle();
    if (QGuiApplication::focusWindow() != window) {
        w->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            qWarning() << "not made active by a click:" << w->window();
    }
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, inWindow(w, at));
}

void click(QWidget* w)
{
    clickAt(w, w->rect().center());
}

// A click as a hand makes it: the press, then whatever the event loop has to
// do while the button is held, then the release. QTest's click delivers both
// at once, which hides what a press alone sets off (a field left by it).
void handClick(QWidget* w)
{
    QWindow* window = w->window()->windowHandle();
    if (QGuiApplication::focusWindow() != window) {
        w->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            qWarning() << "not made active by a click:" << w->window();
    }
    const QPoint at = inWindow(w, w->rect().center());
    const QPointer<QWindow> held(window);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (held)
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
}

// The window the keys go to: the active one, as the platform says.
QWindow* keyWindow(QWidget& fallback)
{
    if (QWindow* focused = QGuiApplication::focusWindow())
        return focused;
    return fallback.window()->windowHandle();
}

void key(QWidget& fallback, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(keyWindow(fallback), k, modifiers);
}

void typeChar(QWidget& fallback, QChar c)
{
    QTest::keyClick(keyWindow(fallback), c.toLatin1());
}

void typeText(QWidget& fallback, const QString& text)
{
    for (const QChar c : text)
        typeChar(fallback, c);
}

// Shows a dialog the walk runs, modal as its exec() would make it, and
// waits until it is the active window.
bool showAndActivate(QDialog& d)
{
    if (d.windowModality() == Qt::NonModal)
        d.setWindowModality(Qt::ApplicationModal);
    d.show();
    d.activateWindow();
    return QTest::qWaitForWindowActive(&d);
}

// ---- reaching a field -------------------------------------------------------

// The field's tab page in front by a click on its tab; a page of a plain
// stack, which no tab shows, counts as reached by hand.
void showPageByClicks(QWidget* field, QStringList& byHand)
{
    QList<QWidget*> chain;
    for (QWidget* w = field; w && !w->isWindow(); w = w->parentWidget())
        chain.prepend(w);
    for (QWidget* w : std::as_const(chain)) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!stack || stack->currentWidget() == w)
            continue;
        // A page the dialog took out of its tabs: a choice brings it back.
        if (stack->indexOf(w) < 0)
            return;
        auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
        const int index = tabs ? tabs->indexOf(w) : -1;
        if (tabs && index >= 0 && tabs->tabBar()->isVisible()) {
            const QRect tab = tabs->tabBar()->tabRect(index);
            if (tabs->tabBar()->rect().contains(tab.center()))
                clickAt(tabs->tabBar(), tab.center());
        }
        if (stack->currentWidget() != w) {
            byHand << field->objectName() + QStringLiteral(" (page)");
            stack->setCurrentWidget(w);
        }
    }
}

// A checkable group box or tick box, clicked on its indicator.
void clickIndicator(QAbstractButton* box)
{
    const int side = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box);
    clickAt(box, QPoint(qMin(side / 2 + 2, box->width() / 2), box->height() / 2));
}

void clickIndicator(QGroupBox* box)
{
    // The box's own style option, as it paints itself.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxCheckBox;
    if (!box->title().isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    option.state |= box->isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect r = box->style()->subControlRect(
        QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box);
    clickAt(box, r.center());
}

// Whether the field, its page in front, is shown and takes input.
bool usable(QWidget* field, QStringList& byHand)
{
    showPageByClicks(field, byHand);
    return field->isEnabled() && field->isVisible();
}

// A field (or a button) the dialog leaves disabled or hidden is reached as
// a user would, by clicks and keys: its checkable group boxes ticked, else
// the first tick box, radio button or entry of a list box of the dialog that
// brings it; where nothing does, a disabled field is enabled by hand. False
// for a field nothing shows.
bool reachByClicks(QDialog& d, QWidget* field, QStringList& byHand)
{
    if (usable(field, byHand))
        return true;

    // From the window down: an unticked box disables the boxes inside it.
    QList<QGroupBox*> boxes;
    for (QWidget* w = field; w && w != &d; w = w->parentWidget()) {
        if (auto* box = qobject_cast<QGroupBox*>(w); box && box->isCheckable())
            boxes.prepend(box);
    }
    // A choice below may enable a box that was not.
    const auto tickBoxes = [&] {
        for (QGroupBox* box : std::as_const(boxes)) {
            if (!box->isChecked() && usable(box, byHand))
                clickIndicator(box);
        }
        return usable(field, byHand);
    };
    if (tickBoxes())
        return true;
    const auto shown = [&] {
        showPageByClicks(field, byHand);
        return field->isVisible();
    };
    // Twice, the choices of the pages the dialog holds then: a choice may
    // show the page of another. Tick boxes first: a radio button may change
    // the dialog's pages; one that hides the field is not chosen again.
    QSet<QAbstractButton*> hiding;
    const auto tryChoices = [&] {
        for (int pass = 0; pass < 2; ++pass) {
            QList<QPointer<QAbstractButton>> choices, radios;
            for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
                if (b->window() != &d || hiding.contains(b))
                    continue;
                if (qobject_cast<QCheckBox*>(b))
                    choices << b;
                else if (qobject_cast<QRadioButton*>(b))
                    radios << b;
            }
            choices += radios;
            for (const QPointer<QAbstractButton>& b : std::as_const(choices)) {
                if (usable(field, byHand))
                    return true;
                const bool wasShown = shown();
                if (!b || b->isChecked() || !usable(b, byHand))
                    continue;
                // A radio button that does not bring the field is put back.
                const QPointer<QAbstractButton> before = checkedBeside(b);
                clickIndicator(b);
                if (tickBoxes())
                    return true;
                // One that shows the field, still disabled, is kept.
                const bool shows = shown();
                if (!wasShown && shows)
                    continue;
                if (wasShown && !shows)
                    hiding.insert(b);
                if (before && usable(before, byHand))
                    clickIndicator(before);
            }
        }
        return usable(field, byHand);
    };
    if (tryChoices())
        return true;
    QList<QPointer<QComboBox>> lists;
    for (QComboBox* combo : d.findChildren<QComboBox*>()) {
        if (combo->window() == &d && !combo->isEditable() && combo != field)
            lists << combo;
    }
    for (const QPointer<QComboBox>& combo : std::as_const(lists)) {
        if (usable(field, byHand))
            return true;
        const bool wasShown = shown();
        if (!combo || combo->count() < 2 || !usable(combo, byHand))
            continue;
        // Focused by a click (its list opens, and Esc closes it), then
        // entry by entry from the first with the keys; put back where none
        // brings it.
        const auto focus = [&] {
            click(combo);
            key(d, Qt::Key_Escape);
            return combo && QApplication::focusWidget() == combo;
        };
        if (!focus())
            continue;
        const int before = combo->currentIndex();
        bool showing = false;
        key(d, Qt::Key_Home);
        for (int i = 1; combo && i < combo->count(); ++i) {
            if (tickBoxes())
                return true;
            // An entry that shows the field, still disabled, is kept.
            showing = !wasShown && shown();
            if (showing || !combo || !usable(combo, byHand)
                || (QApplication::focusWidget() != combo && !focus()))
                break;
            key(d, Qt::Key_Down);
        }
        if (tickBoxes())
            return true;
        if (!showing && combo && combo->currentIndex() != before && usable(combo, byHand)
            && focus()) {
            key(d, Qt::Key_Home);
            for (int i = 0; combo && i < before; ++i)
                key(d, Qt::Key_Down);
        }
    }
    // A list's entry may have shown a tick box that brings the field.
    if (tryChoices())
        return true;
    // A later page of a wizard, by its Next, the empty text fields of the
    // page before given a name.
    for (int page = 0; page < 3 && !field->isVisible(); ++page) {
        QAbstractButton* next = nullptr;
        for (QPushButton* b : d.findChildren<QPushButton*>()) {
            const QString text = QString(b->text()).remove(QLatin1Char('&')).trimmed();
            if (b->window() == &d && b->isVisible() && b->isEnabled()
                && (text == QLatin1String("Next") || text == QStringLiteral("下一步")))
                next = b;
        }
        if (!next)
            break;
        for (QLineEdit* e : d.findChildren<QLineEdit*>()) {
            if (e->window() == &d && e->isVisible() && e->isEnabled() && !e->isReadOnly()
                && e->text().isEmpty()) {
                click(e);
                typeText(d, QStringLiteral("walk"));
            }
        }
        click(next);
    }
    if (usable(field, byHand))
        return true;
    if (!field->isVisible())
        return false;
    byHand << field->objectName();
    QList<QWidget*> chain;
    for (QWidget* w = field; w && !w->isWindow(); w = w->parentWidget())
        chain.prepend(w);
    for (QWidget* w : std::as_const(chain))
        w->setEnabled(true);
    return true;
}

// A button that acts on a chosen entry (Edit, Delete) has the first entry
// of each of the dialog's lists chosen by a click.
void selectFirstRowsByClicks(QDialog& d)
{
    QStringList unused;
    for (QAbstractItemView* view : d.findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* model = view->model();
        if (view->window() != &d || !model || model->rowCount() == 0
            || view->currentIndex().isValid() || !usable(view, unused))
            continue;
        const QRect r = view->visualRect(model->index(0, 0));
        if (view->viewport()->rect().contains(r.center()))
            clickAt(view->viewport(), r.center());
    }
}

// The field focused by a click on its text, its text selected by Ctrl+A:
// false where the click does not reach it.
bool focusByClick(QDialog& d, QWidget* field)
{
    QLineEdit* edit = editOf(field);
    if (!edit || !edit->isVisible())
        return false;
    click(edit);
    if (QApplication::focusWidget() != edit && QApplication::focusWidget() != field)
        return false;
    key(d, Qt::Key_A, Qt::ControlModifier);
    return true;
}

// ---- the dialog's buttons ---------------------------------------------------

QString plainText(const QAbstractButton* b)
{
    return QString(b->text()).remove(QLatin1Char('&')).trimmed();
}

// The button that leaves the dialog without taking it.
QAbstractButton* cancelButton(QDialog& d)
{
    if (auto* preview = qobject_cast<ControlPreviewDialog*>(&d); preview && preview->cancel)
        return preview->cancel;
    for (QDialogButtonBox* box : d.findChildren<QDialogButtonBox*>()) {
        if (box->window() != &d)
            continue;
        for (QAbstractButton* b : box->buttons()) {
            if (box->buttonRole(b) == QDialogButtonBox::RejectRole && b->isVisible())
                return b;
        }
    }
    const QStringList names { QStringLiteral("Cancel"), QStringLiteral("取消") };
    for (QPushButton* b : d.findChildren<QPushButton*>()) {
        if (b->window() == &d && b->isVisible() && names.contains(plainText(b)))
            return b;
    }
    return nullptr;
}

// The button that confirms the dialog: its OK, or a wizard's Done.
QAbstractButton* confirmButton(QDialog& d)
{
    if (QAbstractButton* ok = okButton(d))
        return ok;
    const QStringList names { QStringLiteral("Done"), QStringLiteral("完成") };
    for (QPushButton* b : d.findChildren<QPushButton*>()) {
        if (b->window() == &d && b->isVisible() && names.contains(plainText(b)))
            return b;
    }
    return nullptr;
}

// ---- the main window's keys -------------------------------------------------

// Counts the keys that reach the main window or its scenes.
class KeyCounter : public QObject
{
public:
    explicit KeyCounter(MainWindow& w)
        : m_window(w)
    {
        qApp->installEventFilter(this);
    }
    ~KeyCounter() override { qApp->removeEventFilter(this); }
    int keys = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->window() == &m_window)
            ++keys;
        else if (qobject_cast<QGraphicsScene*>(watched))
            ++keys;
        return false;
    }

private:
    MainWindow& m_window;
};

// ---- the rows ---------------------------------------------------------------

// A dialog of the walk: the site's own (no buttons) or the one the buttons
// named open, each from the dialog before.
struct Target
{
    QStringList buttons;
    QString dialog; // class
};

struct FieldRow
{
    Target target;
    QString field; // the dialog walk's field name
    // A table's cell whose editor takes a number: the view's object name
    // and the column, of the first row.
    QString view;
    int column = -1;
};

// A table cell a user may edit: the first row's cell of the column.
struct CellRow
{
    Target target;
    QString view; // object name
    int column = 0;
};

constexpr int kDeepest = 3;

// What a row found wrong, and what it could not do as a user does.
struct Findings
{
    QStringList faults, byHand, notDriven;
    // Fields that, turned on, take an address rather than a number.
    QStringList noNumber;
    // Fields nothing of their dialog shows; those the kind's dialog hides
    // with their part of the permission page.
    QStringList hidden, hiddenForTheKind;
    // Return pressed a default button that opened a dialog; a dialog's OK
    // refused a number with a word of its own; a dialog opened again shows
    // what it showed before, or nothing (it keeps no such number in this
    // state, or shows it only for an entry chosen in its list).
    QStringList pressed, refusedByDialog, notKept;
    int rows = 0;
};

// The buttons that lead to a target, before its field's name.
QString describe(const Target& t)
{
    return t.buttons.isEmpty() ? QString() : t.buttons.join(QStringLiteral(" > ")) + " > ";
}

// Why a field nothing of its dialog shows is no field of the user's there:
// it sits in a part of the permission page that the kind's dialog hides (a
// kind no one touches, that gives no notice or takes no press time); empty
// for any other field.
QString hiddenForTheKind(QWidget* field)
{
    QWidget* page = field->parentWidget();
    while (page && !page->inherits("SecurityWidget"))
        page = page->parentWidget();
    if (!page)
        return QString();
    for (QWidget* w = field->parentWidget(); w && w != page; w = w->parentWidget()) {
        if (w->isHidden())
            return w->objectName();
    }
    const auto* press = page->findChild<QWidget*>(QStringLiteral("check_Press"));
    if (field->objectName() == QLatin1String("spin_time") && press && press->isHidden())
        return press->objectName();
    return QString();
}

// The editable table views of a dialog and their first editable cells.
QList<std::pair<QAbstractItemView*, int>> editableCells(QDialog& d)
{
    QList<std::pair<QAbstractItemView*, int>> cells;
    for (QTableView* view : d.findChildren<QTableView*>()) {
        QAbstractItemModel* model = view->model();
        if (view->window() != &d || !model || model->rowCount() == 0
            || view->editTriggers() == QAbstractItemView::NoEditTriggers)
            continue;
        for (int c = 0; c < model->columnCount(); ++c) {
            const Qt::ItemFlags flags = model->flags(model->index(0, c));
            if (!view->isColumnHidden(c) && (flags & Qt::ItemIsEditable)
                && (flags & Qt::ItemIsEnabled))
                cells.append({ view, c });
        }
    }
    return cells;
}

// The text of a row's cell as its model holds it.
QString cellText(QDialog& d, const FieldRow& row, bool* found)
{
    auto* view = d.findChild<QAbstractItemView*>(row.view);
    *found = view && view->model() && view->model()->rowCount() > 0;
    return *found
        ? view->model()->data(view->model()->index(0, row.column), Qt::EditRole).toString()
        : QString();
}

// The editor of a row's cell, opened by a double click on the cell.
QLineEdit* openCellByClicks(QDialog& d, const FieldRow& row, QStringList& byHand)
{
    auto* view = d.findChild<QAbstractItemView*>(row.view);
    if (!view || !view->model() || !reachByClicks(d, view, byHand))
        return nullptr;
    const QModelIndex cell = view->model()->index(0, row.column);
    view->scrollTo(cell);
    const QRect r = view->visualRect(cell);
    if (!view->viewport()->rect().contains(r.center()))
        return nullptr;
    QTest::mouseDClick(
        d.windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow(view->viewport(), r.center()));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return editor && view->isAncestorOf(editor) ? editor : nullptr;
}

// A number within the field's limits that a hand types, other than what
// the field shows.
QString numberWithin(const FieldRange& r, const QString& shown)
{
    QList<double> candidates { 12, 1, r.low + 1, r.high - 1, r.low, r.high };
    for (const double v : candidates) {
        if (v < r.low || v > r.high)
            continue;
        const QString text = r.text(v);
        if (text != shown)
            return text;
    }
    return r.text(r.low);
}

// The number a text is in the field's form, for the value shown again.
bool numberIn(const FieldRange& r, QString text, double* value)
{
    text = text.trimmed();
    bool ok = false;
    *value = numberOf(r, text, &ok);
    return ok && !text.isEmpty();
}

// Whether a number the target's OK took is what its field shows again: not
// in Qt's colour chooser, whose fields make one colour (the hue of a grey
// shows as 0 again).
bool showsItsNumberAgain(const Target& t)
{
    return t.dialog != QLatin1String("QColorDialog");
}

bool sameNumber(const FieldRange& r, const QString& a, const QString& b)
{
    double x = 0, y = 0;
    return numberIn(r, a, &x) && numberIn(r, b, &y) && x == y;
}

// Whether the field takes the text as a whole number of its form.
bool takesAsNumber(QWidget* field, const QString& text)
{
    if (auto* spin = qobject_cast<QSpinBox*>(field)) {
        QString t = text;
        int pos = int(t.size());
        return static_cast<QAbstractSpinBox*>(spin)->validate(t, pos) == QValidator::Acceptable;
    }
    QLineEdit* edit = editOf(field);
    const QValidator* v = edit ? edit->validator() : nullptr;
    if (!v)
        return false;
    QString t = text;
    int pos = int(t.size());
    return v->validate(t, pos) == QValidator::Acceptable && !FieldLimits::isPastLimit(field, text);
}

// Fields that no choice of their dialog shows, "dialog class/field".
const QSet<QString> kNeverShown {
    // Qt's colour chooser shows its alpha channel only where asked to; the
    // designer's colours have none.
    QStringLiteral("QColorDialog/#6"),
    // Kept in the record from the driver catalogue's collect rate.
    QStringLiteral("ProtocolDlg/spin_cycleTime"),
    // The panel's own station number, kept in the port's record.
    QStringLiteral("NewPLCCtrl/spin_HMInumber"),
    // The wheel's current value, kept in its record.
    QStringLiteral("WheelView/m_currentedit"),
    // The recipe display's rows and columns follow its recipe.
    QStringLiteral("RecipeTableDlg/spinBox_rowCount"),
    QStringLiteral("RecipeTableDlg/spinBox_columnCount"),
    // The X axis of a trend and of a data group counts samples: its range
    // and digits are not asked.
    QStringLiteral("QTrend/X_Min"),
    QStringLiteral("QTrend/X_Max"),
    QStringLiteral("QTrend/X_TotalDigits"),
    QStringLiteral("QTrend/X_Fractional"),
    QStringLiteral("QDataGroup/X_Min"),
    QStringLiteral("QDataGroup/X_Max"),
    QStringLiteral("QDataGroup/X_TotalDigits"),
    QStringLiteral("QDataGroup/X_Fractional"),
    // A port's second protocol takes the driver of its first (the walk's
    // port has a Mitsubishi one): the frame page is a DWIN driver's.
    QStringLiteral("ProtocolDlg/lineEdit_frame"),
};

// Says what the rows of a site found; false where a row failed or a field
// had no row.
bool report(int fields, int cells, const QStringList& unknown, const Findings& found)
{
    QStringList hidden;
    for (const QString& h : found.hidden) {
        if (!kNeverShown.contains(h.section(QStringLiteral(" > "), -1)))
            hidden << h;
    }
    const auto unique = [](const QStringList& l) {
        return QStringList(QSet<QString>(l.begin(), l.end()).values()).join(QStringLiteral(", "));
    };
    qInfo("%d fields, %d cells, %d rows; reached by hand: %s; taking an address: %s; shown by "
          "nothing: %s; hidden for the kind: %s; Return's default button opened: %s; refused by "
          "the dialog: %s; not kept in this state: %s",
        fields, cells, found.rows, qPrintable(unique(found.byHand)),
        qPrintable(unique(found.noNumber)), qPrintable(unique(found.hidden)),
        qPrintable(unique(found.hiddenForTheKind)), qPrintable(unique(found.pressed)),
        qPrintable(unique(found.refusedByDialog)), qPrintable(unique(found.notKept)));
    QStringList failures;
    if (!unknown.isEmpty())
        failures << QStringLiteral("limits not found: ") + unknown.join(QStringLiteral(", "));
    if (!hidden.isEmpty())
        failures << QStringLiteral("shown by nothing: ") + unique(hidden);
    if (!found.notDriven.isEmpty())
        failures << QStringLiteral("not driven: ") + found.notDriven.join(QLatin1Char('\n'));
    failures += found.faults;
    for (const QString& f : std::as_const(failures))
        qWarning("%s", qPrintable(f));
    return failures.isEmpty();
}

} // namespace

class TestDialogKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The offscreen platform says at each list box it opens that it
        // grabs no keyboard and raises no window.
        static const QtMessageHandler earlier = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                if (!message.startsWith(QLatin1String("This plugin does not support")))
                    earlier(type, context, message);
            });
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
        init();
    }
    void init()
    {
        // A menu row may have switched the language.
        bEnglishUi = 1;
        answerAsTheWalk(m_said, m_confirming);
    }
    void cleanup()
    {
        Prompter::reset();
        delete m_made;
        m_made = nullptr;
    }
    void cleanupTestCase() { m_home.reset(); }

    void pastLimitThenLeaving_data() { addSiteRows(); }
    void pastLimitThenLeaving();
    void returnFinishesTheField_data() { addSiteRows(); }
    void returnFinishesTheField();
    void handTypedTextInNumberFields_data() { addSiteRows(); }
    void handTypedTextInNumberFields();
    void returnInACustomStateValue();

private:
    // The walk's project in a shown main window, and the census of a site:
    // false where the site opens no dialog (or the window does not show).
    struct SiteRows
    {
        MainWindow w;
        QList<FieldRow> fields;
        QList<CellRow> cells;
        QStringList unknown;
    };
    bool openRows(SiteRows& rows, const Site& site);
    // The census of a site: the fields and cells of its dialog and of one
    // dialog of each kind its buttons open, as they are found.
    bool census(MainWindow& w, const Site& site, QList<FieldRow>& fields, QList<CellRow>& cells,
        QStringList& unknown);
    void censusOf(QDialog& d, const Target& here, int level, QList<FieldRow>& fields,
        QList<CellRow>& cells, QStringList& unknown);
    // Opens the site and runs `drive` on the target dialog, shown and active,
    // reached by clicks on the buttons that lead to it; every dialog before
    // it is left with its Cancel afterwards. False where the target was not
    // reached.
    // With `again`, a target below the site's dialog is opened once more by
    // its button when `act` has left it, and `again` runs on it.
    bool drive(MainWindow& w, const Site& site, const Target& target,
        const std::function<void(QDialog&)>& act, QString* missing = nullptr,
        const std::function<void(QDialog&)>& again = nullptr);
    // The text the site's own dialog, opened again, shows in the row's field.
    QString shownAgain(MainWindow& w, const Site& site, const FieldRow& row, bool* found);
    // The text the row's field shows when its dialog is opened again: the
    // site's own from the site, one below it as `again` read it.
    QString againText(MainWindow& w, const Site& site, const FieldRow& row, const QString& nested,
        bool nestedFound, bool* found);
    // Reads the row's field into `shown` (for drive's `again`).
    std::function<void(QDialog&)> reader(const FieldRow& row, QString& shown, bool& found);

    // The row's field in the target dialog, reached by clicks with its
    // limits read; null (and `skipped`) where nothing shows it or, reached,
    // it takes an address rather than a number.
    QWidget* prepared(
        QDialog& d, const FieldRow& row, Findings& found, FieldRange& range, bool& skipped);

    // The rows of a gesture over every field of a site.
    void leaveWith(MainWindow& w, const Site& site, const FieldRow& row, const QString& gesture,
        const QByteArray& before, Findings& found);

    std::unique_ptr<QTemporaryDir> m_home;
    std::function<void(QDialog&, int)> m_nested;
    QStringList m_said;
    bool m_confirming = false;
    QGraphicsItem* m_made = nullptr;
    QSet<QString> m_nodesBefore;
    // The dialogs below a site's that a row walked already, by class: each
    // kind of dialog a button opens is walked from the first button that
    // opens it.
    QSet<QString> m_innerWalked;
    QString m_innerFor; // the test function m_innerWalked is of
    // The fields nothing shows, by site and field, with the part of the
    // permission page that hides them: searched for once.
    QHash<QString, QString> m_shownByNothing;
};

QWidget* TestDialogKeys::prepared(
    QDialog& d, const FieldRow& row, Findings& found, FieldRange& range, bool& skipped)
{
    skipped = false;
    if (!row.view.isEmpty()) {
        QLineEdit* editor = openCellByClicks(d, row, found.byHand);
        if (editor)
            range = FieldLimits::rangeOf(editor);
        return editor;
    }
    QStringList unknown;
    QWidget* field = fieldNamed(numberFields(d, &unknown), row.field);
    if (!field)
        return nullptr;
    const QString where = describe(row.target) + row.field;
    const QString key = QLatin1String(QTest::currentDataTag()) + QLatin1Char('|') + where;
    if (!m_shownByNothing.contains(key) && !reachByClicks(d, field, found.byHand)) {
        m_shownByNothing.insert(key, hiddenForTheKind(field));
        if (qEnvironmentVariableIsSet("WALK_DEBUG")) {
            for (QWidget* w = field; w; w = w->parentWidget())
                qInfo() << "hidden?" << w << w->isHidden() << w->isEnabled();
        }
    }
    if (m_shownByNothing.contains(key)) {
        const QString hider = m_shownByNothing.value(key);
        if (hider.isEmpty())
            found.hidden << where;
        else
            found.hiddenForTheKind << where + QStringLiteral(" (") + hider + QLatin1Char(')');
        skipped = true;
        return nullptr;
    }
    range = FieldLimits::rangeOf(field);
    if (!range.known) {
        found.noNumber << where;
        skipped = true;
        return nullptr;
    }
    return field;
}

void TestDialogKeys::censusOf(QDialog& d, const Target& here, int level, QList<FieldRow>& fields,
    QList<CellRow>& cells, QStringList& unknown)
{
    for (const NumberField& f : numberFields(d, &unknown))
        fields.append({ here, f.name, QString(), -1 });
    for (const auto& [view, column] : editableCells(d)) {
        cells.append({ here, view->objectName(), column });
        // A cell whose editor takes a number is a number field as well.
        const QModelIndex cell = view->model()->index(0, column);
        view->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(cell));
        if (editor && FieldLimits::rangeOf(editor).known)
            fields.append({ here, where(d, view) + QStringLiteral("[%1]").arg(column),
                view->objectName(), column });
        if (editor)
            QTest::keyClick(editor, Qt::Key_Escape);
    }
    // A spin box of fractions the walk does not know how to type into.
    for (QAbstractSpinBox* spin : d.findChildren<QDoubleSpinBox*>()) {
        if (spin->window() == &d)
            unknown << where(d, spin);
    }
    if (level >= kDeepest || qobject_cast<QColorDialog*>(&d) || qobject_cast<QFileDialog*>(&d))
        return;
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* b : buttonsOf(d))
        buttons << b;
    for (const QPointer<QAbstractButton>& b : std::as_const(buttons)) {
        if (!b)
            continue;
        const QString name = buttonName(d, b);
        if (!b->isEnabled())
            selectFirstRows(d);
        if (b && !b->isEnabled())
            reachButton(d, b);
        if (!b || !b->isEnabled())
            continue;
        const auto saved = m_nested;
        m_nested = [&, level](QDialog& inner, int depth) {
            if (depth != level + 1)
                return;
            const QString cls = QString::fromLatin1(inner.metaObject()->className());
            if (!m_innerWalked.contains(cls)) {
                m_innerWalked.insert(cls);
                Target below { here.buttons + QStringList { name }, cls };
                censusOf(inner, below, level + 1, fields, cells, unknown);
            }
            inner.reject();
        };
        b->click();
        m_nested = saved;
    }
}

bool TestDialogKeys::census(MainWindow& w, const Site& site, QList<FieldRow>& fields,
    QList<CellRow>& cells, QStringList& unknown)
{
    bool opened = false;
    if (m_innerFor != QLatin1String(QTest::currentTestFunction())) {
        m_innerFor = QLatin1String(QTest::currentTestFunction());
        m_innerWalked.clear();
    }
    openSite(w, site, m_made, m_nested, [&](QDialog& d) {
        opened = true;
        censusOf(d, Target { {}, QString::fromLatin1(d.metaObject()->className()) }, 1, fields,
            cells, unknown);
        d.reject();
    });
    return opened;
}

bool TestDialogKeys::drive(MainWindow& w, const Site& site, const Target& target,
    const std::function<void(QDialog&)>& act, QString* missing,
    const std::function<void(QDialog&)>& again)
{
    bool reached = false;
    QString lost;
    // The dialog at `level` of the path: the next button clicked, or the
    // target driven.
    bool second = false;
    std::function<void(QDialog&, int)> step = [&](QDialog& d, int level) {
        if (second) {
            if (showAndActivate(d))
                again(d);
            d.reject();
            return;
        }
        if (!showAndActivate(d)) {
            lost = QStringLiteral("%1 not active").arg(d.metaObject()->className());
            d.reject();
            return;
        }
        if (level - 1 == target.buttons.size()) {
            reached = true;
            act(d);
        } else {
            const QString wanted = target.buttons.at(level - 1);
            QAbstractButton* button = nullptr;
            for (QAbstractButton* b : buttonsOf(d)) {
                if (buttonName(d, b) == wanted)
                    button = b;
            }
            if (!button) {
                lost = wanted + QStringLiteral(" not found");
            } else {
                QStringList unused;
                if (!usable(button, unused))
                    selectFirstRowsByClicks(d);
                reachByClicks(d, button, unused);
                const auto saved = m_nested;
                m_nested = [&, level](QDialog& inner, int depth) {
                    if (depth == level + 1)
                        step(inner, depth);
                    else
                        inner.reject();
                };
                if (button->isEnabled() && button->isVisible()) {
                    click(button);
                    if (again && reached && button && d.isVisible()) {
                        second = level == int(target.buttons.size());
                        if (second)
                            click(button);
                        second = false;
                    }
                } else {
                    lost = wanted + QStringLiteral(" not reached");
                }
                m_nested = saved;
            }
        }
        // What the target left open before it is left without taking it.
        if (d.isVisible()) {
            if (QAbstractButton* cancel = cancelButton(d); cancel && cancel->isEnabled())
                click(cancel);
            if (d.isVisible())
                d.reject();
        }
    };
    openSite(w, site, m_made, m_nested, [&](QDialog& d) { step(d, 1); });
    if (missing)
        *missing = lost;
    return reached;
}

QString TestDialogKeys::shownAgain(
    MainWindow& w, const Site& site, const FieldRow& row, bool* found)
{
    QString shown;
    *found = false;
    openSite(w, reopeningSite(w, site, m_nodesBefore), m_made, m_nested, [&](QDialog& d) {
        reader(row, shown, *found)(d);
        d.reject();
    });
    // The next row starts from a new control again.
    delete m_made;
    m_made = nullptr;
    return shown;
}

QString TestDialogKeys::againText(MainWindow& w, const Site& site, const FieldRow& row,
    const QString& nested, bool nestedFound, bool* found)
{
    if (row.target.buttons.isEmpty())
        return shownAgain(w, site, row, found);
    *found = nestedFound;
    return nested;
}

std::function<void(QDialog&)> TestDialogKeys::reader(
    const FieldRow& row, QString& shown, bool& found)
{
    return [&row, &shown, &found](QDialog& d) {
        if (!row.view.isEmpty()) {
            shown = cellText(d, row, &found);
            return;
        }
        QStringList unknown;
        if (QWidget* field = fieldNamed(numberFields(d, &unknown), row.field)) {
            shown = shownText(field);
            found = true;
        }
    };
}

bool TestDialogKeys::openRows(SiteRows& rows, const Site& site)
{
    walkProject(rows.w);
    rows.w.show();
    if (!QTest::qVerify(QTest::qWaitForWindowExposed(&rows.w), "exposed", "the main window shows",
            __FILE__, __LINE__))
        return false;
    m_nodesBefore = nodeKeys(rows.w);
    return census(rows.w, site, rows.fields, rows.cells, rows.unknown);
}

// ---- past the limit, then Cancel, Esc, the window's close ---------------------

void TestDialogKeys::leaveWith(MainWindow& w, const Site& site, const FieldRow& row,
    const QString& gesture, const QByteArray& before, Findings& found)
{
    QString typed, outcome;
    bool driven = false;
    QString missing;
    const bool reached = drive(
        w, site, row.target,
        [&](QDialog& d) {
            FieldRange r;
            bool skipped = false;
            QWidget* field = prepared(d, row, found, r, skipped);
            if (skipped) {
                driven = true;
                outcome = QStringLiteral("skipped");
            }
            if (!field)
                return;
            bool known = false;
            const QString earlier = row.view.isEmpty() ? QString() : cellText(d, row, &known);
            if (!focusByClick(d, field))
                return;
            driven = true;
            typed = r.text(r.high + 1);
            typeText(d, typed);
            if (shownText(field) != typed) {
                found.faults << QStringLiteral("%1%2: \"%3\" shows \"%4\"")
                                    .arg(describe(row.target), row.field, typed, shownText(field));
                return;
            }
            m_said.clear();
            if (gesture == QLatin1String("Cancel")) {
                QAbstractButton* cancel = cancelButton(d);
                if (!cancel) {
                    outcome = QStringLiteral("has no Cancel");
                    return;
                }
                handClick(cancel);
            } else if (gesture == QLatin1String("Esc")) {
                // In a table the first Esc puts the cell back as it was.
                if (!row.view.isEmpty()) {
                    key(d, Qt::Key_Escape);
                    if (!d.isVisible() || cellText(d, row, &known) != earlier) {
                        outcome = QStringLiteral("Esc in the cell left \"%1\"")
                                      .arg(cellText(d, row, &known));
                        return;
                    }
                }
                key(d, Qt::Key_Escape);
            } else {
                d.windowHandle()->close();
            }
            if (d.isVisible() || d.result() != QDialog::Rejected || !m_said.isEmpty())
                outcome = QStringLiteral("stays (%1), says: %2")
                              .arg(d.isVisible() ? "shown" : "closed", m_said.join('|'));
        },
        &missing);
    if (!reached || !driven) {
        found.notDriven << QStringLiteral("%1%2 %3").arg(describe(row.target), row.field, missing);
        return;
    }
    if (outcome == QLatin1String("skipped"))
        return;
    ++found.rows;
    if (!outcome.isEmpty())
        found.faults << QStringLiteral("%1%2 \"%3\" then %4: %5")
                            .arg(describe(row.target), row.field, typed, gesture, outcome);
    if (w.session().isOpen() && projectBytes(w) != before)
        found.faults << QStringLiteral("%1%2 \"%3\" then %4 changed the project")
                            .arg(describe(row.target), row.field, typed, gesture);
}

void TestDialogKeys::pastLimitThenLeaving()
{
    QFETCH(Site, site);
    SiteRows rows;
    if (!openRows(rows, site)) {
        if (!QTest::currentTestFailed())
            QSKIP("this site opens no dialog");
        return;
    }
    MainWindow& w = rows.w;
    const QList<FieldRow>& fields = rows.fields;
    const QList<CellRow>& cells = rows.cells;
    const QStringList& unknown = rows.unknown;
    const QByteArray before = projectBytes(w);
    Findings found;
    for (const FieldRow& row : std::as_const(fields)) {
        for (const char* gesture : { "Cancel", "Esc", "close" })
            leaveWith(w, site, row, QString::fromLatin1(gesture), before, found);
    }
    QVERIFY2(report(int(fields.size()), int(cells.size()), unknown, found), "see the rows above");
}

// ---- Return -----------------------------------------------------------------

void TestDialogKeys::returnFinishesTheField()
{
    QFETCH(Site, site);
    SiteRows rows;
    if (!openRows(rows, site)) {
        if (!QTest::currentTestFailed())
            QSKIP("this site opens no dialog");
        return;
    }
    MainWindow& w = rows.w;
    const QList<FieldRow>& fields = rows.fields;
    const QList<CellRow>& cells = rows.cells;
    const QStringList& unknown = rows.unknown;
    Findings found;
    KeyCounter mainKeys(w);
    for (const FieldRow& row : std::as_const(fields)) {
        // A cell's Return is the cells' own row below.
        if (!row.view.isEmpty())
            continue;
        m_nodesBefore = nodeKeys(w);
        const QByteArray before = projectBytes(w);
        QString typed, earlier, missing, fault, nested;
        bool driven = false, accepted = false, nestedFound = false;
        FieldRange range;
        const QString where = describe(row.target) + row.field;
        const bool reached = drive(
            w, site, row.target,
            [&](QDialog& d) {
                bool skipped = false;
                QWidget* field = prepared(d, row, found, range, skipped);
                driven = skipped;
                if (!field)
                    return;
                earlier = shownText(field);
                if (!focusByClick(d, field))
                    return;
                driven = true;
                typed = numberWithin(range, earlier);
                typeText(d, typed);
                m_said.clear();
                // The default button may open a dialog of its own (a
                // macro's Write Macro): it is left with Cancel.
                QStringList opened;
                const auto saved = m_nested;
                m_nested = [&](QDialog& inner, int) {
                    opened << QString::fromLatin1(inner.metaObject()->className());
                    inner.reject();
                };
                key(d, Qt::Key_Return);
                m_nested = saved;
                if (!opened.isEmpty())
                    found.pressed << where + QStringLiteral(" opened ") + opened.join(", ");
                if (!d.isVisible()) {
                    accepted = d.result() == QDialog::Accepted;
                    if (!accepted)
                        fault = QStringLiteral("Return closed the dialog without taking \"%1\"")
                                    .arg(typed);
                    return;
                }
                // The dialog stays: the number is kept (where OK refused it
                // with a word of its own, the dialog may show the entry it
                // names instead), and what is typed next reaches the dialog.
                if (!m_said.isEmpty())
                    found.refusedByDialog << where + QStringLiteral(": ") + m_said.join('|');
                else if (shownText(field) != typed)
                    fault = QStringLiteral("\"%1\" shows \"%2\" after Return")
                                .arg(typed, shownText(field));
                const int keysBefore = mainKeys.keys;
                QWidget* focused = QApplication::focusWidget();
                typeChar(d, QLatin1Char('7'));
                if (mainKeys.keys != keysBefore || !focused || focused->window() != &d)
                    fault = QStringLiteral("the key after Return reached the main window");
            },
            &missing, reader(row, nested, nestedFound));
        if (!reached || !driven) {
            found.notDriven << where + QLatin1Char(' ') + missing;
            continue;
        }
        if (typed.isEmpty())
            continue;
        ++found.rows;
        if (!fault.isEmpty()) {
            found.faults << QStringLiteral("%1 \"%2\": %3").arg(where, typed, fault);
            continue;
        }
        if (!accepted) {
            if (w.session().isOpen() && projectBytes(w) != before)
                found.faults << where + QStringLiteral(": Cancel after Return changed the project");
            continue;
        }
        // Taken by OK: shown again as typed, where the dialog keeps it.
        bool again = false;
        const QString shown = againText(w, site, row, nested, nestedFound, &again);
        if (!again || !showsItsNumberAgain(row.target))
            continue;
        if (shown == earlier || shown.isEmpty())
            found.notKept << where;
        else if (!sameNumber(range, shown, typed))
            found.faults
                << QStringLiteral("%1 \"%2\": OK by Return stored \"%3\"").arg(where, typed, shown);
    }
    // A table's cell: Return finishes it, the dialog stays and holds it.
    for (const CellRow& row : std::as_const(cells)) {
        QString missing, fault;
        bool driven = false;
        const QString where
            = describe(row.target) + QStringLiteral("/%1 cell %2").arg(row.view).arg(row.column);
        const QByteArray before = projectBytes(w);
        const bool reached = drive(
            w, site, row.target,
            [&](QDialog& d) {
                QLineEdit* editor = openCellByClicks(
                    d, FieldRow { row.target, QString(), row.view, row.column }, found.byHand);
                if (!editor)
                    return;
                auto* view = d.findChild<QAbstractItemView*>(row.view);
                const QModelIndex cell = view->model()->index(0, row.column);
                driven = true;
                key(d, Qt::Key_A, Qt::ControlModifier);
                typeText(d, QStringLiteral("12"));
                const QString typed = editor->text();
                key(d, Qt::Key_Return);
                if (!d.isVisible()) {
                    fault = QStringLiteral("Return closed the dialog");
                    return;
                }
                QCoreApplication::processEvents();
                const QString held = view->model()->data(cell, Qt::EditRole).toString();
                if (held != typed)
                    fault = QStringLiteral("the cell holds \"%1\" after \"%2\" and Return")
                                .arg(held, typed);
                const int keysBefore = mainKeys.keys;
                typeChar(d, QLatin1Char('7'));
                if (mainKeys.keys != keysBefore)
                    fault = QStringLiteral("the key after Return reached the main window");
                key(d, Qt::Key_Escape);
            },
            &missing);
        if (!reached || !driven) {
            found.notDriven << where + QLatin1Char(' ') + missing;
            continue;
        }
        ++found.rows;
        if (!fault.isEmpty())
            found.faults << where + QStringLiteral(": ") + fault;
        else if (w.session().isOpen() && projectBytes(w) != before)
            found.faults << where + QStringLiteral(": Cancel after the cell changed the project");
    }
    QVERIFY2(report(int(fields.size()), int(cells.size()), unknown, found), "see the rows above");
}

// ---- text a hand types ------------------------------------------------------

void TestDialogKeys::handTypedTextInNumberFields()
{
    QFETCH(Site, site);
    SiteRows rows;
    if (!openRows(rows, site)) {
        if (!QTest::currentTestFailed())
            QSKIP("this site opens no dialog");
        return;
    }
    MainWindow& w = rows.w;
    const QList<FieldRow>& fields = rows.fields;
    const QList<CellRow>& cells = rows.cells;
    const QStringList& unknown = rows.unknown;
    const QStringList inputs { QStringLiteral("12a"), QStringLiteral("a12"), QStringLiteral("--5"),
        QStringLiteral("+-5"), QStringLiteral("1e3"), QStringLiteral(" 12 "), QStringLiteral("1 2"),
        QStringLiteral("1,5"), QString() };
    Findings found;
    for (const FieldRow& row : std::as_const(fields)) {
        const QString where = describe(row.target) + row.field;
        // The inputs one after another in one opening, and after an OK that
        // took one, in the next.
        int next = 0;
        QString earlier;
        while (next < inputs.size()) {
            const int was = next;
            m_nodesBefore = nodeKeys(w);
            const QByteArray before = projectBytes(w);
            QString missing, storedTyped, nested;
            bool driven = false, stored = false, nestedFound = false;
            FieldRange range;
            const bool reached = drive(
                w, site, row.target,
                [&](QDialog& d) {
                    bool skipped = false;
                    QWidget* field = prepared(d, row, found, range, skipped);
                    if (skipped) {
                        driven = true;
                        next = int(inputs.size());
                    }
                    if (!field)
                        return;
                    const FieldRange r = range;
                    if (earlier.isNull())
                        earlier = shownText(field);
                    for (; next < inputs.size(); ++next) {
                        const QString& input = inputs.at(next);
                        if (!focusByClick(d, field))
                            return;
                        driven = true;
                        ++found.rows;
                        key(d, Qt::Key_Backspace);
                        // Each keystroke shows as typed or not at all.
                        QLineEdit* edit = editOf(field);
                        for (const QChar c : input) {
                            const QString was = edit->text();
                            typeChar(d, c);
                            const QString now = edit->text();
                            QString without = now;
                            const int at = int(edit->cursorPosition()) - 1;
                            if (now != was
                                && !(at >= 0 && now.at(at) == c && without.remove(at, 1) == was))
                                found.faults << QStringLiteral("%1 \"%2\": '%3' made \"%4\" \"%5\"")
                                                    .arg(where, input, c, was, now);
                        }
                        const QString shown = shownText(field);
                        const QString text = editOf(field)->text();
                        // A number of the field's form is stored as that
                        // number where it is all that was typed; what the
                        // field kept of it is the field's own.
                        double value = 0;
                        const bool number
                            = takesAsNumber(field, text) && numberIn(r, shown, &value);
                        if (number && text != input)
                            continue;
                        // Anything else is refused at OK with a message.
                        m_said.clear();
                        QAbstractButton* ok = confirmButton(d);
                        if (!ok) {
                            found.faults << where + QStringLiteral(": no OK");
                            next = int(inputs.size());
                            return;
                        }
                        click(ok);
                        if (!d.isVisible()) {
                            if (number) {
                                stored = true;
                                storedTyped = input;
                                ++next;
                                return;
                            }
                            found.faults << QStringLiteral("%1 \"%2\" shown as \"%3\" taken by OK")
                                                .arg(where, input, text);
                            ++next;
                            return;
                        }
                        if (m_said.isEmpty())
                            found.faults << QStringLiteral("%1 \"%2\" refused at OK without a word")
                                                .arg(where, input);
                        if (editOf(field)->text() != text)
                            found.faults << QStringLiteral("%1 \"%2\" shows \"%3\" after OK")
                                                .arg(where, input, editOf(field)->text());
                    }
                },
                &missing, reader(row, nested, nestedFound));
            if (!reached || !driven) {
                found.notDriven << where + QLatin1Char(' ') + missing;
                break;
            }
            if (next == was) {
                found.notDriven << where
                        + QStringLiteral(" (stopped at \"%1\")").arg(inputs.at(next));
                break;
            }
            if (stored) {
                bool again = false;
                const QString shown = againText(w, site, row, nested, nestedFound, &again);
                if (!again || !showsItsNumberAgain(row.target))
                    continue;
                if (shown == earlier || shown.isEmpty())
                    found.notKept << where;
                else if (!sameNumber(range, shown, storedTyped))
                    found.faults << QStringLiteral("%1 \"%2\" stored as \"%3\"")
                                        .arg(where, storedTyped, shown);
            } else if (w.session().isOpen() && projectBytes(w) != before) {
                found.faults << where + QStringLiteral(": refused text changed the project");
            }
            // The next opening starts from a new control again.
            delete m_made;
            m_made = nullptr;
        }
    }
    QVERIFY2(report(int(fields.size()), int(cells.size()), unknown, found), "see the rows above");
}

// The custom state values, a state chosen by its number (which makes Up and
// Down usable): a value typed under the table and Return are the dialog's
// OK with that value in that state, the states left in their order.
void TestDialogKeys::returnInACustomStateValue()
{
    MainWindow w;
    walkProject(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVector<double> values;
    bool moved = false;
    int result = -1;
    Prompter::setDialogHandler([&](QDialog& shown) {
        auto& d = static_cast<QMultiStateGenelCunstomDlg&>(shown);
        if (!showAndActivate(d))
            return d.result();
        const QModelIndex state = d.tableWidget->model()->index(1, 0);
        clickAt(d.tableWidget->viewport(), d.tableWidget->visualRect(state).center());
        moved = d.pushButton_up->isEnabled();
        if (focusByClick(d, d.sData)) {
            typeText(d, QStringLiteral("9"));
            key(d, Qt::Key_Return);
        }
        result = d.result();
        values = d.realValues();
        if (d.isVisible())
            d.reject();
        return d.result();
    });
    QMultiStateGenelCunstomDlg d(&w);
    d.setDataType(0);
    d.setRealValues({ 5, 6, 7 }, false);
    Prompter::execDialog(d);
    QVERIFY2(moved, "choosing a state by its number makes Up usable");
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(values, (QVector<double> { 5, 9, 7 }));
}

QTEST_MAIN(TestDialogKeys)
#include "tst_dialogkeys.moc"
