// SPDX-License-Identifier: GPL-3.0-or-later
// pentara_jack_keys: a keyboard for tests, as a JACK MIDI client of its own.
// Waits for a JACK MIDI input port (by default "Pentara:ingresso") to appear,
// connects to it and plays the steps, then leaves.
//
//   pentara_jack_keys [--to PORT] [--wait MS] [--hold MS] [--gap MS] STEP...
//
// A step is a note (60), a chord whose Note Ons go out together (60+64+67), a
// note with its velocity (60/40), or a controller (cc64=127). Each note is held
// for --hold ms (default 30) and followed by --gap ms of silence (default 70).
// Exit codes: 0 played, 1 usage, 2 no JACK server, 3 the port did not appear
// within --wait ms (default 10000).

#include <chrono>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "JackMidiSender.h"

namespace {

struct Step {
  std::vector<std::pair<int, int>> notes;  // note, velocity
  int controller = -1;
  int value = 0;
};

bool ParseInt(const std::string& text, int low, int high, int* out) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 5) return false;
  *out = std::stoi(text);
  return *out >= low && *out <= high;
}

bool ParseStep(const std::string& text, Step* step) {
  if (text.rfind("cc", 0) == 0) {
    const auto eq = text.find('=');
    return eq != std::string::npos && ParseInt(text.substr(2, eq - 2), 0, 127, &step->controller) &&
           ParseInt(text.substr(eq + 1), 0, 127, &step->value);
  }
  std::stringstream parts(text);
  std::string part;
  while (std::getline(parts, part, '+')) {
    int note = 0, velocity = 100;
    const auto slash = part.find('/');
    if (!ParseInt(part.substr(0, slash), 0, 127, &note)) return false;
    if (slash != std::string::npos && !ParseInt(part.substr(slash + 1), 1, 127, &velocity)) return false;
    step->notes.emplace_back(note, velocity);
  }
  return !step->notes.empty();
}

void Send(pentara::testing::JackMidiSender& out, int status, int data1, int data2) {
  const unsigned char bytes[3] = {static_cast<unsigned char>(status), static_cast<unsigned char>(data1),
                                  static_cast<unsigned char>(data2)};
  out.sendMessage(bytes, 3);
}

}  // namespace

int main(int argc, char** argv) {
  std::string target = "Pentara:ingresso";
  int waitMs = 10000, holdMs = 30, gapMs = 70;
  std::vector<Step> steps;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--to" && hasValue) {
      target = argv[++i];
    } else if ((arg == "--wait" || arg == "--hold" || arg == "--gap") && hasValue) {
      int* value = arg == "--wait" ? &waitMs : arg == "--hold" ? &holdMs : &gapMs;
      if (!ParseInt(argv[++i], 0, 600000, value)) {
        std::fprintf(stderr, "pentara_jack_keys: %s needs milliseconds\n", arg.c_str());
        return 1;
      }
    } else {
      Step step;
      if (!ParseStep(arg, &step)) {
        std::fprintf(stderr, "pentara_jack_keys: not a step: %s\n", arg.c_str());
        return 1;
      }
      steps.push_back(step);
    }
  }

  std::string why;
  const std::unique_ptr<pentara::testing::JackMidiSender> out =
      pentara::testing::JackMidiSender::Open("pentara-keys", "keys", &why);
  if (!out) {
    std::fprintf(stderr, "pentara_jack_keys: %s\n", why.c_str());
    return 2;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  while (!out->ConnectTo(target)) {
    if (std::chrono::steady_clock::now() > deadline) {
      std::string ports;
      for (const std::string& name : out->InputPorts()) ports += " \"" + name + "\"";
      std::fprintf(stderr, "pentara_jack_keys: no port %s; the ports are%s\n", target.c_str(),
                   ports.empty() ? " none" : ports.c_str());
      return 3;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }

  // JACK carries a new connection's messages from a later cycle on; nobody
  // plays a keyboard within the first moment of plugging it in either.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  for (const Step& step : steps) {
    if (step.controller >= 0) {
      Send(*out, 0xB0, step.controller, step.value);
      continue;
    }
    for (const auto& [note, velocity] : step.notes) Send(*out, 0x90, note, velocity);
    std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
    for (const auto& [note, velocity] : step.notes) Send(*out, 0x80, note, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
  }
  // The messages leave in JACK's next cycles; the port goes with the client.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  return 0;
}
