#pragma once

#include <QList>
#include <QObject>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolBar;
class QWidget;

// The create commands of the registered kinds as the main window shows
// them, built from each kind's palette entry (items/controlkind.h): a
// button with its caption on a page of the tool box, an action in the
// Control menu or one of its submenus, and on the controls' tool bar.
class ControlPalette : public QObject
{
    Q_OBJECT
public:
    // Where the commands go. A page's buttons follow those it holds already,
    // three to a row; the Control menu's entries go before its submenus.
    struct Places
    {
        QWidget* controlsPage = nullptr;
        QWidget* shapesPage = nullptr;
        QMenu* controlMenu = nullptr;
        QMenu* curvesMenu = nullptr;
        QMenu* alarmsMenu = nullptr;
        QToolBar* toolBar = nullptr;
        // Owns the actions.
        QWidget* window = nullptr;
    };

    // `create` runs the create command of a kind.
    ControlPalette(
        const Places& places, std::function<void(int kind)> create, QObject* parent = nullptr);

    // Every text in the interface language.
    void retranslate(bool english);

    // The command of a kind, or null when it shows none.
    QAction* action(int kind) const;
    QPushButton* button(int kind) const;
    QLabel* caption(int kind) const;
    QList<QAction*> actions() const;

private:
    struct Command
    {
        int kind = -1;
        QPushButton* button = nullptr;
        QLabel* caption = nullptr;
        QAction* action = nullptr;
    };
    const Command* find(int kind) const;

    QList<Command> m_commands;
};
