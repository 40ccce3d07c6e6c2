<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QImageShowDlg</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>图片显示器</source>
        <translation>Picture Display</translation>
    </message>
    <message>
        <source>显示类型</source>
        <translation>Display Type</translation>
    </message>
    <message>
        <source>静态图片</source>
        <translation>Static Picture</translation>
    </message>
    <message>
        <source>多幅切换</source>
        <translation>Multiple Switch</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>位</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>受控设置</source>
        <translation>Controlled Settings</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic Settings</translation>
    </message>
    <message>
        <source>外形属性</source>
        <translation>Shape prop</translation>
    </message>
    <message>
        <source>删除该状态图片</source>
        <translation>Delete Picture</translation>
    </message>
    <message>
        <source>选择图库</source>
        <translation>System Library</translation>
    </message>
    <message>
        <source>选择外部图片</source>
        <translation>Extern Picture</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>总状态数：</source>
        <translation>Total number:</translation>
    </message>
    <message>
        <source>监视地址：</source>
        <translation>Monitor Addr:</translation>
    </message>
    <message>
        <source>间隔时间：</source>
        <translation>Interval Time:</translation>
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
</TS>
