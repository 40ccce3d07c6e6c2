// Macro variable names: a name the variable dialog takes builds through the
// ARM tool chain, and each name the build's own headers give is refused by
// the dialog, saying so. Each variable is a macro of the generated header,
// which the macro includes before the panel's library headers.
#include "base/apppaths.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "macros/funclibrary.h"
#include "macros/macrobuilder.h"
#include "macros/macrobuildfiles.h"
#include "macros/scriptrecord.h"
#include "macros/varsettingwidget.h"
#include "project/panelmodelinfo.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// macroEntry and macroEntryStr hold one address twice, as a number and as hex text without the 0x
// prefix, so they must be changed together.
PanelModelInfo model()
{
    PanelModelInfo m;
    m.macroRWEntry = 0x30100000;
    m.macrogetData = 0x30180000;
    m.macroEntry = 0x30200000;
    m.macroEntryStr = "30200000";
    m.script = "script";
    m.guilib = "libpkit_arm.a";
    m.guilibT = "libpkit_arm_t.a";
    m.macroLB = "0x30000000";
    m.macroLW = "0x30001000";
    m.macroRWI = "0x30003000";
    return m;
}

// Gives an empty array when the file cannot be opened.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The name typed into the variable dialog key by key and confirmed: the
// text that refused it, empty when the dialog took it.
QString dialogRefusal(const QString& name)
{
    QStringList said;
    // Collects the text of each prompt and answers Ok at once, so no box waits for a user. The
    // handler holds a reference to the local said and must be removed before this function
    // returns.
    Prompter::setBoxHandler([&said](const PromptRequest& r) {
        said << r.text;
        return QMessageBox::Ok;
    });
    varSettingWidget d(nullptr, false, [](const QString&, int, AddrInfo&) { return QString(); });
    d.loadVariables({}, MacroVariable());
    // Any text left by loadVariables would be joined to the typed keys and spoil the comparison
    // below.
    d.nameEdit->clear();
    QTest::keyClicks(d.nameEdit, name);
    // The field may drop keys it does not permit. OK is then not pressed, since the dialog would
    // be judging a different name; the text that did get in is reported instead.
    if (d.nameEdit->text() != name)
        said << QStringLiteral("typed as ") + d.nameEdit->text();
    else
        QTest::mouseClick(d.okButton, Qt::LeftButton);
    Prompter::reset();
    // Catches a refusal without a message. A dialog's result is Rejected until it is accepted, so
    // an empty return means that OK really went through.
    if (said.isEmpty() && d.result() != QDialog::Accepted)
        said << QStringLiteral("not accepted");
    return said.join('\n');
}

// Lists each C identifier once, in order of first appearance: "int a, int b" gives int, a, b.
// Keywords are included, so callers have to allow for them.
QStringList identifiers(const QString& text)
{
    QStringList names;
    static const QRegularExpression word(QStringLiteral("\\b[A-Za-z_][A-Za-z0-9_]*\\b"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString name = it.next().captured();
        if (!names.contains(name))
            names << name;
    }
    return names;
}

QSet<QString> libraryNames()
{
    QSet<QString> names;
    for (const auto group : { FuncLibEntry::FunLib, FuncLibEntry::DrawLib }) {
        for (const FuncLibEntry& e : funcLibEntries(group))
            names.insert(QString::fromLatin1(e.name));
    }
    return names;
}

} // namespace

// Both directions are tested through dialogRefusal(): names that must be refused, and names that
// are taken and must then compile. The two building tests share m_work but use separate folders in
// it.
class TestVariableNames : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // namesTheDialogTakesBuild() compares a refusal word for word with an English sentence, so
        // the interface language is fixed first.
        bEnglishUi = 1;
        QVERIFY(m_work.isValid());
    }
    // Qt Test runs this after each test function, including one that failed, so no prompt handler
    // carries over into the next.
    void cleanup() { Prompter::reset(); }

    // Every name the build's own headers give (the shipped library headers,
    // the generated header's fixed lines, the skeleton's entry) is refused
    // by the dialog, the message naming it.
    void headerNamesAreRefused()
    {
        // An empty record adds no variables of its own, which leaves only the header's fixed
        // lines.
        QString headers = MacroBuildFiles::header(ScriptRecord(), model());
        const QDir include(QDir(AppPaths::scriptKitDir()).filePath("include"));
        const QStringList files = include.entryList({ "*.h" }, QDir::Files);
        QVERIFY(files.contains("macrolib.h") && files.contains("glib.h"));
        for (const QString& file : files)
            headers += QString::fromUtf8(bytesOf(include.filePath(file)));
        // Comments go first, because a word before a parenthesis in prose would otherwise count as
        // a function name. The lazy match ends at the nearest comment close, so code between two
        // comments survives.
        headers.remove(QRegularExpression(
            QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
        QStringList names { "Macro_Entry" };
        // Group 1 takes the name after a define, group 2 a word followed by an opening
        // parenthesis. A define of COLOR_RED lands in group 1, a prototype starting Fill_Circle(
        // in group 2.
        static const QRegularExpression defined(
            QStringLiteral("#\\s*define\\s+([A-Za-z_]\\w*)|([A-Za-z_]\\w*)\\s*\\("));
        // Type words can also stand before a parenthesis, where group 2 would pick them up.
        const QSet<QString> types { "volatile", "unsigned", "char", "short", "int", "void" };
        for (auto it = defined.globalMatch(headers); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString name = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
            if (!names.contains(name) && !types.contains(name))
                names << name;
        }
        // Guards against an empty pass: if the headers were not read or the pattern stopped
        // matching, the loop below would have little to check and still succeed.
        QVERIFY(names.contains("SETBIT") && names.contains("COLOR_RED")
            && names.contains("LocalBit") && names.contains("Fill_Circle"));
        QStringList taken;
        for (const QString& name : std::as_const(names)) {
            if (!ScriptRecord::isValidName(name))
                continue;
            const QString said = dialogRefusal(name);
            // A refusal counts only if its text contains the name. An empty text means the dialog
            // took it, and a shortened "typed as" text cannot contain the full name, so both are
            // listed as failures.
            if (!said.contains(name))
                taken << name + ": " + (said.isEmpty() ? QStringLiteral("taken") : said);
        }
        QVERIFY2(taken.isEmpty(), qPrintable(taken.join('\n')));
    }

    // The names of the function library's own texts (its prototypes, help
    // and examples) and every one-letter name: each the dialog takes builds
    // as a variable the macro writes; each it refuses is a C keyword, a name
    // of the library or a single character (the field's pattern takes 2 to
    // 21, and OK says so).
    void namesTheDialogTakesBuild()
    {
        if (!MacroBuilder::missingTools().isEmpty()
            || !QFile::exists(QDir(AppPaths::scriptKitDir()).filePath("lib/libpkit_arm.a")))
            QSKIP("ARM tool chain or macro kit missing (scripts/install-deps)");
        QStringList candidates;
        for (const auto group : { FuncLibEntry::FunLib, FuncLibEntry::DrawLib }) {
            for (const FuncLibEntry& e : funcLibEntries(group)) {
                for (const char* text : { e.prototype, e.tooltip, e.example })
                    candidates += identifiers(QString::fromLatin1(text));
            }
        }
        for (char c = 'a'; c <= 'z'; ++c)
            candidates << QString(QChar(c)) << QString(QChar(c)).toUpper();
        candidates << "_";
        // identifiers() removes repeats only within one text, while many texts share words such as
        // int.
        candidates.removeDuplicates();
        const QSet<QString> library = libraryNames();
        const QSet<QString> keywords { "char", "short", "int", "long", "float", "double", "void",
            "unsigned", "signed", "const", "sizeof", "return", "if", "else", "for", "while", "do" };
        const QString rule = QStringLiteral(
            "A variable name is 2 to 21 characters: a letter or _, then letters, digits or _");
        QStringList taken, wrongly;
        for (const QString& name : std::as_const(candidates)) {
            // isValidName accepts a single letter, so the one-character candidates do reach the
            // dialog, whose own rule is stricter.
            if (!ScriptRecord::isValidName(name))
                continue;
            const QString said = dialogRefusal(name);
            // Three outcomes: one character must be refused with exactly the rule text, a name
            // taken without a message goes on to the build, and any other refusal must be
            // explained by the library, a keyword or the COLOR_ prefix.
            if (name.size() == 1) {
                if (said != rule)
                    wrongly << name + ": " + (said.isEmpty() ? QStringLiteral("taken") : said);
            } else if (said.isEmpty()) {
                taken << name;
            } else if (!library.contains(name) && !keywords.contains(name)
                && !name.startsWith("COLOR_")) {
                wrongly << name + ": " + said;
            }
        }
        QVERIFY2(wrongly.isEmpty(), qPrintable(wrongly.join('\n')));
        // Ordinary parameter names that must be among those taken; without this, a dialog that
        // refused too much could leave little to build.
        for (const char* name : { "result", "source", "num", "dest", "color", "bit_pos", "x1" })
            QVERIFY2(taken.contains(name), name);
        MacroBuilder::Options options;
        options.kitDir = AppPaths::scriptKitDir();
        options.scriptDir = m_work.filePath("script");
        options.makeTimeoutMs = 120000;
        MacroBuilder builder(model(), options);
        QStringList failed;
        // At most 25 variables to a macro.
        for (int from = 0; from < taken.size(); from += ScriptRecord::kMaxVariables) {
            const QStringList names = taken.mid(from, ScriptRecord::kMaxVariables);
            QVector<MacroVariable> variables;
            QString body;
            for (int i = 0; i < names.size(); ++i) {
                MacroVariable v;
                v.name = names.at(i);
                // Cycles through the data types, so a full macro mixes them, and each variable
                // gets the default address for its width.
                v.dataType = i % MacroDataType::kCount;
                v.addr.setDefault(MacroDataType::isWord(v.dataType));
                variables << v;
                body += "    " + names.at(i) + " = " + QString::number(i + 1) + ";\r\n";
            }
            ScriptRecord r;
            r.name = QStringLiteral("names%1").arg(from);
            // replace() changes nothing if the marker is absent, so this text must match the
            // skeleton's, line end included. Otherwise the macros would build without assigning to
            // any of the names.
            r.setText(ScriptRecord::macroSkeleton().replace("// TO DO\r\n", body));
            r.setVariables(variables);
            const MacroBuilder::TrialResult built = builder.buildTrial(r);
            // Failures are gathered rather than stopping at the first, so one run shows every
            // group that does not compile along with its error text.
            if (!built.compiled)
                failed << names.join(' ') + ":\n" + built.errorText;
        }
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join('\n')));
        // Rounds the division up: 60 names at 25 to a macro give (60 + 24) / 25 = 3.
        qInfo("%d names built in %d macros", int(taken.size()),
            int((taken.size() + ScriptRecord::kMaxVariables - 1) / ScriptRecord::kMaxVariables));
    }

    // What the editor's library menu inserts for each function, in a new
    // macro's body as the menu puts it there: each builds.
    void libraryExamplesBuild()
    {
        if (!MacroBuilder::missingTools().isEmpty()
            || !QFile::exists(QDir(AppPaths::scriptKitDir()).filePath("lib/libpkit_arm.a")))
            QSKIP("ARM tool chain or macro kit missing (scripts/install-deps)");
        MacroBuilder::Options options;
        options.kitDir = AppPaths::scriptKitDir();
        options.scriptDir = m_work.filePath("examples");
        options.makeTimeoutMs = 120000;
        MacroBuilder builder(model(), options);
        QStringList failed;
        int built = 0;
        for (const auto group : { FuncLibEntry::FunLib, FuncLibEntry::DrawLib }) {
            for (const FuncLibEntry& e : funcLibEntries(group)) {
                ScriptRecord r;
                r.name = QStringLiteral("ex_") + QString::fromLatin1(e.name);
                // The example becomes the whole body in place of the marker line, so it has to
                // compile without any variables declared for it.
                r.setText(ScriptRecord::macroSkeleton().replace(
                    "// TO DO\r\n", "    " + QString::fromLatin1(e.example) + "\r\n"));
                const MacroBuilder::TrialResult result = builder.buildTrial(r);
                // Counts attempts, not successes; the check after the loops uses it to notice a
                // function table that has become too short.
                ++built;
                if (!result.compiled)
                    failed << QString::fromLatin1(e.name) + ":\n" + result.errorText;
            }
        }
        QVERIFY(built >= 36);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join('\n')));
    }

private:
    // The folder and the build output in it are deleted when the test object is destroyed.
    QTemporaryDir m_work;
};

// The dialog is a widget and needs a full application object, which the guiless main does not
// create.
QTEST_MAIN(TestVariableNames)
#include "tst_variablenames.moc"
