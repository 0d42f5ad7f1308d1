// Fuzzes the commit file a stopped batch leaves in the data folder, then the start's recovery.
//
// Input: the bytes of Records.commit. The folder holds a record file, the temporary file of a
// stopped game for it and the temporary file of a live one for another record; a file beside the
// folder stands for everything outside it.
// Checked: recovery never crashes, removes the commit file, changes nothing outside the folder,
// replaces a record only by its own temporary file, makes no other file, and leaves no temporary
// file of a stopped game.
#include <set>

#include "FuzzSupport.h"
#include "core/storage/StorageHelp.h"
#include "engine/Application.h"
#include "engine/Files.h"

using FuzzSupport::Fail;
using Orvane::Data::StorageHelp;

namespace {

namespace fs = std::filesystem;

// Above any pid the kernel hands out: its game is gone. pid 1 always lives.
const std::string kStoppedTemp = "PlayerData.dat.999999999.tmp";
const std::string kLiveTemp = "SettingData.dat.1.tmp";

fs::path Folder() { return FuzzSupport::DataDir() / "data"; }
fs::path Outside() { return FuzzSupport::DataDir() / "outside.dat"; }

void Write(const fs::path& path, std::string_view text) {
    std::string error;
    if (!Engine::Files::WriteAtomic(path, std::string(text), &error)) Fail(error);
}

std::string Read(const fs::path& path) {
    std::string error;
    auto text = Engine::Files::ReadRegularFile(path, &error);
    if (!text) Fail(path.string() + ": " + error);
    return *text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Init();
    Engine::Application::SetPersistentDataPath(Folder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::error_code ec;
    fs::remove_all(Folder(), ec);
    fs::create_directories(Folder());
    Write(Outside(), "outside");
    Write(Folder() / "PlayerData.dat", "old");
    Write(Folder() / kStoppedTemp, "new");
    Write(Folder() / kLiveTemp, "live");
    Write(Folder() / StorageHelp::CommitFileName, FuzzSupport::Text(data, size));

    StorageHelp::Recover();

    if (fs::exists(Folder() / StorageHelp::CommitFileName, ec)) Fail("the commit file is still there");
    for (const auto& entry : fs::directory_iterator(FuzzSupport::DataDir()))
        if (entry.path() != Folder() && entry.path() != Outside()) Fail("made outside the folder: " + entry.path().string());
    if (Read(Outside()) != "outside") Fail("a file outside the folder changed");

    const std::string player = Read(Folder() / "PlayerData.dat");
    if (player != "old" && player != "new") Fail("PlayerData.dat holds what no file held: " + player);
    if (fs::exists(Folder() / kStoppedTemp, ec)) Fail("the stopped game's temporary file is left");
    const bool settingRenamed = fs::exists(Folder() / "SettingData.dat", ec);
    if (settingRenamed && Read(Folder() / "SettingData.dat") != "live") Fail("SettingData.dat holds another file");
    if (settingRenamed == fs::exists(Folder() / kLiveTemp, ec)) Fail("the live game's temporary file is lost or doubled");

    const std::set<std::string> known = {"PlayerData.dat", "SettingData.dat", kLiveTemp, "tessaly.log", "tessaly.log.old"};
    for (const auto& entry : fs::directory_iterator(Folder()))
        if (!known.contains(entry.path().filename().string())) Fail("recovery made " + entry.path().string());
    return 0;
}
