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
        <source>È stata trovata una partitura non salvata del %1</source>
        <translation>È stata trovata una partitura non salvata del %1</translation>
    </message>
    <message>
        <source>Impossibile leggere il file di recupero "%1": %2</source>
        <translation>Impossibile leggere il file di recupero "%1": %2</translation>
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
        <source>Lists the ALSA MIDI output ports and exits.</source>
        <translation>Elenca le porte MIDI ALSA di uscita ed esce.</translation>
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
        <source>Music File (*.tvm)|*.tvm|File MIDI (*.mid *.midi)|*.mid;*.midi|MusicXML (*.musicxml *.xml *.mxl)|*.musicxml;*.xml;*.mxl</source>
        <translation>File musicale (*.tvm)|*.tvm|File MIDI (*.mid *.midi)|*.mid;*.midi|MusicXML (*.musicxml *.xml *.mxl)|*.musicxml;*.xml;*.mxl</translation>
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
</context>
<context>
    <name>HeadlessCommands</name>
    <message>
        <source>1 note was</source>
        <translation>1 nota è stata</translation>
    </message>
    <message>
        <source>%1 notes were</source>
        <translation>%1 note sono state</translation>
    </message>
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
        <source>"%1": %2 shortened to the longest value that fits, with rests after.</source>
        <translation>"%1": %2 accorciate al valore più lungo che rientra, con pause dopo.</translation>
    </message>
    <message>
        <source>"%1": %2 moved by octaves into F3..E6.</source>
        <translation>"%1": %2 spostate di ottava in Fa3..Mi6.</translation>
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
    <name>MidiPort</name>
    <message>
        <source>L'uscita MIDI non riceve più i messaggi (%1): le note che seguono potrebbero andare perse.</source>
        <translation>L'uscita MIDI non riceve più i messaggi (%1): le note che seguono potrebbero andare perse.</translation>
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
</context>
</TS>