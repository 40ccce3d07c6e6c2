<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AddressInputDialog</name>
    <message>
        <source>地址输入</source>
        <translation>Addr entry</translation>
    </message>
    <message>
        <source>输入类型：</source>
        <translation>Input Type：</translation>
    </message>
    <message>
        <source>地址范围：</source>
        <translation>Address Range：</translation>
    </message>
    <message>
        <source>10进制</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>CLR</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>离开</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Address Entry</translation>
    </message>
</context>
<context>
    <name>ProtocolDlg</name>
    <message>
        <source>协议</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>制造商：</source>
        <translation>Manufacturers:</translation>
    </message>
    <message>
        <source>系列：</source>
        <translation>Series:</translation>
    </message>
    <message>
        <source>通讯设置</source>
        <translation>Communication Settings</translation>
    </message>
    <message>
        <source>站号：</source>
        <translation>Station Number:</translation>
    </message>
    <message>
        <source>超时时间：</source>
        <translation>Timeout:</translation>
    </message>
    <message>
        <source>毫秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>最大读写长度：</source>
        <translation>Max RW Length:</translation>
    </message>
    <message>
        <source>字</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>重试次数：</source>
        <translation>Retry:</translation>
    </message>
    <message>
        <source>次</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>帧间隔时间：</source>
        <translation>Frame Interval:</translation>
    </message>
    <message>
        <source>帧头   0X</source>
        <translation>Frame header 0X</translation>
    </message>
    <message>
        <source>启用CRC16</source>
        <translation>Enable CRC16</translation>
    </message>
    <message>
        <source>自动上传</source>
        <translation>Auto upload</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>enable</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>forbidden</translation>
    </message>
    <message>
        <source>恢复默认值</source>
        <translation>Restore Defaults</translation>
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
    <name>NewPLCCtrl</name>
    <message>
        <source>连接属性</source>
        <translation>Connection Properties</translation>
    </message>
    <message>
        <source>协议属性</source>
        <translation>Protocol Properties</translation>
    </message>
    <message>
        <source>恢复默认设置</source>
        <translation>Restore Default Set</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>链接名称中不能包含'#'号</source>
        <translation>Link name cannot contain '#' number</translation>
    </message>
    <message>
        <source>连接名称：</source>
        <translation>Connection Name:</translation>
    </message>
    <message>
        <source>连接端口：</source>
        <translation>Connecting Port:</translation>
    </message>
    <message>
        <source>波特率：</source>
        <translation>Baud Rate:</translation>
    </message>
    <message>
        <source>校验：</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>数据位：</source>
        <translation>Data Bits:</translation>
    </message>
    <message>
        <source>停止位：</source>
        <translation>Stop Bits:</translation>
    </message>
    <message>
        <source>通讯方式：</source>
        <translation>Line Standard:</translation>
    </message>
</context>
<context>
    <name>FindAddrDlg</name>
    <message>
        <source>查找类型</source>
        <translation>Find Type</translation>
    </message>
    <message>
        <source>地址查找</source>
        <translation>Find Addr</translation>
    </message>
    <message>
        <source>文本查找</source>
        <translation>Find Text</translation>
    </message>
    <message>
        <source>文本替换</source>
        <translation>Text replace</translation>
    </message>
    <message>
        <source>查找内容：</source>
        <translation>Find content:</translation>
    </message>
    <message>
        <source>替换内容：</source>
        <translation>Replace content:</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>The Letter Requested Case-sensitive</translation>
    </message>
    <message>
        <source>完全匹配</source>
        <translation>Perfectly Matched</translation>
    </message>
</context>
<context>
    <name>DisplayAddressUse</name>
    <message>
        <source>显示类别</source>
        <translation>Display Type</translation>
    </message>
    <message>
        <source>显示全部画面</source>
        <translation>Display Screens</translation>
    </message>
    <message>
        <source>显示指定画面</source>
        <translation>Display Assign Screen</translation>
    </message>
    <message>
        <source>自定义显示</source>
        <translation>Custom Show</translation>
    </message>
    <message>
        <source>显示指定地址</source>
        <translation>Dis assign address</translation>
    </message>
    <message>
        <source>显示指定寄存器</source>
        <translation>Dis Register</translation>
    </message>
    <message>
        <source>地址值：</source>
        <translation>Address value:</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
</context>
</TS>
