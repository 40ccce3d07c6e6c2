<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>BitAlarmDialog</name>
    <message>
        <source>位    号：</source>
        <translation>Bit：</translation>
    </message>
    <message>
        <source>类 型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>读取地址：</source>
        <translation>Read Address:</translation>
    </message>
    <message>
        <source>语言选择：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>报警条数：</source>
        <translation>Alarm number:</translation>
    </message>
    <message>
        <source>扫描时间：</source>
        <translation>Scan Time:</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>报警消息：</source>
        <translation>Word:</translation>
    </message>
    <message>
        <source>报警触发时跳转画面：</source>
        <translation>Jump screen 
when alarm is triggered:</translation>
    </message>
    <message>
        <source>报警清除时跳回画面：</source>
        <translation>clear screen 
when Alarm is triggered:</translation>
    </message>
    <message>
        <source>数位地址报警</source>
        <translation>Multi-Bit address alarm</translation>
    </message>
    <message>
        <source>连续位</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>连续字的位</source>
        <translation>Bits of word</translation>
    </message>
    <message>
        <source>字的值</source>
        <translation>value of word</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Upload</translation>
    </message>
</context>
<context>
    <name>CondAlarmDialog</name>
    <message>
        <source>地 址：</source>
        <translation>Addr:</translation>
    </message>
    <message>
        <source>种 类：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>数据类别：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>界 限：</source>
        <translation>limit:</translation>
    </message>
    <message>
        <source>报警消息：</source>
        <translation>Alarm message:</translation>
    </message>
    <message>
        <source>读取地址：</source>
        <translation>Read Address:</translation>
    </message>
    <message>
        <source>大    小：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>扫描时间：</source>
        <translation>Scan Time:</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>语言选择：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>条件报警</source>
        <translation>Conditional alarm</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>类比警报</source>
        <translation>Analog alarm</translation>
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
        <translation>16-Bit Unsigned BCD</translation>
    </message>
    <message>
        <source>32位BCD码</source>
        <translation>32-Bit Unsigned BCD</translation>
    </message>
    <message>
        <source>32位浮点数</source>
        <translation>32-Bit Float</translation>
    </message>
</context>
<context>
    <name>HisdatalogPropertyDialog</name>
    <message>
        <source>备注：单位字节，所需内存 =（20 + 取样长度*数据类型参数）*取样总数/1024；
      20为存储数据采集的时间和日期(年月日时分秒)；
      当数据类型为16位时，数据类型参数为2；
      当数据类型为32位时，数据类型参数为4。</source>
        <translation>Note:Unit byte, Memory Required = (20 + sample length * Data Type 
     Parameter) *Sample Totals/1024;
     20 is the time and date of data collection (year, month, day,
     hour, minute and second);
     When the data type is 16 bits, the data type parameter is 2; 
     when the data type is 32 bits, the data type parameter is 4.</translation>
    </message>
    <message>
        <source>如：取样长度为10，取样总数为2560，数据类型为16位正整数(数据类型参数为2)；
所需内存 = (20+10*2)*2560/1024 = 100kbyte</source>
        <translation>For Example: The sampling length is 10,and the samples total is 2560, 
data type is a 16-Bit Unsigned Int (data type parameter is 2);
Required Memory = (20+10*2)*2560/1024 = 100kbyte.</translation>
    </message>
    <message>
        <source>取 样 长 度：</source>
        <translation>Sample Length:</translation>
    </message>
    <message>
        <source>取 样 总 数：</source>
        <translation>Sample Totals:</translation>
    </message>
    <message>
        <source>所 需 内 存：</source>
        <translation>Required Memory:</translation>
    </message>
    <message>
        <source>时距：</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>触发位：</source>
        <translation>Trigger Bit:</translation>
    </message>
    <message>
        <source>于</source>
        <translation>At</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>满界限</source>
        <translation>Full Limit</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>名  称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>取样地址：</source>
        <translation>Sample Addr:</translation>
    </message>
    <message>
        <source>数据采集</source>
        <translation>Data Collect</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>General</translation>
    </message>
    <message>
        <source>数据项</source>
        <translation>Data Item</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>内存</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>取样方式</source>
        <translation>Sample Method</translation>
    </message>
    <message>
        <source>计时</source>
        <translation>Timed</translation>
    </message>
    <message>
        <source>触发</source>
        <translation>Triggered</translation>
    </message>
    <message>
        <source>整点</source>
        <translation>Clocked</translation>
    </message>
    <message>
        <source>取满处理</source>
        <translation>Sample Full Processing</translation>
    </message>
    <message>
        <source>停止取样</source>
        <translation>Stop Sampling</translation>
    </message>
    <message>
        <source>通知</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>数据项属性</source>
        <translation>Data Item Property</translation>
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
        <source>十进制</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>八进制</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Scaling</translation>
    </message>
</context>
<context>
    <name>DataTransPropertyDialog</name>
    <message>
        <source>间隔：</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>触发位：</source>
        <translation>Trig Bit:</translation>
    </message>
    <message>
        <source>传输方式：</source>
        <translation>Transmission Mode:</translation>
    </message>
    <message>
        <source>长  度：</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>源地址：</source>
        <translation>Source Addr:</translation>
    </message>
    <message>
        <source>目标地址：</source>
        <translation>Target Addr:</translation>
    </message>
    <message>
        <source>资料传输项</source>
        <translation>Data transmission Item</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>计时</source>
        <translation>Timed</translation>
    </message>
    <message>
        <source>触发</source>
        <translation>Triggered</translation>
    </message>
    <message>
        <source>位</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>字</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>双字</source>
        <translation>Double Word</translation>
    </message>
</context>
<context>
    <name>RecipePropertyDialog</name>
    <message>
        <source>地址范围：</source>
        <translation>Address Range:</translation>
    </message>
    <message>
        <source>配方编号寄存器：</source>
        <translation>Recipe Number Register:</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>描述：</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>配方长度：</source>
        <translation>Recipe Len:</translation>
    </message>
    <message>
        <source>配方总数：</source>
        <translation>Recipe Total:</translation>
    </message>
    <message>
        <source>数据类型：</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>Write Address:</translation>
    </message>
    <message>
        <source>读取地址：</source>
        <translation>Read Address:</translation>
    </message>
    <message>
        <source>配方</source>
        <translation>Recipe</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>General</translation>
    </message>
    <message>
        <source>数据项</source>
        <translation>Data Item</translation>
    </message>
    <message>
        <source>写配方到PLC</source>
        <translation>Write Recipe to PLC</translation>
    </message>
    <message>
        <source>从PLC读取配方</source>
        <translation>Read Recipe from PLC</translation>
    </message>
    <message>
        <source>读取地址与写入地址相同</source>
        <translation>Read Address Identical to Write Address</translation>
    </message>
    <message>
        <source>配方记忆体</source>
        <translation>Recipe Memory</translation>
    </message>
    <message>
        <source>当前配方</source>
        <translation>Current Recipe</translation>
    </message>
    <message>
        <source>导出配方</source>
        <translation>Export Recipe</translation>
    </message>
    <message>
        <source>导入配方</source>
        <translation>Import Recipe</translation>
    </message>
    <message>
        <source>配方数据复制</source>
        <translation>Copy Recipe Data</translation>
    </message>
</context>
<context>
    <name>DataTransDialog</name>
    <message>
        <source>资料传输</source>
        <translation>Data Transmission</translation>
    </message>
</context>
</TS>
