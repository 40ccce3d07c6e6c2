<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>DropDownListDlg</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>宏指令</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>写宏</source>
        <translation>Write Macro</translation>
    </message>
    <message>
        <source>基本属性</source>
        <translation>Basic parameters</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>items</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>项目资料</source>
        <translation>Item information</translation>
    </message>
    <message>
        <source>下拉列表</source>
        <translation>Combo Box</translation>
    </message>
    <message>
        <source>总项目数：</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>Back Color:</translation>
    </message>
    <message>
        <source>文本色：</source>
        <translation>Text Color:</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size:</translation>
    </message>
    <message>
        <source>对     齐：</source>
        <translation>Align:</translation>
    </message>
    <message>
        <source>方  向：</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>字地址：</source>
        <translation>Word Addr:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>使用宏：</source>
        <translation>Use Macro:</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Align Left</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Align Right</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Centered</translation>
    </message>
    <message>
        <source>向下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>向上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>16位整数</source>
        <translation>16-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位整数</source>
        <translation>32-Bit Signed Int</translation>
    </message>
    <message>
        <source>16位BCD码</source>
        <translation>16-Bit BCD</translation>
    </message>
    <message>
        <source>32位BCD码</source>
        <translation>32-Bit BCD</translation>
    </message>
    <message>
        <source>32位浮点数</source>
        <translation>32-Bit Float</translation>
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
