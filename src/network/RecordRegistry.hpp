#pragma once
// Type-erased registry of the answer records, keyed by the record's short type
// name (the last part of its TypeName, the name the answer-code map uses).
//
// Each entry decodes a body into its record (one record or a counted list),
// writes the JSON form for the answer log, and prepares the main-thread
// notification of DataNotificationManager<T> (or <std::vector<T>> for a list).
//
// Register a record once, before the connection decodes its first answer:
//
//   Zelk::Network::RegisterRecord<Rpg::Network::Data::MoveData>();
//
// The common-family records are registered by RegisterCommonRecords(); the RPG
// and Zelk records by RegisterRpgAndZelkRecords() (defined beside those records).
// RecordRegistry::Instance() runs both on first use.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <map>
#include <vector>

#include "foundation/DataNotificationManager.hpp"
#include "network/codec/ByteConverter.hpp"
#include "network/codec/RecordJson.hpp"
#include "network/records/common/ResponseData.hpp"

namespace Zelk::Network {

struct RecordEntry;

// One decoded answer: the record (a T, or a std::vector<T> for a list answer)
// and the entry of its record type.
struct AnswerRecord {
    std::shared_ptr<void> value;
    const RecordEntry* type = nullptr;
    bool isList = false;

    explicit operator bool() const { return value != nullptr; }
};

struct RecordEntry {
    std::string_view typeName;      // short name, as in the answer-code map
    std::string_view fullTypeName;  // namespace and name
    std::type_index type;
    // One record from the reader's cursor (no presence byte), `responseCode` set to `code`.
    AnswerRecord (*decodeOne)(ByteReader& reader, int32_t code);
    // `count` records one after the other; a count of 0 or less gives the empty list.
    AnswerRecord (*decodeList)(ByteReader& reader, int32_t count);
    AnswerRecord (*makeEmptyList)();
    Json (*toJson)(const AnswerRecord& record);
    // The record as a ResponseData, or null when the type does not derive from it.
    std::shared_ptr<ResponseData> (*asResponseData)(const AnswerRecord& record);
    // Fetches the hub of this type (of its list when `list`) on the calling thread and
    // returns the action that notifies it; empty when the hub gives no instance.
    std::function<void()> (*prepareNotify)(int32_t code, const AnswerRecord& record, bool list);
};

std::string_view ShortTypeName(std::string_view fullTypeName);

// `record` as a T: the same object when it is a T (its type is T or derives from
// T), nullptr otherwise. For T = std::vector<E> only a list answer of E matches.
template <class T>
std::shared_ptr<T> AnswerAs(const AnswerRecord& record) {
    if (!record.value || record.type == nullptr) return nullptr;
    if constexpr (IsListV<T>) {
        if (record.isList && record.type->type == std::type_index(typeid(ListElementType<T>))) {
            return std::static_pointer_cast<T>(record.value);
        }
        return nullptr;
    } else {
        if (record.isList) return nullptr;
        if (record.type->type == std::type_index(typeid(T))) return std::static_pointer_cast<T>(record.value);
        if constexpr (std::is_polymorphic_v<T> && (std::is_base_of_v<ResponseData, T> || std::is_base_of_v<T, ResponseData>)) {
            if (auto base = record.type->asResponseData(record)) return std::dynamic_pointer_cast<T>(base);
        }
        return nullptr;
    }
}

class RecordRegistry {
public:
    // The registry, with the built-in records registered on first use.
    static RecordRegistry& Instance();
    // The registry without that step (for registrations made during it).
    static RecordRegistry& Raw();

    // Adds the entry and returns the stored one; a second registration of a short
    // name keeps the first entry.
    const RecordEntry* Add(const RecordEntry& entry);
    // The entry of a short type name, or null.
    const RecordEntry* Find(std::string_view typeName) const;
    template <class T>
    const RecordEntry* Find() const {
        return Find(ShortTypeName(T::TypeName));
    }

private:
    RecordRegistry() = default;
    mutable std::mutex mutex_;
    std::map<std::string, std::unique_ptr<RecordEntry>, std::less<>> entries_;
};

namespace detail {

template <class T>
struct RecordOps {
    // Set by RegisterRecord<T>; saves a lookup per decoded answer.
    inline static const RecordEntry* entry = nullptr;

    static AnswerRecord DecodeOne(ByteReader& reader, int32_t code) {
        auto record = std::make_shared<T>();
        WireCodec<T>::Decode(reader, *record);
        if constexpr (std::is_base_of_v<ResponseData, T>) record->responseCode = code;
        return AnswerRecord{record, entry, false};
    }
    static AnswerRecord DecodeList(ByteReader& reader, int32_t count) {
        auto list = std::make_shared<std::vector<T>>();
        if (count > 0) {
            // The count comes from the header: check it against the body before reserving.
            const std::size_t min = MinWireSize<T>();
            if (min > 0 && static_cast<std::size_t>(count) > reader.Remaining() / min) {
                reader.Fail("list count " + std::to_string(count) + " does not fit in the body");
            }
            // Records without wire fields take no bytes: such a count is bounded instead.
            if (min == 0 && count > ByteReader::kMaxZeroSizeElements) {
                reader.Fail("list count " + std::to_string(count) + " too large");
            }
            if (min > 0) list->reserve(static_cast<std::size_t>(count));
            for (int32_t i = 0; i < count; ++i) WireCodec<T>::Decode(reader, list->emplace_back());
        }
        return AnswerRecord{list, entry, true};
    }
    static AnswerRecord MakeEmptyList() {
        return AnswerRecord{std::make_shared<std::vector<T>>(), entry, true};
    }
    static Json ToJsonForm(const AnswerRecord& record) {
        if (record.isList) return ToJson(*std::static_pointer_cast<std::vector<T>>(record.value));
        return ToJson(*std::static_pointer_cast<T>(record.value));
    }
    static std::shared_ptr<ResponseData> AsResponseData(const AnswerRecord& record) {
        if constexpr (std::is_base_of_v<ResponseData, T>) {
            if (!record.isList && record.type != nullptr && record.type->type == std::type_index(typeid(T))) {
                return std::static_pointer_cast<T>(record.value);
            }
        }
        (void)record;
        return nullptr;
    }
    template <class H>
    static std::function<void()> PrepareFor(int32_t code, const AnswerRecord& record) {
        auto* hub = Quorlo::Common::DataNotificationManager<H>::GetInstance();
        if (hub == nullptr) return {};
        std::shared_ptr<H> typed = AnswerAs<H>(record);
        return [hub, code, typed]() {
            if (typed) {
                hub->Notify(code, typed);
            } else {
                hub->Notify(code, nullptr);
            }
        };
    }
    static std::function<void()> PrepareNotify(int32_t code, const AnswerRecord& record, bool list) {
        return list ? PrepareFor<std::vector<T>>(code, record) : PrepareFor<T>(code, record);
    }
};

}  // namespace detail

// Registers record type T under the short form of T::TypeName.
template <class T>
void RegisterRecord() {
    static_assert(IsRecordV<T>, "only records with a field list can be registered");
    using Ops = detail::RecordOps<T>;
    Ops::entry = RecordRegistry::Raw().Add(RecordEntry{ShortTypeName(T::TypeName), T::TypeName, std::type_index(typeid(T)),
                                               &Ops::DecodeOne, &Ops::DecodeList, &Ops::MakeEmptyList,
                                               &Ops::ToJsonForm, &Ops::AsResponseData, &Ops::PrepareNotify});
}

// The common-family records and the records without content or with one value.
void RegisterCommonRecords();
// Every RPG-family and Zelk-family answer record.
void RegisterRpgAndZelkRecords();

}  // namespace Zelk::Network
