<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ColorPicker</name>
    <message>
        <source>Saturation %1%, brightness %2%</source>
        <translation>Насыщенность %1&#xa0;%, яркость %2&#xa0;%</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <translation>Насыщенность и яркость</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Colour value format</source>
        <translation>Формат значений цвета</translation>
    </message>
    <message>
        <source>Colour values</source>
        <translation>Значения цвета</translation>
    </message>
</context>
<context>
    <name>DocumentImport</name>
    <message>
        <source>File too large. Max size is %1 MB.</source>
        <translation>Файл слишком большой. Максимальный размер — %1&#xa0;МБ.</translation>
    </message>
    <message>
        <source>Unsupported file type. Please use TXT, MD, PDF, or EPUB.</source>
        <translation>Неподдерживаемый тип файла. Используйте TXT, MD, PDF или EPUB.</translation>
    </message>
    <message>
        <source>Error reading file: %1</source>
        <translation>Ошибка чтения файла: %1</translation>
    </message>
    <message>
        <source>File is large. Content was trimmed for stability.</source>
        <translation>Файл большой. Содержимое обрезано для стабильности.</translation>
    </message>
    <message>
        <source>[Preview truncated and trimmed for stability.]</source>
        <translation>[Предпросмотр сокращён и обрезан для стабильности.]</translation>
    </message>
    <message>
        <source>[Preview truncated. Open to read full text.]</source>
        <translation>[Предпросмотр сокращён. Откройте, чтобы прочитать весь текст.]</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
</context>
<context>
    <name>EpubText</name>
    <message>
        <source>the EPUB reader could not be loaded; %1</source>
        <translation>не удалось загрузить модуль чтения EPUB; %1</translation>
    </message>
    <message>
        <source>Error: No file data found.</source>
        <translation>Ошибка: данные файла не найдены.</translation>
    </message>
    <message>
        <source>No text found in EPUB.</source>
        <translation>В EPUB не найден текст.</translation>
    </message>
    <message>
        <source>Error extracting EPUB: %1</source>
        <translation>Ошибка извлечения EPUB: %1</translation>
    </message>
</context>
<context>
    <name>FileOpenDialog</name>
    <message>
        <source>The file dialog is not available.</source>
        <translation>Диалог выбора файла недоступен.</translation>
    </message>
    <message>
        <source>Documents (%1)</source>
        <translation>Документы (%1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>Cannot read standard input: %1</source>
        <translation>Не удаётся прочитать стандартный ввод: %1</translation>
    </message>
    <message>
        <source>%1, which is not a regular file</source>
        <translation>%1 — не обычный файл</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 has grown past 10 MB since it was picked</source>
        <translation>Размер %1 превысил 10&#xa0;МБ после выбора</translation>
    </message>
</context>
<context>
    <name>HighlightPresets</name>
    <message>
        <source>Teal</source>
        <translation>Бирюзовый</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Светло-серый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
</context>
<context>
    <name>IntakeError</name>
    <message>
        <source>the background worker stopped without a result</source>
        <translation>фоновая задача остановилась без результата</translation>
    </message>
    <message>
        <source>the background worker failed</source>
        <translation>сбой фоновой задачи</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>an unknown failure</source>
        <translation>неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>PdfText</name>
    <message>
        <source>the PDF reader could not be loaded; %1</source>
        <translation>не удалось загрузить модуль чтения PDF; %1</translation>
    </message>
    <message>
        <source>Error extracting PDF: %1</source>
        <translation>Ошибка извлечения PDF: %1</translation>
    </message>
</context>
<context>
    <name>tevilo::BottomSheet</name>
    <message>
        <source>Sheet</source>
        <translation>Панель</translation>
    </message>
</context>
<context>
    <name>tevilo::CloseButton</name>
    <message>
        <source>Close controls</source>
        <translation>Закрыть управление</translation>
    </message>
</context>
<context>
    <name>tevilo::ControlsPanel</name>
    <message>
        <source>%1 RATE</source>
        <translation>%1 ТЕМП</translation>
    </message>
    <message>
        <source>%1 SCALE</source>
        <translation>%1 РАЗМЕР</translation>
    </message>
    <message>
        <source>Percent read</source>
        <translation>Прочитано, %</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Слово %1</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Сначала</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Темп</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Апертура</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Ось</translation>
    </message>
    <message>
        <source>APERTURE</source>
        <translation>АПЕРТУРА</translation>
    </message>
    <message>
        <source>AXIS</source>
        <translation>ОСЬ</translation>
    </message>
    <message>
        <source>Toggle Auto-Resize</source>
        <translation>Автоматический размер: вкл./выкл.</translation>
    </message>
    <message>
        <source>Toggle Guides</source>
        <translation>Направляющие: вкл./выкл.</translation>
    </message>
    <message>
        <source>NEW SESSION</source>
        <translation>НОВЫЙ СЕАНС</translation>
    </message>
    <message>
        <source>STYLE SETTINGS</source>
        <translation>НАСТРОЙКИ СТИЛЯ</translation>
    </message>
</context>
<context>
    <name>tevilo::FontList</name>
    <message>
        <source>Font family</source>
        <translation>Шрифт</translation>
    </message>
</context>
<context>
    <name>tevilo::HomeScreen</name>
    <message>
        <source>Paste text, import a file, or wait for Moby-Dick to load.</source>
        <translation>Вставьте текст, импортируйте файл или дождитесь загрузки «Моби Дика».</translation>
    </message>
    <message>
        <source>Paste text or import file (TXT, MD, PDF, EPUB)...</source>
        <translation>Вставьте текст или импортируйте файл (TXT, MD, PDF, EPUB)…</translation>
    </message>
    <message>
        <source>Text to read</source>
        <translation>Текст для чтения</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>START READING</source>
        <translation>НАЧАТЬ ЧТЕНИЕ</translation>
    </message>
    <message>
        <source>Drop a single file to import it: TXT, MD, PDF or EPUB.</source>
        <translation>Перетащите один файл, чтобы импортировать его: TXT, MD, PDF или EPUB.</translation>
    </message>
</context>
<context>
    <name>tevilo::LoadingOverlay</name>
    <message>
        <source>Processing...</source>
        <translation>Обработка…</translation>
    </message>
</context>
<context>
    <name>tevilo::SidePanel</name>
    <message>
        <source>CONTROLS</source>
        <translation>УПРАВЛЕНИЕ</translation>
    </message>
</context>
<context>
    <name>tevilo::Spinner</name>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
</context>
<context>
    <name>tevilo::StyleChoices</name>
    <message>
        <source>ANCHOR STYLE</source>
        <translation>СТИЛЬ ОПОРНОЙ БУКВЫ</translation>
    </message>
    <message>
        <source>Bold Anchor Letter</source>
        <translation>Опорная буква жирным</translation>
    </message>
    <message>
        <source>HIGHLIGHT COLOR</source>
        <translation>ЦВЕТ ВЫДЕЛЕНИЯ</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Свой цвет</translation>
    </message>
    <message>
        <source>FONT FAMILY</source>
        <translation>ШРИФТ</translation>
    </message>
</context>
<context>
    <name>tevilo::StylePanel</name>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>СТИЛЬ</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>ОФОРМЛЕНИЕ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>Выберите цвет</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Понятно</translation>
    </message>
</context>
</TS>
