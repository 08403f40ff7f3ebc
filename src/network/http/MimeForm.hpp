#pragma once
// Multipart form bodies through libcurl's MIME API: the library writes the boundary, the
// section headers and the closing delimiter.

#include <curl/curl.h>

#include <memory>
#include <vector>

#include "network/http/MultipartFormSection.hpp"

namespace Quorlo::Network {

struct MimeFree {
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};
using MimeForm = std::unique_ptr<curl_mime, MimeFree>;

// The sections, in order, as the form body of `handle` (its content type becomes
// "multipart/form-data; boundary=<generated>"). The form must outlive the transfer.
MimeForm AttachMimeForm(CURL* handle, const std::vector<MultipartFormSection>& sections);

}  // namespace Quorlo::Network
