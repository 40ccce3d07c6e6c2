<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>WheelView</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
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
    <name>WheelViewGeneralDlg</name>
    <message>
        <source>滚轮属性</source>
        <translation>Wheel attribute</translation>
    </message>
    <message>
        <source>滚动绕回</source>
        <translation>Roll back</translation>
    </message>
    <message>
        <source>数字显示属性</source>
        <translation>Digital display attribute</translation>
    </message>
    <message>
        <source>不使用图片</source>
        <translation>No Pic</translation>
    </message>
    <message>
        <source>选择图库</source>
        <translation>System Library</translation>
    </message>
    <message>
        <source>选择外部图片</source>
        <translation>Extern Picture</translation>
    </message>
    <message>
        <source>写入地址：</source>
        <translation>Write addr:</translation>
    </message>
    <message>
        <source>灵敏度：</source>
        <translation>Sensitivity:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BK Color:</translation>
    </message>
    <message>
        <source>透明度：</source>
        <translation>Alpha:</translation>
    </message>
    <message>
        <source>当前数目：</source>
        <translation>Current No.:</translation>
    </message>
    <message>
        <source>低亮文本色：</source>
        <translation>Low light text:</translation>
    </message>
    <message>
        <source>低亮大小：</source>
        <translation>Low light size:</translation>
    </message>
    <message>
        <source>高亮文本色：</source>
        <translation>High light text:</translation>
    </message>
    <message>
        <source>高亮大小：</source>
        <translation>High light size:</translation>
    </message>
    <message>
        <source>高亮底图：</source>
        <translation>High light pic:</translation>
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
        <source>步距：</source>
        <translation>Steps:</translation>
    </message>
    <message>
        <source>当 前 值：</source>
        <translation>Current value:</translation>
    </message>
    <message>
        <source>数字显示</source>
        <translation>Digital display</translation>
    </message>
    <message>
        <source>图片显示</source>
        <translation>Picture Show</translation>
    </message>
</context>
<context>
    <name>Zud_WheelViewPicDlg</name>
    <message>
        <source>低亮图片</source>
        <translation>Low light picture</translation>
    </message>
    <message>
        <source>高亮图片</source>
        <translation>High light picture</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>外形属性</source>
        <translation>Shape prop</translation>
    </message>
    <message>
        <source>删除该状态图片</source>
        <translation>Delete Picture</translation>
    </message>
    <message>
        <source>选择图库</source>
        <translation>System Library</translation>
    </message>
    <message>
        <source>选择外部图片</source>
        <translation>Extern Picture</translation>
    </message>
    <message>
        <source>使用同一种语言</source>
        <translation>Use same language</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>语言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>显示总数：</source>
        <translation>Show total:</translation>
    </message>
    <message>
        <source>当前数目：</source>
        <translation>Current No.:</translation>
    </message>
</context>
</TS>
