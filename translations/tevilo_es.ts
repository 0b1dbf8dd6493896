<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ColorPicker</name>
    <message>
        <source>Saturation %1%, brightness %2%</source>
        <translation>Saturación %1 %, brillo %2 %</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <translation>Saturación y brillo</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Colour value format</source>
        <translation>Formato del valor de color</translation>
    </message>
    <message>
        <source>Colour values</source>
        <translation>Valores de color</translation>
    </message>
</context>
<context>
    <name>DocumentImport</name>
    <message>
        <source>File too large. Max size is %1 MB.</source>
        <translation>Archivo demasiado grande. El tamaño máximo es %1 MB.</translation>
    </message>
    <message>
        <source>Unsupported file type. Please use TXT, MD, PDF, or EPUB.</source>
        <translation>Tipo de archivo no compatible. Usa TXT, MD, PDF o EPUB.</translation>
    </message>
    <message>
        <source>Error reading file: %1</source>
        <translation>Error al leer el archivo: %1</translation>
    </message>
    <message>
        <source>File is large. Content was trimmed for stability.</source>
        <translation>El archivo es grande. El contenido se recortó por estabilidad.</translation>
    </message>
    <message>
        <source>[Preview truncated and trimmed for stability.]</source>
        <translation>[Vista previa truncada y recortada por estabilidad.]</translation>
    </message>
    <message>
        <source>[Preview truncated. Open to read full text.]</source>
        <translation>[Vista previa truncada. Ábrelo para leer el texto completo.]</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
</context>
<context>
    <name>EpubText</name>
    <message>
        <source>the EPUB reader could not be loaded; %1</source>
        <translation>no se pudo cargar el lector de EPUB; %1</translation>
    </message>
    <message>
        <source>Error: No file data found.</source>
        <translation>Error: no se encontraron datos del archivo.</translation>
    </message>
    <message>
        <source>No text found in EPUB.</source>
        <translation>No se encontró texto en el EPUB.</translation>
    </message>
    <message>
        <source>Error extracting EPUB: %1</source>
        <translation>Error al extraer el EPUB: %1</translation>
    </message>
</context>
<context>
    <name>FileOpenDialog</name>
    <message>
        <source>The file dialog is not available.</source>
        <translation>El diálogo de archivos no está disponible.</translation>
    </message>
    <message>
        <source>Documents (%1)</source>
        <translation>Documentos (%1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot read standard input: %1</source>
        <translation>No se puede leer la entrada estándar: %1</translation>
    </message>
    <message>
        <source>%1, which is not a regular file</source>
        <translation>%1, que no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 has grown past 10 MB since it was picked</source>
        <translation>%1 ha superado los 10 MB desde que se eligió</translation>
    </message>
</context>
<context>
    <name>HighlightPresets</name>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Gris claro</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
</context>
<context>
    <name>IntakeError</name>
    <message>
        <source>the background worker stopped without a result</source>
        <translation>el proceso en segundo plano terminó sin resultado</translation>
    </message>
    <message>
        <source>the background worker failed</source>
        <translation>el proceso en segundo plano falló</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>an unknown failure</source>
        <translation>un error desconocido</translation>
    </message>
</context>
<context>
    <name>PdfText</name>
    <message>
        <source>the PDF reader could not be loaded; %1</source>
        <translation>no se pudo cargar el lector de PDF; %1</translation>
    </message>
    <message>
        <source>Error extracting PDF: %1</source>
        <translation>Error al extraer el PDF: %1</translation>
    </message>
</context>
<context>
    <name>tevilo::BottomSheet</name>
    <message>
        <source>Sheet</source>
        <translation>Panel</translation>
    </message>
</context>
<context>
    <name>tevilo::CloseButton</name>
    <message>
        <source>Close controls</source>
        <translation>Cerrar controles</translation>
    </message>
</context>
<context>
    <name>tevilo::ControlsPanel</name>
    <message>
        <source>%1 RATE</source>
        <translation>%1 RITMO</translation>
    </message>
    <message>
        <source>%1 SCALE</source>
        <translation>%1 TAMAÑO</translation>
    </message>
    <message>
        <source>Percent read</source>
        <translation>Porcentaje leído</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Palabra %1</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Eje</translation>
    </message>
    <message>
        <source>APERTURE</source>
        <translation>APERTURA</translation>
    </message>
    <message>
        <source>AXIS</source>
        <translation>EJE</translation>
    </message>
    <message>
        <source>Toggle Auto-Resize</source>
        <translation>Activar o desactivar el tamaño automático</translation>
    </message>
    <message>
        <source>Toggle Guides</source>
        <translation>Activar o desactivar las guías</translation>
    </message>
    <message>
        <source>NEW SESSION</source>
        <translation>NUEVA SESIÓN</translation>
    </message>
    <message>
        <source>STYLE SETTINGS</source>
        <translation>AJUSTES DE ESTILO</translation>
    </message>
</context>
<context>
    <name>tevilo::FontList</name>
    <message>
        <source>Font family</source>
        <translation>Fuente</translation>
    </message>
</context>
<context>
    <name>tevilo::HomeScreen</name>
    <message>
        <source>Paste text, import a file, or wait for Moby-Dick to load.</source>
        <translation>Pega texto, importa un archivo o espera a que cargue Moby-Dick.</translation>
    </message>
    <message>
        <source>Paste text or import file (TXT, MD, PDF, EPUB)...</source>
        <translation>Pega texto o importa un archivo (TXT, MD, PDF, EPUB)...</translation>
    </message>
    <message>
        <source>Text to read</source>
        <translation>Texto para leer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>START READING</source>
        <translation>EMPEZAR A LEER</translation>
    </message>
    <message>
        <source>Drop a single file to import it: TXT, MD, PDF or EPUB.</source>
        <translation>Suelta un solo archivo para importarlo: TXT, MD, PDF o EPUB.</translation>
    </message>
</context>
<context>
    <name>tevilo::LoadingOverlay</name>
    <message>
        <source>Processing...</source>
        <translation>Procesando...</translation>
    </message>
</context>
<context>
    <name>tevilo::SidePanel</name>
    <message>
        <source>CONTROLS</source>
        <translation>CONTROLES</translation>
    </message>
</context>
<context>
    <name>tevilo::Spinner</name>
    <message>
        <source>Processing</source>
        <translation>Procesando</translation>
    </message>
</context>
<context>
    <name>tevilo::StyleChoices</name>
    <message>
        <source>ANCHOR STYLE</source>
        <translation>ESTILO DEL ANCLA</translation>
    </message>
    <message>
        <source>Bold Anchor Letter</source>
        <translation>Letra ancla en negrita</translation>
    </message>
    <message>
        <source>HIGHLIGHT COLOR</source>
        <translation>COLOR DE RESALTADO</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Color personalizado</translation>
    </message>
    <message>
        <source>FONT FAMILY</source>
        <translation>FUENTE</translation>
    </message>
</context>
<context>
    <name>tevilo::StylePanel</name>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>ESTILO</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>APARIENCIA</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>Elige un color</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
</context>
</TS>
