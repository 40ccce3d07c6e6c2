#pragma once

#include "plc/addresscontext.h"

// A protocol of the shipped driver catalogue.
ProtocolInfo catalogueProtocol(
    const QString& name, const QString& maker, const QString& model, int station);

// A project with two ports:
//   COM1 (connection number 0): "FX" MITSUBISHI Mitsubishi_Fx3U station 1,
//                               "LX" ZOVAV Zovav_LX3V station 2
//   COM2 (connection number 1): "Sie" SIEMENS Siemens_S7_200 station 3,
//                               "P1" MITSUBISHI Mitsubishi_Fx3U station 4
// Internal registers up to 65535, LW decimal.
AddressContext twoPortContext();
