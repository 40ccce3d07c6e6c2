#pragma once

// The main window driven as a user drives it: every mouse, wheel and key
// event goes to the top-level QWindow that holds the widget, in that
// window's coordinates, so that its layouts, focus, shortcuts and mouse
// tracking lie on the path. A point of a screen is given in scene
// coordinates and reaches the window through the editing view and its
// viewport. Menus that pop up on the way are noted and closed, so that a
// menu opened by mistake fails a test instead of stopping it.
#include "app/mainwindow.h"
#include "app/mainwindowparts.h"
#include "app/qnewprodlgex.h"
#include "app/qnewprojectwizard.h"
#include "base/prompter.h"
#include "editor/mygraphicsview.h"
#include "editor/zuddrawscene.h"
#include "ui_qnewprodlgex.h"
#include "ui_qnewprojectwizard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QSpontaneKeyEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>
#include <QWindow>

namespace WindowDriver {

// The top-level window holding the widget, shown and exposed.
inline QWindow* windowOf(const QWidget* widget)
{
    QWidget* top = widget ? widget->window() : nullptr;
    return top ? top->windowHandle() : nullptr;
}

// A point of a widget in its top-level window's coordinates; the widget's
// centre when no point is given.
inline QPoint windowPoint(const QWidget* widget, QPoint local = QPoint(-1, -1))
{
    if (local == QPoint(-1, -1))
        local = widget->rect().center();
    return widget->mapTo(widget->window(), local);
}

// A click of the left button on the widget (its centre by default),
// through its top-level window.
inline void clickWidget(
    const QWidget* widget, QPoint local = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint at = windowPoint(widget, local);
    QWindow* window = windowOf(widget);
    QTest::mouseMove(window, at);
    QTest::mouseClick(window, button, Qt::NoModifier, at);
}

// A dialog that a command runs modally, shown for the user instead: the
// test's dialog handler calls this and then clicks through the dialog's
// own window.
inline bool showDialog(QWidget& dialog)
{
    // Modal, as exec() shows it: the windows under it take no input, and a
    // press that opened it holds no grab on them.
    dialog.setAttribute(Qt::WA_ShowModal, true);
    dialog.show();
    dialog.activateWindow();
    return QTest::qWaitForWindowExposed(&dialog);
}

// A click on the button of a dialog that the test's handler holds: the
// dialog is shown, the button clicked through its window; the dialog's result.
inline int pressInDialog(QDialog& dialog, QAbstractButton* button)
{
    dialog.setResult(QDialog::Rejected);
    if (!button || !showDialog(dialog))
        return dialog.result();
    clickWidget(button);
    // As the window manager does, the window under a dialog that closed
    // becomes active again.
    QWidget* under = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if (!dialog.isVisible() && under && under->isVisible()) {
        under->activateWindow();
        if (!QTest::qWaitForWindowActive(under))
            qWarning("the window under the dialog does not become active");
    }
    return dialog.result();
}

// Text typed into a field as a user types it: a click into the field, the
// old text selected with Ctrl+A and replaced by the keys.
inline void typeInto(QLineEdit* field, const QString& text)
{
    clickWidget(field);
    QWindow* window = windowOf(field);
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// One notch of the wheel (120 up, -120 down) at a window point, as the
// platform hands it to the window: the widget under the point gets it, and
// its parents when it does not take it.
inline void wheelAt(
    QWindow* window, QPoint at, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWheelEvent event(QPointF(at), QPointF(window->mapToGlobal(at)), QPoint(), QPoint(0, delta),
        Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    // Handed on as the platform's own event (sendEvent would take that
    // away), so that it goes on to the parents of a widget that leaves it.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(window, &event);
}

// Brings a widget inside a scroll area into sight as a user does: the tab
// of the tab widget that holds it clicked, then the wheel turned over the
// scroll area until the whole widget (or that part of it) shows. False
// when it stays hidden.
inline bool bringIntoSight(QWidget* widget, QRect part = QRect())
{
    if (part.isNull())
        part = widget->rect();
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->currentWidget() != w) {
            const int index = tabs->indexOf(w);
            QTabBar* bar = tabs->tabBar();
            if (index < 0)
                return false;
            clickWidget(bar, bar->tabRect(index).center());
        }
    }
    QScrollArea* area = nullptr;
    for (QWidget* w = widget->parentWidget(); w && !area; w = w->parentWidget())
        area = qobject_cast<QScrollArea*>(w);
    for (int turns = 0; turns < 60; ++turns) {
        QCoreApplication::processEvents();
        if (widget->isVisible() && (widget->visibleRegion() & part) == QRegion(part))
            return true;
        if (!area)
            return false;
        QWidget* port = area->viewport();
        const QPoint top = widget->mapTo(port, part.topLeft());
        const int delta = top.y() < 0 ? 120 : -120;
        QTest::mouseMove(windowOf(port), windowPoint(port));
        wheelAt(windowOf(port), windowPoint(port), delta);
    }
    return false;
}

// A click on a widget (on that part of it) that may lie on another tab or
// below a scroll area's edge: brought into sight first, as a user brings it.
inline bool clickInSight(QWidget* widget, QRect part = QRect())
{
    if (!widget || !bringIntoSight(widget, part)) {
        qWarning(
            "%s cannot be brought into sight", widget ? qPrintable(widget->objectName()) : "-");
        return false;
    }
    clickWidget(widget, part.isNull() ? QPoint(-1, -1) : part.center());
    return true;
}

// An entry of a combo box chosen as a user chooses it: a click opens its
// list, a click on the entry in the list's own window picks it. False when
// the list does not offer the text.
inline bool chooseInCombo(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0 || !combo->isVisible())
        return false;
    clickWidget(combo);
    QAbstractItemView* list = combo->view();
    if (!QTest::qWaitForWindowExposed(list->window()))
        return false;
    const QModelIndex entry = combo->model()->index(index, combo->modelColumn());
    list->scrollTo(entry);
    clickWidget(list->viewport(), list->visualRect(entry).center());
    return QTest::qWaitFor([combo] { return !combo->view()->isVisible(); })
        && combo->currentIndex() == index;
}

class Driver
{
public:
    explicit Driver(MainWindow& window)
        : m_window(window)
    {
        // A menu opened by a click is noted and closed: its exec() would wait
        // for a person.
        m_popupWatch.setInterval(10);
        QObject::connect(&m_popupWatch, &QTimer::timeout, &m_popupWatch, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu && menu != m_chosenMenu) {
                ++m_menusShown;
                menu->close();
            }
        });
        m_popupWatch.start();
    }

    MainWindow& main() const { return m_window; }
    QWindow* window() const { return m_window.windowHandle(); }
    myGraphicsView* view() const { return m_window.parts().mainView; }
    // Menus that popped up since the driver was made or last asked.
    int takeMenusShown()
    {
        QCoreApplication::processEvents();
        const int n = m_menusShown;
        m_menusShown = 0;
        return n;
    }

    // Shows the window at a size that holds every tool bar and waits until
    // it is active, so that its keys and shortcuts work.
    bool show(QSize size = QSize(1400, 900))
    {
        m_window.resize(size);
        m_window.show();
        m_window.activateWindow();
        return QTest::qWaitForWindowActive(&m_window);
    }

    // ---- points ------------------------------------------------------------
    // The window point of a scene point of the screen in the editing view.
    QPoint atScene(QPointF scenePoint) const
    {
        const QPoint inViewport = view()->mapFromScene(scenePoint);
        return view()->viewport()->mapTo(&m_window, inViewport);
    }
    // The scene point under a window point.
    QPointF sceneAt(QPoint windowPoint) const
    {
        return view()->mapToScene(view()->viewport()->mapFrom(&m_window, windowPoint));
    }

    // ---- mouse and keys through the window -----------------------------------
    // A move with no button held, or with the buttons pressed by press().
    void move(QPoint at) { QTest::mouseMove(window(), at); }
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(window(), button, modifiers, at);
    }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseRelease(window(), button, modifiers, at);
    }
    // Moves there with no button held, then presses and releases.
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        move(at);
        QTest::mouseClick(window(), button, modifiers, at);
    }
    // Plain moves in even steps from one point to another, the last on `to`.
    void glide(QPoint from, QPoint to, int steps = 5)
    {
        for (int i = 1; i <= steps; ++i)
            move(from + (to - from) * i / steps);
    }
    // Press at `from`, moves in steps with the button held, release at `to`.
    // The editor takes a hold of the button as a click for a moment after
    // the press; the moves start when it takes them as a drag.
    void drag(QPoint from, QPoint to, int steps = 6, Qt::MouseButton button = Qt::LeftButton,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        move(from);
        press(from, button, modifiers);
        if (!waitForDragToCount())
            qWarning("the editor still takes the press as a click");
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(window(), from + (to - from) * i / steps);
        release(to, button, modifiers);
    }
    bool waitForDragToCount() const
    {
        ZudDrawScene* scene = m_window.currentScene();
        return !scene || !scene->m_pressTimer
            || QTest::qWaitFor([scene] { return !scene->m_pressTimer->isActive(); });
    }
    // A key typed into whatever widget of the window has the focus.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window(), key, modifiers);
    }
    // One notch of the wheel at a window point.
    void wheel(QPoint at, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        move(at);
        wheelAt(window(), at, delta, modifiers);
    }

    // An entry of a menu of the menu bar, as a user picks it: a click on the
    // menu's title, then a click on the entry in the menu's own window.
    bool chooseMenuEntry(QMenu* menu, QAction* entry)
    {
        QMenuBar* bar = m_window.menuBar();
        if (!menu || !entry || !bar)
            return false;
        m_chosenMenu = menu;
        clickWidget(bar, bar->actionGeometry(menu->menuAction()).center());
        const bool shown = QTest::qWaitForWindowExposed(menu) && entry->isEnabled()
            && menu->actionGeometry(entry).isValid();
        if (shown)
            clickWidget(menu, menu->actionGeometry(entry).center());
        else
            menu->close();
        m_chosenMenu = nullptr;
        return shown;
    }

    // ---- the window's own widgets ----------------------------------------------
    // The button that shows the action on one of the window's tool bars.
    QWidget* toolButton(const QAction* action) const
    {
        const auto bars = m_window.findChildren<QToolBar*>();
        for (QToolBar* bar : bars) {
            QWidget* button = bar->widgetForAction(const_cast<QAction*>(action));
            if (button && button->isVisible())
                return button;
        }
        return nullptr;
    }
    // A click on the action's tool bar button; false when no bar shows it.
    bool clickTool(const QAction* action)
    {
        QWidget* button = toolButton(action);
        if (!button)
            return false;
        clickWidget(button);
        return true;
    }

    // What the editing view shows now.
    QImage grabView() const
    {
        QCoreApplication::processEvents();
        return view()->viewport()->grab().toImage();
    }

private:
    MainWindow& m_window;
    QTimer m_popupWatch;
    int m_menusShown = 0;
    QPointer<QMenu> m_chosenMenu;
};

// File, New as a user makes a project: the tool bar's New button, the
// project's name typed, its folder chosen with Browse, Next, Next, Done,
// each through the dialog's window. The panel model is the one the page
// offers first (the remembered one). True when a screen is then shown.
inline bool newProject(Driver& driver, const QString& folder, const QString& name)
{
    QAction* action = driver.main().findChild<QAction*>(QStringLiteral("action_new_pro"));
    QNewProjectWizard::setFolderChooser([folder](QWidget*) { return folder; });
    Prompter::setDialogHandler([name](QDialog& d) {
        auto* dialog = qobject_cast<qNewProDlgEx*>(&d);
        if (!dialog || !showDialog(d))
            return int(QDialog::Rejected);
        const Ui::QNewProjectWizard* page = dialog->projectPage()->form();
        typeInto(page->newprojectwizard_name, name);
        clickWidget(page->newpro_pushButton);
        clickWidget(dialog->form()->pushButton_Next);
        clickWidget(dialog->form()->pushButton_Next);
        return pressInDialog(d, dialog->form()->pushButton_Done);
    });
    const bool clicked = action && driver.clickTool(action);
    Prompter::setDialogHandler(nullptr);
    QNewProjectWizard::setFolderChooser(nullptr);
    return clicked && driver.main().currentScene() && driver.view();
}

} // namespace WindowDriver
