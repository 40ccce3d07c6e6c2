#!/usr/bin/env python3
"""Writes the serial driver catalogue under serial/: one folder per PLC maker
with one driver file per model, and the maker display-name file. Run it after
changing the tables; the outputs are committed."""

import os
import shutil

# Register area sets: (name, radix, range, kinds) with kinds a subset of "bwd"
# (bit, word, double word).
AREAS = {
    "FX": [("X", "O", "0-377", "b"), ("Y", "O", "0-377", "b"), ("M", "D", "0-7679", "b"),
           ("S", "D", "0-4095", "b"), ("TS", "D", "0-511", "b"), ("CS", "D", "0-255", "b"),
           ("TN", "D", "0-511", "w"), ("CN", "D", "0-199", "w"), ("CN32", "D", "200-255", "d"),
           ("D", "D", "0-7999", "wd")],
    "FX5U": [("X", "O", "0-1777", "b"), ("Y", "O", "0-1777", "b"), ("M", "D", "0-32767", "b"),
             ("B", "H", "0-7FFF", "b"), ("D", "D", "0-7999", "wd"), ("W", "H", "0-1FFF", "wd"),
             ("SD", "D", "0-11999", "w")],
    "Q": [("X", "H", "0-1FFF", "b"), ("Y", "H", "0-1FFF", "b"), ("M", "D", "0-8191", "b"),
          ("L", "D", "0-8191", "b"), ("B", "H", "0-1FFF", "b"), ("D", "D", "0-12287", "wd"),
          ("W", "H", "0-1FFF", "wd"), ("R", "D", "0-32767", "wd")],
    "MODBUS": [("0X", "D", "1-65535", "b"), ("1X", "D", "1-65535", "b"),
               ("3X", "D", "1-65535", "wd"), ("4X", "D", "1-65535", "wd"),
               ("4X_Bit", "D", "1.00-65535.15", "b")],
    "S7": [("I", "D", "0.0-15.7", "b"), ("Q", "D", "0.0-15.7", "b"), ("M", "D", "0.0-31.7", "b"),
           ("V", "D", "0.0-10239.7", "b"), ("VW", "D", "0-10238", "w"), ("VD", "D", "0-10236", "d"),
           ("T", "D", "0-255", "w"), ("C", "D", "0-255", "w"), ("AIW", "D", "0-62", "w"),
           ("AQW", "D", "0-62", "w")],
    "OMRON": [("CIO", "D", "0-6143", "wd"), ("W", "D", "0-511", "wd"), ("H", "D", "0-511", "wd"),
              ("A", "D", "0-959", "wd"), ("D", "D", "0-32767", "wd"), ("T", "D", "0-4095", "w"),
              ("C", "D", "0-4095", "w"), ("CIO_BIT", "D", "0.00-6143.15", "b"),
              ("W_BIT", "D", "0.00-511.15", "b"), ("H_BIT", "D", "0.00-511.15", "b"),
              ("A_BIT", "D", "0.00-959.15", "b"), ("D_BIT", "D", "0.00-32767.15", "b")],
    "FP": [("X", "H", "0-109F", "b"), ("Y", "H", "0-109F", "b"), ("R", "H", "0-886F", "b"),
           ("L", "H", "0-127F", "b"), ("WX", "D", "0-109", "w"), ("WY", "D", "0-109", "w"),
           ("WR", "D", "0-886", "w"), ("DT", "D", "0-32764", "wd"), ("LD", "D", "0-8447", "wd")],
    "DELTA": [("X", "O", "0-377", "b"), ("Y", "O", "0-377", "b"), ("M", "D", "0-4095", "b"),
              ("S", "D", "0-1023", "b"), ("T", "D", "0-255", "bw"), ("C", "D", "0-199", "bw"),
              ("32CV", "D", "200-255", "d"), ("D", "D", "0-9999", "wd")],
    "XINJIE": [("X", "O", "0-1037", "b"), ("Y", "O", "0-1037", "b"), ("M", "D", "0-8511", "b"),
               ("S", "D", "0-1023", "b"), ("T", "D", "0-639", "bw"), ("C", "D", "0-639", "bw"),
               ("D", "D", "0-8511", "wd"), ("HD", "D", "0-999", "wd"), ("FD", "D", "0-5119", "wd")],
    "VIGOR": [("X", "O", "0-377", "b"), ("Y", "O", "0-377", "b"), ("M", "D", "0-5119", "b"),
              ("S", "D", "0-999", "b"), ("T", "D", "0-255", "bw"), ("C", "D", "0-255", "bw"),
              ("D", "D", "0-8191", "wd")],
    "KEYENCE": [("R", "D", "0-59915", "b"), ("MR", "D", "0-99915", "b"), ("LR", "D", "0-99915", "b"),
                ("CR", "D", "0-7915", "b"), ("DM", "D", "0-65534", "wd"), ("EM", "D", "0-65534", "wd"),
                ("T", "D", "0-3999", "w"), ("C", "D", "0-3999", "w")],
    "LG": [("P", "H", "0-63F", "bw"), ("M", "H", "0-255F", "bw"), ("K", "H", "0-255F", "bw"),
           ("L", "H", "0-255F", "bw"), ("F", "H", "0-255F", "bw"), ("T", "D", "0-255", "bw"),
           ("C", "D", "0-255", "bw"), ("D", "D", "0-9999", "wd")],
    "IEC": [("%IX", "D", "0.0-511.7", "b"), ("%QX", "D", "0.0-511.7", "b"),
            ("%MX", "D", "0.0-8191.7", "b"), ("%MW", "D", "0-16383", "wd"),
            ("%IW", "D", "0-255", "w"), ("%QW", "D", "0-255", "w")],
    "DGUS": [("VP", "H", "0-FFFF", "wd"), ("VP_Bit", "H", "0.0-FFFF.F", "b")],
    # The two models whose grammars the address library itself holds: their
    # area lists, in the library's order, so that each area gets its letter.
    "LX3V": [("X_Bit", "O", "0-377", "b"), ("Y_Bit", "O", "0-377", "b"),
             ("M_Bit", "D", "0-4863", "b"), ("T_Flag", "D", "0-2031", "b"),
             ("C_Flag", "D", "0-2287", "b"), ("S_Bit", "D", "0-21247", "b"),
             ("SM", "D", "8000-9999", "b"), ("X", "O", "0-17", "w"), ("Y", "O", "0-17", "w"),
             ("M", "D", "0-382", "w"), ("T", "D", "0-255", "w"), ("C", "D", "0-199", "w"),
             ("S", "D", "0-62", "w"), ("D", "D", "0-7999", "w"), ("SD", "D", "8000-9479", "w"),
             ("CH", "D", "200-255", "wd")],
    "LX5V": [("X", "O", "0-1777", "b"), ("Y", "O", "0-1777", "b"), ("M", "D", "0-7999", "b"),
             ("T_Flag", "D", "0-511", "b"), ("C_Flag", "D", "0-255", "b"), ("S", "D", "0-4095", "b"),
             ("D_Bit", "D", "0.00-7999.15", "b"), ("R_Bit", "D", "0.00-29999.15", "b"),
             ("SM", "D", "0-4095", "b"), ("SD_Bit", "D", "0.00-4095.15", "b"),
             ("LC_Flag", "D", "0-255", "b"), ("HSC_Flag", "D", "0-15", "b"),
             ("T", "D", "0-511", "w"), ("C", "D", "0-255", "w"), ("D", "D", "0-7999", "w"),
             ("R", "D", "0-29999", "w"), ("SD", "D", "0-4095", "w"), ("LC", "D", "0-255", "wd"),
             ("HSC", "D", "0-15", "wd")],
    # The Xinjie XD grammar's 37 areas, in its order (an area's place is its
    # index in the read blocks): octal numbers in the input areas.
    "XD": [("X", "O", "0-72575", "b"), ("Y", "O", "0-72575", "b"), ("M", "D", "0-74999", "b"),
           ("HM", "D", "0-11999", "b"), ("SM", "D", "0-4999", "b"), ("S", "D", "0-7999", "b"),
           ("HS", "D", "0-999", "b"), ("T", "D", "0-4999", "b"), ("HT", "D", "0-1999", "b"),
           ("ET", "D", "0-39", "b"), ("C", "D", "0-4999", "b"), ("HC", "D", "0-1999", "b"),
           ("HSC", "D", "0-39", "b"), ("SEM", "D", "0-127", "b"),
           ("X_Extension", "O", "10000-11777", "b"), ("X_BD", "O", "20000-20100", "b"),
           ("Y_Extension", "O", "10000-11777", "b"), ("Y_BD", "O", "20000-20100", "b"),
           ("D", "D", "0-69999", "w"), ("HD", "D", "0-24999", "w"), ("SD", "D", "0-4999", "w"),
           ("HSD", "D", "0-1999", "w"), ("ID", "D", "0-30099", "w"), ("QD", "D", "0-30099", "w"),
           ("TD", "D", "0-4999", "w"), ("CD", "D", "0-4999", "w"), ("ETD", "D", "0-39", "w"),
           ("HTD", "D", "0-1999", "w"), ("HCD", "D", "0-1999", "w"), ("HSCD", "D", "0-39", "w"),
           ("FD", "D", "0-8191", "w"), ("SFD", "D", "0-5999", "w"), ("FS", "D", "0-47", "w"),
           ("ID_Extension", "D", "10000-11599", "w"), ("ID_BD", "D", "20000-20099", "w"),
           ("QD_Extension", "D", "10000-11599", "w"), ("QD_BD", "D", "20000-20099", "w")],
    # The models whose grammars the address library holds besides: the areas
    # of each grammar in its order, named as its kind lists spell them.
    "H3U": [("X", "O", "0-377", "b"), ("Y", "O", "0-377", "b"), ("M", "D", "0-7999", "b"),
            ("S", "D", "0-4095", "b"), ("SM", "D", "0-1023", "b"), ("M8000", "D", "8000-8511", "b"),
            ("C_BIT", "D", "0-255", "b"), ("T_BIT", "D", "0-511", "b"), ("C", "D", "0-199", "w"),
            ("T", "D", "0-511", "w"), ("D", "D", "0-7999", "w"), ("R", "D", "0-32767", "w"),
            ("SD", "D", "0-1023", "w"), ("D8000", "D", "8000-8511", "w"),
            ("C_Double", "D", "200-255", "wd")],
    "H2U": [("X", "O", "0-377", "b"), ("Y", "O", "0-377", "b"), ("M", "D", "0-7999", "b"),
            ("T", "D", "0-255", "b"), ("C", "D", "0-255", "b"), ("SM", "D", "8000-9999", "b"),
            ("D_Bit", "D", "0.00-7999.15", "b"), ("S", "D", "0-4095", "b"),
            ("TV", "D", "0-255", "w"), ("CV", "D", "0-199", "w"), ("D", "D", "0-7999", "w"),
            ("CV2", "D", "200-255", "wd"), ("SD", "D", "8000-9999", "w")],
    "H5U": [("X", "O", "0-1777", "b"), ("Y", "O", "0-1777", "b"), ("S", "D", "0-4096", "b"),
            ("M", "D", "0-7999", "b"), ("B", "D", "0-32767", "b"), ("D", "D", "0-7999", "w"),
            ("R", "D", "0-32767", "w")],
    "RPC2000": [("IX", "D", "0.0-511.7", "b"), ("QX", "D", "0.0-511.7", "b"),
                ("MX", "D", "0.0-7816.7", "b"), ("IW", "D", "0-510", "w"), ("QW", "D", "0-510", "w"),
                ("MW", "D", "0-8190", "w")],
    "NONE": [],
}

RS232 = ("RS232", 9600, 7, 1, 2)  # work mode, baud, data bits, stop bits, parity (1 none, 2 even, 3 odd)
RS485_8N1 = ("RS485", 9600, 8, 1, 1)
RS485_8E1 = ("RS485", 19200, 8, 1, 2)
RS232_8N1 = ("RS232", 115200, 8, 1, 1)
RS232_8E1 = ("RS232", 9600, 8, 1, 2)
RS422 = ("RS422", 9600, 7, 1, 2)

# Timing defaults: station, time-out ms, max read/write words, retries, frame interval ms, cycle ms
T_PLC = (0, 1000, 64, 3, 10, 100)
T_MB = (1, 1000, 64, 3, 10, 100)
T_SLOW = (1, 1500, 32, 3, 20, 200)
T_DGUS = (0, 500, 120, 2, 5, 50)
# The makers whose frames hold at most 24 words of a write (the protocol
# dialog's prompt says so): one length serves reads and writes.
T_PANASONIC = (1, 1000, 24, 3, 10, 100)
T_XC = (1, 1000, 24, 3, 10, 100)

# maker: [(model, area set, line, timing, driver name)]
MAKERS = {
    "Custom": [("Custom_Null", "NONE", RS232_8N1, T_PLC, "No protocol"),
               ("Custom_Penetrate", "NONE", RS232_8N1, T_PLC, "Pass-through")],
    "MODBUS": [(m, "MODBUS", RS485_8N1, T_MB, m.replace("_", " "))
               for m in ("Modbus_ASCII", "Modbus_ASCII_Slaver", "Modbus_RTU", "Modbus_RTU_Slaver",
                         "Modbus_Rect", "Modbus_RTULong")],
    "SIEMENS": [("Siemens_S7_200", "S7", ("RS485", 9600, 8, 1, 2), (2, 1000, 64, 3, 10, 100), "S7-200 PPI"),
                ("Siemens_S7_300_MPI", "S7", ("RS485", 187500, 8, 1, 2), (2, 1500, 64, 3, 10, 100), "S7-300 MPI")],
    "PANASONIC": [("PANASONIC_FP", "FP", ("RS232", 9600, 8, 1, 3), T_PANASONIC, "FP series"),
                  ("PANASONIC_FP_MEWTOCOL", "FP", ("RS232", 115200, 8, 1, 3), T_PANASONIC, "FP MEWTOCOL")],
    "MITSUBISHI": [("Mitsubishi_Fx1n", "FX", RS422, T_PLC, "FX1N"),
                   ("Mitsubishi_Fx1s", "FX", RS422, T_PLC, "FX1S"),
                   ("Mitsubishi_Fx2n", "FX", RS422, T_PLC, "FX2N"),
                   ("Mitsubishi_Fx3U", "FX", ("RS422", 9600, 7, 1, 2), T_PLC, "FX3U"),
                   ("Mitsubishi_Fx485BD", "FX", ("RS485", 9600, 7, 1, 2), T_PLC, "FX 485BD"),
                   ("Mitsubishi_Q00J", "Q", ("RS232", 115200, 8, 1, 3), T_PLC, "Q00J CPU port"),
                   ("Mitsubishi_QC24N", "Q", ("RS232", 19200, 8, 1, 3), T_PLC, "QJ71C24N"),
                   ("Mitsubishi_Fx3G", "FX", RS422, T_PLC, "FX3G"),
                   ("Mitsubishi_Fx5U", "FX5U", ("RS485", 115200, 8, 1, 2), T_PLC, "FX5U"),
                   ("Mitsubishi_Q06H", "Q", ("RS232", 115200, 8, 1, 3), T_PLC, "Q06H")],
    "FATEK": [("FATEK_FB", "FX", ("RS232", 9600, 7, 1, 2), (1, 1000, 32, 3, 10, 100), "FBs series")],
    "HOLLYSYS": [("Hollysys_LM_Series", "IEC", RS485_8N1, T_MB, "LM series"),
                 ("Hollysys_LE_Series", "IEC", RS485_8N1, T_MB, "LE series"),
                 ("OMRON_CP1H", "OMRON", ("RS232", 9600, 7, 2, 2), T_PLC, "CP1H"),
                 ("OMRON_CPM", "OMRON", ("RS232", 9600, 7, 2, 2), T_PLC, "CPM")],
    "DELTA": [("DELTA_DVP", "DELTA", ("RS485", 9600, 7, 1, 2), T_MB, "DVP series"),
              ("DELTA_ES", "DELTA", ("RS485", 9600, 7, 1, 2), T_MB, "ES series"),
              ("DELTA_AS", "DELTA", ("RS485", 115200, 8, 1, 1), T_MB, "AS series")],
    "OMRON": [("OMRON_CP1H", "OMRON", ("RS232", 9600, 7, 2, 2), T_PLC, "CP1H Host Link"),
              ("OMRON_CPM", "OMRON", ("RS232", 9600, 7, 2, 2), T_PLC, "CPM Host Link")],
    "VIGOR": [(m, "VIGOR", ("RS232", 19200, 7, 1, 2), T_PLC, m.replace("_", " "))
              for m in ("Vigor_M", "Vigor_VB", "Vigor_VH", "Vigor_VS")],
    "XINJIE": [(m, "XD" if m == "Xinjie_XD" else "XINJIE", ("RS232", 19200, 8, 1, 2),
                T_XC if m.startswith("Xinjie_XC") else T_MB, m.replace("_", " "))
               for m in ("Xinjie_XC", "Xinjie_XCM", "Xinjie_XD", "Xinjie_XL")],
    "FUJI": [("Fuji_NB", "FX", ("RS485", 9600, 8, 1, 3), T_PLC, "NB series")],
    "Haiwell": [("Haiwell_N", "MODBUS", RS485_8N1, T_MB, "N series"),
                ("Haiwell_S", "MODBUS", RS485_8N1, T_MB, "S series")],
    "KEYENCE": [(m, "KEYENCE", ("RS232", 9600, 8, 1, 2), T_PLC, m) for m in ("KV", "KV1000", "KV3000")],
    "LG": [(m, "LG", ("RS232", 38400, 8, 1, 1), T_PLC, m.replace("_", " "))
           for m in ("LG_K10S", "LG_K10S1", "LG_K120S", "LG_K200S", "LG_K300S", "LG_K30S", "LG_K60S",
                     "LG_K80S", "LG_XGB_CNET")],
    "EMERSON": [("Emerson_EC10", "MODBUS", RS485_8E1, T_MB, "EC10"),
                ("Emerson_EC20", "MODBUS", RS485_8E1, T_MB, "EC20")],
    "YUANDA": [("Yuanda_X", "FX", RS232, T_PLC, "X series")],
    "Graphic": [("Graphic_KS", "MODBUS", RS485_8N1, T_MB, "KS series")],
    "LETRUN": [("LETRUN_LC", "FX", RS422, T_PLC, "LC"), ("LETRUN_LCH", "FX", RS422, T_PLC, "LCH"),
               ("LETRUN_LC485BD", "FX", ("RS485", 9600, 7, 1, 2), T_PLC, "LC 485BD")],
    "POWTRAN": [("POWTRAN_ASCII", "MODBUS", ("RS485", 9600, 7, 1, 2), T_MB, "ASCII")],
    "KEWEI": [("KEWEI", "FX", RS422, T_PLC, "KEWEI")],
    "QUANQIAO": [("QUANQIAO", "MODBUS", RS485_8N1, T_MB, "QUANQIAO")],
    "HUIXIANG": [("HUIXIANG", "MODBUS", RS485_8N1, T_MB, "HUIXIANG")],
    "XIKONG": [("XIKONG", "MODBUS", RS485_8N1, T_MB, "XIKONG")],
    "YITIAN": [("YITIAN", "FX", RS422, T_PLC, "YITIAN")],
    "youli": [("youli_UN10", "FX", RS422, T_PLC, "UN10"), ("youli_UN20", "FX", RS422, T_PLC, "UN20")],
    "AIBUS": [("AIBUS", "MODBUS", RS485_8N1, T_SLOW, "AI-BUS")],
    "Telmoor": [("Telmoor", "MODBUS", RS485_8N1, T_MB, "Telmoor")],
    "Flangk": [("Flangk_PLC", "FX", RS422, T_PLC, "Flangk PLC")],
    "Ostry": [(m, "FX", RS422, T_PLC, m.replace("_", " "))
              for m in ("Ostry_CZK2", "Ostry_CZK3", "Ostry_CZA", "Ostry_CZD")],
    "PANKONG": [("MX_Series", "FX", RS422, T_PLC, "MX series")],
    "RUNPOWER": [("RPC2000_MODBUS_RTU", "RPC2000", RS485_8N1, T_MB, "RPC2000 Modbus RTU"),
                 ("RPC2000_MODBUS_RTU_TCPIP", "MODBUS", RS485_8N1, T_MB, "RPC2000 Modbus RTU/TCP")],
    "INOVANCE": [("H3U_Series", "H3U", ("RS485", 9600, 7, 1, 2), T_PLC, "H3U series"),
                 ("H5U_Series", "H5U", ("RS485", 115200, 8, 1, 1), T_MB, "H5U series"),
                 ("H2U_Series", "H2U", ("RS485", 9600, 7, 1, 2), T_PLC, "H2U series")],
    "INVT": [("INVT_IVC1_Series", "FX", ("RS485", 19200, 8, 1, 2), T_MB, "IVC1 series")],
    "SCHNEIDER": [("Schneider_M218", "MODBUS", ("RS485", 19200, 8, 1, 2), T_MB, "M218")],
    "DWIN": [("DGUS_\u2160", "DGUS", ("RS232", 115200, 8, 1, 1), T_DGUS, "DGUS I"),
             ("DGUS_\u2161", "DGUS", ("RS232", 115200, 8, 1, 1), T_DGUS, "DGUS II")],
    "Modbus_WuLian": [("Modbus_RTU", "MODBUS", RS485_8N1, T_MB, "Modbus RTU")],
    "Megmeet": [("Megmeet_MC100", "MODBUS", ("RS485", 19200, 8, 1, 2), T_MB, "MC100")],
    "ZOVAV": [("Zovav_LX3V", "LX3V", RS422, T_PLC, "LX3V"), ("Zovav_LX5V", "LX5V", RS422, T_PLC, "LX5V")],
    "midea": [("midea_MPC", "MODBUS", RS485_8N1, T_MB, "MPC")],
    "XFOYO": [("XFOYO_PLC", "FX", RS422, T_PLC, "XFOYO PLC")],
    "GCTech": [("GCTech_PLC", "MODBUS", RS485_8N1, T_MB, "GCTech PLC")],
    "YUANXIN": [("YUANXIN_PLC", "MODBUS", RS485_8N1, T_MB, "YUANXIN PLC")],
    "VEICHI": [("VC_Series", "MODBUS", RS485_8N1, T_MB, "VC series")],
}

# Display names shown with the Chinese interface.
DISPLAY = [
    ("AIBUS", "厦门宇电"), ("Custom", "自定义"), ("DELTA", "台达"), ("EMERSON", "艾默生"),
    ("FATEK", "永宏"), ("FUJI", "富士"), ("Haiwell", "海为"), ("HOLLYSYS", "和利时"),
    ("HUIXIANG", "汇想"), ("KEWEI", "科威"), ("KEYENCE", "基恩士"), ("Telmoor", "Morvek"),
    ("LETRUN", "力创"), ("LG", "驱动"), ("midea", "美的"), ("MITSUBISHI", "三菱"),
    ("OMRON", "欧姆龙"), ("PANASONIC", "松下"), ("SIEMENS", "西门子"), ("XIKONG", "矽控"),
    ("XINJIE", "信捷"), ("YUANDA", "远大"), ("Flangk", "弗朗科"), ("Ostry", "Talnis"),
    ("PANKONG", "磐控"), ("RUNPOWER", "蓝普锋"), ("INOVANCE", "汇川"), ("INVT", "英威腾"),
    ("SCHNEIDER", "施耐德"), ("DWIN", "迪文"), ("Modbus_WuLian", "物联i家"), ("Megmeet", "麦格米特"),
    ("XFOYO", "兴丰元"), ("GCTech", "高川电气"), ("youli", "优力"), ("YUANXIN", "源信电气"),
    ("ZOVAV", "佐瓦"), ("VEICHI", "伟创"), ("POWTRAN", "普传"), ("QUANQIAO", "全桥"),
    ("VIGOR", "丰炜"), ("YITIAN", "亿田"),
]


def driver_xml(model, areas, line, timing, name):
    mode, baud, data, stop, parity = line
    station, timeout, maxrw, retry, interval, cycle = timing
    regs = AREAS[areas]
    join = lambda items: ",".join(items)
    fields = [
        ("DriverName", name),
        ("WorkMode", mode),
        ("Baud", baud), ("DataBits", data), ("StopBits", stop), ("Parity", parity),
        ("DefaultStation", station), ("DefaultTimeout", timeout), ("DefaultMaxRwLen", maxrw),
        ("DefaultRetryTimes", retry), ("DefaultIntervalTime", interval),
        ("DefaultCollectRate", cycle),
        ("ALL_ADDR_REG", join(r[0] for r in regs)),
        ("BIT_ADDR_REG", join(r[0] for r in regs if "b" in r[3])),
        ("WORT_ADDR_REG", join(r[0] for r in regs if "w" in r[3])),
        ("DWORT_ADDR_REG", join(r[0] for r in regs if "d" in r[3])),
        ("ALL_ADDR_RADIX", join(r[1] for r in regs)),
        ("ADDR_RANGE", join(r[2] for r in regs)),
    ]
    out = ['<?xml version="1.0" encoding="UTF-8"?>', "<CFG>", "  <PLC>"]
    for key, value in fields:
        value = str(value)
        out.append(f"    <{key}>{value}</{key}>" if value else f"    <{key}/>")
    out += ["  </PLC>", "</CFG>", ""]
    return "\n".join(out)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.join(here, "serial")
    for entry in os.listdir(root) if os.path.isdir(root) else []:
        path = os.path.join(root, entry)
        if os.path.isdir(path):
            shutil.rmtree(path)
    os.makedirs(root, exist_ok=True)
    for maker, drivers in MAKERS.items():
        os.makedirs(os.path.join(root, maker), exist_ok=True)
        for driver in drivers:
            with open(os.path.join(root, maker, driver[0] + ".ini"), "w", encoding="utf-8") as f:
                f.write(driver_xml(*driver))
    with open(os.path.join(root, "serial_driver.ini"), "w", encoding="utf-8") as f:
        f.write(f"{len(DISPLAY)}\n")
        for key, name in DISPLAY:
            f.write(f"{key}({name})\n")
