#pragma once
// One object of a request body: any value the codec can encode (a number, a
// text, a list, a dictionary, a record by value or through a pointer). It is
// written as ByteConverter::ToByteArray(value, false) writes it: a record starts
// with its presence byte 01, an Int32 is its four bytes.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "network/codec/ByteConverter.hpp"
#include "network/codec/RecordJson.hpp"

namespace Zelk::Network {

class RequestObject {
public:
    template <class T>
        requires IsWireKindV<std::decay_t<T>>
    RequestObject(T&& value)  // NOLINT: implicit, so that bodies read {sector, step}
        : impl_(std::make_shared<Model<std::decay_t<T>>>(std::forward<T>(value))) {}
    RequestObject(const char* text) : RequestObject(std::string(text)) {}
    RequestObject(std::string_view text) : RequestObject(std::string(text)) {}

    // Appends the object's encoding; throws EncodeError for a value it cannot write.
    void Encode(ByteWriter& writer) const { impl_->Encode(writer); }
    Json ToJson() const { return impl_->ToJson(); }

private:
    struct Concept {
        virtual ~Concept() = default;
        virtual void Encode(ByteWriter& writer) const = 0;
        virtual Json ToJson() const = 0;
    };
    template <class T>
    struct Model final : Concept {
        explicit Model(T v) : value(std::move(v)) {}
        void Encode(ByteWriter& writer) const override { ByteConverter::Encode(writer, value, false); }
        Json ToJson() const override { return Zelk::Network::ToJson(value); }
        T value;
    };
    std::shared_ptr<const Concept> impl_;
};

}  // namespace Zelk::Network
