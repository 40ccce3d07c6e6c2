<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>Zud_FindItemsDlg</name>
    <message>
        <source>控件使用一览表</source>
        <translation>Control Usage Table</translation>
    </message>
    <message>
        <source>显示类别</source>
        <translation>Display Type</translation>
    </message>
    <message>
        <source>显示全部画面</source>
        <translation>Display Screens</translation>
    </message>
    <message>
        <source>显示指定画面</source>
        <translation>Display Assign Screen</translation>
    </message>
</context>
<context>
    <name>Zud_MulLanguageDlg</name>
    <message>
        <source>语言设置</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>语言总数：</source>
        <translation>total:</translation>
    </message>
    <message>
        <source>当前语言：</source>
        <translation>current:</translation>
    </message>
</context>
<context>
    <name>Zud_CloudPropertyDlg</name>
    <message>
        <source>云端设置</source>
        <translation>cloud</translation>
    </message>
    <message>
        <source>云端协议：</source>
        <translation>protocol:</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>云协议1</source>
        <translation>protocol 1</translation>
    </message>
    <message>
        <source>云协议2</source>
        <translation>protocol 2</translation>
    </message>
    <message>
        <source>云协议3</source>
        <translation>protocol 3</translation>
    </message>
    <message>
        <source>云协议4</source>
        <translation>protocol 4</translation>
    </message>
    <message>
        <source>云协议5</source>
        <translation>protocol 5</translation>
    </message>
    <message>
        <source>云协议6</source>
        <translation>protocol 6</translation>
    </message>
</context>
<context>
    <name>MidifyLogo</name>
    <message>
        <source>不需要启动画面或动画</source>
        <translation>No screen or animation</translation>
    </message>
    <message>
        <source>需要启动画面</source>
        <translation>Need Start Screen</translation>
    </message>
    <message>
        <source>需要启动动画</source>
        <translation>Need start animation</translation>
    </message>
    <message>
        <source>单个画面显示时间:</source>
        <translation>Single screen display time:</translation>
    </message>
    <message>
        <source>毫秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>系统图库</source>
        <translation>System Library</translation>
    </message>
    <message>
        <source>工程图库</source>
        <translation>External gallery</translation>
    </message>
    <message>
        <source>图片位置:</source>
        <translation>Picture Position:</translation>
    </message>
    <message>
        <source>图片名称</source>
        <translation>Picture name</translation>
    </message>
    <message>
        <source>图片格式</source>
        <translation>Picture format</translation>
    </message>
    <message>
        <source>图片尺寸</source>
        <translation>Picture size</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>添加外部图片</source>
        <translation>Add images</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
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
    <name>QNewProjectWizard</name>
    <message>
        <source>工程属性</source>
        <translation>Project Property</translation>
    </message>
    <message>
        <source>工程名称：</source>
        <translation>Project Name：</translation>
    </message>
    <message>
        <source>尺  寸：</source>
        <translation>Size:</translation>
    </message>
</context>
<context>
    <name>QNewLinkWizard</name>
    <message>
        <source>通信连接</source>
        <translation>Communications Link</translation>
    </message>
    <message>
        <source>制造商：</source>
        <translation>Manufacturers:</translation>
    </message>
    <message>
        <source>系列：</source>
        <translation>Series:</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>qNewProDlgEx</name>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QNewProStartScreen</name>
    <message>
        <source>单个画面显示时间</source>
        <translation>Start delay time</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>图片位置</source>
        <translation>Picture Position</translation>
    </message>
    <message>
        <source>需要启动画面</source>
        <translation>Need Start Screen</translation>
    </message>
</context>
<context>
    <name>QFilePassWordDlg</name>
    <message>
        <source>密码</source>
        <translation>Pass word</translation>
    </message>
    <message>
        <source>该文件有密码保护</source>
        <translation>This file has password protection</translation>
    </message>
    <message>
        <source>请输入密码：</source>
        <translation>Enter password:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
