#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/prelude.h"

/// Paths that may begin with a macro for a folder of the device, as in "($builddata)/Localization".
///
/// Path, File and Directory expand the macros of their arguments, read '\' as '/', and give paths back in
/// macro form. They keep no state, so any thread may use them while the engine runs.
namespace Halvane::Path {

inline constexpr char PersistentPath[] = "($persistent)";
inline constexpr char BuildDataPath[] = "($builddata)";
inline constexpr char CachePath[] = "($cache)";
inline constexpr char TempPathFolder[] = "($temppath)";
inline constexpr char TovraAppDataPath[] = "($tovraappdatapath)";
inline constexpr char StaticPath[] = "($static)";
inline constexpr char StreamingAssetsPath[] = "($streamingassets)";

// The operating system's folders. Not every system has them all.
inline constexpr char DesktopPath[] = "($desktop)";
inline constexpr char ProgramsPath[] = "($programs)";
inline constexpr char PersonalPath[] = "($personal)";
inline constexpr char MyDocumentsPath[] = "($mydocuments)";
inline constexpr char FavoritesPath[] = "($favorites)";
inline constexpr char StartupPath[] = "($startup)";
inline constexpr char RecentPath[] = "($recent)";
inline constexpr char SendtoPath[] = "($sendto)";
inline constexpr char StartMenuPath[] = "($startmenu)";
inline constexpr char MyMusicPath[] = "($mymusic)";
inline constexpr char MyComputerPath[] = "($mycomputer)";
inline constexpr char DesktopDirectoryPath[] = "($desktopdirectory)";
inline constexpr char TemplatesPath[] = "($templates)";
inline constexpr char ApplicationDataPath[] = "($applicationdata)";
inline constexpr char LocalApplicationDataPath[] = "($localapplicationdata)";
inline constexpr char InternetCachePath[] = "($internetcache)";
inline constexpr char CookiesPath[] = "($cookies)";
inline constexpr char HistoryPath[] = "($history)";
inline constexpr char CommonApplicationDataPath[] = "($commonapplicationdata)";
inline constexpr char SystemPath[] = "($system)";
inline constexpr char ProgramFilesPath[] = "($programfiles)";
inline constexpr char MyPicturesPath[] = "($mypictures)";
inline constexpr char CommonProgramFilesPath[] = "($commonprogramfiles)";

inline constexpr char PathSeparator = '/';
inline constexpr char DirectorySeparatorChar = '/';
inline constexpr char AltDirectorySeparatorChar = '/';
inline constexpr char VolumeSeparatorChar = '/';

/// The path as the operating system knows it. Throws FileNotFoundException for a macro that is unknown, or
/// whose folder this device does not have.
std::string ConvertPath(std::string_view path);
/// The macro form; the macro with the longest folder wins.
std::string RevertConvertPath(std::string_view path);
std::vector<std::string> RevertConvertPath(std::vector<std::string> paths);
std::string ConvertSeparators(std::string_view path);

/// A rooted second path replaces the first.
std::string Combine(std::string_view path1, std::string_view path2);
std::string GetDirectoryName(std::string_view path);
std::string GetFileName(std::string_view path);
std::string GetFileNameWithoutExtension(std::string_view path);
bool IsPathRooted(std::string_view path);

// These two give no macro form.
std::string GetFullPath(std::string_view path);
std::string GetPathRoot(std::string_view path);

/// With its dot.
std::string GetExtension(std::string_view path);
bool HasExtension(std::string_view path);
/// An empty extension removes it.
std::string ChangeExtension(std::string_view path, std::string_view extension);

std::string GetRandomFileName();
/// The system's temporary folder, with a closing slash.
std::string GetTempPath();
/// Creates an empty file there.
std::string GetTempFileName();

std::string GetInvalidFileNameChars();
std::string GetInvalidPathChars();

}  // namespace Halvane::Path
