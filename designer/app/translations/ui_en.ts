<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>Zud_FindItemsDlg</name>
    <message>
        <source>控件使用一览表</source>
        <translation>ContrlUsedTable</translation>
    </message>
    <message>
        <source>显示类别</source>
        <translation>Display Type</translation>
    </message>
    <message>
        <source>显示全部画面</source>
        <translation>Display Screens</translation>
    </message>
    <message>
        <source>显示指定画面</source>
        <translation>Display Assign Screen</translation>
    </message>
</context>
<context>
    <name>Zud_MulLanguageDlg</name>
    <message>
        <source>语言设置</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>语言总数：</source>
        <translation>total:</translation>
    </message>
    <message>
        <source>当前语言：</source>
        <translation>current:</translation>
    </message>
</context>
<context>
    <name>Zud_CloudPropertyDlg</name>
    <message>
        <source>云端设置</source>
        <translation>cloud</translation>
    </message>
    <message>
        <source>云端协议：</source>
        <translation>protocol:</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>云协议1</source>
        <translation>protocol 1</translation>
    </message>
    <message>
        <source>云协议2</source>
        <translation>protocol 2</translation>
    </message>
    <message>
        <source>云协议3</source>
        <translation>protocol 3</translation>
    </message>
    <message>
        <source>云协议4</source>
        <translation>protocol 4</translation>
    </message>
    <message>
        <source>云协议5</source>
        <translation>protocol 5</translation>
    </message>
    <message>
        <source>云协议6</source>
        <translation>protocol 6</translation>
    </message>
</context>
</TS>
