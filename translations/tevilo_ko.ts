<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ColorPicker</name>
    <message>
        <source>Saturation %1%, brightness %2%</source>
        <translation>채도 %1%, 밝기 %2%</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <translation>채도와 밝기</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>Colour value format</source>
        <translation>색상 값 형식</translation>
    </message>
    <message>
        <source>Colour values</source>
        <translation>색상 값</translation>
    </message>
</context>
<context>
    <name>DocumentImport</name>
    <message>
        <source>File too large. Max size is %1 MB.</source>
        <translation>파일이 너무 큽니다. 최대 크기는 %1MB입니다.</translation>
    </message>
    <message>
        <source>Unsupported file type. Please use TXT, MD, PDF, or EPUB.</source>
        <translation>지원하지 않는 파일 형식입니다. TXT, MD, PDF 또는 EPUB을 사용하세요.</translation>
    </message>
    <message>
        <source>Error reading file: %1</source>
        <translation>파일 읽기 오류: %1</translation>
    </message>
    <message>
        <source>File is large. Content was trimmed for stability.</source>
        <translation>파일이 큽니다. 안정성을 위해 내용을 잘라냈습니다.</translation>
    </message>
    <message>
        <source>[Preview truncated and trimmed for stability.]</source>
        <translation>[안정성을 위해 미리 보기를 잘라냈습니다.]</translation>
    </message>
    <message>
        <source>[Preview truncated. Open to read full text.]</source>
        <translation>[미리 보기가 잘렸습니다. 열면 전체 텍스트를 읽을 수 있습니다.]</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>표준 입력</translation>
    </message>
</context>
<context>
    <name>EpubText</name>
    <message>
        <source>the EPUB reader could not be loaded; %1</source>
        <translation>EPUB 리더를 불러올 수 없습니다. %1</translation>
    </message>
    <message>
        <source>Error: No file data found.</source>
        <translation>오류: 파일 데이터가 없습니다.</translation>
    </message>
    <message>
        <source>No text found in EPUB.</source>
        <translation>EPUB에서 텍스트를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Error extracting EPUB: %1</source>
        <translation>EPUB 추출 오류: %1</translation>
    </message>
</context>
<context>
    <name>FileOpenDialog</name>
    <message>
        <source>The file dialog is not available.</source>
        <translation>파일 대화 상자를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Documents (%1)</source>
        <translation>문서 (%1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot read standard input: %1</source>
        <translation>표준 입력을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>%1, which is not a regular file</source>
        <translation>%1은(는) 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 has grown past 10 MB since it was picked</source>
        <translation>%1이(가) 선택한 뒤 10MB를 넘었습니다</translation>
    </message>
</context>
<context>
    <name>HighlightPresets</name>
    <message>
        <source>Teal</source>
        <translation>청록색</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>주황색</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>밝은 회색</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노란색</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록색</translation>
    </message>
</context>
<context>
    <name>IntakeError</name>
    <message>
        <source>the background worker stopped without a result</source>
        <translation>백그라운드 작업이 결과 없이 중지되었습니다</translation>
    </message>
    <message>
        <source>the background worker failed</source>
        <translation>백그라운드 작업이 실패했습니다</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>메모리가 부족합니다</translation>
    </message>
    <message>
        <source>an unknown failure</source>
        <translation>알 수 없는 오류</translation>
    </message>
</context>
<context>
    <name>PdfText</name>
    <message>
        <source>the PDF reader could not be loaded; %1</source>
        <translation>PDF 리더를 불러올 수 없습니다. %1</translation>
    </message>
    <message>
        <source>Error extracting PDF: %1</source>
        <translation>PDF 추출 오류: %1</translation>
    </message>
</context>
<context>
    <name>tevilo::BottomSheet</name>
    <message>
        <source>Sheet</source>
        <translation>시트</translation>
    </message>
</context>
<context>
    <name>tevilo::CloseButton</name>
    <message>
        <source>Close controls</source>
        <translation>컨트롤 닫기</translation>
    </message>
</context>
<context>
    <name>tevilo::ControlsPanel</name>
    <message>
        <source>%1 RATE</source>
        <translation>속도 %1</translation>
    </message>
    <message>
        <source>%1 SCALE</source>
        <translation>크기 %1</translation>
    </message>
    <message>
        <source>Percent read</source>
        <translation>읽은 비율</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>%1번째 단어</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>처음부터</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>조리개</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>축</translation>
    </message>
    <message>
        <source>APERTURE</source>
        <translation>조리개</translation>
    </message>
    <message>
        <source>AXIS</source>
        <translation>축</translation>
    </message>
    <message>
        <source>Toggle Auto-Resize</source>
        <translation>자동 크기 조정 전환</translation>
    </message>
    <message>
        <source>Toggle Guides</source>
        <translation>안내선 전환</translation>
    </message>
    <message>
        <source>NEW SESSION</source>
        <translation>새 세션</translation>
    </message>
    <message>
        <source>STYLE SETTINGS</source>
        <translation>스타일 설정</translation>
    </message>
</context>
<context>
    <name>tevilo::FontList</name>
    <message>
        <source>Font family</source>
        <translation>글꼴</translation>
    </message>
</context>
<context>
    <name>tevilo::HomeScreen</name>
    <message>
        <source>Paste text, import a file, or wait for Moby-Dick to load.</source>
        <translation>텍스트를 붙여 넣거나 파일을 가져오거나 모비 딕이 로드될 때까지 기다리세요.</translation>
    </message>
    <message>
        <source>Paste text or import file (TXT, MD, PDF, EPUB)...</source>
        <translation>텍스트를 붙여 넣거나 파일 가져오기(TXT, MD, PDF, EPUB)...</translation>
    </message>
    <message>
        <source>Text to read</source>
        <translation>읽을 텍스트</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>START READING</source>
        <translation>읽기 시작</translation>
    </message>
    <message>
        <source>Drop a single file to import it: TXT, MD, PDF or EPUB.</source>
        <translation>가져올 파일을 하나만 놓으세요: TXT, MD, PDF 또는 EPUB.</translation>
    </message>
</context>
<context>
    <name>tevilo::LoadingOverlay</name>
    <message>
        <source>Processing...</source>
        <translation>처리 중...</translation>
    </message>
</context>
<context>
    <name>tevilo::SidePanel</name>
    <message>
        <source>CONTROLS</source>
        <translation>컨트롤</translation>
    </message>
</context>
<context>
    <name>tevilo::Spinner</name>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
</context>
<context>
    <name>tevilo::StyleChoices</name>
    <message>
        <source>ANCHOR STYLE</source>
        <translation>기준 글자 스타일</translation>
    </message>
    <message>
        <source>Bold Anchor Letter</source>
        <translation>기준 글자 굵게</translation>
    </message>
    <message>
        <source>HIGHLIGHT COLOR</source>
        <translation>강조 색상</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>사용자 지정 색상</translation>
    </message>
    <message>
        <source>FONT FAMILY</source>
        <translation>글꼴</translation>
    </message>
</context>
<context>
    <name>tevilo::StylePanel</name>
    <message>
        <source>Colour</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>색상 선택</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
</context>
</TS>
