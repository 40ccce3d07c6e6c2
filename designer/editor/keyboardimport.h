#pragma once

#include "editor/keyboardfile.h"
#include "project/panelmodelinfo.h"

#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class ZudDrawScene;

// Custom keyboards from a keyboard file into the open project: the file is
// read into a staging list, the user ticks keyboards, and only an accepted
// choice builds new keyboard scenes, numbered and fitted to the panel.
class KeyboardImport
{
public:
    // What the import needs of the open project.
    struct Project
    {
        QVector<ZudDrawScene*> scenes; // screens, windows and keyboards
        QStringList keyboardNodes; // texts of the keyboard tree nodes, "000:Name"
        PanelModelInfo model;
        int orientation = 0; // 1, 3 landscape; 2, 4 portrait
        QSize screen; // the project's screen in its direction; empty: unknown
        int formatVersion = 123;
        // Whether the project has a macro of that name; none: no macro has.
        std::function<bool(const QString&)> macroExists;
    };

    enum class ReadResult { Read, NoFile, CannotOpen, Newer, Damaged };

    KeyboardImport() = default;
    ~KeyboardImport();
    KeyboardImport(const KeyboardImport&) = delete;
    KeyboardImport& operator=(const KeyboardImport&) = delete;

    // The "*.dat" files of a folder, names in descending order.
    static QStringList files(const QString& folder);
    // "my.keys.dat" is listed as "my".
    static QString listedName(const QString& fileName);

    // Reads the file into the staging list; a refused file leaves it empty.
    ReadResult read(const QString& file, int formatVersion, QString* error = nullptr);
    const QVector<ZudDrawScene*>& keyboards() const { return m_contents.keyboards; }

    // The scripts of a staged keyboard, as "script (entry)" texts.
    QStringList scriptTexts(int index) const;
    // Scripts whose macro the project lacks, over the ticked keyboards.
    QStringList missingMacros(const QList<int>& ticked, const Project& project) const;

    // Why the ticked keyboards cannot be added: a message box's title and
    // text, both empty when they can.
    struct Refusal
    {
        QString title;
        QString text;
    };
    Refusal refusal(const QList<int>& ticked, const Project& project) const;

    // The new keyboard scenes for the ticked ones, numbered and fitted, and
    // the staged pictures enter the project. With `keepScripts` false the
    // new keyboards run no scene script. The caller owns the scenes.
    QVector<ZudDrawScene*> build(
        const QList<int>& ticked, const Project& project, bool keepScripts);

    // The lowest `count` numbers of 0..199 that no keyboard node uses.
    static QList<int> freeNumbers(const QStringList& keyboardNodes, int count);
    // The width a keyboard of that type takes on the panel; 0 when unknown.
    static int targetWidth(const PanelModelInfo& model, int keyboardType, int orientation);
    // The width a keyboard of size `from` is fitted to: `target`, narrowed
    // to the screen's width and where the keyboard would come out taller
    // than the screen.
    static int fitWidth(QSizeF from, int target, QSize screen);
    // The width a keyboard is added at: the panel model's for its type,
    // else (a model the catalogue lacks, a direction not set) its own;
    // fitted to the screen.
    static int importWidth(const ZudDrawScene& keyboard, const Project& project);
    // Item names given while keyboards are built, unique over the project
    // and the keyboards of one import.
    class Names;
    // A new keyboard scene of `width`, its items copied from `source` and
    // moved, resized and their texts scaled in proportion; nested user
    // groups become one. Null for a width or a source size below 1.
    static ZudDrawScene* fitted(ZudDrawScene* source, int width, Names* names = nullptr);

private:
    KeyboardFile::Contents m_contents;
};
