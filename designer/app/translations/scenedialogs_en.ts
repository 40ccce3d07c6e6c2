<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QTreeCtrlNewScreenDlg</name>
    <message>
        <source>新建画面</source>
        <translation>New Screen</translation>
    </message>
    <message>
        <source>画面1</source>
        <translation>Screen1</translation>
    </message>
    <message>
        <source>方向:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>水平旋转180</source>
        <translation>Horizontal rotation 180</translation>
    </message>
    <message>
        <source>垂直旋转180</source>
        <translation>Vertical rotation 180</translation>
    </message>
    <message>
        <source>样  式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>滑动打开画面</source>
        <translation>Slide to open screen</translation>
    </message>
    <message>
        <source>向左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>向右</source>
        <translation>Right</translation>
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
        <source>滑动距离：</source>
        <translation>Sliding distance:</translation>
    </message>
    <message>
        <source>编号：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>BG</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>工程图库</source>
        <translation>External gallery</translation>
    </message>
    <message>
        <source>系统图库</source>
        <translation>System gallery</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>脚本函数</source>
        <translation>Macro Function</translation>
    </message>
    <message>
        <source>执行频率</source>
        <translation>Run Frequency</translation>
    </message>
    <message>
        <source>执行次数</source>
        <translation>Run Times</translation>
    </message>
    <message>
        <source>受控类型</source>
        <translation>Controlled Type</translation>
    </message>
    <message>
        <source>受控地址</source>
        <translation>Address Trigger</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Change</translation>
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
    <name>QNewWindowDlg</name>
    <message>
        <source>新建窗口</source>
        <translation>New Window</translation>
    </message>
    <message>
        <source>样式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>窗口显示位置</source>
        <translation>Window Display Position</translation>
    </message>
    <message>
        <source>屏幕居中显示</source>
        <translation>Screen Centered</translation>
    </message>
    <message>
        <source>指定坐标位置</source>
        <translation>Specified Coordinates</translation>
    </message>
    <message>
        <source>坐标X位置：</source>
        <translation>X coordinate:</translation>
    </message>
    <message>
        <source>坐标Y位置：</source>
        <translation>Y coordinate:</translation>
    </message>
    <message>
        <source>关闭按钮</source>
        <translation>Close Button</translation>
    </message>
    <message>
        <source>窗口显示大小</source>
        <translation>Window Display Size</translation>
    </message>
    <message>
        <source>窗口宽度：</source>
        <translation>Window Width:</translation>
    </message>
    <message>
        <source>窗口高度：</source>
        <translation>Window Height:</translation>
    </message>
    <message>
        <source>编号：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>BG</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>位图</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>工程图库</source>
        <translation>External gallery</translation>
    </message>
    <message>
        <source>系统图库</source>
        <translation>System gallery</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BG Color:</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>脚本函数</source>
        <translation>Macro Function</translation>
    </message>
    <message>
        <source>执行频率</source>
        <translation>Run Frequency</translation>
    </message>
    <message>
        <source>执行次数</source>
        <translation>Run Times</translation>
    </message>
    <message>
        <source>受控类型</source>
        <translation>Controlled Type</translation>
    </message>
    <message>
        <source>受控地址</source>
        <translation>Address Trigger</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Change</translation>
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
</TS>
