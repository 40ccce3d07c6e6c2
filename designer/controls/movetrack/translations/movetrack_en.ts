<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>moveTrackDlg</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>移动轨迹</source>
        <translation>Move Track</translation>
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
    <name>moveTrackGeneral</name>
    <message>
        <source>范围设置</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>属性设置</source>
        <translation>Property Setting</translation>
    </message>
    <message>
        <source>从图库导入图片</source>
        <translation>System gallery</translation>
    </message>
    <message>
        <source>从工程图库导入图片</source>
        <translation>External gallery</translation>
    </message>
    <message>
        <source>范围类型：</source>
        <translation>Range Type:</translation>
    </message>
    <message>
        <source>最 大 值：</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最 小 值：</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>Write Addr</translation>
    </message>
    <message>
        <source>方   向：</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>移动距离：</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>选择图形：</source>
        <translation>Select Pic</translation>
    </message>
    <message>
        <source>常量</source>
        <translation>Const</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>向上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>向下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>向左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>向右</source>
        <translation>Right</translation>
    </message>
</context>
</TS>
