// An answer as the receive thread handles it: the code picks one declaration of the
// answer-code map, then its body is decoded into the mapped record (one record, or `count`
// records for a list code), written in the answer log's JSON form and handed over to the
// record's hub.
//
// Input: 2 bytes (declaration index, big-endian, taken modulo the map's size), 4 bytes
// (the header's count, big-endian), then the body.

#include "FuzzTargets.hpp"
#include "network/LogForm.hpp"
#include "network/RecordRegistry.hpp"
#include "network/ResponseCodeMap.hpp"
#include "network/codec/ByteReader.hpp"

namespace zelk_fuzz {

int AnswerRecords(const uint8_t* data, std::size_t size) {
    SetUpOnce();
    if (size < 6) return 0;
    const auto table = ResponseCodeMap::BuildResponseTable();
    const ResponseCodeMap& map = table[((std::size_t{data[0]} << 8) | data[1]) % table.size()];
    const int32_t count = Zelk::Network::ReadBigInt32(data + 2);
    const auto* entry = Zelk::Network::RecordRegistry::Instance().Find(map.targetType);
    if (entry == nullptr) __builtin_trap();  // every mapped type is registered
    const bool list = map.parseType == ResponseDataType::List;
    Zelk::Network::ByteReader reader(std::span<const uint8_t>(data + 6, size - 6));
    Zelk::Network::AnswerRecord record;
    try {
        record = list ? entry->decodeList(reader, count) : entry->decodeOne(reader, map.code);
    } catch (const Zelk::Network::DecodeError&) {
        return 0;
    }
    (void)Zelk::Network::LogForm(entry->toJson(record), 4, 64 * 1024, true);
    if (auto handOver = entry->prepareNotify(map.code, record, list)) handOver();
    return 0;
}

}  // namespace zelk_fuzz
