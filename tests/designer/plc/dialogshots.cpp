// Saves pictures of the address dialogs into the folder given as argument.
#include "../shared/stagedprogram.h"
#include "app/startup.h"
#include "editor/findaddrdlg.h"
#include "plc/addressinputdialog.h"
#include "plc/addrinfo.h"
#include "plc/displayaddressuse.h"
#include "plc/protocoldlg.h"
#include "plc/serialdrivercatalogue.h"
#include "plc_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTranslator>

namespace {

// Renders the live widget: it is shown, its events are run, and grab() draws it into a pixmap that
// save() writes in the format of the path's extension. The folder must exist, since save() creates
// none.
void shoot(QWidget& w, const QString& path)
{
    w.show();
    // One pass may post further events, such as a layout change that asks for a repaint, so
    // several run before the grab.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    w.grab().save(path);
    w.hide();
}

} // namespace

int main(int argc, char** argv)
{
    useStagedProgramFolder();
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    const AddressContext context = twoPortContext();
    // The address entry dialogs below get no context argument, so the provider is set before the
    // first is built. The lambda holds its own copy of the context.
    AddressContext::setProvider([context] { return context; });
    // The English interface's catalogue, as the designer installs it.
    QTranslator translator;
    // English runs first, then Chinese: 1 gives the suffix en, 0 gives zh. Flag and translator
    // change before the round's dialogs are built, so texts set in their constructors come out in
    // that language.
    for (int english = 1; english >= 0; --english) {
        bEnglishUi = quint8(english);
        if (english && translator.load(QStringLiteral(":/language/images/language/En.qm")))
            QCoreApplication::installTranslator(&translator);
        else
            QCoreApplication::removeTranslator(&translator);
        const QString suffix = english ? QStringLiteral("en") : QStringLiteral("zh");
        AddrInfo target;
        AddressInputDialog internal(&target, QStringLiteral("LW100"), 1);
        shoot(internal, out.filePath("address_entry_internal_" + suffix + ".png"));
        AddressInputDialog plc(&target, QStringLiteral("[P1]D100"), 1);
        shoot(plc, out.filePath("address_entry_plc_" + suffix + ".png"));
        // Static, so the catalogue loads once for both rounds and the pointer in project stays
        // valid.
        static const SerialDriverCatalogue catalogue = loadSerialDriverCatalogue();
        ProtocolDlg::Project project;
        project.catalogue = &catalogue;
        project.ports = context.ports;
        project.portIndex = 0;
        ProtocolDlg protocol(ProtocolInfo(), -1, 1, project);
        shoot(protocol, out.filePath("protocol_" + suffix + ".png"));
        ProtocolDlg dwin(ProtocolInfo(), -1, 1, project);
        dwin.makerCombo()->setCurrentIndex(dwin.makerCombo()->findText("DWIN(迪文)"));
        shoot(dwin, out.filePath("protocol_dwin_" + suffix + ".png"));
        FindAddrDlg find;
        shoot(find, out.filePath("find_" + suffix + ".png"));

        // The records built in collect point at these three, and its lambda captures nothing;
        // static storage allows both.
        static AddrInfo a1, a2, a3;
        a1.sText = "LW10";
        a1.sArea = "LW";
        a2.sText = "[FX]D100";
        a2.sArea = "D";
        a3.sText = "LB3";
        a3.sArea = "LB";
        AddressUseSource source;
        source.collect = [] {
            AddrUseRecord system;
            system.vUses = { { &a1, "Clock write control address", 1, 0 },
                { &a2, "Data sampling: control sampling addr", 1, 0 },
                { &a3, "HMI state - current screen number addr", 0, 0 } };
            return AddrUseList { system };
        };
        source.sceneNames = [] { return QStringList { "Main" }; };
        DisplayAddressUse table(source);
        shoot(table, out.filePath("address_table_" + suffix + ".png"));
    }
    AddressContext::setProvider({});
    return 0;
}
