#pragma once

#include <QString>
#include <functional>

class QUrl;
class QWidget;

// Opens a page of the manual. The help library names the page of a topic in
// the interface language; the page is an HTML file in the program folder's
// "help" folder, shown by the desktop's web browser.
class HelpLauncher
{
public:
    // The topic of the manual as a whole.
    static constexpr int kManualTopic = 136;

    // Asks the library for the topic's page and opens it. Every failure is
    // told to the user in a message box owned by `parent`.
    static void open(QWidget* parent, int topic);

    // The absolute path of a page that the library named, or an empty text
    // when the name leaves the help folder or no such file exists.
    static QString resolvePage(const QString& relative);

    // The program folder's "help" folder.
    static QString helpDir();
    // The library file, loaded by absolute path.
    static QString libraryPath();

    // Test hook: shows a URL instead of the desktop (empty restores it).
    using UrlOpener = std::function<bool(const QUrl&)>;
    static void setUrlOpener(UrlOpener opener);
};

// Opens the manual page of `topic`; dialogs call it from their help buttons.
// It goes through the opener of `HelpTopic` when a test installed one.
void openHelpTopic(QWidget* parent, int topic);
