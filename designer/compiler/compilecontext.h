#pragma once

#include "base/filewrite.h"
#include "base/msgtype.h"
#include "compiler/addrparafile.h"
#include "items/paneltext.h"
#include "plc/addrinfo.h"
#include "project/panelmodelinfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <atomic>
#include <functional>

class CompileFolder;
class PicturePipeline;
class QItemGroup;
class ProjectSettings;
class SystemParameters;

// The 36-byte numeric form of an address in the compile files. The address
// grammar lives with the PLC subsystem; the compiler reaches it only through
// this seam, so a test or a project without PLC addresses can compile alone.
class CompiledAddressSource
{
public:
    virtual ~CompiledAddressSource() = default;
    // access: the access code of the caller (6 system tables, 4 scripts ...);
    // use: the use code. A PLC address of an enabled entry enters the compile's
    // address map. The result is 36 bytes, or empty for an address that has
    // no compiled form (a PLC address whose connection the project lacks).
    virtual QByteArray compile(const AddrInfo& addr, int access, int use) = 0;
    // The PLC read addresses entered since the last call, per connection
    // name; the source forgets them.
    virtual QMultiMap<QString, AddrIntRec> takeReadAddresses() { return {}; }
};

// The mark an error row of the compile's checks begins with.
inline QString errorPrefix(bool english)
{
    return english ? QStringLiteral("error:") : QString::fromUtf8("错误：");
}

// What the compile reads of one script record of the project.
struct CompileScript
{
    struct Variable
    {
        AddrInfo addr;
        int dataType = 0; // 0 bit .. 7 32-bit float
        int rwProperty = 0; // 1: the variable the macro writes
    };
    QString name;
    bool isMacro = true; // false: a function library
    bool compiled = false;
    QVector<Variable> variables;
};

// What one compile reads and where it reports. Copied into the compile thread
// before it starts; the records it points at stay untouched while it runs
// (the editing commands stand still during a compile).
struct CompileContext
{
    const SystemParameters* sys = nullptr;
    const ProjectSettings* settings = nullptr;
    // Scene list in project order: names and kinds (0 screen, 1 window, 2 keyboard).
    QStringList sceneNames;
    QVector<int> sceneKinds;
    QStringList sceneNumbers;
    PanelModelInfo model;
    QString modelName;
    QString projectFile;
    // The screen the panel starts on when the project names no initial
    // screen (ProjectChecks::initialScreen); empty: none.
    QString initialScreen;
    // Names of the project's script records in list order (their positions
    // link macro entries to their code).
    QStringList scriptNames;
    // The script records themselves, in the same order (may be empty when a
    // caller only needs the names).
    QVector<CompileScript> scripts;
    int plcDriverCount = 0;
    bool english = true;
    bool offlineSimulation = false;
    // Fixed time for reproducible files; invalid means "now".
    QDateTime fixedTime;

    CompileFolder* folder = nullptr;
    // Where the screen pass hands its pictures during a whole compile; without
    // one they are packed and written as they are drawn.
    PicturePipeline* pictures = nullptr;
    // Where addresses compile; without one they go through the address
    // grammar of the project's connections and register nowhere.
    CompiledAddressSource* addresses = nullptr;
    std::function<void(const QString&, MSG_TYPE)> message;
    // A message about one control of the scene at an index of the scene
    // list, whose row leads to it; without it the plain message.
    std::function<void(const QString&, MSG_TYPE, int, QItemGroup*)> messageAbout;

    // Staging tables that the steps fill for the files written after the
    // screens: trend curve records (52 bytes, at most 9), the data transfer
    // table (count byte and 20 entries of 120 bytes), and the bytes each
    // message display added to "compile/Message.dat".
    QVector<QByteArray> curveRecords;
    QByteArray transferTable;
    QVector<quint16> messageSizes;
    int messageDisplays = 0;
    // Records written to "compile/ControlPara.dat" so far: the place the
    // panel finds the next one at, and the bytes of "compile/SimListMessage.dat".
    int controlRecords = 0;
    qint64 listTextBytes = 0;
    // The read addresses of the system steps and macros, added to every
    // scene's, and the address table the scenes fill.
    QMultiMap<QString, AddrIntRec> systemReads;
    AddrParaFile addrPara;

    // bCompileOk of this compile.
    bool ok = true;
    // The compile files whose failed write was said: said once each.
    QStringList unwrittenFiles;
    std::atomic_bool* cancelled = nullptr;

    // The text in the interface language.
    QString tr(const char* en, const char* zh) const
    {
        return QString::fromUtf8(english ? en : zh);
    }
    void say(const QString& text, MSG_TYPE kind = MSG_NORMAL) const
    {
        if (message)
            message(text, kind);
    }
    void sayAbout(const QString& text, MSG_TYPE kind, int sceneIndex, QItemGroup* control) const
    {
        if (messageAbout)
            messageAbout(text, kind, sceneIndex, control);
        else
            say(text, kind);
    }
    void fail(const QString& text)
    {
        say(text, MSG_ERROR);
        ok = false;
    }
    bool isCancelled() const { return cancelled && cancelled->load(); }
    // A text in the panel's code page, at most maxBytes when not negative; a
    // character the panel cannot show is a warning naming the site.
    QByteArray panelText(const QString& text, int maxBytes, const PanelText::Site& site) const;
    // The scene of that name (sceneIndexByName); -1 none.
    int sceneIndex(const QString& name) const;
    QDateTime now() const { return fixedTime.isValid() ? fixedTime : QDateTime::currentDateTime(); }
    // Always 36 bytes; zeros, with `compiled` cleared, for an address that
    // has no compiled form.
    QByteArray compileAddress(
        const AddrInfo& addr, int access, int use, bool* compiled = nullptr) const;
    QMultiMap<QString, AddrIntRec> takeReadAddresses() const
    {
        return addresses ? addresses->takeReadAddresses() : QMultiMap<QString, AddrIntRec>();
    }
    // Writes a compile file; a failed or short write fails the compile with a message.
    bool write(const QString& name, const QByteArray& data, bool rewrite);
    // Fails the compile with the message of a compile file that could not
    // be written: the file as the system names it and, when known, why.
    void failWrite(const QString& name, const FileWrite::Failure& why = {});
};
