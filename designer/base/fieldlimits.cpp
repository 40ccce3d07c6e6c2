#include "base/fieldlimits.h"

#include "base/doublevalidator.h"
#include "base/numberpatternvalidator.h"
#include "base/prompter.h"
#include "base/uilanguage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <cfloat>
#include <climits>
#include <memory>

namespace {

using UiLanguage::pick;

// Most decimals a number past a field's limits keeps while it is typed.
constexpr int kKeptDecimals = 10;

// The same kind of validator without bounds: whether a text is a number at
// all, in the field's form (a number base without a sign takes none).
std::unique_ptr<QValidator> unbounded(const QValidator* v)
{
    if (const auto* p = qobject_cast<const NumberPatternValidator*>(v)) {
        if (p->base() == 16)
            return std::make_unique<QRegularExpressionValidator>(
                QRegularExpression(QStringLiteral("[0-9A-Fa-f]{1,16}")));
        return std::make_unique<QRegularExpressionValidator>(QRegularExpression(
            QStringLiteral("-?([0-9]{1,20}(\\.[0-9]{0,%1})?|\\.[0-9]{1,%1})").arg(kKeptDecimals)));
    }
    if (const auto* d = qobject_cast<const DoubleValidator*>(v)) {
        const double bottom = d->base() == 10 ? -DBL_MAX : d->bottom();
        auto wide = std::make_unique<DoubleValidator>(bottom, DBL_MAX, kKeptDecimals);
        wide->setBase(d->base());
        return wide;
    }
    if (const auto* d = qobject_cast<const QDoubleValidator*>(v)) {
        auto wide = std::make_unique<QDoubleValidator>(-DBL_MAX, DBL_MAX, kKeptDecimals);
        wide->setNotation(d->notation());
        wide->setLocale(d->locale());
        return wide;
    }
    if (qobject_cast<const QIntValidator*>(v)) {
        // A sign and digits: a whole number past the int range is past the
        // field's limits as well.
        return std::make_unique<QRegularExpressionValidator>(
            QRegularExpression(QStringLiteral("[+-]?[0-9]{1,18}")));
    }
    return nullptr;
}

QValidator::State stateOf(const QValidator* v, QString text)
{
    int pos = int(text.size());
    return v->validate(text, pos);
}

const QSpinBox* spinOf(const QWidget* field)
{
    return qobject_cast<const QSpinBox*>(field);
}

// The line edit that holds a field's text.
QLineEdit* editOf(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e;
    if (qobject_cast<QAbstractSpinBox*>(w))
        return w->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->isEditable() ? combo->lineEdit() : nullptr;
    return nullptr;
}

// The digits of a spin box's text, without its prefix and suffix.
QString spinNumber(const QSpinBox* spin, QString text)
{
    if (!spin->prefix().isEmpty() && text.startsWith(spin->prefix()))
        text.remove(0, spin->prefix().size());
    if (!spin->suffix().isEmpty() && text.endsWith(spin->suffix()))
        text.chop(spin->suffix().size());
    return text.trimmed();
}

// A text on its way to a whole number in the spin box's base: a sign and
// digits, however many.
bool spinNumberShape(const QSpinBox* spin, const QString& text)
{
    const int base = spin->displayIntegerBase();
    const QString digits = base == 16 ? QStringLiteral("0-9a-fA-F")
                                      : QStringLiteral("0-%1").arg(qBound(1, base - 1, 9));
    const QRegularExpression shape(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[%1]{0,20}").arg(digits)));
    return shape.match(spinNumber(spin, text)).hasMatch();
}

// Keeps a number typed past the field's limits in the field, where the
// field's own validator would refuse the keystroke; everything else is as
// that validator says.
class KeptNumberValidator : public QValidator
{
public:
    KeptNumberValidator(QValidator* inner, const QWidget* field, QObject* parent)
        : QValidator(parent)
        , m_inner(inner)
        , m_field(field)
    {
    }

    State validate(QString& input, int& pos) const override
    {
        const State state = m_inner ? m_inner->validate(input, pos) : Acceptable;
        // A spin box takes "1,5" for 15 (a group separator): its number is
        // a sign and digits only.
        if (const QSpinBox* spin = m_field ? spinOf(m_field) : nullptr; spin && state != Invalid
            && !spinNumberShape(spin, input) && input != spin->specialValueText())
            return Invalid;
        if (state != Invalid || !m_field)
            return state;
        if (const QSpinBox* spin = spinOf(m_field))
            return spinNumberShape(spin, input) ? Intermediate : Invalid;
        const auto wide = unbounded(m_inner);
        return wide && stateOf(wide.get(), input) != Invalid ? Intermediate : Invalid;
    }

    void fixup(QString& input) const override
    {
        if (m_inner && m_field && !FieldLimits::isPastLimit(m_field, input))
            m_inner->fixup(input);
    }

    QValidator* inner() const { return m_inner; }

private:
    QPointer<QValidator> m_inner;
    QPointer<const QWidget> m_field;
};

QString cleanLabel(QString text)
{
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xFF1A)))
        text.chop(1);
    return text.trimmed();
}

const QLabel* asLabel(const QLayoutItem* item)
{
    return item ? qobject_cast<const QLabel*>(item->widget()) : nullptr;
}

// The label before the field in the layout that holds it.
const QLabel* layoutLabel(const QLayout* layout, const QWidget* field)
{
    if (!layout)
        return nullptr;
    const int at = layout->indexOf(const_cast<QWidget*>(field));
    if (at >= 0) {
        if (const auto* form = qobject_cast<const QFormLayout*>(layout))
            return qobject_cast<const QLabel*>(form->labelForField(const_cast<QWidget*>(field)));
        if (const auto* grid = qobject_cast<const QGridLayout*>(layout)) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(at, &row, &column, &rows, &columns);
            for (int c = column - 1; c >= 0; --c) {
                if (const QLabel* l = asLabel(grid->itemAtPosition(row, c)))
                    return l;
            }
            return nullptr;
        }
        for (int i = at - 1; i >= 0; --i) {
            if (const QLabel* l = asLabel(layout->itemAt(i)))
                return l;
        }
        return nullptr;
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (const QLabel* l = layoutLabel(layout->itemAt(i)->layout(), field))
            return l;
    }
    return nullptr;
}

// The label standing left of the field on its row, for forms placed by
// coordinates.
const QLabel* placedLabel(const QWidget* field)
{
    const QWidget* parent = field->parentWidget();
    if (!parent)
        return nullptr;
    const QRect f = field->geometry();
    const QLabel* best = nullptr;
    int bestGap = INT_MAX;
    for (const QLabel* l : parent->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect r = l->geometry();
        const int gap = f.left() - r.right();
        if (l->text().isEmpty() || gap < -2 || r.bottom() < f.top() || r.top() > f.bottom())
            continue;
        if (gap < bestGap) {
            bestGap = gap;
            best = l;
        }
    }
    return best;
}

} // namespace

QString FieldRange::text(double limit) const
{
    if (base == 2 || base == 8 || base == 16)
        return QString::number(qlonglong(limit), base).toUpper();
    return QString::number(limit, 'g', 15);
}

FieldLimits::FieldLimits(QDialog& dialog)
    : m_dialog(&dialog)
{
    connect(&dialog, &QDialog::finished, this, [this] { m_open = false; });
    guardAll();
    qApp->installEventFilter(this);
}

FieldLimits::~FieldLimits()
{
    qApp->removeEventFilter(this);
    for (Field* f : std::as_const(m_fields)) {
        if (f->edit && f->keeper && f->edit->validator() == f->keeper)
            f->edit->setValidator(f->original);
        delete f->keeper;
        delete f;
    }
}

FieldRange FieldLimits::rangeOf(const QWidget* field)
{
    FieldRange r;
    if (const QSpinBox* spin = spinOf(field)) {
        r.known = true;
        r.low = spin->minimum();
        r.high = spin->maximum();
        r.base = spin->displayIntegerBase();
        return r;
    }
    const QLineEdit* edit = editOf(const_cast<QWidget*>(field));
    const QValidator* v = edit ? edit->validator() : nullptr;
    if (const auto* kept = dynamic_cast<const KeptNumberValidator*>(v))
        v = kept->inner();
    if (const auto* p = qobject_cast<const NumberPatternValidator*>(v)) {
        r.known = true;
        r.low = p->bottom();
        r.high = p->top();
        r.decimals = p->decimals();
        r.base = p->base();
    } else if (const auto* d = qobject_cast<const DoubleValidator*>(v)) {
        r.known = true;
        r.low = d->bottom();
        r.high = d->top();
        r.decimals = d->decimals();
        r.base = d->base();
    } else if (const auto* d = qobject_cast<const QDoubleValidator*>(v)) {
        r.known = true;
        r.low = d->bottom();
        r.high = d->top();
        r.decimals = d->decimals();
    } else if (const auto* i = qobject_cast<const QIntValidator*>(v)) {
        r.known = true;
        r.low = i->bottom();
        r.high = i->top();
    }
    return r;
}

QString FieldLimits::labelOf(const QWidget* field)
{
    if (!field)
        return QString();
    const QWidget* window = field->window();
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (l->buddy() && (l->buddy() == field || l->buddy()->isAncestorOf(field)))
            return cleanLabel(l->text());
    }
    for (const QWidget* w = field; w && w != window; w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        const QLabel* l = parent ? layoutLabel(parent->layout(), w) : nullptr;
        if (!l && !(parent && parent->layout() && parent->layout()->indexOf(w) >= 0))
            l = placedLabel(w);
        if (l)
            return cleanLabel(l->text());
        // A field inside a composite widget is named by the composite's label.
        if (!qobject_cast<const QAbstractSpinBox*>(parent)
            && !qobject_cast<const QComboBox*>(parent))
            break;
    }
    return QString();
}

bool FieldLimits::isPastLimit(const QWidget* field, const QString& text)
{
    if (const QSpinBox* spin = spinOf(field)) {
        QString t = text;
        int pos = int(t.size());
        return static_cast<const QAbstractSpinBox*>(spin)->validate(t, pos)
            != QValidator::Acceptable;
    }
    const QLineEdit* edit = editOf(const_cast<QWidget*>(field));
    const QValidator* v = edit ? edit->validator() : nullptr;
    if (const auto* kept = dynamic_cast<const KeptNumberValidator*>(v))
        v = kept->inner();
    const auto wide = unbounded(v);
    if (!wide)
        return false;
    if (stateOf(v, text) != QValidator::Acceptable)
        return stateOf(wide.get(), text) == QValidator::Acceptable;
    // A pattern may take numbers past the limits the field names.
    const FieldRange r = rangeOf(field);
    bool ok = false;
    const double value
        = r.base == 10 ? QLocale::c().toDouble(text, &ok) : double(text.toLongLong(&ok, r.base));
    return qobject_cast<const NumberPatternValidator*>(v) && ok
        && (value < r.low || value > r.high);
}

bool FieldLimits::isNoNumber(const QWidget* field, const QString& text)
{
    const FieldRange r = rangeOf(field);
    if (spinOf(field) || !r.known)
        return false;
    const QString number = text.trimmed();
    bool ok = false;
    if (r.base == 10)
        QLocale::c().toDouble(number, &ok);
    else
        number.toLongLong(&ok, r.base);
    return !ok;
}

QString FieldLimits::refusalText(const QWidget* field, const QString& typed)
{
    const FieldRange r = rangeOf(field);
    const QString number
        = spinOf(field) ? spinNumber(spinOf(field), typed) : QString(typed).trimmed();
    const QString label = labelOf(field);
    const int point = int(number.indexOf(QLatin1Char('.')));
    const int decimals = point < 0 ? 0 : int(number.size()) - point - 1;
    bool ok = false;
    const double value = r.base == 10 ? QLocale::c().toDouble(number, &ok)
                                      : double(number.toLongLong(&ok, r.base));
    static const QRegularExpression digit(QStringLiteral("[0-9A-Fa-f]"));
    QString text;
    if (!number.contains(digit))
        text = pick("The number must be from %1 to %2.", "数值必须在%1到%2之间。")
                   .arg(r.text(r.low), r.text(r.high));
    else if (!ok)
        text = pick("%1 is not a number: the number must be from %2 to %3.",
            "%1不是数值，数值必须在%2到%3之间。")
                   .arg(number, r.text(r.low), r.text(r.high));
    else if (ok && r.low <= value && value <= r.high && decimals > r.decimals)
        text = pick("%1 has more decimal places than the field takes: at most %2.",
            "%1的小数位数超过该项可取的%2位。")
                   .arg(number)
                   .arg(r.decimals);
    else
        text = pick("%1 is past the limit: the number must be from %2 to %3.",
            "%1超出范围，数值必须在%2到%3之间。")
                   .arg(number, r.text(r.low), r.text(r.high));
    return label.isEmpty() ? text : label + pick(": ", "：") + text;
}

FieldLimits::Field* FieldLimits::fieldOf(QWidget* widget)
{
    for (Field* f : std::as_const(m_fields)) {
        if (widget && (f->outer == widget || f->edit == widget))
            return f;
    }
    return nullptr;
}

FieldLimits::Field* FieldLimits::guard(QLineEdit* edit)
{
    if (!edit)
        return nullptr;
    QWidget* parent = edit->parentWidget();
    QWidget* outer = nullptr;
    if (qobject_cast<QSpinBox*>(parent))
        outer = parent;
    else if (qobject_cast<QAbstractSpinBox*>(parent))
        return nullptr;
    Field* f = fieldOf(edit);
    QValidator* current = const_cast<QValidator*>(edit->validator());
    if (f && current && current == f->keeper)
        return f;
    if (!outer) {
        // A line edit counts while its validator is a number's.
        if (!unbounded(current))
            return f;
        auto* combo = qobject_cast<QComboBox*>(parent);
        outer = combo && combo->lineEdit() == edit ? static_cast<QWidget*>(combo) : edit;
    }
    if (!f) {
        f = new Field;
        f->outer = outer;
        f->edit = edit;
        m_fields.append(f);
        connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
            if (Field* typed = fieldOf(edit)) {
                typed->typed = text;
                typed->hasTyped = true;
            }
        });
    }
    // The dialogs read a number as C writes it, whatever the system's
    // language: a point for the decimals and no group separators ("1,5" is
    // no number, where Qt's validators would take it for 15 and a dialog
    // read 0).
    QLocale numbers = QLocale::c();
    numbers.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    if (qobject_cast<QIntValidator*>(current) || qobject_cast<QDoubleValidator*>(current))
        current->setLocale(numbers);
    // Nor does a number complete itself to an entry of its list ("1" to "10").
    if (qobject_cast<QComboBox*>(outer))
        edit->setCompleter(nullptr);
    // A dialog that gives the field another validator has it kept as well.
    delete f->keeper;
    f->original = current;
    f->keeper = new KeptNumberValidator(current, outer, this);
    edit->setValidator(f->keeper);
    return f;
}

void FieldLimits::guardAll()
{
    if (!m_dialog)
        return;
    for (QLineEdit* edit : m_dialog->findChildren<QLineEdit*>())
        guard(edit);
}

bool FieldLimits::isPast(const Field& f) const
{
    return f.outer && f.edit && f.hasTyped && f.edit->text() == f.typed
        && (isPastLimit(f.outer, f.typed) || isNoNumber(f.outer, f.typed));
}

FieldLimits::Field* FieldLimits::pastField()
{
    for (Field* f : std::as_const(m_fields)) {
        if (isPast(*f))
            return f;
    }
    return nullptr;
}

// A press that cannot leave the dialog with the typed number: Cancel and
// Help, of a button box or plain buttons of the dialog's own, and widgets
// that take no click (labels, frames).
bool FieldLimits::mayPass(QWidget* target) const
{
    for (QWidget* w = target; w && w != m_dialog; w = w->parentWidget()) {
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const auto* box = qobject_cast<const QDialogButtonBox*>(button->parentWidget());
            if (!box) {
                // A plain button by what it says, in either language.
                static const QStringList leaving { QStringLiteral("Cancel"), QStringLiteral("取消"),
                    QStringLiteral("Help"), QStringLiteral("帮助") };
                return leaving.contains(QString(button->text()).remove(QLatin1Char('&')).trimmed());
            }
            const auto role = box->buttonRole(button);
            return role == QDialogButtonBox::RejectRole || role == QDialogButtonBox::HelpRole;
        }
        if (qobject_cast<QTabBar*>(w) || (w->focusPolicy() & Qt::ClickFocus))
            return false;
    }
    return true;
}

void FieldLimits::refuse(Field& f)
{
    ++m_refusals;
    const QPointer<QWidget> outer = f.outer;
    const QPointer<QLineEdit> edit = f.edit;
    const QString text = refusalText(outer, f.typed);
    // The field is shown where it stands: its tab page in front.
    for (QWidget* w = outer; w && w != m_dialog; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!stack)
            continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(w);
        else
            stack->setCurrentWidget(w);
    }
    m_refusing = true;
    Prompter::warning(m_dialog, text);
    m_refusing = false;
    if (!outer || !edit)
        return;
    outer->setFocus(Qt::OtherFocusReason);
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(outer.data()))
        spin->selectAll();
    else
        edit->selectAll();
}

void FieldLimits::refuseLater(Field& f)
{
    const int seen = m_refusals;
    const QPointer<QLineEdit> edit = f.edit;
    QTimer::singleShot(0, this, [this, seen, edit] {
        Field* left = fieldOf(edit);
        if (m_open && !m_heldLeaving && seen == m_refusals && left && isPast(*left))
            refuse(*left);
    });
}

bool FieldLimits::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::FocusOut && type != QEvent::MouseButtonPress
        && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick
        && type != QEvent::Shortcut)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!m_dialog || !m_open || !w || w->window() != m_dialog)
        return false;
    if (type == QEvent::MouseButtonRelease) {
        // Released off the button, the press was no Cancel: the field it
        // took the focus from was left.
        if (m_heldLeaving && !m_refusing) {
            m_heldLeaving = nullptr;
            if (Field* f = pastField())
                refuseLater(*f);
        }
        return false;
    }
    if (type == QEvent::FocusOut) {
        Field* f = fieldOf(w);
        if (!f || !isPast(*f))
            return false;
        // The typed number stays: a spin box would put its earlier value
        // back. Leaving it is refused; losing the window is not leaving.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (!m_refusing && why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason
            && why != Qt::MenuBarFocusReason)
            refuseLater(*f);
        return true;
    }
    if (type == QEvent::KeyPress) {
        guard(editOf(w));
        // Esc in a table's cell puts the cell back: what was typed there is
        // gone, and the editor closing is no leaving with it.
        Field* f = fieldOf(w);
        if (f && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && f->edit
            && f->edit->parentWidget()
            && qobject_cast<QAbstractItemView*>(f->edit->parentWidget()->parentWidget()))
            f->hasTyped = false;
    }
    if (m_refusing)
        return false;
    Field* f = pastField();
    if (!f)
        return false;
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab
            && key != Qt::Key_Backtab)
            return false;
    } else {
        const bool inField = f->outer && (f->outer == w || f->outer->isAncestorOf(w));
        if (inField)
            return false;
        if (mayPass(w)) {
            // The press gave the button the focus before it got here; the
            // field's refusal waits for the release.
            if (type == QEvent::MouseButtonPress) {
                for (QWidget* b = w; b && b != m_dialog; b = b->parentWidget()) {
                    if (auto* button = qobject_cast<QAbstractButton*>(b)) {
                        m_heldLeaving = button;
                        break;
                    }
                }
            }
            return false;
        }
    }
    refuse(*f);
    return true;
}
