<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ColorPicker</name>
    <message>
        <source>Saturation %1%, brightness %2%</source>
        <translation>Saturação %1%, brilho %2%</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <translation>Saturação e brilho</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Colour value format</source>
        <translation>Formato dos valores de cor</translation>
    </message>
    <message>
        <source>Colour values</source>
        <translation>Valores de cor</translation>
    </message>
</context>
<context>
    <name>DocumentImport</name>
    <message>
        <source>File too large. Max size is %1 MB.</source>
        <translation>Arquivo muito grande. O tamanho máximo é %1 MB.</translation>
    </message>
    <message>
        <source>Unsupported file type. Please use TXT, MD, PDF, or EPUB.</source>
        <translation>Tipo de arquivo não suportado. Use TXT, MD, PDF ou EPUB.</translation>
    </message>
    <message>
        <source>Error reading file: %1</source>
        <translation>Erro ao ler o arquivo: %1</translation>
    </message>
    <message>
        <source>File is large. Content was trimmed for stability.</source>
        <translation>O arquivo é grande. O conteúdo foi cortado para manter a estabilidade.</translation>
    </message>
    <message>
        <source>[Preview truncated and trimmed for stability.]</source>
        <translation>[Prévia truncada e cortada para manter a estabilidade.]</translation>
    </message>
    <message>
        <source>[Preview truncated. Open to read full text.]</source>
        <translation>[Prévia truncada. Abra para ler o texto completo.]</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada padrão</translation>
    </message>
</context>
<context>
    <name>EpubText</name>
    <message>
        <source>the EPUB reader could not be loaded; %1</source>
        <translation>não foi possível carregar o leitor de EPUB; %1</translation>
    </message>
    <message>
        <source>Error: No file data found.</source>
        <translation>Erro: nenhum dado de arquivo encontrado.</translation>
    </message>
    <message>
        <source>No text found in EPUB.</source>
        <translation>Nenhum texto encontrado no EPUB.</translation>
    </message>
    <message>
        <source>Error extracting EPUB: %1</source>
        <translation>Erro ao extrair o EPUB: %1</translation>
    </message>
</context>
<context>
    <name>FileOpenDialog</name>
    <message>
        <source>The file dialog is not available.</source>
        <translation>A caixa de diálogo de arquivos não está disponível.</translation>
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
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Cannot read standard input: %1</source>
        <translation>Não é possível ler a entrada padrão: %1</translation>
    </message>
    <message>
        <source>%1, which is not a regular file</source>
        <translation>%1, que não é um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 has grown past 10 MB since it was picked</source>
        <translation>%1 passou de 10 MB desde que foi escolhido</translation>
    </message>
</context>
<context>
    <name>HighlightPresets</name>
    <message>
        <source>Teal</source>
        <translation>Verde-azulado</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Cinza-claro</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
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
        <translation>o processo em segundo plano parou sem resultado</translation>
    </message>
    <message>
        <source>the background worker failed</source>
        <translation>o processo em segundo plano falhou</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>an unknown failure</source>
        <translation>uma falha desconhecida</translation>
    </message>
</context>
<context>
    <name>PdfText</name>
    <message>
        <source>the PDF reader could not be loaded; %1</source>
        <translation>não foi possível carregar o leitor de PDF; %1</translation>
    </message>
    <message>
        <source>Error extracting PDF: %1</source>
        <translation>Erro ao extrair o PDF: %1</translation>
    </message>
</context>
<context>
    <name>tevilo::BottomSheet</name>
    <message>
        <source>Sheet</source>
        <translation>Painel</translation>
    </message>
</context>
<context>
    <name>tevilo::CloseButton</name>
    <message>
        <source>Close controls</source>
        <translation>Fechar controles</translation>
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
        <translation>%1 TAMANHO</translation>
    </message>
    <message>
        <source>Percent read</source>
        <translation>Porcentagem lida</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Palavra %1</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Eixo</translation>
    </message>
    <message>
        <source>APERTURE</source>
        <translation>ABERTURA</translation>
    </message>
    <message>
        <source>AXIS</source>
        <translation>EIXO</translation>
    </message>
    <message>
        <source>Toggle Auto-Resize</source>
        <translation>Alternar redimensionamento automático</translation>
    </message>
    <message>
        <source>Toggle Guides</source>
        <translation>Alternar guias</translation>
    </message>
    <message>
        <source>NEW SESSION</source>
        <translation>NOVA SESSÃO</translation>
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
        <translation>Fonte</translation>
    </message>
</context>
<context>
    <name>tevilo::HomeScreen</name>
    <message>
        <source>Paste text, import a file, or wait for Moby-Dick to load.</source>
        <translation>Cole um texto, importe um arquivo ou aguarde o carregamento de Moby-Dick.</translation>
    </message>
    <message>
        <source>Paste text or import file (TXT, MD, PDF, EPUB)...</source>
        <translation>Cole um texto ou importe um arquivo (TXT, MD, PDF, EPUB)...</translation>
    </message>
    <message>
        <source>Text to read</source>
        <translation>Texto para ler</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>START READING</source>
        <translation>COMEÇAR A LER</translation>
    </message>
    <message>
        <source>Drop a single file to import it: TXT, MD, PDF or EPUB.</source>
        <translation>Solte um único arquivo para importá-lo: TXT, MD, PDF ou EPUB.</translation>
    </message>
</context>
<context>
    <name>tevilo::LoadingOverlay</name>
    <message>
        <source>Processing...</source>
        <translation>Processando...</translation>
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
        <translation>Processando</translation>
    </message>
</context>
<context>
    <name>tevilo::StyleChoices</name>
    <message>
        <source>ANCHOR STYLE</source>
        <translation>ESTILO DA ÂNCORA</translation>
    </message>
    <message>
        <source>Bold Anchor Letter</source>
        <translation>Letra-âncora em negrito</translation>
    </message>
    <message>
        <source>HIGHLIGHT COLOR</source>
        <translation>COR DE DESTAQUE</translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation>Cor personalizada</translation>
    </message>
    <message>
        <source>FONT FAMILY</source>
        <translation>FONTE</translation>
    </message>
</context>
<context>
    <name>tevilo::StylePanel</name>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>STYLE</source>
        <translation>ESTILO</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>APARÊNCIA</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Pick a color</source>
        <translation>Escolha uma cor</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
</context>
</TS>
