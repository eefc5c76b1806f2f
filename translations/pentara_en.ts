<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US">
<context>
    <name>AbcFileImport</name>
    <message>
        <source>nessun brano scelto</source>
        <translation>no tune chosen</translation>
    </message>
</context>
<context>
    <name>AbcNotice</name>
    <message>
        <source>1 accordo ridotto alla nota più alta</source>
        <translation>1 chord reduced to its top note</translation>
    </message>
    <message>
        <source>%1 accordi ridotti alla nota più alta</source>
        <translation>%1 chords reduced to their top notes</translation>
    </message>
    <message>
        <source>1 durata scritta come più valori legati</source>
        <translation>1 length written as tied values</translation>
    </message>
    <message>
        <source>%1 durate scritte come più valori legati</source>
        <translation>%1 lengths written as tied values</translation>
    </message>
    <message>
        <source>1 durata arrotondata</source>
        <translation>1 length rounded</translation>
    </message>
    <message>
        <source>%1 durate arrotondate</source>
        <translation>%1 lengths rounded</translation>
    </message>
    <message>
        <source>1 nota spostata di ottava dentro Fa3..Mi6</source>
        <translation>1 note moved by octaves into F3..E6</translation>
    </message>
    <message>
        <source>%1 note spostate di ottava dentro Fa3..Mi6</source>
        <translation>%1 notes moved by octaves into F3..E6</translation>
    </message>
    <message>
        <source>1 cambio di tonalità a metà brano (resta l'armatura iniziale)</source>
        <translation>1 change of key within the tune (the first signature is kept)</translation>
    </message>
    <message>
        <source>%1 cambi di tonalità a metà brano (resta l'armatura iniziale)</source>
        <translation>%1 changes of key within the tune (the first signature is kept)</translation>
    </message>
    <message>
        <source>1 cambio di metro a metà brano (resta il primo)</source>
        <translation>1 change of metre within the tune (the first is kept)</translation>
    </message>
    <message>
        <source>%1 cambi di metro a metà brano (resta il primo)</source>
        <translation>%1 changes of metre within the tune (the first is kept)</translation>
    </message>
    <message>
        <source>1 cambio di tempo a metà brano (resta il primo)</source>
        <translation>1 change of tempo within the tune (the first is kept)</translation>
    </message>
    <message>
        <source>%1 cambi di tempo a metà brano (resta il primo)</source>
        <translation>%1 changes of tempo within the tune (the first is kept)</translation>
    </message>
    <message>
        <source>1 armatura che nessuna tonalità ha</source>
        <translation>1 key signature that no key has</translation>
    </message>
    <message>
        <source>%1 armature che nessuna tonalità ha</source>
        <translation>%1 key signatures that no key has</translation>
    </message>
    <message>
        <source>1 doppio diesis o bemolle scritto con un'altra nota</source>
        <translation>1 double sharp or flat written with another letter</translation>
    </message>
    <message>
        <source>%1 doppi diesis o bemolle scritti con un'altra nota</source>
        <translation>%1 double sharps or flats written with another letter</translation>
    </message>
    <message>
        <source>1 quarto di tono suonato come la nota naturale</source>
        <translation>1 quarter tone played as the nearest semitone</translation>
    </message>
    <message>
        <source>%1 quarti di tono suonati come la nota naturale</source>
        <translation>%1 quarter tones played as the nearest semitone</translation>
    </message>
    <message>
        <source>1 segno senza equivalente tralasciato</source>
        <translation>1 sign without an equivalent left out</translation>
    </message>
    <message>
        <source>%1 segni senza equivalente tralasciati</source>
        <translation>%1 signs without an equivalent left out</translation>
    </message>
    <message>
        <source>1 voce oltre la prima tralasciata</source>
        <translation>1 voice after the first left out</translation>
    </message>
    <message>
        <source>%1 voci oltre la prima tralasciate</source>
        <translation>%1 voices after the first left out</translation>
    </message>
    <message>
        <source>1 strofa oltre la prima tralasciata</source>
        <translation>1 verse after the first left out</translation>
    </message>
    <message>
        <source>%1 strofe oltre la prima tralasciate</source>
        <translation>%1 verses after the first left out</translation>
    </message>
    <message>
        <source>1 stanghetta spostata dal metro</source>
        <translation>1 bar line moved by the metre</translation>
    </message>
    <message>
        <source>%1 stanghette spostate dal metro</source>
        <translation>%1 bar lines moved by the metre</translation>
    </message>
    <message>
        <source>1 metro non rappresentabile (senza metro)</source>
        <translation>1 metre the score cannot hold (no metre)</translation>
    </message>
    <message>
        <source>%1 metri non rappresentabili (senza metro)</source>
        <translation>%1 metres the score cannot hold (no metre)</translation>
    </message>
    <message>
        <source>1 finale oltre il secondo letto come secondo</source>
        <translation>1 ending after the second read as a second ending</translation>
    </message>
    <message>
        <source>%1 finali oltre il secondo letti come secondi</source>
        <translation>%1 endings after the second read as second endings</translation>
    </message>
</context>
<context>
    <name>AbcReader</name>
    <message>
        <source>manca il campo K:</source>
        <translation>the K: field is missing</translation>
    </message>
    <message>
        <source>riga %1, colonna %2: %3</source>
        <translation>line %1, column %2: %3</translation>
    </message>
    <message>
        <source>manca il campo K: prima della musica</source>
        <translation>the K: field is missing before the music</translation>
    </message>
    <message>
        <source>metro non riconosciuto</source>
        <translation>metre not recognised</translation>
    </message>
    <message>
        <source>unità di durata non valida</source>
        <translation>invalid unit of length</translation>
    </message>
    <message>
        <source>tonalità non riconosciuta</source>
        <translation>key not recognised</translation>
    </message>
    <message>
        <source>testo tra virgolette non chiuso</source>
        <translation>quoted text not closed</translation>
    </message>
    <message>
        <source>ritmo puntato senza nota prima</source>
        <translation>broken rhythm without a note before it</translation>
    </message>
    <message>
        <source>durata senza nota</source>
        <translation>length without a note</translation>
    </message>
    <message>
        <source>carattere non previsto in ABC</source>
        <translation>character not expected in ABC</translation>
    </message>
    <message>
        <source>campo tra parentesi quadre non chiuso</source>
        <translation>field in square brackets not closed</translation>
    </message>
    <message>
        <source>gruppo irregolare non valido</source>
        <translation>invalid tuplet</translation>
    </message>
    <message>
        <source>stanghetta non valida</source>
        <translation>invalid bar line</translation>
    </message>
    <message>
        <source>durata non valida</source>
        <translation>invalid length</translation>
    </message>
    <message>
        <source>nota mancante dopo l'alterazione</source>
        <translation>note missing after the accidental</translation>
    </message>
    <message>
        <source>nota fuori da ogni ottava</source>
        <translation>note outside every octave</translation>
    </message>
    <message>
        <source>accordo non chiuso</source>
        <translation>chord not closed</translation>
    </message>
    <message>
        <source>accordo vuoto</source>
        <translation>empty chord</translation>
    </message>
    <message>
        <source>abbellimento non chiuso</source>
        <translation>grace notes not closed</translation>
    </message>
    <message>
        <source>carattere non previsto in un abbellimento</source>
        <translation>character not expected in grace notes</translation>
    </message>
    <message>
        <source>il brano ha più note e pause di quante una partitura ne tenga</source>
        <translation>the tune has more notes and rests than a score holds</translation>
    </message>
    <message>
        <source>il brano non contiene note né pause</source>
        <translation>the tune holds no notes or rests</translation>
    </message>
    <message>
        <source>il file non contiene brani ABC (nessun campo X:)</source>
        <translation>the file holds no ABC tunes (no X: field)</translation>
    </message>
    <message>
        <source>il file contiene %1 brani ABC, non il brano %2</source>
        <translation>the file holds %1 ABC tunes, not tune %2</translation>
    </message>
</context>
<context>
    <name>AbcSummary</name>
    <message>
        <source>1 chord reduced to its top note</source>
        <translation>1 chord reduced to its top note</translation>
    </message>
    <message>
        <source>%1 chords reduced to their top notes</source>
        <translation>%1 chords reduced to their top notes</translation>
    </message>
    <message>
        <source>1 length written as tied values</source>
        <translation>1 length written as tied values</translation>
    </message>
    <message>
        <source>%1 lengths written as tied values</source>
        <translation>%1 lengths written as tied values</translation>
    </message>
    <message>
        <source>1 length rounded</source>
        <translation>1 length rounded</translation>
    </message>
    <message>
        <source>%1 lengths rounded</source>
        <translation>%1 lengths rounded</translation>
    </message>
    <message>
        <source>1 note moved by octaves into F3..E6</source>
        <translation>1 note moved by octaves into F3..E6</translation>
    </message>
    <message>
        <source>%1 notes moved by octaves into F3..E6</source>
        <translation>%1 notes moved by octaves into F3..E6</translation>
    </message>
    <message>
        <source>1 change of key within the tune (the first signature is kept)</source>
        <translation>1 change of key within the tune (the first signature is kept)</translation>
    </message>
    <message>
        <source>%1 changes of key within the tune (the first signature is kept)</source>
        <translation>%1 changes of key within the tune (the first signature is kept)</translation>
    </message>
    <message>
        <source>1 change of metre within the tune (the first is kept)</source>
        <translation>1 change of metre within the tune (the first is kept)</translation>
    </message>
    <message>
        <source>%1 changes of metre within the tune (the first is kept)</source>
        <translation>%1 changes of metre within the tune (the first is kept)</translation>
    </message>
    <message>
        <source>1 change of tempo within the tune (the first is kept)</source>
        <translation>1 change of tempo within the tune (the first is kept)</translation>
    </message>
    <message>
        <source>%1 changes of tempo within the tune (the first is kept)</source>
        <translation>%1 changes of tempo within the tune (the first is kept)</translation>
    </message>
    <message>
        <source>1 key signature that no key has</source>
        <translation>1 key signature that no key has</translation>
    </message>
    <message>
        <source>%1 key signatures that no key has</source>
        <translation>%1 key signatures that no key has</translation>
    </message>
    <message>
        <source>1 double sharp or flat written with another letter</source>
        <translation>1 double sharp or flat written with another letter</translation>
    </message>
    <message>
        <source>%1 double sharps or flats written with another letter</source>
        <translation>%1 double sharps or flats written with another letter</translation>
    </message>
    <message>
        <source>1 quarter tone played as the nearest semitone</source>
        <translation>1 quarter tone played as the nearest semitone</translation>
    </message>
    <message>
        <source>%1 quarter tones played as the nearest semitone</source>
        <translation>%1 quarter tones played as the nearest semitone</translation>
    </message>
    <message>
        <source>1 sign without an equivalent left out</source>
        <translation>1 sign without an equivalent left out</translation>
    </message>
    <message>
        <source>%1 signs without an equivalent left out</source>
        <translation>%1 signs without an equivalent left out</translation>
    </message>
    <message>
        <source>1 voice after the first left out</source>
        <translation>1 voice after the first left out</translation>
    </message>
    <message>
        <source>%1 voices after the first left out</source>
        <translation>%1 voices after the first left out</translation>
    </message>
    <message>
        <source>1 verse after the first left out</source>
        <translation>1 verse after the first left out</translation>
    </message>
    <message>
        <source>%1 verses after the first left out</source>
        <translation>%1 verses after the first left out</translation>
    </message>
    <message>
        <source>1 bar line moved by the metre</source>
        <translation>1 bar line moved by the metre</translation>
    </message>
    <message>
        <source>%1 bar lines moved by the metre</source>
        <translation>%1 bar lines moved by the metre</translation>
    </message>
    <message>
        <source>1 metre the score cannot hold (no metre)</source>
        <translation>1 metre the score cannot hold (no metre)</translation>
    </message>
    <message>
        <source>%1 metres the score cannot hold (no metre)</source>
        <translation>%1 metres the score cannot hold (no metre)</translation>
    </message>
    <message>
        <source>1 ending after the second read as a second ending</source>
        <translation>1 ending after the second read as a second ending</translation>
    </message>
    <message>
        <source>%1 endings after the second read as second endings</source>
        <translation>%1 endings after the second read as second endings</translation>
    </message>
</context>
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
    <name>AlsaMidiOutput</name>
    <message>
        <source>no ALSA sequencer: %1</source>
        <translation>no ALSA sequencer: %1</translation>
    </message>
</context>
<context>
    <name>AtomicFileWriter</name>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
</context>
<context>
    <name>AudioExport</name>
    <message>
        <source>Esporta audio...</source>
        <translation>Export audio...</translation>
    </message>
    <message>
        <source>Esportazione audio in corso...</source>
        <translation>Exporting audio...</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Esporta audio</source>
        <translation>Export audio</translation>
    </message>
    <message>
        <source>Impossibile esportare l'audio in "%1": %2</source>
        <translation>Cannot export the audio to "%1": %2</translation>
    </message>
    <message>
        <source>File WAV (*.wav)|*.wav|File FLAC (*.flac)|*.flac|File Ogg Vorbis (*.ogg)|*.ogg</source>
        <translation>WAV File (*.wav)|*.wav|FLAC File (*.flac)|*.flac|Ogg Vorbis File (*.ogg)|*.ogg</translation>
    </message>
</context>
<context>
    <name>Autosave</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file di recupero "%1": %2. Il lavoro può continuare, ma salva la partitura per non perderla.</source>
        <translation>Cannot write the recovery file "%1": %2. You can go on working, but save the score so as not to lose it.</translation>
    </message>
    <message>
        <source>Impossibile leggere il file di recupero "%1": %2</source>
        <translation>Cannot read the recovery file "%1": %2</translation>
    </message>
    <message>
        <source>it_IT</source>
        <comment>the locale (language_COUNTRY) whose form of date and time the recovery question uses</comment>
        <translation>en_US</translation>
    </message>
    <message>
        <source>È stata trovata una partitura non salvata del %1. Vuoi ripristinarla?</source>
        <translation>An unsaved score from %1 was found. Do you want to restore it?</translation>
    </message>
    <message>
        <source>È stata trovata una partitura non salvata del %1 («%2»). Vuoi ripristinarla?</source>
        <translation>An unsaved score from %1 was found ("%2"). Do you want to restore it?</translation>
    </message>
</context>
<context>
    <name>ChordSymbol</name>
    <message>
        <source>un accordo comincia con la sua nota fondamentale, da A a G</source>
        <translation>a chord begins with its root, from A to G</translation>
    </message>
    <message>
        <source>tipo di accordo sconosciuto: "%1" (noti: m, 7, maj7, m7, dim, ø, aug, sus2, sus4, 6, 9)</source>
        <translation>unknown chord kind: "%1" (known: m, 7, maj7, m7, dim, ø, aug, sus2, sus4, 6, 9)</translation>
    </message>
    <message>
        <source>dopo "/" va la nota del basso, da A a G</source>
        <translation>after "/" comes the bass note, from A to G</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>La cartella dei dati "%1" non è stata trovata.
Cercata in:
%2</source>
        <translation>The data folder "%1" was not found.
Looked in:
%2</translation>
    </message>
    <message>
        <source>MIDI output: synth (built-in synthesizer, the default), alsa:N (ALSA port number N), alsa:NAME (first ALSA port whose name contains NAME) or log:FILE (writes each message to FILE).</source>
        <translation>MIDI output: synth (built-in synthesizer, the default), alsa:N (ALSA port number N), alsa:NAME (first ALSA port whose name contains NAME) or log:FILE (writes each message to FILE).</translation>
    </message>
    <message>
        <source>Soundfont of the built-in synthesizer.</source>
        <translation>Soundfont of the built-in synthesizer.</translation>
    </message>
    <message>
        <source>--list-midi-ports takes no file.</source>
        <translation>--list-midi-ports takes no file.</translation>
    </message>
    <message>
        <source>pentara --export-page SCORE.tvm OUT.png: writes the page of the score as a PNG picture, without a window.</source>
        <translation>pentara --export-page SCORE.tvm OUT.png: writes the page of the score as a PNG picture, without a window.</translation>
    </message>
    <message>
        <source>usage: pentara --export-page [--page N] SCORE.tvm OUT.png</source>
        <translation>usage: pentara --export-page [--page N] SCORE.tvm OUT.png</translation>
    </message>
    <message>
        <source>pentara --export-midi SCORE.tvm OUT.mid: writes the score as a Standard MIDI File, without a window.</source>
        <translation>pentara --export-midi SCORE.tvm OUT.mid: writes the score as a Standard MIDI File, without a window.</translation>
    </message>
    <message>
        <source>usage: pentara --export-midi SCORE.tvm OUT.mid</source>
        <translation>usage: pentara --export-midi SCORE.tvm OUT.mid</translation>
    </message>
    <message>
        <source>pentara --export-musicxml SCORE.tvm OUT.musicxml: writes the score as a MusicXML file, without a window.</source>
        <translation>pentara --export-musicxml SCORE.tvm OUT.musicxml: writes the score as a MusicXML file, without a window.</translation>
    </message>
    <message>
        <source>usage: pentara --export-musicxml SCORE.tvm OUT.musicxml</source>
        <translation>usage: pentara --export-musicxml SCORE.tvm OUT.musicxml</translation>
    </message>
    <message>
        <source>pentara --export-lilypond SCORE.tvm OUT.ly: writes the score as a LilyPond file, without a window.</source>
        <translation>pentara --export-lilypond SCORE.tvm OUT.ly: writes the score as a LilyPond file, without a window.</translation>
    </message>
    <message>
        <source>usage: pentara --export-lilypond SCORE.tvm OUT.ly</source>
        <translation>usage: pentara --export-lilypond SCORE.tvm OUT.ly</translation>
    </message>
    <message>
        <source>pentara --export-audio SCORE.tvm OUT.wav: renders the score with the built-in synthesizer into a WAV, FLAC or Ogg Vorbis file (by OUT's extension), without a window.</source>
        <translation>pentara --export-audio SCORE.tvm OUT.wav: renders the score with the built-in synthesizer into a WAV, FLAC or Ogg Vorbis file (by OUT's extension), without a window.</translation>
    </message>
    <message>
        <source>usage: pentara --export-audio SCORE.tvm OUT.wav|OUT.flac|OUT.ogg</source>
        <translation>usage: pentara --export-audio SCORE.tvm OUT.wav|OUT.flac|OUT.ogg</translation>
    </message>
    <message>
        <source>pentara --export-pdf SCORE.tvm OUT.pdf: writes every page of the score into a PDF file, one A4 page each, without a window.</source>
        <translation>pentara --export-pdf SCORE.tvm OUT.pdf: writes every page of the score into a PDF file, one A4 page each, without a window.</translation>
    </message>
    <message>
        <source>usage: pentara --export-pdf SCORE.tvm OUT.pdf</source>
        <translation>usage: pentara --export-pdf SCORE.tvm OUT.pdf</translation>
    </message>
    <message>
        <source>With --export-page: writes only page N to OUT.png. Without it page 1 goes to OUT.png and page N to OUT-N.png.</source>
        <translation>With --export-page: writes only page N to OUT.png. Without it page 1 goes to OUT.png and page N to OUT-N.png.</translation>
    </message>
    <message>
        <source>With an export of a MIDI file: takes the melody from track N (from 1) instead of the track proposed.</source>
        <translation>With an export of a MIDI file: takes the melody from track N (from 1) instead of the track proposed.</translation>
    </message>
    <message>
        <source>Zoom of the window for this session, 100 to 400 in steps of 25; turns "Adatta alla finestra" off.</source>
        <translation>Zoom of the window for this session, 100 to 400 in steps of 25; turns "Adatta alla finestra" off.</translation>
    </message>
    <message>
        <source>Language of the interface for this session: it (Italian) or en (English).</source>
        <translation>Language of the interface for this session: it (Italian) or en (English).</translation>
    </message>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source>--lang %1: the language is it or en.</source>
        <translation>--lang %1: the language is it or en.</translation>
    </message>
    <message>
        <source>--midi-out %1: %2</source>
        <translation>--midi-out %1: %2</translation>
    </message>
    <message>
        <source>--zoom %1: the zoom is a percent from %2 to %3 in steps of %4.</source>
        <translation>--zoom %1: the zoom is a percent from %2 to %3 in steps of %4.</translation>
    </message>
    <message>
        <source>--midi-track %1: a track number from 1 is expected.</source>
        <translation>--midi-track %1: a track number from 1 is expected.</translation>
    </message>
    <message>
        <source>--page goes with --export-page.</source>
        <translation>--page goes with --export-page.</translation>
    </message>
    <message>
        <source>--page %1: a page number from 1 is expected.</source>
        <translation>--page %1: a page number from 1 is expected.</translation>
    </message>
    <message>
        <source>The commands %1 work without one.</source>
        <translation>The commands %1 work without one.</translation>
    </message>
    <message>
        <source>Editor di melodie a una voce su pentagramma.
Senza opzioni apre la finestra dell'editor; con SCORE.tvm la apre con quella partitura.
Al posto di SCORE.tvm si può dare un file MIDI (.mid, .midi), che viene importato.</source>
        <translation>Editor of one-voice melodies on a staff.
Without options it opens the editor's window; with SCORE.tvm it opens it with that score.
Instead of SCORE.tvm a MIDI file (.mid, .midi) can be given, which is imported.</translation>
    </message>
    <message>
        <source>Score file to open, or MIDI file to import.</source>
        <translation>Score file to open, or MIDI file to import.</translation>
    </message>
    <message>
        <source>
Try 'pentara --help'.</source>
        <translation>
Try 'pentara --help'.</translation>
    </message>
    <message>
        <source> exclude each other.</source>
        <translation> exclude each other.</translation>
    </message>
    <message>
        <source>only one score file can be opened.
Try 'pentara --help'.</source>
        <translation>only one score file can be opened.
Try 'pentara --help'.</translation>
    </message>
    <message>
        <source>Le immagini interne del programma sono incomplete: il programma va ricompilato.</source>
        <translation>The program's built-in pictures are incomplete: the program must be rebuilt.</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY is not set). </source>
        <translation>no display to open the window on (DISPLAY is not set). </translation>
    </message>
    <message>
        <source>the unsaved score could not be kept: %1</source>
        <translation>the unsaved score could not be kept: %1</translation>
    </message>
    <message>
        <source>the recovered score was opened instead of "%1".</source>
        <translation>the recovered score was opened instead of "%1".</translation>
    </message>
    <message>
        <source>MIDI input for playing notes in, for this session: alsa:N (ALSA port number N), alsa:NAME (first ALSA port whose name contains NAME), jack:NAME (first JACK MIDI port whose name contains NAME) or none. Other programs can always connect to "Pentara:ingresso".</source>
        <translation>MIDI input for playing notes in, for this session: alsa:N (ALSA port number N), alsa:NAME (first ALSA port whose name contains NAME), jack:NAME (first JACK MIDI port whose name contains NAME) or none. Other programs can always connect to "Pentara:ingresso".</translation>
    </message>
    <message>
        <source>pentara --export-abc SCORE.tvm OUT.abc: writes the score as one ABC tune, without a window.</source>
        <translation>pentara --export-abc SCORE.tvm OUT.abc: writes the score as one ABC tune, without a window.</translation>
    </message>
    <message>
        <source>usage: pentara --export-abc SCORE.tvm OUT.abc</source>
        <translation>usage: pentara --export-abc SCORE.tvm OUT.abc</translation>
    </message>
    <message>
        <source>With an ABC file of several tunes: takes the tune of X: number N instead of the first (or of asking in the window).</source>
        <translation>With an ABC file of several tunes: takes the tune of X: number N instead of the first (or of asking in the window).</translation>
    </message>
    <message>
        <source>--midi-in %1: %2</source>
        <translation>--midi-in %1: %2</translation>
    </message>
    <message>
        <source>--abc-tune %1: a tune number (X:) from 1 is expected.</source>
        <translation>--abc-tune %1: a tune number (X:) from 1 is expected.</translation>
    </message>
    <message>
        <source>Lists the ALSA MIDI output ports (numbered as --midi-out alsa:N counts them), then the ALSA and JACK input ports (as --midi-in alsa:N counts them), and exits.</source>
        <translation>Lists the ALSA MIDI output ports (numbered as --midi-out alsa:N counts them), then the ALSA and JACK input ports (as --midi-in alsa:N counts them), and exits.</translation>
    </message>
    <message>
        <source>MIDI output that playback goes to when the built-in synthesizer cannot start, for this session: alsa:N, alsa:NAME, log:FILE or none. Without it, the one chosen in "Modifica &gt; Uscita MIDI...".</source>
        <translation>MIDI output that playback goes to when the built-in synthesizer cannot start, for this session: alsa:N, alsa:NAME, log:FILE or none. Without it, the one chosen in "Edit &gt; MIDI Output...".</translation>
    </message>
    <message>
        <source>--midi-out-fallback %1: %2</source>
        <translation>--midi-out-fallback %1: %2</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Music File (*.tvm)|*.tvm</source>
        <translation>Music File (*.tvm)|*.tvm</translation>
    </message>
    <message>
        <source>Music File (*.mid)|*.mid</source>
        <translation>MIDI File (*.mid)|*.mid</translation>
    </message>
    <message>
        <source>Impossibile aprire "%1": non è un file ma una cartella, una pipe o un dispositivo.</source>
        <translation>Cannot open "%1": it is not a file but a folder, a pipe or a device.</translation>
    </message>
    <message>
        <source>Impossibile aprire "%1": il file è più grande di %2 MB e non può essere una partitura.</source>
        <translation>Cannot open "%1": the file is larger than %2 MB and cannot be a score.</translation>
    </message>
    <message>
        <source>Impossibile aprire "%1": non è un file di partitura (contiene testo UTF-16 o byte nulli).</source>
        <translation>Cannot open "%1": it is not a score file (it holds UTF-16 text or NUL bytes).</translation>
    </message>
    <message>
        <source>Impossibile aprire la partitura "%1": %2</source>
        <translation>Cannot open the score "%1": %2</translation>
    </message>
    <message>
        <source>Impossibile leggere la partitura "%1": %2</source>
        <translation>Cannot read the score "%1": %2</translation>
    </message>
    <message>
        <source>1 nota è stata accorciata al valore più lungo che rientra nella sua durata; il resto è diventato pausa.</source>
        <translation>1 note was shortened to the longest value that fits in its length; the rest became a rest.</translation>
    </message>
    <message>
        <source>%1 note sono state accorciate al valore più lungo che rientra nella loro durata; il resto è diventato pausa.</source>
        <translation>%1 notes were shortened to the longest value that fits in their length; the rest became rests.</translation>
    </message>
    <message>
        <source>1 nota fuori dall'estensione della tastiera è stata spostata di ottava.</source>
        <translation>1 note outside the keyboard's range was moved by octaves.</translation>
    </message>
    <message>
        <source>%1 note fuori dall'estensione della tastiera sono state spostate di ottava.</source>
        <translation>%1 notes outside the keyboard's range were moved by octaves.</translation>
    </message>
    <message>
        <source>Il file MIDI "%1" è stato importato.</source>
        <translation>The MIDI file "%1" was imported.</translation>
    </message>
    <message>
        <source>La partitura ha modifiche non salvate. Salvarle?</source>
        <translation>The score has unsaved changes. Save them?</translation>
    </message>
    <message>
        <source>Senza titolo</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1 "%2": %3</source>
        <translation>Cannot write the %1 file "%2": %3</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file PDF "%1": %2</source>
        <translation>Cannot write the PDF file "%1": %2</translation>
    </message>
    <message>
        <source>Il file «%1» esiste già. Sostituirlo?</source>
        <translation>The file “%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>Impossibile salvare la partitura "%1": %2</source>
        <translation>Cannot save the score "%1": %2</translation>
    </message>
    <message>
        <source>Impossibile importare il file MusicXML "%1": %2</source>
        <translation>Cannot import the MusicXML file "%1": %2</translation>
    </message>
    <message>
        <source>Impossibile importare il file MIDI "%1": %2</source>
        <translation>Cannot import the MIDI file "%1": %2</translation>
    </message>
    <message>
        <source>Impossibile aprire il file MIDI "%1": %2</source>
        <translation>Cannot open the MIDI file "%1": %2</translation>
    </message>
    <message>
        <source>La partitura "%1" non è stata aperta.</source>
        <translation>The score "%1" was not opened.</translation>
    </message>
    <message>
        <source> (recuperato).tvm</source>
        <translation> (recovered).tvm</translation>
    </message>
    <message>
        <source>importazione MIDI</source>
        <translation>MIDI import</translation>
    </message>
    <message>
        <source>Music File (*.tvm)|*.tvm|File MIDI (*.mid *.midi)|*.mid;*.midi|MusicXML (*.musicxml *.xml *.mxl)|*.musicxml;*.xml;*.mxl|ABC (*.abc)|*.abc</source>
        <translation>Music File (*.tvm)|*.tvm|MIDI File (*.mid *.midi)|*.mid;*.midi|MusicXML (*.musicxml *.xml *.mxl)|*.musicxml;*.xml;*.mxl|ABC (*.abc)|*.abc</translation>
    </message>
    <message>
        <source>Il file ABC "%1" non contiene il brano X:%2; contiene i brani X: %3.</source>
        <translation>The ABC file "%1" holds no tune X:%2; it holds the tunes X: %3.</translation>
    </message>
    <message>
        <source>Impossibile importare il file ABC "%1": %2</source>
        <translation>Cannot import the ABC file "%1": %2</translation>
    </message>
    <message>
        <source>importazione ABC</source>
        <translation>ABC import</translation>
    </message>
    <message>
        <source>Il brano X:%1 del file ABC "%2" è stato importato.
%3</source>
        <translation>Tune X:%1 of the ABC file "%2" was imported.
%3</translation>
    </message>
</context>
<context>
    <name>EditController</name>
    <message>
        <source>modifica nota</source>
        <translation>note change</translation>
    </message>
    <message>
        <source>cambio valore</source>
        <translation>value change</translation>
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
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source> (letto in parte)[*] - </source>
        <translation> (partly read)[*] - </translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Impossibile caricare l'immagine "%1" dalla cartella %2.
%3</source>
        <translation>Cannot load the picture "%1" from the folder %2.
%3</translation>
    </message>
    <message>
        <source>Pentara %1 - editor di melodie su pentagramma, scritto dagli sviluppatori di Pentara</source>
        <translation>Pentara %1 - an editor of melodies on a staff, written by the developers of Pentara</translation>
    </message>
    <message>
        <source>Contatti: segnalazioni e suggerimenti nel tracker del progetto Pentara</source>
        <translation>Contact: reports and suggestions in the Pentara project's tracker</translation>
    </message>
    <message>
        <source>Pentara è software libero: puoi usarlo, copiarlo, modificarlo e distribuirlo secondo i termini della GNU General Public License, versione 3 o successiva (GPL-3.0-or-later).</source>
        <translation>Pentara is free software: you can use, copy, change and distribute it under the terms of the GNU General Public License, version 3 or later (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Viene fornito così com'è, senza alcuna garanzia.</source>
        <translation>It comes as it is, without any warranty.</translation>
    </message>
    <message>
        <source>nuova partitura</source>
        <translation>new score</translation>
    </message>
    <message>
        <source>La partitura "%1" è stata letta solo in parte: la lettura si è fermata alla riga %2 e le righe da questa in poi non sono state lette.</source>
        <translation>The score "%1" was read only in part: reading stopped at line %2, and the lines from there on were not read.</translation>
    </message>
    <message>
        <source>apertura</source>
        <translation>opening</translation>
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
    <message>
        <source> Fa    Sol    La    Si     Do   Re    Mi    Fa   Sol    La    Si     Do   Re    Mi    Fa    Sol   La    Si     Do   Re    Mi  </source>
        <translation> F      G     A     B      C    D     E     F     G     A     B      C    D     E     F      G    A     B      C    D     E   </translation>
    </message>
    <message>
        <source>Esporta ABC...</source>
        <translation>Export ABC...</translation>
    </message>
</context>
<context>
    <name>FormCommands</name>
    <message>
        <source>inizio ripetizione</source>
        <translation>repeat start</translation>
    </message>
    <message>
        <source>fine ripetizione</source>
        <translation>repeat end</translation>
    </message>
    <message>
        <source>prima volta</source>
        <translation>first ending</translation>
    </message>
    <message>
        <source>seconda volta</source>
        <translation>second ending</translation>
    </message>
</context>
<context>
    <name>HeadlessCommands</name>
    <message>
        <source>cannot open "%1": %2</source>
        <translation>cannot open "%1": %2</translation>
    </message>
    <message>
        <source>cannot open "%1": the file is larger than %2 MB, too large for a score</source>
        <translation>cannot open "%1": the file is larger than %2 MB, too large for a score</translation>
    </message>
    <message>
        <source>cannot open "%1": not a score file (UTF-16 text or NUL bytes)</source>
        <translation>cannot open "%1": not a score file (UTF-16 text or NUL bytes)</translation>
    </message>
    <message>
        <source>cannot import "%1": %2</source>
        <translation>cannot import "%1": %2</translation>
    </message>
    <message>
        <source>cannot read "%1": %2</source>
        <translation>cannot read "%1": %2</translation>
    </message>
    <message>
        <source>"%1" could be read only up to line %2; nothing was written.</source>
        <translation>"%1" could be read only up to line %2; nothing was written.</translation>
    </message>
    <message>
        <source>"%1" is the score being exported; give another output file. Nothing was written.</source>
        <translation>"%1" is the score being exported; give another output file. Nothing was written.</translation>
    </message>
    <message>
        <source>cannot write "%1": %2</source>
        <translation>cannot write "%1": %2</translation>
    </message>
    <message>
        <source>nothing was written to "%1".</source>
        <translation>nothing was written to "%1".</translation>
    </message>
    <message>
        <source>"%1" has %2 page(s); there is no page %3. Nothing was written.</source>
        <translation>"%1" has %2 page(s); there is no page %3. Nothing was written.</translation>
    </message>
    <message>
        <source>cannot write the pages of "%1": %2. No page was replaced.</source>
        <translation>cannot write the pages of "%1": %2. No page was replaced.</translation>
    </message>
    <message>
        <source>cannot make "%1": %2</source>
        <translation>cannot make "%1": %2</translation>
    </message>
    <message>
        <source>cannot import "%1": it holds no tune X:%2 (--abc-tune); its tunes are X: %3.</source>
        <translation>cannot import "%1": it holds no tune X:%2 (--abc-tune); its tunes are X: %3.</translation>
    </message>
    <message>
        <source>"%1", tune X:%2: %3</source>
        <translation>"%1", tune X:%2: %3</translation>
    </message>
</context>
<context>
    <name>HeadlessPlatform</name>
    <message>
        <source> (no)</source>
        <translation> (no)</translation>
    </message>
    <message>
        <source>nessuna stampa senza finestra</source>
        <translation>no printing without a window</translation>
    </message>
</context>
<context>
    <name>ImagePrinter</name>
    <message>
        <source>nessuna immagine da stampare</source>
        <translation>no picture to print</translation>
    </message>
    <message>
        <source>nessuna stampante disponibile</source>
        <translation>no printer available</translation>
    </message>
    <message>
        <source>la stampante non accetta il documento</source>
        <translation>the printer does not accept the document</translation>
    </message>
    <message>
        <source>errore della stampante</source>
        <translation>printer error</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>la prima parte</source>
        <translation>the first part</translation>
    </message>
    <message>
        <source>la prima parte, "%1"</source>
        <translation>the first part, "%1"</translation>
    </message>
    <message>
        <source>la traccia %1</source>
        <translation>track %1</translation>
    </message>
    <message>
        <source>, canale %1</source>
        <translation>, channel %1</translation>
    </message>
    <message>
        <source>Il file %1 "%2" è stato importato: %3.</source>
        <translation>The %1 file "%2" was imported: %3.</translation>
    </message>
    <message>
        <source>Il file contiene %1 tracce e canali con note; la melodia è stata presa da uno solo.</source>
        <translation>The file holds %1 tracks and channels with notes; the melody was taken from one of them.</translation>
    </message>
    <message>
        <source>Il file è troncato: sono state lette le note prima del taglio.</source>
        <translation>The file is cut off: the notes before the cut were read.</translation>
    </message>
    <message>
        <source>1 byte di stato non ammesso è stato saltato.</source>
        <translation>1 stray status byte was skipped.</translation>
    </message>
    <message>
        <source>%1 byte di stato non ammessi sono stati saltati.</source>
        <translation>%1 stray status bytes were skipped.</translation>
    </message>
    <message>
        <source>1 altra parte è stata tralasciata.</source>
        <translation>1 other part was left out.</translation>
    </message>
    <message>
        <source>%1 altre parti sono state tralasciate.</source>
        <translation>%1 other parts were left out.</translation>
    </message>
    <message>
        <source>1 nota di un'altra voce è stata tralasciata.</source>
        <translation>1 note of another voice was left out.</translation>
    </message>
    <message>
        <source>%1 note di altre voci sono state tralasciate.</source>
        <translation>%1 notes of other voices were left out.</translation>
    </message>
    <message>
        <source>1 nota di accordo è stata tralasciata (resta la nota più acuta).</source>
        <translation>1 chord note was left out (the highest note stays).</translation>
    </message>
    <message>
        <source>%1 note di accordi sono state tralasciate (resta la nota più acuta).</source>
        <translation>%1 chord notes were left out (the highest note stays).</translation>
    </message>
    <message>
        <source>1 abbellimento è stato unito alla nota seguente.</source>
        <translation>1 grace note was merged into the next note.</translation>
    </message>
    <message>
        <source>%1 abbellimenti sono stati uniti alla nota seguente.</source>
        <translation>%1 grace notes were merged into the next note.</translation>
    </message>
    <message>
        <source>1 nota che iniziava fuori dalla griglia delle semicrome o delle terzine è stata spostata.</source>
        <translation>1 note that began off the grid of sixteenths or triplets was moved.</translation>
    </message>
    <message>
        <source>%1 note che iniziavano fuori dalla griglia delle semicrome o delle terzine sono state spostate.</source>
        <translation>%1 notes that began off the grid of sixteenths or triplets were moved.</translation>
    </message>
    <message>
        <source>Le pause prima della prima nota sono state tolte: la melodia inizia con una battuta in levare.</source>
        <translation>The rests before the first note were removed: the melody begins with a pickup bar.</translation>
    </message>
    <message>
        <source>1 abbellimento è stato tralasciato.</source>
        <translation>1 grace note was left out.</translation>
    </message>
    <message>
        <source>%1 abbellimenti sono stati tralasciati.</source>
        <translation>%1 grace notes were left out.</translation>
    </message>
    <message>
        <source>1 durata che la partitura non può mostrare (gruppo irregolare diverso dalla terzina, doppio punto, valore più breve della semicroma) è stata approssimata alla semicroma.</source>
        <translation>1 length the score cannot show (a tuplet other than a triplet, a double dot, a value shorter than a sixteenth) was rounded to the sixteenth.</translation>
    </message>
    <message>
        <source>%1 durate che la partitura non può mostrare (gruppi irregolari diversi dalla terzina, doppi punti, valori più brevi della semicroma) sono state approssimate alla semicroma.</source>
        <translation>%1 lengths the score cannot show (tuplets other than triplets, double dots, values shorter than a sixteenth) were rounded to the sixteenth.</translation>
    </message>
    <message>
        <source>1 nota è stata accorciata al valore più lungo che rientra nella sua durata; il resto è diventato pausa.</source>
        <translation>1 note was shortened to the longest value that fits in its length; the rest became a rest.</translation>
    </message>
    <message>
        <source>%1 note sono state accorciate al valore più lungo che rientra nella loro durata; il resto è diventato pausa.</source>
        <translation>%1 notes were shortened to the longest value that fits in their length; the rest became rests.</translation>
    </message>
    <message>
        <source>1 nota fuori dall'estensione della tastiera è stata spostata di ottava.</source>
        <translation>1 note outside the range of the keyboard was moved by octaves.</translation>
    </message>
    <message>
        <source>%1 note fuori dall'estensione della tastiera sono state spostate di ottava.</source>
        <translation>%1 notes outside the range of the keyboard were moved by octaves.</translation>
    </message>
    <message>
        <source>1 sillaba di un'altra strofa non è stata importata.</source>
        <translation>1 syllable of another verse was not imported.</translation>
    </message>
    <message>
        <source>%1 sillabe di altre strofe non sono state importate.</source>
        <translation>%1 syllables of other verses were not imported.</translation>
    </message>
    <message>
        <source>1 sigla di accordo non è stata importata.</source>
        <translation>1 chord symbol was not imported.</translation>
    </message>
    <message>
        <source>%1 sigle di accordi non sono state importate.</source>
        <translation>%1 chord symbols were not imported.</translation>
    </message>
    <message>
        <source>L'indicazione di tempo %1 non è tra quelle della partitura, che resta senza.</source>
        <translation>The time signature %1 is not one the score offers, so it has none.</translation>
    </message>
    <message>
        <source>Do bemolle maggiore</source>
        <translation>C-flat major</translation>
    </message>
    <message>
        <source>Sol bemolle maggiore</source>
        <translation>G-flat major</translation>
    </message>
    <message>
        <source>Re bemolle maggiore</source>
        <translation>D-flat major</translation>
    </message>
    <message>
        <source>La bemolle maggiore</source>
        <translation>A-flat major</translation>
    </message>
    <message>
        <source>Mi bemolle maggiore</source>
        <translation>E-flat major</translation>
    </message>
    <message>
        <source>Si bemolle maggiore</source>
        <translation>B-flat major</translation>
    </message>
    <message>
        <source>Fa maggiore</source>
        <translation>F major</translation>
    </message>
    <message>
        <source>Do maggiore</source>
        <translation>C major</translation>
    </message>
    <message>
        <source>Sol maggiore</source>
        <translation>G major</translation>
    </message>
    <message>
        <source>Re maggiore</source>
        <translation>D major</translation>
    </message>
    <message>
        <source>La maggiore</source>
        <translation>A major</translation>
    </message>
    <message>
        <source>Mi maggiore</source>
        <translation>E major</translation>
    </message>
    <message>
        <source>Si maggiore</source>
        <translation>B major</translation>
    </message>
    <message>
        <source>Fa diesis maggiore</source>
        <translation>F-sharp major</translation>
    </message>
    <message>
        <source>Do diesis maggiore</source>
        <translation>C-sharp major</translation>
    </message>
    <message>
        <source>La bemolle minore</source>
        <translation>A-flat minor</translation>
    </message>
    <message>
        <source>Mi bemolle minore</source>
        <translation>E-flat minor</translation>
    </message>
    <message>
        <source>Si bemolle minore</source>
        <translation>B-flat minor</translation>
    </message>
    <message>
        <source>Fa minore</source>
        <translation>F minor</translation>
    </message>
    <message>
        <source>Do minore</source>
        <translation>C minor</translation>
    </message>
    <message>
        <source>Sol minore</source>
        <translation>G minor</translation>
    </message>
    <message>
        <source>Re minore</source>
        <translation>D minor</translation>
    </message>
    <message>
        <source>La minore</source>
        <translation>A minor</translation>
    </message>
    <message>
        <source>Mi minore</source>
        <translation>E minor</translation>
    </message>
    <message>
        <source>Si minore</source>
        <translation>B minor</translation>
    </message>
    <message>
        <source>Fa diesis minore</source>
        <translation>F-sharp minor</translation>
    </message>
    <message>
        <source>Do diesis minore</source>
        <translation>C-sharp minor</translation>
    </message>
    <message>
        <source>Sol diesis minore</source>
        <translation>G-sharp minor</translation>
    </message>
    <message>
        <source>Re diesis minore</source>
        <translation>D-sharp minor</translation>
    </message>
    <message>
        <source>La diesis minore</source>
        <translation>A-sharp minor</translation>
    </message>
    <message>
        <source>Il file non indica la tonalità: quella stimata dalle note è %1.</source>
        <translation>The file states no key: the one estimated from the notes is %1.</translation>
    </message>
    <message>
        <source>1 legatura di portamento dentro un'altra non è stata importata.</source>
        <translation>1 slur within another was not imported.</translation>
    </message>
    <message>
        <source>%1 legature di portamento dentro altre non sono state importate.</source>
        <translation>%1 slurs within others were not imported.</translation>
    </message>
    <message>
        <source>1 articolazione che la partitura non ha (accento forte, staccatissimo, respiro…) non è stata importata.</source>
        <translation>1 articulation the score has no sign for (strong accent, staccatissimo, breath mark…) was not imported.</translation>
    </message>
    <message>
        <source>%1 articolazioni che la partitura non ha (accenti forti, staccatissimi, respiri…) non sono state importate.</source>
        <translation>%1 articulations the score has no sign for (strong accents, staccatissimos, breath marks…) were not imported.</translation>
    </message>
    <message>
        <source>1 ornamento (trillo, gruppetto, mordente, tremolo…) non è stato importato.</source>
        <translation>1 ornament (trill, turn, mordent, tremolo…) was not imported.</translation>
    </message>
    <message>
        <source>%1 ornamenti (trilli, gruppetti, mordenti, tremoli…) non sono stati importati.</source>
        <translation>%1 ornaments (trills, turns, mordents, tremolos…) were not imported.</translation>
    </message>
    <message>
        <source>1 dinamica diversa da pp, p, mp, mf, f e ff (sfz, fp, fff…) non è stata importata.</source>
        <translation>1 dynamic other than pp, p, mp, mf, f and ff (sfz, fp, fff…) was not imported.</translation>
    </message>
    <message>
        <source>%1 dinamiche diverse da pp, p, mp, mf, f e ff (sfz, fp, fff…) non sono state importate.</source>
        <translation>%1 dynamics other than pp, p, mp, mf, f and ff (sfz, fp, fff…) were not imported.</translation>
    </message>
    <message>
        <source>1 altro segno (diteggiatura, arpeggio, glissando…) non è stato importato.</source>
        <translation>1 other mark (fingering, arpeggio, glissando…) was not imported.</translation>
    </message>
    <message>
        <source>%1 altri segni (diteggiature, arpeggi, glissandi…) non sono stati importati.</source>
        <translation>%1 other marks (fingerings, arpeggios, glissandos…) were not imported.</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>the first part</source>
        <translation>the first part</translation>
    </message>
    <message>
        <source>the first part, "%1"</source>
        <translation>the first part, "%1"</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>track %1</translation>
    </message>
    <message>
        <source>, channel %1</source>
        <translation>, channel %1</translation>
    </message>
    <message>
        <source>imported %1</source>
        <translation>imported %1</translation>
    </message>
    <message>
        <source>%1 tracks and channels hold notes; the melody was taken from one</source>
        <translation>%1 tracks and channels hold notes; the melody was taken from one</translation>
    </message>
    <message>
        <source>the file is cut off; the notes before the cut were read</source>
        <translation>the file is cut off; the notes before the cut were read</translation>
    </message>
    <message numerus="yes">
        <source>%n stray status byte(s) skipped</source>
        <translation>
            <numerusform>%n stray status byte skipped</numerusform>
            <numerusform>%n stray status bytes skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other part(s) left out</source>
        <translation>
            <numerusform>%n other part left out</numerusform>
            <numerusform>%n other parts left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) of other voices left out</source>
        <translation>
            <numerusform>%n note of other voices left out</numerusform>
            <numerusform>%n notes of other voices left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chord note(s) left out (the top note kept)</source>
        <translation>
            <numerusform>%n chord note left out (the top note kept)</numerusform>
            <numerusform>%n chord notes left out (the top note kept)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n grace note(s) merged into the next note</source>
        <translation>
            <numerusform>%n grace note merged into the next note</numerusform>
            <numerusform>%n grace notes merged into the next note</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n grace note(s) left out</source>
        <translation>
            <numerusform>%n grace note left out</numerusform>
            <numerusform>%n grace notes left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n onset(s) moved onto the grid of sixteenths or triplets</source>
        <translation>
            <numerusform>%n onset moved onto the grid of sixteenths or triplets</numerusform>
            <numerusform>%n onsets moved onto the grid of sixteenths or triplets</numerusform>
        </translation>
    </message>
    <message>
        <source>the rests before the first note left out: the melody begins with a pickup bar</source>
        <translation>the rests before the first note left out: the melody begins with a pickup bar</translation>
    </message>
    <message numerus="yes">
        <source>%n length(s) no values show rounded to the sixteenth</source>
        <translation>
            <numerusform>%n length no values show rounded to the sixteenth</numerusform>
            <numerusform>%n lengths no values show rounded to the sixteenth</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) shortened to the longest value that fits, with rests after</source>
        <translation>
            <numerusform>%n note shortened to the longest value that fits, with rests after</numerusform>
            <numerusform>%n notes shortened to the longest value that fits, with rests after</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) moved by octaves into F3..E6</source>
        <translation>
            <numerusform>%n note moved by octaves into F3..E6</numerusform>
            <numerusform>%n notes moved by octaves into F3..E6</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lyric syllable(s) of other verses not imported</source>
        <translation>
            <numerusform>%n lyric syllable of other verses not imported</numerusform>
            <numerusform>%n lyric syllables of other verses not imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chord symbol(s) not imported</source>
        <translation>
            <numerusform>%n chord symbol not imported</numerusform>
            <numerusform>%n chord symbols not imported</numerusform>
        </translation>
    </message>
    <message>
        <source>the metre %1 is not one the score offers: none is kept</source>
        <translation>the metre %1 is not one the score offers: none is kept</translation>
    </message>
    <message>
        <source>C-flat major</source>
        <translation>C-flat major</translation>
    </message>
    <message>
        <source>G-flat major</source>
        <translation>G-flat major</translation>
    </message>
    <message>
        <source>D-flat major</source>
        <translation>D-flat major</translation>
    </message>
    <message>
        <source>A-flat major</source>
        <translation>A-flat major</translation>
    </message>
    <message>
        <source>E-flat major</source>
        <translation>E-flat major</translation>
    </message>
    <message>
        <source>B-flat major</source>
        <translation>B-flat major</translation>
    </message>
    <message>
        <source>F major</source>
        <translation>F major</translation>
    </message>
    <message>
        <source>C major</source>
        <translation>C major</translation>
    </message>
    <message>
        <source>G major</source>
        <translation>G major</translation>
    </message>
    <message>
        <source>D major</source>
        <translation>D major</translation>
    </message>
    <message>
        <source>A major</source>
        <translation>A major</translation>
    </message>
    <message>
        <source>E major</source>
        <translation>E major</translation>
    </message>
    <message>
        <source>B major</source>
        <translation>B major</translation>
    </message>
    <message>
        <source>F-sharp major</source>
        <translation>F-sharp major</translation>
    </message>
    <message>
        <source>C-sharp major</source>
        <translation>C-sharp major</translation>
    </message>
    <message>
        <source>A-flat minor</source>
        <translation>A-flat minor</translation>
    </message>
    <message>
        <source>E-flat minor</source>
        <translation>E-flat minor</translation>
    </message>
    <message>
        <source>B-flat minor</source>
        <translation>B-flat minor</translation>
    </message>
    <message>
        <source>F minor</source>
        <translation>F minor</translation>
    </message>
    <message>
        <source>C minor</source>
        <translation>C minor</translation>
    </message>
    <message>
        <source>G minor</source>
        <translation>G minor</translation>
    </message>
    <message>
        <source>D minor</source>
        <translation>D minor</translation>
    </message>
    <message>
        <source>A minor</source>
        <translation>A minor</translation>
    </message>
    <message>
        <source>E minor</source>
        <translation>E minor</translation>
    </message>
    <message>
        <source>B minor</source>
        <translation>B minor</translation>
    </message>
    <message>
        <source>F-sharp minor</source>
        <translation>F-sharp minor</translation>
    </message>
    <message>
        <source>C-sharp minor</source>
        <translation>C-sharp minor</translation>
    </message>
    <message>
        <source>G-sharp minor</source>
        <translation>G-sharp minor</translation>
    </message>
    <message>
        <source>D-sharp minor</source>
        <translation>D-sharp minor</translation>
    </message>
    <message>
        <source>A-sharp minor</source>
        <translation>A-sharp minor</translation>
    </message>
    <message>
        <source>the file states no key; estimated from the notes: %1</source>
        <translation>the file states no key; estimated from the notes: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n slur(s) within another not imported</source>
        <translation>
            <numerusform>%n slur within another not imported</numerusform>
            <numerusform>%n slurs within others not imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n articulation(s) the score has none for not imported</source>
        <translation>
            <numerusform>%n articulation the score has none for not imported</numerusform>
            <numerusform>%n articulations the score has none for not imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ornament(s) not imported</source>
        <translation>
            <numerusform>%n ornament not imported</numerusform>
            <numerusform>%n ornaments not imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dynamic(s) other than pp..ff not imported</source>
        <translation>
            <numerusform>%n dynamic other than pp..ff not imported</numerusform>
            <numerusform>%n dynamics other than pp..ff not imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other mark(s) (fingerings, arpeggios, glissandos...) not imported</source>
        <translation>
            <numerusform>%n other mark (a fingering, arpeggio, glissando...) not imported</numerusform>
            <numerusform>%n other marks (fingerings, arpeggios, glissandos...) not imported</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstrumentNames</name>
    <message>
        <source>Pianoforte a coda</source>
        <translation>Acoustic Grand Piano</translation>
    </message>
    <message>
        <source>Pianoforte brillante</source>
        <translation>Bright Acoustic Piano</translation>
    </message>
    <message>
        <source>Pianoforte elettrico a coda</source>
        <translation>Electric Grand Piano</translation>
    </message>
    <message>
        <source>Pianoforte honky-tonk</source>
        <translation>Honky-tonk Piano</translation>
    </message>
    <message>
        <source>Piano elettrico 1</source>
        <translation>Electric Piano 1</translation>
    </message>
    <message>
        <source>Piano elettrico 2</source>
        <translation>Electric Piano 2</translation>
    </message>
    <message>
        <source>Clavicembalo</source>
        <translation>Harpsichord</translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Celesta</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <source>Carillon</source>
        <translation>Music Box</translation>
    </message>
    <message>
        <source>Vibrafono</source>
        <translation>Vibraphone</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xilofono</source>
        <translation>Xylophone</translation>
    </message>
    <message>
        <source>Campane tubolari</source>
        <translation>Tubular Bells</translation>
    </message>
    <message>
        <source>Salterio</source>
        <translation>Dulcimer</translation>
    </message>
    <message>
        <source>Organo Hammond</source>
        <translation>Drawbar Organ</translation>
    </message>
    <message>
        <source>Organo percussivo</source>
        <translation>Percussive Organ</translation>
    </message>
    <message>
        <source>Organo rock</source>
        <translation>Rock Organ</translation>
    </message>
    <message>
        <source>Organo da chiesa</source>
        <translation>Church Organ</translation>
    </message>
    <message>
        <source>Armonium</source>
        <translation>Reed Organ</translation>
    </message>
    <message>
        <source>Fisarmonica</source>
        <translation>Accordion</translation>
    </message>
    <message>
        <source>Armonica a bocca</source>
        <translation>Harmonica</translation>
    </message>
    <message>
        <source>Bandoneón</source>
        <translation>Tango Accordion</translation>
    </message>
    <message>
        <source>Chitarra classica</source>
        <translation>Acoustic Guitar (nylon)</translation>
    </message>
    <message>
        <source>Chitarra folk</source>
        <translation>Acoustic Guitar (steel)</translation>
    </message>
    <message>
        <source>Chitarra elettrica jazz</source>
        <translation>Electric Guitar (jazz)</translation>
    </message>
    <message>
        <source>Chitarra elettrica pulita</source>
        <translation>Electric Guitar (clean)</translation>
    </message>
    <message>
        <source>Chitarra elettrica smorzata</source>
        <translation>Electric Guitar (muted)</translation>
    </message>
    <message>
        <source>Chitarra overdrive</source>
        <translation>Overdriven Guitar</translation>
    </message>
    <message>
        <source>Chitarra distorta</source>
        <translation>Distortion Guitar</translation>
    </message>
    <message>
        <source>Armonici di chitarra</source>
        <translation>Guitar Harmonics</translation>
    </message>
    <message>
        <source>Basso acustico</source>
        <translation>Acoustic Bass</translation>
    </message>
    <message>
        <source>Basso elettrico (dita)</source>
        <translation>Electric Bass (finger)</translation>
    </message>
    <message>
        <source>Basso elettrico (plettro)</source>
        <translation>Electric Bass (pick)</translation>
    </message>
    <message>
        <source>Basso fretless</source>
        <translation>Fretless Bass</translation>
    </message>
    <message>
        <source>Basso slap 1</source>
        <translation>Slap Bass 1</translation>
    </message>
    <message>
        <source>Basso slap 2</source>
        <translation>Slap Bass 2</translation>
    </message>
    <message>
        <source>Basso sintetico 1</source>
        <translation>Synth Bass 1</translation>
    </message>
    <message>
        <source>Basso sintetico 2</source>
        <translation>Synth Bass 2</translation>
    </message>
    <message>
        <source>Violino</source>
        <translation>Violin</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Violoncello</source>
        <translation>Cello</translation>
    </message>
    <message>
        <source>Contrabbasso</source>
        <translation>Contrabass</translation>
    </message>
    <message>
        <source>Archi in tremolo</source>
        <translation>Tremolo Strings</translation>
    </message>
    <message>
        <source>Archi pizzicati</source>
        <translation>Pizzicato Strings</translation>
    </message>
    <message>
        <source>Arpa</source>
        <translation>Orchestral Harp</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timpani</translation>
    </message>
    <message>
        <source>Archi 1</source>
        <translation>String Ensemble 1</translation>
    </message>
    <message>
        <source>Archi 2</source>
        <translation>String Ensemble 2</translation>
    </message>
    <message>
        <source>Archi sintetici 1</source>
        <translation>Synth Strings 1</translation>
    </message>
    <message>
        <source>Archi sintetici 2</source>
        <translation>Synth Strings 2</translation>
    </message>
    <message>
        <source>Coro (aah)</source>
        <translation>Choir Aahs</translation>
    </message>
    <message>
        <source>Voce (ooh)</source>
        <translation>Voice Oohs</translation>
    </message>
    <message>
        <source>Voce sintetica</source>
        <translation>Synth Voice</translation>
    </message>
    <message>
        <source>Colpo d'orchestra</source>
        <translation>Orchestra Hit</translation>
    </message>
    <message>
        <source>Tromba</source>
        <translation>Trumpet</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Trombone</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Tromba con sordina</source>
        <translation>Muted Trumpet</translation>
    </message>
    <message>
        <source>Corno</source>
        <translation>French Horn</translation>
    </message>
    <message>
        <source>Ottoni</source>
        <translation>Brass Section</translation>
    </message>
    <message>
        <source>Ottoni sintetici 1</source>
        <translation>Synth Brass 1</translation>
    </message>
    <message>
        <source>Ottoni sintetici 2</source>
        <translation>Synth Brass 2</translation>
    </message>
    <message>
        <source>Sax soprano</source>
        <translation>Soprano Sax</translation>
    </message>
    <message>
        <source>Sax contralto</source>
        <translation>Alto Sax</translation>
    </message>
    <message>
        <source>Sax tenore</source>
        <translation>Tenor Sax</translation>
    </message>
    <message>
        <source>Sax baritono</source>
        <translation>Baritone Sax</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>Corno inglese</source>
        <translation>English Horn</translation>
    </message>
    <message>
        <source>Fagotto</source>
        <translation>Bassoon</translation>
    </message>
    <message>
        <source>Clarinetto</source>
        <translation>Clarinet</translation>
    </message>
    <message>
        <source>Ottavino</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Flauto</source>
        <translation>Flute</translation>
    </message>
    <message>
        <source>Flauto dolce</source>
        <translation>Recorder</translation>
    </message>
    <message>
        <source>Flauto di Pan</source>
        <translation>Pan Flute</translation>
    </message>
    <message>
        <source>Bottiglia soffiata</source>
        <translation>Blown Bottle</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Fischio</source>
        <translation>Whistle</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Synth solista 1 (onda quadra)</source>
        <translation>Lead 1 (square)</translation>
    </message>
    <message>
        <source>Synth solista 2 (dente di sega)</source>
        <translation>Lead 2 (sawtooth)</translation>
    </message>
    <message>
        <source>Synth solista 3 (calliope)</source>
        <translation>Lead 3 (calliope)</translation>
    </message>
    <message>
        <source>Synth solista 4 (chiff)</source>
        <translation>Lead 4 (chiff)</translation>
    </message>
    <message>
        <source>Synth solista 5 (charang)</source>
        <translation>Lead 5 (charang)</translation>
    </message>
    <message>
        <source>Synth solista 6 (voce)</source>
        <translation>Lead 6 (voice)</translation>
    </message>
    <message>
        <source>Synth solista 7 (quinte)</source>
        <translation>Lead 7 (fifths)</translation>
    </message>
    <message>
        <source>Synth solista 8 (basso e solista)</source>
        <translation>Lead 8 (bass + lead)</translation>
    </message>
    <message>
        <source>Tappeto 1 (new age)</source>
        <translation>Pad 1 (new age)</translation>
    </message>
    <message>
        <source>Tappeto 2 (caldo)</source>
        <translation>Pad 2 (warm)</translation>
    </message>
    <message>
        <source>Tappeto 3 (polysynth)</source>
        <translation>Pad 3 (polysynth)</translation>
    </message>
    <message>
        <source>Tappeto 4 (coro)</source>
        <translation>Pad 4 (choir)</translation>
    </message>
    <message>
        <source>Tappeto 5 (archetto)</source>
        <translation>Pad 5 (bowed)</translation>
    </message>
    <message>
        <source>Tappeto 6 (metallico)</source>
        <translation>Pad 6 (metallic)</translation>
    </message>
    <message>
        <source>Tappeto 7 (alone)</source>
        <translation>Pad 7 (halo)</translation>
    </message>
    <message>
        <source>Tappeto 8 (sweep)</source>
        <translation>Pad 8 (sweep)</translation>
    </message>
    <message>
        <source>Effetto 1 (pioggia)</source>
        <translation>FX 1 (rain)</translation>
    </message>
    <message>
        <source>Effetto 2 (colonna sonora)</source>
        <translation>FX 2 (soundtrack)</translation>
    </message>
    <message>
        <source>Effetto 3 (cristallo)</source>
        <translation>FX 3 (crystal)</translation>
    </message>
    <message>
        <source>Effetto 4 (atmosfera)</source>
        <translation>FX 4 (atmosphere)</translation>
    </message>
    <message>
        <source>Effetto 5 (brillantezza)</source>
        <translation>FX 5 (brightness)</translation>
    </message>
    <message>
        <source>Effetto 6 (goblin)</source>
        <translation>FX 6 (goblins)</translation>
    </message>
    <message>
        <source>Effetto 7 (echi)</source>
        <translation>FX 7 (echoes)</translation>
    </message>
    <message>
        <source>Effetto 8 (fantascienza)</source>
        <translation>FX 8 (sci-fi)</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>Sitar</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>Banjo</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>Shamisen</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>Koto</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <source>Cornamusa</source>
        <translation>Bagpipe</translation>
    </message>
    <message>
        <source>Violino popolare</source>
        <translation>Fiddle</translation>
    </message>
    <message>
        <source>Shehnai</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>Campanellino</source>
        <translation>Tinkle Bell</translation>
    </message>
    <message>
        <source>Agogô</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Steel drum</source>
        <translation>Steel Drums</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Woodblock</translation>
    </message>
    <message>
        <source>Taiko</source>
        <translation>Taiko Drum</translation>
    </message>
    <message>
        <source>Tom melodico</source>
        <translation>Melodic Tom</translation>
    </message>
    <message>
        <source>Tamburo sintetico</source>
        <translation>Synth Drum</translation>
    </message>
    <message>
        <source>Piatto al contrario</source>
        <translation>Reverse Cymbal</translation>
    </message>
    <message>
        <source>Rumore di tasti di chitarra</source>
        <translation>Guitar Fret Noise</translation>
    </message>
    <message>
        <source>Respiro</source>
        <translation>Breath Noise</translation>
    </message>
    <message>
        <source>Mare</source>
        <translation>Seashore</translation>
    </message>
    <message>
        <source>Cinguettio</source>
        <translation>Bird Tweet</translation>
    </message>
    <message>
        <source>Squillo di telefono</source>
        <translation>Telephone Ring</translation>
    </message>
    <message>
        <source>Elicottero</source>
        <translation>Helicopter</translation>
    </message>
    <message>
        <source>Applausi</source>
        <translation>Applause</translation>
    </message>
    <message>
        <source>Sparo</source>
        <translation>Gunshot</translation>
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
    <name>ListChoiceDialog</name>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MarkTextEntry</name>
    <message>
        <source>Sigla non valida: %1</source>
        <translation>Not a chord symbol: %1</translation>
    </message>
    <message>
        <source>sigla d'accordo</source>
        <translation>chord symbol</translation>
    </message>
    <message>
        <source>testo</source>
        <translation>lyrics</translation>
    </message>
</context>
<context>
    <name>MelodyReduction</name>
    <message>
        <source>la risoluzione del file (tick per semiminima) non è valida</source>
        <translation>the file's resolution (ticks per quarter note) is not valid</translation>
    </message>
    <message>
        <source>la melodia del file MIDI richiede più di %1 eventi, più di quanti una partitura ne possa contenere</source>
        <translation>the melody of the MIDI file needs more than %1 events, more than a score can hold</translation>
    </message>
</context>
<context>
    <name>MetreAndKeyDialogs</name>
    <message>
        <source>Metro</source>
        <translation>Time signature</translation>
    </message>
    <message>
        <source>&amp;Metro:</source>
        <translation>&amp;Time signature:</translation>
    </message>
    <message>
        <source>&amp;Battuta in levare:</source>
        <translation>&amp;Pickup bar:</translation>
    </message>
    <message>
        <source>Tonalità</source>
        <translation>Key signature</translation>
    </message>
    <message>
        <source>&amp;Tonalità:</source>
        <translation>&amp;Key signature:</translation>
    </message>
</context>
<context>
    <name>MetreAndKeyEdits</name>
    <message>
        <source>La battuta in levare deve essere più corta di una battuta.</source>
        <translation>The pickup must be shorter than a bar.</translation>
    </message>
    <message>
        <source>La tonalità va da 7 bemolli a 7 diesis.</source>
        <translation>The key signature goes from 7 flats to 7 sharps.</translation>
    </message>
    <message>
        <source>%1 (%2 puntata)</source>
        <translation>%1 (dotted %2)</translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Nessuna</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Do bemolle maggiore / La bemolle minore</source>
        <translation>C flat major / A flat minor</translation>
    </message>
    <message>
        <source>Sol bemolle maggiore / Mi bemolle minore</source>
        <translation>G flat major / E flat minor</translation>
    </message>
    <message>
        <source>Re bemolle maggiore / Si bemolle minore</source>
        <translation>D flat major / B flat minor</translation>
    </message>
    <message>
        <source>La bemolle maggiore / Fa minore</source>
        <translation>A flat major / F minor</translation>
    </message>
    <message>
        <source>Mi bemolle maggiore / Do minore</source>
        <translation>E flat major / C minor</translation>
    </message>
    <message>
        <source>Si bemolle maggiore / Sol minore</source>
        <translation>B flat major / G minor</translation>
    </message>
    <message>
        <source>Fa maggiore / Re minore</source>
        <translation>F major / D minor</translation>
    </message>
    <message>
        <source>Do maggiore / La minore</source>
        <translation>C major / A minor</translation>
    </message>
    <message>
        <source>Sol maggiore / Mi minore</source>
        <translation>G major / E minor</translation>
    </message>
    <message>
        <source>Re maggiore / Si minore</source>
        <translation>D major / B minor</translation>
    </message>
    <message>
        <source>La maggiore / Fa diesis minore</source>
        <translation>A major / F sharp minor</translation>
    </message>
    <message>
        <source>Mi maggiore / Do diesis minore</source>
        <translation>E major / C sharp minor</translation>
    </message>
    <message>
        <source>Si maggiore / Sol diesis minore</source>
        <translation>B major / G sharp minor</translation>
    </message>
    <message>
        <source>Fa diesis maggiore / Re diesis minore</source>
        <translation>F sharp major / D sharp minor</translation>
    </message>
    <message>
        <source>Do diesis maggiore / La diesis minore</source>
        <translation>C sharp major / A sharp minor</translation>
    </message>
    <message>
        <source>%1 (1 bemolle)</source>
        <translation>%1 (1 flat)</translation>
    </message>
    <message>
        <source>%1 (%2 bemolli)</source>
        <translation>%1 (%2 flats)</translation>
    </message>
    <message>
        <source>%1 (1 diesis)</source>
        <translation>%1 (1 sharp)</translation>
    </message>
    <message>
        <source>%1 (%2 diesis)</source>
        <translation>%1 (%2 sharps)</translation>
    </message>
</context>
<context>
    <name>MidiFileCheck</name>
    <message>
        <source>un tempo delta non valido</source>
        <translation>an invalid delta time</translation>
    </message>
    <message>
        <source>un tempo delta enorme (evento al tick %1)</source>
        <translation>a huge delta time (event at tick %1)</translation>
    </message>
    <message>
        <source>un dato senza byte di stato</source>
        <translation>a data byte without a status byte</translation>
    </message>
    <message>
        <source>un messaggio con un dato non valido</source>
        <translation>a message with an invalid data byte</translation>
    </message>
    <message>
        <source>il file è troppo grande per una melodia (%1 byte, al massimo %2)</source>
        <translation>the file is too large for a melody (%1 bytes, at most %2)</translation>
    </message>
    <message>
        <source>non è un file MIDI (manca l'intestazione "MThd")</source>
        <translation>not a MIDI file (the "MThd" header is missing)</translation>
    </message>
    <message>
        <source>il file è troncato nell'intestazione</source>
        <translation>the file is cut off in its header</translation>
    </message>
    <message>
        <source>lunghezza dell'intestazione errata (%1 invece di 6)</source>
        <translation>wrong header length (%1 instead of 6)</translation>
    </message>
    <message>
        <source>il formato 2 (tracce indipendenti) non è supportato</source>
        <translation>format 2 (independent tracks) is not supported</translation>
    </message>
    <message>
        <source>formato %1 sconosciuto</source>
        <translation>unknown format %1</translation>
    </message>
    <message>
        <source>il file non dichiara nessuna traccia</source>
        <translation>the file declares no track</translation>
    </message>
    <message>
        <source>il tempo in fotogrammi SMPTE non è supportato, solo in tick per semiminima</source>
        <translation>time in SMPTE frames is not supported, only in ticks per quarter note</translation>
    </message>
    <message>
        <source>la risoluzione (tick per semiminima) è zero</source>
        <translation>the resolution (ticks per quarter note) is zero</translation>
    </message>
    <message>
        <source>la traccia %1 contiene %2</source>
        <translation>track %1 holds %2</translation>
    </message>
    <message>
        <source>il file è troncato: dichiara %1 tracce e non ne contiene nessuna intera</source>
        <translation>the file is cut off: it declares %1 tracks and holds none of them whole</translation>
    </message>
</context>
<context>
    <name>MidiImport</name>
    <message>
        <source>il file MIDI non può essere letto</source>
        <translation>the MIDI file cannot be read</translation>
    </message>
    <message>
        <source>il file MIDI è troncato prima della sua prima nota</source>
        <translation>the MIDI file is cut off before its first note</translation>
    </message>
    <message>
        <source>il file MIDI contiene solo note di percussione (canale 10)</source>
        <translation>the MIDI file holds only percussion notes (channel 10)</translation>
    </message>
    <message>
        <source>il file MIDI non contiene note</source>
        <translation>the MIDI file holds no notes</translation>
    </message>
    <message>
        <source>la traccia %1 non contiene note da importare (tracce con note: %2)</source>
        <translation>track %1 holds no notes to import (tracks with notes: %2)</translation>
    </message>
</context>
<context>
    <name>MidiInOpenHelp</name>
    <message>
        <source>questo computer non ha il sequencer ALSA: carica il modulo del kernel snd-seq (modprobe snd-seq), o usa una porta JACK con --midi-in jack:NOME</source>
        <translation>this machine has no ALSA sequencer: load the snd-seq kernel module (modprobe snd-seq), or use a JACK port with --midi-in jack:NAME</translation>
    </message>
    <message>
        <source>quella porta ALSA non esiste: controlla che la tastiera sia collegata, elenca le porte in "Modifica ▸ Ingresso MIDI..." e scegline una, o usa --midi-in alsa:N o alsa:NOME</source>
        <translation>that ALSA port does not exist: check that the keyboard is plugged in, list the ports in "Edit ▸ MIDI Input..." and choose one, or use --midi-in alsa:N or alsa:NAME</translation>
    </message>
    <message>
        <source>la porta ALSA ha rifiutato la connessione: controlla che il programma o il dispositivo dietro di essa sia in funzione, o scegli un'altra porta con --midi-in</source>
        <translation>the ALSA port refused the connection: check that the program or device behind it is running, or choose another port with --midi-in</translation>
    </message>
    <message>
        <source>nessun server JACK è in funzione: avvialo (jackd, o tramite il supporto JACK di PipeWire), o scegli una porta ALSA con --midi-in alsa:N o alsa:NOME</source>
        <translation>no JACK server is running: start it (jackd, or through PipeWire's JACK support), or choose an ALSA port with --midi-in alsa:N or alsa:NAME</translation>
    </message>
    <message>
        <source>quella porta JACK non esiste: controlla che il programma o il dispositivo dietro di essa sia in funzione, elenca le porte in "Modifica ▸ Ingresso MIDI..." e scegline una, o usa --midi-in jack:NOME</source>
        <translation>that JACK port does not exist: check that the program or device behind it is running, list the ports in "Edit ▸ MIDI Input..." and choose one, or use --midi-in jack:NAME</translation>
    </message>
    <message>
        <source>il server JACK ha rifiutato la connessione: collega tu la porta a "Pentara:ingresso", o scegli un'altra porta con --midi-in</source>
        <translation>the JACK server refused the connection: connect the port to "Pentara:ingresso" yourself, or choose another port with --midi-in</translation>
    </message>
    <message>
        <source>scegli un altro ingresso con --midi-in none, alsa:N, alsa:NOME o jack:NOME</source>
        <translation>choose another input with --midi-in none, alsa:N, alsa:NAME or jack:NAME</translation>
    </message>
    <message>
        <source>nessun motivo indicato</source>
        <translation>no reason given</translation>
    </message>
    <message>
        <source>Motivo: %1.
Cosa fare: %2.</source>
        <translation>Reason: %1.
What to do: %2.</translation>
    </message>
</context>
<context>
    <name>MidiInPortMenu</name>
    <message>
        <source>Nessuno</source>
        <translation>None</translation>
    </message>
    <message>
        <source>ALSA: %1</source>
        <translation>ALSA: %1</translation>
    </message>
    <message>
        <source>JACK: %1</source>
        <translation>JACK: %1</translation>
    </message>
    <message>
        <source>ALSA sequencer ports a keyboard can play from (--midi-in alsa:N or alsa:NAME):</source>
        <translation>ALSA sequencer ports a keyboard can play from (--midi-in alsa:N or alsa:NAME):</translation>
    </message>
    <message>
        <source>  none: %1</source>
        <translation>  none: %1</translation>
    </message>
    <message>
        <source>  none</source>
        <translation>  none</translation>
    </message>
    <message>
        <source>JACK MIDI ports a keyboard can play from (--midi-in jack:NAME):</source>
        <translation>JACK MIDI ports a keyboard can play from (--midi-in jack:NAME):</translation>
    </message>
    <message>
        <source>Other programs can connect to "Pentara:ingresso" on either.</source>
        <translation>Other programs can connect to "Pentara:ingresso" on either.</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>nessun sequencer ALSA: %1</source>
        <translation>no ALSA sequencer: %1</translation>
    </message>
    <message>
        <source>nessun server JACK: %1</source>
        <translation>no JACK server: %1</translation>
    </message>
    <message>
        <source>impossibile elencare le porte: %1</source>
        <translation>cannot list the ports: %1</translation>
    </message>
    <message>
        <source>non ci sono porte %1 che inviano MIDI</source>
        <translation>there are no %1 ports that send MIDI</translation>
    </message>
    <message>
        <source>le porte %1 che inviano MIDI sono %2</source>
        <translation>the %1 ports that send MIDI are %2</translation>
    </message>
    <message>
        <source>impossibile aprire la porta "%1": %2</source>
        <translation>cannot open the port "%1": %2</translation>
    </message>
    <message>
        <source>nessuna porta ALSA %1; %2</source>
        <translation>no ALSA port %1; %2</translation>
    </message>
    <message>
        <source>nessuna porta ALSA di nome "%1"; %2</source>
        <translation>no ALSA port named "%1"; %2</translation>
    </message>
    <message>
        <source>impossibile collegare la porta ALSA %1 "%2": %3</source>
        <translation>cannot connect ALSA port %1 "%2": %3</translation>
    </message>
    <message>
        <source>nessuna porta JACK di nome "%1"; %2</source>
        <translation>no JACK port named "%1"; %2</translation>
    </message>
    <message>
        <source>impossibile collegare la porta JACK "%1": %2</source>
        <translation>cannot connect JACK port "%1": %2</translation>
    </message>
</context>
<context>
    <name>MidiInputMenu</name>
    <message>
        <source>Nessuna tastiera MIDI trovata: collegala e riapri questa finestra, oppure collega un programma a "Pentara:ingresso".</source>
        <translation>No MIDI keyboard found: connect one and open this window again, or connect a program to "Pentara:ingresso".</translation>
    </message>
    <message>
        <source>Porta da cui suonare le note:</source>
        <translation>Port to play notes in from:</translation>
    </message>
    <message>
        <source>ALSA non disponibile: %1</source>
        <translation>ALSA not available: %1</translation>
    </message>
    <message>
        <source>JACK non disponibile: %1</source>
        <translation>JACK not available: %1</translation>
    </message>
    <message>
        <source>%1 (non collegata)</source>
        <translation>%1 (not connected)</translation>
    </message>
    <message>
        <source>Ingresso MIDI</source>
        <translation>MIDI Input</translation>
    </message>
    <message>
        <source>Ingresso MIDI...</source>
        <translation>MIDI Input...</translation>
    </message>
</context>
<context>
    <name>MidiKeyboardController</name>
    <message>
        <source>Ingresso MIDI non disponibile: nessun sequencer ALSA e nessun server JACK.</source>
        <translation>MIDI input not available: no ALSA sequencer and no JACK server.</translation>
    </message>
    <message>
        <source>Ingresso MIDI: %1</source>
        <translation>MIDI input: %1</translation>
    </message>
    <message>
        <source>Ingresso MIDI: porta non trovata; altri programmi possono collegarsi a "Pentara:ingresso".</source>
        <translation>MIDI input: port not found; other programs can connect to "Pentara:ingresso".</translation>
    </message>
    <message>
        <source>Ingresso MIDI: altri programmi possono collegarsi a "Pentara:ingresso".</source>
        <translation>MIDI input: other programs can connect to "Pentara:ingresso".</translation>
    </message>
    <message>
        <source>Ingresso MIDI: "%1" non è più collegata; verrà ricollegata appena torna.</source>
        <translation>MIDI input: "%1" is no longer connected; it will be connected again as soon as it is back.</translation>
    </message>
</context>
<context>
    <name>MidiOpenHelp</name>
    <message>
        <source>the soundfont is missing or unreadable: install the package timgm6mb-soundfont, or give a SoundFont 2 file with --soundfont FILE</source>
        <translation>the soundfont is missing or unreadable: install the package timgm6mb-soundfont, or give a SoundFont 2 file with --soundfont FILE</translation>
    </message>
    <message>
        <source>no sound server is running: start PulseAudio or PipeWire, or choose an ALSA port with --midi-out</source>
        <translation>no sound server is running: start PulseAudio or PipeWire, or choose an ALSA port with --midi-out</translation>
    </message>
    <message>
        <source>this machine has no ALSA sequencer: load the snd-seq kernel module (modprobe snd-seq), or use the built-in synthesizer with --midi-out synth</source>
        <translation>this machine has no ALSA sequencer: load the snd-seq kernel module (modprobe snd-seq), or use the built-in synthesizer with --midi-out synth</translation>
    </message>
    <message>
        <source>that ALSA port does not exist: list the ports with --list-midi-ports and choose one with --midi-out alsa:N or alsa:NAME</source>
        <translation>that ALSA port does not exist: list the ports with --list-midi-ports and choose one with --midi-out alsa:N or alsa:NAME</translation>
    </message>
    <message>
        <source>the ALSA port refused the connection: check that the program or device behind it is running, or choose another port with --midi-out</source>
        <translation>the ALSA port refused the connection: check that the program or device behind it is running, or choose another port with --midi-out</translation>
    </message>
    <message>
        <source>the MIDI log cannot be written: choose a file in a folder you may write to with --midi-out log:FILE</source>
        <translation>the MIDI log cannot be written: choose a file in a folder you may write to with --midi-out log:FILE</translation>
    </message>
    <message>
        <source>choose another output with --midi-out synth, alsa:N, alsa:NAME or log:FILE</source>
        <translation>choose another output with --midi-out synth, alsa:N, alsa:NAME or log:FILE</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>no reason given</translation>
    </message>
    <message>
        <source>Reason: %1.
What to do: %2.</source>
        <translation>Reason: %1.
What to do: %2.</translation>
    </message>
</context>
<context>
    <name>MidiOutputMenu</name>
    <message>
        <source>Nessuna</source>
        <translation>None</translation>
    </message>
    <message>
        <source>ALSA: %1</source>
        <translation>ALSA: %1</translation>
    </message>
    <message>
        <source>%1 (non trovata)</source>
        <translation>%1 (not found)</translation>
    </message>
    <message>
        <source>Uscita MIDI</source>
        <translation>MIDI Output</translation>
    </message>
    <message>
        <source>La riproduzione va a questa uscita quando il sintetizzatore non è disponibile.</source>
        <translation>Playback goes to this output when the synthesizer is not available.</translation>
    </message>
    <message>
        <source>ALSA non disponibile: %1</source>
        <translation>ALSA not available: %1</translation>
    </message>
    <message>
        <source>Uscita MIDI...</source>
        <translation>MIDI Output...</translation>
    </message>
</context>
<context>
    <name>MidiPort</name>
    <message>
        <source>L'uscita MIDI non riceve più i messaggi (%1): le note che seguono potrebbero andare perse.</source>
        <translation>The MIDI output no longer takes the messages (%1): the notes that follow may be lost.</translation>
    </message>
</context>
<context>
    <name>MidiStepEntry</name>
    <message>
        <source>Le note fuori dall'estensione Fa3–Mi6 vengono spostate di ottava.</source>
        <translation>Notes outside the range F3–E6 are moved by octaves.</translation>
    </message>
</context>
<context>
    <name>MusicXmlArchive</name>
    <message>
        <source>l'archivio MusicXML è danneggiato (%1: %2)</source>
        <translation>the MusicXML archive is damaged (%1: %2)</translation>
    </message>
    <message>
        <source>intestazione mancante</source>
        <translation>missing header</translation>
    </message>
    <message>
        <source>dati troncati</source>
        <translation>truncated data</translation>
    </message>
    <message>
        <source>il file MusicXML nell'archivio è troppo grande (%1 byte, al massimo %2)</source>
        <translation>the MusicXML file in the archive is too large (%1 bytes, at most %2)</translation>
    </message>
    <message>
        <source>compressione %1 non supportata</source>
        <translation>compression %1 is not supported</translation>
    </message>
    <message>
        <source>zlib non disponibile</source>
        <translation>zlib is not available</translation>
    </message>
    <message>
        <source>dati compressi non validi</source>
        <translation>invalid compressed data</translation>
    </message>
    <message>
        <source>l'archivio MusicXML (.mxl) è danneggiato o vuoto</source>
        <translation>the MusicXML archive (.mxl) is damaged or empty</translation>
    </message>
    <message>
        <source>l'archivio .mxl non contiene una partitura MusicXML</source>
        <translation>the .mxl archive holds no MusicXML score</translation>
    </message>
</context>
<context>
    <name>MusicXmlImport</name>
    <message>
        <source>il file MusicXML non contiene note</source>
        <translation>the MusicXML file holds no notes</translation>
    </message>
    <message>
        <source>la melodia del file MusicXML richiede più di %1 eventi, più di quanti una partitura ne possa contenere</source>
        <translation>the melody of the MusicXML file needs more than %1 events, more than a score can hold</translation>
    </message>
</context>
<context>
    <name>MusicXmlReader</name>
    <message>
        <source>il file dichiara entità esterne, che non vengono lette</source>
        <translation>the file declares external entities, which are not read</translation>
    </message>
    <message>
        <source>non è un file MusicXML (l'elemento principale è &lt;%1&gt;)</source>
        <translation>not a MusicXML file (the root element is &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>non è un file MusicXML (non contiene un elemento &lt;score-partwise&gt; o &lt;score-timewise&gt;)</source>
        <translation>not a MusicXML file (it holds no &lt;score-partwise&gt; or &lt;score-timewise&gt; element)</translation>
    </message>
    <message>
        <source>il file MusicXML contiene durate troppo grandi o troppo fini</source>
        <translation>the MusicXML file holds durations too long or too fine</translation>
    </message>
    <message>
        <source>il file MusicXML non contiene nessuna parte</source>
        <translation>the MusicXML file holds no part</translation>
    </message>
    <message>
        <source>il file MusicXML non è leggibile alla riga %1: %2</source>
        <translation>the MusicXML file cannot be read at line %1: %2</translation>
    </message>
    <message>
        <source>il file MusicXML dichiara una suddivisione non valida (&lt;divisions&gt;) alla riga %1</source>
        <translation>the MusicXML file declares an invalid division (&lt;divisions&gt;) at line %1</translation>
    </message>
    <message>
        <source>il file MusicXML è troppo grande (%1 byte, al massimo %2)</source>
        <translation>the MusicXML file is too large (%1 bytes, at most %2)</translation>
    </message>
</context>
<context>
    <name>NoteMarksMenu</name>
    <message>
        <source>Legato</source>
        <translation>Slur</translation>
    </message>
    <message>
        <source>Articolazione</source>
        <translation>Articulation</translation>
    </message>
    <message>
        <source>Staccato</source>
        <translation>Staccato</translation>
    </message>
    <message>
        <source>Accento</source>
        <translation>Accent</translation>
    </message>
    <message>
        <source>Tenuto</source>
        <translation>Tenuto</translation>
    </message>
    <message>
        <source>Corona</source>
        <translation>Fermata</translation>
    </message>
    <message>
        <source>Dinamica</source>
        <translation>Dynamics</translation>
    </message>
    <message>
        <source>Crescendo</source>
        <translation>Crescendo</translation>
    </message>
    <message>
        <source>Diminuendo</source>
        <translation>Diminuendo</translation>
    </message>
    <message>
        <source>Acciaccatura</source>
        <translation>Grace Note</translation>
    </message>
    <message>
        <source>Sigla d'accordo...</source>
        <translation>Chord Symbol...</translation>
    </message>
    <message>
        <source>Testo...</source>
        <translation>Lyrics...</translation>
    </message>
    <message>
        <source>Acciaccatura: la nota seguente</source>
        <translation>Grace note: the next note</translation>
    </message>
</context>
<context>
    <name>NoteTextEditor</name>
    <message>
        <source>Sigla d'accordo, nota %1:</source>
        <translation>Chord symbol, note %1:</translation>
    </message>
    <message>
        <source>Testo, nota %1:</source>
        <translation>Lyrics, note %1:</translation>
    </message>
</context>
<context>
    <name>PagePdf</name>
    <message>
        <source>il documento PDF non può essere creato</source>
        <translation>the PDF document cannot be made</translation>
    </message>
</context>
<context>
    <name>PassageMenu</name>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Taglia</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Seleziona tutto</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Partitura</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Trasponi...</source>
        <translation>Transpose...</translation>
    </message>
    <message>
        <source>Inserimento</source>
        <translation>Insert</translation>
    </message>
</context>
<context>
    <name>PassageText</name>
    <message>
        <source>Gli appunti non contengono note</source>
        <translation>The clipboard holds no notes</translation>
    </message>
</context>
<context>
    <name>PlaybackMenu</name>
    <message>
        <source>Riproduzione</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Conteggio iniziale</source>
        <translation>Count-in</translation>
    </message>
    <message>
        <source>Ripeti selezione</source>
        <translation>Loop selection</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Velocità:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Velocità di riproduzione</source>
        <translation>Playback speed</translation>
    </message>
    <message>
        <source>Velocità (%)</source>
        <translation>Speed (%)</translation>
    </message>
    <message>
        <source>Accompagnamento</source>
        <translation>Accompaniment</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Partitura</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Proprietà della partitura</source>
        <translation>Score properties</translation>
    </message>
    <message>
        <source>&amp;Titolo:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>&amp;Compositore:</source>
        <translation>&amp;Composer:</translation>
    </message>
    <message>
        <source>T&amp;empo (semiminime al minuto):</source>
        <translation>T&amp;empo (quarter notes per minute):</translation>
    </message>
    <message>
        <source>&amp;Strumento (programma General MIDI):</source>
        <translation>&amp;Instrument (General MIDI program):</translation>
    </message>
    <message>
        <source>&amp;Dinamica:</source>
        <translation>&amp;Dynamic:</translation>
    </message>
    <message>
        <source>Proprietà...</source>
        <translation>Properties...</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Displays help including Qt specific options.</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Trasponi</source>
        <translation>Transpose</translation>
    </message>
    <message>
        <source>Intervallo:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Giù</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Direzione:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>La selezione</source>
        <translation>The selection</translation>
    </message>
    <message>
        <source>Tutta la partitura</source>
        <translation>The whole score</translation>
    </message>
    <message>
        <source>Trasponi:</source>
        <translation>Transpose:</translation>
    </message>
    <message>
        <source>cambia anche la tonalità</source>
        <translation>change the key signature too</translation>
    </message>
    <message>
        <source>Scegli il brano</source>
        <translation>Choose the tune</translation>
    </message>
    <message numerus="yes">
        <source>Il file contiene %n brani. Quale aprire?</source>
        <translation>
            <numerusform>The file holds %n tune. Which one to open?</numerusform>
            <numerusform>The file holds %n tunes. Which one to open?</numerusform>
        </translation>
    </message>
    <message>
        <source>Brani del file</source>
        <translation>Tunes of the file</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>File non trovato: %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <source>Immagine non leggibile: %1 (%2)</source>
        <translation>Unreadable picture: %1 (%2)</translation>
    </message>
    <message>
        <source> (no)</source>
        <translation> (no)</translation>
    </message>
    <message>
        <source> (Annulla)</source>
        <translation> (Cancel)</translation>
    </message>
    <message>
        <source>&amp;Salva</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Non salvare</source>
        <translation>&amp;Don't save</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Nessuna stampante installata</source>
        <translation>No printer installed</translation>
    </message>
</context>
<context>
    <name>RecoveryFiles</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>cannot lock %1</translation>
    </message>
</context>
<context>
    <name>RepeatMenu</name>
    <message>
        <source>Partitura</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Ripetizione</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Prima volta</source>
        <translation>First ending</translation>
    </message>
    <message>
        <source>Seconda volta</source>
        <translation>Second ending</translation>
    </message>
</context>
<context>
    <name>RhythmEntry</name>
    <message>
        <source>inserimento pausa</source>
        <translation>rest entry</translation>
    </message>
    <message>
        <source>inserimento nota</source>
        <translation>note entry</translation>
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
<context>
    <name>ScoreDocument</name>
    <message>
        <source>Partitura completa: una partitura contiene al massimo %1 eventi.</source>
        <translation>The score is full: a score holds at most %1 events.</translation>
    </message>
    <message>
        <source>proprietà</source>
        <translation>properties</translation>
    </message>
</context>
<context>
    <name>ScoreEditCommand</name>
    <message>
        <source>inserimento pausa</source>
        <translation>rest entry</translation>
    </message>
    <message>
        <source>inserimento nota</source>
        <translation>note entry</translation>
    </message>
    <message>
        <source>cancellazione</source>
        <translation>deletion</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>a folder</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>a FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>it is %1, not a regular file</translation>
    </message>
    <message>
        <source>%1 bytes, more than %2</source>
        <translation>%1 bytes, more than %2</translation>
    </message>
    <message>
        <source>more than %1 bytes</source>
        <translation>more than %1 bytes</translation>
    </message>
    <message>
        <source>UTF-16 text or NUL bytes</source>
        <translation>UTF-16 text or NUL bytes</translation>
    </message>
</context>
<context>
    <name>ScoreMenu</name>
    <message>
        <source>Partitura</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Metro...</source>
        <translation>Time signature...</translation>
    </message>
    <message>
        <source>Tonalità...</source>
        <translation>Key signature...</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Enarmonia</source>
        <translation>Respell</translation>
    </message>
</context>
<context>
    <name>ShortcutSheet</name>
    <message>
        <source>Finestra</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Scorciatoie da tastiera</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>Gruppo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Tasti</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Home</source>
        <comment>the Home key</comment>
        <translation>Home</translation>
    </message>
    <message>
        <source>Fine</source>
        <comment>the End key</comment>
        <translation>End</translation>
    </message>
    <message>
        <source>Pag Su</source>
        <comment>the Page Up key</comment>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Pag Giù</source>
        <comment>the Page Down key</comment>
        <translation>PgDown</translation>
    </message>
</context>
<context>
    <name>SpeedBox</name>
    <message>
        <source>Velocità:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Velocità di riproduzione</source>
        <translation>Playback speed</translation>
    </message>
    <message>
        <source>Velocità di riproduzione (25-150 %)</source>
        <translation>Playback speed (25-150 %)</translation>
    </message>
</context>
<context>
    <name>SynthFallback</name>
    <message>
        <source>%1; l'uscita MIDI «%2» non si apre: %3</source>
        <translation>%1; the MIDI output "%2" does not open: %3</translation>
    </message>
    <message>
        <source>%1; la riproduzione va a «%2»</source>
        <translation>%1; playback goes to "%2"</translation>
    </message>
</context>
<context>
    <name>SynthStatus</name>
    <message>
        <source>Sintetizzatore non disponibile: %1</source>
        <translation>Synthesizer not available: %1</translation>
    </message>
</context>
<context>
    <name>TypingShortcuts</name>
    <message>
        <source>Inserisci un diesis prima della selezione</source>
        <translation>Insert a sharp before the selection</translation>
    </message>
    <message>
        <source>Inserisci una nota prima della selezione</source>
        <translation>Insert a note before the selection</translation>
    </message>
    <message>
        <source>Nota diesis per nome (Do, Re, Fa, Sol, La)</source>
        <translation>Sharp note by name (C, D, F, G, A)</translation>
    </message>
    <message>
        <source>Nota per nome (Do ... Si, la più vicina)</source>
        <translation>Note by name (C ... B, the nearest)</translation>
    </message>
    <message>
        <source>Valore della nota (semicroma ... semibreve)</source>
        <translation>Note value (sixteenth ... whole)</translation>
    </message>
    <message>
        <source>Valore della pausa (semicroma ... semibreve)</source>
        <translation>Rest value (sixteenth ... whole)</translation>
    </message>
    <message>
        <source>Inserisci Pausa</source>
        <translation>Insert Rest</translation>
    </message>
    <message>
        <source>Cancella nota</source>
        <translation>Delete note</translation>
    </message>
    <message>
        <source>Cancella la nota selezionata</source>
        <translation>Delete the selected note</translation>
    </message>
    <message>
        <source>Togli la selezione</source>
        <translation>Clear the selection</translation>
    </message>
    <message>
        <source>Seleziona la nota precedente</source>
        <translation>Select the previous note</translation>
    </message>
    <message>
        <source>Seleziona la nota seguente</source>
        <translation>Select the next note</translation>
    </message>
    <message>
        <source>Seleziona la prima nota</source>
        <translation>Select the first note</translation>
    </message>
    <message>
        <source>Seleziona l'ultima nota</source>
        <translation>Select the last note</translation>
    </message>
    <message>
        <source>Un semitono più su</source>
        <translation>A semitone up</translation>
    </message>
    <message>
        <source>Un semitono più giù</source>
        <translation>A semitone down</translation>
    </message>
    <message>
        <source>Ascolta / Stop</source>
        <translation>Play / Stop</translation>
    </message>
    <message>
        <source>Seleziona tutta la partitura</source>
        <translation>Select the whole score</translation>
    </message>
    <message>
        <source>Estendi la selezione a sinistra (anche Shift+clic)</source>
        <translation>Extend the selection to the left (also Shift+click)</translation>
    </message>
    <message>
        <source>Estendi la selezione a destra (anche Shift+clic)</source>
        <translation>Extend the selection to the right (also Shift+click)</translation>
    </message>
    <message>
        <source>Copia la selezione</source>
        <translation>Copy the selection</translation>
    </message>
    <message>
        <source>Taglia la selezione</source>
        <translation>Cut the selection</translation>
    </message>
    <message>
        <source>Incolla prima della selezione (o alla fine)</source>
        <translation>Paste before the selection (or at the end)</translation>
    </message>
    <message>
        <source>Modo inserimento: le note vanno prima della selezione</source>
        <translation>Insert mode: notes go before the selection</translation>
    </message>
    <message>
        <source>Un'ottava più su</source>
        <translation>An octave up</translation>
    </message>
    <message>
        <source>Un'ottava più giù</source>
        <translation>An octave down</translation>
    </message>
    <message>
        <source>Punto (la nota selezionata o le prossime)</source>
        <translation>Dot (the selected note or the next ones)</translation>
    </message>
    <message>
        <source>Legatura alla nota seguente</source>
        <translation>Tie to the next note</translation>
    </message>
    <message>
        <source>Terzina (la nota selezionata o le prossime)</source>
        <translation>Triplet (the selected note or the next ones)</translation>
    </message>
    <message>
        <source>Inserimento</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Valori</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Ascolto</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Nuovo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Salva con nome...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Enarmonia</source>
        <translation>Respell</translation>
    </message>
</context>
<context>
    <name>ZoomedLayout</name>
    <message>
        <source>Pagina intera</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <source>Visualizza</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Ingrandisci</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Riduci</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Dimensione reale</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>Adatta alla finestra</source>
        <translation>Fit to Window</translation>
    </message>
</context>
</TS>