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

QByteArray DefinitionFixture::bytes() const
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    ProjectStream::prepare(s);
    writeSystemParameters(s, &system);
    return out;
}
