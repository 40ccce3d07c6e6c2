<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AboutDlg</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>打开文件失败</source>
        <translation>Open file failed</translation>
    </message>
    <message>
        <source>此工程型号不正确，请确认</source>
        <translation>The project's panel model is not correct, please check it</translation>
    </message>
    <message>
        <source>
保存</source>
        <translation>
Save</translation>
    </message>
    <message>
        <source>
剪切</source>
        <translation>
Cut</translation>
    </message>
    <message>
        <source>
复制</source>
        <translation>
Copy</translation>
    </message>
    <message>
        <source>
平移</source>
        <translation>
Pan</translation>
    </message>
    <message>
        <source>
粘贴</source>
        <translation>
Paste</translation>
    </message>
    <message>
        <source>
组合</source>
        <translation>
Group</translation>
    </message>
    <message>
        <source>
网格</source>
        <translation>
Grid</translation>
    </message>
    <message>
        <source>
解锁</source>
        <translation>
Unlock</translation>
    </message>
    <message>
        <source>
锁定</source>
        <translation>
Lock</translation>
    </message>
    <message>
        <source> X-Y
曲线</source>
        <translation> X-Y
Trend</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>GIF显示</source>
        <translation>GIF 
Display</translation>
    </message>
    <message>
        <source>GIF显示器</source>
        <translation>GIF 
Display</translation>
    </message>
    <message>
        <source>X-Y曲线</source>
        <translation>X-Y Trend</translation>
    </message>
    <message>
        <source>XY曲线</source>
        <translation>XY Trend</translation>
    </message>
    <message>
        <source>上一幅画面</source>
        <translation>The Forward Screen</translation>
    </message>
    <message>
        <source>上对齐</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>上载数据</source>
        <translation>Upload Data</translation>
    </message>
    <message>
        <source>下一幅
画面</source>
        <translation>The Backward Screen</translation>
    </message>
    <message>
        <source>下一幅画面</source>
        <translation>The Backward Screen</translation>
    </message>
    <message>
        <source>下对齐</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>下拉框</source>
        <translation>Combo Box</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>下载
工程</source>
        <translation>Download project</translation>
    </message>
    <message>
        <source>下载工程(&amp;D)</source>
        <translation>Download project(&amp;D)</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR Code</translation>
    </message>
    <message>
        <source>位按钮</source>
        <translation>Bit Button</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>Save(&amp;S)</translation>
    </message>
    <message>
        <source>保存(S)</source>
        <translation>Save(S)</translation>
    </message>
    <message>
        <source>信息输出窗口</source>
        <translation>Information Output Window</translation>
    </message>
    <message>
        <source>全局宏</source>
        <translation>Global Macro</translation>
    </message>
    <message>
        <source>全选(&amp;A)</source>
        <translation>All Select(&amp;A)</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>初始化宏</source>
        <translation>Init Macro</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>Delete(&amp;D)</translation>
    </message>
    <message>
        <source>删除(D)</source>
        <translation>Delete(D)</translation>
    </message>
    <message>
        <source>刻度</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>Cut(&amp;T)</translation>
    </message>
    <message>
        <source>剪切(T)</source>
        <translation>Cut(T)</translation>
    </message>
    <message>
        <source>动态
报警条</source>
        <translation>Dynamic 
Alarm Bar</translation>
    </message>
    <message>
        <source>动态报警</source>
        <translation>Dynamic alarm</translation>
    </message>
    <message>
        <source>动态报警条</source>
        <translation>Alarm 
List</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>升级底层</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>历史
报警显示</source>
        <translation>Historical 
Alarm</translation>
    </message>
    <message>
        <source>历史
趋势图</source>
        <translation>Historical 
Trend</translation>
    </message>
    <message>
        <source>历史报警显示</source>
        <translation>Historical 
Alarm</translation>
    </message>
    <message>
        <source>历史报警显示器</source>
        <translation>Historical 
Alarm</translation>
    </message>
    <message>
        <source>历史数据</source>
        <translation>Historical data</translation>
    </message>
    <message>
        <source>历史数据
显示器</source>
        <translation>Historical 
Data Display</translation>
    </message>
    <message>
        <source>历史数据显示器</source>
        <translation>Data Display</translation>
    </message>
    <message>
        <source>历史趋势图</source>
        <translation>Historic Trend</translation>
    </message>
    <message>
        <source>反向选择</source>
        <translation>Reverse Select</translation>
    </message>
    <message>
        <source>取消
组合</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>取消组合</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Align Right</translation>
    </message>
    <message>
        <source>图像复原</source>
        <translation>Zoom Fit</translation>
    </message>
    <message>
        <source>图像放大一倍</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>图像比例</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>图像缩小一倍</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>图片显示</source>
        <translation>Picture
Show</translation>
    </message>
    <message>
        <source>图片显示器</source>
        <translation>Picture 
Display</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>圆/椭圆</source>
        <translation>Circle
/Ellipse</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Round Rect</translation>
    </message>
    <message>
        <source>在线模拟</source>
        <translation>Online Simulation</translation>
    </message>
    <message>
        <source>地址一览表</source>
        <translation>Address Table</translation>
    </message>
    <message>
        <source>地址使用一览表</source>
        <translation>Address Table</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>Vertical Center</translation>
    </message>
    <message>
        <source>垂直旋转</source>
        <translation>Vertical Mirror</translation>
    </message>
    <message>
        <source>垂直等间距</source>
        <translation>Vertical Equal Interval</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Vertical Rotary</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>Copy(&amp;C)</translation>
    </message>
    <message>
        <source>复制(C)</source>
        <translation>Copy(C)</translation>
    </message>
    <message>
        <source>多功能
按钮</source>
        <translation>Multi 
Button</translation>
    </message>
    <message>
        <source>多功能按钮</source>
        <translation>Multi-button</translation>
    </message>
    <message>
        <source>多功能按钮开关</source>
        <translation>Multi
button</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>多边形(&amp;Y)</source>
        <translation>Polygon(&amp;Y)</translation>
    </message>
    <message>
        <source>多边形(Y)</source>
        <translation>Polygon (Y)</translation>
    </message>
    <message>
        <source>多重复制(&amp;D)</source>
        <translation>Multi Copy(&amp;D)</translation>
    </message>
    <message>
        <source>多重复制(D)</source>
        <translation>Multi Copy(D)</translation>
    </message>
    <message>
        <source>安装USB驱动</source>
        <translation>Install USB driver</translation>
    </message>
    <message>
        <source>宏指令
查找</source>
        <translation>Macro Find</translation>
    </message>
    <message>
        <source>宏指令
管理器</source>
        <translation>Macro Manager</translation>
    </message>
    <message>
        <source>宏指令查找</source>
        <translation>Macro Find</translation>
    </message>
    <message>
        <source>宏指令管理器</source>
        <translation>Macro Manager</translation>
    </message>
    <message>
        <source>宽度相同</source>
        <translation>Same Width</translation>
    </message>
    <message>
        <source>宽度高度都相同</source>
        <translation>Same Width and Height</translation>
    </message>
    <message>
        <source>对象移动到下一层</source>
        <translation>Send Behind</translation>
    </message>
    <message>
        <source>对象移动到前一层</source>
        <translation>Bring Forward</translation>
    </message>
    <message>
        <source>对象移动到最前层</source>
        <translation>Moved To The Top</translation>
    </message>
    <message>
        <source>对象移动最下层</source>
        <translation>Send To Bottom</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>层次</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>属性设置</source>
        <translation>Property Setting</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>Tool(&amp;T)</translation>
    </message>
    <message>
        <source>工程图库</source>
        <translation>External gallery</translation>
    </message>
    <message>
        <source>工程管理器</source>
        <translation>Project Manager</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Align Left</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>Help(&amp;H)</translation>
    </message>
    <message>
        <source>平移视图</source>
        <translation>Pan View</translation>
    </message>
    <message>
        <source>底层版本号</source>
        <translation>Version number</translation>
    </message>
    <message>
        <source>开关</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>恢复
原图</source>
        <translation>Zoom Fit</translation>
    </message>
    <message>
        <source>扇形</source>
        <translation>Arc</translation>
    </message>
    <message>
        <source>打开
工程</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>打开宏指令编辑器</source>
        <translation>Open Macro Editor</translation>
    </message>
    <message>
        <source>打开属性设置</source>
        <translation>Open Property Setting</translation>
    </message>
    <message>
        <source>打开工程(&amp;O)...</source>
        <translation>Open Project(&amp;O)...</translation>
    </message>
    <message>
        <source>打开工程(O)</source>
        <translation>Open Project(O)</translation>
    </message>
    <message>
        <source>打开文本一览表</source>
        <translation>Open List Table</translation>
    </message>
    <message>
        <source>扩展工具栏</source>
        <translation>Extended Toolbar</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polyline</translation>
    </message>
    <message>
        <source>折线(&amp;B)</source>
        <translation>Polyline(&amp;B)</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>报警控件</source>
        <translation>Alarm Control</translation>
    </message>
    <message>
        <source>报警显示</source>
        <translation>Alarm 
Display</translation>
    </message>
    <message>
        <source>拆分</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>控件(K)</source>
        <translation>Control(C)</translation>
    </message>
    <message>
        <source>控件一览表</source>
        <translation>Control Table</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>zoom In</translation>
    </message>
    <message>
        <source>数值显示</source>
        <translation>Numeric Display</translation>
    </message>
    <message>
        <source>数据显示</source>
        <translation>Data Display</translation>
    </message>
    <message>
        <source>数据群组</source>
        <translation>Data Group</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>File(&amp;F)</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>文本
一览表</source>
        <translation>Text List Table</translation>
    </message>
    <message>
        <source>新建
工程</source>
        <translation>New
File</translation>
    </message>
    <message>
        <source>新建
画面</source>
        <translation>New
Screen</translation>
    </message>
    <message>
        <source>新建工程</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>新建工程(&amp;N)...</source>
        <translation>New Project(&amp;N)...</translation>
    </message>
    <message>
        <source>新建工程(N)</source>
        <translation>New Project(N)</translation>
    </message>
    <message>
        <source>新建画面</source>
        <translation>New Screen</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>曲线/圆弧</source>
        <translation>Curve/Arc</translation>
    </message>
    <message>
        <source>曲线/圆弧(&amp;A)</source>
        <translation>Curve/Arc(&amp;A)</translation>
    </message>
    <message>
        <source>最近打开的工程</source>
        <translation>Recent Projects</translation>
    </message>
    <message>
        <source>查找
替换</source>
        <translation>Find and Replace</translation>
    </message>
    <message>
        <source>查找替换</source>
        <translation>Find and Replace</translation>
    </message>
    <message>
        <source>标准工具栏</source>
        <translation>Standard Toolbar</translation>
    </message>
    <message>
        <source>标准状态栏</source>
        <translation>Standard Status Bar</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>椭圆(&amp;E)</source>
        <translation>Ellipse(&amp;E)</translation>
    </message>
    <message>
        <source>水平
翻转</source>
        <translation>Horizontal Rotary</translation>
    </message>
    <message>
        <source>水平居中</source>
        <translation>Horizontal Center</translation>
    </message>
    <message>
        <source>水平旋转</source>
        <translation>Horizontal Mirror</translation>
    </message>
    <message>
        <source>水平等间距</source>
        <translation>Horizontal Equal Interval</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Horizontal Rotary</translation>
    </message>
    <message>
        <source>流动块</source>
        <translation>Flow 
Block</translation>
    </message>
    <message>
        <source>消息显示</source>
        <translation>Message 
Display</translation>
    </message>
    <message>
        <source>添加(A)</source>
        <translation>ADD(A)</translation>
    </message>
    <message>
        <source>添加报警</source>
        <translation>Add Alarm</translation>
    </message>
    <message>
        <source>添加数位地址报警</source>
        <translation>Add Bit Alarm</translation>
    </message>
    <message>
        <source>添加数据采集</source>
        <translation>Add Data Collection</translation>
    </message>
    <message>
        <source>添加条件报警</source>
        <translation>Add condition alarm</translation>
    </message>
    <message>
        <source>添加配方</source>
        <translation>Add Recipe</translation>
    </message>
    <message>
        <source>滑动开关</source>
        <translation>Slide switch</translation>
    </message>
    <message>
        <source>滑块模拟量开关</source>
        <translation>Slider Analogue Switch</translation>
    </message>
    <message>
        <source>滚动箭头</source>
        <translation>Scroll Arrow</translation>
    </message>
    <message>
        <source>滚轮</source>
        <translation>wheel</translation>
    </message>
    <message>
        <source>状态模拟变换0</source>
        <translation>Emulation Mode Change 0</translation>
    </message>
    <message>
        <source>状态模拟变换1</source>
        <translation>Emulation Mode Change 1</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>直线(&amp;L)</source>
        <translation>Line(&amp;L)</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rect</translation>
    </message>
    <message>
        <source>矩形(&amp;R)</source>
        <translation>Rectangle(&amp;R)</translation>
    </message>
    <message>
        <source>离线
模拟</source>
        <translation>Offline Simulation</translation>
    </message>
    <message>
        <source>离线模拟</source>
        <translation>Offline Simulation</translation>
    </message>
    <message>
        <source>移到上一层</source>
        <translation>Bring Forward</translation>
    </message>
    <message>
        <source>移到下一层(&amp;B)</source>
        <translation>Send Behind(&amp;B)</translation>
    </message>
    <message>
        <source>移到最上层(&amp;F)</source>
        <translation>Moved To The Top(&amp;F)</translation>
    </message>
    <message>
        <source>移到最下层</source>
        <translation>Send To Bottom</translation>
    </message>
    <message>
        <source>移动轨迹</source>
        <translation>Move Track</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>Paste(&amp;P)</translation>
    </message>
    <message>
        <source>粘贴(P)</source>
        <translation>Paste(P)</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>组态工具箱</source>
        <translation>Configuration Toolbox</translation>
    </message>
    <message>
        <source>绘图工具栏</source>
        <translation>Draw Toolbar</translation>
    </message>
    <message>
        <source>编译(&amp;C)</source>
        <translation>Compile(&amp;C)</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>Edit(&amp;E)</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>自由直线</source>
        <translation>Free Line</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>视图(V)</source>
        <translation>View(V)</translation>
    </message>
    <message>
        <source>解压V31标准组态</source>
        <translation>Decompress the V31 standard configuration</translation>
    </message>
    <message>
        <source>解锁</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>设置关状态("0")</source>
        <translation>Set OFF Status("0")</translation>
    </message>
    <message>
        <source>设置开状态("1")</source>
        <translation>Set ON Status("1")</translation>
    </message>
    <message>
        <source>语言(&amp;R)</source>
        <translation>Language(&amp;L)</translation>
    </message>
    <message>
        <source>趋势图</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>退出(&amp;Q)</source>
        <translation>Exit(&amp;Q)</translation>
    </message>
    <message>
        <source>退出(Q)</source>
        <translation>Exit(Q)</translation>
    </message>
    <message>
        <source>选中组下对齐</source>
        <translation>Group Down Align</translation>
    </message>
    <message>
        <source>选中组右对齐</source>
        <translation>Group Align Right</translation>
    </message>
    <message>
        <source>选中组垂直居中</source>
        <translation>Group Vertical Center</translation>
    </message>
    <message>
        <source>选中组宽度高度都相同</source>
        <translation>Group Same Width and Height</translation>
    </message>
    <message>
        <source>选中组左对齐</source>
        <translation>Group Align Left</translation>
    </message>
    <message>
        <source>选中组水平居中</source>
        <translation>Group Horizontal Center</translation>
    </message>
    <message>
        <source>选中组高度相同</source>
        <translation>Group Same Height</translation>
    </message>
    <message>
        <source>选择组上对齐</source>
        <translation>Group Up Align</translation>
    </message>
    <message>
        <source>选择组宽度相同</source>
        <translation>Group Same Width</translation>
    </message>
    <message>
        <source>配方
显示器</source>
        <translation>Recipe 
display</translation>
    </message>
    <message>
        <source>配方数据显示器</source>
        <translation>Recipe Data Display</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>镜像</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>静态文本</source>
        <translation>Static Text</translation>
    </message>
    <message>
        <source>高度相同</source>
        <translation>Same Height</translation>
    </message>
</context>
<context>
    <name>QCopyScreenDlg</name>
    <message>
        <source> 确定 </source>
        <translation> OK </translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>复制到当前画面</source>
        <translation>Copy To Current Screen</translation>
    </message>
    <message>
        <source>画面名称：</source>
        <translation>Screen Name:</translation>
    </message>
</context>
<context>
    <name>QCopyWindowDlg</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>复制到当前窗口</source>
        <translation>Copy To Current Window</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>窗口名称：</source>
        <translation>Window Name：</translation>
    </message>
</context>
<context>
    <name>QMultiCopy</name>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>间隔型</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>X方向属性</source>
        <translation>X direction Property</translation>
    </message>
    <message>
        <source>X方向数量：</source>
        <translation>X Count:</translation>
    </message>
    <message>
        <source>X方向间隔：</source>
        <translation>X Interval:</translation>
    </message>
    <message>
        <source>Y方向属性</source>
        <translation>Y Property</translation>
    </message>
    <message>
        <source>Y方向数量：</source>
        <translation>Y Count:</translation>
    </message>
    <message>
        <source>Y方向间隔：</source>
        <translation>Y Interval:</translation>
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
        <source>地址设置</source>
        <translation>Addr Setting</translation>
    </message>
    <message>
        <source>是否地址递增</source>
        <translation>Addr Increase</translation>
    </message>
    <message>
        <source>地址递增间隔：</source>
        <translation>Addr Increase Interval:</translation>
    </message>
    <message>
        <source>地址右增</source>
        <translation>Addr Right Increase</translation>
    </message>
    <message>
        <source>地址下增</source>
        <translation>Addr Down Increase</translation>
    </message>
</context>
<context>
    <name>ClockPropertyDialog</name>
    <message>
        <source>时钟</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>下载系统时钟到HMI</source>
        <translation>Download system clock to HMI</translation>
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
    <message>
        <source>写时间到PLC</source>
        <translation>Write Time/Data To PLC</translation>
    </message>
    <message>
        <source>与PLC时间同步</source>
        <translation>Time synchronization with PLC</translation>
    </message>
    <message>
        <source>16位BCD</source>
        <translation>16-bits-BCD</translation>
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
        <source>启动方式</source>
        <translation>Start Method</translation>
    </message>
    <message>
        <source>间隔：</source>
        <translation>Interval:</translation>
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
        <source>触发位：</source>
        <translation>Trig Bit:</translation>
    </message>
</context>
<context>
    <name>FileProtectionDialog</name>
    <message>
        <source>保护文件</source>
        <translation>Protect File</translation>
    </message>
    <message>
        <source>使用密码保护文件</source>
        <translation>Use Password To Protect File</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>设置密码后，该文件需要密码才能打开，请牢记您的密码。（密码区分大小写）</source>
        <translation>After the file to encrypted password to open, Please remember your password; Passwords are case sensitive</translation>
    </message>
</context>
<context>
    <name>SystemPropertyDialog</name>
    <message>
        <source>触摸屏参数设置</source>
        <translation>Touch screen parameter settings</translation>
    </message>
    <message>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>HMI系列</source>
        <translation>HMI series</translation>
    </message>
    <message>
        <source>尺  寸：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>设备型号</source>
        <translation>Device Model</translation>
    </message>
    <message>
        <source>显示模式</source>
        <translation>Display Mode</translation>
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
        <source>画面设置显示模式</source>
        <translation>Screen set show mode</translation>
    </message>
    <message>
        <source>LW使用16进制</source>
        <translation>LW uses hexadecimal</translation>
    </message>
    <message>
        <source>用户等级密码设定</source>
        <translation>User level password setting</translation>
    </message>
    <message>
        <source>有效字符:0-9</source>
        <translation>Valid characters:0-9</translation>
    </message>
    <message>
        <source>默认用户等级</source>
        <translation>Default level</translation>
    </message>
    <message>
        <source>最高权限密码</source>
        <translation>Supreme Password</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>权限操作</source>
        <translation>Authority</translation>
    </message>
    <message>
        <source>使能上载</source>
        <translation>Enable Upload</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>启动画面</source>
        <translation>Start Screen</translation>
    </message>
    <message>
        <source>屏幕保护时间</source>
        <translation>Screensaver time</translation>
    </message>
    <message>
        <source>闪烁频率</source>
        <translation>Flicker frequency</translation>
    </message>
    <message>
        <source>报警声音</source>
        <translation>Alarm sound</translation>
    </message>
    <message>
        <source>触摸声音</source>
        <translation>Touch sound</translation>
    </message>
    <message>
        <source>是否屏保画面</source>
        <translation>Screen Saver Screen</translation>
    </message>
    <message>
        <source>上载</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>上载是否需要密码</source>
        <translation>Upload Need Password</translation>
    </message>
    <message>
        <source>编译设置</source>
        <translation>Compile setting</translation>
    </message>
    <message>
        <source>截图方式：</source>
        <translation>Screenshot way:</translation>
    </message>
    <message>
        <source>JPG压缩比：</source>
        <translation>JPG ratio:</translation>
    </message>
    <message>
        <source>等级1</source>
        <translation>Level One</translation>
    </message>
    <message>
        <source>等级2</source>
        <translation>Level Two</translation>
    </message>
    <message>
        <source>等级3</source>
        <translation>Level Three</translation>
    </message>
    <message>
        <source>等级4</source>
        <translation>Level Four</translation>
    </message>
    <message>
        <source>等级5</source>
        <translation>Level Five</translation>
    </message>
    <message>
        <source>等级6</source>
        <translation>Level Six</translation>
    </message>
    <message>
        <source>等级7</source>
        <translation>Level Seven</translation>
    </message>
    <message>
        <source>等级8</source>
        <translation>Level Eight</translation>
    </message>
    <message>
        <source>有效字符：0-9，大小写字母，最大长度10</source>
        <translation>Valid characters: 0-9, upper and lower case letters, maximum length 10</translation>
    </message>
    <message>
        <source>*该密码与下载对话框中的密码相同</source>
        <translation>* the password is the same as the 
password in the download dialog</translation>
    </message>
</context>
<context>
    <name>PLCControlDialog</name>
    <message>
        <source>PLC控制</source>
        <translation>PLC Control</translation>
    </message>
    <message>
        <source>控制画面切换</source>
        <translation>Control Screen 
Switch</translation>
    </message>
    <message>
        <source>控制更改配方</source>
        <translation>Control Change 
into Recipe</translation>
    </message>
    <message>
        <source>控制写入配方</source>
        <translation>Control Write 
into Recipe</translation>
    </message>
    <message>
        <source>控制当前权限等级</source>
        <translation>Control Current 
Permission Level</translation>
    </message>
</context>
<context>
    <name>HMIStatusDialog</name>
    <message>
        <source>HMI状态</source>
        <translation>HMI State</translation>
    </message>
    <message>
        <source>HMI信息写入PLC</source>
        <translation>HMI Information Write To PLC</translation>
    </message>
    <message>
        <source>当前画面序号</source>
        <translation>Screen Index</translation>
    </message>
    <message>
        <source>当前配方序号</source>
        <translation>Recipe Index</translation>
    </message>
    <message>
        <source>当前用户等级</source>
        <translation>User Level</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
</context>
</TS>
