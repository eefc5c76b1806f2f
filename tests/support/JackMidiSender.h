// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A JACK MIDI client of a test's own with one output port: the keyboard that the
// tests play the editor's input from. It is written on libjack directly rather
// than with RtMidi's JACK output, whose destructor frees the message queue while
// JACK's thread may still be reading it (a crash now and then on a busy machine).
// Here the client is deactivated, which waits for its process callback to end,
// before anything it uses goes.
#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pentara::testing {

class JackMidiSender {
 public:
  // A client named `client` (JACK may add a number when the name is taken) with
  // the output port `port`, running; null with the reason when there is no server.
  static std::unique_ptr<JackMidiSender> Open(const std::string& client, const std::string& port, std::string* why) {
    auto sender = std::unique_ptr<JackMidiSender>(new JackMidiSender);
    jack_status_t status{};
    sender->client_ = jack_client_open(client.c_str(), JackNoStartServer, &status);
    if (sender->client_ == nullptr) {
      *why = "no JACK server (status " + std::to_string(static_cast<int>(status)) + ")";
      return nullptr;
    }
    sender->queue_ = jack_ringbuffer_create(kQueueBytes);
    sender->port_ = jack_port_register(sender->client_, port.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if (sender->port_ == nullptr || jack_set_process_callback(sender->client_, &Process, sender.get()) != 0 ||
        jack_activate(sender->client_) != 0) {
      *why = "cannot open the JACK port " + port;
      return nullptr;
    }
    sender->active_ = true;
    return sender;
  }

  ~JackMidiSender() {
    if (client_ != nullptr) {
      if (active_) jack_deactivate(client_);
      jack_client_close(client_);
    }
    if (queue_ != nullptr) jack_ringbuffer_free(queue_);
  }
  JackMidiSender(const JackMidiSender&) = delete;
  JackMidiSender& operator=(const JackMidiSender&) = delete;

  // "client:port", as other clients see it.
  std::string PortName() const { return jack_port_name(port_); }

  // The MIDI input ports of every client.
  std::vector<std::string> InputPorts() const {
    std::vector<std::string> names;
    const char** ports = jack_get_ports(client_, nullptr, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput);
    if (ports == nullptr) return names;
    for (const char** p = ports; *p != nullptr; ++p) names.emplace_back(*p);
    jack_free(static_cast<void*>(ports));
    return names;
  }

  // Connects the port to the first input whose name begins with `target`.
  bool ConnectTo(const std::string& target) {
    for (const std::string& name : InputPorts()) {
      if (name.rfind(target, 0) == 0) return jack_connect(client_, PortName().c_str(), name.c_str()) == 0;
    }
    return false;
  }

  // Queues a message of one to three bytes for the next cycle; the caller's
  // thread is the queue's only writer, JACK's thread its only reader. Each
  // message takes one record: its length, then three bytes.
  void sendMessage(const unsigned char* bytes, size_t size) {
    if (size == 0 || size > 3 || jack_ringbuffer_write_space(queue_) < kRecord) return;
    unsigned char record[kRecord] = {static_cast<unsigned char>(size)};
    for (size_t i = 0; i < size; ++i) record[1 + i] = bytes[i];
    jack_ringbuffer_write(queue_, reinterpret_cast<const char*>(record), kRecord);
  }

 private:
  static constexpr size_t kQueueBytes = 4096;
  static constexpr size_t kRecord = 4;

  JackMidiSender() = default;

  static int Process(jack_nframes_t frames, void* arg) {
    auto* self = static_cast<JackMidiSender*>(arg);
    void* buffer = jack_port_get_buffer(self->port_, frames);
    jack_midi_clear_buffer(buffer);
    // A message the cycle's buffer cannot take waits for the next cycle.
    unsigned char record[kRecord];
    while (jack_ringbuffer_peek(self->queue_, reinterpret_cast<char*>(record), kRecord) == kRecord) {
      if (jack_midi_event_write(buffer, 0, record + 1, record[0]) != 0) break;
      jack_ringbuffer_read_advance(self->queue_, kRecord);
    }
    return 0;
  }

  jack_client_t* client_ = nullptr;
  jack_port_t* port_ = nullptr;
  jack_ringbuffer_t* queue_ = nullptr;
  bool active_ = false;
};

}  // namespace pentara::testing
