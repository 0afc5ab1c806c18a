// libcurl, loaded by the first request: most runs send none, and linking it and the thirty libraries behind
// it would slow every launch. For the platform layer's own sources only.
#pragma once

#include <curl/curl.h>

namespace dozen::platform {

struct CurlLibrary {
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_global_cleanup) globalCleanup;
  decltype(&curl_global_init) globalInit;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_cleanup) multiCleanup;
  decltype(&curl_multi_info_read) multiInfoRead;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_slist_append) slistAppend;
  decltype(&curl_slist_free_all) slistFreeAll;
};

/// Null when the library is not installed.
const CurlLibrary* Curl();

}  // namespace dozen::platform
