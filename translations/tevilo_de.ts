<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ColorPicker</name>
    <message>
        <source>Saturation %1%, brightness %2%</source>
        <translation>Sättigung %1 %, Helligkeit %2 %</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <translation>Sättigung und Helligkeit</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Colour value format</source>
        <translation>Format der Farbwerte</translation>
    </message>
    <message>
        <source>Colour values</source>
        <translation>Farbwerte</translation>
    </message>
</context>
<context>
    <name>DocumentImport</name>
    <message>
        <source>File too large. Max size is %1 MB.</source>
        <translation>Datei zu groß. Maximal %1 MB.</translation>
    </message>
    <message>
        <source>Unsupported file type. Please use TXT, MD, PDF, or EPUB.</source>
        <translation>Dateityp nicht unterstützt. Bitte TXT, MD, PDF oder EPUB verwenden.</translation>
    </message>
    <message>
        <source>Error reading file: %1</source>
        <translation>Fehler beim Lesen der Datei: %1</translation>
    </message>
    <message>
        <source>File is large. Content was trimmed for stability.</source>
        <translation>Die Datei ist groß. Der Inhalt wurde zur Stabilität gekürzt.</translation>
    </message>
    <message>
        <source>[Preview truncated and trimmed for stability.]</source>
        <translation>[Vorschau gekürzt, Inhalt zur Stabilität beschnitten.]</translation>
    </message>
    <message>
        <source>[Preview truncated. Open to read full text.]</source>
        <translation>[Vorschau gekürzt. Öffnen, um den ganzen Text zu lesen.]</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
</context>
<context>
    <name>EpubText</name>
    <message>
        <source>the EPUB reader could not be loaded; %1</source>
        <translation>das EPUB-Lesemodul konnte nicht geladen werden; %1</translation>
    </message>
    <message>
        <source>Error: No file data found.</source>
        <translation>Fehler: Keine Dateidaten gefunden.</translation>
    </message>
    <message>
        <source>No text found in EPUB.</source>
        <translation>Kein Text im EPUB gefunden.</translation>
    </message>
    <message>
        <source>Error extracting EPUB: %1</source>
        <translation>Fehler beim Auslesen des EPUB: %1</translation>
    </message>
</context>
<context>
    <name>FileOpenDialog</name>
    <message>
        <source>The file dialog is not available.</source>
        <translation>Der Dateidialog ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Documents (%1)</source>
        <translation>Dokumente (%1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read standard input: %1</source>
        <translation>Die Standardeingabe kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1, which is not a regular file</source>
        <translation>%1 (keine reguläre Datei)</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 has grown past 10 MB since it was picked</source>
        <translation>%1 ist seit der Auswahl über 10 MB gewachsen</translation>
    </message>
</context>
<context>
    <name>HighlightPresets</name>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
</context>
<context>
    <name>IntakeError</name>
    <message>
        <source>the background worker stopped without a result</source>
        <translation>der Hintergrundprozess endete ohne Ergebnis</translation>
    </message>
    <message>
        <source>the background worker failed</source>
        <translation>der Hintergrundprozess ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>an unknown failure</source>
        <translation>ein unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>PdfText</name>
    <message>
        <source>the PDF reader could not be loaded; %1</source>
        <translation>das PDF-Lesemodul konnte nicht geladen werden; %1</translation>
    </message>
    <message>
        <source>Error extracting PDF: %1</source>
        <translation>Fehler beim Auslesen des PDF: %1</translation>
    </message>
</context>
<context>
    <name>tevilo::BottomSheet</name>
    <message>
        <source>Sheet</source>
        <translation>Blatt</translation>
    </message>
</context>
<context>
    <name>tevilo::CloseButton</name>
    <message>
        <source>Close controls</source>
        <translation>Steuerung schließen</translation>
    </message>
</context>
<context>
    <name>tevilo::ControlsPanel</name>
    <message>
        <source>%1 RATE</source>
        <translation>%1 TEMPO</translation>
    </message>
    <message>
        <source>%1 SCALE</source>
        <translation>%1 GRÖSSE</translation>
    </message>
    <message>
        <source>Percent read</source>
        <translation>Gelesener Anteil</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Wort %1</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Von vorn</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Öffnung</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Achse</translation>
    </message>
    <message>
        <source>APERTURE</source>
        <translation>ÖFFNUNG</translation>
    </message>
    <message>
        <source>AXIS</source>
        <translation>ACHSE</translation>
    </message>
    <message>
        <source>Toggle Auto-Resize</source>
        <translation>Automatische Größe ein/aus</translation>
    </message>
    <message>
        <source>Toggle Guides</source>
        <translation>Hilfslinien ein/aus</translation>
    </message>
    <message>
        <source>NEW SESSION</source>
        <translation>NEUE SITZUNG</translation>
    </message>
    <message>
        <source>STYLE SETTINGS</source>
        <translation>STILEINSTELLUNGEN</translation>
    </message>
</context>
<context>
    <name>tevilo::FontList</name>
    <message>
        <source>Font family</source>
        <translation>Schriftart</translation>
    </message>
</context>
<context>
    <name>tevilo::HomeScreen</name>
    <message>
        <source>Paste text, import a file, or wait for Moby-Dick to load.</source>
        <translation>Text einfügen, Datei importieren oder warten, bis Moby-Dick geladen ist.</translation>
    </message>
    <message>
        <source>Paste text or import file (TXT, MD, PDF, EPUB)...</source>
        <translation>Text einfügen oder Datei importieren (TXT, MD, PDF, EPUB)&#xa0;…</translation>
    </message>
    <message>
        <source>Text to read</source>
        <translation>Zu lesender Text</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>START READING</source>
        <translation>LESEN STARTEN</translation>
    </message>
    <message>
        <source>Drop a single file to import it: TXT, MD, PDF or EPUB.</source>
        <translation>Eine einzelne Datei ablegen, um sie zu importieren: TXT, MD, PDF oder EPUB.</translation>
    </message>
</context>
<context>
    <name>tevilo::LoadingOverlay</name>
    <message>
        <source>Processing...</source>
        <translation>Verarbeitung&#xa0;…</translation>
    </message>
</context>
<context>
    <name>tevilo::SidePanel</name>
    <message>
        <source>CONTROLS</source>
        <translation>STEUERUNG</translation>
    </message>
</context>
<context>
    <name>tevilo::Spinner</name>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
</context>
<context>
    <name>tevilo::StyleChoices</name>
    <message>
        <source>ANCHOR STYLE</source>
        <translation>ANKERSTIL</translation>
    </message>
    <message>
        <source>Bold Anchor Letter</source>
        <translation>Ankerbuchstabe fett</translation>
    </message>
    <message>
        <source>HIGHLIGHT COLOR</source>
        <translation>AKZENTFARBE</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Eigene Farbe</translation>
    </message>
    <message>
        <source>FONT FAMILY</source>
        <translation>SCHRIFTART</translation>
    </message>
</context>
<context>
    <name>tevilo::StylePanel</name>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>STIL</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>DARSTELLUNG</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
</context>
</TS>
