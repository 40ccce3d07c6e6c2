/*
 * Compiles PLC addresses through the address grammar and supplies the default address source,
 * block sorter and area letter of a compile. GrammarAddressSource gathers read addresses in
 * m_reads over its compile calls until takeReadAddresses empties it. The scope classes plug these
 * defaults into a context or compiler, filling only what is still unset.
 */
#include "compiler/grammaraddresses.h"

#include "compiler/projectcompiler.h"
#include "plc/addrinfo.h"
#include "plc/addrlibrary.h"
#include "plc/protocolinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

GrammarAddressSource::GrammarAddressSource(AddressContext context)
    : m_context(std::move(context))
{
}

QByteArray GrammarAddressSource::compile(const AddrInfo& addr, int access, int use)
{
    // The grammar call gets a copy, so the caller's address stays as it was.
    AddrInfo copy = addr;
    CompiledAddr out;
    AddrCompileUse how;
    how.nUser = access;
    how.nUseKind = use;
    // A PLC address whose connection is gone has no compiled form: the
    // caller hears of it by the empty result and names the address.
    if (!addrTextToInternal(m_context, copy, out, how, &m_reads))
        return QByteArray();
    return out.toBytes();
}

QMultiMap<QString, AddrIntRec> GrammarAddressSource::takeReadAddresses()
{
    // Swapping with an empty map hands over the addresses and clears m_reads in one step, so the
    // next collection starts empty.
    QMultiMap<QString, AddrIntRec> taken;
    taken.swap(m_reads);
    return taken;
}

AddressContext GrammarAddressSource::contextOf(const CompileContext& ctx)
{
    AddressContext context;
    if (ctx.settings)
        context.ports = ctx.settings->vLinkPorts;
    // A negative range would turn into a huge unsigned number, so it becomes 0.
    context.addrRange = ctx.model.addrRange > 0 ? quint32(ctx.model.addrRange) : 0;
    context.lwHex = ctx.sys && ctx.sys->bLwHex != 0;
    return context;
}

AddrParaFile::Sorter libraryBlockSorter()
{
    return [](const ProtocolInfo& protocol, const std::vector<AddrIntRec>& addresses) {
        std::vector<AddrIntRec> blocks;
        const AddrLibrary* library = AddrLibrary::forMaker(protocol.sMaker);
        // A connection whose library is missing contributes no blocks.
        if (library && library->sortOutAddrList)
            library->sortOutAddrList(
                plcAddrKey(protocol), addresses, &blocks, protocol.nMaxRwLen, false);
        return blocks;
    };
}

AddrParaFile::Letter libraryAreaLetter()
{
    return [](const ProtocolInfo& protocol, int areaIndex) {
        return addrAreaLetter(AddrInfo(), protocol, areaIndex);
    };
}

GrammarAddressScope::GrammarAddressScope(CompileContext& ctx)
    : m_ctx(ctx)
    , m_source(GrammarAddressSource::contextOf(ctx))
    , m_previous(ctx.addresses)
{
    if (!m_ctx.addresses)
        m_ctx.addresses = &m_source;
    // The destructor puts back only the address source; a sorter or letter set here stays in the
    // context.
    if (!m_ctx.addrPara.sorter)
        m_ctx.addrPara.sorter = libraryBlockSorter();
    if (!m_ctx.addrPara.letter)
        m_ctx.addrPara.letter = libraryAreaLetter();
}

GrammarAddressScope::~GrammarAddressScope()
{
    // Only undoes its own choice: a source that another scope put in place
    // is that scope's to remove.
    if (m_ctx.addresses == &m_source)
        m_ctx.addresses = m_previous;
}

// m_addresses is built first, so the context has its defaults before the compiler's are filled in.
GrammarCompileScope::GrammarCompileScope(CompileContext& ctx, ProjectCompiler& compiler)
    : m_addresses(ctx)
{
    if (!compiler.addrSorter)
        compiler.addrSorter = libraryBlockSorter();
    if (!compiler.addrLetter)
        compiler.addrLetter = libraryAreaLetter();
}
