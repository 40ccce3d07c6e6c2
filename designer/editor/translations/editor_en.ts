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
</TS>
