<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>SecurityWidget</name>
    <message>
        <source>显现</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>受位控制</source>
        <translation>By Bit Control</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Addr</translation>
    </message>
    <message>
        <source>显现状态：</source>
        <translation>Show State:</translation>
    </message>
    <message>
        <source>受用户等级控制</source>
        <translation>By user level control</translation>
    </message>
    <message>
        <source>有效最低等级</source>
        <translation>Effective minimum
level</translation>
    </message>
    <message>
        <source>字控制</source>
        <translation>Word control</translation>
    </message>
    <message>
        <source>数据类型:</source>
        <translation>Data Type:</translation>
    </message>
    <message>
        <source>误差:</source>
        <translation>error:</translation>
    </message>
    <message>
        <source>误差</source>
        <translation>error</translation>
    </message>
    <message>
        <source>触控有效</source>
        <translation>Touch Availability</translation>
    </message>
    <message>
        <source>有效状态：</source>
        <translation>Valid State:</translation>
    </message>
    <message>
        <source>通知</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>通知位</source>
        <translation>Notice Bit</translation>
    </message>
    <message>
        <source>状态：</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>通知字</source>
        <translation>Notice word</translation>
    </message>
    <message>
        <source>设置值：</source>
        <translation>Set value:</translation>
    </message>
    <message>
        <source>按压时间</source>
        <translation>Pressing time</translation>
    </message>
    <message>
        <source>x100毫秒</source>
        <translation>x100ms</translation>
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
</context>
</TS>
