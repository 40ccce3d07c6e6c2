<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QDataGroup</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>DataGroupGenDlg</name>
    <message>
        <source>通道设置</source>
        <translation>Channel Settings</translation>
    </message>
    <message>
        <source>从左到右</source>
        <translation>Left to Right</translation>
    </message>
    <message>
        <source>从右到左</source>
        <translation>Right to Left</translation>
    </message>
    <message>
        <source>画点标记</source>
        <translation>Draw Point</translation>
    </message>
    <message>
        <source>画连接线</source>
        <translation>Draw Line</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>address</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>fill</translation>
    </message>
    <message>
        <source>当前通道：</source>
        <translation>Cur Channel:</translation>
    </message>
    <message>
        <source>通道总数：</source>
        <translation>Channel Total:</translation>
    </message>
    <message>
        <source>线    型：</source>
        <translation>Line Type:</translation>
    </message>
    <message>
        <source>显示颜色：</source>
        <translation>Display Color:</translation>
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
        <source>触发地址：</source>
        <translation>Trigger Addr:</translation>
    </message>
    <message>
        <source>读取地址：</source>
        <translation>Read Addr:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data type:</translation>
    </message>
    <message>
        <source>采样方式：</source>
        <translation>Sample model:</translation>
    </message>
    <message>
        <source>采样点数：</source>
        <translation>Sample Count:</translation>
    </message>
    <message>
        <source>采样地址：</source>
        <translation>Sample Addr:</translation>
    </message>
    <message>
        <source>底  色：</source>
        <translation>Bottom color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BK Color:</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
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
        <source>常量</source>
        <translation>Const</translation>
    </message>
</context>
<context>
    <name>QDataGroupChartXYDlg</name>
    <message>
        <source>X轴</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>Y轴</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>显示刻度</source>
        <translation>Show Scale</translation>
    </message>
    <message>
        <source>显示Y轴曲线</source>
        <translation>Show Y-Axis curve</translation>
    </message>
    <message>
        <source>显示X轴曲线</source>
        <translation>Show X-Axis Curve</translation>
    </message>
    <message>
        <source>轴/刻度颜色：</source>
        <translation>Axis/Tick Color:</translation>
    </message>
    <message>
        <source>格 线 颜 色：</source>
        <translation>Grid color:</translation>
    </message>
    <message>
        <source>主 分 隔 数：</source>
        <translation>Main number:</translation>
    </message>
    <message>
        <source>次 分 隔 数：</source>
        <translation>Sub number:</translation>
    </message>
    <message>
        <source>显示刻度标示</source>
        <translation>Show Scale</translation>
    </message>
    <message>
        <source>字 体 大 小：</source>
        <translation>Font Size:</translation>
    </message>
    <message>
        <source>最 小 值：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>最 大 值：</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>总 位 数：</source>
        <translation>Total Digits:</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation>Fractional 
Digits:</translation>
    </message>
    <message>
        <source>小 数 位 数：</source>
        <translation>Fractional 
Digits:</translation>
    </message>
    <message>
        <source>范 围 类 型：</source>
        <translation>Scope of Types:</translation>
    </message>
    <message>
        <source>常量</source>
        <translation>Const</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
</context>
</TS>
