<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AlarmbarDlg</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>QDynAlarmBarGenDlg</name>
    <message>
        <source>向右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>向左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>按时间顺序</source>
        <translation>Time sequence</translation>
    </message>
    <message>
        <source>按时间逆序</source>
        <translation>By Time Reversal</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>报警排序</source>
        <translation>Alarm Sort</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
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
        <source>移动速度：</source>
        <translation>Move Speed:</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size:</translation>
    </message>
    <message>
        <source>文 本 色：</source>
        <translation>Text Color:</translation>
    </message>
</context>
</TS>
