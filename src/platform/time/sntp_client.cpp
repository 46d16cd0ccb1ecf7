/*
 * Asks time servers over UDP on a detached thread and brings the answer back through ServiceCalls.
 * The thread works through the servers and their addresses, sending each address one request and
 * waiting for the matching reply. A reading pairs the network's time with a moment of the steady
 * clock, so the delay until the report can be added later. The call is due once the thread has
 * finished or the deadline has passed, whichever comes first.
 */
#include "platform/time/sntp_client.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <future>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include "platform/files/file_descriptor.h"

namespace platform {
namespace {

using std::chrono::milliseconds;
using Steady = std::chrono::steady_clock;
using Packet = std::array<std::uint8_t, 48>;

constexpr char kDefaultPort[] = "123";
constexpr int kVersion = 4;
constexpr int kOldestVersion = 3;
constexpr int kClientMode = 3;
constexpr int kServerMode = 4;
constexpr int kLeapUnsynchronised = 3;
constexpr int kLastStratum = 15;
// Byte positions of three stamps in the packet. The server copies the request's transmit stamp
// into the originate field of its reply, which is how the two are matched.
constexpr std::size_t kOriginateOffset = 24;
constexpr std::size_t kReceiveOffset = 32;
constexpr std::size_t kTransmitOffset = 40;
constexpr std::size_t kStampBytes = 8;

// The network's time at one moment of the steady clock.
struct Reading {
  milliseconds unixTime;
  Steady::time_point taken;
};

std::uint64_t StampAt(const Packet& packet, std::size_t offset) {
  std::uint64_t stamp = 0;
  // The first byte is the highest. Bytes 0, 0, 0, 1, 128, 0, 0, 0 stand for one and a half
  // seconds.
  for (std::size_t i = 0; i < kStampBytes; ++i) stamp = stamp << 8 | packet[offset + i];
  return stamp;
}

// A stamp is 32 bits of seconds since 1900 and 32 of fraction. The seconds wrap in 2036, so those
// with a clear top bit belong to the era after that.
milliseconds ToUnixTime(std::uint64_t stamp) {
  constexpr std::int64_t kSecondsFrom1900To1970 = 2'208'988'800;
  constexpr std::int64_t kEraSeconds = std::int64_t{1} << 32;
  auto seconds = static_cast<std::int64_t>(stamp >> 32);
  // Seconds of 0 become 4,294,967,296, which gives 2,085,978,496 seconds since 1970, in February
  // 2036.
  if (seconds < kEraSeconds / 2) seconds += kEraSeconds;
  // Kept in 64 bits so that multiplying by 1000 cannot overflow. A fraction of 2^31 gives 500 ms.
  const std::uint64_t fraction = static_cast<std::uint32_t>(stamp);
  return std::chrono::seconds(seconds - kSecondsFrom1900To1970) +
         milliseconds((fraction * 1000) >> 32);
}

// The transmit stamp is random, not our time: the server only echoes it, and a forger has to guess.
Packet MakeRequest() {
  // The first byte is 4 << 3 | 3 = 35; the remaining bytes start as zero.
  Packet request{kVersion << 3 | kClientMode};
  std::random_device random;
  std::generate_n(&request[kTransmitOffset], kStampBytes,
                  [&] { return static_cast<std::uint8_t>(random()); });
  return request;
}

bool IsSoundReply(const Packet& reply) {
  // The first byte packs three fields: 0x24 is leap 0, version 4, mode 4.
  const int leap = reply[0] >> 6;
  const int version = reply[0] >> 3 & 7;
  const int mode = reply[0] & 7;
  const int stratum = reply[1];  // 0 is the server telling us to go away.
  return leap != kLeapUnsynchronised && version >= kOldestVersion && version <= kVersion &&
         mode == kServerMode && stratum >= 1 && stratum <= kLastStratum &&
         StampAt(reply, kTransmitOffset) != 0;
}

std::optional<Reading> AskAddress(const addrinfo& address, Steady::time_point deadline) {
  const FileDescriptor socket(
      ::socket(address.ai_family, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  const Packet request = MakeRequest();
  // Once connected, the socket takes datagrams from this server only.
  if (!socket.IsOpen() || connect(socket.Number(), address.ai_addr, address.ai_addrlen) != 0) {
    return std::nullopt;
  }
  const auto sent = Steady::now();
  if (!socket.WriteAll(request)) return std::nullopt;
  for (auto now = sent; now < deadline; now = Steady::now()) {
    pollfd waiting{socket.Number(), POLLIN, 0};
    // Rounded up, because a remainder of 0.3 ms cut to 0 would make poll return at once and the
    // loop spin.
    const auto wait = std::chrono::ceil<milliseconds>(deadline - now);
    // A timeout or an interrupted wait goes back to the loop's condition, which decides whether
    // time is left.
    if (poll(&waiting, 1, static_cast<int>(wait.count())) <= 0) continue;
    Packet reply{};
    const ssize_t size = recv(socket.Number(), reply.data(), reply.size(), 0);
    const auto received = Steady::now();
    // A connected UDP socket can report a refused port here, so the next address gets its turn
    // without waiting out the deadline.
    if (size < 0) return std::nullopt;
    // recv cuts a longer datagram to 48 bytes, so a reply with extra fields at its end still
    // passes.
    if (size != std::ssize(reply) ||
        StampAt(reply, kOriginateOffset) != StampAt(request, kTransmitOffset)) {
      continue;  // Not the reply to our request, which may still come.
    }
    if (!IsSoundReply(reply)) return std::nullopt;
    const milliseconds transmitted = ToUnixTime(StampAt(reply, kTransmitOffset));
    const auto roundTrip = std::chrono::duration_cast<milliseconds>(received - sent);
    // The time the server held the request, limited to what the round trip allows, so odd stamps
    // cannot push the correction below zero or above half the round trip.
    const milliseconds atServer = std::clamp(
        transmitted - ToUnixTime(StampAt(reply, kReceiveOffset)), milliseconds(0), roundTrip);
    // The way back is taken as half of the travel time. With a round trip of 80 ms, 20 of them at
    // the server, 30 ms are added.
    return Reading{transmitted + (roundTrip - atServer) / 2, received};
  }
  return std::nullopt;
}

std::pair<std::string, std::string> SplitHostAndPort(const std::string& server) {
  if (const auto end = server.find("]:"); server.starts_with('[') && end != std::string::npos) {
    return {server.substr(1, end - 1), server.substr(end + 2)};
  }
  // A bare IPv6 address has several colons, so it is taken whole and gets the default port.
  if (std::ranges::count(server, ':') != 1) return {server, kDefaultPort};
  const auto colon = server.find(':');
  return {server.substr(0, colon), server.substr(colon + 1)};
}

std::optional<Reading> AskServer(const std::string& server, Steady::time_point deadline) {
  const auto [host, port] = SplitHostAndPort(server);
  addrinfo hints{};
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* first = nullptr;
  // The look-up blocks and knows nothing of the deadline, which is checked only once it returns.
  if (getaddrinfo(host.c_str(), port.c_str(), &hints, &first) != 0) return std::nullopt;
  const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(first, freeaddrinfo);
  // The addresses share one deadline: a quick failure leaves time for the next, while a silent
  // address uses up the rest.
  for (const addrinfo* address = first; address && Steady::now() < deadline;
       address = address->ai_next) {
    if (const auto reading = AskAddress(*address, deadline)) return reading;
  }
  return std::nullopt;
}

std::optional<Reading> AskInTurn(const std::vector<std::string>& servers,
                                 Steady::time_point deadline) {
  auto serversLeft = std::ssize(servers);
  for (const std::string& server : servers) {
    const auto now = Steady::now();
    // Each server gets an equal part of what is left, so time saved by one passes to the others.
    // Of 1900 ms, the first of three gets 633; if it fails after 100, the second gets 900. The
    // divisor is at least 1, as it counts the current server too.
    if (const auto reading = AskServer(server, now + (deadline - now) / serversLeft--)) {
      return reading;
    }
  }
  return std::nullopt;
}

}  // namespace

void SntpClient::Request(Callback report) {
  const auto deadline = Steady::now() + timeLimit_;
  std::packaged_task<std::optional<Reading>()> task(
      [servers = servers_, deadline] { return AskInTurn(servers, deadline); });
  // Shared because both lambdas below hold a copy and the result is read more than once, which a
  // plain future does not allow.
  const auto result = task.get_future().share();
  if (servers_.empty()) {
    // Without servers the task finishes at once on this thread, so the call is due immediately.
    task();
  } else {
    // A name look-up cannot be interrupted, so the thread shares nothing and nobody waits for it.
    std::thread(std::move(task)).detach();
  }
  const auto finished = [result] {
    return result.wait_for(milliseconds(0)) == std::future_status::ready;
  };
  // A count and not a flag, so with overlapping requests IsAsking stays true until the last has
  // reported.
  ++openRequests_;
  calls_.Start(
      kRequestCall,
      [this, report, result, finished](const ServiceCalls::Fault& fault) {
        // Lowered before the report, so a handler no longer sees this request as open.
        --openRequests_;
        // `finished` has to be asked before `get`, which would block the main thread if the
        // deadline passed while the worker was still busy.
        if (fault || !finished() || !result.get()) return report(false, 0);
        const auto [unixTime, taken] = *result.get();
        // Makes up for the wait between reply and report: a reading taken 16 ms ago is reported 16
        // ms later than it says.
        const auto since = std::chrono::duration_cast<milliseconds>(Steady::now() - taken);
        report(true, (unixTime + since).count());
      },
      [finished, deadline] { return finished() || Steady::now() >= deadline; });
}

}  // namespace platform
