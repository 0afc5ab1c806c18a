/*
 * Opens libcurl at run time and gathers pointers to its functions in one table, which `Curl` makes
 * on its first call and hands out from then on.
 */
#include "platform/curl_library.h"

#include <optional>

#include "platform/loaded_library.h"

namespace dozen::platform {
namespace {

std::optional<CurlLibrary> Load() {
  FunctionFinder find(dlopen("libcurl.so.4", RTLD_LAZY));
  CurlLibrary curl{};
  find(curl.easyCleanup, "curl_easy_cleanup");
  find(curl.easyGetinfo, "curl_easy_getinfo");
  find(curl.easyInit, "curl_easy_init");
  find(curl.easySetopt, "curl_easy_setopt");
  find(curl.easyStrerror, "curl_easy_strerror");
  find(curl.globalCleanup, "curl_global_cleanup");
  find(curl.globalInit, "curl_global_init");
  find(curl.multiAddHandle, "curl_multi_add_handle");
  find(curl.multiCleanup, "curl_multi_cleanup");
  find(curl.multiInfoRead, "curl_multi_info_read");
  find(curl.multiInit, "curl_multi_init");
  find(curl.multiPerform, "curl_multi_perform");
  find(curl.multiRemoveHandle, "curl_multi_remove_handle");
  find(curl.slistAppend, "curl_slist_append");
  find(curl.slistFreeAll, "curl_slist_free_all");
  // One missing function discards the whole table, so a caller with a pointer need not check
  // single members.
  return find.FoundAll() ? std::optional(curl) : std::nullopt;
}

}  // namespace

const CurlLibrary* Curl() {
  // A failed load is remembered too, as null for the rest of the run.
  static const std::optional<CurlLibrary> curl = Load();
  return curl ? &*curl : nullptr;
}

}  // namespace dozen::platform
