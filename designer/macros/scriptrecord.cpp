/*
 * Streams macro scripts and their variables, and maps data type codes to C types and word counts.
 * The stream carries no field tags, so writer and reader must keep the same order, and changing it
 * makes stored data unreadable. The readers return nothing; a failure shows in the QDataStream
 * status, which callers must check.
 */
#include "macros/scriptrecord.h"

#include <QRegularExpression>

void MacroVariable::writeTo(QDataStream& out) const
{
    out << addr << dataType << rwProperty << name << count;
}

void MacroVariable::readFrom(QDataStream& in)
{
    // Starts from a default address, so nothing of this object's earlier address remains.
    addr = AddrInfo();
    in >> addr >> dataType >> rwProperty >> name >> count;
}

namespace MacroDataType {

const char* cType(int dataType)
{
    static const char* const kTypes[kCount] = { "char", "short", "unsigned short", "int",
        "unsigned int", "unsigned short", "unsigned int", "float" };
    return dataType >= 0 && dataType < kCount ? kTypes[dataType] : "int";
}

int words(int dataType)
{
    // These codes are the int, unsigned int and float entries of kTypes, 32 bits wide and so two
    // 16-bit words.
    return (dataType == 3 || dataType == 4 || dataType == 6 || dataType == 7) ? 2 : 1;
}

} // namespace MacroDataType

void ScriptRecord::setCompiled(bool compiled)
{
    m_compiled = compiled;
    // Bytes of an earlier compile must not outlive the flag. Setting the flag does not fill them.
    if (!compiled)
        m_compiledBytes = QByteArray();
}

bool ScriptRecord::addVariable(const MacroVariable& variable)
{
    for (const MacroVariable& v : qAsConst(m_variables)) {
        if (v.name == variable.name)
            return false;
    }
    m_variables.append(variable);
    return true;
}

void ScriptRecord::writeTo(QDataStream& out) const
{
    out << m_text << qint32(functionNames.size());
    for (const QString& f : functionNames)
        out << f;
    out << m_compiled << name << isMacro << m_compiledBytes << qint32(m_variables.size());
    for (const MacroVariable& v : m_variables)
        v.writeTo(out);
}

void ScriptRecord::readFrom(QDataStream& in)
{
    in >> m_text;
    functionNames.clear();
    // Written as qint32 but read unsigned, so a negative count such as -1 becomes 4294967295 and
    // fails the limit.
    quint32 names = 0;
    in >> names;
    if (names > quint32(kMaxStoredFunctionNames)) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    for (quint32 i = 0; i < names && !in.atEnd(); ++i) {
        QString f;
        in >> f;
        functionNames.append(f);
    }
    in >> m_compiled >> name >> isMacro >> m_compiledBytes;
    qint32 count = 0;
    in >> count;
    m_variables.clear();
    // A failed read makes the count meaningless, so the status is tested before the list is sized.
    if (in.status() != QDataStream::Ok)
        return;
    if (count < 0 || count > kMaxStoredVariables) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    m_variables.resize(count);
    for (MacroVariable& v : m_variables)
        v.readFrom(in);
    // A failure partway drops all variables rather than keep a half-read list; the text and
    // function names read earlier stay.
    if (in.status() != QDataStream::Ok)
        m_variables.clear();
}

bool ScriptRecord::operator==(const ScriptRecord& other) const
{
    return name == other.name && isMacro == other.isMacro && functionNames == other.functionNames
        && m_text == other.m_text && m_variables == other.m_variables
        && m_compiledBytes == other.m_compiledBytes && m_compiled == other.m_compiled;
}

QString ScriptRecord::macroSkeleton()
{
    return QStringLiteral(
        "/*********************Please don't delete******************************/\r\n"
        "#include \"macro.h\"\r\n"
        "#include \"include\\macrolib.h\"\r\n"
        "#include \"include\\glib.h\"\r\n"
        "\r\n"
        "void Macro_Entry( )\r\n"
        "{\r\n"
        "// TO DO\r\n"
        "}\r\n");
}

bool ScriptRecord::isValidName(const QString& name)
{
    // The whole name must match: one letter or underscore, then up to 20 more characters, 21 in
    // all. "_a1" passes, while "1a" and an empty name fail.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z_][A-Za-z0-9_]{0,20}")));
    return pattern.match(name).hasMatch();
}
