<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AlarmListDlg</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>QAlarmControlGenDlg</name>
    <message>
        <source>标题填充</source>
        <translation>Title fill</translation>
    </message>
    <message>
        <source>日期显示</source>
        <translation>Date Display</translation>
    </message>
    <message>
        <source>边框填充</source>
        <translation>Border pad</translation>
    </message>
    <message>
        <source>文本属性</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>时间显示</source>
        <translation>Time Display</translation>
    </message>
    <message>
        <source>语   言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>背 景 色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>文字颜色：</source>
        <translation>Text Color:</translation>
    </message>
    <message>
        <source>字    体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>大    小：</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>消    息：</source>
        <translation>Message:</translation>
    </message>
    <message>
        <source>日    期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>背景色:</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>文 本 色：</source>
        <translation>Text Color:</translation>
    </message>
    <message>
        <source>行    数：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>时    间：</source>
        <translation>Time:</translation>
    </message>
</context>
</TS>
