#pragma once


class QToolBar;
class QWidget;

// Rescales a dialog's widgets by the screen's DPI factor:
// (horizontal + vertical logical DPI) * 0.5 / 96, which is 1.0 on a standard
// screen under Qt 6 (its own high-DPI scaling already applies the device
// ratio, so nothing is scaled twice).
class DialogScaler
{
public:
    explicit DialogScaler(QWidget* widget = nullptr, double width = 0, double height = 0);

    bool isActive() const { return m_active; }
    double dpiFactor() const { return m_factor; }

    // The factor of the primary screen.
    static double screenDpiFactor();
    // Test hook: a factor to use instead of the screen's (0 restores it).
    static void setFactorOverride(double factor);

    // Resizes the tool bar's icons by the factor; nothing at factor 1.0.
    void scaleToolBarIcons(QToolBar* toolBar) const;

private:
    QWidget* m_widget = nullptr;
    bool m_active = false;
    double m_factor = 1.0;
};
