// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/ImportReport.h"

#include <QCoreApplication>
#include <algorithm>

#include "interchange/MelodyTrackChoice.h"

namespace pentara {

namespace {

// "1 nota è stata …" / "N note sono state …"; `many` holds %1 for the count.
// Both are marked with QT_TRANSLATE_NOOP in the context "ImportReport".
void Count(QStringList& lines, int count, const char* one, const char* many) {
  // The singular text holds no placeholder, so it takes no argument. A count of zero or less adds
  // no line at all, which lets callers pass every counter unconditionally.
  if (count == 1) lines << QCoreApplication::translate("ImportReport", one);
  // The lookup context here has to match the one in the callers' QT_TRANSLATE_NOOP marks, or the
  // text stays in its source language.
  if (count > 1) lines << QCoreApplication::translate("ImportReport", many).arg(count);
}

// Builds the phrase that fills %3 in the notice's first line. Each optional part is formatted on
// its own and then appended, so a percent sign in a track name is never taken for a placeholder of
// a later part.
QString ItalianSource(const ImportReport& r) {
  // A MusicXML source is described by its part alone; the track, channel and program fields are
  // not read for it.
  if (r.format == ImportReport::Format::MusicXml)
    return r.partName.isEmpty() ? QCoreApplication::translate("ImportReport", "la prima parte")
                                : QCoreApplication::translate("ImportReport", "la prima parte, \"%1\"").arg(r.partName);
  QString text = QCoreApplication::translate("ImportReport", "la traccia %1").arg(r.track);
  if (!r.trackName.isEmpty()) text += QStringLiteral(" \"%1\"").arg(r.trackName);
  // The report's channel is 0-based and users count from 1: channel 9 is shown as 10.
  text += QCoreApplication::translate("ImportReport", ", canale %1").arg(r.channel + 1);
  // Program 0 is a valid General MIDI program, so the test is for -1, meaning none, and not for
  // zero.
  if (r.program >= 0) text += QStringLiteral(", %1").arg(GeneralMidiProgramName(r.program));
  return text;
}

// The counterpart of ItalianSource for the summary, looked up in the context "ImportSummary". Both
// must treat the same fields as optional for the notice and the summary to name the same source.
// Track 2 named "Lead" on channel 0 without a program gives: track 2 "Lead", channel 1.
QString EnglishSource(const ImportReport& r) {
  if (r.format == ImportReport::Format::MusicXml)
    return r.partName.isEmpty()
               ? QCoreApplication::translate("ImportSummary", "the first part")
               : QCoreApplication::translate("ImportSummary", "the first part, \"%1\"").arg(r.partName);
  QString text = QCoreApplication::translate("ImportSummary", "track %1").arg(r.track);
  if (!r.trackName.isEmpty()) text += QStringLiteral(" \"%1\"").arg(r.trackName);
  text += QCoreApplication::translate("ImportSummary", ", channel %1").arg(r.channel + 1);
  if (r.program >= 0) text += QStringLiteral(", %1").arg(GeneralMidiProgramName(r.program));
  return text;
}

// The names of the major and the minor key of each key signature, by fifths + 7.
constexpr const char* kItalianMajorKeys[15] = {
    QT_TRANSLATE_NOOP("ImportReport", "Do bemolle maggiore"), QT_TRANSLATE_NOOP("ImportReport", "Sol bemolle maggiore"),
    QT_TRANSLATE_NOOP("ImportReport", "Re bemolle maggiore"), QT_TRANSLATE_NOOP("ImportReport", "La bemolle maggiore"),
    QT_TRANSLATE_NOOP("ImportReport", "Mi bemolle maggiore"), QT_TRANSLATE_NOOP("ImportReport", "Si bemolle maggiore"),
    QT_TRANSLATE_NOOP("ImportReport", "Fa maggiore"),         QT_TRANSLATE_NOOP("ImportReport", "Do maggiore"),
    QT_TRANSLATE_NOOP("ImportReport", "Sol maggiore"),        QT_TRANSLATE_NOOP("ImportReport", "Re maggiore"),
    QT_TRANSLATE_NOOP("ImportReport", "La maggiore"),         QT_TRANSLATE_NOOP("ImportReport", "Mi maggiore"),
    QT_TRANSLATE_NOOP("ImportReport", "Si maggiore"),         QT_TRANSLATE_NOOP("ImportReport", "Fa diesis maggiore"),
    QT_TRANSLATE_NOOP("ImportReport", "Do diesis maggiore"),
};
// Same index as the major table, so each entry is the relative minor of the entry there: index 7,
// no sharps or flats, is Do maggiore in one and La minore in the other.
constexpr const char* kItalianMinorKeys[15] = {
    QT_TRANSLATE_NOOP("ImportReport", "La bemolle minore"), QT_TRANSLATE_NOOP("ImportReport", "Mi bemolle minore"),
    QT_TRANSLATE_NOOP("ImportReport", "Si bemolle minore"), QT_TRANSLATE_NOOP("ImportReport", "Fa minore"),
    QT_TRANSLATE_NOOP("ImportReport", "Do minore"),         QT_TRANSLATE_NOOP("ImportReport", "Sol minore"),
    QT_TRANSLATE_NOOP("ImportReport", "Re minore"),         QT_TRANSLATE_NOOP("ImportReport", "La minore"),
    QT_TRANSLATE_NOOP("ImportReport", "Mi minore"),         QT_TRANSLATE_NOOP("ImportReport", "Si minore"),
    QT_TRANSLATE_NOOP("ImportReport", "Fa diesis minore"),  QT_TRANSLATE_NOOP("ImportReport", "Do diesis minore"),
    QT_TRANSLATE_NOOP("ImportReport", "Sol diesis minore"), QT_TRANSLATE_NOOP("ImportReport", "Re diesis minore"),
    QT_TRANSLATE_NOOP("ImportReport", "La diesis minore"),
};
// These tables hold source texts, since the marking macro only makes them known to the translation
// tools. The lookup happens in EstimatedKeyName at each call, so it follows the translator
// installed at that time.
constexpr const char* kEnglishMajorKeys[15] = {
    QT_TRANSLATE_NOOP("ImportSummary", "C-flat major"),  QT_TRANSLATE_NOOP("ImportSummary", "G-flat major"),
    QT_TRANSLATE_NOOP("ImportSummary", "D-flat major"),  QT_TRANSLATE_NOOP("ImportSummary", "A-flat major"),
    QT_TRANSLATE_NOOP("ImportSummary", "E-flat major"),  QT_TRANSLATE_NOOP("ImportSummary", "B-flat major"),
    QT_TRANSLATE_NOOP("ImportSummary", "F major"),       QT_TRANSLATE_NOOP("ImportSummary", "C major"),
    QT_TRANSLATE_NOOP("ImportSummary", "G major"),       QT_TRANSLATE_NOOP("ImportSummary", "D major"),
    QT_TRANSLATE_NOOP("ImportSummary", "A major"),       QT_TRANSLATE_NOOP("ImportSummary", "E major"),
    QT_TRANSLATE_NOOP("ImportSummary", "B major"),       QT_TRANSLATE_NOOP("ImportSummary", "F-sharp major"),
    QT_TRANSLATE_NOOP("ImportSummary", "C-sharp major"),
};
// The order has to stay that of the other three tables, from seven flats to seven sharps, because
// one index serves them all.
constexpr const char* kEnglishMinorKeys[15] = {
    QT_TRANSLATE_NOOP("ImportSummary", "A-flat minor"),  QT_TRANSLATE_NOOP("ImportSummary", "E-flat minor"),
    QT_TRANSLATE_NOOP("ImportSummary", "B-flat minor"),  QT_TRANSLATE_NOOP("ImportSummary", "F minor"),
    QT_TRANSLATE_NOOP("ImportSummary", "C minor"),       QT_TRANSLATE_NOOP("ImportSummary", "G minor"),
    QT_TRANSLATE_NOOP("ImportSummary", "D minor"),       QT_TRANSLATE_NOOP("ImportSummary", "A minor"),
    QT_TRANSLATE_NOOP("ImportSummary", "E minor"),       QT_TRANSLATE_NOOP("ImportSummary", "B minor"),
    QT_TRANSLATE_NOOP("ImportSummary", "F-sharp minor"), QT_TRANSLATE_NOOP("ImportSummary", "C-sharp minor"),
    QT_TRANSLATE_NOOP("ImportSummary", "G-sharp minor"), QT_TRANSLATE_NOOP("ImportSummary", "D-sharp minor"),
    QT_TRANSLATE_NOOP("ImportSummary", "A-sharp minor"),
};

// The estimated key's name: Italian for the notice, English for the summary.
QString EstimatedKeyName(const ImportReport& r, bool italian) {
  // Shifts -7..7 to the table range 0..14. Three flats, -3, give index 4: E-flat major or C minor.
  // The clamp comes before the cast, so a value out of range picks the nearest end instead of
  // reading outside the table.
  const auto index = static_cast<size_t>(std::clamp(r.estimatedKeyFifths, -7, 7) + 7);
  // The context given here must be the one the chosen table is marked with: "ImportReport" for the
  // Italian names, "ImportSummary" for the English ones.
  if (italian)
    return QCoreApplication::translate("ImportReport",
                                       r.estimatedKeyMinor ? kItalianMinorKeys[index] : kItalianMajorKeys[index]);
  return QCoreApplication::translate("ImportSummary",
                                     r.estimatedKeyMinor ? kEnglishMinorKeys[index] : kEnglishMajorKeys[index]);
}

}  // namespace

// Builds the lines in a fixed order: the source, how the file was read, what was left out, the
// changes particular to the format, then those common to both. A change that did not occur adds no
// line, so a plain import yields the first line alone.
QString ImportNotice(const ImportReport& r, const QString& fileName) {
  const bool midi = r.format == ImportReport::Format::Midi;
  QStringList lines;
  // The three values go in with one arg call, which replaces all placeholders in a single pass.
  // With chained calls, a file name containing "%2" would be filled in by the next value.
  lines << QCoreApplication::translate("ImportReport", "Il file %1 \"%2\" è stato importato: %3.")
               .arg(midi ? QStringLiteral("MIDI") : QStringLiteral("MusicXML"), fileName, ItalianSource(r));
  // A single candidate means there was no choice to report. The count is of track and channel
  // pairs, so one track with notes on two channels can account for both.
  if (midi && r.candidates > 1)
    lines << QCoreApplication::translate(
                 "ImportReport", "Il file contiene %1 tracce e canali con note; la melodia è stata presa da uno solo.")
                 .arg(r.candidates);
  // A yes-or-no fact has no singular and plural, so it is added directly instead of through Count.
  if (r.truncated)
    lines << QCoreApplication::translate("ImportReport",
                                         "Il file è troncato: sono state lette le note prima del taglio.");
  // The two forms are separate texts because Italian changes the noun, the participle and the verb
  // together; a number put into one common text could not do that.
  Count(lines, r.skippedStatusBytes, QT_TRANSLATE_NOOP("ImportReport", "1 byte di stato non ammesso è stato saltato."),
        QT_TRANSLATE_NOOP("ImportReport", "%1 byte di stato non ammessi sono stati saltati."));
  // Like the voice notes below, this is counted for MusicXML only. No format test is needed, as a
  // MIDI report leaves the counter at zero.
  Count(lines, r.droppedParts, QT_TRANSLATE_NOOP("ImportReport", "1 altra parte è stata tralasciata."),
        QT_TRANSLATE_NOOP("ImportReport", "%1 altre parti sono state tralasciate."));
  Count(lines, r.droppedVoiceNotes, QT_TRANSLATE_NOOP("ImportReport", "1 nota di un'altra voce è stata tralasciata."),
        QT_TRANSLATE_NOOP("ImportReport", "%1 note di altre voci sono state tralasciate."));
  Count(lines, r.droppedChordNotes,
        QT_TRANSLATE_NOOP("ImportReport", "1 nota di accordo è stata tralasciata (resta la nota più acuta)."),
        QT_TRANSLATE_NOOP("ImportReport", "%1 note di accordi sono state tralasciate (resta la nota più acuta)."));
  // The same counter means different things by format: graceNotes are merged into the following
  // note for MIDI but left out for MusicXML, so each branch has its own wording.
  if (midi) {
    Count(lines, r.graceNotes, QT_TRANSLATE_NOOP("ImportReport", "1 abbellimento è stato unito alla nota seguente."),
          QT_TRANSLATE_NOOP("ImportReport", "%1 abbellimenti sono stati uniti alla nota seguente."));
    // Counts notes whose start was changed. Changes of length and of octave have their own
    // counters, so one note may be counted in several lines.
    Count(
        lines, r.movedOnsets,
        QT_TRANSLATE_NOOP("ImportReport",
                          "1 nota che iniziava fuori dalla griglia delle semicrome o delle terzine è stata spostata."),
        QT_TRANSLATE_NOOP(
            "ImportReport",
            "%1 note che iniziavano fuori dalla griglia delle semicrome o delle terzine sono state spostate."));
    // Tells the user why the score starts later than the file does: the leading rests are gone and
    // a shorter first bar stands in their place.
    if (r.pickupFromRests)
      lines << QCoreApplication::translate(
          "ImportReport",
          "Le pause prima della prima nota sono state tolte: la melodia inizia con una battuta in "
          "levare.");
    // Reported because the key is a guess from the pitches and not something the file says. With
    // estimatedKeyFifths 2 and estimatedKeyMinor false the line names Re maggiore.
    if (r.keyEstimated)
      lines << QCoreApplication::translate("ImportReport",
                                           "Il file non indica la tonalità: quella stimata dalle note è %1.")
                   .arg(EstimatedKeyName(r, true));
  } else {
    Count(lines, r.graceNotes, QT_TRANSLATE_NOOP("ImportReport", "1 abbellimento è stato tralasciato."),
          QT_TRANSLATE_NOOP("ImportReport", "%1 abbellimenti sono stati tralasciati."));
    // The long singular and plural texts list the causes, since the counter does not keep them
    // apart: an irregular group, a double dot and a very short value all add to the same number.
    Count(lines, r.approximatedNotes,
          QT_TRANSLATE_NOOP(
              "ImportReport",
              "1 durata che la partitura non può mostrare (gruppo irregolare diverso dalla terzina, doppio punto, "
              "valore più breve della semicroma) è stata approssimata alla semicroma."),
          QT_TRANSLATE_NOOP(
              "ImportReport",
              "%1 durate che la partitura non può mostrare (gruppi irregolari diversi dalla terzina, doppi punti, "
              "valori più brevi della semicroma) sono state approssimate alla semicroma."));
  }
  // From here on the lines apply to both formats, and again a zero counter leaves its line out.
  Count(lines, r.shortenedNotes,
        QT_TRANSLATE_NOOP(
            "ImportReport",
            "1 nota è stata accorciata al valore più lungo che rientra nella sua durata; il resto è diventato pausa."),
        QT_TRANSLATE_NOOP(
            "ImportReport",
            "%1 note sono state accorciate al valore più lungo che rientra nella loro durata; il resto è diventato "
            "pausa."));
  // Moving by octaves keeps the note's name and changes only its height, which is why this is
  // worded as a move and not as an approximation.
  Count(
      lines, r.movedNotes,
      QT_TRANSLATE_NOOP("ImportReport", "1 nota fuori dall'estensione della tastiera è stata spostata di ottava."),
      QT_TRANSLATE_NOOP("ImportReport", "%1 note fuori dall'estensione della tastiera sono state spostate di ottava."));
  // This and the counters that follow concern marks attached to notes; the notes themselves stay
  // in the score.
  Count(lines, r.droppedLyrics,
        QT_TRANSLATE_NOOP("ImportReport", "1 sillaba di un'altra strofa non è stata importata."),
        QT_TRANSLATE_NOOP("ImportReport", "%1 sillabe di altre strofe non sono state importate."));
  Count(lines, r.droppedHarmonies, QT_TRANSLATE_NOOP("ImportReport", "1 sigla di accordo non è stata importata."),
        QT_TRANSLATE_NOOP("ImportReport", "%1 sigle di accordi non sono state importate."));
  Count(lines, r.droppedSlurs,
        QT_TRANSLATE_NOOP("ImportReport", "1 legatura di portamento dentro un'altra non è stata importata."),
        QT_TRANSLATE_NOOP("ImportReport", "%1 legature di portamento dentro altre non sono state importate."));
  Count(lines, r.droppedArticulations,
        QT_TRANSLATE_NOOP("ImportReport",
                          "1 articolazione che la partitura non ha (accento forte, staccatissimo, respiro…) non è "
                          "stata importata."),
        QT_TRANSLATE_NOOP("ImportReport",
                          "%1 articolazioni che la partitura non ha (accenti forti, staccatissimi, respiri…) non "
                          "sono state importate."));
  // Ornaments, articulations, dynamics and other marks are counted apart so that each line can
  // give examples of its own kind.
  Count(lines, r.droppedOrnaments,
        QT_TRANSLATE_NOOP("ImportReport", "1 ornamento (trillo, gruppetto, mordente, tremolo…) non è stato importato."),
        QT_TRANSLATE_NOOP("ImportReport",
                          "%1 ornamenti (trilli, gruppetti, mordenti, tremoli…) non sono stati importati."));
  Count(lines, r.droppedDynamics,
        QT_TRANSLATE_NOOP("ImportReport",
                          "1 dinamica diversa da pp, p, mp, mf, f e ff (sfz, fp, fff…) non è stata "
                          "importata."),
        QT_TRANSLATE_NOOP("ImportReport",
                          "%1 dinamiche diverse da pp, p, mp, mf, f e ff (sfz, fp, fff…) non sono "
                          "state importate."));
  Count(lines, r.droppedMarks,
        QT_TRANSLATE_NOOP("ImportReport", "1 altro segno (diteggiatura, arpeggio, glissando…) non è stato importato."),
        QT_TRANSLATE_NOOP("ImportReport",
                          "%1 altri segni (diteggiature, arpeggi, glissandi…) non sono stati importati."));
  // An empty text means there is nothing to report. Otherwise it is shown as stored, "5/8" for
  // instance, and the score is left without a metre.
  if (!r.unshownMetre.isEmpty())
    lines << QCoreApplication::translate("ImportReport",
                                         "L'indicazione di tempo %1 non è tra quelle della partitura, che resta senza.")
                 .arg(r.unshownMetre);
  // The separator stands only between lines, so the notice has no trailing line break. It is never
  // empty, because the line naming the source is unconditional.
  return lines.join(QLatin1Char('\n'));
}

// Reports the same facts as ImportNotice, as a list, so that the caller can print each line in its
// own way. A counter added to the report needs a line in both functions to show up in both places.
QStringList ImportSummaryLines(const ImportReport& r) {
  const bool midi = r.format == ImportReport::Format::Midi;
  QStringList lines;
  // The source phrase follows the verb directly, so EnglishSource returns it without a capital or
  // a final stop.
  lines << QCoreApplication::translate("ImportSummary", "imported %1").arg(EnglishSource(r));
  if (midi && r.candidates > 1)
    lines << QCoreApplication::translate("ImportSummary",
                                         "%1 tracks and channels hold notes; the melody was taken from one")
                 .arg(r.candidates);
  if (r.truncated)
    lines << QCoreApplication::translate("ImportSummary", "the file is cut off; the notes before the cut were read");
  // `what` holds %n for the count, marked with QT_TRANSLATE_N_NOOP in the context "ImportSummary".
  const auto count = [&lines](int n, const char* what) {
    // Passing n to translate replaces %n and lets an installed translation choose its plural form.
    // Without one the source text is used as it is: 3 gives "3 other part(s) left out".
    if (n > 0) lines << QCoreApplication::translate("ImportSummary", what, nullptr, n);
  };
  count(r.skippedStatusBytes, QT_TRANSLATE_N_NOOP("ImportSummary", "%n stray status byte(s) skipped"));
  count(r.droppedParts, QT_TRANSLATE_N_NOOP("ImportSummary", "%n other part(s) left out"));
  count(r.droppedVoiceNotes, QT_TRANSLATE_N_NOOP("ImportSummary", "%n note(s) of other voices left out"));
  count(r.droppedChordNotes, QT_TRANSLATE_N_NOOP("ImportSummary", "%n chord note(s) left out (the top note kept)"));
  // Both alternatives carry the marking macro, since the translation tools read literals in the
  // source and cannot follow the condition.
  count(r.graceNotes, midi ? QT_TRANSLATE_N_NOOP("ImportSummary", "%n grace note(s) merged into the next note")
                           : QT_TRANSLATE_N_NOOP("ImportSummary", "%n grace note(s) left out"));
  // Unlike the notice, this line and the next two are not tied to the format. They rely on a
  // MusicXML report keeping the zero and false defaults of these MIDI fields.
  count(r.movedOnsets,
        QT_TRANSLATE_N_NOOP("ImportSummary", "%n onset(s) moved onto the grid of sixteenths or triplets"));
  if (r.pickupFromRests)
    lines << QCoreApplication::translate(
        "ImportSummary", "the rests before the first note left out: the melody begins with a pickup bar");
  // Passing false selects the English tables, in line with the context of the surrounding text.
  if (r.keyEstimated)
    lines << QCoreApplication::translate("ImportSummary", "the file states no key; estimated from the notes: %1")
                 .arg(EstimatedKeyName(r, false));
  // The counterpart for MusicXML: a MIDI report leaves this counter at zero, so no line appears.
  count(r.approximatedNotes,
        QT_TRANSLATE_N_NOOP("ImportSummary", "%n length(s) no values show rounded to the sixteenth"));
  count(r.shortenedNotes,
        QT_TRANSLATE_N_NOOP("ImportSummary", "%n note(s) shortened to the longest value that fits, with rests after"));
  // Names the range itself, where the notice speaks only of the keyboard's extent; the text has to
  // change if the range does.
  count(r.movedNotes, QT_TRANSLATE_N_NOOP("ImportSummary", "%n note(s) moved by octaves into F3..E6"));
  count(r.droppedLyrics, QT_TRANSLATE_N_NOOP("ImportSummary", "%n lyric syllable(s) of other verses not imported"));
  count(r.droppedHarmonies, QT_TRANSLATE_N_NOOP("ImportSummary", "%n chord symbol(s) not imported"));
  count(r.droppedSlurs, QT_TRANSLATE_N_NOOP("ImportSummary", "%n slur(s) within another not imported"));
  count(r.droppedArticulations,
        QT_TRANSLATE_N_NOOP("ImportSummary", "%n articulation(s) the score has none for not imported"));
  count(r.droppedOrnaments, QT_TRANSLATE_N_NOOP("ImportSummary", "%n ornament(s) not imported"));
  count(r.droppedDynamics, QT_TRANSLATE_N_NOOP("ImportSummary", "%n dynamic(s) other than pp..ff not imported"));
  count(r.droppedMarks,
        QT_TRANSLATE_N_NOOP("ImportSummary", "%n other mark(s) (fingerings, arpeggios, glissandos...) not imported"));
  // The metre is text and not a count, so it goes in through %1 and arg, and the counting helper
  // is not used.
  if (!r.unshownMetre.isEmpty())
    lines << QCoreApplication::translate("ImportSummary", "the metre %1 is not one the score offers: none is kept")
                 .arg(r.unshownMetre);
  return lines;
}

}  // namespace pentara
