<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ColorPicker</name>
    <message>
        <source>Saturation %1%, brightness %2%</source>
        <translation>Saturation %1&#xa0;%, luminosité %2&#xa0;%</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <translation>Saturation et luminosité</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Colour value format</source>
        <translation>Format des valeurs de couleur</translation>
    </message>
    <message>
        <source>Colour values</source>
        <translation>Valeurs de couleur</translation>
    </message>
</context>
<context>
    <name>DocumentImport</name>
    <message>
        <source>File too large. Max size is %1 MB.</source>
        <translation>Fichier trop volumineux. Taille maximale&#xa0;: %1&#xa0;Mo.</translation>
    </message>
    <message>
        <source>Unsupported file type. Please use TXT, MD, PDF, or EPUB.</source>
        <translation>Type de fichier non pris en charge. Utilisez TXT, MD, PDF ou EPUB.</translation>
    </message>
    <message>
        <source>Error reading file: %1</source>
        <translation>Erreur de lecture du fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>File is large. Content was trimmed for stability.</source>
        <translation>Fichier volumineux. Contenu tronqué pour préserver la stabilité.</translation>
    </message>
    <message>
        <source>[Preview truncated and trimmed for stability.]</source>
        <translation>[Aperçu tronqué et raccourci pour préserver la stabilité.]</translation>
    </message>
    <message>
        <source>[Preview truncated. Open to read full text.]</source>
        <translation>[Aperçu tronqué. Ouvrez pour lire le texte complet.]</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
</context>
<context>
    <name>EpubText</name>
    <message>
        <source>the EPUB reader could not be loaded; %1</source>
        <translation>le lecteur EPUB n’a pas pu être chargé&#xa0;; %1</translation>
    </message>
    <message>
        <source>Error: No file data found.</source>
        <translation>Erreur&#xa0;: aucune donnée de fichier trouvée.</translation>
    </message>
    <message>
        <source>No text found in EPUB.</source>
        <translation>Aucun texte trouvé dans l’EPUB.</translation>
    </message>
    <message>
        <source>Error extracting EPUB: %1</source>
        <translation>Erreur d’extraction de l’EPUB&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FileOpenDialog</name>
    <message>
        <source>The file dialog is not available.</source>
        <translation>La boîte de dialogue de fichiers n’est pas disponible.</translation>
    </message>
    <message>
        <source>Documents (%1)</source>
        <translation>Documents (%1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read standard input: %1</source>
        <translation>Impossible de lire l’entrée standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, which is not a regular file</source>
        <translation>%1, qui n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 has grown past 10 MB since it was picked</source>
        <translation>%1 a dépassé 10&#xa0;Mo depuis sa sélection</translation>
    </message>
</context>
<context>
    <name>HighlightPresets</name>
    <message>
        <source>Teal</source>
        <translation>Bleu sarcelle</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
</context>
<context>
    <name>IntakeError</name>
    <message>
        <source>the background worker stopped without a result</source>
        <translation>la tâche de fond s’est arrêtée sans résultat</translation>
    </message>
    <message>
        <source>the background worker failed</source>
        <translation>la tâche de fond a échoué</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>an unknown failure</source>
        <translation>une erreur inconnue</translation>
    </message>
</context>
<context>
    <name>PdfText</name>
    <message>
        <source>the PDF reader could not be loaded; %1</source>
        <translation>le lecteur PDF n’a pas pu être chargé&#xa0;; %1</translation>
    </message>
    <message>
        <source>Error extracting PDF: %1</source>
        <translation>Erreur d’extraction du PDF&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tevilo::BottomSheet</name>
    <message>
        <source>Sheet</source>
        <translation>Panneau</translation>
    </message>
</context>
<context>
    <name>tevilo::CloseButton</name>
    <message>
        <source>Close controls</source>
        <translation>Fermer les commandes</translation>
    </message>
</context>
<context>
    <name>tevilo::ControlsPanel</name>
    <message>
        <source>%1 RATE</source>
        <translation>%1 VITESSE</translation>
    </message>
    <message>
        <source>%1 SCALE</source>
        <translation>%1 TAILLE</translation>
    </message>
    <message>
        <source>Percent read</source>
        <translation>Pourcentage lu</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Mot %1</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Axe</translation>
    </message>
    <message>
        <source>APERTURE</source>
        <translation>OUVERTURE</translation>
    </message>
    <message>
        <source>AXIS</source>
        <translation>AXE</translation>
    </message>
    <message>
        <source>Toggle Auto-Resize</source>
        <translation>Redimensionnement auto activé/désactivé</translation>
    </message>
    <message>
        <source>Toggle Guides</source>
        <translation>Repères activés/désactivés</translation>
    </message>
    <message>
        <source>NEW SESSION</source>
        <translation>NOUVELLE SESSION</translation>
    </message>
    <message>
        <source>STYLE SETTINGS</source>
        <translation>RÉGLAGES DU STYLE</translation>
    </message>
</context>
<context>
    <name>tevilo::FontList</name>
    <message>
        <source>Font family</source>
        <translation>Police</translation>
    </message>
</context>
<context>
    <name>tevilo::HomeScreen</name>
    <message>
        <source>Paste text, import a file, or wait for Moby-Dick to load.</source>
        <translation>Collez du texte, importez un fichier ou attendez le chargement de Moby-Dick.</translation>
    </message>
    <message>
        <source>Paste text or import file (TXT, MD, PDF, EPUB)...</source>
        <translation>Collez du texte ou importez un fichier (TXT, MD, PDF, EPUB)…</translation>
    </message>
    <message>
        <source>Text to read</source>
        <translation>Texte à lire</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>START READING</source>
        <translation>COMMENCER À LIRE</translation>
    </message>
    <message>
        <source>Drop a single file to import it: TXT, MD, PDF or EPUB.</source>
        <translation>Déposez un seul fichier pour l’importer&#xa0;: TXT, MD, PDF ou EPUB.</translation>
    </message>
</context>
<context>
    <name>tevilo::LoadingOverlay</name>
    <message>
        <source>Processing...</source>
        <translation>Traitement…</translation>
    </message>
</context>
<context>
    <name>tevilo::SidePanel</name>
    <message>
        <source>CONTROLS</source>
        <translation>COMMANDES</translation>
    </message>
</context>
<context>
    <name>tevilo::Spinner</name>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
</context>
<context>
    <name>tevilo::StyleChoices</name>
    <message>
        <source>ANCHOR STYLE</source>
        <translation>STYLE DE L’ANCRE</translation>
    </message>
    <message>
        <source>Bold Anchor Letter</source>
        <translation>Lettre d’ancrage en gras</translation>
    </message>
    <message>
        <source>HIGHLIGHT COLOR</source>
        <translation>COULEUR DE SURLIGNAGE</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>FONT FAMILY</source>
        <translation>POLICE</translation>
    </message>
</context>
<context>
    <name>tevilo::StylePanel</name>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>STYLE</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>APPARENCE</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
</context>
</TS>
