/*
 * Tests the SNTP client with real UDP packets over the loopback address. A LoopbackServer waits in
 * a thread of its own, builds a sound reply and lets a change spoil it before sending. Ask runs
 * the client against a list of such servers, stepping the app until it has finished, and returns
 * the time or nothing.
 */
#include "platform/time/sntp_client.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <array>
#include <thread>

#include "platform/files/file_descriptor.h"
#include "platform/platform_fixture.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Reply = std::vector<std::uint8_t>;
using Change = std::function<void(Reply&)>;

// 0xF0000000 seconds after 1900.
constexpr std::int64_t kServerUnixMs = 1'817'543'040'000;
// A minute's leeway is tiny beside the errors looked for: one step in a timestamp's top byte is
// 2^24 seconds.
constexpr std::int64_t kSlackMs = 60'000;

// Answers its first request with one reply for each of the changes.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::vector<Change> changes) {
    address_.sin_family = AF_INET;
    address_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address_;
    // The port is zero, so the system picks a free one, which getsockname then reads back. Binding
    // before the thread starts lets an early request wait in the socket.
    EXPECT_EQ(bind(socket_.Number(), reinterpret_cast<sockaddr*>(&address_), size), 0);
    getsockname(socket_.Number(), reinterpret_cast<sockaddr*>(&address_), &size);
    thread_ = std::jthread([this, changes] { Serve(changes); });
  }
  // Wakes a thread still waiting for a request. thread_ is declared last, so it is joined before
  // the socket closes.
  ~LoopbackServer() { shutdown(socket_.Number(), SHUT_RDWR); }

  std::string Name() const { return "127.0.0.1:" + std::to_string(ntohs(address_.sin_port)); }

 private:
  void Serve(const std::vector<Change>& changes) const {
    std::array<std::uint8_t, 48> request{};
    sockaddr client{};
    socklen_t size = sizeof client;
    if (recvfrom(socket_.Number(), request.data(), request.size(), 0, &client, &size) <= 0) return;
    for (const Change& change : changes) {
      Reply reply(48);
      reply[0] = 0x24;  // Version 4, a server.
      reply[1] = 2;     // The stratum.
      // A reply carries the request's transmit time back as its origin time, by which the client
      // can tell that it answers its own request.
      std::copy_n(&request[40], 8, &reply[24]);
      reply[32] = reply[40] = 0xF0;
      change(reply);
      sendto(socket_.Number(), reply.data(), reply.size(), MSG_NOSIGNAL, &client, size);
    }
  }

  FileDescriptor socket_{socket(AF_INET, SOCK_DGRAM, 0)};
  sockaddr_in address_{};
  std::jthread thread_;
};

class SntpClientTest : public PlatformFixture {
 protected:
  std::optional<std::int64_t> Ask(std::vector<std::string> servers,
                                  std::chrono::milliseconds limit = 20s) {
    std::optional<std::int64_t> time;
    SntpClient client(Calls(), std::move(servers), limit);
    client.Request({engine::Process(), [&](bool success, std::int64_t unixMs) {
                      if (success) time = unixMs;
                    }});
    // The short sleep gives the server's thread real time to reply between frames.
    for (; client.IsAsking(); Step()) std::this_thread::sleep_for(1ms);
    return time;
  }

  const Change sound = [](Reply&) {};
};

TEST_F(SntpClientTest, PassesOverBadServersAndForgedReplies) {
  const LoopbackServer refusing({[](Reply& reply) { reply[1] = 0; }});
  // The first reply echoes a wrong origin time and the second is a byte short. Both also carry a
  // wrong time, so accepting either would miss the expected value.
  const LoopbackServer good({[](Reply& reply) { ++reply[24], ++reply[40]; },
                             [](Reply& reply) { ++reply[40], reply.resize(47); }, sound});
  EXPECT_NEAR(Ask({refusing.Name(), good.Name()}).value_or(0), kServerUnixMs, kSlackMs);
}

TEST_F(SntpClientTest, ReadsTimesAfterTheSecondsWrapIn2036) {
  // 0x01000000 seconds after the wrap are 2^32 + 2^24 seconds after 1900, or 2,102,755,712 in Unix
  // time.
  const LoopbackServer server({[](Reply& reply) { reply[32] = reply[40] = 0x01; }});
  EXPECT_NEAR(Ask({server.Name()}).value_or(0), 2'102'755'712'000, kSlackMs);
}

TEST_F(SntpClientTest, FailsOnUnsoundRepliesAndOnSilence) {
  const Change faults[] = {[](Reply& reply) { reply[0] |= 0xC0; },  // Not synchronised.
                           [](Reply& reply) { reply[0] = 0x23; },   // Not a server.
                           [](Reply& reply) { reply[1] = 16; },
                           [](Reply& reply) { reply[40] = 0; }};
  // The temporary server lives until Ask has returned.
  for (const Change& fault : faults) EXPECT_EQ(Ask({LoopbackServer({fault}).Name()}), std::nullopt);
  // With no changes the server takes the request and sends nothing, so the limit has to end the
  // wait.
  EXPECT_EQ(Ask({LoopbackServer({}).Name()}, 50ms), std::nullopt);
  EXPECT_EQ(Ask({}), std::nullopt);
}

}  // namespace
}  // namespace platform
