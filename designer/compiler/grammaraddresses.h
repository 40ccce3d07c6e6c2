#pragma once

#include "compiler/compilecontext.h"
#include "plc/addresscontext.h"
#include "plc/addrgrammar.h"

class ProjectCompiler;

// Addresses compiled through the address grammar of the project's
// connections. The PLC read addresses entered since the last take collect
// here until the compile takes them for the system steps or a scene.
class GrammarAddressSource : public CompiledAddressSource
{
public:
    explicit GrammarAddressSource(AddressContext context);
    QByteArray compile(const AddrInfo& addr, int access, int use) override;
    QMultiMap<QString, AddrIntRec> takeReadAddresses() override;

    // The project's connections, register range and LW number base as the
    // compile's records give them; safe in the compile thread.
    static AddressContext contextOf(const CompileContext& ctx);

private:
    AddressContext m_context;
    CompiledPlcAddrs m_reads;
};

// The address library's read blocks and area letters of a connection.
AddrParaFile::Sorter libraryBlockSorter();
AddrParaFile::Letter libraryAreaLetter();

// While it lives, addresses of the context go through the grammar unless
// the caller chose a source, and the address table gets the library's read
// blocks unless it has its own. A scene compiled by itself, outside a whole
// compile, thus writes what the whole compile writes.
class GrammarAddressScope
{
public:
    explicit GrammarAddressScope(CompileContext& ctx);
    ~GrammarAddressScope();
    GrammarAddressScope(const GrammarAddressScope&) = delete;
    GrammarAddressScope& operator=(const GrammarAddressScope&) = delete;

private:
    CompileContext& m_ctx;
    GrammarAddressSource m_source;
    CompiledAddressSource* m_previous;
};

// For the length of one compile: the scope above, and the library's read
// blocks for the address table the compiler starts.
class GrammarCompileScope
{
public:
    GrammarCompileScope(CompileContext& ctx, ProjectCompiler& compiler);

private:
    GrammarAddressScope m_addresses;
};
