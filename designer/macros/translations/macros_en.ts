<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>newGlobalScriptDlg</name>
    <message>
        <source>属性设置</source>
        <translation>Property Setting</translation>
    </message>
    <message>
        <source>宏指令名称:</source>
        <translation>Macro Name:</translation>
    </message>
    <message>
        <source>执行
频率:</source>
        <translation>Executive
frequency:</translation>
    </message>
    <message>
        <source>执行次数</source>
        <translation>Run Times</translation>
    </message>
    <message>
        <source>0 一直执行</source>
        <translation>0 Always Run</translation>
    </message>
    <message>
        <source>触发</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>位</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>触发类型:</source>
        <translation>Trigger Type:</translation>
    </message>
    <message>
        <source>触发地址:</source>
        <translation>Address Trigger:</translation>
    </message>
    <message>
        <source>编写宏</source>
        <translation>Write Macro</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>globalScriptDlg</name>
    <message>
        <source>全局宏管理</source>
        <translation>Global Macro Manager</translation>
    </message>
    <message>
        <source>宏列表</source>
        <translation>Macro List</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>newInitScriptDlg</name>
    <message>
        <source>编写宏</source>
        <translation>Write Macro</translation>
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
        <source>宏指令名称:</source>
        <translation>Macro Name:</translation>
    </message>
</context>
<context>
    <name>initScriptDlg</name>
    <message>
        <source>初始化宏管理</source>
        <translation>Initialization Macro Manager</translation>
    </message>
    <message>
        <source>宏列表</source>
        <translation>Macro List</translation>
    </message>
    <message>
        <source>宏名称</source>
        <translation>Macro Name</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>scriptFun</name>
    <message>
        <source>无条件执行</source>
        <translation>Unconditional execution</translation>
    </message>
    <message>
        <source>地址触发</source>
        <translation>Addr Trigger</translation>
    </message>
    <message>
        <source>触发地址:</source>
        <translation>Address Trigger:</translation>
    </message>
    <message>
        <source>编写宏</source>
        <translation>Write Macro</translation>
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
        <source>执行方式:</source>
        <translation>Comply Type:</translation>
    </message>
    <message>
        <source>执行频率:</source>
        <translation>Executive frequency:</translation>
    </message>
    <message>
        <source>执行次数:</source>
        <translation>Run Times:</translation>
    </message>
    <message>
        <source>0 一直执行</source>
        <translation>0 Always Run</translation>
    </message>
    <message>
        <source>函数名:</source>
        <translation>Function name:</translation>
    </message>
</context>
<context>
    <name>MarcoFindDlg</name>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>宏指令名称:</source>
        <translation>Macro Name:</translation>
    </message>
</context>
<context>
    <name>MarcoUseDisplay</name>
    <message>
        <source>宏指令使用列表</source>
        <translation>A Macro Instruction Using List</translation>
    </message>
    <message>
        <source>显示方式</source>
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
</context>
</TS>
