/*
 * The serializer writes through an output adapter that appends to the result string, so one pass
 * over the JSON value both produces the text and measures what was cut.
 */
#include "network/LogForm.hpp"

#include <memory>

namespace Zelk::Network {
namespace {

// Keeps the first `limit` bytes written and counts the rest.
class CutOutput : public nlohmann::detail::output_adapter_protocol<char> {
public:
    CutOutput(std::string& out, std::size_t limit, bool dropBackslashes)
        : out_(out), limit_(limit), dropBackslashes_(dropBackslashes) {}

    void write_character(char c) override { Put(&c, 1); }
    void write_characters(const char* s, std::size_t length) override { Put(s, length); }

    std::size_t Dropped() const { return dropped_; }

private:
    void Put(const char* s, std::size_t length) {
        for (std::size_t i = 0; i < length; ++i) {
            // Skipped ahead of the limit check, so a left-out backslash neither uses up the limit
            // nor counts as dropped: with limit 3, a\bcd keeps abc and counts 1.
            if (dropBackslashes_ && s[i] == '\\') continue;
            if (out_.size() < limit_) {
                out_.push_back(s[i]);
            } else {
                ++dropped_;
            }
        }
    }

    std::string& out_;
    std::size_t limit_;
    bool dropBackslashes_;
    std::size_t dropped_ = 0;
};

}  // namespace

std::string LogForm(const Json& json, int indent, std::size_t limit, bool dropBackslashes) {
    std::string text;
    auto output = std::make_shared<CutOutput>(text, limit, dropBackslashes);
    nlohmann::detail::serializer<Json> writer(output, ' ', Json::error_handler_t::replace);
    writer.dump(json, indent >= 0, false, indent >= 0 ? static_cast<unsigned int>(indent) : 0u);
    // Appended straight to the string, past the adapter, so a cut result is longer than the limit
    // by this tail.
    if (output->Dropped() > 0) text += "... " + std::to_string(output->Dropped()) + " bytes more";
    return text;
}

}  // namespace Zelk::Network
