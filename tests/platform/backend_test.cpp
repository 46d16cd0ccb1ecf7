/*
 * Exercises the backend's asynchronous calls on the fixture's temporary folder. A call takes a
 * success and a failure callback and is answered while the app steps, so Failed stores an error
 * code and Answer steps one frame to collect it. LogIn, BeginUpload and Download build on this
 * pair and turn queued calls into plain return values. The address of the last granted upload
 * stays in the fixture, where Put and Get pick it up, even after a relaunch or a change of
 * account.
 */
#include "platform/backend/backend.h"

#include "platform/platform_fixture.h"
#include "platform/time/network_time.h"

namespace platform {
namespace {

using engine::Process;

class BackendTest : public PlatformFixture {
 protected:
  static Backend& Server() { return engine::Use<Backend>(); }

  template <class T>
  static Backend::Result<T> Into(T& target) {
    // The callback keeps a reference, so the target must live until the call has answered.
    return {Process(), [&target](const T& value) { target = value; }};
  }
  Backend::Failure Failed() {
    return {Process(), [this](const BackendError& error) { code_ = error.code; }};
  }
  // The error code of the call just made, or 0.
  int Answer() {
    Step();
    // Resetting the code keeps one failure from being counted against the next call.
    return std::exchange(code_, 0);
  }

  EntityKey LogIn(const std::string& id, IdentityKind kind = IdentityKind::CustomId) {
    EntityKey entity;
    Server().titleId = "title";
    Server().LogIn(kind, id, true, {}, Failed());
    // Queued behind the login without a step between them; a failure of either shows in the one
    // Answer below.
    Server().GetEntityToken(Into(entity), Failed());
    EXPECT_EQ(Answer(), 0);
    return entity;
  }

  int BeginUpload(const EntityKey& entity, std::string_view text) {
    Server().InitiateFileUploads(entity, {"f"}, Into(addresses), Failed());
    if (const int code = Answer()) return code;
    Server().Put(addresses["f"], Bytes(text.begin(), text.end()), {}, Failed());
    return Answer();
  }

  std::string Download() {
    Bytes bytes;
    Server().Get(addresses["f"], Into(bytes), Failed());
    const int code = Answer();
    return code ? std::to_string(code) : std::string(AsText(bytes));
  }

  Backend::TextByName addresses;

 private:
  int code_ = 0;
};

TEST_F(BackendTest, AnUnfinishedUploadBlocksTheNextButNeverReplacesTheFile) {
  const EntityKey ann = LogIn("ann");
  BeginUpload(ann, "good");
  // Not answered here: a failure would show up as the result of the BeginUpload that follows.
  Server().FinalizeFileUploads(ann, {"f"}, {}, Failed());
  ASSERT_EQ(BeginUpload(ann, "unfinished"), 0);

  Launch();
  ASSERT_EQ(LogIn("ann"), ann);
  // The address comes from the killed run, whose Put was never finalized, so it still yields the
  // text finalized before.
  EXPECT_EQ(Download(), "good");
  EXPECT_EQ(BeginUpload(ann, "blocked"), BackendError::kFileOperationPending);

  Server().AbortFileUploads(ann, {"f"}, {}, Failed());
  Server().InitiateFileUploads(ann, {"f"}, {}, Failed());
  EXPECT_EQ(Answer(), 0);
  // The upload was begun anew but nothing was put, so there is nothing to finalize.
  Server().FinalizeFileUploads(ann, {"f"}, {}, Failed());
  EXPECT_EQ(Answer(), BackendError::kNotFound);
  EXPECT_EQ(Download(), "good");
}

TEST_F(BackendTest, AnAccountReachesOnlyItsOwnData) {
  Server().GetEntityToken({}, Failed());
  EXPECT_EQ(Answer(), BackendError::kNotLoggedIn);
  const EntityKey ann = LogIn("ann");
  BeginUpload(ann, "secret");
  Server().FinalizeFileUploads(ann, {"f"}, {}, Failed());

  // The same string under another kind of identity is another account, and from here on that one
  // is logged in.
  EXPECT_NE(LogIn("ann", IdentityKind::SocialToken), ann);
  EXPECT_EQ(Download(), std::to_string(BackendError::kNotAuthorized));
  const std::function<void()> trespasses[] = {
      [&] { Server().GetFiles(ann, {}, Failed()); },
      [&] { Server().InitiateFileUploads(ann, {"f"}, {}, Failed()); },
      [&] { Server().Put(addresses["f"], {}, {}, Failed()); },
      [&] { Server().FinalizeFileUploads(ann, {"f"}, {}, Failed()); },
      [&] { Server().AbortFileUploads(ann, {"f"}, {}, Failed()); },
      [&] { Server().GetAccountInfo(ann.id, {}, Failed()); }};
  for (const auto& trespass : trespasses) {
    // Answered one at a time, so that one refusal cannot hide a call that was let through.
    trespass();
    EXPECT_EQ(Answer(), BackendError::kNotAuthorized);
  }
}

TEST_F(BackendTest, OnlyAForcedLinkTakesAnIdFromAnotherAccount) {
  LogIn("device");
  const EntityKey social = LogIn("token", IdentityKind::SocialToken);
  Server().LinkCustomId("device", false, {}, Failed());
  EXPECT_EQ(Answer(), BackendError::kAlreadyLinked);
  Server().LinkCustomId("device", true, {}, Failed());
  EXPECT_EQ(LogIn("device"), social);
}

TEST_F(BackendTest, ItsTimeWaitsForTheNetworksReport) {
  Calls().Stall(NetworkTime::kRequestCall);
  engine::Use<NetworkTime>().Request({});
  engine::DateTime time;
  Server().GetTime(Into(time), Failed());
  Step(5);
  EXPECT_EQ(time.ticks, 0);
  Calls().Restore(NetworkTime::kRequestCall);
  Step();
  EXPECT_EQ(time, clock->UtcNow());
}

TEST_F(BackendTest, ABrokenFileIsAFailedCall) {
  // The fixture's backend path is backend/backend.db, so a plain file of that name blocks its
  // folder. This relies on the launch not having created the folder already.
  std::ofstream(home / "backend") << "a file where the folder should be";
  Server().titleId = "title";
  Server().LogIn(IdentityKind::CustomId, "ann", true, {}, Failed());
  EXPECT_EQ(Answer(), BackendError::kUnavailable);
}

}  // namespace
}  // namespace platform
