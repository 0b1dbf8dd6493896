<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ColorPicker</name>
    <message>
        <source>Saturation %1%, brightness %2%</source>
        <translation>飽和度 %1%，亮度 %2%</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <translation>飽和度與亮度</translation>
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
        <translation>色彩值格式</translation>
    </message>
    <message>
        <source>Colour values</source>
        <translation>色彩值</translation>
    </message>
</context>
<context>
    <name>DocumentImport</name>
    <message>
        <source>File too large. Max size is %1 MB.</source>
        <translation>檔案過大。最大為 %1 MB。</translation>
    </message>
    <message>
        <source>Unsupported file type. Please use TXT, MD, PDF, or EPUB.</source>
        <translation>不支援的檔案類型。請使用 TXT、MD、PDF 或 EPUB。</translation>
    </message>
    <message>
        <source>Error reading file: %1</source>
        <translation>讀取檔案時發生錯誤：%1</translation>
    </message>
    <message>
        <source>File is large. Content was trimmed for stability.</source>
        <translation>檔案較大，為了穩定已截斷內容。</translation>
    </message>
    <message>
        <source>[Preview truncated and trimmed for stability.]</source>
        <translation>[預覽已截斷，並為了穩定已裁剪。]</translation>
    </message>
    <message>
        <source>[Preview truncated. Open to read full text.]</source>
        <translation>[預覽已截斷。開啟即可閱讀全文。]</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準輸入</translation>
    </message>
</context>
<context>
    <name>EpubText</name>
    <message>
        <source>the EPUB reader could not be loaded; %1</source>
        <translation>無法載入 EPUB 讀取模組；%1</translation>
    </message>
    <message>
        <source>Error: No file data found.</source>
        <translation>錯誤：找不到檔案資料。</translation>
    </message>
    <message>
        <source>No text found in EPUB.</source>
        <translation>EPUB 中找不到文字。</translation>
    </message>
    <message>
        <source>Error extracting EPUB: %1</source>
        <translation>擷取 EPUB 時發生錯誤：%1</translation>
    </message>
</context>
<context>
    <name>FileOpenDialog</name>
    <message>
        <source>The file dialog is not available.</source>
        <translation>無法使用檔案對話框。</translation>
    </message>
    <message>
        <source>Documents (%1)</source>
        <translation>文件 (%1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read standard input: %1</source>
        <translation>無法讀取標準輸入：%1</translation>
    </message>
    <message>
        <source>%1, which is not a regular file</source>
        <translation>%1 不是一般檔案</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>%1 has grown past 10 MB since it was picked</source>
        <translation>%1 在選取後已超過 10 MB</translation>
    </message>
</context>
<context>
    <name>HighlightPresets</name>
    <message>
        <source>Teal</source>
        <translation>藍綠色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>淺灰色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
</context>
<context>
    <name>IntakeError</name>
    <message>
        <source>the background worker stopped without a result</source>
        <translation>背景工作已停止且沒有結果</translation>
    </message>
    <message>
        <source>the background worker failed</source>
        <translation>背景工作失敗</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>記憶體不足</translation>
    </message>
    <message>
        <source>an unknown failure</source>
        <translation>未知的錯誤</translation>
    </message>
</context>
<context>
    <name>PdfText</name>
    <message>
        <source>the PDF reader could not be loaded; %1</source>
        <translation>無法載入 PDF 讀取模組；%1</translation>
    </message>
    <message>
        <source>Error extracting PDF: %1</source>
        <translation>擷取 PDF 時發生錯誤：%1</translation>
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
        <translation>關閉控制面板</translation>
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
        <translation>已讀百分比</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>第 %1 個字</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>從頭開始</translation>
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
        <translation>孔徑</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>軸</translation>
    </message>
    <message>
        <source>APERTURE</source>
        <translation>孔徑</translation>
    </message>
    <message>
        <source>AXIS</source>
        <translation>軸</translation>
    </message>
    <message>
        <source>Toggle Auto-Resize</source>
        <translation>切換自動調整大小</translation>
    </message>
    <message>
        <source>Toggle Guides</source>
        <translation>切換輔助線</translation>
    </message>
    <message>
        <source>NEW SESSION</source>
        <translation>新工作階段</translation>
    </message>
    <message>
        <source>STYLE SETTINGS</source>
        <translation>樣式設定</translation>
    </message>
</context>
<context>
    <name>tevilo::FontList</name>
    <message>
        <source>Font family</source>
        <translation>字型</translation>
    </message>
</context>
<context>
    <name>tevilo::HomeScreen</name>
    <message>
        <source>Paste text, import a file, or wait for Moby-Dick to load.</source>
        <translation>貼上文字、匯入檔案，或等待《白鯨記》載入。</translation>
    </message>
    <message>
        <source>Paste text or import file (TXT, MD, PDF, EPUB)...</source>
        <translation>貼上文字或匯入檔案（TXT、MD、PDF、EPUB）…</translation>
    </message>
    <message>
        <source>Text to read</source>
        <translation>要閱讀的文字</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>START READING</source>
        <translation>開始閱讀</translation>
    </message>
    <message>
        <source>Drop a single file to import it: TXT, MD, PDF or EPUB.</source>
        <translation>請只拖放一個檔案來匯入：TXT、MD、PDF 或 EPUB。</translation>
    </message>
</context>
<context>
    <name>tevilo::LoadingOverlay</name>
    <message>
        <source>Processing...</source>
        <translation>處理中…</translation>
    </message>
</context>
<context>
    <name>tevilo::SidePanel</name>
    <message>
        <source>CONTROLS</source>
        <translation>控制項</translation>
    </message>
</context>
<context>
    <name>tevilo::Spinner</name>
    <message>
        <source>Processing</source>
        <translation>處理中</translation>
    </message>
</context>
<context>
    <name>tevilo::StyleChoices</name>
    <message>
        <source>ANCHOR STYLE</source>
        <translation>錨點樣式</translation>
    </message>
    <message>
        <source>Bold Anchor Letter</source>
        <translation>錨點字元粗體</translation>
    </message>
    <message>
        <source>HIGHLIGHT COLOR</source>
        <translation>醒目提示色彩</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>自訂色彩</translation>
    </message>
    <message>
        <source>FONT FAMILY</source>
        <translation>字型</translation>
    </message>
</context>
<context>
    <name>tevilo::StylePanel</name>
    <message>
        <source>Colour</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>樣式</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>選擇色彩</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
</context>
</TS>
