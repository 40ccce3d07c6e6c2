<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>ScreenWidget</name>
    <message>
        <source>操作设置</source>
        <translation>Operate Set</translation>
    </message>
    <message>
        <source>操作类型：</source>
        <translation>operation Type:</translation>
    </message>
    <message>
        <source>画面名称：</source>
        <translation>Screen Name:</translation>
    </message>
    <message>
        <source>改变用户等级</source>
        <translation>Change User Level</translation>
    </message>
    <message>
        <source>新用户等级</source>
        <translation>New User Level</translation>
    </message>
    <message>
        <source>用户等级不足时要求登录</source>
        <translation>User level is less required to log in</translation>
    </message>
    <message>
        <source>跳转到指定画面</source>
        <translation>Jump To screen</translation>
    </message>
    <message>
        <source>返回上一个画面</source>
        <translation>Return last Screen</translation>
    </message>
    <message>
        <source>打开窗口</source>
        <translation>Open Window</translation>
    </message>
    <message>
        <source>关闭窗口</source>
        <translation>Close Window</translation>
    </message>
</context>
<context>
    <name>ExteriorWidget</name>
    <message>
        <source>选择状态</source>
        <translation>Select State</translation>
    </message>
    <message>
        <source>文本闪烁</source>
        <translation>Twinkling</translation>
    </message>
    <message>
        <source>按下效果</source>
        <translation>Press effect</translation>
    </message>
    <message>
        <source>语 言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>使用同一种语言</source>
        <translation>Use same language</translation>
    </message>
    <message>
        <source>文本属性</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>输入文本</source>
        <translation>Enter Text</translation>
    </message>
    <message>
        <source>字  体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>大  小：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>对  齐：</source>
        <translation>Align:</translation>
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
        <source>文本色：</source>
        <translation>Text Color:</translation>
    </message>
    <message>
        <source>外形属性</source>
        <translation>Shape prop</translation>
    </message>
    <message>
        <source>图库路径：</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source>从图库导入图片</source>
        <translation>System gallery</translation>
    </message>
    <message>
        <source>终端3D按钮效果</source>
        <translation>Terminal 3d button</translation>
    </message>
    <message>
        <source>从文件导入图片</source>
        <translation>External gallery</translation>
    </message>
    <message>
        <source>使用透明效果</source>
        <translation>Use transparent effect</translation>
    </message>
    <message>
        <source>不使用图片</source>
        <translation>No Pic</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>透明度：</source>
        <translation>Alpha:</translation>
    </message>
    <message>
        <source>从0状态复制文字</source>
        <translation>Copy text from 0 states</translation>
    </message>
    <message>
        <source>从0状态复制外形</source>
        <translation>Copy shape from 0 states</translation>
    </message>
</context>
</TS>
