<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>qScale</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>ScalesDlg</name>
    <message>
        <source>字体大小：</source>
        <translation>Font Size:</translation>
    </message>
    <message>
        <source>文本方向：</source>
        <translation>Text Direction:</translation>
    </message>
    <message>
        <source>文本色：</source>
        <translation>Text Color:</translation>
    </message>
    <message>
        <source>线条色：</source>
        <translation>Line Color:</translation>
    </message>
    <message>
        <source>主刻度分割数：</source>
        <translation>Main Divisions:</translation>
    </message>
    <message>
        <source>副刻度分割数：</source>
        <translation>Sub Divisions:</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>小数位：</source>
        <translation>Decimals:</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>显示刻度值</source>
        <translation>Show Value</translation>
    </message>
    <message>
        <source>显示范围</source>
        <translation>Display Range</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
</context>
</TS>
