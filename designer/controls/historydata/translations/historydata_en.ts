<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QHistoryDataShow</name>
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
    <name>QHisRecordDisplayGenDlg</name>
    <message>
        <source>格线</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>日期显示</source>
        <translation>Date Display</translation>
    </message>
    <message>
        <source>标题列</source>
        <translation>Title column</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>时间显示</source>
        <translation>Time Display</translation>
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
        <source>颜    色：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>语   言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>日    期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>字    体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size:</translation>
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
        <source>前 景 色：</source>
        <translation>Front Color:</translation>
    </message>
    <message>
        <source>边 框 色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>时    间：</source>
        <translation>Time:</translation>
    </message>
</context>
<context>
    <name>QHisRecordDisplaydataDlg</name>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>将第一个语言名称
同步到当前语言</source>
        <translation>Will the first language name
Sync to the current language</translation>
    </message>
    <message>
        <source>将第一个语言名称
同步到所有语言</source>
        <translation>Will the first language name
Sync to all languages</translation>
    </message>
    <message>
        <source>语   言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;名 称：&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>Name</translation>
    </message>
</context>
</TS>
