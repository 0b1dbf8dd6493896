<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ColorPicker</name>
    <message>
        <source>Saturation %1%, brightness %2%</source>
        <translation>饱和度 %1%，亮度 %2%</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <translation>饱和度和亮度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Colour value format</source>
        <translation>颜色值格式</translation>
    </message>
    <message>
        <source>Colour values</source>
        <translation>颜色值</translation>
    </message>
</context>
<context>
    <name>DocumentImport</name>
    <message>
        <source>File too large. Max size is %1 MB.</source>
        <translation>文件过大。最大为 %1 MB。</translation>
    </message>
    <message>
        <source>Unsupported file type. Please use TXT, MD, PDF, or EPUB.</source>
        <translation>不支持的文件类型。请使用 TXT、MD、PDF 或 EPUB。</translation>
    </message>
    <message>
        <source>Error reading file: %1</source>
        <translation>读取文件出错：%1</translation>
    </message>
    <message>
        <source>File is large. Content was trimmed for stability.</source>
        <translation>文件较大，为保证稳定已截断内容。</translation>
    </message>
    <message>
        <source>[Preview truncated and trimmed for stability.]</source>
        <translation>[预览已截断，并为保证稳定已裁剪。]</translation>
    </message>
    <message>
        <source>[Preview truncated. Open to read full text.]</source>
        <translation>[预览已截断。打开即可阅读全文。]</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>标准输入</translation>
    </message>
</context>
<context>
    <name>EpubText</name>
    <message>
        <source>the EPUB reader could not be loaded; %1</source>
        <translation>无法加载 EPUB 读取模块；%1</translation>
    </message>
    <message>
        <source>Error: No file data found.</source>
        <translation>错误：未找到文件数据。</translation>
    </message>
    <message>
        <source>No text found in EPUB.</source>
        <translation>EPUB 中未找到文本。</translation>
    </message>
    <message>
        <source>Error extracting EPUB: %1</source>
        <translation>提取 EPUB 出错：%1</translation>
    </message>
</context>
<context>
    <name>FileOpenDialog</name>
    <message>
        <source>The file dialog is not available.</source>
        <translation>文件对话框不可用。</translation>
    </message>
    <message>
        <source>Documents (%1)</source>
        <translation>文档 (%1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read standard input: %1</source>
        <translation>无法读取标准输入：%1</translation>
    </message>
    <message>
        <source>%1, which is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 has grown past 10 MB since it was picked</source>
        <translation>%1 在选择后已超过 10 MB</translation>
    </message>
</context>
<context>
    <name>HighlightPresets</name>
    <message>
        <source>Teal</source>
        <translation>青绿色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>浅灰色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
</context>
<context>
    <name>IntakeError</name>
    <message>
        <source>the background worker stopped without a result</source>
        <translation>后台任务已停止且没有结果</translation>
    </message>
    <message>
        <source>the background worker failed</source>
        <translation>后台任务失败</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>an unknown failure</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>PdfText</name>
    <message>
        <source>the PDF reader could not be loaded; %1</source>
        <translation>无法加载 PDF 读取模块；%1</translation>
    </message>
    <message>
        <source>Error extracting PDF: %1</source>
        <translation>提取 PDF 出错：%1</translation>
    </message>
</context>
<context>
    <name>tevilo::BottomSheet</name>
    <message>
        <source>Sheet</source>
        <translation>面板</translation>
    </message>
</context>
<context>
    <name>tevilo::CloseButton</name>
    <message>
        <source>Close controls</source>
        <translation>关闭控制面板</translation>
    </message>
</context>
<context>
    <name>tevilo::ControlsPanel</name>
    <message>
        <source>%1 RATE</source>
        <translation>速度 %1</translation>
    </message>
    <message>
        <source>%1 SCALE</source>
        <translation>大小 %1</translation>
    </message>
    <message>
        <source>Percent read</source>
        <translation>已读百分比</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>第 %1 个词</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>从头开始</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>孔径</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>轴</translation>
    </message>
    <message>
        <source>APERTURE</source>
        <translation>孔径</translation>
    </message>
    <message>
        <source>AXIS</source>
        <translation>轴</translation>
    </message>
    <message>
        <source>Toggle Auto-Resize</source>
        <translation>切换自动调整大小</translation>
    </message>
    <message>
        <source>Toggle Guides</source>
        <translation>切换辅助线</translation>
    </message>
    <message>
        <source>NEW SESSION</source>
        <translation>新会话</translation>
    </message>
    <message>
        <source>STYLE SETTINGS</source>
        <translation>样式设置</translation>
    </message>
</context>
<context>
    <name>tevilo::FontList</name>
    <message>
        <source>Font family</source>
        <translation>字体</translation>
    </message>
</context>
<context>
    <name>tevilo::HomeScreen</name>
    <message>
        <source>Paste text, import a file, or wait for Moby-Dick to load.</source>
        <translation>粘贴文本、导入文件，或等待《白鲸》加载完成。</translation>
    </message>
    <message>
        <source>Paste text or import file (TXT, MD, PDF, EPUB)...</source>
        <translation>粘贴文本或导入文件（TXT、MD、PDF、EPUB）…</translation>
    </message>
    <message>
        <source>Text to read</source>
        <translation>要阅读的文本</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>START READING</source>
        <translation>开始阅读</translation>
    </message>
    <message>
        <source>Drop a single file to import it: TXT, MD, PDF or EPUB.</source>
        <translation>请只拖放一个文件进行导入：TXT、MD、PDF 或 EPUB。</translation>
    </message>
</context>
<context>
    <name>tevilo::LoadingOverlay</name>
    <message>
        <source>Processing...</source>
        <translation>正在处理…</translation>
    </message>
</context>
<context>
    <name>tevilo::SidePanel</name>
    <message>
        <source>CONTROLS</source>
        <translation>控制</translation>
    </message>
</context>
<context>
    <name>tevilo::Spinner</name>
    <message>
        <source>Processing</source>
        <translation>正在处理</translation>
    </message>
</context>
<context>
    <name>tevilo::StyleChoices</name>
    <message>
        <source>ANCHOR STYLE</source>
        <translation>锚点样式</translation>
    </message>
    <message>
        <source>Bold Anchor Letter</source>
        <translation>锚点字符加粗</translation>
    </message>
    <message>
        <source>HIGHLIGHT COLOR</source>
        <translation>高亮颜色</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>自定义颜色</translation>
    </message>
    <message>
        <source>FONT FAMILY</source>
        <translation>字体</translation>
    </message>
</context>
<context>
    <name>tevilo::StylePanel</name>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
</context>
</TS>
