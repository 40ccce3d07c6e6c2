<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QTrend</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>XYTrendDlg</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>XYTrendGenDlg</name>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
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
        <source>触发地址：</source>
        <translation>Trigger Addr</translation>
    </message>
    <message>
        <source>读取地址：</source>
        <translation>Read Address:</translation>
    </message>
    <message>
        <source>清除地址：</source>
        <translation>Clear Addr:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>采样点数：</source>
        <translation>Sample Count:</translation>
    </message>
    <message>
        <source>采样时间：</source>
        <translation>Sample Time:</translation>
    </message>
    <message>
        <source>(单位时间：秒)</source>
        <translation>(time: sec)</translation>
    </message>
    <message>
        <source>底  色：</source>
        <translation>Bottom color</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>通道总数：</source>
        <translation>Channel Total:</translation>
    </message>
    <message>
        <source>当前通道：</source>
        <translation>Cur Channel:</translation>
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
        <source>线    型：</source>
        <translation>Line Type:</translation>
    </message>
    <message>
        <source>显示颜色：</source>
        <translation>Display Color:</translation>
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
</context>
<context>
    <name>QXYTrendChartXYDlg</name>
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
        <translation>Show Y curve</translation>
    </message>
    <message>
        <source>显示X轴曲线</source>
        <translation>Show X Curve</translation>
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
        <translation>Sub number：</translation>
    </message>
    <message>
        <source>显示刻度标示</source>
        <translation>Show Scale</translation>
    </message>
    <message>
        <source>字体大小：</source>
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
        <translation>Decimal Digits:</translation>
    </message>
</context>
<context>
    <name>QHisTrendDisplayGenDlg</name>
    <message>
        <source>通道设置</source>
        <translation>Channel Settings</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>显示范围</source>
        <translation>Show Range</translation>
    </message>
    <message>
        <source>当前通道：</source>
        <translation>Cur Channel:</translation>
    </message>
    <message>
        <source>数据来源：</source>
        <translation>Data Source:</translation>
    </message>
    <message>
        <source>线    型：</source>
        <translation>Line Type:</translation>
    </message>
    <message>
        <source>颜    色：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>背 景 色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>底    色：</source>
        <translation>Bottom Color:</translation>
    </message>
    <message>
        <source>数据收集：</source>
        <translation>Data Collection:</translation>
    </message>
    <message>
        <source>曲线总数：</source>
        <translation>Curve Total:</translation>
    </message>
    <message>
        <source>最 小 值：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>最 大 值：</source>
        <translation>Max:</translation>
    </message>
</context>
<context>
    <name>QHisTrendDisplayXYDlg</name>
    <message>
        <source>X轴</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>显示刻度</source>
        <translation>Show Scale</translation>
    </message>
    <message>
        <source>显示Y轴曲线</source>
        <translation>Show Y axis curve</translation>
    </message>
    <message>
        <source>显示时间</source>
        <translation>Display Time</translation>
    </message>
    <message>
        <source>时间范围</source>
        <translation>Time Range</translation>
    </message>
    <message>
        <source>Y轴</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>显示X轴曲线</source>
        <translation>Show X Curve</translation>
    </message>
    <message>
        <source>刻度</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>轴/刻度颜色：</source>
        <translation>Axis/Tick Color:</translation>
    </message>
    <message>
        <source>格 线 颜 色：</source>
        <translation>Grid color</translation>
    </message>
    <message>
        <source>主分隔数：</source>
        <translation>Main number:</translation>
    </message>
    <message>
        <source>次分隔数：</source>
        <translation>Sub number:</translation>
    </message>
    <message>
        <source>格    式：</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>  小时：</source>
        <translation>Hour:</translation>
    </message>
    <message>
        <source>  分钟：</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>    秒：</source>
        <translation>Sec:</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>最 大 值：</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>总 位 数：</source>
        <translation>Total Digits</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation>Decimal:</translation>
    </message>
</context>
</TS>
