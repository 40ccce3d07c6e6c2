<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>Table</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>TableDlg</name>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>透明度：</source>
        <translation>Alpha:</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>横向个数：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>纵向个数：</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>线条类型：</source>
        <translation>Line Type:</translation>
    </message>
    <message>
        <source>线条颜色：</source>
        <translation>Line Color:</translation>
    </message>
    <message>
        <source>边 框 色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>背 景 色：</source>
        <translation>BG Color:</translation>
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
</TS>
