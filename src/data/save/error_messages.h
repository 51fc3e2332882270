#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace trm {

class DatabaseError;

// What the save store's error page says, in markup.

inline constexpr const char* kMasterMissingMessage = "マスターデータが存在しません";
inline constexpr const char* kRestoreSuccessMessage =
    "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。";
inline constexpr const char* kRestoreFailureMessage = "バックアップデータから復旧できませんでした。";
inline constexpr const char* kRestoreLabel = "バックアップデータを使う";
inline constexpr const char* kRestoreToCardLabel = "バックアップデータをSDカードにコピー";

std::string freeSpaceMessage(std::uint64_t freeBytes);
std::string writeFailureMessage(std::uint64_t freeBytes);
std::string masterFailureMessage(int code);
std::string saveDataMessage(int code, const std::filesystem::path& backup);
std::string removableStorageMessage(const std::filesystem::path& backup);
std::string sqlErrorMessage(const std::string& sql, const std::string& parameters, const DatabaseError& error);

/// When the file was last written, in local time: "2024年3月5日 9時7分2秒".
std::string fileDateToString(const std::filesystem::path& file);

}  // namespace trm
