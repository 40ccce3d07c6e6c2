<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QRectDlg</name>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>线 型：</source>
        <translation>Line Type:</translation>
    </message>
    <message>
        <source>线 宽：</source>
        <translation>Line Width:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>样  式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>透明线</source>
        <translation>Transparent Line</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Solid Line</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Dashed Line</translation>
    </message>
    <message>
        <source>短划线</source>
        <translation>Short Line</translation>
    </message>
    <message>
        <source>点划线</source>
        <translation>Point line</translation>
    </message>
    <message>
        <source>两点划线</source>
        <translation>Dash Dot Dot</translation>
    </message>
</context>
<context>
    <name>QLineDlg</name>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>线 型：</source>
        <translation>Line Type:</translation>
    </message>
    <message>
        <source>线 宽：</source>
        <translation>Line Width:</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>末端箭头：</source>
        <translation>End Arrow：</translation>
    </message>
    <message>
        <source>端点形状：</source>
        <translation>End shape：</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>透明线</source>
        <translation>Transparent Line</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Solid Line</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Dashed Line</translation>
    </message>
    <message>
        <source>短划线</source>
        <translation>Short Line</translation>
    </message>
    <message>
        <source>点划线</source>
        <translation>Point line</translation>
    </message>
    <message>
        <source>两点划线</source>
        <translation>Dash Dot Dot</translation>
    </message>
    <message>
        <source>无形状</source>
        <translation>Shapeless</translation>
    </message>
    <message>
        <source>实心三角形</source>
        <translation>Filled Triangle</translation>
    </message>
    <message>
        <source>向右箭头</source>
        <translation>Right arrow</translation>
    </message>
    <message>
        <source>折三角形</source>
        <translation>Fold Triangle</translation>
    </message>
    <message>
        <source>菱形</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>半圆</source>
        <translation>semi-circle</translation>
    </message>
</context>
<context>
    <name>RoundedRectGenDlg</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>样  式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>线 型：</source>
        <translation>Line Type:</translation>
    </message>
    <message>
        <source>线 宽：</source>
        <translation>Line Width:</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>X弯道半径：</source>
        <translation>X Bend Radius:</translation>
    </message>
    <message>
        <source>Y弯道半径：</source>
        <translation>Y Bend Radius:</translation>
    </message>
    <message>
        <source>透明线</source>
        <translation>Transparent Line</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Solid Line</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Dashed Line</translation>
    </message>
    <message>
        <source>短划线</source>
        <translation>Short Line</translation>
    </message>
    <message>
        <source>点划线</source>
        <translation>Point line</translation>
    </message>
    <message>
        <source>两点划线</source>
        <translation>Dash Dot Dot</translation>
    </message>
</context>
<context>
    <name>ArcGenDlg</name>
    <message>
        <source>填充</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BK Color:</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>样  式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>线 宽：</source>
        <translation>Line Width:</translation>
    </message>
    <message>
        <source>线 型：</source>
        <translation>Line Type：</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>透明线</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Dashed</translation>
    </message>
    <message>
        <source>短划线</source>
        <translation>Short Dashed</translation>
    </message>
    <message>
        <source>点划线</source>
        <translation>Dot Dash</translation>
    </message>
    <message>
        <source>两点划线</source>
        <translation>Crossed</translation>
    </message>
</context>
</TS>
