#include "app/mainwindow.h"
#include "editor/multicopy.h"
#include "plc/addresscontext.h"
#include "plc/multicopy.h"
#include "project/projectsettings.h"

// The address checks, the compile of addresses and the entry dialog read the
// open project through this context.
void MainWindow::installAddressContext()
{
    AddressContext::setProvider([this] {
        AddressContext context;
        if (m_session->settings()) {
            context.ports = m_session->settings()->vLinkPorts;
            const qint32 range = m_session->catalogues()
                                     .panelModelInfos.value(m_session->settings()->sPanelModel)
                                     .addrRange;
            context.addrRange = range > 0 ? quint32(range) : 0;
        }
        context.lwHex = m_session->systemParameters() && m_session->systemParameters()->bLwHex != 0;
        return context;
    });
    // Multiple copy advances each copy's addresses through the address folder;
    // an address field left empty stays empty.
    MultiCopy::addressAdvance() = [](const AddrInfo& source, int step, int count) {
        if (source.sText.isEmpty())
            return QList<AddrInfo>(count, source);
        return multiCopyAddrInfos(AddressContext::current(), source, step, count);
    };
    MultiCopy::addressReach() = [](const AddrInfo& source, int step, int count) {
        return multiCopyReach(AddressContext::current(), source, step, count);
    };
}
