#pragma once

class MainWindow;

// Brings the whole interface into English or Chinese: the application
// translator, the main window's form and the texts set in code, and the
// dialogs that the main window keeps for its whole life.
class LanguageSwitcher
{
public:
    explicit LanguageSwitcher(MainWindow* window)
        : m_window(window)
    {
    }

    void applyEnglish();
    void applyChinese();

    // The texts of the docks, status bar, selectors, tool menus, undo and
    // redo and the project tree nodes.
    static void setEnglishTexts(MainWindow* window);
    static void setChineseTexts(MainWindow* window);

private:
    void apply(bool english);
    static void setTexts(MainWindow* window, bool english);
    MainWindow* m_window;
};
