// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstrumentNames.h"

#include <QCoreApplication>
#include <array>

namespace pentara {

namespace {

// In the order of the General MIDI programs, eight to a family.
constexpr std::array<const char*, kProgramCount> kNames = {
    // Pianos
    QT_TRANSLATE_NOOP("InstrumentNames", "Pianoforte a coda"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Pianoforte brillante"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Pianoforte elettrico a coda"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Pianoforte honky-tonk"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Piano elettrico 1"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Piano elettrico 2"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Clavicembalo"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Clavinet"),
    // Chromatic percussion
    QT_TRANSLATE_NOOP("InstrumentNames", "Celesta"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Glockenspiel"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Carillon"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Vibrafono"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Marimba"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Xilofono"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Campane tubolari"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Salterio"),
    // Organs
    QT_TRANSLATE_NOOP("InstrumentNames", "Organo Hammond"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Organo percussivo"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Organo rock"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Organo da chiesa"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Armonium"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Fisarmonica"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Armonica a bocca"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Bandoneón"),
    // Guitars
    QT_TRANSLATE_NOOP("InstrumentNames", "Chitarra classica"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Chitarra folk"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Chitarra elettrica jazz"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Chitarra elettrica pulita"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Chitarra elettrica smorzata"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Chitarra overdrive"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Chitarra distorta"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Armonici di chitarra"),
    // Basses
    QT_TRANSLATE_NOOP("InstrumentNames", "Basso acustico"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Basso elettrico (dita)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Basso elettrico (plettro)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Basso fretless"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Basso slap 1"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Basso slap 2"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Basso sintetico 1"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Basso sintetico 2"),
    // Strings
    QT_TRANSLATE_NOOP("InstrumentNames", "Violino"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Viola"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Violoncello"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Contrabbasso"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Archi in tremolo"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Archi pizzicati"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Arpa"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Timpani"),
    // Ensembles
    QT_TRANSLATE_NOOP("InstrumentNames", "Archi 1"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Archi 2"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Archi sintetici 1"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Archi sintetici 2"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Coro (aah)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Voce (ooh)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Voce sintetica"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Colpo d'orchestra"),
    // Brass
    QT_TRANSLATE_NOOP("InstrumentNames", "Tromba"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Trombone"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Tuba"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Tromba con sordina"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Corno"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Ottoni"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Ottoni sintetici 1"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Ottoni sintetici 2"),
    // Reeds
    QT_TRANSLATE_NOOP("InstrumentNames", "Sax soprano"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Sax contralto"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Sax tenore"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Sax baritono"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Oboe"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Corno inglese"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Fagotto"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Clarinetto"),
    // Pipes
    QT_TRANSLATE_NOOP("InstrumentNames", "Ottavino"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Flauto"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Flauto dolce"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Flauto di Pan"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Bottiglia soffiata"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Shakuhachi"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Fischio"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Ocarina"),
    // Synth leads
    QT_TRANSLATE_NOOP("InstrumentNames", "Synth solista 1 (onda quadra)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Synth solista 2 (dente di sega)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Synth solista 3 (calliope)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Synth solista 4 (chiff)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Synth solista 5 (charang)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Synth solista 6 (voce)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Synth solista 7 (quinte)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Synth solista 8 (basso e solista)"),
    // Synth pads
    QT_TRANSLATE_NOOP("InstrumentNames", "Tappeto 1 (new age)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Tappeto 2 (caldo)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Tappeto 3 (polysynth)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Tappeto 4 (coro)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Tappeto 5 (archetto)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Tappeto 6 (metallico)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Tappeto 7 (alone)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Tappeto 8 (sweep)"),
    // Synth effects
    QT_TRANSLATE_NOOP("InstrumentNames", "Effetto 1 (pioggia)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Effetto 2 (colonna sonora)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Effetto 3 (cristallo)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Effetto 4 (atmosfera)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Effetto 5 (brillantezza)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Effetto 6 (goblin)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Effetto 7 (echi)"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Effetto 8 (fantascienza)"),
    // Ethnic
    QT_TRANSLATE_NOOP("InstrumentNames", "Sitar"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Banjo"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Shamisen"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Koto"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Kalimba"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Cornamusa"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Violino popolare"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Shehnai"),
    // Percussive
    QT_TRANSLATE_NOOP("InstrumentNames", "Campanellino"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Agogô"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Steel drum"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Woodblock"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Taiko"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Tom melodico"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Tamburo sintetico"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Piatto al contrario"),
    // Sound effects
    QT_TRANSLATE_NOOP("InstrumentNames", "Rumore di tasti di chitarra"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Respiro"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Mare"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Cinguettio"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Squillo di telefono"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Elicottero"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Applausi"),
    QT_TRANSLATE_NOOP("InstrumentNames", "Sparo"),
};

}  // namespace

// The table holds source texts, not translations: QT_TRANSLATE_NOOP only marks a literal for the
// translation tools and leaves it unchanged. The lookup happens here on each call, so the name
// follows the translators installed at that moment, and a caller that keeps the result has to ask
// again after a language change. The program number is the table index itself, so the order of the
// entries is part of the contract: moving one would give two programs the wrong name.
QString InstrumentName(int program) {
  // The check must come before the cast below: -1 turned into size_t becomes a huge index, and
  // operator[] on std::array does not check its range. Program 127 is the last one accepted and
  // gives "Sparo"; 128 and -1 both give a null QString, which also tests as empty. The array's
  // size is fixed by kProgramCount, so an entry too many does not compile, while an entry too few
  // would compile and leave a null pointer at the end that this check lets through.
  if (program < 0 || program >= kProgramCount) return {};
  // The context "InstrumentNames" has to match the one in the table's macros, since Qt looks a
  // text up by context and source together; with another context the lookup would miss. When no
  // translation is found, translate returns the source text, so the Italian name is shown. With
  // eight names to a family, program 40 is the first of the sixth family, "Violino", and program
  // 73 the second of the tenth, "Flauto".
  return QCoreApplication::translate("InstrumentNames", kNames[static_cast<size_t>(program)]);
}

}  // namespace pentara
