<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>qFlowBlock</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>QFlowBlockGenDlg</name>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>显示方式</source>
        <translation>Display Type</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>竖直</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>无边线</source>
        <translation>No Border</translation>
    </message>
    <message>
        <source>流动块前景色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>流动块背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>管道前景色：</source>
        <translation>Pipe FG Color:</translation>
    </message>
    <message>
        <source>管道背景色：</source>
        <translation>Pipe BG Color:</translation>
    </message>
    <message>
        <source>边  框  色：</source>
        <translation>Border Color:</translation>
    </message>
    <message>
        <source>样      式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>流动方向：</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>流动块数：</source>
        <translation>Blocks:</translation>
    </message>
    <message>
        <source>流动速度：</source>
        <translation>Velocity:</translation>
    </message>
    <message>
        <source>触发地址：</source>
        <translation>Trigger Addr:</translation>
    </message>
</context>
</TS>
