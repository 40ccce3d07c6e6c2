#pragma once

#include <QList>
#include <QMap>
#include <QRect>
#include <QSizeF>

class QIcon;
class QSize;
class QToolBar;
class QWidget;

// Follows the screen's logical DPI for dialogs laid out with fixed pixel
// geometry: records the geometry of the dialog's widgets once, then re-applies
// it multiplied by one factor, (horizontal + vertical logical DPI) * 0.5 / 96.
// Under Qt 6 the logical DPI already has the device pixel ratio taken out, so
// the factor is 1.0 on any standard screen and nothing is scaled twice.
class DialogScaler
{
public:
    // Option mask bits: which widget classes recordWidgets() takes.
    enum Option : quint32 {
        Labels = 0x1, // QLabel
        Buttons = 0x2, // QAbstractButton
        LineEdits = 0x4, // QLineEdit
        ComboBoxes = 0x8, // QComboBox
        GroupBoxes = 0x10, // QGroupBox
        TabWidgets = 0x20, // QTabWidget
        SpinBoxes = 0x40, // QAbstractSpinBox
        Views = 0x100, // scroll areas, progress bars, docks, status bars, item views
        Frames = 0x200, // QFrame
        TreeWidgets = 0x400, // QTreeWidget
    };

    // `width` and `height` are the size the dialog's form was designed at.
    explicit DialogScaler(QWidget* dialog = nullptr, double width = 0, double height = 0);

    void setOptions(quint32 mask) { m_options = mask; }
    // Records the widget whatever its class.
    void addWidget(QWidget* widget) { m_owners.append(widget); }
    // Never records the widget.
    void excludeWidget(QWidget* widget) { m_excluded.append(widget); }

    void recordWidgets();
    void applyGeometry();
    void refreshButtonIcons();
    void scaleToolBarIcons(QToolBar* toolBar) const;

    float dpiFactor() const { return m_factor; }
    QWidget* owner() const { return m_dialog; }
    QSizeF designSize() const { return m_designSize; }
    bool isActive() const { return m_active; }
    // The rectangles taken by recordWidgets(), by widget.
    const QMap<QWidget*, QRect>& recorded() const { return m_recorded; }
    // A recorded widget's design rectangle, for a form that moves it.
    void setRecorded(QWidget* widget, const QRect& design) { m_recorded.insert(widget, design); }

    // The factor of the primary screen.
    static double screenDpiFactor();
    // Test hook: a factor to use instead of the screen's (0 restores it).
    static void setFactorOverride(double factor);

private:
    // The icon drawn anew at `size` for a screen of that device pixel ratio.
    static QIcon renderedIcon(const QIcon& icon, const QSize& size, qreal devicePixelRatio);
    void collectLayoutOwners();
    void collectLayoutChildren(QWidget* owner);
    void computeDpiFactor();
    void record(QWidget* widget);

    bool m_active = false;
    float m_factor = 1.0f;
    QMap<QWidget*, QRect> m_recorded;
    QList<QWidget*> m_owners;
    QList<QWidget*> m_excluded;
    quint32 m_options = 0;
    QWidget* m_dialog = nullptr;
    QSizeF m_designSize;
};
