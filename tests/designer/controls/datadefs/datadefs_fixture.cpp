/*
 * Gives the definition dialogs a project without a main window. The constructor ties the project
 * to the fixture's own parameters and installs an address provider and a box handler, which the
 * destructor takes out again. Both hooks are shared by the whole program and the box handler
 * points to the fixture, so only one fixture should live at a time.
 */
#include "datadefs_fixture.h"

#include "base/projectstream.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "plc/addresscontext.h"

#include <QDataStream>
#include <QIODevice>

DefinitionFixture::DefinitionFixture()
{
    bEnglishUi = 1;
    project.system = &system;
    project.languageNames = { QStringLiteral("English") };
    project.sceneNames = { QStringLiteral("Main"), QStringLiteral("Alarms") };
    project.model.collectMaxsize = 65535;
    project.model.collectMaxlength = 32;
    project.model.collectMen = 0x80000;
    AddressContext::setProvider([] {
        AddressContext c;
        c.addrRange = 65535;
        return c;
    });
    // Reads answer at the time of each box, so a test can change the reply between two steps.
    Prompter::setBoxHandler([this](const PromptRequest& r) {
        boxes << r.text;
        return answer;
    });
}

DefinitionFixture::~DefinitionFixture()
{
    Prompter::reset();
    AddressContext::setProvider(nullptr);
}

// Equal bytes before and after a step show that it left the stored parameters alone.
QByteArray DefinitionFixture::bytes() const
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    ProjectStream::prepare(s);
    writeSystemParameters(s, &system);
    return out;
}

void DefinitionFixture::useWideAreaProtocols()
{
    AddressContext::setProvider([] {
        AddressContext c;
        c.addrRange = 65535;
        const auto port
            = [](const char* name, const char* protocol, const char* maker, const char* model) {
                  LinkPort p;
                  p.sLinkName = QLatin1String(name);
                  ProtocolInfo i;
                  i.sName = QLatin1String(protocol);
                  i.sMaker = QLatin1String(maker);
                  i.sModel = QLatin1String(model);
                  p.vProtocols = { i };
                  return p;
              };
        c.ports = { port("COM1", "S7", "SIEMENS", "Siemens_S7_200"),
            port("COM2", "MX", "PANKONG", "MX_Series") };
        return c;
    });
}

AddrInfo DefinitionFixture::wideAddress(const QString& connection, const QString& area)
{
    AddrInfo a;
    // The source follows the order of the ports in useWideAreaProtocols(), 1 for S7 and 2 for
    // others; "S7" with "VD" gives the text "[S7]VD100".
    a.nSource = connection == QLatin1String("S7") ? 1 : 2;
    a.bWord = 1;
    a.sConnection = connection;
    a.sArea = area;
    a.sNumber = QStringLiteral("100");
    a.sText = QStringLiteral("[%1]%2").arg(connection, area) + a.sNumber;
    return a;
}
