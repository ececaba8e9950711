#pragma once
// Which addresses a download may fetch or be redirected to.
#include <string>

#include "host/result.hpp"

namespace host::net {

// Accepts https to any host, and http only to a loopback host when allowLoopbackHttp is set.
Status checkDownloadUrl(const std::string& url, bool allowLoopbackHttp);

}  // namespace host::net
