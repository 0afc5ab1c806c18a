// Copies the hint count to the remote progress store whenever it changes. Nothing is ever read back.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/statics.h"
#include "platform/http.h"

namespace dozen::Wendary {

class ProgressController : public Component, public Singleton<ProgressController> {
 public:
  /// With none, nothing is sent.
  std::string userID;

  /// Uploads run one after another, so that two cannot each create a record. Until one has been stored, the
  /// record stays due: a failed upload is tried again a few seconds later, and after a restart as soon as the
  /// game opens.
  void UploadProgress();

 protected:
  void OnCreate() override { BecomeInstance(); }
  void OnStart() override;

 private:
  using Method = platform::HttpRequest::Method;

  Routine WorkOffUploads();
  /// Sets `uploaded_` to whether the store now holds the record.
  Routine IEUploadProgress();
  /// To the collection's address followed by `suffix`.
  std::shared_ptr<const platform::HttpResponse> Send(Method method, const std::string& suffix,
                                                     std::string body = "") const;

  decltype(platform::HttpRequest::headers) headers_;
  /// Includes the one that is running.
  int waitingUploads_ = 0;
  bool uploaded_ = false;
};

}  // namespace dozen::Wendary
