<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="it_IT">
<context>
    <name>AbcFileImport</name>
    <message>
        <source>nessun brano scelto</source>
        <translation>nessun brano scelto</translation>
    </message>
</context>
<context>
    <name>AbcNotice</name>
    <message>
        <source>1 accordo ridotto alla nota più alta</source>
        <translation>1 accordo ridotto alla nota più alta</translation>
    </message>
    <message>
        <source>%1 accordi ridotti alla nota più alta</source>
        <translation>%1 accordi ridotti alla nota più alta</translation>
    </message>
    <message>
        <source>1 durata scritta come più valori legati</source>
        <translation>1 durata scritta come più valori legati</translation>
    </message>
    <message>
        <source>%1 durate scritte come più valori legati</source>
        <translation>%1 durate scritte come più valori legati</translation>
    </message>
    <message>
        <source>1 durata arrotondata</source>
        <translation>1 durata arrotondata</translation>
    </message>
    <message>
        <source>%1 durate arrotondate</source>
        <translation>%1 durate arrotondate</translation>
    </message>
    <message>
        <source>1 nota spostata di ottava dentro Fa3..Mi6</source>
        <translation>1 nota spostata di ottava dentro Fa3..Mi6</translation>
    </message>
    <message>
        <source>%1 note spostate di ottava dentro Fa3..Mi6</source>
        <translation>%1 note spostate di ottava dentro Fa3..Mi6</translation>
    </message>
    <message>
        <source>1 cambio di tonalità a metà brano (resta l'armatura iniziale)</source>
        <translation>1 cambio di tonalità a metà brano (resta l'armatura iniziale)</translation>
    </message>
    <message>
        <source>%1 cambi di tonalità a metà brano (resta l'armatura iniziale)</source>
        <translation>%1 cambi di tonalità a metà brano (resta l'armatura iniziale)</translation>
    </message>
    <message>
        <source>1 cambio di metro a metà brano (resta il primo)</source>
        <translation>1 cambio di metro a metà brano (resta il primo)</translation>
    </message>
    <message>
        <source>%1 cambi di metro a metà brano (resta il primo)</source>
        <translation>%1 cambi di metro a metà brano (resta il primo)</translation>
    </message>
    <message>
        <source>1 cambio di tempo a metà brano (resta il primo)</source>
        <translation>1 cambio di tempo a metà brano (resta il primo)</translation>
    </message>
    <message>
        <source>%1 cambi di tempo a metà brano (resta il primo)</source>
        <translation>%1 cambi di tempo a metà brano (resta il primo)</translation>
    </message>
    <message>
        <source>1 armatura che nessuna tonalità ha</source>
        <translation>1 armatura che nessuna tonalità ha</translation>
    </message>
    <message>
        <source>%1 armature che nessuna tonalità ha</source>
        <translation>%1 armature che nessuna tonalità ha</translation>
    </message>
    <message>
        <source>1 doppio diesis o bemolle scritto con un'altra nota</source>
        <translation>1 doppio diesis o bemolle scritto con un'altra nota</translation>
    </message>
    <message>
        <source>%1 doppi diesis o bemolle scritti con un'altra nota</source>
        <translation>%1 doppi diesis o bemolle scritti con un'altra nota</translation>
    </message>
    <message>
        <source>1 quarto di tono suonato come la nota naturale</source>
        <translation>1 quarto di tono suonato come la nota naturale</translation>
    </message>
    <message>
        <source>%1 quarti di tono suonati come la nota naturale</source>
        <translation>%1 quarti di tono suonati come la nota naturale</translation>
    </message>
    <message>
        <source>1 segno senza equivalente tralasciato</source>
        <translation>1 segno senza equivalente tralasciato</translation>
    </message>
    <message>
        <source>%1 segni senza equivalente tralasciati</source>
        <translation>%1 segni senza equivalente tralasciati</translation>
    </message>
    <message>
        <source>1 voce oltre la prima tralasciata</source>
        <translation>1 voce oltre la prima tralasciata</translation>
    </message>
    <message>
        <source>%1 voci oltre la prima tralasciate</source>
        <translation>%1 voci oltre la prima tralasciate</translation>
    </message>
    <message>
        <source>1 strofa oltre la prima tralasciata</source>
        <translation>1 strofa oltre la prima tralasciata</translation>
    </message>
    <message>
        <source>%1 strofe oltre la prima tralasciate</source>
        <translation>%1 strofe oltre la prima tralasciate</translation>
    </message>
    <message>
        <source>1 stanghetta spostata dal metro</source>
        <translation>1 stanghetta spostata dal metro</translation>
    </message>
    <message>
        <source>%1 stanghette spostate dal metro</source>
        <translation>%1 stanghette spostate dal metro</translation>
    </message>
    <message>
        <source>1 metro non rappresentabile (senza metro)</source>
        <translation>1 metro non rappresentabile (senza metro)</translation>
    </message>
    <message>
        <source>%1 metri non rappresentabili (senza metro)</source>
        <translation>%1 metri non rappresentabili (senza metro)</translation>
    </message>
    <message>
        <source>1 finale oltre il secondo letto come secondo</source>
        <translation>1 finale oltre il secondo letto come secondo</translation>
    </message>
    <message>
        <source>%1 finali oltre il secondo letti come secondi</source>
        <translation>%1 finali oltre il secondo letti come secondi</translation>
    </message>
</context>
<context>
    <name>AbcReader</name>
    <message>
        <source>manca il campo K:</source>
        <translation>manca il campo K:</translation>
    </message>
    <message>
        <source>riga %1, colonna %2: %3</source>
        <translation>riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>manca il campo K: prima della musica</source>
        <translation>manca il campo K: prima della musica</translation>
    </message>
    <message>
        <source>metro non riconosciuto</source>
        <translation>metro non riconosciuto</translation>
    </message>
    <message>
        <source>unità di durata non valida</source>
        <translation>unità di durata non valida</translation>
    </message>
    <message>
        <source>tonalità non riconosciuta</source>
        <translation>tonalità non riconosciuta</translation>
    </message>
    <message>
        <source>testo tra virgolette non chiuso</source>
        <translation>testo tra virgolette non chiuso</translation>
    </message>
    <message>
        <source>ritmo puntato senza nota prima</source>
        <translation>ritmo puntato senza nota prima</translation>
    </message>
    <message>
        <source>durata senza nota</source>
        <translation>durata senza nota</translation>
    </message>
    <message>
        <source>carattere non previsto in ABC</source>
        <translation>carattere non previsto in ABC</translation>
    </message>
    <message>
        <source>campo tra parentesi quadre non chiuso</source>
        <translation>campo tra parentesi quadre non chiuso</translation>
    </message>
    <message>
        <source>gruppo irregolare non valido</source>
        <translation>gruppo irregolare non valido</translation>
    </message>
    <message>
        <source>stanghetta non valida</source>
        <translation>stanghetta non valida</translation>
    </message>
    <message>
        <source>durata non valida</source>
        <translation>durata non valida</translation>
    </message>
    <message>
        <source>nota mancante dopo l'alterazione</source>
        <translation>nota mancante dopo l'alterazione</translation>
    </message>
    <message>
        <source>nota fuori da ogni ottava</source>
        <translation>nota fuori da ogni ottava</translation>
    </message>
    <message>
        <source>accordo non chiuso</source>
        <translation>accordo non chiuso</translation>
    </message>
    <message>
        <source>accordo vuoto</source>
        <translation>accordo vuoto</translation>
    </message>
    <message>
        <source>abbellimento non chiuso</source>
        <translation>abbellimento non chiuso</translation>
    </message>
    <message>
        <source>carattere non previsto in un abbellimento</source>
        <translation>carattere non previsto in un abbellimento</translation>
    </message>
    <message>
        <source>il brano ha più note e pause di quante una partitura ne tenga</source>
        <translation>il brano ha più note e pause di quante una partitura ne tenga</translation>
    </message>
    <message>
        <source>il brano non contiene note né pause</source>
        <translation>il brano non contiene note né pause</translation>
    </message>
    <message>
        <source>il file non contiene brani ABC (nessun campo X:)</source>
        <translation>il file non contiene brani ABC (nessun campo X:)</translation>
    </message>
    <message>
        <source>il file contiene %1 brani ABC, non il brano %2</source>
        <translation>il file contiene %1 brani ABC, non il brano %2</translation>
    </message>
</context>
<context>
    <name>AbcSummary</name>
    <message>
        <source>1 chord reduced to its top note</source>
        <translation>1 accordo ridotto alla nota più alta</translation>
    </message>
    <message>
        <source>%1 chords reduced to their top notes</source>
        <translation>%1 accordi ridotti alla nota più alta</translation>
    </message>
    <message>
        <source>1 length written as tied values</source>
        <translation>1 durata scritta come più valori legati</translation>
    </message>
    <message>
        <source>%1 lengths written as tied values</source>
        <translation>%1 durate scritte come più valori legati</translation>
    </message>
    <message>
        <source>1 length rounded</source>
        <translation>1 durata arrotondata</translation>
    </message>
    <message>
        <source>%1 lengths rounded</source>
        <translation>%1 durate arrotondate</translation>
    </message>
    <message>
        <source>1 note moved by octaves into F3..E6</source>
        <translation>1 nota spostata di ottava dentro Fa3..Mi6</translation>
    </message>
    <message>
        <source>%1 notes moved by octaves into F3..E6</source>
        <translation>%1 note spostate di ottava dentro Fa3..Mi6</translation>
    </message>
    <message>
        <source>1 change of key within the tune (the first signature is kept)</source>
        <translation>1 cambio di tonalità a metà brano (resta l'armatura iniziale)</translation>
    </message>
    <message>
        <source>%1 changes of key within the tune (the first signature is kept)</source>
        <translation>%1 cambi di tonalità a metà brano (resta l'armatura iniziale)</translation>
    </message>
    <message>
        <source>1 change of metre within the tune (the first is kept)</source>
        <translation>1 cambio di metro a metà brano (resta il primo)</translation>
    </message>
    <message>
        <source>%1 changes of metre within the tune (the first is kept)</source>
        <translation>%1 cambi di metro a metà brano (resta il primo)</translation>
    </message>
    <message>
        <source>1 change of tempo within the tune (the first is kept)</source>
        <translation>1 cambio di tempo a metà brano (resta il primo)</translation>
    </message>
    <message>
        <source>%1 changes of tempo within the tune (the first is kept)</source>
        <translation>%1 cambi di tempo a metà brano (resta il primo)</translation>
    </message>
    <message>
        <source>1 key signature that no key has</source>
        <translation>1 armatura che nessuna tonalità ha</translation>
    </message>
    <message>
        <source>%1 key signatures that no key has</source>
        <translation>%1 armature che nessuna tonalità ha</translation>
    </message>
    <message>
        <source>1 double sharp or flat written with another letter</source>
        <translation>1 doppio diesis o bemolle scritto con un'altra nota</translation>
    </message>
    <message>
        <source>%1 double sharps or flats written with another letter</source>
        <translation>%1 doppi diesis o bemolle scritti con un'altra nota</translation>
    </message>
    <message>
        <source>1 quarter tone played as the nearest semitone</source>
        <translation>1 quarto di tono suonato come la nota naturale</translation>
    </message>
    <message>
        <source>%1 quarter tones played as the nearest semitone</source>
        <translation>%1 quarti di tono suonati come la nota naturale</translation>
    </message>
    <message>
        <source>1 sign without an equivalent left out</source>
        <translation>1 segno senza equivalente tralasciato</translation>
    </message>
    <message>
        <source>%1 signs without an equivalent left out</source>
        <translation>%1 segni senza equivalente tralasciati</translation>
    </message>
    <message>
        <source>1 voice after the first left out</source>
        <translation>1 voce oltre la prima tralasciata</translation>
    </message>
    <message>
        <source>%1 voices after the first left out</source>
        <translation>%1 voci oltre la prima tralasciate</translation>
    </message>
    <message>
        <source>1 verse after the first left out</source>
        <translation>1 strofa oltre la prima tralasciata</translation>
    </message>
    <message>
        <source>%1 verses after the first left out</source>
        <translation>%1 strofe oltre la prima tralasciate</translation>
    </message>
    <message>
        <source>1 bar line moved by the metre</source>
        <translation>1 stanghetta spostata dal metro</translation>
    </message>
    <message>
        <source>%1 bar lines moved by the metre</source>
        <translation>%1 stanghette spostate dal metro</translation>
    </message>
    <message>
        <source>1 metre the score cannot hold (no metre)</source>
        <translation>1 metro non rappresentabile (senza metro)</translation>
    </message>
    <message>
        <source>%1 metres the score cannot hold (no metre)</source>
        <translation>%1 metri non rappresentabili (senza metro)</translation>
    </message>
    <message>
        <source>1 ending after the second read as a second ending</source>
        <translation>1 finale oltre il secondo letto come secondo</translation>
    </message>
    <message>
        <source>%1 endings after the second read as second endings</source>
        <translation>%1 finali oltre il secondo letti come secondi</translation>
    </message>
</context>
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
    <name>AlsaMidiOutput</name>
    <message>
        <source>no ALSA sequencer: %1</source>
        <translation>nessun sequencer ALSA: %1</translation>
    </message>
</context>
<context>
    <name>AtomicFileWriter</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
</context>
<context>
    <name>AudioExport</name>
    <message>
        <source>Esporta audio...</source>
        <translation>Esporta audio...</translation>
    </message>
    <message>
        <source>Esportazione audio in corso...</source>
        <translation>Esportazione audio in corso...</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Esporta audio</source>
        <translation>Esporta audio</translation>
    </message>
    <message>
        <source>Impossibile esportare l'audio in "%1": %2</source>
        <translation>Impossibile esportare l'audio in "%1": %2</translation>
    </message>
    <message>
        <source>File WAV (*.wav)|*.wav|File FLAC (*.flac)|*.flac|File Ogg Vorbis (*.ogg)|*.ogg</source>
        <translation>File WAV (*.wav)|*.wav|File FLAC (*.flac)|*.flac|File Ogg Vorbis (*.ogg)|*.ogg</translation>
    </message>
</context>
<context>
    <name>Autosave</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file di recupero "%1": %2. Il lavoro può continuare, ma salva la partitura per non perderla.</source>
        <translation>Impossibile scrivere il file di recupero "%1": %2. Il lavoro può continuare, ma salva la partitura per non perderla.</translation>
    </message>
    <message>
        <source>Impossibile leggere il file di recupero "%1": %2</source>
        <translation>Impossibile leggere il file di recupero "%1": %2</translation>
    </message>
    <message>
        <source>it_IT</source>
        <comment>the locale (language_COUNTRY) whose form of date and time the recovery question uses</comment>
        <translation>it_IT</translation>
    </message>
    <message>
        <source>È stata trovata una partitura non salvata del %1. Vuoi ripristinarla?</source>
        <translation>È stata trovata una partitura non salvata del %1. Vuoi ripristinarla?</translation>
    </message>
    <message>
        <source>È stata trovata una partitura non salvata del %1 («%2»). Vuoi ripristinarla?</source>
        <translation>È stata trovata una partitura non salvata del %1 («%2»). Vuoi ripristinarla?</translation>
    </message>
</context>
<context>
    <name>ChordSymbol</name>
    <message>
        <source>un accordo comincia con la sua nota fondamentale, da A a G</source>
        <translation>un accordo comincia con la sua nota fondamentale, da A a G</translation>
    </message>
    <message>
        <source>tipo di accordo sconosciuto: "%1" (noti: m, 7, maj7, m7, dim, ø, aug, sus2, sus4, 6, 9)</source>
        <translation>tipo di accordo sconosciuto: "%1" (noti: m, 7, maj7, m7, dim, ø, aug, sus2, sus4, 6, 9)</translation>
    </message>
    <message>
        <source>dopo "/" va la nota del basso, da A a G</source>
        <translation>dopo "/" va la nota del basso, da A a G</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>La cartella dei dati "%1" non è stata trovata.
Cercata in:
%2</source>
        <translation>La cartella dei dati "%1" non è stata trovata.
Cercata in:
%2</translation>
    </message>
    <message>
        <source>MIDI output: synth (built-in synthesizer, the default), alsa:N (ALSA port number N), alsa:NAME (first ALSA port whose name contains NAME) or log:FILE (writes each message to FILE).</source>
        <translation>Uscita MIDI: synth (il sintetizzatore interno, predefinita), alsa:N (la porta ALSA numero N), alsa:NOME (la prima porta ALSA il cui nome contiene NOME) o log:FILE (scrive ogni messaggio in FILE).</translation>
    </message>
    <message>
        <source>Soundfont of the built-in synthesizer.</source>
        <translation>Soundfont del sintetizzatore interno.</translation>
    </message>
    <message>
        <source>--list-midi-ports takes no file.</source>
        <translation>--list-midi-ports non prende file.</translation>
    </message>
    <message>
        <source>pentara --export-page SCORE.tvm OUT.png: writes the page of the score as a PNG picture, without a window.</source>
        <translation>pentara --export-page SCORE.tvm OUT.png: scrive la pagina della partitura come immagine PNG, senza finestra.</translation>
    </message>
    <message>
        <source>usage: pentara --export-page [--page N] SCORE.tvm OUT.png</source>
        <translation>uso: pentara --export-page [--page N] SCORE.tvm OUT.png</translation>
    </message>
    <message>
        <source>pentara --export-midi SCORE.tvm OUT.mid: writes the score as a Standard MIDI File, without a window.</source>
        <translation>pentara --export-midi SCORE.tvm OUT.mid: scrive la partitura come file MIDI standard, senza finestra.</translation>
    </message>
    <message>
        <source>usage: pentara --export-midi SCORE.tvm OUT.mid</source>
        <translation>uso: pentara --export-midi SCORE.tvm OUT.mid</translation>
    </message>
    <message>
        <source>pentara --export-musicxml SCORE.tvm OUT.musicxml: writes the score as a MusicXML file, without a window.</source>
        <translation>pentara --export-musicxml SCORE.tvm OUT.musicxml: scrive la partitura come file MusicXML, senza finestra.</translation>
    </message>
    <message>
        <source>usage: pentara --export-musicxml SCORE.tvm OUT.musicxml</source>
        <translation>uso: pentara --export-musicxml SCORE.tvm OUT.musicxml</translation>
    </message>
    <message>
        <source>pentara --export-lilypond SCORE.tvm OUT.ly: writes the score as a LilyPond file, without a window.</source>
        <translation>pentara --export-lilypond SCORE.tvm OUT.ly: scrive la partitura come file LilyPond, senza finestra.</translation>
    </message>
    <message>
        <source>usage: pentara --export-lilypond SCORE.tvm OUT.ly</source>
        <translation>uso: pentara --export-lilypond SCORE.tvm OUT.ly</translation>
    </message>
    <message>
        <source>pentara --export-audio SCORE.tvm OUT.wav: renders the score with the built-in synthesizer into a WAV, FLAC or Ogg Vorbis file (by OUT's extension), without a window.</source>
        <translation>pentara --export-audio SCORE.tvm OUT.wav: suona la partitura con il sintetizzatore interno in un file WAV, FLAC o Ogg Vorbis (secondo l'estensione di OUT), senza finestra.</translation>
    </message>
    <message>
        <source>usage: pentara --export-audio SCORE.tvm OUT.wav|OUT.flac|OUT.ogg</source>
        <translation>uso: pentara --export-audio SCORE.tvm OUT.wav|OUT.flac|OUT.ogg</translation>
    </message>
    <message>
        <source>pentara --export-pdf SCORE.tvm OUT.pdf: writes every page of the score into a PDF file, one A4 page each, without a window.</source>
        <translation>pentara --export-pdf SCORE.tvm OUT.pdf: scrive ogni pagina della partitura in un file PDF, una pagina A4 ciascuna, senza finestra.</translation>
    </message>
    <message>
        <source>usage: pentara --export-pdf SCORE.tvm OUT.pdf</source>
        <translation>uso: pentara --export-pdf SCORE.tvm OUT.pdf</translation>
    </message>
    <message>
        <source>With --export-page: writes only page N to OUT.png. Without it page 1 goes to OUT.png and page N to OUT-N.png.</source>
        <translation>Con --export-page: scrive solo la pagina N in OUT.png. Senza, la pagina 1 va in OUT.png e la pagina N in OUT-N.png.</translation>
    </message>
    <message>
        <source>With an export of a MIDI file: takes the melody from track N (from 1) instead of the track proposed.</source>
        <translation>Con l'esportazione di un file MIDI: prende la melodia dalla traccia N (da 1) invece che da quella proposta.</translation>
    </message>
    <message>
        <source>Zoom of the window for this session, 100 to 400 in steps of 25; turns "Adatta alla finestra" off.</source>
        <translation>Zoom della finestra per questa sessione, da 100 a 400 a passi di 25; disattiva "Adatta alla finestra".</translation>
    </message>
    <message>
        <source>Language of the interface for this session: it (Italian) or en (English).</source>
        <translation>Lingua dell'interfaccia per questa sessione: it (italiano) o en (inglese).</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>--lang %1: the language is it or en.</source>
        <translation>--lang %1: la lingua è it o en.</translation>
    </message>
    <message>
        <source>--midi-out %1: %2</source>
        <translation>--midi-out %1: %2</translation>
    </message>
    <message>
        <source>--zoom %1: the zoom is a percent from %2 to %3 in steps of %4.</source>
        <translation>--zoom %1: lo zoom è una percentuale da %2 a %3 a passi di %4.</translation>
    </message>
    <message>
        <source>--midi-track %1: a track number from 1 is expected.</source>
        <translation>--midi-track %1: serve un numero di traccia da 1 in su.</translation>
    </message>
    <message>
        <source>--page goes with --export-page.</source>
        <translation>--page va con --export-page.</translation>
    </message>
    <message>
        <source>--page %1: a page number from 1 is expected.</source>
        <translation>--page %1: serve un numero di pagina da 1 in su.</translation>
    </message>
    <message>
        <source>The commands %1 work without one.</source>
        <translation>I comandi %1 funzionano senza.</translation>
    </message>
    <message>
        <source>Editor di melodie a una voce su pentagramma.
Senza opzioni apre la finestra dell'editor; con SCORE.tvm la apre con quella partitura.
Al posto di SCORE.tvm si può dare un file MIDI (.mid, .midi), che viene importato.</source>
        <translation>Editor di melodie a una voce su pentagramma.
Senza opzioni apre la finestra dell'editor; con SCORE.tvm la apre con quella partitura.
Al posto di SCORE.tvm si può dare un file MIDI (.mid, .midi), che viene importato.</translation>
    </message>
    <message>
        <source>Score file to open, or MIDI file to import.</source>
        <translation>File di partitura da aprire, o file MIDI da importare.</translation>
    </message>
    <message>
        <source>
Try 'pentara --help'.</source>
        <translation>
Prova 'pentara --help'.</translation>
    </message>
    <message>
        <source> exclude each other.</source>
        <translation> si escludono a vicenda.</translation>
    </message>
    <message>
        <source>only one score file can be opened.
Try 'pentara --help'.</source>
        <translation>si può aprire un solo file di partitura.
Prova 'pentara --help'.</translation>
    </message>
    <message>
        <source>Le immagini interne del programma sono incomplete: il programma va ricompilato.</source>
        <translation>Le immagini interne del programma sono incomplete: il programma va ricompilato.</translation>
    </message>
    <message>
        <source>no display to open the window on (DISPLAY is not set). </source>
        <translation>nessuno schermo su cui aprire la finestra (DISPLAY non è impostato). </translation>
    </message>
    <message>
        <source>the unsaved score could not be kept: %1</source>
        <translation>la partitura non salvata non è stata conservata: %1</translation>
    </message>
    <message>
        <source>the recovered score was opened instead of "%1".</source>
        <translation>è stata aperta la partitura recuperata al posto di "%1".</translation>
    </message>
    <message>
        <source>MIDI input for playing notes in, for this session: alsa:N (ALSA port number N), alsa:NAME (first ALSA port whose name contains NAME), jack:NAME (first JACK MIDI port whose name contains NAME) or none. Other programs can always connect to "Pentara:ingresso".</source>
        <translation>Ingresso MIDI da cui suonare le note, per questa sessione: alsa:N (la porta ALSA numero N), alsa:NOME (la prima porta ALSA il cui nome contiene NOME), jack:NOME (la prima porta MIDI JACK il cui nome contiene NOME) o none. Altri programmi possono sempre collegarsi a "Pentara:ingresso".</translation>
    </message>
    <message>
        <source>pentara --export-abc SCORE.tvm OUT.abc: writes the score as one ABC tune, without a window.</source>
        <translation>pentara --export-abc SCORE.tvm OUT.abc: scrive la partitura come un brano ABC, senza finestra.</translation>
    </message>
    <message>
        <source>usage: pentara --export-abc SCORE.tvm OUT.abc</source>
        <translation>uso: pentara --export-abc SCORE.tvm OUT.abc</translation>
    </message>
    <message>
        <source>With an ABC file of several tunes: takes the tune of X: number N instead of the first (or of asking in the window).</source>
        <translation>Con un file ABC di più brani: prende il brano X: numero N invece del primo (o della domanda nella finestra).</translation>
    </message>
    <message>
        <source>--midi-in %1: %2</source>
        <translation>--midi-in %1: %2</translation>
    </message>
    <message>
        <source>--abc-tune %1: a tune number (X:) from 1 is expected.</source>
        <translation>--abc-tune %1: serve il numero di un brano (X:) da 1 in su.</translation>
    </message>
    <message>
        <source>Lists the ALSA MIDI output ports (numbered as --midi-out alsa:N counts them), then the ALSA and JACK input ports (as --midi-in alsa:N counts them), and exits.</source>
        <translation>Elenca le porte MIDI ALSA di uscita (numerate come le conta --midi-out alsa:N), poi le porte di ingresso ALSA e JACK (come le conta --midi-in alsa:N), ed esce.</translation>
    </message>
    <message>
        <source>MIDI output that playback goes to when the built-in synthesizer cannot start, for this session: alsa:N, alsa:NAME, log:FILE or none. Without it, the one chosen in "Modifica &gt; Uscita MIDI...".</source>
        <translation>Uscita MIDI a cui va la riproduzione quando il sintetizzatore interno non si avvia, per questa sessione: alsa:N, alsa:NOME, log:FILE o none. Senza, quella scelta in "Modifica &gt; Uscita MIDI...".</translation>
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
        <translation>File musicale (*.tvm)|*.tvm</translation>
    </message>
    <message>
        <source>Music File (*.mid)|*.mid</source>
        <translation>File MIDI (*.mid)|*.mid</translation>
    </message>
    <message>
        <source>Impossibile aprire "%1": non è un file ma una cartella, una pipe o un dispositivo.</source>
        <translation>Impossibile aprire "%1": non è un file ma una cartella, una pipe o un dispositivo.</translation>
    </message>
    <message>
        <source>Impossibile aprire "%1": il file è più grande di %2 MB e non può essere una partitura.</source>
        <translation>Impossibile aprire "%1": il file è più grande di %2 MB e non può essere una partitura.</translation>
    </message>
    <message>
        <source>Impossibile aprire "%1": non è un file di partitura (contiene testo UTF-16 o byte nulli).</source>
        <translation>Impossibile aprire "%1": non è un file di partitura (contiene testo UTF-16 o byte nulli).</translation>
    </message>
    <message>
        <source>Impossibile aprire la partitura "%1": %2</source>
        <translation>Impossibile aprire la partitura "%1": %2</translation>
    </message>
    <message>
        <source>Impossibile leggere la partitura "%1": %2</source>
        <translation>Impossibile leggere la partitura "%1": %2</translation>
    </message>
    <message>
        <source>1 nota è stata accorciata al valore più lungo che rientra nella sua durata; il resto è diventato pausa.</source>
        <translation>1 nota è stata accorciata al valore più lungo che rientra nella sua durata; il resto è diventato pausa.</translation>
    </message>
    <message>
        <source>%1 note sono state accorciate al valore più lungo che rientra nella loro durata; il resto è diventato pausa.</source>
        <translation>%1 note sono state accorciate al valore più lungo che rientra nella loro durata; il resto è diventato pausa.</translation>
    </message>
    <message>
        <source>1 nota fuori dall'estensione della tastiera è stata spostata di ottava.</source>
        <translation>1 nota fuori dall'estensione della tastiera è stata spostata di ottava.</translation>
    </message>
    <message>
        <source>%1 note fuori dall'estensione della tastiera sono state spostate di ottava.</source>
        <translation>%1 note fuori dall'estensione della tastiera sono state spostate di ottava.</translation>
    </message>
    <message>
        <source>Il file MIDI "%1" è stato importato.</source>
        <translation>Il file MIDI "%1" è stato importato.</translation>
    </message>
    <message>
        <source>La partitura ha modifiche non salvate. Salvarle?</source>
        <translation>La partitura ha modifiche non salvate. Salvarle?</translation>
    </message>
    <message>
        <source>Senza titolo</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1 "%2": %3</source>
        <translation>Impossibile scrivere il file %1 "%2": %3</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file PDF "%1": %2</source>
        <translation>Impossibile scrivere il file PDF "%1": %2</translation>
    </message>
    <message>
        <source>Il file «%1» esiste già. Sostituirlo?</source>
        <translation>Il file «%1» esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Impossibile salvare la partitura "%1": %2</source>
        <translation>Impossibile salvare la partitura "%1": %2</translation>
    </message>
    <message>
        <source>Impossibile importare il file MusicXML "%1": %2</source>
        <translation>Impossibile importare il file MusicXML "%1": %2</translation>
    </message>
    <message>
        <source>Impossibile importare il file MIDI "%1": %2</source>
        <translation>Impossibile importare il file MIDI "%1": %2</translation>
    </message>
    <message>
        <source>Impossibile aprire il file MIDI "%1": %2</source>
        <translation>Impossibile aprire il file MIDI "%1": %2</translation>
    </message>
    <message>
        <source>La partitura "%1" non è stata aperta.</source>
        <translation>La partitura "%1" non è stata aperta.</translation>
    </message>
    <message>
        <source> (recuperato).tvm</source>
        <translation> (recuperato).tvm</translation>
    </message>
    <message>
        <source>importazione MIDI</source>
        <translation>importazione MIDI</translation>
    </message>
    <message>
        <source>Music File (*.tvm)|*.tvm|File MIDI (*.mid *.midi)|*.mid;*.midi|MusicXML (*.musicxml *.xml *.mxl)|*.musicxml;*.xml;*.mxl|ABC (*.abc)|*.abc</source>
        <translation>File musicale (*.tvm)|*.tvm|File MIDI (*.mid *.midi)|*.mid;*.midi|MusicXML (*.musicxml *.xml *.mxl)|*.musicxml;*.xml;*.mxl|ABC (*.abc)|*.abc</translation>
    </message>
    <message>
        <source>Il file ABC "%1" non contiene il brano X:%2; contiene i brani X: %3.</source>
        <translation>Il file ABC "%1" non contiene il brano X:%2; contiene i brani X: %3.</translation>
    </message>
    <message>
        <source>Impossibile importare il file ABC "%1": %2</source>
        <translation>Impossibile importare il file ABC "%1": %2</translation>
    </message>
    <message>
        <source>importazione ABC</source>
        <translation>importazione ABC</translation>
    </message>
    <message>
        <source>Il brano X:%1 del file ABC "%2" è stato importato.
%3</source>
        <translation>Il brano X:%1 del file ABC "%2" è stato importato.
%3</translation>
    </message>
</context>
<context>
    <name>EditController</name>
    <message>
        <source>modifica nota</source>
        <translation>modifica nota</translation>
    </message>
    <message>
        <source>cambio valore</source>
        <translation>cambio valore</translation>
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
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source> (letto in parte)[*] - </source>
        <translation> (letto in parte)[*] - </translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Impossibile caricare l'immagine "%1" dalla cartella %2.
%3</source>
        <translation>Impossibile caricare l'immagine "%1" dalla cartella %2.
%3</translation>
    </message>
    <message>
        <source>Pentara %1 - editor di melodie su pentagramma, scritto dagli sviluppatori di Pentara</source>
        <translation>Pentara %1 - editor di melodie su pentagramma, scritto dagli sviluppatori di Pentara</translation>
    </message>
    <message>
        <source>Contatti: segnalazioni e suggerimenti nel tracker del progetto Pentara</source>
        <translation>Contatti: segnalazioni e suggerimenti nel tracker del progetto Pentara</translation>
    </message>
    <message>
        <source>Pentara è software libero: puoi usarlo, copiarlo, modificarlo e distribuirlo secondo i termini della GNU General Public License, versione 3 o successiva (GPL-3.0-or-later).</source>
        <translation>Pentara è software libero: puoi usarlo, copiarlo, modificarlo e distribuirlo secondo i termini della GNU General Public License, versione 3 o successiva (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Viene fornito così com'è, senza alcuna garanzia.</source>
        <translation>Viene fornito così com'è, senza alcuna garanzia.</translation>
    </message>
    <message>
        <source>nuova partitura</source>
        <translation>nuova partitura</translation>
    </message>
    <message>
        <source>La partitura "%1" è stata letta solo in parte: la lettura si è fermata alla riga %2 e le righe da questa in poi non sono state lette.</source>
        <translation>La partitura "%1" è stata letta solo in parte: la lettura si è fermata alla riga %2 e le righe da questa in poi non sono state lette.</translation>
    </message>
    <message>
        <source>apertura</source>
        <translation>apertura</translation>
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
    <message>
        <source> Fa    Sol    La    Si     Do   Re    Mi    Fa   Sol    La    Si     Do   Re    Mi    Fa    Sol   La    Si     Do   Re    Mi  </source>
        <translation> Fa    Sol    La    Si     Do   Re    Mi    Fa   Sol    La    Si     Do   Re    Mi    Fa    Sol   La    Si     Do   Re    Mi  </translation>
    </message>
    <message>
        <source>Esporta ABC...</source>
        <translation>Esporta ABC...</translation>
    </message>
</context>
<context>
    <name>FormCommands</name>
    <message>
        <source>inizio ripetizione</source>
        <translation>inizio ripetizione</translation>
    </message>
    <message>
        <source>fine ripetizione</source>
        <translation>fine ripetizione</translation>
    </message>
    <message>
        <source>prima volta</source>
        <translation>prima volta</translation>
    </message>
    <message>
        <source>seconda volta</source>
        <translation>seconda volta</translation>
    </message>
</context>
<context>
    <name>HeadlessCommands</name>
    <message>
        <source>cannot open "%1": %2</source>
        <translation>impossibile aprire "%1": %2</translation>
    </message>
    <message>
        <source>cannot open "%1": the file is larger than %2 MB, too large for a score</source>
        <translation>impossibile aprire "%1": il file è più grande di %2 MB, troppo per una partitura</translation>
    </message>
    <message>
        <source>cannot open "%1": not a score file (UTF-16 text or NUL bytes)</source>
        <translation>impossibile aprire "%1": non è un file di partitura (testo UTF-16 o byte nulli)</translation>
    </message>
    <message>
        <source>cannot import "%1": %2</source>
        <translation>impossibile importare "%1": %2</translation>
    </message>
    <message>
        <source>cannot read "%1": %2</source>
        <translation>impossibile leggere "%1": %2</translation>
    </message>
    <message>
        <source>"%1" could be read only up to line %2; nothing was written.</source>
        <translation>"%1" è stato letto solo fino alla riga %2; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>"%1" is the score being exported; give another output file. Nothing was written.</source>
        <translation>"%1" è la partitura che si esporta; indica un altro file d'uscita. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>cannot write "%1": %2</source>
        <translation>impossibile scrivere "%1": %2</translation>
    </message>
    <message>
        <source>nothing was written to "%1".</source>
        <translation>non è stato scritto nulla in "%1".</translation>
    </message>
    <message>
        <source>"%1" has %2 page(s); there is no page %3. Nothing was written.</source>
        <translation>"%1" ha %2 pagina/e; la pagina %3 non c'è. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>cannot write the pages of "%1": %2. No page was replaced.</source>
        <translation>impossibile scrivere le pagine di "%1": %2. Nessuna pagina è stata sostituita.</translation>
    </message>
    <message>
        <source>cannot make "%1": %2</source>
        <translation>impossibile creare "%1": %2</translation>
    </message>
    <message>
        <source>cannot import "%1": it holds no tune X:%2 (--abc-tune); its tunes are X: %3.</source>
        <translation>impossibile importare "%1": non contiene il brano X:%2 (--abc-tune); i suoi brani sono X: %3.</translation>
    </message>
    <message>
        <source>"%1", tune X:%2: %3</source>
        <translation>"%1", brano X:%2: %3</translation>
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
        <translation>nessuna stampa senza finestra</translation>
    </message>
</context>
<context>
    <name>ImagePrinter</name>
    <message>
        <source>nessuna immagine da stampare</source>
        <translation>nessuna immagine da stampare</translation>
    </message>
    <message>
        <source>nessuna stampante disponibile</source>
        <translation>nessuna stampante disponibile</translation>
    </message>
    <message>
        <source>la stampante non accetta il documento</source>
        <translation>la stampante non accetta il documento</translation>
    </message>
    <message>
        <source>errore della stampante</source>
        <translation>errore della stampante</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>la prima parte</source>
        <translation>la prima parte</translation>
    </message>
    <message>
        <source>la prima parte, "%1"</source>
        <translation>la prima parte, "%1"</translation>
    </message>
    <message>
        <source>la traccia %1</source>
        <translation>la traccia %1</translation>
    </message>
    <message>
        <source>, canale %1</source>
        <translation>, canale %1</translation>
    </message>
    <message>
        <source>Il file %1 "%2" è stato importato: %3.</source>
        <translation>Il file %1 "%2" è stato importato: %3.</translation>
    </message>
    <message>
        <source>Il file contiene %1 tracce e canali con note; la melodia è stata presa da uno solo.</source>
        <translation>Il file contiene %1 tracce e canali con note; la melodia è stata presa da uno solo.</translation>
    </message>
    <message>
        <source>Il file è troncato: sono state lette le note prima del taglio.</source>
        <translation>Il file è troncato: sono state lette le note prima del taglio.</translation>
    </message>
    <message>
        <source>1 byte di stato non ammesso è stato saltato.</source>
        <translation>1 byte di stato non ammesso è stato saltato.</translation>
    </message>
    <message>
        <source>%1 byte di stato non ammessi sono stati saltati.</source>
        <translation>%1 byte di stato non ammessi sono stati saltati.</translation>
    </message>
    <message>
        <source>1 altra parte è stata tralasciata.</source>
        <translation>1 altra parte è stata tralasciata.</translation>
    </message>
    <message>
        <source>%1 altre parti sono state tralasciate.</source>
        <translation>%1 altre parti sono state tralasciate.</translation>
    </message>
    <message>
        <source>1 nota di un'altra voce è stata tralasciata.</source>
        <translation>1 nota di un'altra voce è stata tralasciata.</translation>
    </message>
    <message>
        <source>%1 note di altre voci sono state tralasciate.</source>
        <translation>%1 note di altre voci sono state tralasciate.</translation>
    </message>
    <message>
        <source>1 nota di accordo è stata tralasciata (resta la nota più acuta).</source>
        <translation>1 nota di accordo è stata tralasciata (resta la nota più acuta).</translation>
    </message>
    <message>
        <source>%1 note di accordi sono state tralasciate (resta la nota più acuta).</source>
        <translation>%1 note di accordi sono state tralasciate (resta la nota più acuta).</translation>
    </message>
    <message>
        <source>1 abbellimento è stato unito alla nota seguente.</source>
        <translation>1 abbellimento è stato unito alla nota seguente.</translation>
    </message>
    <message>
        <source>%1 abbellimenti sono stati uniti alla nota seguente.</source>
        <translation>%1 abbellimenti sono stati uniti alla nota seguente.</translation>
    </message>
    <message>
        <source>1 nota che iniziava fuori dalla griglia delle semicrome o delle terzine è stata spostata.</source>
        <translation>1 nota che iniziava fuori dalla griglia delle semicrome o delle terzine è stata spostata.</translation>
    </message>
    <message>
        <source>%1 note che iniziavano fuori dalla griglia delle semicrome o delle terzine sono state spostate.</source>
        <translation>%1 note che iniziavano fuori dalla griglia delle semicrome o delle terzine sono state spostate.</translation>
    </message>
    <message>
        <source>Le pause prima della prima nota sono state tolte: la melodia inizia con una battuta in levare.</source>
        <translation>Le pause prima della prima nota sono state tolte: la melodia inizia con una battuta in levare.</translation>
    </message>
    <message>
        <source>1 abbellimento è stato tralasciato.</source>
        <translation>1 abbellimento è stato tralasciato.</translation>
    </message>
    <message>
        <source>%1 abbellimenti sono stati tralasciati.</source>
        <translation>%1 abbellimenti sono stati tralasciati.</translation>
    </message>
    <message>
        <source>1 durata che la partitura non può mostrare (gruppo irregolare diverso dalla terzina, doppio punto, valore più breve della semicroma) è stata approssimata alla semicroma.</source>
        <translation>1 durata che la partitura non può mostrare (gruppo irregolare diverso dalla terzina, doppio punto, valore più breve della semicroma) è stata approssimata alla semicroma.</translation>
    </message>
    <message>
        <source>%1 durate che la partitura non può mostrare (gruppi irregolari diversi dalla terzina, doppi punti, valori più brevi della semicroma) sono state approssimate alla semicroma.</source>
        <translation>%1 durate che la partitura non può mostrare (gruppi irregolari diversi dalla terzina, doppi punti, valori più brevi della semicroma) sono state approssimate alla semicroma.</translation>
    </message>
    <message>
        <source>1 nota è stata accorciata al valore più lungo che rientra nella sua durata; il resto è diventato pausa.</source>
        <translation>1 nota è stata accorciata al valore più lungo che rientra nella sua durata; il resto è diventato pausa.</translation>
    </message>
    <message>
        <source>%1 note sono state accorciate al valore più lungo che rientra nella loro durata; il resto è diventato pausa.</source>
        <translation>%1 note sono state accorciate al valore più lungo che rientra nella loro durata; il resto è diventato pausa.</translation>
    </message>
    <message>
        <source>1 nota fuori dall'estensione della tastiera è stata spostata di ottava.</source>
        <translation>1 nota fuori dall'estensione della tastiera è stata spostata di ottava.</translation>
    </message>
    <message>
        <source>%1 note fuori dall'estensione della tastiera sono state spostate di ottava.</source>
        <translation>%1 note fuori dall'estensione della tastiera sono state spostate di ottava.</translation>
    </message>
    <message>
        <source>1 sillaba di un'altra strofa non è stata importata.</source>
        <translation>1 sillaba di un'altra strofa non è stata importata.</translation>
    </message>
    <message>
        <source>%1 sillabe di altre strofe non sono state importate.</source>
        <translation>%1 sillabe di altre strofe non sono state importate.</translation>
    </message>
    <message>
        <source>1 sigla di accordo non è stata importata.</source>
        <translation>1 sigla di accordo non è stata importata.</translation>
    </message>
    <message>
        <source>%1 sigle di accordi non sono state importate.</source>
        <translation>%1 sigle di accordi non sono state importate.</translation>
    </message>
    <message>
        <source>L'indicazione di tempo %1 non è tra quelle della partitura, che resta senza.</source>
        <translation>L'indicazione di tempo %1 non è tra quelle della partitura, che resta senza.</translation>
    </message>
    <message>
        <source>Do bemolle maggiore</source>
        <translation>Do bemolle maggiore</translation>
    </message>
    <message>
        <source>Sol bemolle maggiore</source>
        <translation>Sol bemolle maggiore</translation>
    </message>
    <message>
        <source>Re bemolle maggiore</source>
        <translation>Re bemolle maggiore</translation>
    </message>
    <message>
        <source>La bemolle maggiore</source>
        <translation>La bemolle maggiore</translation>
    </message>
    <message>
        <source>Mi bemolle maggiore</source>
        <translation>Mi bemolle maggiore</translation>
    </message>
    <message>
        <source>Si bemolle maggiore</source>
        <translation>Si bemolle maggiore</translation>
    </message>
    <message>
        <source>Fa maggiore</source>
        <translation>Fa maggiore</translation>
    </message>
    <message>
        <source>Do maggiore</source>
        <translation>Do maggiore</translation>
    </message>
    <message>
        <source>Sol maggiore</source>
        <translation>Sol maggiore</translation>
    </message>
    <message>
        <source>Re maggiore</source>
        <translation>Re maggiore</translation>
    </message>
    <message>
        <source>La maggiore</source>
        <translation>La maggiore</translation>
    </message>
    <message>
        <source>Mi maggiore</source>
        <translation>Mi maggiore</translation>
    </message>
    <message>
        <source>Si maggiore</source>
        <translation>Si maggiore</translation>
    </message>
    <message>
        <source>Fa diesis maggiore</source>
        <translation>Fa diesis maggiore</translation>
    </message>
    <message>
        <source>Do diesis maggiore</source>
        <translation>Do diesis maggiore</translation>
    </message>
    <message>
        <source>La bemolle minore</source>
        <translation>La bemolle minore</translation>
    </message>
    <message>
        <source>Mi bemolle minore</source>
        <translation>Mi bemolle minore</translation>
    </message>
    <message>
        <source>Si bemolle minore</source>
        <translation>Si bemolle minore</translation>
    </message>
    <message>
        <source>Fa minore</source>
        <translation>Fa minore</translation>
    </message>
    <message>
        <source>Do minore</source>
        <translation>Do minore</translation>
    </message>
    <message>
        <source>Sol minore</source>
        <translation>Sol minore</translation>
    </message>
    <message>
        <source>Re minore</source>
        <translation>Re minore</translation>
    </message>
    <message>
        <source>La minore</source>
        <translation>La minore</translation>
    </message>
    <message>
        <source>Mi minore</source>
        <translation>Mi minore</translation>
    </message>
    <message>
        <source>Si minore</source>
        <translation>Si minore</translation>
    </message>
    <message>
        <source>Fa diesis minore</source>
        <translation>Fa diesis minore</translation>
    </message>
    <message>
        <source>Do diesis minore</source>
        <translation>Do diesis minore</translation>
    </message>
    <message>
        <source>Sol diesis minore</source>
        <translation>Sol diesis minore</translation>
    </message>
    <message>
        <source>Re diesis minore</source>
        <translation>Re diesis minore</translation>
    </message>
    <message>
        <source>La diesis minore</source>
        <translation>La diesis minore</translation>
    </message>
    <message>
        <source>Il file non indica la tonalità: quella stimata dalle note è %1.</source>
        <translation>Il file non indica la tonalità: quella stimata dalle note è %1.</translation>
    </message>
    <message>
        <source>1 legatura di portamento dentro un'altra non è stata importata.</source>
        <translation>1 legatura di portamento dentro un'altra non è stata importata.</translation>
    </message>
    <message>
        <source>%1 legature di portamento dentro altre non sono state importate.</source>
        <translation>%1 legature di portamento dentro altre non sono state importate.</translation>
    </message>
    <message>
        <source>1 articolazione che la partitura non ha (accento forte, staccatissimo, respiro…) non è stata importata.</source>
        <translation>1 articolazione che la partitura non ha (accento forte, staccatissimo, respiro…) non è stata importata.</translation>
    </message>
    <message>
        <source>%1 articolazioni che la partitura non ha (accenti forti, staccatissimi, respiri…) non sono state importate.</source>
        <translation>%1 articolazioni che la partitura non ha (accenti forti, staccatissimi, respiri…) non sono state importate.</translation>
    </message>
    <message>
        <source>1 ornamento (trillo, gruppetto, mordente, tremolo…) non è stato importato.</source>
        <translation>1 ornamento (trillo, gruppetto, mordente, tremolo…) non è stato importato.</translation>
    </message>
    <message>
        <source>%1 ornamenti (trilli, gruppetti, mordenti, tremoli…) non sono stati importati.</source>
        <translation>%1 ornamenti (trilli, gruppetti, mordenti, tremoli…) non sono stati importati.</translation>
    </message>
    <message>
        <source>1 dinamica diversa da pp, p, mp, mf, f e ff (sfz, fp, fff…) non è stata importata.</source>
        <translation>1 dinamica diversa da pp, p, mp, mf, f e ff (sfz, fp, fff…) non è stata importata.</translation>
    </message>
    <message>
        <source>%1 dinamiche diverse da pp, p, mp, mf, f e ff (sfz, fp, fff…) non sono state importate.</source>
        <translation>%1 dinamiche diverse da pp, p, mp, mf, f e ff (sfz, fp, fff…) non sono state importate.</translation>
    </message>
    <message>
        <source>1 altro segno (diteggiatura, arpeggio, glissando…) non è stato importato.</source>
        <translation>1 altro segno (diteggiatura, arpeggio, glissando…) non è stato importato.</translation>
    </message>
    <message>
        <source>%1 altri segni (diteggiature, arpeggi, glissandi…) non sono stati importati.</source>
        <translation>%1 altri segni (diteggiature, arpeggi, glissandi…) non sono stati importati.</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>the first part</source>
        <translation>la prima parte</translation>
    </message>
    <message>
        <source>the first part, "%1"</source>
        <translation>la prima parte, "%1"</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>la traccia %1</translation>
    </message>
    <message>
        <source>, channel %1</source>
        <translation>, canale %1</translation>
    </message>
    <message>
        <source>imported %1</source>
        <translation>importata %1</translation>
    </message>
    <message>
        <source>%1 tracks and channels hold notes; the melody was taken from one</source>
        <translation>%1 tracce e canali contengono note; la melodia è stata presa da uno solo</translation>
    </message>
    <message>
        <source>the file is cut off; the notes before the cut were read</source>
        <translation>il file è troncato; sono state lette le note prima del taglio</translation>
    </message>
    <message numerus="yes">
        <source>%n stray status byte(s) skipped</source>
        <translation>
            <numerusform>%n byte di stato non ammesso saltato</numerusform>
            <numerusform>%n byte di stato non ammessi saltati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other part(s) left out</source>
        <translation>
            <numerusform>%n altra parte tralasciata</numerusform>
            <numerusform>%n altre parti tralasciate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) of other voices left out</source>
        <translation>
            <numerusform>%n nota di altre voci tralasciata</numerusform>
            <numerusform>%n note di altre voci tralasciate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chord note(s) left out (the top note kept)</source>
        <translation>
            <numerusform>%n nota di accordo tralasciata (resta la più acuta)</numerusform>
            <numerusform>%n note di accordi tralasciate (resta la più acuta)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n grace note(s) merged into the next note</source>
        <translation>
            <numerusform>%n abbellimento unito alla nota seguente</numerusform>
            <numerusform>%n abbellimenti uniti alla nota seguente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n grace note(s) left out</source>
        <translation>
            <numerusform>%n abbellimento tralasciato</numerusform>
            <numerusform>%n abbellimenti tralasciati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n onset(s) moved onto the grid of sixteenths or triplets</source>
        <translation>
            <numerusform>%n attacco spostato sulla griglia delle semicrome o delle terzine</numerusform>
            <numerusform>%n attacchi spostati sulla griglia delle semicrome o delle terzine</numerusform>
        </translation>
    </message>
    <message>
        <source>the rests before the first note left out: the melody begins with a pickup bar</source>
        <translation>le pause prima della prima nota tolte: la melodia inizia con una battuta in levare</translation>
    </message>
    <message numerus="yes">
        <source>%n length(s) no values show rounded to the sixteenth</source>
        <translation>
            <numerusform>%n durata che nessun valore mostra approssimata alla semicroma</numerusform>
            <numerusform>%n durate che nessun valore mostra approssimate alla semicroma</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) shortened to the longest value that fits, with rests after</source>
        <translation>
            <numerusform>%n nota accorciata al valore più lungo che entra, con pause dopo</numerusform>
            <numerusform>%n note accorciate al valore più lungo che entra, con pause dopo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s) moved by octaves into F3..E6</source>
        <translation>
            <numerusform>%n nota spostata di ottava dentro Fa3..Mi6</numerusform>
            <numerusform>%n note spostate di ottava dentro Fa3..Mi6</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lyric syllable(s) of other verses not imported</source>
        <translation>
            <numerusform>%n sillaba di altre strofe non importata</numerusform>
            <numerusform>%n sillabe di altre strofe non importate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chord symbol(s) not imported</source>
        <translation>
            <numerusform>%n sigla di accordo non importata</numerusform>
            <numerusform>%n sigle di accordi non importate</numerusform>
        </translation>
    </message>
    <message>
        <source>the metre %1 is not one the score offers: none is kept</source>
        <translation>il metro %1 non è tra quelli della partitura: resta senza</translation>
    </message>
    <message>
        <source>C-flat major</source>
        <translation>Do bemolle maggiore</translation>
    </message>
    <message>
        <source>G-flat major</source>
        <translation>Sol bemolle maggiore</translation>
    </message>
    <message>
        <source>D-flat major</source>
        <translation>Re bemolle maggiore</translation>
    </message>
    <message>
        <source>A-flat major</source>
        <translation>La bemolle maggiore</translation>
    </message>
    <message>
        <source>E-flat major</source>
        <translation>Mi bemolle maggiore</translation>
    </message>
    <message>
        <source>B-flat major</source>
        <translation>Si bemolle maggiore</translation>
    </message>
    <message>
        <source>F major</source>
        <translation>Fa maggiore</translation>
    </message>
    <message>
        <source>C major</source>
        <translation>Do maggiore</translation>
    </message>
    <message>
        <source>G major</source>
        <translation>Sol maggiore</translation>
    </message>
    <message>
        <source>D major</source>
        <translation>Re maggiore</translation>
    </message>
    <message>
        <source>A major</source>
        <translation>La maggiore</translation>
    </message>
    <message>
        <source>E major</source>
        <translation>Mi maggiore</translation>
    </message>
    <message>
        <source>B major</source>
        <translation>Si maggiore</translation>
    </message>
    <message>
        <source>F-sharp major</source>
        <translation>Fa diesis maggiore</translation>
    </message>
    <message>
        <source>C-sharp major</source>
        <translation>Do diesis maggiore</translation>
    </message>
    <message>
        <source>A-flat minor</source>
        <translation>La bemolle minore</translation>
    </message>
    <message>
        <source>E-flat minor</source>
        <translation>Mi bemolle minore</translation>
    </message>
    <message>
        <source>B-flat minor</source>
        <translation>Si bemolle minore</translation>
    </message>
    <message>
        <source>F minor</source>
        <translation>Fa minore</translation>
    </message>
    <message>
        <source>C minor</source>
        <translation>Do minore</translation>
    </message>
    <message>
        <source>G minor</source>
        <translation>Sol minore</translation>
    </message>
    <message>
        <source>D minor</source>
        <translation>Re minore</translation>
    </message>
    <message>
        <source>A minor</source>
        <translation>La minore</translation>
    </message>
    <message>
        <source>E minor</source>
        <translation>Mi minore</translation>
    </message>
    <message>
        <source>B minor</source>
        <translation>Si minore</translation>
    </message>
    <message>
        <source>F-sharp minor</source>
        <translation>Fa diesis minore</translation>
    </message>
    <message>
        <source>C-sharp minor</source>
        <translation>Do diesis minore</translation>
    </message>
    <message>
        <source>G-sharp minor</source>
        <translation>Sol diesis minore</translation>
    </message>
    <message>
        <source>D-sharp minor</source>
        <translation>Re diesis minore</translation>
    </message>
    <message>
        <source>A-sharp minor</source>
        <translation>La diesis minore</translation>
    </message>
    <message>
        <source>the file states no key; estimated from the notes: %1</source>
        <translation>il file non indica la tonalità; stimata dalle note: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n slur(s) within another not imported</source>
        <translation>
            <numerusform>%n legatura di portamento dentro un'altra non importata</numerusform>
            <numerusform>%n legature di portamento dentro altre non importate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n articulation(s) the score has none for not imported</source>
        <translation>
            <numerusform>%n articolazione senza segno nella partitura non importata</numerusform>
            <numerusform>%n articolazioni senza segno nella partitura non importate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ornament(s) not imported</source>
        <translation>
            <numerusform>%n ornamento non importato</numerusform>
            <numerusform>%n ornamenti non importati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dynamic(s) other than pp..ff not imported</source>
        <translation>
            <numerusform>%n dinamica diversa da pp..ff non importata</numerusform>
            <numerusform>%n dinamiche diverse da pp..ff non importate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other mark(s) (fingerings, arpeggios, glissandos...) not imported</source>
        <translation>
            <numerusform>%n altro segno (diteggiatura, arpeggio, glissando...) non importato</numerusform>
            <numerusform>%n altri segni (diteggiature, arpeggi, glissandi...) non importati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstrumentNames</name>
    <message>
        <source>Pianoforte a coda</source>
        <translation>Pianoforte a coda</translation>
    </message>
    <message>
        <source>Pianoforte brillante</source>
        <translation>Pianoforte brillante</translation>
    </message>
    <message>
        <source>Pianoforte elettrico a coda</source>
        <translation>Pianoforte elettrico a coda</translation>
    </message>
    <message>
        <source>Pianoforte honky-tonk</source>
        <translation>Pianoforte honky-tonk</translation>
    </message>
    <message>
        <source>Piano elettrico 1</source>
        <translation>Piano elettrico 1</translation>
    </message>
    <message>
        <source>Piano elettrico 2</source>
        <translation>Piano elettrico 2</translation>
    </message>
    <message>
        <source>Clavicembalo</source>
        <translation>Clavicembalo</translation>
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
        <translation>Carillon</translation>
    </message>
    <message>
        <source>Vibrafono</source>
        <translation>Vibrafono</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Xilofono</source>
        <translation>Xilofono</translation>
    </message>
    <message>
        <source>Campane tubolari</source>
        <translation>Campane tubolari</translation>
    </message>
    <message>
        <source>Salterio</source>
        <translation>Salterio</translation>
    </message>
    <message>
        <source>Organo Hammond</source>
        <translation>Organo Hammond</translation>
    </message>
    <message>
        <source>Organo percussivo</source>
        <translation>Organo percussivo</translation>
    </message>
    <message>
        <source>Organo rock</source>
        <translation>Organo rock</translation>
    </message>
    <message>
        <source>Organo da chiesa</source>
        <translation>Organo da chiesa</translation>
    </message>
    <message>
        <source>Armonium</source>
        <translation>Armonium</translation>
    </message>
    <message>
        <source>Fisarmonica</source>
        <translation>Fisarmonica</translation>
    </message>
    <message>
        <source>Armonica a bocca</source>
        <translation>Armonica a bocca</translation>
    </message>
    <message>
        <source>Bandoneón</source>
        <translation>Bandoneón</translation>
    </message>
    <message>
        <source>Chitarra classica</source>
        <translation>Chitarra classica</translation>
    </message>
    <message>
        <source>Chitarra folk</source>
        <translation>Chitarra folk</translation>
    </message>
    <message>
        <source>Chitarra elettrica jazz</source>
        <translation>Chitarra elettrica jazz</translation>
    </message>
    <message>
        <source>Chitarra elettrica pulita</source>
        <translation>Chitarra elettrica pulita</translation>
    </message>
    <message>
        <source>Chitarra elettrica smorzata</source>
        <translation>Chitarra elettrica smorzata</translation>
    </message>
    <message>
        <source>Chitarra overdrive</source>
        <translation>Chitarra overdrive</translation>
    </message>
    <message>
        <source>Chitarra distorta</source>
        <translation>Chitarra distorta</translation>
    </message>
    <message>
        <source>Armonici di chitarra</source>
        <translation>Armonici di chitarra</translation>
    </message>
    <message>
        <source>Basso acustico</source>
        <translation>Basso acustico</translation>
    </message>
    <message>
        <source>Basso elettrico (dita)</source>
        <translation>Basso elettrico (dita)</translation>
    </message>
    <message>
        <source>Basso elettrico (plettro)</source>
        <translation>Basso elettrico (plettro)</translation>
    </message>
    <message>
        <source>Basso fretless</source>
        <translation>Basso fretless</translation>
    </message>
    <message>
        <source>Basso slap 1</source>
        <translation>Basso slap 1</translation>
    </message>
    <message>
        <source>Basso slap 2</source>
        <translation>Basso slap 2</translation>
    </message>
    <message>
        <source>Basso sintetico 1</source>
        <translation>Basso sintetico 1</translation>
    </message>
    <message>
        <source>Basso sintetico 2</source>
        <translation>Basso sintetico 2</translation>
    </message>
    <message>
        <source>Violino</source>
        <translation>Violino</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Violoncello</source>
        <translation>Violoncello</translation>
    </message>
    <message>
        <source>Contrabbasso</source>
        <translation>Contrabbasso</translation>
    </message>
    <message>
        <source>Archi in tremolo</source>
        <translation>Archi in tremolo</translation>
    </message>
    <message>
        <source>Archi pizzicati</source>
        <translation>Archi pizzicati</translation>
    </message>
    <message>
        <source>Arpa</source>
        <translation>Arpa</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timpani</translation>
    </message>
    <message>
        <source>Archi 1</source>
        <translation>Archi 1</translation>
    </message>
    <message>
        <source>Archi 2</source>
        <translation>Archi 2</translation>
    </message>
    <message>
        <source>Archi sintetici 1</source>
        <translation>Archi sintetici 1</translation>
    </message>
    <message>
        <source>Archi sintetici 2</source>
        <translation>Archi sintetici 2</translation>
    </message>
    <message>
        <source>Coro (aah)</source>
        <translation>Coro (aah)</translation>
    </message>
    <message>
        <source>Voce (ooh)</source>
        <translation>Voce (ooh)</translation>
    </message>
    <message>
        <source>Voce sintetica</source>
        <translation>Voce sintetica</translation>
    </message>
    <message>
        <source>Colpo d'orchestra</source>
        <translation>Colpo d'orchestra</translation>
    </message>
    <message>
        <source>Tromba</source>
        <translation>Tromba</translation>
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
        <translation>Tromba con sordina</translation>
    </message>
    <message>
        <source>Corno</source>
        <translation>Corno</translation>
    </message>
    <message>
        <source>Ottoni</source>
        <translation>Ottoni</translation>
    </message>
    <message>
        <source>Ottoni sintetici 1</source>
        <translation>Ottoni sintetici 1</translation>
    </message>
    <message>
        <source>Ottoni sintetici 2</source>
        <translation>Ottoni sintetici 2</translation>
    </message>
    <message>
        <source>Sax soprano</source>
        <translation>Sax soprano</translation>
    </message>
    <message>
        <source>Sax contralto</source>
        <translation>Sax contralto</translation>
    </message>
    <message>
        <source>Sax tenore</source>
        <translation>Sax tenore</translation>
    </message>
    <message>
        <source>Sax baritono</source>
        <translation>Sax baritono</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>Corno inglese</source>
        <translation>Corno inglese</translation>
    </message>
    <message>
        <source>Fagotto</source>
        <translation>Fagotto</translation>
    </message>
    <message>
        <source>Clarinetto</source>
        <translation>Clarinetto</translation>
    </message>
    <message>
        <source>Ottavino</source>
        <translation>Ottavino</translation>
    </message>
    <message>
        <source>Flauto</source>
        <translation>Flauto</translation>
    </message>
    <message>
        <source>Flauto dolce</source>
        <translation>Flauto dolce</translation>
    </message>
    <message>
        <source>Flauto di Pan</source>
        <translation>Flauto di Pan</translation>
    </message>
    <message>
        <source>Bottiglia soffiata</source>
        <translation>Bottiglia soffiata</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Fischio</source>
        <translation>Fischio</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Synth solista 1 (onda quadra)</source>
        <translation>Synth solista 1 (onda quadra)</translation>
    </message>
    <message>
        <source>Synth solista 2 (dente di sega)</source>
        <translation>Synth solista 2 (dente di sega)</translation>
    </message>
    <message>
        <source>Synth solista 3 (calliope)</source>
        <translation>Synth solista 3 (calliope)</translation>
    </message>
    <message>
        <source>Synth solista 4 (chiff)</source>
        <translation>Synth solista 4 (chiff)</translation>
    </message>
    <message>
        <source>Synth solista 5 (charang)</source>
        <translation>Synth solista 5 (charang)</translation>
    </message>
    <message>
        <source>Synth solista 6 (voce)</source>
        <translation>Synth solista 6 (voce)</translation>
    </message>
    <message>
        <source>Synth solista 7 (quinte)</source>
        <translation>Synth solista 7 (quinte)</translation>
    </message>
    <message>
        <source>Synth solista 8 (basso e solista)</source>
        <translation>Synth solista 8 (basso e solista)</translation>
    </message>
    <message>
        <source>Tappeto 1 (new age)</source>
        <translation>Tappeto 1 (new age)</translation>
    </message>
    <message>
        <source>Tappeto 2 (caldo)</source>
        <translation>Tappeto 2 (caldo)</translation>
    </message>
    <message>
        <source>Tappeto 3 (polysynth)</source>
        <translation>Tappeto 3 (polysynth)</translation>
    </message>
    <message>
        <source>Tappeto 4 (coro)</source>
        <translation>Tappeto 4 (coro)</translation>
    </message>
    <message>
        <source>Tappeto 5 (archetto)</source>
        <translation>Tappeto 5 (archetto)</translation>
    </message>
    <message>
        <source>Tappeto 6 (metallico)</source>
        <translation>Tappeto 6 (metallico)</translation>
    </message>
    <message>
        <source>Tappeto 7 (alone)</source>
        <translation>Tappeto 7 (alone)</translation>
    </message>
    <message>
        <source>Tappeto 8 (sweep)</source>
        <translation>Tappeto 8 (sweep)</translation>
    </message>
    <message>
        <source>Effetto 1 (pioggia)</source>
        <translation>Effetto 1 (pioggia)</translation>
    </message>
    <message>
        <source>Effetto 2 (colonna sonora)</source>
        <translation>Effetto 2 (colonna sonora)</translation>
    </message>
    <message>
        <source>Effetto 3 (cristallo)</source>
        <translation>Effetto 3 (cristallo)</translation>
    </message>
    <message>
        <source>Effetto 4 (atmosfera)</source>
        <translation>Effetto 4 (atmosfera)</translation>
    </message>
    <message>
        <source>Effetto 5 (brillantezza)</source>
        <translation>Effetto 5 (brillantezza)</translation>
    </message>
    <message>
        <source>Effetto 6 (goblin)</source>
        <translation>Effetto 6 (goblin)</translation>
    </message>
    <message>
        <source>Effetto 7 (echi)</source>
        <translation>Effetto 7 (echi)</translation>
    </message>
    <message>
        <source>Effetto 8 (fantascienza)</source>
        <translation>Effetto 8 (fantascienza)</translation>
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
        <translation>Cornamusa</translation>
    </message>
    <message>
        <source>Violino popolare</source>
        <translation>Violino popolare</translation>
    </message>
    <message>
        <source>Shehnai</source>
        <translation>Shehnai</translation>
    </message>
    <message>
        <source>Campanellino</source>
        <translation>Campanellino</translation>
    </message>
    <message>
        <source>Agogô</source>
        <translation>Agogô</translation>
    </message>
    <message>
        <source>Steel drum</source>
        <translation>Steel drum</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Woodblock</translation>
    </message>
    <message>
        <source>Taiko</source>
        <translation>Taiko</translation>
    </message>
    <message>
        <source>Tom melodico</source>
        <translation>Tom melodico</translation>
    </message>
    <message>
        <source>Tamburo sintetico</source>
        <translation>Tamburo sintetico</translation>
    </message>
    <message>
        <source>Piatto al contrario</source>
        <translation>Piatto al contrario</translation>
    </message>
    <message>
        <source>Rumore di tasti di chitarra</source>
        <translation>Rumore di tasti di chitarra</translation>
    </message>
    <message>
        <source>Respiro</source>
        <translation>Respiro</translation>
    </message>
    <message>
        <source>Mare</source>
        <translation>Mare</translation>
    </message>
    <message>
        <source>Cinguettio</source>
        <translation>Cinguettio</translation>
    </message>
    <message>
        <source>Squillo di telefono</source>
        <translation>Squillo di telefono</translation>
    </message>
    <message>
        <source>Elicottero</source>
        <translation>Elicottero</translation>
    </message>
    <message>
        <source>Applausi</source>
        <translation>Applausi</translation>
    </message>
    <message>
        <source>Sparo</source>
        <translation>Sparo</translation>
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
    <name>ListChoiceDialog</name>
    <message>
        <source>Annulla</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MarkTextEntry</name>
    <message>
        <source>Sigla non valida: %1</source>
        <translation>Sigla non valida: %1</translation>
    </message>
    <message>
        <source>sigla d'accordo</source>
        <translation>sigla d'accordo</translation>
    </message>
    <message>
        <source>testo</source>
        <translation>testo</translation>
    </message>
</context>
<context>
    <name>MelodyReduction</name>
    <message>
        <source>la risoluzione del file (tick per semiminima) non è valida</source>
        <translation>la risoluzione del file (tick per semiminima) non è valida</translation>
    </message>
    <message>
        <source>la melodia del file MIDI richiede più di %1 eventi, più di quanti una partitura ne possa contenere</source>
        <translation>la melodia del file MIDI richiede più di %1 eventi, più di quanti una partitura ne possa contenere</translation>
    </message>
</context>
<context>
    <name>MetreAndKeyDialogs</name>
    <message>
        <source>Metro</source>
        <translation>Metro</translation>
    </message>
    <message>
        <source>&amp;Metro:</source>
        <translation>&amp;Metro:</translation>
    </message>
    <message>
        <source>&amp;Battuta in levare:</source>
        <translation>&amp;Battuta in levare:</translation>
    </message>
    <message>
        <source>Tonalità</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>&amp;Tonalità:</source>
        <translation>&amp;Tonalità:</translation>
    </message>
</context>
<context>
    <name>MetreAndKeyEdits</name>
    <message>
        <source>La battuta in levare deve essere più corta di una battuta.</source>
        <translation>La battuta in levare deve essere più corta di una battuta.</translation>
    </message>
    <message>
        <source>La tonalità va da 7 bemolli a 7 diesis.</source>
        <translation>La tonalità va da 7 bemolli a 7 diesis.</translation>
    </message>
    <message>
        <source>%1 (%2 puntata)</source>
        <translation>%1 (%2 puntata)</translation>
    </message>
    <message>
        <source>Nessuno</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Nessuna</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Do bemolle maggiore / La bemolle minore</source>
        <translation>Do bemolle maggiore / La bemolle minore</translation>
    </message>
    <message>
        <source>Sol bemolle maggiore / Mi bemolle minore</source>
        <translation>Sol bemolle maggiore / Mi bemolle minore</translation>
    </message>
    <message>
        <source>Re bemolle maggiore / Si bemolle minore</source>
        <translation>Re bemolle maggiore / Si bemolle minore</translation>
    </message>
    <message>
        <source>La bemolle maggiore / Fa minore</source>
        <translation>La bemolle maggiore / Fa minore</translation>
    </message>
    <message>
        <source>Mi bemolle maggiore / Do minore</source>
        <translation>Mi bemolle maggiore / Do minore</translation>
    </message>
    <message>
        <source>Si bemolle maggiore / Sol minore</source>
        <translation>Si bemolle maggiore / Sol minore</translation>
    </message>
    <message>
        <source>Fa maggiore / Re minore</source>
        <translation>Fa maggiore / Re minore</translation>
    </message>
    <message>
        <source>Do maggiore / La minore</source>
        <translation>Do maggiore / La minore</translation>
    </message>
    <message>
        <source>Sol maggiore / Mi minore</source>
        <translation>Sol maggiore / Mi minore</translation>
    </message>
    <message>
        <source>Re maggiore / Si minore</source>
        <translation>Re maggiore / Si minore</translation>
    </message>
    <message>
        <source>La maggiore / Fa diesis minore</source>
        <translation>La maggiore / Fa diesis minore</translation>
    </message>
    <message>
        <source>Mi maggiore / Do diesis minore</source>
        <translation>Mi maggiore / Do diesis minore</translation>
    </message>
    <message>
        <source>Si maggiore / Sol diesis minore</source>
        <translation>Si maggiore / Sol diesis minore</translation>
    </message>
    <message>
        <source>Fa diesis maggiore / Re diesis minore</source>
        <translation>Fa diesis maggiore / Re diesis minore</translation>
    </message>
    <message>
        <source>Do diesis maggiore / La diesis minore</source>
        <translation>Do diesis maggiore / La diesis minore</translation>
    </message>
    <message>
        <source>%1 (1 bemolle)</source>
        <translation>%1 (1 bemolle)</translation>
    </message>
    <message>
        <source>%1 (%2 bemolli)</source>
        <translation>%1 (%2 bemolli)</translation>
    </message>
    <message>
        <source>%1 (1 diesis)</source>
        <translation>%1 (1 diesis)</translation>
    </message>
    <message>
        <source>%1 (%2 diesis)</source>
        <translation>%1 (%2 diesis)</translation>
    </message>
</context>
<context>
    <name>MidiFileCheck</name>
    <message>
        <source>un tempo delta non valido</source>
        <translation>un tempo delta non valido</translation>
    </message>
    <message>
        <source>un tempo delta enorme (evento al tick %1)</source>
        <translation>un tempo delta enorme (evento al tick %1)</translation>
    </message>
    <message>
        <source>un dato senza byte di stato</source>
        <translation>un dato senza byte di stato</translation>
    </message>
    <message>
        <source>un messaggio con un dato non valido</source>
        <translation>un messaggio con un dato non valido</translation>
    </message>
    <message>
        <source>il file è troppo grande per una melodia (%1 byte, al massimo %2)</source>
        <translation>il file è troppo grande per una melodia (%1 byte, al massimo %2)</translation>
    </message>
    <message>
        <source>non è un file MIDI (manca l'intestazione "MThd")</source>
        <translation>non è un file MIDI (manca l'intestazione "MThd")</translation>
    </message>
    <message>
        <source>il file è troncato nell'intestazione</source>
        <translation>il file è troncato nell'intestazione</translation>
    </message>
    <message>
        <source>lunghezza dell'intestazione errata (%1 invece di 6)</source>
        <translation>lunghezza dell'intestazione errata (%1 invece di 6)</translation>
    </message>
    <message>
        <source>il formato 2 (tracce indipendenti) non è supportato</source>
        <translation>il formato 2 (tracce indipendenti) non è supportato</translation>
    </message>
    <message>
        <source>formato %1 sconosciuto</source>
        <translation>formato %1 sconosciuto</translation>
    </message>
    <message>
        <source>il file non dichiara nessuna traccia</source>
        <translation>il file non dichiara nessuna traccia</translation>
    </message>
    <message>
        <source>il tempo in fotogrammi SMPTE non è supportato, solo in tick per semiminima</source>
        <translation>il tempo in fotogrammi SMPTE non è supportato, solo in tick per semiminima</translation>
    </message>
    <message>
        <source>la risoluzione (tick per semiminima) è zero</source>
        <translation>la risoluzione (tick per semiminima) è zero</translation>
    </message>
    <message>
        <source>la traccia %1 contiene %2</source>
        <translation>la traccia %1 contiene %2</translation>
    </message>
    <message>
        <source>il file è troncato: dichiara %1 tracce e non ne contiene nessuna intera</source>
        <translation>il file è troncato: dichiara %1 tracce e non ne contiene nessuna intera</translation>
    </message>
</context>
<context>
    <name>MidiImport</name>
    <message>
        <source>il file MIDI non può essere letto</source>
        <translation>il file MIDI non può essere letto</translation>
    </message>
    <message>
        <source>il file MIDI è troncato prima della sua prima nota</source>
        <translation>il file MIDI è troncato prima della sua prima nota</translation>
    </message>
    <message>
        <source>il file MIDI contiene solo note di percussione (canale 10)</source>
        <translation>il file MIDI contiene solo note di percussione (canale 10)</translation>
    </message>
    <message>
        <source>il file MIDI non contiene note</source>
        <translation>il file MIDI non contiene note</translation>
    </message>
    <message>
        <source>la traccia %1 non contiene note da importare (tracce con note: %2)</source>
        <translation>la traccia %1 non contiene note da importare (tracce con note: %2)</translation>
    </message>
</context>
<context>
    <name>MidiInOpenHelp</name>
    <message>
        <source>questo computer non ha il sequencer ALSA: carica il modulo del kernel snd-seq (modprobe snd-seq), o usa una porta JACK con --midi-in jack:NOME</source>
        <translation>questo computer non ha il sequencer ALSA: carica il modulo del kernel snd-seq (modprobe snd-seq), o usa una porta JACK con --midi-in jack:NOME</translation>
    </message>
    <message>
        <source>quella porta ALSA non esiste: controlla che la tastiera sia collegata, elenca le porte in "Modifica ▸ Ingresso MIDI..." e scegline una, o usa --midi-in alsa:N o alsa:NOME</source>
        <translation>quella porta ALSA non esiste: controlla che la tastiera sia collegata, elenca le porte in "Modifica ▸ Ingresso MIDI..." e scegline una, o usa --midi-in alsa:N o alsa:NOME</translation>
    </message>
    <message>
        <source>la porta ALSA ha rifiutato la connessione: controlla che il programma o il dispositivo dietro di essa sia in funzione, o scegli un'altra porta con --midi-in</source>
        <translation>la porta ALSA ha rifiutato la connessione: controlla che il programma o il dispositivo dietro di essa sia in funzione, o scegli un'altra porta con --midi-in</translation>
    </message>
    <message>
        <source>nessun server JACK è in funzione: avvialo (jackd, o tramite il supporto JACK di PipeWire), o scegli una porta ALSA con --midi-in alsa:N o alsa:NOME</source>
        <translation>nessun server JACK è in funzione: avvialo (jackd, o tramite il supporto JACK di PipeWire), o scegli una porta ALSA con --midi-in alsa:N o alsa:NOME</translation>
    </message>
    <message>
        <source>quella porta JACK non esiste: controlla che il programma o il dispositivo dietro di essa sia in funzione, elenca le porte in "Modifica ▸ Ingresso MIDI..." e scegline una, o usa --midi-in jack:NOME</source>
        <translation>quella porta JACK non esiste: controlla che il programma o il dispositivo dietro di essa sia in funzione, elenca le porte in "Modifica ▸ Ingresso MIDI..." e scegline una, o usa --midi-in jack:NOME</translation>
    </message>
    <message>
        <source>il server JACK ha rifiutato la connessione: collega tu la porta a "Pentara:ingresso", o scegli un'altra porta con --midi-in</source>
        <translation>il server JACK ha rifiutato la connessione: collega tu la porta a "Pentara:ingresso", o scegli un'altra porta con --midi-in</translation>
    </message>
    <message>
        <source>scegli un altro ingresso con --midi-in none, alsa:N, alsa:NOME o jack:NOME</source>
        <translation>scegli un altro ingresso con --midi-in none, alsa:N, alsa:NOME o jack:NOME</translation>
    </message>
    <message>
        <source>nessun motivo indicato</source>
        <translation>nessun motivo indicato</translation>
    </message>
    <message>
        <source>Motivo: %1.
Cosa fare: %2.</source>
        <translation>Motivo: %1.
Cosa fare: %2.</translation>
    </message>
</context>
<context>
    <name>MidiInPortMenu</name>
    <message>
        <source>Nessuno</source>
        <translation>Nessuno</translation>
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
        <translation>Porte del sequencer ALSA da cui può suonare una tastiera (--midi-in alsa:N o alsa:NOME):</translation>
    </message>
    <message>
        <source>  none: %1</source>
        <translation>  nessuna: %1</translation>
    </message>
    <message>
        <source>  none</source>
        <translation>  nessuna</translation>
    </message>
    <message>
        <source>JACK MIDI ports a keyboard can play from (--midi-in jack:NAME):</source>
        <translation>Porte MIDI JACK da cui può suonare una tastiera (--midi-in jack:NOME):</translation>
    </message>
    <message>
        <source>Other programs can connect to "Pentara:ingresso" on either.</source>
        <translation>Altri programmi possono collegarsi a "Pentara:ingresso" su entrambi.</translation>
    </message>
</context>
<context>
    <name>MidiInput</name>
    <message>
        <source>nessun sequencer ALSA: %1</source>
        <translation>nessun sequencer ALSA: %1</translation>
    </message>
    <message>
        <source>nessun server JACK: %1</source>
        <translation>nessun server JACK: %1</translation>
    </message>
    <message>
        <source>impossibile elencare le porte: %1</source>
        <translation>impossibile elencare le porte: %1</translation>
    </message>
    <message>
        <source>non ci sono porte %1 che inviano MIDI</source>
        <translation>non ci sono porte %1 che inviano MIDI</translation>
    </message>
    <message>
        <source>le porte %1 che inviano MIDI sono %2</source>
        <translation>le porte %1 che inviano MIDI sono %2</translation>
    </message>
    <message>
        <source>impossibile aprire la porta "%1": %2</source>
        <translation>impossibile aprire la porta "%1": %2</translation>
    </message>
    <message>
        <source>nessuna porta ALSA %1; %2</source>
        <translation>nessuna porta ALSA %1; %2</translation>
    </message>
    <message>
        <source>nessuna porta ALSA di nome "%1"; %2</source>
        <translation>nessuna porta ALSA di nome "%1"; %2</translation>
    </message>
    <message>
        <source>impossibile collegare la porta ALSA %1 "%2": %3</source>
        <translation>impossibile collegare la porta ALSA %1 "%2": %3</translation>
    </message>
    <message>
        <source>nessuna porta JACK di nome "%1"; %2</source>
        <translation>nessuna porta JACK di nome "%1"; %2</translation>
    </message>
    <message>
        <source>impossibile collegare la porta JACK "%1": %2</source>
        <translation>impossibile collegare la porta JACK "%1": %2</translation>
    </message>
</context>
<context>
    <name>MidiInputMenu</name>
    <message>
        <source>Nessuna tastiera MIDI trovata: collegala e riapri questa finestra, oppure collega un programma a "Pentara:ingresso".</source>
        <translation>Nessuna tastiera MIDI trovata: collegala e riapri questa finestra, oppure collega un programma a "Pentara:ingresso".</translation>
    </message>
    <message>
        <source>Porta da cui suonare le note:</source>
        <translation>Porta da cui suonare le note:</translation>
    </message>
    <message>
        <source>ALSA non disponibile: %1</source>
        <translation>ALSA non disponibile: %1</translation>
    </message>
    <message>
        <source>JACK non disponibile: %1</source>
        <translation>JACK non disponibile: %1</translation>
    </message>
    <message>
        <source>%1 (non collegata)</source>
        <translation>%1 (non collegata)</translation>
    </message>
    <message>
        <source>Ingresso MIDI</source>
        <translation>Ingresso MIDI</translation>
    </message>
    <message>
        <source>Ingresso MIDI...</source>
        <translation>Ingresso MIDI...</translation>
    </message>
</context>
<context>
    <name>MidiKeyboardController</name>
    <message>
        <source>Ingresso MIDI non disponibile: nessun sequencer ALSA e nessun server JACK.</source>
        <translation>Ingresso MIDI non disponibile: nessun sequencer ALSA e nessun server JACK.</translation>
    </message>
    <message>
        <source>Ingresso MIDI: %1</source>
        <translation>Ingresso MIDI: %1</translation>
    </message>
    <message>
        <source>Ingresso MIDI: porta non trovata; altri programmi possono collegarsi a "Pentara:ingresso".</source>
        <translation>Ingresso MIDI: porta non trovata; altri programmi possono collegarsi a "Pentara:ingresso".</translation>
    </message>
    <message>
        <source>Ingresso MIDI: altri programmi possono collegarsi a "Pentara:ingresso".</source>
        <translation>Ingresso MIDI: altri programmi possono collegarsi a "Pentara:ingresso".</translation>
    </message>
    <message>
        <source>Ingresso MIDI: "%1" non è più collegata; verrà ricollegata appena torna.</source>
        <translation>Ingresso MIDI: "%1" non è più collegata; verrà ricollegata appena torna.</translation>
    </message>
</context>
<context>
    <name>MidiOpenHelp</name>
    <message>
        <source>the soundfont is missing or unreadable: install the package timgm6mb-soundfont, or give a SoundFont 2 file with --soundfont FILE</source>
        <translation>il soundfont manca o non è leggibile: installa il pacchetto timgm6mb-soundfont, o indica un file SoundFont 2 con --soundfont FILE</translation>
    </message>
    <message>
        <source>no sound server is running: start PulseAudio or PipeWire, or choose an ALSA port with --midi-out</source>
        <translation>nessun server audio è in funzione: avvia PulseAudio o PipeWire, o scegli una porta ALSA con --midi-out</translation>
    </message>
    <message>
        <source>this machine has no ALSA sequencer: load the snd-seq kernel module (modprobe snd-seq), or use the built-in synthesizer with --midi-out synth</source>
        <translation>questo computer non ha il sequencer ALSA: carica il modulo del kernel snd-seq (modprobe snd-seq), o usa il sintetizzatore interno con --midi-out synth</translation>
    </message>
    <message>
        <source>that ALSA port does not exist: list the ports with --list-midi-ports and choose one with --midi-out alsa:N or alsa:NAME</source>
        <translation>quella porta ALSA non esiste: elenca le porte con --list-midi-ports e scegline una con --midi-out alsa:N o alsa:NOME</translation>
    </message>
    <message>
        <source>the ALSA port refused the connection: check that the program or device behind it is running, or choose another port with --midi-out</source>
        <translation>la porta ALSA ha rifiutato la connessione: controlla che il programma o il dispositivo dietro di essa sia in funzione, o scegli un'altra porta con --midi-out</translation>
    </message>
    <message>
        <source>the MIDI log cannot be written: choose a file in a folder you may write to with --midi-out log:FILE</source>
        <translation>il registro MIDI non può essere scritto: scegli un file in una cartella in cui puoi scrivere con --midi-out log:FILE</translation>
    </message>
    <message>
        <source>choose another output with --midi-out synth, alsa:N, alsa:NAME or log:FILE</source>
        <translation>scegli un'altra uscita con --midi-out synth, alsa:N, alsa:NOME o log:FILE</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nessun motivo indicato</translation>
    </message>
    <message>
        <source>Reason: %1.
What to do: %2.</source>
        <translation>Motivo: %1.
Cosa fare: %2.</translation>
    </message>
</context>
<context>
    <name>MidiOutputMenu</name>
    <message>
        <source>Nessuna</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>ALSA: %1</source>
        <translation>ALSA: %1</translation>
    </message>
    <message>
        <source>%1 (non trovata)</source>
        <translation>%1 (non trovata)</translation>
    </message>
    <message>
        <source>Uscita MIDI</source>
        <translation>Uscita MIDI</translation>
    </message>
    <message>
        <source>La riproduzione va a questa uscita quando il sintetizzatore non è disponibile.</source>
        <translation>La riproduzione va a questa uscita quando il sintetizzatore non è disponibile.</translation>
    </message>
    <message>
        <source>ALSA non disponibile: %1</source>
        <translation>ALSA non disponibile: %1</translation>
    </message>
    <message>
        <source>Uscita MIDI...</source>
        <translation>Uscita MIDI...</translation>
    </message>
</context>
<context>
    <name>MidiPort</name>
    <message>
        <source>L'uscita MIDI non riceve più i messaggi (%1): le note che seguono potrebbero andare perse.</source>
        <translation>L'uscita MIDI non riceve più i messaggi (%1): le note che seguono potrebbero andare perse.</translation>
    </message>
</context>
<context>
    <name>MidiStepEntry</name>
    <message>
        <source>Le note fuori dall'estensione Fa3–Mi6 vengono spostate di ottava.</source>
        <translation>Le note fuori dall'estensione Fa3–Mi6 vengono spostate di ottava.</translation>
    </message>
</context>
<context>
    <name>MusicXmlArchive</name>
    <message>
        <source>l'archivio MusicXML è danneggiato (%1: %2)</source>
        <translation>l'archivio MusicXML è danneggiato (%1: %2)</translation>
    </message>
    <message>
        <source>intestazione mancante</source>
        <translation>intestazione mancante</translation>
    </message>
    <message>
        <source>dati troncati</source>
        <translation>dati troncati</translation>
    </message>
    <message>
        <source>il file MusicXML nell'archivio è troppo grande (%1 byte, al massimo %2)</source>
        <translation>il file MusicXML nell'archivio è troppo grande (%1 byte, al massimo %2)</translation>
    </message>
    <message>
        <source>compressione %1 non supportata</source>
        <translation>compressione %1 non supportata</translation>
    </message>
    <message>
        <source>zlib non disponibile</source>
        <translation>zlib non disponibile</translation>
    </message>
    <message>
        <source>dati compressi non validi</source>
        <translation>dati compressi non validi</translation>
    </message>
    <message>
        <source>l'archivio MusicXML (.mxl) è danneggiato o vuoto</source>
        <translation>l'archivio MusicXML (.mxl) è danneggiato o vuoto</translation>
    </message>
    <message>
        <source>l'archivio .mxl non contiene una partitura MusicXML</source>
        <translation>l'archivio .mxl non contiene una partitura MusicXML</translation>
    </message>
</context>
<context>
    <name>MusicXmlImport</name>
    <message>
        <source>il file MusicXML non contiene note</source>
        <translation>il file MusicXML non contiene note</translation>
    </message>
    <message>
        <source>la melodia del file MusicXML richiede più di %1 eventi, più di quanti una partitura ne possa contenere</source>
        <translation>la melodia del file MusicXML richiede più di %1 eventi, più di quanti una partitura ne possa contenere</translation>
    </message>
</context>
<context>
    <name>MusicXmlReader</name>
    <message>
        <source>il file dichiara entità esterne, che non vengono lette</source>
        <translation>il file dichiara entità esterne, che non vengono lette</translation>
    </message>
    <message>
        <source>non è un file MusicXML (l'elemento principale è &lt;%1&gt;)</source>
        <translation>non è un file MusicXML (l'elemento principale è &lt;%1&gt;)</translation>
    </message>
    <message>
        <source>non è un file MusicXML (non contiene un elemento &lt;score-partwise&gt; o &lt;score-timewise&gt;)</source>
        <translation>non è un file MusicXML (non contiene un elemento &lt;score-partwise&gt; o &lt;score-timewise&gt;)</translation>
    </message>
    <message>
        <source>il file MusicXML contiene durate troppo grandi o troppo fini</source>
        <translation>il file MusicXML contiene durate troppo grandi o troppo fini</translation>
    </message>
    <message>
        <source>il file MusicXML non contiene nessuna parte</source>
        <translation>il file MusicXML non contiene nessuna parte</translation>
    </message>
    <message>
        <source>il file MusicXML non è leggibile alla riga %1: %2</source>
        <translation>il file MusicXML non è leggibile alla riga %1: %2</translation>
    </message>
    <message>
        <source>il file MusicXML dichiara una suddivisione non valida (&lt;divisions&gt;) alla riga %1</source>
        <translation>il file MusicXML dichiara una suddivisione non valida (&lt;divisions&gt;) alla riga %1</translation>
    </message>
    <message>
        <source>il file MusicXML è troppo grande (%1 byte, al massimo %2)</source>
        <translation>il file MusicXML è troppo grande (%1 byte, al massimo %2)</translation>
    </message>
</context>
<context>
    <name>NoteMarksMenu</name>
    <message>
        <source>Legato</source>
        <translation>Legato</translation>
    </message>
    <message>
        <source>Articolazione</source>
        <translation>Articolazione</translation>
    </message>
    <message>
        <source>Staccato</source>
        <translation>Staccato</translation>
    </message>
    <message>
        <source>Accento</source>
        <translation>Accento</translation>
    </message>
    <message>
        <source>Tenuto</source>
        <translation>Tenuto</translation>
    </message>
    <message>
        <source>Corona</source>
        <translation>Corona</translation>
    </message>
    <message>
        <source>Dinamica</source>
        <translation>Dinamica</translation>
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
        <translation>Acciaccatura</translation>
    </message>
    <message>
        <source>Sigla d'accordo...</source>
        <translation>Sigla d'accordo...</translation>
    </message>
    <message>
        <source>Testo...</source>
        <translation>Testo...</translation>
    </message>
    <message>
        <source>Acciaccatura: la nota seguente</source>
        <translation>Acciaccatura: la nota seguente</translation>
    </message>
</context>
<context>
    <name>NoteTextEditor</name>
    <message>
        <source>Sigla d'accordo, nota %1:</source>
        <translation>Sigla d'accordo, nota %1:</translation>
    </message>
    <message>
        <source>Testo, nota %1:</source>
        <translation>Testo, nota %1:</translation>
    </message>
</context>
<context>
    <name>PagePdf</name>
    <message>
        <source>il documento PDF non può essere creato</source>
        <translation>il documento PDF non può essere creato</translation>
    </message>
</context>
<context>
    <name>PassageMenu</name>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Copia</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Taglia</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Incolla</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Seleziona tutto</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Partitura</source>
        <translation>Partitura</translation>
    </message>
    <message>
        <source>Trasponi...</source>
        <translation>Trasponi...</translation>
    </message>
    <message>
        <source>Inserimento</source>
        <translation>Inserimento</translation>
    </message>
</context>
<context>
    <name>PassageText</name>
    <message>
        <source>Gli appunti non contengono note</source>
        <translation>Gli appunti non contengono note</translation>
    </message>
</context>
<context>
    <name>PlaybackMenu</name>
    <message>
        <source>Riproduzione</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Conteggio iniziale</source>
        <translation>Conteggio iniziale</translation>
    </message>
    <message>
        <source>Ripeti selezione</source>
        <translation>Ripeti selezione</translation>
    </message>
    <message>
        <source>Velocità</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Velocità:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Velocità di riproduzione</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Velocità (%)</source>
        <translation>Velocità (%)</translation>
    </message>
    <message>
        <source>Accompagnamento</source>
        <translation>Accompagnamento</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Partitura</source>
        <translation>Partitura</translation>
    </message>
    <message>
        <source>Proprietà della partitura</source>
        <translation>Proprietà della partitura</translation>
    </message>
    <message>
        <source>&amp;Titolo:</source>
        <translation>&amp;Titolo:</translation>
    </message>
    <message>
        <source>&amp;Compositore:</source>
        <translation>&amp;Compositore:</translation>
    </message>
    <message>
        <source>T&amp;empo (semiminime al minuto):</source>
        <translation>T&amp;empo (semiminime al minuto):</translation>
    </message>
    <message>
        <source>&amp;Strumento (programma General MIDI):</source>
        <translation>&amp;Strumento (programma General MIDI):</translation>
    </message>
    <message>
        <source>&amp;Dinamica:</source>
        <translation>&amp;Dinamica:</translation>
    </message>
    <message>
        <source>Proprietà...</source>
        <translation>Proprietà...</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra l'aiuto sulle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra l'aiuto con le opzioni specifiche di Qt.</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Trasponi</source>
        <translation>Trasponi</translation>
    </message>
    <message>
        <source>Intervallo:</source>
        <translation>Intervallo:</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Giù</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Direzione:</source>
        <translation>Direzione:</translation>
    </message>
    <message>
        <source>La selezione</source>
        <translation>La selezione</translation>
    </message>
    <message>
        <source>Tutta la partitura</source>
        <translation>Tutta la partitura</translation>
    </message>
    <message>
        <source>Trasponi:</source>
        <translation>Trasponi:</translation>
    </message>
    <message>
        <source>cambia anche la tonalità</source>
        <translation>cambia anche la tonalità</translation>
    </message>
    <message>
        <source>Scegli il brano</source>
        <translation>Scegli il brano</translation>
    </message>
    <message numerus="yes">
        <source>Il file contiene %n brani. Quale aprire?</source>
        <translation>
            <numerusform>Il file contiene %n brano. Quale aprire?</numerusform>
            <numerusform>Il file contiene %n brani. Quale aprire?</numerusform>
        </translation>
    </message>
    <message>
        <source>Brani del file</source>
        <translation>Brani del file</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>File non trovato: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>Immagine non leggibile: %1 (%2)</source>
        <translation>Immagine non leggibile: %1 (%2)</translation>
    </message>
    <message>
        <source> (no)</source>
        <translation> (no)</translation>
    </message>
    <message>
        <source> (Annulla)</source>
        <translation> (Annulla)</translation>
    </message>
    <message>
        <source>&amp;Salva</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Non salvare</source>
        <translation>&amp;Non salvare</translation>
    </message>
    <message>
        <source>&amp;Annulla</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Nessuna stampante installata</source>
        <translation>Nessuna stampante installata</translation>
    </message>
</context>
<context>
    <name>RecoveryFiles</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>cannot lock %1</source>
        <translation>impossibile bloccare %1</translation>
    </message>
</context>
<context>
    <name>RepeatMenu</name>
    <message>
        <source>Partitura</source>
        <translation>Partitura</translation>
    </message>
    <message>
        <source>Ripetizione</source>
        <translation>Ripetizione</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Prima volta</source>
        <translation>Prima volta</translation>
    </message>
    <message>
        <source>Seconda volta</source>
        <translation>Seconda volta</translation>
    </message>
</context>
<context>
    <name>RhythmEntry</name>
    <message>
        <source>inserimento pausa</source>
        <translation>inserimento pausa</translation>
    </message>
    <message>
        <source>inserimento nota</source>
        <translation>inserimento nota</translation>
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
<context>
    <name>ScoreDocument</name>
    <message>
        <source>Partitura completa: una partitura contiene al massimo %1 eventi.</source>
        <translation>Partitura completa: una partitura contiene al massimo %1 eventi.</translation>
    </message>
    <message>
        <source>proprietà</source>
        <translation>proprietà</translation>
    </message>
</context>
<context>
    <name>ScoreEditCommand</name>
    <message>
        <source>inserimento pausa</source>
        <translation>inserimento pausa</translation>
    </message>
    <message>
        <source>inserimento nota</source>
        <translation>inserimento nota</translation>
    </message>
    <message>
        <source>cancellazione</source>
        <translation>cancellazione</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>una FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>è %1, non un file normale</translation>
    </message>
    <message>
        <source>%1 bytes, more than %2</source>
        <translation>%1 byte, più di %2</translation>
    </message>
    <message>
        <source>more than %1 bytes</source>
        <translation>più di %1 byte</translation>
    </message>
    <message>
        <source>UTF-16 text or NUL bytes</source>
        <translation>testo UTF-16 o byte nulli</translation>
    </message>
</context>
<context>
    <name>ScoreMenu</name>
    <message>
        <source>Partitura</source>
        <translation>Partitura</translation>
    </message>
    <message>
        <source>Metro...</source>
        <translation>Metro...</translation>
    </message>
    <message>
        <source>Tonalità...</source>
        <translation>Tonalità...</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Enarmonia</source>
        <translation>Enarmonia</translation>
    </message>
</context>
<context>
    <name>ShortcutSheet</name>
    <message>
        <source>Finestra</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Scorciatoie da tastiera</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Gruppo</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Comando</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Tasti</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Home</source>
        <comment>the Home key</comment>
        <translation>Home</translation>
    </message>
    <message>
        <source>Fine</source>
        <comment>the End key</comment>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Pag Su</source>
        <comment>the Page Up key</comment>
        <translation>Pag Su</translation>
    </message>
    <message>
        <source>Pag Giù</source>
        <comment>the Page Down key</comment>
        <translation>Pag Giù</translation>
    </message>
</context>
<context>
    <name>SpeedBox</name>
    <message>
        <source>Velocità:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Velocità di riproduzione</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Velocità di riproduzione (25-150 %)</source>
        <translation>Velocità di riproduzione (25-150 %)</translation>
    </message>
</context>
<context>
    <name>SynthFallback</name>
    <message>
        <source>%1; l'uscita MIDI «%2» non si apre: %3</source>
        <translation>%1; l'uscita MIDI «%2» non si apre: %3</translation>
    </message>
    <message>
        <source>%1; la riproduzione va a «%2»</source>
        <translation>%1; la riproduzione va a «%2»</translation>
    </message>
</context>
<context>
    <name>SynthStatus</name>
    <message>
        <source>Sintetizzatore non disponibile: %1</source>
        <translation>Sintetizzatore non disponibile: %1</translation>
    </message>
</context>
<context>
    <name>TypingShortcuts</name>
    <message>
        <source>Inserisci un diesis prima della selezione</source>
        <translation>Inserisci un diesis prima della selezione</translation>
    </message>
    <message>
        <source>Inserisci una nota prima della selezione</source>
        <translation>Inserisci una nota prima della selezione</translation>
    </message>
    <message>
        <source>Nota diesis per nome (Do, Re, Fa, Sol, La)</source>
        <translation>Nota diesis per nome (Do, Re, Fa, Sol, La)</translation>
    </message>
    <message>
        <source>Nota per nome (Do ... Si, la più vicina)</source>
        <translation>Nota per nome (Do ... Si, la più vicina)</translation>
    </message>
    <message>
        <source>Valore della nota (semicroma ... semibreve)</source>
        <translation>Valore della nota (semicroma ... semibreve)</translation>
    </message>
    <message>
        <source>Valore della pausa (semicroma ... semibreve)</source>
        <translation>Valore della pausa (semicroma ... semibreve)</translation>
    </message>
    <message>
        <source>Inserisci Pausa</source>
        <translation>Inserisci Pausa</translation>
    </message>
    <message>
        <source>Cancella nota</source>
        <translation>Cancella nota</translation>
    </message>
    <message>
        <source>Cancella la nota selezionata</source>
        <translation>Cancella la nota selezionata</translation>
    </message>
    <message>
        <source>Togli la selezione</source>
        <translation>Togli la selezione</translation>
    </message>
    <message>
        <source>Seleziona la nota precedente</source>
        <translation>Seleziona la nota precedente</translation>
    </message>
    <message>
        <source>Seleziona la nota seguente</source>
        <translation>Seleziona la nota seguente</translation>
    </message>
    <message>
        <source>Seleziona la prima nota</source>
        <translation>Seleziona la prima nota</translation>
    </message>
    <message>
        <source>Seleziona l'ultima nota</source>
        <translation>Seleziona l'ultima nota</translation>
    </message>
    <message>
        <source>Un semitono più su</source>
        <translation>Un semitono più su</translation>
    </message>
    <message>
        <source>Un semitono più giù</source>
        <translation>Un semitono più giù</translation>
    </message>
    <message>
        <source>Ascolta / Stop</source>
        <translation>Ascolta / Stop</translation>
    </message>
    <message>
        <source>Seleziona tutta la partitura</source>
        <translation>Seleziona tutta la partitura</translation>
    </message>
    <message>
        <source>Estendi la selezione a sinistra (anche Shift+clic)</source>
        <translation>Estendi la selezione a sinistra (anche Shift+clic)</translation>
    </message>
    <message>
        <source>Estendi la selezione a destra (anche Shift+clic)</source>
        <translation>Estendi la selezione a destra (anche Shift+clic)</translation>
    </message>
    <message>
        <source>Copia la selezione</source>
        <translation>Copia la selezione</translation>
    </message>
    <message>
        <source>Taglia la selezione</source>
        <translation>Taglia la selezione</translation>
    </message>
    <message>
        <source>Incolla prima della selezione (o alla fine)</source>
        <translation>Incolla prima della selezione (o alla fine)</translation>
    </message>
    <message>
        <source>Modo inserimento: le note vanno prima della selezione</source>
        <translation>Modo inserimento: le note vanno prima della selezione</translation>
    </message>
    <message>
        <source>Un'ottava più su</source>
        <translation>Un'ottava più su</translation>
    </message>
    <message>
        <source>Un'ottava più giù</source>
        <translation>Un'ottava più giù</translation>
    </message>
    <message>
        <source>Punto (la nota selezionata o le prossime)</source>
        <translation>Punto (la nota selezionata o le prossime)</translation>
    </message>
    <message>
        <source>Legatura alla nota seguente</source>
        <translation>Legatura alla nota seguente</translation>
    </message>
    <message>
        <source>Terzina (la nota selezionata o le prossime)</source>
        <translation>Terzina (la nota selezionata o le prossime)</translation>
    </message>
    <message>
        <source>Inserimento</source>
        <translation>Inserimento</translation>
    </message>
    <message>
        <source>Valori</source>
        <translation>Valori</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Ascolto</source>
        <translation>Ascolto</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Nuovo</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Salva con nome...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Esci</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ripeti</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Enarmonia</source>
        <translation>Enarmonia</translation>
    </message>
</context>
<context>
    <name>ZoomedLayout</name>
    <message>
        <source>Pagina intera</source>
        <translation>Pagina intera</translation>
    </message>
    <message>
        <source>Visualizza</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Ingrandisci</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Riduci</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Dimensione reale</source>
        <translation>Dimensione reale</translation>
    </message>
    <message>
        <source>Adatta alla finestra</source>
        <translation>Adatta alla finestra</translation>
    </message>
</context>
</TS>