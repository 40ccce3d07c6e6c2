<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>RecipeTableDlg</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>RecipeTableGenWidget</name>
    <message>
        <source>文本设置</source>
        <translation>Text Set</translation>
    </message>
    <message>
        <source>外观设置</source>
        <translation>Appearance Settings</translation>
    </message>
    <message>
        <source>使用网格</source>
        <translation>Use grid</translation>
    </message>
    <message>
        <source>使用标题</source>
        <translation>Use title</translation>
    </message>
    <message>
        <source>编辑配方</source>
        <translation>Edit recipe</translation>
    </message>
    <message>
        <source>使用自定义键盘</source>
        <translation>Use custom keyboard</translation>
    </message>
    <message>
        <source>自定义键盘位置</source>
        <translation>keyboard position</translation>
    </message>
    <message>
        <source>宋体</source>
        <translation>宋体</translation>
    </message>
    <message>
        <source>配方名称：</source>
        <translation>Recipe Name:</translation>
    </message>
    <message>
        <source>字体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>文字对齐：</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>数据文本色：</source>
        <translation>Data text:</translation>
    </message>
    <message>
        <source>标题文本色：</source>
        <translation>Title text:</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>标题背景色：</source>
        <translation>Title BK color:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>BK color:</translation>
    </message>
    <message>
        <source>网格颜色：</source>
        <translation>Grid color:</translation>
    </message>
    <message>
        <source>边框颜色：</source>
        <translation>Border color:</translation>
    </message>
    <message>
        <source>窗口编号：</source>
        <translation>Win ID:</translation>
    </message>
    <message>
        <source>X位置：</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y位置：</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>centered</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
</context>
</TS>
