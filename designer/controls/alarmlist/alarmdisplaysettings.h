#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

// One project language's column headings of an alarm list.
struct AlarmColumnTexts
{
    int fontSize = 16;
    QString fontName;
    QString timeText;
    QString dateText;
    QString messageText;
    // Headings of the history display's clearing columns; the page keeps them.
    QString clearTimeText;
    QString clearDateText;
};

// The look of an alarm display or history alarm display; the dialog's page
// edits a copy and the dialog copies it whole into the control it builds.
struct AlarmDisplaySettings
{
    QColor frameColor;
    QColor frameBackColor;
    int fontSize = 16;
    QString fontName;
    QColor textColor;
    int rowCount = 5;
    QColor titleBackColor;
    QColor titleTextColor;
    bool showTime = true;
    int currentLanguage = 0;
    int languageCount = 1;
    // Carried along by a copy only.
    int extraValue = 0;
    bool showDate = true;
    // Carried along and stored; nothing edits it.
    bool extraFlag = false;
    // False: the page puts back the text list it loaded.
    bool bKeepList = true;
    // One entry per project language, in the order of the language names.
    QVector<AlarmColumnTexts> columns;
    QStringList textList;
};

namespace AlarmLists {

// The font family every heading starts with.
QString defaultFont();
// A language's default headings, in the interface language when `english`.
AlarmColumnTexts defaultColumn(bool english, int fontSize = 16);
// The font sizes the display offers, smallest first.
const QVector<int>& fontSizes();
// Brings a rescaled font size onto the offered sizes.
int fitFontSize(int size);
// Most languages a project has; a stored list beyond that is damaged.
constexpr int kMaxLanguages = 6;
// Rows the page offers; the compile keeps a stored count within them.
constexpr int kMinRows = 1;
constexpr int kMaxRows = 20;

} // namespace AlarmLists
