<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>MFBtnDlg</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>Basic Setting</translation>
    </message>
    <message>
        <source>使用宏指令</source>
        <translation>Use Macro</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>写宏</source>
        <translation>Write Macro</translation>
    </message>
    <message>
        <source>功能列表：</source>
        <translation>List Of Features:</translation>
    </message>
    <message>
        <source>画面操作设置</source>
        <translation>Screen operation setting</translation>
    </message>
    <message>
        <source>操作类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>线圈地址设置</source>
        <translation>coil Addr Setting</translation>
    </message>
    <message>
        <source>位地址 ：</source>
        <translation>Bit Addr：</translation>
    </message>
    <message>
        <source>置位</source>
        <translation>Set ON</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Set OFF</translation>
    </message>
    <message>
        <source>交替</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>点动</source>
        <translation>Dot</translation>
    </message>
    <message>
        <source>自动上传</source>
        <translation>Auto upload</translation>
    </message>
    <message>
        <source>字地址设置</source>
        <translation>Word Address Settings</translation>
    </message>
    <message>
        <source>字地址： </source>
        <translation>Word Addr：</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data Type:</translation>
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
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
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
        <source>用户输入</source>
        <translation>User Input</translation>
    </message>
    <message>
        <source>设置数据</source>
        <translation>Setting Data</translation>
    </message>
    <message>
        <source>数据值：</source>
        <translation>Data Value:</translation>
    </message>
    <message>
        <source>添加线圈操作</source>
        <translation>Add a coil </translation>
    </message>
    <message>
        <source>添加画面操作</source>
        <translation>Add a screen </translation>
    </message>
    <message>
        <source>添加字操作</source>
        <translation>Add word </translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>跳转到指定画面</source>
        <translation>Jump To screen</translation>
    </message>
    <message>
        <source>返回上一个画面</source>
        <translation>Return last Screen</translation>
    </message>
    <message>
        <source>打开窗口</source>
        <translation>Open Window</translation>
    </message>
    <message>
        <source>关闭窗口</source>
        <translation>Close Window</translation>
    </message>
</context>
</TS>
