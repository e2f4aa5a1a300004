#pragma once
// What one connection has received and not yet handled, cut into whole
// messages by their fixed lengths: TCP may split a message over several reads
// or join several in one. A chat line has no length of its own and takes the
// rest of what has arrived with it, except whole moves at its end.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

enum class FrameSource : unsigned char {
    ClientAtHost, // what the host reads from a client
    HostAtClient, // what a client reads from the host
    Server,       // what a copy reads from the tournament's game server
};

class FrameBuffer {
  public:
    // More than any message and a few joined moves; a peer that overruns it is closed.
    static constexpr std::size_t kLimit = 4096;

    explicit FrameBuffer(FrameSource source) : source_(source) {}

    // Adds what one read brought; false when the buffer would overrun.
    bool Append(std::string_view bytes);
    // The next whole message, or nullopt until more arrives. What fits no
    // message is dropped up to the end of what has arrived, and counted.
    std::optional<std::string> Next();
    int Dropped() const { return dropped_; }
    std::size_t Pending() const { return buffer_.size(); }

  private:
    // The length of the message at the front: 0 when more must arrive first,
    // std::string::npos when no message starts there.
    std::size_t FrontLength() const;

    FrameSource source_;
    std::string buffer_;
    int dropped_ = 0;
};

} // namespace quor
