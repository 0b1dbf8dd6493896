<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ColorPicker</name>
    <message>
        <source>Saturation %1%, brightness %2%</source>
        <translation>Saturazione %1%, luminosità %2%</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <translation>Saturazione e luminosità</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Colour value format</source>
        <translation>Formato dei valori colore</translation>
    </message>
    <message>
        <source>Colour values</source>
        <translation>Valori colore</translation>
    </message>
</context>
<context>
    <name>DocumentImport</name>
    <message>
        <source>File too large. Max size is %1 MB.</source>
        <translation>File troppo grande. La dimensione massima è %1 MB.</translation>
    </message>
    <message>
        <source>Unsupported file type. Please use TXT, MD, PDF, or EPUB.</source>
        <translation>Tipo di file non supportato. Usa TXT, MD, PDF o EPUB.</translation>
    </message>
    <message>
        <source>Error reading file: %1</source>
        <translation>Errore nella lettura del file: %1</translation>
    </message>
    <message>
        <source>File is large. Content was trimmed for stability.</source>
        <translation>Il file è grande. Il contenuto è stato ridotto per stabilità.</translation>
    </message>
    <message>
        <source>[Preview truncated and trimmed for stability.]</source>
        <translation>[Anteprima troncata e ridotta per stabilità.]</translation>
    </message>
    <message>
        <source>[Preview truncated. Open to read full text.]</source>
        <translation>[Anteprima troncata. Apri per leggere il testo completo.]</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>input standard</translation>
    </message>
</context>
<context>
    <name>EpubText</name>
    <message>
        <source>the EPUB reader could not be loaded; %1</source>
        <translation>impossibile caricare il lettore EPUB; %1</translation>
    </message>
    <message>
        <source>Error: No file data found.</source>
        <translation>Errore: nessun dato del file trovato.</translation>
    </message>
    <message>
        <source>No text found in EPUB.</source>
        <translation>Nessun testo trovato nell’EPUB.</translation>
    </message>
    <message>
        <source>Error extracting EPUB: %1</source>
        <translation>Errore nell’estrazione dell’EPUB: %1</translation>
    </message>
</context>
<context>
    <name>FileOpenDialog</name>
    <message>
        <source>The file dialog is not available.</source>
        <translation>La finestra di selezione file non è disponibile.</translation>
    </message>
    <message>
        <source>Documents (%1)</source>
        <translation>Documenti (%1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Cannot read standard input: %1</source>
        <translation>Impossibile leggere l’input standard: %1</translation>
    </message>
    <message>
        <source>%1, which is not a regular file</source>
        <translation>%1, che non è un file normale</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 has grown past 10 MB since it was picked</source>
        <translation>%1 ha superato i 10 MB da quando è stato scelto</translation>
    </message>
</context>
<context>
    <name>HighlightPresets</name>
    <message>
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Grigio chiaro</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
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
        <translation>il processo in background si è fermato senza un risultato</translation>
    </message>
    <message>
        <source>the background worker failed</source>
        <translation>il processo in background non è riuscito</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>an unknown failure</source>
        <translation>un errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>PdfText</name>
    <message>
        <source>the PDF reader could not be loaded; %1</source>
        <translation>impossibile caricare il lettore PDF; %1</translation>
    </message>
    <message>
        <source>Error extracting PDF: %1</source>
        <translation>Errore nell’estrazione del PDF: %1</translation>
    </message>
</context>
<context>
    <name>tevilo::BottomSheet</name>
    <message>
        <source>Sheet</source>
        <translation>Pannello</translation>
    </message>
</context>
<context>
    <name>tevilo::CloseButton</name>
    <message>
        <source>Close controls</source>
        <translation>Chiudi i controlli</translation>
    </message>
</context>
<context>
    <name>tevilo::ControlsPanel</name>
    <message>
        <source>%1 RATE</source>
        <translation>%1 VELOCITÀ</translation>
    </message>
    <message>
        <source>%1 SCALE</source>
        <translation>%1 SCALA</translation>
    </message>
    <message>
        <source>Percent read</source>
        <translation>Percentuale letta</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Parola %1</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Asse</translation>
    </message>
    <message>
        <source>APERTURE</source>
        <translation>APERTURA</translation>
    </message>
    <message>
        <source>AXIS</source>
        <translation>ASSE</translation>
    </message>
    <message>
        <source>Toggle Auto-Resize</source>
        <translation>Attiva/disattiva ridimensionamento automatico</translation>
    </message>
    <message>
        <source>Toggle Guides</source>
        <translation>Attiva/disattiva guide</translation>
    </message>
    <message>
        <source>NEW SESSION</source>
        <translation>NUOVA SESSIONE</translation>
    </message>
    <message>
        <source>STYLE SETTINGS</source>
        <translation>IMPOSTAZIONI STILE</translation>
    </message>
</context>
<context>
    <name>tevilo::FontList</name>
    <message>
        <source>Font family</source>
        <translation>Carattere</translation>
    </message>
</context>
<context>
    <name>tevilo::HomeScreen</name>
    <message>
        <source>Paste text, import a file, or wait for Moby-Dick to load.</source>
        <translation>Incolla del testo, importa un file o attendi il caricamento di Moby-Dick.</translation>
    </message>
    <message>
        <source>Paste text or import file (TXT, MD, PDF, EPUB)...</source>
        <translation>Incolla del testo o importa un file (TXT, MD, PDF, EPUB)...</translation>
    </message>
    <message>
        <source>Text to read</source>
        <translation>Testo da leggere</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>START READING</source>
        <translation>INIZIA A LEGGERE</translation>
    </message>
    <message>
        <source>Drop a single file to import it: TXT, MD, PDF or EPUB.</source>
        <translation>Rilascia un solo file per importarlo: TXT, MD, PDF o EPUB.</translation>
    </message>
</context>
<context>
    <name>tevilo::LoadingOverlay</name>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione...</translation>
    </message>
</context>
<context>
    <name>tevilo::SidePanel</name>
    <message>
        <source>CONTROLS</source>
        <translation>CONTROLLI</translation>
    </message>
</context>
<context>
    <name>tevilo::Spinner</name>
    <message>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
</context>
<context>
    <name>tevilo::StyleChoices</name>
    <message>
        <source>ANCHOR STYLE</source>
        <translation>STILE DELL’ANCORA</translation>
    </message>
    <message>
        <source>Bold Anchor Letter</source>
        <translation>Lettera di ancoraggio in grassetto</translation>
    </message>
    <message>
        <source>HIGHLIGHT COLOR</source>
        <translation>COLORE EVIDENZIAZIONE</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Colore personalizzato</translation>
    </message>
    <message>
        <source>FONT FAMILY</source>
        <translation>CARATTERE</translation>
    </message>
</context>
<context>
    <name>tevilo::StylePanel</name>
    <message>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>STILE</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>ASPETTO</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>Scegli un colore</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Ho capito</translation>
    </message>
</context>
</TS>
