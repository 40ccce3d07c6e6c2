#pragma once

class MainWindow;

// Switches the whole interface between English and Chinese.
class LanguageSwitcher
{
public:
    explicit LanguageSwitcher(MainWindow* window)
        : m_window(window)
    {
    }

    void applyEnglish();
    void applyChinese();

private:
    void applyTexts();
    MainWindow* m_window;
};
