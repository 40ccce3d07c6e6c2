#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// The project texts that the compile hands the panel as bytes of its code
// page. Each place that converts one names its field here: a character the
// panel has no code for is then named in the compile's messages with the
// text it stands in, and a test walks every field.
namespace PanelText {

enum class Field {
    BitAlarmMessage,
    ConditionAlarmMessage,
    RecipeGroupName,
    RecipeName,
    RecipeElementName,
    DataLogItemName,
    ScreenName,
    DropDownItem,
    QrCodeText,
    AlarmDisplayHeading,
    MessageText,
    SwitchScreenName,
    FunctionText,
    FunctionKeyText,
    UploadPassword,
    Count
};

QString fieldName(Field field, bool english);

// Where a text stands: its owner ("[ Main ] Drop-down list", "Bit alarm
// 3"), its field, an item of the field ("state 2", may be empty) and the
// project language it is of (from 1; 0 for a text of every language).
struct Site
{
    QString owner;
    Field field = Field::Count;
    QString item;
    int language = 0;
};

// The warning for the characters of a text the panel shows as "?".
QString lostWarning(const Site& site, const QString& lost, bool english);

// The text in the panel's code page (Gb2312::panelEncode, cut to maxBytes
// when that is not negative); characters the panel cannot show are said
// through `warn`.
QByteArray encode(const QString& text, int maxBytes, const Site& site, bool english,
    const std::function<void(const QString&)>& warn);

} // namespace PanelText
