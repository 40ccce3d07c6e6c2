#!/usr/bin/env python3
"""Writes HMImodel.dat and HMImodelInfo.dat: one panel model per screen size
of the simulation builds. Run it after changing the table; both outputs are
committed. With --check it only tells whether they are what it writes."""

MODELS = [
    # name, series, inch, width, height, colours, memory, flash, com ports, can, ethernet, usb family, online build
    ("PW-035Q", "PW Lite", 3.5, 320, 240, "65536", "8MB", "16MB", (1, 0, 0), (0, 0), False, 0, True),
    ("PW-043W", "PW Lite", 4.3, 480, 272, "65536", "8MB", "16MB", (1, 1, 0), (0, 0), False, 0, False),
    ("PW-035H", "PW Lite", 3.5, 320, 480, "65536", "8MB", "16MB", (1, 1, 0), (0, 0), False, 0, True),
    ("PW-040S", "PW Lite", 4.0, 480, 480, "65536", "16MB", "32MB", (1, 1, 0), (0, 0), False, 1, True),
    ("PW-070W", "PW Standard", 7.0, 800, 480, "65536", "64MB", "128MB", (1, 1, 0), (0, 0), False, 1, True),
    ("PW-080S", "PW Standard", 8.0, 800, 600, "65536", "64MB", "128MB", (1, 1, 1), (0, 0), True, 1, True),
    ("PW-070H", "PW Pro", 7.0, 1024, 600, "16M", "128MB", "256MB", (1, 1, 1), (1, 0), True, 2, True),
    ("PW-101H", "PW Pro", 10.1, 1280, 800, "16M", "128MB", "256MB", (1, 1, 1), (1, 1), True, 2, True),
]

DEVICE_CODES = {"PW-035Q": 3501, "PW-043W": 4301, "PW-035H": 3502, "PW-040S": 4001,
                "PW-070W": 7001, "PW-080S": 8001, "PW-070H": 7002, "PW-101H": 10101}


def b(v):
    return "true" if v else "false"


def catalogue():
    out = ['<?xml version="1.0" encoding="UTF-8"?>', "<HMIModel>"]
    for (name, series, inch, w, h, colours, mem, flash, com, can, eth, usb, online) in MODELS:
        out.append(f'  <Model name="{name}">')
        out.append(f"    <Seris>{series}</Seris>")
        out.append(f"    <Inch>{inch}</Inch>")
        out.append(f"    <Pixels>{w}*{h}</Pixels>")
        out.append(f"    <Colors>{colours}</Colors>")
        out.append(f"    <Memory>{mem}</Memory>")
        out.append(f"    <NFlash>{flash}</NFlash>")
        out.append("    <Voltage>24V DC</Voltage>")
        for i, port in enumerate(com):
            out.append(f"    <COM{i + 1}>{b(port)}</COM{i + 1}>")
        for i, port in enumerate(can):
            out.append(f"    <CAN{i + 1}>{b(port)}</CAN{i + 1}>")
        out.append("    <USB>true</USB>")
        out.append(f"    <Ethernet>{b(eth)}</Ethernet>")
        out.append("  </Model>")
    out.append("</HMIModel>")
    return "\n".join(out) + "\n"


def keyboard_widths(landscape, portrait, w, h):
    """A custom keyboard's width on this panel with the screen across and
    upright: the width of the runtime's own keypad of that kind, drawn for
    800 x 480 and 480 x 800, scaled to the panel. The small ASCII keyboard
    takes the hexadecimal keypad's."""
    across, upright = max(w, h), min(w, h)
    return f"{landscape * across // 800},{portrait * upright // 480}"


def info():
    out = ['<?xml version="1.0" encoding="UTF-8"?>', "<HMIModel>"]
    for (name, series, inch, w, h, colours, mem, flash, com, can, eth, usb, online) in MODELS:
        big = w * h >= 800 * 480
        pixels = w * h
        fields = [
            ("Device", DEVICE_CODES[name]),
            ("USB", usb),
            ("AsciiSize", keyboard_widths(670, 470, w, h)),
            ("AsciiSSize", keyboard_widths(540, 352, w, h)),
            ("NumberSize", keyboard_widths(536, 375, w, h)),
            ("HexSize", keyboard_widths(540, 352, w, h)),
            ("TransBuf", "10000"),
            ("UploadSize", "1000000" if big else "400000"),
            ("Pagenocolect", "%X" % (pixels * 8)),
            ("Pagecolect", "%X" % (pixels * 6)),
            ("SigleScreen", "%X" % (pixels * 4)),
            ("SigleScreenBK", "%X" % (pixels * 2)),
            ("macrofileSize", "40000"),
            ("SiglecontrolSize", "%X" % (pixels * 2)),
            ("maxScreen", 200),
            ("maxControl", 255 if big else 200),
            ("controlFileSize", "4000000" if big else "1000000"),
            ("controlParaFileSize", "200000"),
            ("screenFileSize", "4000000" if big else "1000000"),
            ("addrRange", 4095),
            ("gifFrames", 32),
            ("MfbStates", 32),
            ("MonitorStates", 256),
            ("collectMaxsize", 20000 if big else 5000),
            ("collectMaxlength", 32),
            ("collectMen", "%X" % 511900),
            ("LogoSize", "C0000"),
            ("SerialPortDown", "true"),
            ("buseSPI", b(not big)),
            ("bDataHL", "false"),
            ("bgb2312", "true"),
            ("macroRWEntry", "30100000"),
            ("macrogetData", "30180000"),
            ("macroEntry", "30200000"),
            ("macroEntryStr", "30200000"),
            ("guilib", "libpkit_arm.a"),
            ("guilibT", "libpkit_arm_t.a"),
            ("script", "script"),
            ("macroLB", "0x30000000"),
            ("macroLW", "0x30001000"),
            ("macroRWI", "0x30003000"),
            ("HzFile", "HZ.bin"),
            ("fbottomFile", f"{name}.bin"),
            ("cbottomFile", f"{name}_boot.bin"),
            ("offlineExe", f"Simulation_{w}x{h}"),
            ("onlineExe", f"Simulation_{w}x{h}" if online else ""),
            ("com1Suffix", "_1"),
            ("com2Suffix", "_2"),
            ("drivePath", "PlcDll/"),
            ("startScreen", f"Start_{w}x{h}.png"),
        ]
        out.append(f'  <Model name="{name}">')
        for key, value in fields:
            out.append(f"    <{key}>{value}</{key}>" if value != "" else f"    <{key}/>")
        out.append("  </Model>")
    out.append("</HMIModel>")
    return "\n".join(out) + "\n"


def start_svg(w, h):
    """The default start picture of a model: the product word on a plain field."""
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <defs>
    <linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#1d3c6e"/>
      <stop offset="1" stop-color="#0b1a33"/>
    </linearGradient>
  </defs>
  <rect width="{w}" height="{h}" fill="url(#bg)"/>
  <g fill="none" stroke="#5fa8ff" stroke-width="{max(2, w // 160)}" opacity="0.6">
    <path d="M0 {h * 0.72:.0f} C {w * 0.3:.0f} {h * 0.6:.0f} {w * 0.6:.0f} {h * 0.85:.0f} {w} {h * 0.7:.0f}"/>
    <path d="M0 {h * 0.8:.0f} C {w * 0.35:.0f} {h * 0.7:.0f} {w * 0.65:.0f} {h * 0.92:.0f} {w} {h * 0.78:.0f}"/>
  </g>
  <text x="{w / 2:.0f}" y="{h * 0.45:.0f}" text-anchor="middle" font-family="sans-serif"
        font-size="{h // 6}" font-weight="bold" fill="#ffffff">PanelWeft</text>
  <text x="{w / 2:.0f}" y="{h * 0.58:.0f}" text-anchor="middle" font-family="sans-serif"
        font-size="{h // 16}" fill="#cfe3ff">{w} x {h}</text>
</svg>
'''


if __name__ == "__main__":
    import os
    import sys
    here = os.path.dirname(os.path.abspath(__file__))
    if sys.argv[1:] == ["--check"]:
        # The committed files are the ones this table writes.
        outputs = (("HMImodel.dat", catalogue()), ("HMImodelInfo.dat", info()))
        stale = [name for name, text in outputs if open(os.path.join(here, name)).read() != text]
        for name in stale:
            print(f"{name} differs from what generate.py writes")
        sys.exit(1 if stale else 0)
    with open(os.path.join(here, "HMImodel.dat"), "w") as f:
        f.write(catalogue())
    with open(os.path.join(here, "HMImodelInfo.dat"), "w") as f:
        f.write(info())
    for folder in ("extern", "extern_En"):
        pictures = os.path.join(here, "..", "pictures", folder)
        for (name, series, inch, w, h, *_rest) in MODELS:
            with open(os.path.join(pictures, f"Start_{w}x{h}.svg"), "w") as f:
                f.write(start_svg(w, h))
