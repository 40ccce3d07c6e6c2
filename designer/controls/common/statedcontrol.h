#pragma once

#include "controls/common/staterecords.h"
#include "items/qvisableitem.h"

struct ControlCompileInput;

// A control drawn as a background, a picture and a text per state and
// language: the switch and the multi-function button. It keeps the look of
// every state and shows any state in any language; the concrete control
// adds what a touch does.
class StatedControl : public QVisableItem
{
public:
    // Paths of the built-in pictures of a new control.
    static const QString kOffPicture;
    static const QString kOnPicture;

    // Number of states that setState accepts.
    virtual int stateCount() const = 0;

    // Background, picture (a gallery path) and text "text" on 100 x 100.
    void createDefaultAppearance(const QString& picture, const QString& text);

    void SetPicture(const QString& name, int source, int alpha, const QColor& colour) override;
    void setLanguage(int language) override;
    void setStateAndLanguage(int state, int language) override;
    void setState(int state, int language) override;
    // After a dialog set its records: shows again the state and language it
    // showed before (the first ones where they are gone), not the page the
    // dialog ended on.
    void showAsBefore();
    int currentState() const override;
    // The language shown; languageIndex is only kept for the file.
    int currentLanguage() const override { return shownLanguage; }
    QStringList variableReferences() const override;
    // Every gallery picture path re-resolved for this installation.
    void retranslatePictures();
    // Pads the first `states` states to `languages` text entries.
    void resizeLanguageTexts(int states, int languages);
    // A language added to the project: each state's new entries start as a
    // copy of its first one, so the control keeps showing its text there.
    void setLanguageCount(int count) override;
    // A panel model change: every state text's size divided by `scale`,
    // truncated and kept within 1..128.
    void scaleStateFonts(double scale);
    // The text child shows the style of an entry without its text.
    void applyTextStyle(int language);

    // A picture that the state would show is missing: a library picture the
    // project lacks or a gallery path that names no gallery file.
    static bool pictureMissing(const StatePicture& picture);
    // Reports missing state pictures to a compile; false when one is missing.
    bool checkPictures(const ControlCompileInput& in, const char* en, const char* zh) const;

    // Resolves the stored picture of a record being read: source 1 paths
    // through the gallery folders, source 0 names counted as used. Records
    // of old versions (`byPath`) name every picture by its file path: a
    // file of the project picture gallery is taken into the project's
    // library, another gallery file stays a gallery picture. A path that
    // names no gallery file stays as stored and shows as missing.
    static void resolveStoredPicture(StatePicture& picture, bool byPath);
    // The state pictures as a count and that many records; writing also
    // collects them for the clipboard, reading resolves each one.
    void writeStatePictures(QDataStream& s) const;
    bool readStatePictures(QDataStream& s, bool byPath);

    bool useMacro = false;
    bool button3D = false;
    bool transparent = false;
    bool sameTextAllLanguages = false;
    bool pressEffect = false;
    QString macroName;
    QString macroEntry;
    qint32 stateIndex = 0;
    qint32 languageIndex = 0;
    qint32 languageCount = 1;
    // The language the text child shows: the editor's Language selector's,
    // not stored.
    qint32 shownLanguage = 0;
    StateTexts stateTexts;
    QVector<StatePicture> statePictures;
    StateMonitorAttr stateMonitor;

protected:
    // Copies the look and the common fields into a new control of the kind.
    void copyStateTo(StatedControl& copy) const;
    void applyText(const LanguageText& entry, bool withText);
    // Enters the project pictures of the states into the clipboard's
    // travelling pictures while a copy is written.
    void collectPictures() const;
};
