<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ColorPicker</name>
    <message>
        <source>Saturation %1%, brightness %2%</source>
        <translation>彩度 %1%、明度 %2%</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <translation>彩度と明度</translation>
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
        <translation>カラー値の形式</translation>
    </message>
    <message>
        <source>Colour values</source>
        <translation>カラー値</translation>
    </message>
</context>
<context>
    <name>DocumentImport</name>
    <message>
        <source>File too large. Max size is %1 MB.</source>
        <translation>ファイルが大きすぎます。最大サイズは %1 MB です。</translation>
    </message>
    <message>
        <source>Unsupported file type. Please use TXT, MD, PDF, or EPUB.</source>
        <translation>対応していないファイル形式です。TXT、MD、PDF、EPUB のいずれかを使ってください。</translation>
    </message>
    <message>
        <source>Error reading file: %1</source>
        <translation>ファイルの読み込みエラー: %1</translation>
    </message>
    <message>
        <source>File is large. Content was trimmed for stability.</source>
        <translation>ファイルが大きいため、安定性のために内容を切り詰めました。</translation>
    </message>
    <message>
        <source>[Preview truncated and trimmed for stability.]</source>
        <translation>[プレビューは安定性のために切り詰められています。]</translation>
    </message>
    <message>
        <source>[Preview truncated. Open to read full text.]</source>
        <translation>[プレビューは一部のみです。開くと全文を読めます。]</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準入力</translation>
    </message>
</context>
<context>
    <name>EpubText</name>
    <message>
        <source>the EPUB reader could not be loaded; %1</source>
        <translation>EPUB リーダーを読み込めませんでした。%1</translation>
    </message>
    <message>
        <source>Error: No file data found.</source>
        <translation>エラー: ファイルのデータが見つかりません。</translation>
    </message>
    <message>
        <source>No text found in EPUB.</source>
        <translation>EPUB にテキストが見つかりません。</translation>
    </message>
    <message>
        <source>Error extracting EPUB: %1</source>
        <translation>EPUB の抽出エラー: %1</translation>
    </message>
</context>
<context>
    <name>FileOpenDialog</name>
    <message>
        <source>The file dialog is not available.</source>
        <translation>ファイルダイアログを利用できません。</translation>
    </message>
    <message>
        <source>Documents (%1)</source>
        <translation>ドキュメント (%1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>Cannot read standard input: %1</source>
        <translation>標準入力を読み込めません: %1</translation>
    </message>
    <message>
        <source>%1, which is not a regular file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>%1 has grown past 10 MB since it was picked</source>
        <translation>%1 は選択後に 10 MB を超えました</translation>
    </message>
</context>
<context>
    <name>HighlightPresets</name>
    <message>
        <source>Teal</source>
        <translation>ティール</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>ライトグレー</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>イエロー</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>グリーン</translation>
    </message>
</context>
<context>
    <name>IntakeError</name>
    <message>
        <source>the background worker stopped without a result</source>
        <translation>バックグラウンド処理が結果を返さずに停止しました</translation>
    </message>
    <message>
        <source>the background worker failed</source>
        <translation>バックグラウンド処理が失敗しました</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>an unknown failure</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>PdfText</name>
    <message>
        <source>the PDF reader could not be loaded; %1</source>
        <translation>PDF リーダーを読み込めませんでした。%1</translation>
    </message>
    <message>
        <source>Error extracting PDF: %1</source>
        <translation>PDF の抽出エラー: %1</translation>
    </message>
</context>
<context>
    <name>tevilo::BottomSheet</name>
    <message>
        <source>Sheet</source>
        <translation>シート</translation>
    </message>
</context>
<context>
    <name>tevilo::CloseButton</name>
    <message>
        <source>Close controls</source>
        <translation>コントロールを閉じる</translation>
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
        <translation>サイズ %1</translation>
    </message>
    <message>
        <source>Percent read</source>
        <translation>読んだ割合</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>%1 語目</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>最初から</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>アパーチャ</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>軸</translation>
    </message>
    <message>
        <source>APERTURE</source>
        <translation>アパーチャ</translation>
    </message>
    <message>
        <source>AXIS</source>
        <translation>軸</translation>
    </message>
    <message>
        <source>Toggle Auto-Resize</source>
        <translation>自動サイズ調整の切り替え</translation>
    </message>
    <message>
        <source>Toggle Guides</source>
        <translation>ガイドの切り替え</translation>
    </message>
    <message>
        <source>NEW SESSION</source>
        <translation>新しいセッション</translation>
    </message>
    <message>
        <source>STYLE SETTINGS</source>
        <translation>スタイル設定</translation>
    </message>
</context>
<context>
    <name>tevilo::FontList</name>
    <message>
        <source>Font family</source>
        <translation>フォント</translation>
    </message>
</context>
<context>
    <name>tevilo::HomeScreen</name>
    <message>
        <source>Paste text, import a file, or wait for Moby-Dick to load.</source>
        <translation>テキストを貼り付けるか、ファイルをインポートするか、『白鯨』の読み込みを待ってください。</translation>
    </message>
    <message>
        <source>Paste text or import file (TXT, MD, PDF, EPUB)...</source>
        <translation>テキストを貼り付けるか、ファイルをインポート (TXT、MD、PDF、EPUB)…</translation>
    </message>
    <message>
        <source>Text to read</source>
        <translation>読むテキスト</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>START READING</source>
        <translation>読み始める</translation>
    </message>
    <message>
        <source>Drop a single file to import it: TXT, MD, PDF or EPUB.</source>
        <translation>インポートするファイルを 1 つだけドロップしてください: TXT、MD、PDF、EPUB</translation>
    </message>
</context>
<context>
    <name>tevilo::LoadingOverlay</name>
    <message>
        <source>Processing...</source>
        <translation>処理中…</translation>
    </message>
</context>
<context>
    <name>tevilo::SidePanel</name>
    <message>
        <source>CONTROLS</source>
        <translation>コントロール</translation>
    </message>
</context>
<context>
    <name>tevilo::Spinner</name>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
</context>
<context>
    <name>tevilo::StyleChoices</name>
    <message>
        <source>ANCHOR STYLE</source>
        <translation>アンカーのスタイル</translation>
    </message>
    <message>
        <source>Bold Anchor Letter</source>
        <translation>アンカー文字を太字にする</translation>
    </message>
    <message>
        <source>HIGHLIGHT COLOR</source>
        <translation>ハイライト色</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>カスタムカラー</translation>
    </message>
    <message>
        <source>FONT FAMILY</source>
        <translation>フォント</translation>
    </message>
</context>
<context>
    <name>tevilo::StylePanel</name>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
