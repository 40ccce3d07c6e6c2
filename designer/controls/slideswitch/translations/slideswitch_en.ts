<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>SlideSwitchDlg</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>SlideSwitchGenWidget</name>
    <message>
        <source>属性</source>
        <translation>Stats</translation>
    </message>
    <message>
        <source>数据类型</source>
        <translation>Data Type</translation>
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
        <source>32位浮点数</source>
        <translation>32-Bit Float</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>Write addr:</translation>
    </message>
    <message>
        <source>滑块属性</source>
        <translation>Slider attribute</translation>
    </message>
    <message>
        <source>滑块指向：</source>
        <translation>points to:</translation>
    </message>
    <message>
        <source>滑动方向：</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>外观</source>
        <translation>appearance</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>Bk Color:</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>填充色：</source>
        <translation>Fill Color:</translation>
    </message>
    <message>
        <source>边框色：</source>
        <translation>BD Color:</translation>
    </message>
    <message>
        <source>滑轨高度：</source>
        <translation>Slide height:</translation>
    </message>
    <message>
        <source>使用滑轨</source>
        <translation>Use rail</translation>
    </message>
    <message>
        <source>滑块</source>
        <translation>Sliding block</translation>
    </message>
    <message>
        <source>滑块样式：</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>样式1(圆)</source>
        <translation>Style 1(circle)</translation>
    </message>
    <message>
        <source>样式2(矩形)</source>
        <translation>Style 2(rectangle)</translation>
    </message>
    <message>
        <source>样式3(单向)</source>
        <translation>Style 3(one-way)</translation>
    </message>
    <message>
        <source>样式4(双向)</source>
        <translation>Style 4(bidirectional)</translation>
    </message>
    <message>
        <source>滑块宽度：</source>
        <translation>width:</translation>
    </message>
    <message>
        <source>滑块高度：</source>
        <translation>height:</translation>
    </message>
    <message>
        <source>动态范围</source>
        <translation>dynamic range</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>Min:</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>Max:</translation>
    </message>
    <message>
        <source>报警属性</source>
        <translation>Alarm attribute</translation>
    </message>
    <message>
        <source>警戒值</source>
        <translation>Warn value</translation>
    </message>
    <message>
        <source>动态</source>
        <translation>Dynamic</translation>
    </message>
    <message>
        <source>警戒色：</source>
        <translation>Warn color:</translation>
    </message>
    <message>
        <source>警戒值：</source>
        <translation>Warn value:</translation>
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
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
</context>
<context>
    <name>SlideSwitchScaleWidget</name>
    <message>
        <source>显示刻度</source>
        <translation>Show Scale</translation>
    </message>
    <message>
        <source>刻度轴</source>
        <translation>Scale Axis</translation>
    </message>
    <message>
        <source>刻度样式</source>
        <translation>Scale Style</translation>
    </message>
    <message>
        <source>主刻度数：</source>
        <translation>Main-Scale Number:</translation>
    </message>
    <message>
        <source>主刻度颜色：</source>
        <translation>Main-Scale Color::</translation>
    </message>
    <message>
        <source>主刻度长度：</source>
        <translation>Main-Scale Length:</translation>
    </message>
    <message>
        <source>主刻度宽度：</source>
        <translation>Main-Scale Width:</translation>
    </message>
    <message>
        <source>次刻度数：</source>
        <translation>sub-Scale Number:</translation>
    </message>
    <message>
        <source>次刻度颜色：</source>
        <translation>sub-Scale Color:</translation>
    </message>
    <message>
        <source>次刻度长度：</source>
        <translation>sub-Scale Length:</translation>
    </message>
    <message>
        <source>次刻度宽度：</source>
        <translation>sub-Scale Width:</translation>
    </message>
    <message>
        <source>刻度文本</source>
        <translation>Scale Text</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font Size:</translation>
    </message>
    <message>
        <source>总位数：</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation>Decimal 
places:</translation>
    </message>
    <message>
        <source>文本色：</source>
        <translation>Text Color:</translation>
    </message>
</context>
</TS>
