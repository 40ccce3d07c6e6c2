// The help library: names the manual page of a help topic in the interface
// language. The designer opens the page itself; nothing here reads a file or
// starts a program.
#include "helpdoc.h"

#include <QDebug>

namespace {

// One row of the lookup table below. Both paths are relative to the language's page folder and are
// appended to it as they stand, so they start without a slash, and nothing here escapes or
// unescapes the spaces or %20 in them.
struct TopicPage
{
    // The search key. The first matching row wins, so a number entered twice would never reach its
    // second row. The rows are in ascending order for the reader only; the search does not rely on
    // it.
    int topic;
    const char* chinese;
    // Null replaces the page but not the folder: topic 22 in language 1 with base "Manual" gives
    // "Manual_En/Animation/AnimationIndex.htm", so the English folder needs that page under the
    // Chinese path.
    const char* english; // null: the same page as the Chinese one
};

// Topic numbers are the designer's: a control's kind number, a basic shape's
// item type number, or a number of a project-level dialog.
const TopicPage kPages[] = {
    { 10, "Switch/Switch.htm", "Configuration Guide/1.4.3.1 Switch.htm" },
    { 11, "Graph/Graph.htm", "Configuration Guide/1.4.4.3 Chart.htm" },
    { 12, "NumberInputDisplay/NumberInputDisplay/NumberIndex.htm",
        "Configuration Guide/1.4.3.2.1 Digit Input Display.htm" },
    { 14, "DataZu.html", "Configuration Guide/1.4.4.14 Data Group.htm" },
    { 15, "pictureShow/PictureShowIndex.htm", "Configuration Guide/1.4.3.3 Picture Display.htm" },
    { 16, "NumberInputDisplay/ASCIIinputDisplay/ASCIIIndex.htm",
        "Configuration Guide/1.4.3.2.2ASCII Input Display.htm" },
    { 17, "NumberInputDisplay/TimeDisplay/timeShowIndex.htm",
        "Configuration Guide/1.4.3.2.3 Date Time Display.htm" },
    { 18, "ALarm/AlarmShow/AlarmShowIndex.htm", "Configuration Guide/1.4.4.9.1 Alarm Display.htm" },
    { 19, "ALarm/DynamicAlarm/DynamicAlarmIndex.htm",
        "Configuration Guide/1.4.4.10 Dynamic Alarm Bar.htm" },
    { 20, "ALarm/HistoryAlarmDataShow/HistoryAlarmDataShowIndex.htm",
        "Configuration Guide/1.4.4.6 Historical Alarm Display.htm" },
    { 21, "FlowBlock/FlowBlock.htm", "Configuration Guide/1.4.4.2 Flow Block.htm" },
    { 22, "Animation/AnimationIndex.htm", nullptr },
    { 23, "KeyBoard/KeyBoard%20.htm", nullptr },
    { 24, "dynrect/dynrectIndex.htm", nullptr },
    { 25, "dyncircle/dyncircleIndex.htm", nullptr },
    { 27, "dropBox/DropBoxIndex.htm", nullptr },
    { 28, "StaticText/StaticText.htm", "Configuration Guide/1.4.2.10 Static Text.htm" },
    { 29, "Recipect/RecipectIndex.htm", nullptr },
    { 30, "Recipe%20Display/RecipeDisplay.htm", nullptr },
    { 31, "Calibrtion/Calibrtion.htm", "Configuration Guide/1.4.2.11 Scale.htm" },
    { 32, "hisdatashow/hisdatashowIndex.htm",
        "Configuration Guide/1.4.4.5 Historical Data Display.htm" },
    { 33, "Slider/Slider.htm", nullptr },
    { 34, "GIFShow/GIFShowIndex.htm", "Configuration Guide/1.4.4.4 GIF Display.htm" },
    { 35, "messageshow/messageshowIndex.htm", "Configuration Guide/1.4.4.11 Message Display.htm" },
    { 36, "Table/Table.htm", "Configuration Guide/1.4.2.12 Table.htm" },
    { 37, "Messageboard/messageboardIndex.htm", nullptr },
    { 38, "multifunction/multifunctionIndex.htm",
        "Configuration Guide/1.4.4.1 MultiFunction Button.htm" },
    { 39, "DropDownList/DropDownList_Index.htm", "Configuration Guide/1.4.4.13 DropDown List.htm" },
    { 40, "trend/xytrend/xytrendInd.htm", "Configuration Guide/1.4.4.12 XY Curve.htm" },
    { 41, "scheduler/scheduler-top.htm", nullptr },
    { 47, "trend/xytrendhis/xytrendInd.htm", "Configuration Guide/1.4.4.7 Historical Trend.htm" },
    { 48, "newscreenorwindow/startscreen.html", "Project Manager/1.7.3 Start screen setting.htm" },
    { 49, "newscreenorwindow/wiit.htm", nullptr },
    { 50, "ZYydgj.html", "Configuration Guide/1.4.4.15 Move Track.htm" },
    { 51, "wheelView/wheelView/wheelViewInd.htm", nullptr },
    { 52, "two-dimension code/TQCODE.html", "Configuration Guide/1.4.4.16 QR Code.htm" },
    { 113, "trend/trendIndex.htm", "Configuration Guide/1.4.4.8 Trend.htm" },
    { 122, "Connection/Connection.htm", "Project Manager/1.7.1 connections setting up.htm" },
    { 123, "SystemSetUp/mainframeManager/modelType.htm",
        "Project Manager/1.7.4.1 Parameter Settings.htm" },
    { 124, "SystemSetUp/mainframeManager/showSetUp.htm", "Project Manager/1.7.4.2 HMI Status.htm" },
    { 125, "SystemSetUp/mainframeManager/controlSetUp.htm",
        "Project Manager/1.7.4.3 PLC Control.htm" },
    { 126, "SystemSetUp/mainframeProject/clock.htm", "Project Manager/1.7.4.4 Clock Settings.htm" },
    { 127, "SystemSetUp/mainframeManager/dataControl.htm",
        "Project Manager/1.7.5.5 File Protection.htm" },
    { 128, "SystemSetUp/mainframeManager/userPur.htm",
        "Project Manager/1.7.5.6 HMI Protection.htm" },
    { 129, "ALarm/AlarmLogin/BitArmlogin.html",
        "Project Manager/1.7.7.1 MulBit Address Alarm.htm" },
    { 130, "ALarm/AlarmLogin/ConArmlogin.html", "Project Manager/1.7.7.2 Condition Alarm.htm" },
    { 131, "Recipe/Recipe.htm", "formula/1.7.9 formula.htm" },
    { 132, "Data-Transfer/Data-Transfer.htm", "formula/1.7.10 Data transmission.htm" },
    { 135, "Data/Data.htm", "Project Manager/1.7.6 Data Collection.htm" },
    { 136, "preface/preface.htm", nullptr },
    { 137, "SystemSetUp/mainframeProject/languageSet.htm",
        "Project Manager/1.7.5.7 Language Settings.htm" },
    { 138, "Macro/Macro-vorlanestudio/example.htm", "Project Manager/1.7.8 Macro Instruction.htm" },
    { 143, "SceneAndWindow/SceneIndex.htm", "Project Manager/1.7.2.1 Screen.htm" },
    { 144, "SceneAndWindow/WindowIndex.htm", "Project Manager/1.7.2.2 window.htm" },
    { 145, "SystemSetUp/mainframeProject/wifi.html", nullptr },
    { 300, "Connection/Connection-deal.htm", "Project Manager/1.7.1.1 Connection Protocol.htm" },
    { 301, "SystemSetUp/mainframeManager/showSetUp.htm", nullptr },
    { 302, "SystemSetUp/mainframeProject/productPur.htm", nullptr },
    { 303, "SystemSetUp/mainframeManager/modelType.htm", nullptr },
    { 304, "SystemSetUp/mainframeManager/dataControl.htm", nullptr },
    { 305, "SystemSetUp/mainframeManager/userPur.htm", nullptr },
    { 306, "SystemSetUp/mainframeProject/downSet.htm", nullptr },
    { 307, "SystemSetUp/mainframeProject/PowerDown.htm", nullptr },
    { 308, "ALarm/AlarmLogin/AlarmLoginBase.htm", nullptr },
    { 65551, "BaseItem/rect.htm", "Configuration Guide/1.4.2.5Rectangle.htm" },
    { 65552, "BaseItem/elli.htm", "Configuration Guide/1.4.2.7Circle Ellipse.htm" },
    { 65553, "BaseItem/line.htm", "Configuration Guide/1.4.2.1 Line.htm" },
    { 65554, "BaseItem/poly.htm", "Configuration Guide/1.4.2.8Polygon.htm" },
    { 65555, "BaseItem/flodline.htm", "Configuration Guide/1.4.2.2 Fold Line.htm" },
    { 65556, "BaseItem/freeline.htm", "Configuration Guide/1.4.2.3Free Line.htm" },
    { 65557, "BaseItem/curline.htm", "Configuration Guide/1.4.2.4Curve Arc.htm" },
    { 65558, "StaticText/StaticText.htm", nullptr },
    { 65562, "BaseItem/roundrect.htm", "Configuration Guide/1.4.2.6Rounded Rectangle.htm" },
    { 65563, "BaseItem/sector.htm", "Configuration Guide/1.4.2.9Sector.htm" },
};

// Used for a topic that has no row. It does not pass through the choice between the two columns,
// so the same relative path has to serve every language.
const char* const kPreface = "preface/preface.htm";

// The stem of the page folders names one folder, never a path.
bool isPlainName(const QString& name)
{
    // An empty name would make the result start with a slash, and ".." would lead out of the help
    // folder. Both kinds of slash are refused, since either can separate folders depending on the
    // platform. Dots inside a longer name, as in "a..b", are accepted.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace

// C linkage keeps the name unmangled, so the function can be looked up in the loaded library by
// exactly this name. The text still crosses the boundary as QString, so the caller has to be C++
// built against a compatible Qt. The function keeps no state between calls: the result depends
// only on the three arguments.
extern "C" PW_HELPDOC_EXPORT QString PanelWeft_HelpDoc(
    int topic, int language, const QString& baseName)
{
    // Logged before the check, so a refused name shows up in the output too.
    qDebug() << "Help language" << language << "base" << baseName;
    // An empty result can only mean a refused name, because every other path returns at least a
    // page. The check applies to every language, even those whose result leaves the name out.
    if (!isPlainName(baseName))
        return QString();

    // Stays in place when the loop finds no row, for example for topic 13 or 26, so an unknown
    // topic is not an error.
    const char* page = kPreface;
    for (const TopicPage& row : kPages) {
        if (row.topic == topic) {
            page = language == 0 || !row.english ? row.chinese : row.english;
            break;
        }
    }
    // Remains empty for languages other than 0 and 1, which makes the result the bare page path.
    QString folder;
    if (language == 0)
        folder = baseName + QLatin1Char('/');
    else if (language == 1)
        folder = baseName + QStringLiteral("_En/");
    return folder + QString::fromLatin1(page);
}
