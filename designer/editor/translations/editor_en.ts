<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>ZudDrawScene</name>
    <message>
        <source>状态</source>
        <translation>St</translation>
    </message>
    <message>
        <source>] 超出屏幕范围</source>
        <translation>] Out of screen range</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>请选择一个要删除的项</source>
        <translation>please choose a item to delete</translation>
    </message>
    <message>
        <source>最后一个画面不可以删除</source>
        <translation>The last one screen can't be delete</translation>
    </message>
</context>
</TS>
