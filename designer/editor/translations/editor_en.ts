<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>ZudDrawScene</name>
    <message>
        <source>状态</source>
        <translation>St</translation>
    </message>
    <message>
        <source>] 超出屏幕范围</source>
        <translation>] Out of screen range</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>请选择一个要删除的项</source>
        <translation>please choose a item to delete</translation>
    </message>
    <message>
        <source>最后一个画面不可以删除</source>
        <translation>The last one screen can't be delete</translation>
    </message>
</context>
<context>
    <name>UserKeyboardProperty</name>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>编号：</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>键盘类型：</source>
        <translation>Type:</translation>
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
        <source>背景色：</source>
        <translation>BK Color:</translation>
    </message>
    <message>
        <source>前景色：</source>
        <translation>FG Color:</translation>
    </message>
    <message>
        <source>样式：</source>
        <translation>Pattern:</translation>
    </message>
    <message>
        <source>工程图库</source>
        <translation>External gallery</translation>
    </message>
    <message>
        <source>系统图库</source>
        <translation>System Library</translation>
    </message>
    <message>
        <source>键盘显示大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Height:</translation>
    </message>
</context>
<context>
    <name>ProjectGraphDlg</name>
    <message>
        <source>图片名称:</source>
        <translation>Picture name:</translation>
    </message>
    <message>
        <source>描    述:</source>
        <translation>Describe:</translation>
    </message>
    <message>
        <source>类    型:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>尺    寸:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>Add picture</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Delete Picture</translation>
    </message>
    <message>
        <source>批量添加图片</source>
        <translation>Batch add pictures</translation>
    </message>
    <message>
        <source>GIF不支持批量添加</source>
        <translation>GIF pictures do not support batch addition</translation>
    </message>
</context>
<context>
    <name>ImageLibraryDialog</name>
    <message>
        <source>图库</source>
        <translation>Library</translation>
    </message>
</context>
<context>
    <name>UserKeyboard</name>
    <message>
        <source>键盘样式</source>
        <translation>Keyboard style</translation>
    </message>
    <message>
        <source>键盘类型</source>
        <translation>Keyboard type</translation>
    </message>
</context>
</TS>
