// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "edit/EventDescription.h"
#include "interchange/ImportReport.h"
#include "qtplatform/InterfaceLanguage.h"
#include "sound/MidiInPortMenu.h"

namespace pentara {
namespace {

// Checks which interface language the environment values select, and that installing a language
// changes the texts other modules produce. A translator acts on the whole application, so the
// tests that install one remove it again before they end. With none installed the texts are
// Italian, and the later tests compare against that as their baseline.
TEST(InterfaceLanguage, EnglishOnlyForEnglishLocales) {
  using L = InterfaceLanguage;
  struct Case {
    const char *language, *lcAll, *lcMessages, *lang;
    L expected;
  };
  // The first non-empty value decides, from left to right: an lcAll of it_IT gives Italian
  // although both values after it say en_US. In a colon list only the first entry counts, so
  // "de:en" is Italian. The code must be exactly "en", which "eng" is not.
  const Case cases[] = {
      {"", "", "", "en_GB.UTF-8", L::kEnglish},
      {"", "", "", "it_IT.UTF-8", L::kItalian},
      {"", "", "", "C", L::kItalian},
      {"", "", "", "", L::kItalian},
      {"en:it", "", "", "it_IT", L::kEnglish},
      {"de:en", "", "", "en_US", L::kItalian},
      {"", "", "en_US.UTF-8", "it_IT", L::kEnglish},
      {"", "it_IT", "en_US", "en_US", L::kItalian},
      {"", "", "", "eng", L::kItalian},
      {"", "", "", "en", L::kEnglish},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageFromEnvironment(c.language, c.lcAll, c.lcMessages, c.lang), c.expected)
        << c.language << "|" << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
  }
  EXPECT_EQ(LanguageNamed("en"), L::kEnglish);
  EXPECT_EQ(LanguageNamed("it"), L::kItalian);
  // An unknown name gives an empty result here, not the Italian that unknown locales fall back to.
  EXPECT_FALSE(LanguageNamed("fr").has_value());
}

TEST(InterfaceLanguage, TheEnglishTranslationIsBuiltIn) {
  // Owns the translators, because the application keeps only pointers to them.
  std::vector<std::unique_ptr<QTranslator>> keep;
  const Status installed = InstallInterfaceLanguage(InterfaceLanguage::kEnglish, keep);
  ASSERT_TRUE(installed.ok()) << installed.reason().toStdString();
  // Key 8 is C4 and value 2 a quarter; below, key 0 is a rest, value 1 an eighth and the last
  // argument the bar.
  EXPECT_EQ(DescribeEvent(8, 2, EventExtras{}).toStdString(), "C4 quarter");
  EXPECT_EQ(DescribeEvent(0, 1, EventExtras{}, 3).toStdString(), "eighth rest, bar 3");
  for (const auto& t : keep) QCoreApplication::removeTranslator(t.get());
  EXPECT_EQ(DescribeEvent(8, 2, EventExtras{}).toStdString(), "Do4 semiminima");
}

// The window's notice and the command line's summary of an import speak the
// installed language, one change and several alike.
TEST(InterfaceLanguage, ImportReportsFollowTheLanguage) {
  ImportReport report;
  report.track = 1;
  // Counted from 0, so the texts say channel 1, while the track number appears unchanged.
  report.channel = 0;
  // One byte and two notes exercise the singular and the plural wording in the same report.
  report.skippedStatusBytes = 1;
  report.movedNotes = 2;
  const QString italianNotice =
      "Il file MIDI \"a.mid\" è stato importato: la traccia 1, canale 1.\n"
      "1 byte di stato non ammesso è stato saltato.\n"
      "2 note fuori dall'estensione della tastiera sono state spostate di ottava.";
  struct Case {
    InterfaceLanguage language;
    QString notice;
    QStringList summary;
    QString noInput;
  };
  const Case cases[] = {
      {InterfaceLanguage::kEnglish,
       "The MIDI file \"a.mid\" was imported: track 1, channel 1.\n"
       "1 stray status byte was skipped.\n"
       "2 notes outside the range of the keyboard were moved by octaves.",
       {"imported track 1, channel 1", "1 stray status byte skipped", "2 notes moved by octaves into F3..E6"},
       "None"},
      {InterfaceLanguage::kItalian,
       italianNotice,
       {"importata la traccia 1, canale 1", "1 byte di stato non ammesso saltato",
        "2 note spostate di ottava dentro Fa3..Mi6"},
       "Nessuno"},
  };
  for (const Case& c : cases) {
    std::vector<std::unique_ptr<QTranslator>> keep;
    ASSERT_TRUE(InstallInterfaceLanguage(c.language, keep).ok());
    EXPECT_EQ(ImportNotice(report, "a.mid"), c.notice);
    EXPECT_EQ(ImportSummaryLines(report), c.summary);
    // With no ports at all the list still has its first entry, the one for no input.
    EXPECT_EQ(MidiInPortEntries(MidiInPorts{}).front().label, c.noInput);
    // Must come before the end of the pass, where keep destroys the translators; it also stops
    // English leaking into the Italian case.
    for (const auto& t : keep) QCoreApplication::removeTranslator(t.get());
  }
  EXPECT_EQ(ImportNotice(report, "a.mid"), italianNotice);
}

}  // namespace
}  // namespace pentara
