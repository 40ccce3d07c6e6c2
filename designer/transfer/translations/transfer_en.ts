<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>DownLoadDlg</name>
    <message>
        <source>USB下载</source>
        <translation>USB Download</translation>
    </message>
    <message>
        <source>下载到U盘</source>
        <translation>Download To U Disk</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>清除历史报警</source>
        <translation>Clear history alarm</translation>
    </message>
    <message>
        <source>清除历史数据</source>
        <translation>Clear historical data</translation>
    </message>
    <message>
        <source>清除配方数据</source>
        <translation>Clear recipe data</translation>
    </message>
    <message>
        <source>是否下载汉字库</source>
        <translation>Download Chinese library</translation>
    </message>
    <message>
        <source>强制更新底层</source>
        <translation>Force update Firmware</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Compress</name>
    <message>
        <source>解压缩文件</source>
        <translation>Generate the zip file</translation>
    </message>
    <message>
        <source>压缩文件：</source>
        <translation>Compressed file:</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>保存路径：</source>
        <translation>Save Path:</translation>
    </message>
    <message>
        <source>开始解压</source>
        <translation>Start Compress</translation>
    </message>
    <message>
        <source>仅支持113,114版本旧组态</source>
        <translation>Only the older version 113,114 is supported</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>UpGradeDlg</name>
    <message>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>升级路径：</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>USB下载</source>
        <translation>USB Download</translation>
    </message>
    <message>
        <source>串口下载</source>
        <translation>Serial download</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>开始升级</source>
        <translation>Start Upgrade</translation>
    </message>
</context>
<context>
    <name>QUpLoadDlgEx</name>
    <message>
        <source>组态工程</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>型号选择</source>
        <translation>Model selection</translation>
    </message>
    <message>
        <source>存储路径:</source>
        <translation>Store path:</translation>
    </message>
    <message>
        <source>开始上传</source>
        <translation>Start upload</translation>
    </message>
    <message>
        <source>上传文件</source>
        <translation>Upload file</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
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
<context>
    <name>CurrentVersionDlg</name>
    <message>
        <source>查询</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>下位版本号：</source>
        <translation>Lower version number:</translation>
    </message>
    <message>
        <source>上位版本号：</source>
        <translation>Upper version number:</translation>
    </message>
</context>
</TS>
