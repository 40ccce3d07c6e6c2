/*
 * Scales a dialog of fixed pixel geometry by one DPI factor. The constructor notes the widgets
 * that own layouts, and their children, and fixes the factor, so the dialog's widgets must exist
 * by then. Options and extra or excluded widgets are set next, recordWidgets() then stores the
 * unscaled rectangles, and applyGeometry() multiplies them. Widgets inside a layout are left to
 * that layout; only its owner is resized. Icons are redrawn separately, at the pixel density of
 * the screen.
 */
#include "base/dialogscaler.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <cmath>
#include <functional>

namespace {

// Shared by all scalers, with zero meaning none. It is read during construction, so a change does
// not reach scalers that already exist.
double s_factorOverride = 0.0;

template <typename T> void recordAll(QWidget* dialog, const std::function<void(QWidget*)>& take)
{
    // The search goes through all levels below the dialog and includes subclasses of T.
    const auto found = dialog->findChildren<T*>();
    for (T* w : found)
        take(w);
}

int scaled(double factor, int value)
{
    // Rounds towards zero: at 1.25, 25 becomes 31 and -3 becomes -3.
    return int(std::trunc(factor * value));
}

} // namespace

DialogScaler::DialogScaler(QWidget* dialog, double width, double height)
    : m_dialog(dialog)
    , m_designSize(width, height)
{
    collectLayoutOwners();
    computeDpiFactor();
}

void DialogScaler::setFactorOverride(double factor)
{
    s_factorOverride = factor;
}

double DialogScaler::screenDpiFactor()
{
    if (s_factorOverride > 0)
        return s_factorOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    // 96 DPI is the unit: 120 in both directions gives 1.25.
    const double f = (screen->logicalDotsPerInchX() + screen->logicalDotsPerInchY()) * 0.5 / 96.0;
    return f > 0 ? f : 1.0;
}

void DialogScaler::computeDpiFactor()
{
    m_factor = float(screenDpiFactor());
}

void DialogScaler::collectLayoutOwners()
{
    if (!m_dialog)
        return;
    const auto layouts = m_dialog->findChildren<QLayout*>();
    for (QLayout* layout : layouts) {
        // A layout nested in another has that layout as its parent, so the cast gives null; the
        // null entry is skipped by collectLayoutChildren() and record().
        auto* owner = qobject_cast<QWidget*>(layout->parent());
        m_owners.append(owner);
        collectLayoutChildren(owner);
    }
}

void DialogScaler::collectLayoutChildren(QWidget* owner)
{
    if (!owner)
        return;
    const auto children = owner->children();
    // Takes direct children only; those that are not widgets, such as the layout itself, become
    // null entries.
    for (QObject* child : children)
        m_excluded.append(qobject_cast<QWidget*>(child));
}

void DialogScaler::record(QWidget* widget)
{
    if (!widget)
        return;
    const QRect g = widget->geometry();
    // right() is the last column inside the rectangle, hence the + 1: x 10 and right 89 give a
    // width of 80.
    m_recorded.insert(widget,
        QRect(g.x(), g.y(), std::abs(g.right() - g.x() + 1), std::abs(g.bottom() - g.y() + 1)));
}

void DialogScaler::recordWidgets()
{
    for (QWidget* owner : std::as_const(m_owners))
        record(owner);
    if (m_dialog) {
        const auto take = [this](QWidget* w) { record(w); };
        if (m_options & Labels)
            recordAll<QLabel>(m_dialog, take);
        if (m_options & ComboBoxes)
            recordAll<QComboBox>(m_dialog, take);
        if (m_options & Buttons)
            recordAll<QAbstractButton>(m_dialog, take);
        if (m_options & LineEdits)
            recordAll<QLineEdit>(m_dialog, take);
        if (m_options & GroupBoxes)
            recordAll<QGroupBox>(m_dialog, take);
        if (m_options & TabWidgets)
            recordAll<QTabWidget>(m_dialog, take);
        if (m_options & TreeWidgets)
            recordAll<QTreeWidget>(m_dialog, take);
        if (m_options & SpinBoxes)
            recordAll<QAbstractSpinBox>(m_dialog, take);
        // QLabel and the scroll areas derive from QFrame, so this bit takes them too. A widget
        // matched twice still has one entry in the map.
        if (m_options & Frames)
            recordAll<QFrame>(m_dialog, take);
        if (m_options & Views) {
            recordAll<QAbstractScrollArea>(m_dialog, take);
            recordAll<QProgressBar>(m_dialog, take);
            recordAll<QDockWidget>(m_dialog, take);
            recordAll<QStatusBar>(m_dialog, take);
            recordAll<QAbstractItemView>(m_dialog, take);
        }
    }
    // Widgets placed by a layout belong to their layout's owner.
    for (QWidget* excluded : std::as_const(m_excluded)) {
        // Removal comes last, so exclusion wins over addWidget() and the class options. A layout
        // owner that itself sits in another layout drops out the same way.
        if (excluded)
            m_recorded.remove(excluded);
    }
    m_active = true;
}

void DialogScaler::applyGeometry()
{
    if (!m_active)
        return;
    const double f = m_factor;
    // Scaling starts from the recorded rectangles, not the current ones, so repeated calls do not
    // add up. The keys are plain pointers: a recorded widget must still exist here.
    for (auto it = m_recorded.cbegin(); it != m_recorded.cend(); ++it) {
        const QRect& r = it.value();
        // A dialog that owns a layout is recorded too: it takes its size, but
        // its place stays where Qt put it, over its parent window.
        if (it.key() == m_dialog && m_dialog->isWindow()) {
            m_dialog->resize(scaled(f, r.width()), scaled(f, r.height()));
            continue;
        }
        it.key()->setGeometry(
            scaled(f, r.x()), scaled(f, r.y()), scaled(f, r.width()), scaled(f, r.height()));
    }
}

QIcon DialogScaler::renderedIcon(const QIcon& icon, const QSize& size, qreal devicePixelRatio)
{
    if (icon.isNull())
        return QIcon();
    // Rendered at the size in logical pixels alone, an icon would hold fewer
    // pixels than a scaled screen shows it with, and look blurred there.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // A 16-pixel icon at a ratio of 1.25 needs 20 real pixels.
    const QSize pixels(
        int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio)));
    // pixmap() may return less than the size asked for, so the result is stretched to the exact
    // size.
    QPixmap pm = icon.pixmap(size, ratio, QIcon::Normal, QIcon::Off)
                     .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Marks the 20 pixels as 16 logical ones; without this the icon would count as larger than its
    // button's icon size.
    pm.setDevicePixelRatio(ratio);
    return QIcon(pm);
}

void DialogScaler::refreshButtonIcons()
{
    if (!m_dialog)
        return;
    const auto buttons = m_dialog->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons)
        button->setIcon(
            renderedIcon(button->icon(), button->iconSize(), button->devicePixelRatio()));
}

void DialogScaler::scaleToolBarIcons(QToolBar* toolBar) const
{
    // The exact comparison works because 96 DPI gives precisely 1.0; the icons then stay
    // untouched.
    if (!toolBar || m_factor == 1.0f)
        return;
    const QSize size = toolBar->iconSize();
    toolBar->setIconSize(size);
    const auto actions = toolBar->actions();
    for (QAction* action : actions) {
        if (!action->icon().isNull())
            action->setIcon(renderedIcon(action->icon(), size, toolBar->devicePixelRatio()));
    }
}
