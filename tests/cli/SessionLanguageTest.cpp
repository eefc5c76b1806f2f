// SPDX-License-Identifier: GPL-3.0-or-later
// The command line in the interface language: the help, a mistake's message,
// and the --lang value found in a command line that did not parse.
#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <clocale>
#include <string>

#include "cli/CommandLine.h"
#include "cli/SessionLanguage.h"

namespace pentara::testing {
namespace {

// The C library's messages and LANGUAGE as they were, put back after a test
// that installs a language (it points them at the language).
class KeptLocale {
 public:
  KeptLocale() : messages_(std::setlocale(LC_MESSAGES, nullptr)), language_(qgetenv("LANGUAGE")) {}
  ~KeptLocale() {
    std::setlocale(LC_MESSAGES, messages_.c_str());
    qputenv("LANGUAGE", language_);
  }
  KeptLocale(const KeptLocale&) = delete;
  KeptLocale& operator=(const KeptLocale&) = delete;

 private:
  std::string messages_;
  QByteArray language_;
};

struct HelpCase {
  const char* language;
  const char* description;  // the first line of the description
  const char* option;       // an option's help
  const char* mistake;      // the message of --lang fr
};

TEST(SessionLanguage, TheHelpAndTheMistakesSpeakTheChosenLanguage) {
  const HelpCase cases[] = {
      {"en", "Editor of one-voice melodies on a staff.", "Soundfont of the built-in synthesizer.",
       "--lang fr: the language is it or en."},
      {"it", "Editor di melodie a una voce su pentagramma.", "Soundfont del sintetizzatore interno.",
       "--lang fr: la lingua è it o en."},
  };
  const KeptLocale kept;
  for (const HelpCase& c : cases) {
    const SessionLanguage language(QString::fromLatin1(c.language));
    QCommandLineParser parser;
    ASSERT_TRUE(ParseOptions(parser, {"pentara", "--lang", c.language}));
    const QString help = parser.helpText();
    EXPECT_TRUE(help.contains(QString::fromUtf8(c.description))) << c.language << ":\n" << help.toStdString();
    EXPECT_TRUE(help.contains(QString::fromUtf8(c.option))) << c.language << ":\n" << help.toStdString();
    QCommandLineParser wrong;
    const Result<Options> mistake = ParseOptions(wrong, {"pentara", "--lang", "fr"});
    ASSERT_FALSE(mistake);
    EXPECT_EQ(mistake.reason().toStdString(), c.mistake);
  }
}

TEST(SessionLanguage, TheLanguageOfACommandLineThatDidNotParse) {
  const struct {
    QStringList arguments;
    const char* language;
  } cases[] = {
      {{"pentara", "--lang", "en", "--bogus"}, "en"},
      {{"pentara", "--bogus", "--lang=it"}, "it"},
      {{"pentara", "--lang"}, ""},
      {{"pentara", "--language", "en"}, ""},
      {{"pentara"}, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LanguageArgument(c.arguments), c.language) << c.arguments.join(' ').toStdString();
  EXPECT_EQ(ChosenInterfaceLanguage(QStringLiteral("en")), InterfaceLanguage::kEnglish);
  EXPECT_EQ(ChosenInterfaceLanguage(QStringLiteral("it")), InterfaceLanguage::kItalian);
}

}  // namespace
}  // namespace pentara::testing
