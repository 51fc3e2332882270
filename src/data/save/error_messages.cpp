/*
 * Builds the Japanese messages of the error page as markup, with <br> for line breaks. Shared
 * pieces supply the error code, the restart steps and the space left, and each public function
 * joins them with its own wording. SQL, parameters and SQLite's descriptions pass through asMarkup
 * first, since they may contain characters that markup would read as tags.
 */
#include "data/save/error_messages.h"

#include <QDateTime>
#include <QFileInfo>

#include "data/save/database.h"
#include "framework/my_util.h"

namespace trm {
namespace {

// Holds steps 1 and 2. saveDataMessage goes on with step 3, so a step added here changes the
// numbering there.
const std::string kRestartSteps =
    "<br>下記の手順を実施して下さい。<br>"
    "<br> 【手順その１】<br>アプリを再起動してください。<br>"
    "<br> 【手順その２】<br>アプリを再起動してもこのエラーが発生する場合は、<br>"
    "端末の電源を再起動し、アプリを起動してください。<br>";

std::string spaceLeft(std::uint64_t bytes) {
    return "<br>残容量：" + MyUtil::numberFormat(std::int64_t(bytes)) + " byte";
}

std::string errorCode(int code) {
    return "<br> エラーコード：" + std::to_string(code) + "\u3000";
}

// toHtmlEscaped leaves the single quote alone. It is replaced afterwards, so that the & of its
// entity is not escaped again: a'<b becomes a&#039;&lt;b.
std::string asMarkup(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped().replace(u'\'', u"&#039;"_qs).toStdString();
}

}  // namespace

std::string freeSpaceMessage(std::uint64_t freeBytes) {
    // The 50MB is only wording; freeBytes is shown and not compared with it here.
    return "空き容量が不足しています。<br>50MB 以上の空き容量が必要です" + spaceLeft(freeBytes);
}

std::string writeFailureMessage(std::uint64_t freeBytes) {
    return "データの書き込みに失敗しました。<br>ストレージの空き容量が不足している可能性があります。" +
           spaceLeft(freeBytes);
}

std::string masterFailureMessage(int code) {
    return errorCode(code) + "マスターデータの読み込みに失敗しました。" + kRestartSteps;
}

std::string saveDataMessage(int code, const std::filesystem::path& backup) {
    return errorCode(code) + "\tセーブデータの読み込みに失敗しました。" + kRestartSteps +
           "<br> "
           "【手順その3】<br>端末を再起動してもこのエラーが発生する場合は、<br>バックアップデータを使用します。<br>"
           "バックアップデータを使用するボタンを押してください。<br>バックアップは  【" +
           fileDateToString(backup) +
           "】 までのデータになります。以降のデータは消失します。<br>"
           "<br>※ボタンを押した後は、<br>画面が切り替わるまでしばらくお待ちください。";
}

std::string removableStorageMessage(const std::filesystem::path& backup) {
    return "SDカードにデータが存在していませんが、本体にバックアップデータが存在します。<br>"
           "バックアップデータを使用する場合はボタンを押してください<br>バックアップファイルの最終更新日時" +
           fileDateToString(backup);
}

std::string sqlErrorMessage(const std::string& sql, const std::string& parameters, const DatabaseError& error) {
    const std::string rule = "<br>-------------------<br>";
    return "SQLエラー" + rule + asMarkup(sql) + " " + rule + "<br>" + asMarkup(parameters) + "<br>" +
           std::to_string(error.code()) + "<br>" + asMarkup(error.message()) + "<br>" + asMarkup(error.what());
}

// A missing file has no valid date and gives the words for "no backup", which then stand in the
// messages where the date would.
std::string fileDateToString(const std::filesystem::path& file) {
    const QDateTime written = QFileInfo(file).lastModified();
    return written.isValid() ? written.toString(u"yyyy年M月d日 H時m分s秒").toStdString() : "バックアップなし";
}

}  // namespace trm
