// SPDX-License-Identifier: GPL-3.0-or-later
// The window in each interface language: the texts of its menus, buttons,
// tooltips and accessible names, read from the built-in translations.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTranslator>
#include <map>
#include <memory>
#include <vector>

#include "qtplatform/InterfaceLanguage.h"
#include "support/WindowFixture.h"
#include "window/ShortcutSheet.h"
#include "window/ShortcutSheetKeys.h"

namespace pentara::testing {
namespace {

// What each control shows (a caption, a tooltip or an accessible name) in Italian and English.
struct Shown {
  // The object name the control is looked up by. It may occur in several rows, as Command3 does
  // for its caption and its tooltip.
  const char* object;
  // Read for widgets only: a menu action is compared by its caption whatever stands here.
  enum { kText, kToolTip, kAccessibleName } what;
  const char* italian;
  const char* english;
};

constexpr Shown kShown[] = {
    {"nNew", Shown::kText, "Nuovo", "New"},
    {"nOpen", Shown::kText, "Apri", "Open"},
    {"nSave", Shown::kText, "Salva", "Save"},
    {"nExit", Shown::kText, "Esci", "Exit"},
    {"nExportPdf", Shown::kText, "Esporta PDF...", "Export PDF..."},
    {"Command3", Shown::kText, "Ascolta", "Play"},
    {"Command4", Shown::kText, "Cancella nota", "Delete note"},
    {"Command3", Shown::kToolTip, "Ascolta (Spazio)", "Play (Space)"},
    {"Picture13", Shown::kToolTip, "Do4 (C4)", "C4"},
    {"Picture13", Shown::kAccessibleName, "Do4 (C4)", "C4"},
    {"Picture46(2)", Shown::kAccessibleName, "Semiminima", "Quarter note"},
    {"Picture37(1)", Shown::kAccessibleName, "Pausa di croma", "Eighth rest"},
    {"Pic1", Shown::kAccessibleName, "Pagina", "Page"},
};

// The fixture for tests that run once in each language. The translators have to outlast the
// window: they are installed before the base set-up and removed after the window is gone.
class WindowLanguage : public WindowTest, public ::testing::WithParamInterface<InterfaceLanguage> {
 protected:
  void SetUp() override {
    // The language comes first, so that texts looked up during the base set-up are already
    // translated. If this fails, the test body does not run.
    ASSERT_TRUE(InstallInterfaceLanguage(GetParam(), translators));
    WindowTest::SetUp();
  }
  void TearDown() override {
    // The window goes before the translators, because removing a translator sends a language
    // change to the windows still open.
    window.reset();
    for (auto& t : translators) QCoreApplication::removeTranslator(t.get());
  }

  // Looks for an action first and for a widget only if there is none of that name. A missing
  // control gives "<no control>", which equals no expected text, so the comparison fails with the
  // object's name instead of crashing.
  QString ShownText(const Shown& shown) const {
    if (auto* action = window->findChild<QAction*>(QString::fromLatin1(shown.object))) return action->text();
    QWidget* widget = window->findChild<QWidget*>(QString::fromLatin1(shown.object));
    if (!widget) return QStringLiteral("<no control>");
    switch (shown.what) {
      case Shown::kToolTip:
        return widget->toolTip();
      case Shown::kAccessibleName:
        return widget->accessibleName();
      case Shown::kText:
        break;
    }
    // Read by property name, so that any widget class with a "text" property will do without a
    // cast. A class without one gives an empty string.
    return widget->property("text").toString();
  }

  // Owns the translators. The application only keeps pointers to them, so they must live as long
  // as they are installed.
  std::vector<std::unique_ptr<QTranslator>> translators;
};

TEST_P(WindowLanguage, ControlsSpeakTheLanguage) {
  const bool english = GetParam() == InterfaceLanguage::kEnglish;
  for (const Shown& shown : kShown) {
    EXPECT_EQ(ShownText(shown), QString::fromUtf8(english ? shown.english : shown.italian)) << shown.object;
  }
  QStringList menus;
  for (QAction* a : window->menuBar()->actions()) menus << a->text();
  // value() gives an empty string for an index out of range, so an empty menu bar fails the
  // comparison and does not stop the program.
  EXPECT_EQ(menus.value(0), "File");
  EXPECT_EQ(menus.value(menus.size() - 1), english ? "About" : "Info");
}

TEST_P(WindowLanguage, TheShortcutSheetNamesHomeAndEndInWords) {
  const bool english = GetParam() == InterfaceLanguage::kEnglish;
  QStringList keys;
  // One row may hold several keys joined by ", ". They are split so that each can be looked up
  // whole.
  for (const ShortcutRow& row : CollectShortcuts(*window)) keys << row.keys.split(QStringLiteral(", "));
  EXPECT_TRUE(keys.contains(QStringLiteral("Home"))) << keys.join(' ').toStdString();
  EXPECT_TRUE(keys.contains(english ? QStringLiteral("End") : QStringLiteral("Fine"))) << keys.join(' ').toStdString();
  for (const QString& key : keys) {
    EXPECT_FALSE(key.contains(QStringLiteral("↖")) || key.contains(QStringLiteral("Pag↑")) ||
                 key.contains(QStringLiteral("Pag↓")))
        << key.toStdString();
  }
  // The page keys, which the sheet does not list, read as words too.
  EXPECT_EQ(ShortcutKeyText(QKeySequence(Qt::CTRL | Qt::Key_PageUp)),
            english ? QStringLiteral("Ctrl+PgUp") : QStringLiteral("Ctrl+Pag Su"));
  EXPECT_EQ(ShortcutKeyText(QKeySequence(Qt::Key_PageDown)),
            english ? QStringLiteral("PgDown") : QStringLiteral("Pag Giù"));
}

// The file dialogs' filters, cancelled: the open filter, then the save filters
// of the score and of every export.
TEST_P(WindowLanguage, EveryFileDialogFilterSpeaksTheLanguage) {
  const bool english = GetParam() == InterfaceLanguage::kEnglish;
  // Each command leaves its request in the recording platform, where the filters are read
  // afterwards. The one open and seven saves are the score itself, MIDI, MusicXML, LilyPond, ABC,
  // PDF and audio; a new export here raises the second count.
  editor->OpenCommand();
  editor->SaveAsCommand();
  editor->ExportMidi();
  editor->ExportMusicXml();
  editor->ExportLilyPond();
  editor->ExportAbc();
  editor->ExportPdf();
  window->findChild<QAction*>("nExportAudio")->trigger();
  ASSERT_EQ(platform.openRequests.size(), 1);
  ASSERT_EQ(platform.saveRequests.size(), 7);
  EXPECT_TRUE(platform.openRequests[0].filter.startsWith(english ? "Music File (*.tvm)|" : "File musicale (*.tvm)|"))
      << platform.openRequests[0].filter.toStdString();
  // English puts "File" after the kind ("MIDI File"), Italian before it ("File MIDI").
  const QRegularExpression otherOrder(english ? QStringLiteral("\\bFile [A-Za-z]")
                                              : QStringLiteral("[A-Za-z] File\\b"));
  QStringList filters{platform.openRequests[0].filter};
  for (const FileDialogRequest& request : platform.saveRequests) filters << request.filter;
  for (const QString& filter : filters) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Descriptions and patterns alternate, so the even parts are the descriptions: "Music File
    // (*.tvm)|*.tvm" has its text at 0 and its pattern at 1.
    for (qsizetype i = 0; i < parts.size(); i += 2)  // the descriptions, not the patterns
      EXPECT_FALSE(parts[i].contains(otherOrder)) << filter.toStdString();
  }
}

// Every caption of the window's menus and controls by object name.
std::map<QString, QString> Captions(const QWidget& window) {
  std::map<QString, QString> captions;
  for (const QAction* action : window.findChildren<QAction*>()) {
    // Objects without a name are left out, since nothing would pair them between two windows.
    if (!action->objectName().isEmpty() && !action->isSeparator()) captions[action->objectName()] = action->text();
  }
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (widget->objectName().isEmpty()) continue;
    // A widget without the property gives an empty text and is skipped. The suffix keeps a
    // widget's text, title and tooltip apart under one object name.
    for (const char* property : {"text", "title"}) {
      const QString text = widget->property(property).toString();
      if (!text.isEmpty()) captions[widget->objectName() + QLatin1Char('.') + QLatin1String(property)] = text;
    }
    if (!widget->toolTip().isEmpty()) captions[widget->objectName() + QStringLiteral(".toolTip")] = widget->toolTip();
  }
  return captions;
}

// Captions that are the same words in both languages.
bool SameInBothLanguages(const QString& text) {
  // Matched as beginnings, so a word added here excuses every caption that starts with it.
  static const QStringList kWords = {"File",       "Info", "Stop", "Legato",   "Staccato", "Tenuto", "Crescendo",
                                     "Diminuendo", "MIDI", "PDF",  "MusicXML", "LilyPond", "ABC"};
  // Without three letters in a row there is no word to translate.
  if (!text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3,}")))) return true;  // "100 %", "mf"
  // The mnemonic mark goes first, or "&File" would not begin with "File".
  const QString plain = QString(text).remove(QLatin1Char('&'));
  for (const QString& word : kWords)
    if (plain.startsWith(word)) return true;
  return false;
}

// Builds the window once in each language within one test, as the two sets of captions have to be
// compared with each other. That is why it uses the plain fixture and not the one with a
// parameter.
TEST_F(WindowTest, TheEnglishWindowKeepsNoItalianCaption) {
  // The fixture's own window was built before either language was installed here, so it is
  // dropped.
  window.reset();
  const auto captionsIn = [this](InterfaceLanguage language) {
    // Local to one call, so the second language starts without the first one's translators. The
    // captions are copied out before the window and the translators go.
    std::vector<std::unique_ptr<QTranslator>> translators;
    EXPECT_TRUE(InstallInterfaceLanguage(language, translators));
    window = std::make_unique<Form1>(*editor, platform, builtins);
    window->RefreshFromEditor();
    std::map<QString, QString> captions = Captions(*window);
    window.reset();
    for (auto& t : translators) QCoreApplication::removeTranslator(t.get());
    return captions;
  };
  const std::map<QString, QString> italian = captionsIn(InterfaceLanguage::kItalian);
  const std::map<QString, QString> english = captionsIn(InterfaceLanguage::kEnglish);
  for (const auto& [object, text] : english) {
    const auto it = italian.find(object);
    // Only a caption found in both windows with the same text is suspect: "Nuovo" against "New"
    // passes, while "Nuovo" in both would be reported. An object in one window only has nothing to
    // be compared with.
    if (it == italian.end() || it->second != text || SameInBothLanguages(text)) continue;
    // Does not end the test, so one run names all the captions left over.
    ADD_FAILURE() << object.toStdString() << " stays \"" << text.toStdString() << "\" in English";
  }
}

// Runs each TEST_P above twice, first in Italian and then in English.
INSTANTIATE_TEST_SUITE_P(BothLanguages, WindowLanguage,
                         ::testing::Values(InterfaceLanguage::kItalian, InterfaceLanguage::kEnglish));

}  // namespace
}  // namespace pentara::testing
