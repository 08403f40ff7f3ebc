#include "network/http/MimeForm.hpp"

#include <stdexcept>

namespace Quorlo::Network {

MimeForm AttachMimeForm(CURL* handle, const std::vector<MultipartFormSection>& sections) {
    MimeForm form(curl_mime_init(handle));
    if (!form) throw std::runtime_error("cannot build a multipart form");
    for (const MultipartFormSection& section : sections) {
        curl_mimepart* part = curl_mime_addpart(form.get());
        if (part == nullptr || curl_mime_name(part, section.name.c_str()) != CURLE_OK ||
            curl_mime_data(part, section.data.data(), section.data.size()) != CURLE_OK ||
            (!section.fileName.empty() && curl_mime_filename(part, section.fileName.c_str()) != CURLE_OK) ||
            (!section.contentType.empty() && curl_mime_type(part, section.contentType.c_str()) != CURLE_OK)) {
            throw std::runtime_error("cannot build the multipart section " + section.name);
        }
    }
    curl_easy_setopt(handle, CURLOPT_MIMEPOST, form.get());
    return form;
}

}  // namespace Quorlo::Network
