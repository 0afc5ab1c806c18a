#include "games/ballpath/play/progress_controller.h"

#include <algorithm>

#include "engine/device.h"
#include "games/ballpath/rules/progress_record.h"
#include "kit/currency.h"
#include "platform/log.h"

namespace dozen::Wendary {
namespace {

constexpr const char* kCollectionPath = "/parse/classes/GameProgress";
/// Set while the store may hold an older hint count than the game, so that a restart sends it.
constexpr const char* kUploadDueKey = "progress_upload_due";
/// After each failure in a row the pause doubles, up to the longest.
constexpr float kFirstRetryPause = 5, kLongestRetryPause = 80;

/// Encoding leaves dots alone, and a step of an address that is empty or all dots leads elsewhere.
bool NamesARecord(const std::optional<std::string>& objectId) {
  return objectId && objectId->find_first_not_of('.') != std::string::npos;
}

/// What failed, with the server's reason when it gave one, for a log line.
std::string Describe(const platform::HttpResponse& answer) {
  if (answer.body.empty()) return answer.error;
  return fmt::format("{}: {}", answer.error, DescribeErrorAnswer(answer.body));
}

}  // namespace

void ProgressController::OnStart() {
  kit::CurrencyController::onBalanceChanged().Connect(*this, &ProgressController::UploadProgress);
  headers_ = {{"X-Parse-Application-Id", Device::Current().settings.progressStoreAppId},
              {"Content-Type", "application/json"}};
  if (Prefs().HasKey(kUploadDueKey)) UploadProgress();
}

void ProgressController::UploadProgress() {
  if (userID.empty() || Device::Current().settings.progressStoreUrl.empty()) return;
  Prefs().SetInt(kUploadDueKey, 1);
  if (++waitingUploads_ == 1) StartRoutine(WorkOffUploads());
}

Routine ProgressController::WorkOffUploads() {
  float pause = kFirstRetryPause;
  while (waitingUploads_ > 0) {
    co_await IEUploadProgress();
    if (uploaded_) {
      --waitingUploads_;
      pause = kFirstRetryPause;
      continue;
    }
    // Each upload sends the count as it is then, so one brings the store up to date.
    waitingUploads_ = 1;
    co_await RealSeconds(pause);
    pause = std::min(2 * pause, kLongestRetryPause);
  }
  Prefs().DeleteKey(kUploadDueKey);
}

Routine ProgressController::IEUploadProgress() {
  uploaded_ = false;
  const auto query = Send(Method::Get, "?where=" + platform::UrlEncode(WriteUserQuery(userID)));
  while (!query->done) co_await NextFrame();
  if (!query->Succeeded()) {
    Log::Warning("the progress store could not be queried: {}; will try again", Describe(*query));
    co_return;
  }

  const std::optional<QueryData> data = ParseQueryData(query->body);
  if (!data) {
    Log::Warning("the progress store's answer to the query cannot be read (status {}, {}); will try again",
                 query->status, DescribeErrorAnswer(query->body));
    co_return;
  }
  const bool isNew = data->results.empty();
  Progress record = isNew ? Progress() : data->results.front();
  if (!isNew && !NamesARecord(record.objectId)) {
    Log::Warning("the progress store's record has no usable objectId; will try again");
    co_return;
  }
  record.userId = userID;
  record.ruby = kit::CurrencyController::GetBalance();

  const std::string suffix = isNew ? "" : "/" + platform::UrlEncode(*record.objectId);
  const auto write = Send(isNew ? Method::Post : Method::Put, suffix, WriteProgress(record));
  while (!write->done) co_await NextFrame();
  if (!write->Succeeded()) {
    Log::Warning("the progress store did not take the record: {}; will try again", Describe(*write));
    co_return;
  }
  uploaded_ = true;
}

std::shared_ptr<const platform::HttpResponse> ProgressController::Send(Method method,
                                                                       const std::string& suffix,
                                                                       std::string body) const {
  const Device& device = Device::Current();
  return device.http.Send({.method = method,
                           .url = device.settings.progressStoreUrl + kCollectionPath + suffix,
                           .headers = headers_,
                           .body = std::move(body)});
}

}  // namespace dozen::Wendary
