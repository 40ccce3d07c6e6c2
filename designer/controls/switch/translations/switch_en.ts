<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>SwitchDlg</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>通用设置</source>
        <translation>General setting</translation>
    </message>
    <message>
        <source>位按钮</source>
        <translation>Bit Button</translation>
    </message>
    <message>
        <source>字按钮</source>
        <translation>Word Button</translation>
    </message>
    <message>
        <source>画面按钮</source>
        <translation>Screen Button</translation>
    </message>
    <message>
        <source>功能按钮</source>
        <translation>Function Button</translation>
    </message>
    <message>
        <source>多态按钮</source>
        <translation>Multi-State Button</translation>
    </message>
    <message>
        <source>指示灯</source>
        <translation>Indicator</translation>
    </message>
    <message>
        <source>云端上传</source>
        <translation>Upload Cloud</translation>
    </message>
    <message>
        <source>自动上传</source>
        <translation>Auto upload</translation>
    </message>
    <message>
        <source>宏指令</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>使用宏：</source>
        <translation>Use Macro:</translation>
    </message>
    <message>
        <source>写宏</source>
        <translation>Write Macro</translation>
    </message>
</context>
<context>
    <name>BitWidget</name>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Operate</translation>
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
        <source>点动</source>
        <translation>Dot</translation>
    </message>
    <message>
        <source>交替</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>位地址：</source>
        <translation>Bit Addr:</translation>
    </message>
    <message>
        <source>操作类型：</source>
        <translation>Operate Type:</translation>
    </message>
</context>
<context>
    <name>WordWidget</name>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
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
        <source>操作</source>
        <translation>Operate</translation>
    </message>
    <message>
        <source>操作类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>设置常数</source>
        <translation>Set Const</translation>
    </message>
    <message>
        <source>数值输入</source>
        <translation>Digit Input</translation>
    </message>
    <message>
        <source>密码输入</source>
        <translation>Password Input</translation>
    </message>
    <message>
        <source>数值加</source>
        <translation>Incremented</translation>
    </message>
    <message>
        <source>数值减</source>
        <translation>Decremented</translation>
    </message>
    <message>
        <source>递增绕回</source>
        <translation>Increase back</translation>
    </message>
    <message>
        <source>递减绕回</source>
        <translation>Decline back</translation>
    </message>
    <message>
        <source>常  数：</source>
        <translation>Const:</translation>
    </message>
    <message>
        <source>最小值： </source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>最大值： </source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>总位数： </source>
        <translation>Total 
Digits: </translation>
    </message>
    <message>
        <source>小数位： </source>
        <translation>Fractional 
Digits: </translation>
    </message>
</context>
<context>
    <name>FunctionWdiget</name>
    <message>
        <source>功能设置</source>
        <translation>Function Settings</translation>
    </message>
    <message>
        <source>功能：</source>
        <translation>Function:</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>背景灯开关</source>
        <translation>Background Light Switch</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>System Settings</translation>
    </message>
    <message>
        <source>系统重启</source>
        <translation>System Reboot</translation>
    </message>
    <message>
        <source>设置屏保时间</source>
        <translation>Setting Screensaver Time</translation>
    </message>
    <message>
        <source>触摸校正</source>
        <translation>Touch Check</translation>
    </message>
    <message>
        <source>设置系统时间</source>
        <translation>Set The System Time</translation>
    </message>
    <message>
        <source>更改用户等级</source>
        <translation>Change user level</translation>
    </message>
    <message>
        <source>注销用户等级</source>
        <translation>Cancel user level</translation>
    </message>
    <message>
        <source>触摸声音开关</source>
        <translation>Touch Voice Switch</translation>
    </message>
    <message>
        <source>历史数据操作</source>
        <translation>Historical data operation</translation>
    </message>
    <message>
        <source>配方操作</source>
        <translation>Recipe Operation</translation>
    </message>
    <message>
        <source>报警操作</source>
        <translation>Alarm Operation</translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation>Language Switch</translation>
    </message>
    <message>
        <source>键盘组件</source>
        <translation>Keyboard Components</translation>
    </message>
    <message>
        <source>无线设置</source>
        <translation>Wireless Settings</translation>
    </message>
    <message>
        <source>背光调节</source>
        <translation>Backlight adjustment</translation>
    </message>
    <message>
        <source>下载方式</source>
        <translation>Download the way</translation>
    </message>
</context>
<context>
    <name>QMStateBtn</name>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>数据类别：</source>
        <translation>Data Type:</translation>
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
        <source>监视地址：</source>
        <translation>Monitor Addr:</translation>
    </message>
    <message>
        <source>写入地址和监视地址相同</source>
        <translation>Monitor Address Identical to Write Address</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>Write Addr:</translation>
    </message>
    <message>
        <source>总状态数：</source>
        <translation>Total state:</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>键盘输入</source>
        <translation>Keyboard entry</translation>
    </message>
    <message>
        <source>递增</source>
        <translation>increase</translation>
    </message>
    <message>
        <source>递减</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>递增（绕回）</source>
        <translation>Increase (back)</translation>
    </message>
    <message>
        <source>递减（绕回）</source>
        <translation>Decline(back)</translation>
    </message>
    <message>
        <source>保持</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>当窗口打开时设置</source>
        <translation>Set when Window open</translation>
    </message>
    <message>
        <source>关闭窗口时设置</source>
        <translation>Set when Window is closed</translation>
    </message>
</context>
<context>
    <name>QMultiStateGenelCunstomDlg</name>
    <message>
        <source>设定值：</source>
        <translation>Set Value:</translation>
    </message>
    <message>
        <source>往上移</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>往下移</source>
        <translation>down</translation>
    </message>
    <message>
        <source>值</source>
        <translation>value</translation>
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
    <name>Monitorwidget</name>
    <message>
        <source>启用指示灯功能</source>
        <translation>Enable Indicator Function</translation>
    </message>
    <message>
        <source>双态监视</source>
        <translation>Two-state Monitoring</translation>
    </message>
    <message>
        <source>地址类型：</source>
        <translation>Addr Type:</translation>
    </message>
    <message>
        <source>位地址</source>
        <translation>bit addr</translation>
    </message>
    <message>
        <source>字地址</source>
        <translation>word addr</translation>
    </message>
    <message>
        <source>与操作地址相同</source>
        <translation>Same With Operate Addr</translation>
    </message>
    <message>
        <source>监视地址：</source>
        <translation>Monitor Addr:</translation>
    </message>
    <message>
        <source>字 的 位：</source>
        <translation>word bits:</translation>
    </message>
    <message>
        <source>多态监视</source>
        <translation>Polymorphic Monitoring</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data Type:</translation>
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
        <source>状态</source>
        <translation>State</translation>
    </message>
    <message>
        <source>状态数：</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>设定自定义状态值</source>
        <translation>Set Status Values</translation>
    </message>
</context>
</TS>
