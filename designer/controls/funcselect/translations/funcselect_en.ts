<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QDropdownAttr</name>
    <message>
        <source>功能1</source>
        <translation>Function1</translation>
    </message>
    <message>
        <source>下拉列表:</source>
        <translation>Drop-down list:</translation>
    </message>
</context>
</TS>
