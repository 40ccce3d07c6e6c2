#!/usr/bin/env python3
"""Draws the built-in picture galleries into a program folder.

generate.py <program folder> <stamp file>

Every category of the external and the extended gallery gets the same
pictures twice: under its Chinese name in "extern" / "externadd" and under its
English name in "extern_En" / "externadd_En". A picture is named after its
category ("<name>_<n>.tpx", an SVG document), so that a stored path of one
tree translates into the other, and every category folder has the
"layout.xml" that places its pictures. The drawings are our own, simple
parametric symbols. Some categories also take a few pictures of the Open Clip
Art Library (Debian's openclipart-svg, dedicated to the public domain), chosen
in a fixed order; each tree's "clipart-licence.txt" names them and their
licence. Without that package the galleries hold our drawings only.
"""
import os
import sys
import xml.etree.ElementTree as ElementTree
from xml.sax.saxutils import quoteattr

EXTERNAL = [
    ("Push button", "推钮"), ("Stereo button", "立体按钮"), ("Metal button", "金属按钮"),
    ("Switch button", "开关按钮"), ("Digital button", "数字按钮"),
    ("Round button indicator", "圆形按钮指示灯"), ("3D Printer", "3D打印机"),
    ("UPS Power", "UPS电源"), ("Coffee machine", "咖啡机"), ("Washing machine", "洗衣机"),
    ("Stir-frying machine", "炒菜机"), ("Temperature controller", "温控器"),
    ("Water heater", "热水器"), ("Air purifier", "空气净化器"), ("lamp", "灯"),
    ("air conditioner", "空调"), ("motor", "电机"), ("Tank body", "罐体"), ("valve", "阀门"),
    ("Warning mark", "警示标"), ("Exhaust fan", "排风机"), ("blender", "搅拌机"),
    ("Industrial pipeline", "工业管道"), ("Calibration background", "刻度背景"),
    ("other", "其他"), ("Meter", "仪表"), ("Computers&Peripherals", "电脑及外设"),
]
EXTENDED = [
    ("button", "按钮"), ("Push button", "推钮"), ("Rotary button", "旋转钮"),
    ("Switch on and off", "开关闸"), ("arrow", "箭头"), ("pump", "泵"), ("Oil tank", "油罐"),
    ("boiler", "锅炉"), ("flowmeter", "流量表"), ("Motor supplement", "电机补充"),
    ("Paper production", "纸张生产"), ("Food production", "食物生产"),
    ("Processing equipment", "加工设备"), ("Finished equipment", "成品设备"),
    ("Control equipment", "控制设备"), ("Chemical equipment", "化学设备"),
    ("Chemical preparation", "化学制剂"), ("Material container", "材质容器"),
    ("Cooling treatment", "冷却处理"), ("Heating treatment", "加热处理"),
    ("Water and sewage treatment", "水与污水处理"), ("sensor", "传感器"),
    ("Operating interface", "操作界面"), ("Wire and cable", "电线与电缆"), ("utensil", "器皿"),
    ("building", "建筑物"), ("mining", "采矿"), ("nature", "自然界"), ("Basic figure", "基本图形"),
    ("shape", "形状"), ("hose", "软管"), ("Ventilation duct", "通风管道"),
    ("Heating equipment", "暖气设备"), ("Electrical equipment", "电气设备"),
    ("Simple conveyer", "简易传送机"), ("Conveyor belt", "传送机传送带"),
    ("Transporter Miscellaneous", "传送机杂项"), ("Instrument mark", "仪器标志"),
    ("General equipment", "一般制造设备"), ("symbol", "符号"), ("air conditioner", "空调"),
    ("air conditioner2", "空调2"), ("Common key", "常用按键"), ("Air controller", "制冷与空调控制器"),
]
CLIPART_ROOT = "/usr/share/openclipart/svg"
CLIPART_PER_CATEGORY = 2
CLIPART_MAX_BYTES = 150 * 1024
# Which clip art folder a category takes pictures from, by its English name.
CLIPART = {
    "Push button": "buttons", "Stereo button": "computer/buttons", "button": "buttons",
    "Common key": "computer/buttons", "arrow": "shapes/arrows", "Warning mark": "signs_and_symbols",
    "symbol": "signs_and_symbols", "Instrument mark": "signs_and_symbols/map_symbols",
    "building": "buildings", "nature": "plants", "Tank body": "containers",
    "Material container": "containers", "Electrical equipment": "electronics",
    "Wire and cable": "electronics", "Computers&Peripherals": "computer",
    "Chemical preparation": "science", "General equipment": "tools",
    "Processing equipment": "tools", "Basic figure": "shapes",
}

# File name stems where a category's pictures carry a numbered form.
STEMS = {("extern", "Push button"): [("Push button1", "推钮一"), ("Push button2", "推钮二")]}
PICTURES = 4
HUES = ["#2e7dd7", "#d9412b", "#2fa84f", "#e0a106", "#7a4fc9", "#1a9aa0", "#c2417f", "#5c6b7a"]

# Which symbol a category is drawn with, by a word of its English name.
KINDS = [
    ("button", "button"), ("key", "button"), ("Switch", "switch"), ("lamp", "lamp"),
    ("indicator", "lamp"), ("Warning", "sign"), ("symbol", "sign"), ("mark", "sign"),
    ("valve", "valve"), ("Tank", "tank"), ("tank", "tank"), ("container", "tank"),
    ("boiler", "tank"), ("heater", "tank"), ("motor", "motor"), ("Motor", "motor"),
    ("pump", "motor"), ("fan", "fan"), ("conditioner", "fan"), ("Air", "fan"),
    ("Ventilation", "pipe"), ("pipeline", "pipe"), ("hose", "pipe"), ("Wire", "pipe"),
    ("Meter", "gauge"), ("meter", "gauge"), ("Calibration", "gauge"), ("sensor", "gauge"),
    ("Temperature", "gauge"), ("arrow", "arrow"), ("conveyer", "belt"), ("Conveyor", "belt"),
    ("Transporter", "belt"), ("figure", "shapes"), ("shape", "shapes"), ("nature", "tree"),
    ("building", "house"), ("mining", "house"),
]


def kind_of(english):
    for word, kind in KINDS:
        if word in english:
            return kind
    return "machine"


def symbol(kind, n, hue):
    """The body of one 100 x 80 drawing."""
    dark = "#333333"
    if kind == "button":
        r = 26 + 4 * (n % 2)
        return (f'<rect x="14" y="6" width="72" height="68" rx="10" fill="#c8c8c8" stroke="{dark}" stroke-width="2"/>'
                f'<circle cx="50" cy="40" r="{r}" fill="{hue}" stroke="{dark}" stroke-width="2"/>'
                f'<ellipse cx="44" cy="30" rx="{r // 2}" ry="{r // 4}" fill="#ffffff" fill-opacity="0.45"/>')
    if kind == "switch":
        x = 30 if n % 2 else 58
        return (f'<rect x="16" y="24" width="68" height="32" rx="16" fill="#d0d0d0" stroke="{dark}" stroke-width="2"/>'
                f'<circle cx="{x + 4}" cy="40" r="13" fill="{hue}" stroke="{dark}" stroke-width="2"/>')
    if kind == "lamp":
        return (f'<circle cx="50" cy="38" r="30" fill="{hue}" fill-opacity="0.25"/>'
                f'<circle cx="50" cy="38" r="20" fill="{hue}" stroke="{dark}" stroke-width="2"/>'
                f'<rect x="40" y="60" width="20" height="14" fill="#888888" stroke="{dark}"/>')
    if kind == "sign":
        return (f'<polygon points="50,6 92,74 8,74" fill="{hue}" stroke="{dark}" stroke-width="3"/>'
                f'<rect x="46" y="28" width="8" height="26" fill="#ffffff"/>'
                f'<rect x="46" y="60" width="8" height="8" fill="#ffffff"/>')
    if kind == "valve":
        return (f'<polygon points="14,22 50,40 14,58" fill="{hue}" stroke="{dark}" stroke-width="2"/>'
                f'<polygon points="86,22 50,40 86,58" fill="{hue}" stroke="{dark}" stroke-width="2"/>'
                f'<line x1="50" y1="40" x2="50" y2="12" stroke="{dark}" stroke-width="3"/>'
                f'<rect x="36" y="6" width="28" height="8" fill="{dark}"/>')
    if kind == "tank":
        level = 30 + 8 * (n % 4)
        return (f'<rect x="24" y="12" width="52" height="60" rx="6" fill="#e6e6e6" stroke="{dark}" stroke-width="2"/>'
                f'<rect x="26" y="{72 - level}" width="48" height="{level - 2}" fill="{hue}"/>'
                f'<ellipse cx="50" cy="12" rx="26" ry="6" fill="#bdbdbd" stroke="{dark}" stroke-width="2"/>')
    if kind == "motor":
        return (f'<rect x="12" y="20" width="60" height="40" rx="4" fill="{hue}" stroke="{dark}" stroke-width="2"/>'
                f'<rect x="72" y="34" width="18" height="12" fill="#9e9e9e" stroke="{dark}"/>'
                f'<rect x="20" y="60" width="44" height="10" fill="#616161"/>'
                + "".join(f'<line x1="{20 + 8 * i}" y1="24" x2="{20 + 8 * i}" y2="56" stroke="{dark}" stroke-opacity="0.4"/>' for i in range(6)))
    if kind == "fan":
        blades = "".join(
            f'<ellipse cx="50" cy="24" rx="9" ry="16" fill="{hue}" transform="rotate({a + 15 * n} 50 40)"/>'
            for a in (0, 120, 240))
        return (f'<circle cx="50" cy="40" r="34" fill="#eeeeee" stroke="{dark}" stroke-width="2"/>'
                + blades + f'<circle cx="50" cy="40" r="6" fill="{dark}"/>')
    if kind == "pipe":
        bend = 20 + 10 * (n % 3)
        return (f'<path d="M 6 {bend} H 60 Q 84 {bend} 84 44 V 76" fill="none" stroke="{dark}" stroke-width="18"/>'
                f'<path d="M 6 {bend} H 60 Q 84 {bend} 84 44 V 76" fill="none" stroke="{hue}" stroke-width="12"/>')
    if kind == "gauge":
        angle = -60 + 40 * (n % 4)
        ticks = "".join(
            f'<line x1="50" y1="10" x2="50" y2="16" stroke="{dark}" stroke-width="2" transform="rotate({a} 50 44)"/>'
            for a in range(-90, 91, 30))
        return (f'<circle cx="50" cy="44" r="34" fill="#fafafa" stroke="{hue}" stroke-width="5"/>' + ticks
                + f'<line x1="50" y1="44" x2="50" y2="18" stroke="#c62828" stroke-width="3" transform="rotate({angle} 50 44)"/>'
                f'<circle cx="50" cy="44" r="4" fill="{dark}"/>')
    if kind == "arrow":
        return (f'<polygon points="8,30 58,30 58,12 92,40 58,68 58,50 8,50" fill="{hue}" stroke="{dark}" stroke-width="2" '
                f'transform="rotate({90 * n} 50 40)"/>')
    if kind == "belt":
        rollers = "".join(f'<circle cx="{18 + 16 * i}" cy="46" r="6" fill="#9e9e9e" stroke="{dark}"/>' for i in range(5))
        return (f'<rect x="8" y="38" width="84" height="16" rx="8" fill="none" stroke="{dark}" stroke-width="3"/>' + rollers
                + f'<rect x="{20 + 10 * (n % 3)}" y="18" width="26" height="20" fill="{hue}" stroke="{dark}"/>')
    if kind == "shapes":
        return (f'<rect x="8" y="10" width="36" height="30" fill="{hue}" stroke="{dark}"/>'
                f'<circle cx="70" cy="28" r="18" fill="{HUES[(n + 3) % len(HUES)]}" stroke="{dark}"/>'
                f'<polygon points="30,74 50,46 70,74" fill="{HUES[(n + 5) % len(HUES)]}" stroke="{dark}"/>')
    if kind == "tree":
        return (f'<rect x="44" y="50" width="12" height="26" fill="#795548"/>'
                f'<circle cx="50" cy="34" r="26" fill="{hue}" stroke="{dark}"/>')
    if kind == "house":
        return (f'<polygon points="10,36 50,8 90,36" fill="{hue}" stroke="{dark}" stroke-width="2"/>'
                f'<rect x="18" y="36" width="64" height="40" fill="#e0e0e0" stroke="{dark}" stroke-width="2"/>'
                f'<rect x="44" y="52" width="14" height="24" fill="#795548"/>')
    # A machine: a cabinet with a window and controls.
    return (f'<rect x="12" y="8" width="76" height="66" rx="6" fill="#e0e0e0" stroke="{dark}" stroke-width="2"/>'
            f'<rect x="20" y="16" width="40" height="28" fill="{hue}" stroke="{dark}"/>'
            f'<circle cx="74" cy="24" r="6" fill="#c62828"/><circle cx="74" cy="40" r="6" fill="#2e7d32"/>'
            f'<rect x="20" y="52" width="60" height="14" rx="3" fill="#9e9e9e" stroke="{dark}"/>')


def drawing(kind, n):
    hue = HUES[n % len(HUES)]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="80" viewBox="0 0 100 80">'
            + symbol(kind, n, hue) + '</svg>\n')


def layout(names):
    rows = (len(names) + 4) // 5
    items = "".join(
        f'  <item src={quoteattr(name)} x="{10 + 120 * (k % 5)}" y="{10 + 90 * (k // 5)}"/>\n'
        for k, name in enumerate(names))
    return f'<layout width="700" height="{max(800, 10 + 90 * rows)}">\n{items}</layout>\n'


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = text.encode("utf-8")
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except OSError:
        pass
    with open(path, "wb") as f:
        f.write(data)


def clip_art(english):
    """The clip art pictures of a category: (source path, SVG text), in name order."""
    folder = CLIPART.get(english)
    if not folder:
        return []
    base = os.path.join(CLIPART_ROOT, folder)
    try:
        names = sorted(n for n in os.listdir(base) if n.endswith(".svg"))
    except OSError:
        return []
    taken = []
    for name in names:
        path = os.path.join(base, name)
        try:
            if not os.path.isfile(path) or os.path.getsize(path) > CLIPART_MAX_BYTES:
                continue
            with open(path, "rb") as f:
                data = f.read()
            root = ElementTree.fromstring(data)
        except (OSError, ElementTree.ParseError):
            continue
        if not root.tag.endswith("svg") or b"<image" in data:
            continue  # a picture that embeds another one is left out
        taken.append((path, data.decode("utf-8", "replace")))
        if len(taken) == CLIPART_PER_CATEGORY:
            break
    return taken


def gallery(root, folder, categories, credits):
    for index, (english, chinese) in enumerate(categories):
        kind = kind_of(english)
        stems = STEMS.get((folder, english), [(english, chinese)])
        clips = clip_art(english)
        for language, name, column in ((folder + "_En", english, 0), (folder, chinese, 1)):
            files = []
            for k in range(PICTURES + len(clips)):
                stem = stems[k % len(stems)][column]
                number = k // len(stems) + 1
                files.append(f"{stem}_{number}.tpx")
                target = os.path.join(root, language, name, files[-1])
                if k < PICTURES:
                    write(target, drawing(kind, index + k))
                else:
                    source, text = clips[k - PICTURES]
                    write(target, text)
                    credits.setdefault(language, []).append(
                        f"{name}/{files[-1]}: {os.path.relpath(source, CLIPART_ROOT)}")
            write(os.path.join(root, language, name, "layout.xml"), layout(files))


LICENCE = """Pictures of this gallery taken from the Open Clip Art Library
(Debian package openclipart-svg, folder /usr/share/openclipart/svg).
Their authors dedicated them to the public domain (Creative Commons Public
Domain Dedication); see /usr/share/doc/openclipart-svg/copyright.
Every other picture of this gallery is PanelWeft's own drawing.

"""


def main():
    root, stamp = sys.argv[1], sys.argv[2]
    credits = {}
    gallery(root, "extern", EXTERNAL, credits)
    gallery(root, "externadd", EXTENDED, credits)
    for language, lines in credits.items():
        write(os.path.join(root, language, "clipart-licence.txt"), LICENCE + "\n".join(lines) + "\n")
    write(stamp, "galleries drawn\n")


if __name__ == "__main__":
    main()
