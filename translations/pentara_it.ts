<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="it_IT">
<context>
    <name>AccessibleControls</name>
    <message>
        <source>Pausa di semicroma</source>
        <translation>Pausa di semicroma</translation>
    </message>
    <message>
        <source>Pausa di croma</source>
        <translation>Pausa di croma</translation>
    </message>
    <message>
        <source>Pausa di semiminima</source>
        <translation>Pausa di semiminima</translation>
    </message>
    <message>
        <source>Pausa di minima</source>
        <translation>Pausa di minima</translation>
    </message>
    <message>
        <source>Pausa di semibreve</source>
        <translation>Pausa di semibreve</translation>
    </message>
    <message>
        <source>Semicroma</source>
        <translation>Semicroma</translation>
    </message>
    <message>
        <source>Croma</source>
        <translation>Croma</translation>
    </message>
    <message>
        <source>Semiminima</source>
        <translation>Semiminima</translation>
    </message>
    <message>
        <source>Minima</source>
        <translation>Minima</translation>
    </message>
    <message>
        <source>Semibreve</source>
        <translation>Semibreve</translation>
    </message>
    <message>
        <source>Pentara</source>
        <translation>Pentara</translation>
    </message>
    <message>
        <source>Pagina</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Scorrimento della pagina</source>
        <translation>Scorrimento della pagina</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Music File (*.tvm)|*.tvm</source>
        <translation>File musicale (*.tvm)|*.tvm</translation>
    </message>
    <message>
        <source>Music File (*.tvm)|*.tvm|File MIDI (*.mid *.midi)|*.mid;*.midi</source>
        <translation>File musicale (*.tvm)|*.tvm|File MIDI (*.mid *.midi)|*.mid;*.midi</translation>
    </message>
    <message>
        <source>Music File (*.mid)|*.mid</source>
        <translation>File MIDI (*.mid)|*.mid</translation>
    </message>
</context>
<context>
    <name>EditShell</name>
    <message>
        <source>Cancella nota (Backspace, Canc)</source>
        <translation>Cancella nota (Backspace, Canc)</translation>
    </message>
    <message>
        <source>Ascolta (Spazio)</source>
        <translation>Ascolta (Spazio)</translation>
    </message>
    <message>
        <source>Stop (Spazio)</source>
        <translation>Stop (Spazio)</translation>
    </message>
    <message>
        <source>Stampa (Ctrl+P)</source>
        <translation>Stampa (Ctrl+P)</translation>
    </message>
    <message>
        <source>Inserisci Pausa (0, R)</source>
        <translation>Inserisci Pausa (0, R)</translation>
    </message>
</context>
<context>
    <name>EventDescription</name>
    <message>
        <source>Do</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Fa</source>
        <translation>Fa</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>La</source>
        <translation>La</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Si</translation>
    </message>
    <message>
        <source>semicroma</source>
        <translation>semicroma</translation>
    </message>
    <message>
        <source>croma</source>
        <translation>croma</translation>
    </message>
    <message>
        <source>semiminima</source>
        <translation>semiminima</translation>
    </message>
    <message>
        <source>minima</source>
        <translation>minima</translation>
    </message>
    <message>
        <source>semibreve</source>
        <translation>semibreve</translation>
    </message>
    <message>
        <source>doppio bemolle</source>
        <translation>doppio bemolle</translation>
    </message>
    <message>
        <source>bemolle</source>
        <translation>bemolle</translation>
    </message>
    <message>
        <source>diesis</source>
        <translation>diesis</translation>
    </message>
    <message>
        <source>doppio diesis</source>
        <translation>doppio diesis</translation>
    </message>
    <message>
        <source>%1 puntata</source>
        <translation>%1 puntata</translation>
    </message>
    <message>
        <source>%1 di terzina</source>
        <translation>%1 di terzina</translation>
    </message>
    <message>
        <source>Pausa di %1</source>
        <translation>Pausa di %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, legata</source>
        <translation>%1, legata</translation>
    </message>
    <message>
        <source>%1, battuta %2</source>
        <translation>%1, battuta %2</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Esporta MusicXML...</source>
        <translation>Esporta MusicXML...</translation>
    </message>
    <message>
        <source>Esporta LilyPond...</source>
        <translation>Esporta LilyPond...</translation>
    </message>
    <message>
        <source>Esporta PDF...</source>
        <translation>Esporta PDF...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cancella nota</source>
        <translation>Cancella nota</translation>
    </message>
    <message>
        <source>Ascolta</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Inserisci Pausa</source>
        <translation>Inserisci Pausa</translation>
    </message>
    <message>
        <source>Crea midi file</source>
        <translation>Crea midi file</translation>
    </message>
    <message>
        <source>Salva con nome...</source>
        <translation>Salva con nome...</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Do</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Do#</source>
        <translation>Do#</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Re#</source>
        <translation>Re#</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Fa</source>
        <translation>Fa</translation>
    </message>
    <message>
        <source>Fa#</source>
        <translation>Fa#</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Sol#</source>
        <translation>Sol#</translation>
    </message>
    <message>
        <source>La</source>
        <translation>La</translation>
    </message>
    <message>
        <source>La#</source>
        <translation>La#</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Si</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Lingua</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Lingua del sistema</source>
        <translation>Lingua del sistema</translation>
    </message>
    <message>
        <source>La lingua scelta vale dal prossimo avvio.</source>
        <translation>La lingua scelta vale dal prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>RhythmToggles</name>
    <message>
        <source>Punto</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Punto (.)</source>
        <translation>Punto (.)</translation>
    </message>
    <message>
        <source>Legatura</source>
        <translation>Legatura</translation>
    </message>
    <message>
        <source>Legatura (+)</source>
        <translation>Legatura (+)</translation>
    </message>
    <message>
        <source>Terzina</source>
        <translation>Terzina</translation>
    </message>
    <message>
        <source>Terzina (Ctrl+3)</source>
        <translation>Terzina (Ctrl+3)</translation>
    </message>
</context>
</TS>