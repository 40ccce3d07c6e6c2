<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>SwitchDlg</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>General setting</translation>
    </message>
    <message>
        <source>位按钮</source>
        <translation>Bit Button</translation>
    </message>
    <message>
        <source>字按钮</source>
        <translation>Word Button</translation>
    </message>
    <message>
        <source>画面按钮</source>
        <translation>Screen Button</translation>
    </message>
    <message>
        <source>功能按钮</source>
        <translation>Function Button</translation>
    </message>
    <message>
        <source>多态按钮</source>
        <translation>MultiState Button</translation>
    </message>
    <message>
        <source>指示灯</source>
        <translation>Indicator</translation>
    </message>
    <message>
        <source>云端上传</source>
        <translation>Upload Cloud</translation>
    </message>
    <message>
        <source>自动上传</source>
        <translation>Auto upload</translation>
    </message>
    <message>
        <source>宏指令</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>使用宏：</source>
        <translation>UseMacro:</translation>
    </message>
    <message>
        <source>写宏</source>
        <translation>Write Macro</translation>
    </message>
</context>
</TS>
