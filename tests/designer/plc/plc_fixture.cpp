/*
 * Builds the project that the address tests and tools share: two ports with two protocols each,
 * their drivers looked up in the shipped catalogue.
 */
#include "plc_fixture.h"

#include "plc/serialdrivercatalogue.h"

ProtocolInfo catalogueProtocol(
    const QString& name, const QString& maker, const QString& model, int station)
{
    static const SerialDriverCatalogue catalogue = loadSerialDriverCatalogue();
    ProtocolInfo p;
    p.sName = name;
    p.sMaker = maker;
    p.sModel = model;
    p.nStation = station;
    // An unknown maker or model gives null, and the protocol then keeps a default driver.
    if (const SerialDriverInfo* d = catalogue.findDriver(maker, model))
        p.driver = *d;
    return p;
}

AddressContext twoPortContext()
{
    AddressContext c;
    LinkPort com1;
    com1.sLinkName = "COM1";
    com1.nLinkNumber = 0;
    // FX here and P1 below share one model, so name, port and station tell them apart.
    com1.vProtocols = { catalogueProtocol("FX", "MITSUBISHI", "Mitsubishi_Fx3U", 1),
        catalogueProtocol("LX", "ZOVAV", "Zovav_LX3V", 2) };
    LinkPort com2;
    com2.sLinkName = "COM2";
    com2.nLinkNumber = 1;
    com2.nComPort = 1;
    com2.vProtocols = { catalogueProtocol("Sie", "SIEMENS", "Siemens_S7_200", 3),
        catalogueProtocol("P1", "MITSUBISHI", "Mitsubishi_Fx3U", 4) };
    c.ports = { com1, com2 };
    c.addrRange = 65535;
    return c;
}
