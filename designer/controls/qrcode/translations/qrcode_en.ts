<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QRcodeDlg</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR Code</translation>
    </message>
    <message>
        <source>确认</source>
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
    <name>QRcodeGeneral</name>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>高低字节互换</source>
        <translation>High/Low Byte Swap</translation>
    </message>
    <message>
        <source>监视地址</source>
        <translation>Monitor Address</translation>
    </message>
    <message>
        <source>编码方式：</source>
        <translation>Coding method:</translation>
    </message>
    <message>
        <source>字符长度：</source>
        <translation>Character size:</translation>
    </message>
    <message>
        <source>描   述：</source>
        <translation>Description:</translation>
    </message>
</context>
</TS>
