/*
 * Sends what the player submits as a chat request, unless it is blank. Start connects the field's
 * submit event to OnSubmit, which asks IsBlank before sending, and IsBlank decodes the UTF-8 text
 * one character at a time.
 */
#include "play/ui/ChatInputView.hpp"

#include <cstdint>

#include "engine/GameObject.hpp"
#include "engine/text/EucKr.hpp"
#include "play/net/PlaySend.hpp"

namespace Zelk::Scene::Play::UI {

namespace {

// The code point of one UTF-8 character; 0xFFFD for a broken sequence.
char32_t Decode(std::string_view c) {
    // Goes through unsigned char so that bytes from 0x80 up are not sign-extended.
    const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(c[i])); };
    switch (c.size()) {
        case 1: return b(0) < 0x80 ? b(0) : 0xFFFD;
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        // The bytes E3 80 80 give 0x3 << 12 with zeros below, which is U+3000, the ideographic
        // space.
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default: return 0xFFFD;
    }
}

// The range ends at U+200A, so the zero-width space U+200B counts as text.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

// Stops at the first character that is not white space; 0xFFFD is not, so broken bytes count as
// text. The loop needs CharacterLength to be at least 1 for non-empty text, or it would never end.
bool ChatInputView::IsBlank(std::string_view utf8) {
    while (!utf8.empty()) {
        const std::size_t n = engine::EucKr::CharacterLength(utf8);
        if (!IsWhiteSpace(Decode(utf8.substr(0, n)))) return false;
        utf8.remove_prefix(n);
    }
    return true;
}

engine::Task<void> ChatInputView::Start() {
    if (auto* field = inputField.Get()) field->onSubmit.AddListener([this] { OnSubmit(); }).AddTo(*this);
    return {};
}

void ChatInputView::OnSubmit() {
    auto* field = inputField.Get();
    // Blank text stays in the field; other text is sent untrimmed.
    if (field == nullptr || IsBlank(field->text())) return;
    PlaySend::Send(QuorloRequestCode::REQUEST_CODE_CHAT, field->text());
    field->SetText("");
}

}  // namespace Zelk::Scene::Play::UI
