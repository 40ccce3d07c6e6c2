<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QRcodeDlg</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
</context>
</TS>
