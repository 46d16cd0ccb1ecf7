/*
 * Uploads saves to the backend and downloads them again, checking which values arrive, which are
 * cleared and what a failure leaves behind. A registry of names by type decides what goes into a
 * backup, and values written through UserSaveManager enter it, while those set straight in Prefs
 * may not. Upload and Download return the list of answers heard, so comparing with one answer also
 * catches a callback that is called twice. Many tests end with a kill and a new start, so that
 * what they check comes from the disk.
 */
#include "foundation/save/user_save_manager.h"
#include "services/cloud_save/remote_save.h"
#include "services/login/login.h"
#include "services/services_fixture.h"
#include "services/social/facebook_manager.h"

namespace services {
namespace {

using foundation::UserSaveManager;
using platform::Backend;
using platform::Calls;
using platform::Folder;
using platform::Prefs;

class CloudSaveTest : public ServicesFixture {
 protected:
  // The folder is changed only while no game runs. The platform sign-in has to be complete before
  // Login uses it to enter the backend. A failed assertion leaves only this helper, so the test
  // itself goes on.
  void StartAndSignIn(const std::string& folder) {
    if (game.IsRunning()) game.Quit();
    UseFolder(folder);
    game.Start();
    FacebookManager::Instance()->Login({});
    Play("until SignInDialog\n type Ann\n tap SignInDialog/Accept");
    Login::Instance()->LoginWithFacebook(Listen());
    ASSERT_EQ(Heard(), Answers{true});
  }

  Answers Upload() {
    RemoteSave::Instance()->UploadSave(Listen());
    return Heard();
  }
  Answers Download() {
    RemoteSave::Instance()->DownloadSave(Listen());
    return Heard();
  }
  // Stores a backup as another version of the game would have made it.
  void PutBackup(const platform::Bytes& payload) {
    auto& backend = engine::Use<Backend>();
    const platform::EntityKey entity = Login::Instance()->entityKey();
    // Runs when the backend has answered with the upload addresses. The entity is copied because
    // the callback outlives this function's setup, and the upload counts only once it has been
    // finalized.
    const auto put = [&backend, entity, payload](const Backend::TextByName& addresses) {
      backend.Put(addresses.at("game.sav"), payload, {}, {});
      backend.FinalizeFileUploads(entity, {"game.sav"}, {}, {});
    };
    backend.InitiateFileUploads(entity, {"game.sav"}, {engine::Process(), put}, {});
    // Gives the chain of calls time to finish, since nothing here listens for its end. The player
    // must be signed in by then.
    game.Wait(0.2);
  }
  // Brings the list of names up to date before reading their values, so that names written just
  // now are included.
  static SaveKeyValue Registered() {
    RemoteSave::Instance()->Registry().updateSaveKeyData();
    return RemoteSave::Instance()->Registry().GetSaveKeyValue();
  }
};

TEST_F(CloudSaveTest, AFreshFolderGetsEveryValueAndPassesItOn) {
  StartAndSignIn("first");
  UserSaveManager::SetInt("only_here_int", -5);
  UserSaveManager::SetFloat("only_here_float", 0.1f);
  // The same name is written as a number and then as text. Both entries must travel, and the text
  // must be the one found at the end.
  UserSaveManager::SetInt("only_here_text", 1);
  UserSaveManager::SetString("only_here_text", "魔法\n{}");
  UserSaveManager::SetString("Diamond", "77");
  SaveKeyValue uploaded = Registered();
  ASSERT_EQ(Upload(), Answers{true});

  // The second folder uploads what it has received, so the third gets the values at second hand. A
  // value that is restored but not registered would be lost on that leg.
  for (const char* folder : {"second", "third"}) {
    SCOPED_TRACE(folder);
    StartAndSignIn(folder);
    // Set past the write path, so the download has to replace a 4 that the registry was not told
    // of.
    Prefs().SetInt("HasUnlockCityNum", 4);
    // In the answer, where the settings screen makes every holder read its values again.
    SaveKeyValue restored;
    bool done = false;
    RemoteSave::Instance()->DownloadSave({engine::Process(), [&](bool success) {
                                            restored = Registered();
                                            done = success;
                                          }});
    ASSERT_TRUE(game.Until([&] { return done; }));
    // Superset and not equality, because the receiving game may have registered names of its own.
    EXPECT_THAT(restored.intKeyValues, testing::IsSupersetOf(uploaded.intKeyValues));
    EXPECT_THAT(restored.floatKeyValues, testing::IsSupersetOf(uploaded.floatKeyValues));
    EXPECT_THAT(restored.stringKeyValues, testing::IsSupersetOf(uploaded.stringKeyValues));

    // Killed straight after the answer, so the restored values must be on disk by the time success
    // is reported.
    game.Kill();
    game.Start();
    EXPECT_EQ(Prefs().GetString("only_here_text"), "魔法\n{}");
    EXPECT_EQ(Prefs().GetString("Diamond"), "77");
    EXPECT_EQ(Prefs().GetInt("HasUnlockCityNum"), 1);
    uploaded = Registered();
    ASSERT_EQ(Upload(), Answers{true});
  }
}

TEST_F(CloudSaveTest, AFailureAtAnyStepAnswersFalseOnceAndLosesNothing) {
  game.Start();
  // With nothing uploaded yet, a download is a failure and not an empty success.
  EXPECT_EQ(Download(), Answers{false});
  UserSaveManager::SetString("mark", "backed up");
  ASSERT_EQ(Upload(), Answers{true});
  UserSaveManager::SetString("mark", "newer");

  // The failed Put leaves an upload pending, which the next tries have to abort.
  for (const char* call :
       {Backend::kInitiateCall, Backend::kPutCall, Backend::kAbortCall, Backend::kFinalizeCall}) {
    Calls().Fail(call);
    EXPECT_EQ(Upload(), Answers{false}) << call;
  }
  for (const char* call : {Backend::kGetFilesCall, Backend::kGetCall}) {
    Calls().Fail(call);
    EXPECT_EQ(Download(), Answers{false}) << call;
  }
  // None of the failures may touch the local value, and the good download below shows that the
  // backup was not replaced either.
  EXPECT_EQ(Prefs().GetString("mark"), "newer");
  EXPECT_EQ(Download(), Answers{true});
  EXPECT_EQ(Prefs().GetString("mark"), "backed up");
}

TEST_F(CloudSaveTest, ATruncatedBackupWritesNothing) {
  game.Start();
  platform::Bytes payload = SaveKeyValue{{{"mark", 1}}, {}, {{"last", "text"}}}.GetPayload();
  // Three bytes short, so the payload cannot be read to its end. It has to be read in full before
  // the first value is written, or mark would turn up in the save.
  payload.resize(payload.size() - 3);
  PutBackup(payload);

  EXPECT_EQ(Download(), Answers{false});
  // One fetch shows that the failure came from reading the file, and that a damaged file is not
  // fetched again.
  EXPECT_EQ(Calls().Count(Backend::kGetCall), 1);
  EXPECT_FALSE(Prefs().HasKey("mark"));
}

// An upload holds only what its game had written; the rest was at its default there.
TEST_F(CloudSaveTest, AValueThatTheBackupLacksGoesBackToItsDefault) {
  StartAndSignIn("first");
  UserSaveManager::SetInt("both_types", 1);
  UserSaveManager::SetString("both_types", "text");
  ASSERT_EQ(Upload(), Answers{true});
  const std::string identity = Prefs().GetString("UserData");
  // A backup from a version that wrote fewer names, and no identity.
  const SaveKeyValue older{{{"HasUnlockCityNum", 3}}, {}, {{"Money", "5"}}};

  // The first pass downloads this game's own upload. The second puts the older backup in its
  // place, and the values set below are written afresh, since the first download has removed them.
  for (const bool isOlder : {false, true}) {
    SCOPED_TRACE(isOlder ? "an older backup" : "this version's backup");
    if (isOlder) PutBackup(older.GetPayload());
    UserSaveManager::SetInt("written_after_the_upload", 7);
    UserSaveManager::SetString("Diamond", "99");
    // Past the write path: the device's own, which no backup holds.
    Prefs().SetInt("FirstRequested", 1);
    // Through it, but the device's own all the same: the backend gives a gift out once.
    UserSaveManager::SetString("receive_gift_message", R"({"diamond": 5})");
    ASSERT_EQ(Download(), Answers{true});

    EXPECT_FALSE(Prefs().HasKey("written_after_the_upload"));
    EXPECT_FALSE(Prefs().HasKey("Diamond"));
    // The older backup has no such name, so the text goes back to the empty default.
    EXPECT_EQ(Prefs().GetString("both_types"), isOlder ? "" : "text");
    EXPECT_EQ(Prefs().GetInt("HasUnlockCityNum"), isOlder ? 3 : 1);
    EXPECT_EQ(Prefs().GetInt("FirstRequested"), 1);
    // The identity stays the same even when the backup brings none, so the player does not become
    // somebody else.
    EXPECT_EQ(Prefs().GetString("UserData"), identity);
    EXPECT_EQ(Prefs().GetString("receive_gift_message"), R"({"diamond": 5})");
  }
  game.Kill();
  game.Start();
  // The last pass used the older backup, and its 5 must be what the disk holds after a kill.
  EXPECT_EQ(Prefs().GetString("Money"), "5");
  EXPECT_FALSE(Prefs().HasKey("written_after_the_upload"));
}

TEST_F(CloudSaveTest, APendingUploadIsAbortedButNotForEver) {
  const platform::ServiceError pending{platform::BackendError::kFileOperationPending, "pending"};
  game.Start();
  // The first two tries are refused as pending, and each is answered by an abort. The third goes
  // through, which gives two aborts and one Put.
  Calls().Fail(Backend::kInitiateCall, 2, pending);
  EXPECT_EQ(Upload(), Answers{true});
  EXPECT_EQ(Calls().Count(Backend::kAbortCall), 2);
  EXPECT_EQ(Calls().Count(Backend::kPutCall), 1);

  // When the refusals do not stop, the upload has to give up and answer false instead of trying
  // on.
  Calls().Fail(Backend::kInitiateCall, platform::ServiceCalls::kAlways, pending);
  EXPECT_EQ(Upload(), Answers{false});
}

TEST_F(CloudSaveTest, TheRegistrySurvivesADamagedFileAndAFailedWrite) {
  BeforeStart([] { Folder().Write("save_keys.sav", platform::AsBytes("junk")); });
  game.Start();
  const SaveKeyList fallback = RemoteSave::Instance()->Registry().saveKeyData();
  // With the file unreadable, the registry falls back to its built-in names. One entry far down
  // each list is checked, as an order that had shifted would show there.
  EXPECT_EQ(fallback.intKey.at(54), "DiamondUpgradeConfigLevel24");
  EXPECT_EQ(fallback.stringKey.at(26), "store_storage");

  UserSaveManager::SetFloat("new_name", 1);
  // A trip to the background writes the list of names, with new_name in it.
  game.Away(1);
  UserSaveManager::SetFloat("newer_name", 1);
  const auto obstacle = Folder().PathOf("save_keys.sav.new");
  // A directory under this name keeps the new file from being written, so the next trip to the
  // background cannot save the list.
  std::filesystem::create_directory(obstacle);
  game.Away(1);
  std::filesystem::remove(obstacle);
  // The value of newer_name has to be on disk, because the kill saves nothing more.
  Prefs().Flush();
  game.Kill();
  game.Start();
  // Both names must be there after the failed write, in the order in which they were first
  // written.
  EXPECT_THAT(RemoteSave::Instance()->Registry().saveKeyData().floatKey,
              testing::ElementsAre("TimeSinceStart", "new_name", "newer_name"));
}

}  // namespace
}  // namespace services
