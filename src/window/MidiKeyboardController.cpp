// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MidiKeyboardController.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QStatusBar>

#include "app/Editor.h"
#include "platform/Platform.h"
#include "sound/MidiInOpenHelp.h"
#include "window/MainWindow.h"
#include "window/PianoLayout.h"

namespace pentara {

namespace {

constexpr int kStatusMs = 8000;

QString Translated(const char* text) { return QCoreApplication::translate("MidiKeyboardController", text); }

}  // namespace

QString MidiInputStatusText(const MidiInput& input, const Status& opened) {
  if (!input.HasAlsaPort() && !input.HasJackPort())
    return Translated(QT_TRANSLATE_NOOP("MidiKeyboardController",
                                        "Ingresso MIDI non disponibile: nessun sequencer ALSA e nessun server JACK."));
  if (!input.ConnectedPort().isEmpty())
    return Translated(QT_TRANSLATE_NOOP("MidiKeyboardController", "Ingresso MIDI: %1")).arg(input.ConnectedPort());
  if (!opened)
    return Translated(QT_TRANSLATE_NOOP("MidiKeyboardController",
                                        "Ingresso MIDI: porta non trovata; altri programmi possono collegarsi a "
                                        "\"Pentara:ingresso\"."));
  return Translated(QT_TRANSLATE_NOOP("MidiKeyboardController",
                                      "Ingresso MIDI: altri programmi possono collegarsi a "
                                      "\"Pentara:ingresso\"."));
}

MidiKeyboardController::MidiKeyboardController(QMainWindow& window, Editor& editor, Platform& platform)
    : QObject(&window), window_(window), editor_(editor), platform_(platform) {
  showStatus = [this](const QString& text) { ShowStatus(text); };
  // The thru runs on the input's threads: MidiPort is safe to call from there.
  MidiPort& port = editor_.Midi();
  input_.SetThru([&port](const MidiInMessage& message) { port.Thru(message); });
  connect(&input_, &MidiInput::messageReceived, &entry_, &MidiKeyboardEntry::Receive);
  connect(&entry_, &MidiKeyboardEntry::enterNote, this, [this](int key) { EnterKey(key); });
  connect(&entry_, &MidiKeyboardEntry::keyLit, this, [this](int key, bool lit) {
    if (EditorView* view = editor_.View()) view->KeyLit(key, lit);
  });
  connect(&entry_, &MidiKeyboardEntry::statusMessage, this, [this](const QString& text) {
    if (showStatus) showStatus(text);
  });
  watch_.setInterval(kWatchMs);
  connect(&watch_, &QTimer::timeout, this, [this] { Watch(); });
  QStatusBar* status = window_.statusBar();
  connect(status, &QStatusBar::messageChanged, this, [this, status](const QString& now) {
    if (!now.isEmpty() || !shownForMessage_) return;
    shownForMessage_ = false;
    if (!editor_.Edits().Passages().InsertMode()) status->setVisible(false);
  });
}

// The input's threads are joined before the editor's port can go away.
MidiKeyboardController::~MidiKeyboardController() { input_.Close(); }

Status MidiKeyboardController::Open(const MidiInputChoice& choice, bool announce) {
  entry_.Reset();
  openWhenShown_.reset();
  choice_ = choice;
  input_.Close();
  editor_.Midi().SilenceThru();  // the Note Offs of the closed connection will not come
  const Status opened = input_.Open(choice);
  ReportMidiInOpen(platform_, opened);
  if (announce && showStatus) showStatus(MidiInputStatusText(input_, opened));
  waiting_ = choice.kind != MidiInputChoice::Kind::None && input_.ConnectedPort().isEmpty();
  if (choice.kind == MidiInputChoice::Kind::None)
    watch_.stop();
  else
    watch_.start();
  return opened;
}

void MidiKeyboardController::OpenWhenShown(const MidiInputChoice& choice) {
  QWidget* page = window_.findChild<QWidget*>(QStringLiteral("Pic1"));
  if (!page) {
    static_cast<void>(Open(choice));  // a failure is shown as a notice
    return;
  }
  openWhenShown_ = choice;
  page->installEventFilter(this);
}

bool MidiKeyboardController::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && openWhenShown_) {
    watched->removeEventFilter(this);
    // After the paint has finished: queued.
    QMetaObject::invokeMethod(
        this,
        [this, choice = *openWhenShown_] {
          if (!openWhenShown_) return;  // opened from the menu meanwhile
          openWhenShown_.reset();
          static_cast<void>(Open(choice));  // a failure is shown as a notice
        },
        Qt::QueuedConnection);
  }
  return false;
}

void MidiKeyboardController::Watch() {
  if (choice_.kind == MidiInputChoice::Kind::None) return;
  if (!waiting_) {
    if (input_.ConnectedPortListed()) return;
    waiting_ = true;
    entry_.Reset();  // its keys go out and its notes stop: their Note Offs will not come
    editor_.Midi().SilenceThru();
    if (showStatus)
      showStatus(Translated(QT_TRANSLATE_NOOP("MidiKeyboardController",
                                              "Ingresso MIDI: \"%1\" non è più collegata; verrà ricollegata "
                                              "appena torna."))
                     .arg(input_.ConnectedPort()));
    return;
  }
  if (!input_.HasPortFor(choice_)) return;
  // Back (or plugged in at last): connected quietly, the status bar says so.
  entry_.Reset();
  input_.Close();
  editor_.Midi().SilenceThru();
  const Status opened = input_.Open(choice_);
  waiting_ = input_.ConnectedPort().isEmpty();
  // A port that is there but refuses the connection is not tried again and
  // again (each try reopens the own ports): the menu can try it again.
  if (waiting_) watch_.stop();
  if (showStatus) showStatus(MidiInputStatusText(input_, opened));
}

void MidiKeyboardController::EnterKey(int key) {
  // A question, a dialog or an open menu takes the clicks: the piano cannot be
  // clicked then, and a played note is only heard.
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
  // The note already sounds through the thru: the entry's own sound would play
  // it a second time and cut it at its value.
  editor_.Player().SetPreviewsMuted(true);
  ClickBox* box = nullptr;
  for (const PianoKey& piano : PianoKeys) {
    if (piano.key == key) box = window_.findChild<ClickBox*>(QString::fromLatin1(piano.name));
  }
  if (box && box->onClick) {
    box->onClick();
  } else {
    editor_.PressKey(key);
  }
  editor_.Player().SetPreviewsMuted(false);
}

void MidiKeyboardController::ShowStatus(const QString& text) {
  // The status bar is hidden outside insert mode; it shows while the message does.
  QStatusBar* status = window_.statusBar();
  if (!status->isVisible()) {
    status->setVisible(true);
    shownForMessage_ = true;
  }
  status->showMessage(text, kStatusMs);
}

}  // namespace pentara
