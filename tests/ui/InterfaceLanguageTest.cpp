// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "edit/EventDescription.h"
#include "qtplatform/InterfaceLanguage.h"

namespace pentara {
namespace {

TEST(InterfaceLanguage, EnglishOnlyForEnglishLocales) {
  using L = InterfaceLanguage;
  struct Case {
    const char *language, *lcAll, *lcMessages, *lang;
    L expected;
  };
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
  EXPECT_FALSE(LanguageNamed("fr").has_value());
}

TEST(InterfaceLanguage, TheEnglishTranslationIsBuiltIn) {
  std::vector<std::unique_ptr<QTranslator>> keep;
  const Status installed = InstallInterfaceLanguage(InterfaceLanguage::kEnglish, keep);
  ASSERT_TRUE(installed.ok()) << installed.reason().toStdString();
  EXPECT_EQ(DescribeEvent(8, 2, EventExtras{}).toStdString(), "C4 quarter");
  EXPECT_EQ(DescribeEvent(0, 1, EventExtras{}, 3).toStdString(), "eighth rest, bar 3");
  for (const auto& t : keep) QCoreApplication::removeTranslator(t.get());
  EXPECT_EQ(DescribeEvent(8, 2, EventExtras{}).toStdString(), "Do4 semiminima");
}

}  // namespace
}  // namespace pentara
