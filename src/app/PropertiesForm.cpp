// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PropertiesForm.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/Editor.h"
#include "model/Performance.h"
#include "model/PlaybackSchedule.h"

namespace pentara {

// Translates between the stored score properties and the values a form can show, and writes the
// form back as one change of the document. The form is coarser than the store, so WithForm
// compares it with a fresh FormOf result and leaves tempo and velocity alone when their shown
// values did not change.
QString DynamicName(int dynamic) {
  static const char* const kNames[] = {"pp", "p", "mp", "mf", "f", "ff"};
  return QString::fromLatin1(kNames[std::clamp(dynamic, 1, 6) - 1]);
}

PropertiesForm FormOf(const ScoreProperties& properties) {
  PropertiesForm form;
  form.title = QString::fromStdString(properties.title);
  form.composer = QString::fromStdString(properties.composer);
  form.tempo = std::clamp(std::round(properties.tempo * 100.0) / 100.0, double{kMinTempoBpm}, double{kMaxTempoBpm});
  form.program = std::clamp(properties.program, 0, 127);
  // A velocity of zero or less stands for the default.
  const int velocity = properties.velocity > 0 ? properties.velocity : kDefaultVelocity;
  int nearest = 1;
  // The strict comparison keeps the lower-numbered dynamic when two are equally near.
  for (int d = 1; d <= 6; ++d)
    if (std::abs(kDynamicVelocity[d] - velocity) < std::abs(kDynamicVelocity[nearest] - velocity)) nearest = d;
  form.dynamic = nearest;
  return form;
}

ScoreProperties WithForm(const ScoreProperties& properties, const PropertiesForm& form) {
  ScoreProperties p = properties;
  // A stored tempo of 92.346 shows as 92.35; if the form still says 92.35, the stored 92.346
  // survives.
  const PropertiesForm before = FormOf(properties);
  p.title = form.title.trimmed().toStdString();
  p.composer = form.composer.trimmed().toStdString();
  // The tempo is kept exactly as stored while the form shows its rounding.
  if (std::abs(form.tempo - before.tempo) >= 0.005)
    p.tempo = std::clamp(std::round(form.tempo * 100.0) / 100.0, double{kMinTempoBpm}, double{kMaxTempoBpm});
  p.program = std::clamp(form.program, 0, 127);
  if (form.dynamic != before.dynamic) {
    const int velocity = kDynamicVelocity[std::clamp(form.dynamic, 1, 6)];
    // The default is written back as 0, matching how FormOf reads it.
    p.velocity = velocity == kDefaultVelocity ? 0 : velocity;
  }
  return p;
}

void ApplyPropertiesForm(Editor& editor, const PropertiesForm& form) {
  ScoreDocument& document = editor.Document();
  document.SetProperties(WithForm(document.Properties(), form));
}

void FollowProperties(Editor& editor) {
  // The handler keeps a reference to the editor, which must outlive the document's signals.
  QObject::connect(&editor.Document(), &ScoreDocument::PropertiesChanged, &editor.Document(), [&editor] {
    editor.Midi().SetProgram(editor.Document().Properties().program);
    editor.Edits().RedrawAll();
  });
}

}  // namespace pentara
