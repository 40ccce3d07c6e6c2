#pragma once

#include "macros/macrovariable.h"

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QStringList>
#include <QVector>

// One macro or function library of the project. A plain value; the project
// keeps them in one ordered list whose order is the compiled position.
class ScriptRecord
{
public:
    // Most variables a macro may hold, and the longest name.
    static constexpr int kMaxVariables = 25;
    static constexpr int kMaxNameLength = 21;
    // The macros and function libraries the panel runs, in list order; a
    // project file keeps more.
    static constexpr int kMaxPanelScripts = 100;
    // Bounds of a record read from a file (far above anything the editor
    // makes, low enough that a damaged count cannot exhaust memory).
    static constexpr int kMaxStoredVariables = 4096;
    static constexpr int kMaxStoredFunctionNames = 65536;

    ScriptRecord() = default;

    QString name;
    bool isMacro = true;
    QStringList functionNames;

    QString text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }
    bool isCompiled() const { return m_compiled; }
    // False also empties the compiled bytes.
    void setCompiled(bool compiled);
    QByteArray bytes() const { return m_compiledBytes; }
    void setBytes(const QByteArray& bytes) { m_compiledBytes = bytes; }
    QVector<MacroVariable> variables() const { return m_variables; }
    const QVector<MacroVariable>& variableList() const { return m_variables; }
    // The variables in place, for the project-wide address rewrites.
    QVector<MacroVariable>& variableRecords() { return m_variables; }
    void setVariables(const QVector<MacroVariable>& variables) { m_variables = variables; }
    // Appends unless a variable of the same name (case significant) exists.
    bool addVariable(const MacroVariable& variable);

    void writeTo(QDataStream& out) const;
    // Reads what writeTo wrote; a short or damaged stream leaves the stream
    // status set and the missing items empty.
    void readFrom(QDataStream& in);

    bool operator==(const ScriptRecord& other) const;
    bool operator!=(const ScriptRecord& other) const { return !(*this == other); }

    // The text every new macro starts with.
    static QString macroSkeleton();
    // A letter or underscore followed by at most 20 letters, digits or
    // underscores: the only names that become file names.
    static bool isValidName(const QString& name);

private:
    QString m_text;
    QVector<MacroVariable> m_variables;
    QByteArray m_compiledBytes;
    bool m_compiled = false;
};
