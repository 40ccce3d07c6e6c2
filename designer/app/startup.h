#pragma once

#include "base/uilanguage.h"

#include <QString>
#include <QStringList>

class QTranslator;
class MainWindow;

// The designer's one translator; the language switch loads and installs it.
extern QTranslator* appTranslator;
// Panel model that the new-project dialog preselects ("curtype/type").
extern QString sCurType;

namespace Startup {

struct Settings
{
    bool englishUi = true;
    QString curType;
    QString sourceFile; // the "language.ini" that was read, empty when none
};

// "chinese" and "ChineseTrad" (exact) select the Chinese interface.
bool isChineseLanguage(const QString& value);

// Reads "language.ini" from the work folder, else the shipped default in the
// program folder. A missing or unreadable file gives English and no model.
Settings readLanguageIni();

// Stores the interface language ("language/language": "chinese" or
// "english") in the work folder's "language.ini" for the next start. A first
// write starts from the shipped default so that its other keys are kept.
// Returns false when the file cannot be written, with the file and why.
bool writeInterfaceLanguage(bool chinese, QString* why = nullptr);

// Sets bEnglishUi and sCurType from the settings.
void applySettings(const Settings& settings);

// The splash text: "Versions" (or "版本"), two blanks, then " V5.2.011".
QString splashMessage(bool english);

// Path of a picture of the start-up folders for the interface language.
QString externPicture(bool english, const QString& name);

// Hands the first command-line argument, if any, to the project-open service.
// Further arguments are ignored.
void openCommandLineProject(MainWindow& window, const QStringList& arguments);

// Maps the project fonts "宋体" and "微软雅黑" to installed CJK fonts.
void installFontSubstitutions();

// Registers the types that travel through queued connections.
void registerMetaTypes();

// Linux needs no elevation; the designer never requires root.
bool isProcessElevated();

} // namespace Startup
