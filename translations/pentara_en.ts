<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US">
<context>
    <name>AccessibleControls</name>
    <message>
        <source>Pausa di semicroma</source>
        <translation>Sixteenth rest</translation>
    </message>
    <message>
        <source>Pausa di croma</source>
        <translation>Eighth rest</translation>
    </message>
    <message>
        <source>Pausa di semiminima</source>
        <translation>Quarter rest</translation>
    </message>
    <message>
        <source>Pausa di minima</source>
        <translation>Half rest</translation>
    </message>
    <message>
        <source>Pausa di semibreve</source>
        <translation>Whole rest</translation>
    </message>
    <message>
        <source>Semicroma</source>
        <translation>Sixteenth note</translation>
    </message>
    <message>
        <source>Croma</source>
        <translation>Eighth note</translation>
    </message>
    <message>
        <source>Semiminima</source>
        <translation>Quarter note</translation>
    </message>
    <message>
        <source>Minima</source>
        <translation>Half note</translation>
    </message>
    <message>
        <source>Semibreve</source>
        <translation>Whole note</translation>
    </message>
    <message>
        <source>Pentara</source>
        <translation>Pentara</translation>
    </message>
    <message>
        <source>Pagina</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Scorrimento della pagina</source>
        <translation>Page scroll bar</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Music File (*.tvm)|*.tvm</source>
        <translation>Music File (*.tvm)|*.tvm</translation>
    </message>
    <message>
        <source>Music File (*.tvm)|*.tvm|File MIDI (*.mid *.midi)|*.mid;*.midi</source>
        <translation>Music File (*.tvm)|*.tvm|MIDI File (*.mid *.midi)|*.mid;*.midi</translation>
    </message>
    <message>
        <source>Music File (*.mid)|*.mid</source>
        <translation>MIDI File (*.mid)|*.mid</translation>
    </message>
</context>
<context>
    <name>EditShell</name>
    <message>
        <source>Cancella nota (Backspace, Canc)</source>
        <translation>Delete note (Backspace, Del)</translation>
    </message>
    <message>
        <source>Ascolta (Spazio)</source>
        <translation>Play (Space)</translation>
    </message>
    <message>
        <source>Stop (Spazio)</source>
        <translation>Stop (Space)</translation>
    </message>
    <message>
        <source>Stampa (Ctrl+P)</source>
        <translation>Print (Ctrl+P)</translation>
    </message>
    <message>
        <source>Inserisci Pausa (0, R)</source>
        <translation>Insert rest (0, R)</translation>
    </message>
</context>
<context>
    <name>EventDescription</name>
    <message>
        <source>Do</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Fa</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>G</translation>
    </message>
    <message>
        <source>La</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>B</translation>
    </message>
    <message>
        <source>semicroma</source>
        <translation>sixteenth</translation>
    </message>
    <message>
        <source>croma</source>
        <translation>eighth</translation>
    </message>
    <message>
        <source>semiminima</source>
        <translation>quarter</translation>
    </message>
    <message>
        <source>minima</source>
        <translation>half</translation>
    </message>
    <message>
        <source>semibreve</source>
        <translation>whole</translation>
    </message>
    <message>
        <source>doppio bemolle</source>
        <translation>double flat</translation>
    </message>
    <message>
        <source>bemolle</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>diesis</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>doppio diesis</source>
        <translation>double sharp</translation>
    </message>
    <message>
        <source>%1 puntata</source>
        <translation>dotted %1</translation>
    </message>
    <message>
        <source>%1 di terzina</source>
        <translation>triplet %1</translation>
    </message>
    <message>
        <source>Pausa di %1</source>
        <translation>%1 rest</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, legata</source>
        <translation>%1, tied</translation>
    </message>
    <message>
        <source>%1, battuta %2</source>
        <translation>%1, bar %2</translation>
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
        <translation>New</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Esporta MusicXML...</source>
        <translation>Export MusicXML...</translation>
    </message>
    <message>
        <source>Esporta LilyPond...</source>
        <translation>Export LilyPond...</translation>
    </message>
    <message>
        <source>Esporta PDF...</source>
        <translation>Export PDF...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Cancella nota</source>
        <translation>Delete note</translation>
    </message>
    <message>
        <source>Ascolta</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Inserisci Pausa</source>
        <translation>Insert rest</translation>
    </message>
    <message>
        <source>Crea midi file</source>
        <translation>Make MIDI file</translation>
    </message>
    <message>
        <source>Salva con nome...</source>
        <translation>Save As...</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Do</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Do#</source>
        <translation>C#</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Re#</source>
        <translation>D#</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Fa</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Fa#</source>
        <translation>F#</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Sol#</source>
        <translation>G#</translation>
    </message>
    <message>
        <source>La</source>
        <translation>A</translation>
    </message>
    <message>
        <source>La#</source>
        <translation>A#</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Lingua del sistema</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>La lingua scelta vale dal prossimo avvio.</source>
        <translation>The chosen language takes effect at the next start.</translation>
    </message>
</context>
<context>
    <name>RhythmToggles</name>
    <message>
        <source>Punto</source>
        <translation>Dot</translation>
    </message>
    <message>
        <source>Punto (.)</source>
        <translation>Dot (.)</translation>
    </message>
    <message>
        <source>Legatura</source>
        <translation>Tie</translation>
    </message>
    <message>
        <source>Legatura (+)</source>
        <translation>Tie (+)</translation>
    </message>
    <message>
        <source>Terzina</source>
        <translation>Triplet</translation>
    </message>
    <message>
        <source>Terzina (Ctrl+3)</source>
        <translation>Triplet (Ctrl+3)</translation>
    </message>
</context>
</TS>