<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QValueDlg</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>数值显示器</source>
        <translation>Data Display</translation>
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
    <name>QValueBaseDlg</name>
    <message>
        <source>数值输入/显示</source>
        <translation>Digit Input/Display</translation>
    </message>
    <message>
        <source>ASCII输入/显示</source>
        <translation>ASCII Input/Display</translation>
    </message>
    <message>
        <source>日期/时间显示</source>
        <translation>Date/Time Display</translation>
    </message>
    <message>
        <source>监控地址：</source>
        <translation>Monitor addr：</translation>
    </message>
    <message>
        <source>允许输入</source>
        <translation>Allow input</translation>
    </message>
    <message>
        <source>输入地址：</source>
        <translation>Input addr:</translation>
    </message>
    <message>
        <source>与监视地址相同</source>
        <translation>Same As Monitor Addr</translation>
    </message>
    <message>
        <source>偏移地址：</source>
        <translation>Offset addr:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>数值输入范围</source>
        <translation>Value Input Range</translation>
    </message>
    <message>
        <source>范围类型：</source>
        <translation>Range Type:</translation>
    </message>
    <message>
        <source>常量</source>
        <translation>Const</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>最 大 值：</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>最 小 值：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>缩放设置</source>
        <translation>Zoom Set</translation>
    </message>
    <message>
        <source>增  益：</source>
        <translation>Gain:</translation>
    </message>
    <message>
        <source>偏移量：</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>监控日期/时间</source>
        <translation>Monitor Date/Time</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>星期</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>预览：</source>
        <translation>Preview:</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>显示监控地址</source>
        <translation>Show Addr</translation>
    </message>
    <message>
        <source>是否显示输入标志</source>
        <translation>Show Input</translation>
    </message>
    <message>
        <source>高低字节互换</source>
        <translation>High/Low Byte Swap</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation>Auto linefeed</translation>
    </message>
    <message>
        <source>编码方式：</source>
        <translation>Coding method:</translation>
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
    <message>
        <source>16位整数</source>
        <translation>16-Bit Signed Int</translation>
    </message>
    <message>
        <source>16位正整数</source>
        <translation>16-Bit Unsigned Int</translation>
    </message>
    <message>
        <source>16位BCD码</source>
        <translation>16-Bit BCD</translation>
    </message>
    <message>
        <source>16位8进制数</source>
        <translation>16-Bit Octal</translation>
    </message>
    <message>
        <source>16位16进制数</source>
        <translation>16-Bit Hex</translation>
    </message>
    <message>
        <source>32位整数</source>
        <translation>32-Bit Signed Int</translation>
    </message>
    <message>
        <source>32位正整数</source>
        <translation>32-Bit Unsigned Int</translation>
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
        <source>32位8进制数</source>
        <translation>32-Bit Octal</translation>
    </message>
    <message>
        <source>32位16进制数</source>
        <translation>32-Bit Hex</translation>
    </message>
    <message>
        <source>16位二进制数</source>
        <translation>16-Bit Binary</translation>
    </message>
    <message>
        <source>*VP高字节</source>
        <translation>VP high byte</translation>
    </message>
    <message>
        <source>*VP低字节</source>
        <translation>VP Low byte</translation>
    </message>
</context>
<context>
    <name>QValueShowDlg</name>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>字体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size:</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>总位数：</source>
        <translation>Total Digits:</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation>Decimal digits:</translation>
    </message>
    <message>
        <source>样式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>centered</translation>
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
        <source>调整：</source>
        <translation>Adjustment:</translation>
    </message>
    <message>
        <source>前面去0</source>
        <translation>Go ahead 0</translation>
    </message>
    <message>
        <source>0领头</source>
        <translation>Zero First</translation>
    </message>
    <message>
        <source>空格领头</source>
        <translation>Space First</translation>
    </message>
    <message>
        <source>自定义显示</source>
        <translation>Custom Show</translation>
    </message>
    <message>
        <source>颜色设置</source>
        <translation>Color Set</translation>
    </message>
    <message>
        <source>数值颜色：</source>
        <translation>Value Color:</translation>
    </message>
    <message>
        <source>数值背景色：</source>
        <translation>Value BG Color:</translation>
    </message>
    <message>
        <source>透明度：</source>
        <translation>Alpha:</translation>
    </message>
    <message>
        <source>低位背景色：</source>
        <translation>Low Bit BG Color:</translation>
    </message>
    <message>
        <source>高位背景色：</source>
        <translation>High Bit BG Color:</translation>
    </message>
    <message>
        <source>终端3D按钮效果</source>
        <translation>Terminal 3d button effect</translation>
    </message>
    <message>
        <source>透明效果</source>
        <translation>Transparent effect</translation>
    </message>
    <message>
        <source>外形属性</source>
        <translation>Shape prop</translation>
    </message>
    <message>
        <source>从图库导入图片</source>
        <translation>System gallery</translation>
    </message>
    <message>
        <source>从文件导入图片</source>
        <translation>External gallery</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Delete Picture</translation>
    </message>
    <message>
        <source>范围显示设置</source>
        <translation>Range Display setting</translation>
    </message>
    <message>
        <source>范围类型：</source>
        <translation>Range Type:</translation>
    </message>
    <message>
        <source>常量</source>
        <translation>Const</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>低 限 值：</source>
        <translation>Low Limit:</translation>
    </message>
    <message>
        <source>高 限 值：</source>
        <translation>High Limit:</translation>
    </message>
</context>
<context>
    <name>ValueOtherWidget</name>
    <message>
        <source>自动上传</source>
        <translation>Auto upload</translation>
    </message>
    <message>
        <source>键盘设置</source>
        <translation>Keyboard Settings</translation>
    </message>
    <message>
        <source>使用自定义键盘</source>
        <translation>Use custom keyboard</translation>
    </message>
    <message>
        <source>修改输入</source>
        <translation>Modify input</translation>
    </message>
    <message>
        <source>窗口编号:</source>
        <translation>Win ID:</translation>
    </message>
    <message>
        <source>键盘自定义位置</source>
        <translation>Keyboard custom location</translation>
    </message>
    <message>
        <source>X位置：</source>
        <translation>X Pos:</translation>
    </message>
    <message>
        <source>Y位置：</source>
        <translation>Y Pos:</translation>
    </message>
</context>
</TS>
