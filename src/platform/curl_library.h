// libcurl, loaded by the first request: most runs send none, and linking it and the thirty libraries behind
// it would slow every launch. For the platform layer's own sources only.
#pragma once

#include <curl/curl.h>

#include "platform/loaded_library.h"

namespace dozen::platform {

#define DOZEN_CURL_FUNCTIONS(F)                  \
  F(easyCleanup, curl_easy_cleanup)              \
  F(easyGetinfo, curl_easy_getinfo)              \
  F(easyInit, curl_easy_init)                    \
  F(easySetopt, curl_easy_setopt)                \
  F(easyStrerror, curl_easy_strerror)            \
  F(globalCleanup, curl_global_cleanup)          \
  F(globalInit, curl_global_init)                \
  F(multiAddHandle, curl_multi_add_handle)       \
  F(multiCleanup, curl_multi_cleanup)            \
  F(multiInfoRead, curl_multi_info_read)         \
  F(multiInit, curl_multi_init)                  \
  F(multiPerform, curl_multi_perform)            \
  F(multiRemoveHandle, curl_multi_remove_handle) \
  F(slistAppend, curl_slist_append)              \
  F(slistFreeAll, curl_slist_free_all)

struct CurlLibrary {
  static constexpr const char* kFile = "libcurl.so.4";
  DOZEN_CURL_FUNCTIONS(DOZEN_LIBRARY_MEMBER)
  void FindAll(FunctionFinder& find) { DOZEN_CURL_FUNCTIONS(DOZEN_LIBRARY_LOOKUP) }
};

/// Null when the library is not installed.
inline const CurlLibrary* Curl() { return Loaded<CurlLibrary>(); }

}  // namespace dozen::platform
