#include "games/ballpath/play/progress_controller.h"

#include "engine/device.h"
#include "games/ballpath/rules/progress_record.h"
#include "kit/currency.h"
#include "platform/log.h"

namespace dozen::Wendary {
namespace {

constexpr const char* kCollectionPath = "/parse/classes/GameProgress";

/// Encoding leaves dots alone, and a step of an address that is empty or all dots leads elsewhere.
bool NamesARecord(const std::optional<std::string>& objectId) {
  return objectId && objectId->find_first_not_of('.') != std::string::npos;
}

}  // namespace

void ProgressController::OnStart() {
  kit::CurrencyController::onBalanceChanged().Connect(*this, &ProgressController::UploadProgress);
  headers_ = {{"X-Parse-Application-Id", Device::Current().settings.progressStoreAppId},
              {"Content-Type", "application/json"}};
}

void ProgressController::UploadProgress() {
  if (userID.empty() || Device::Current().settings.progressStoreUrl.empty()) return;
  if (++waitingUploads_ == 1) StartRoutine(WorkOffUploads());
}

Routine ProgressController::WorkOffUploads() {
  for (; waitingUploads_ > 0; --waitingUploads_) co_await IEUploadProgress();
}

Routine ProgressController::IEUploadProgress() {
  const auto query = Send(Method::Get, "?where=" + platform::UrlEncode(WriteUserQuery(userID)));
  while (!query->done) co_await NextFrame();
  if (!query->Succeeded()) {
    Log::Warning("the progress store could not be queried: {}", query->error);
    co_return;
  }

  const QueryData data = ParseQueryData(query->body);
  const bool isNew = data.results.empty();
  Progress record = isNew ? Progress() : data.results.front();
  if (!isNew && !NamesARecord(record.objectId)) {
    Log::Warning("the progress store's record has no usable objectId");
    co_return;
  }
  record.userId = userID;
  record.ruby = kit::CurrencyController::GetBalance();

  const std::string suffix = isNew ? "" : "/" + platform::UrlEncode(*record.objectId);
  const auto write = Send(isNew ? Method::Post : Method::Put, suffix, WriteProgress(record));
  while (!write->done) co_await NextFrame();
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
