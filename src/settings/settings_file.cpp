#include "settings/settings_file.h"

#include <algorithm>

#include "btfile/file_layer.h"
#include "settings/settings_system.h"

namespace {

std::string ProfileSettingsFolder() {
  const std::string profile = SettingsSystem().ProfileFolder();
  if (profile.empty()) return {};
  return profile + PathSeparator + ProfileSubfolder + PathSeparator;
}

std::unique_ptr<bytefile> OpenExisting(const std::string& path) {
  auto file = std::make_unique<bytefile>(path.c_str(), true);
  if (file->IoFailed()) return nullptr;
  return file;
}

void ReadSettings(bytefile& file, TWindowPlace& place, TCommentPolicy& policy) {
  place.Left = file.ReadInt();
  place.Top = file.ReadInt();
  // A cut or hand-edited file must not give a window too small to see or grab.
  place.Width = std::max(file.ReadInt(), MinWindowSize);
  place.Height = std::max(file.ReadInt(), MinWindowSize);
  // Unknown values are kept as they are and written back.
  policy = static_cast<TCommentPolicy>(file.ReadByte());
}

void WriteSettings(bytefile& file, const TWindowPlace& place, TCommentPolicy policy) {
  for (int32_t v : {place.Left, place.Top, place.Width, place.Height}) file.WriteInt(v);
  file.WriteByte(policy);
}

bool OnSomeMonitor(const TWindowPlace& place) {
  return SettingsSystem().OnSomeMonitor(place.Left, place.Top, int64_t{place.Left} + place.Width,
                                        int64_t{place.Top} + place.Height);
}

// Only the work area's far edges count: with a task bar on the left the
// window still stands where it always stood.
void CentreOnWorkArea(TWindowPlace& place) {
  const TScreenRect area = SettingsSystem().WorkArea();
  place.Left = static_cast<int32_t>((int64_t{area.Right} - place.Width) / 2);
  place.Top = static_cast<int32_t>((int64_t{area.Bottom} - place.Height) / 2);
}

// The new bytes go to a temporary file beside the old one, which is replaced
// only once they all reached the disk: a failed write loses nothing.
bool ReplaceWithNewFile(const std::string& target, const TWindowPlace& place, TCommentPolicy policy) {
  const std::string temp = target + ".tmp";
  bytefile file(temp.c_str(), false);
  if (file.IoFailed()) return false;
  WriteSettings(file, place, policy);
  file.Flush();
  if (file.Close() && fileio::FileLayer().Replace(temp.c_str(), target.c_str())) return true;
  fileio::FileLayer().Remove(temp.c_str());
  return false;
}

// For a folder where no new file can be made, or an old file that another
// program holds open, as long as the old file itself can be written. Cut to
// the new length: a longer old file keeps nothing of its own.
bool RewriteInPlace(const std::string& target, const TWindowPlace& place, TCommentPolicy policy) {
  const auto file = OpenExisting(target);
  if (!file) return false;
  WriteSettings(*file, place, policy);
  file->Truncate();
  file->Flush();
  return file->Close();
}

bool SaveInFolder(const std::string& folder, const TWindowPlace& place, TCommentPolicy policy) {
  if (folder.empty()) return false;
  const std::string target = folder + SettingsFileName;
  return ReplaceWithNewFile(target, place, policy) || RewriteInPlace(target, place, policy);
}

// A file there is what the next load reads first.
bool HasSettingsFile(const std::string& folder) {
  return !folder.empty() && OpenExisting(folder + SettingsFileName) != nullptr;
}

}  // namespace

std::string GetHostFolder() { return SettingsSystem().HostFolder(); }

std::unique_ptr<bytefile> OpenSettingsFile(const std::string& name) {
  // An empty folder means it could not be told: not the current folder.
  for (const std::string& folder : {GetHostFolder(), ProfileSettingsFolder()}) {
    if (folder.empty()) continue;
    if (auto file = OpenExisting(folder + name)) return file;
  }
  return nullptr;
}

void PlaceDecisionWindow(TWindowPlace& place, TCommentPolicy& policy) {
  if (place.Left != NotPlaced) return;
  if (const auto file = OpenSettingsFile(SettingsFileName)) ReadSettings(*file, place, policy);
  // A monitor since unplugged must not keep the window out of sight.
  if (place.Left == NotPlaced || !OnSomeMonitor(place)) CentreOnWorkArea(place);
}

bool SaveSettings(const TWindowPlace& place, TCommentPolicy policy) {
  if (place.Left == NotPlaced) return false;  // never loaded: nothing worth keeping
  const std::string hostFolder = GetHostFolder();
  if (SaveInFolder(hostFolder, place, policy)) return true;
  // A copy in the profile would never be read while the old one stands first.
  if (HasSettingsFile(hostFolder)) return false;
  const std::string profileFolder = ProfileSettingsFolder();
  if (profileFolder.empty()) return false;
  SettingsSystem().MakeFolder(profileFolder.substr(0, profileFolder.size() - 1));
  return SaveInFolder(profileFolder, place, policy);
}
