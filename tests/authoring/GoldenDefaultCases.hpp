#pragma once

// The cases of the golden-defaults test: for each class of the model, how to write its default
// instance and how to read a text back through the class and through its family base. The
// table is split over several files so that no one file is heavy to compile.

#include <span>

#include "TestSupport.hpp"
#include "authoring/db/InstanceRow.hpp"
#include "authoring/db/EmptyData.hpp"
#include "authoring/db/ShopItemMetaData.hpp"
#include "authoring/db/ShopMetaData.hpp"
#include "authoring/db/TextMetaData.hpp"
#include "authoring/db/TypeData.hpp"

namespace authoring_test::golden {

namespace M = ZelkEditor::Data::DBModels;
namespace DB = ZelkEditor::Data::DB;

struct Case {
    const char* key;
    Json (*writeDefault)();
    Json (*readAndWrite)(const Json&);
    Json (*readAsFamilyAndWrite)(const Json&);
};

template <class T>
Json WriteDefault() {
    return Write(T{});
}

// A family class read through a field declared with its family's base.
template <class T>
Json ReadAsFamilyAndWrite(const Json& in) {
    if constexpr (IsPolymorphicV<T>) {
        return ReadAndWrite<typename T::FamilyBase>(in);
    } else {
        return ReadAndWrite<T>(in);
    }
}

#define CASE(key, ...) \
    Case { key, &WriteDefault<__VA_ARGS__>, &ReadAndWrite<__VA_ARGS__>, &ReadAsFamilyAndWrite<__VA_ARGS__> }

// The four parts of the table.
std::span<const Case> ValueCases();
std::span<const Case> QuestCases();
std::span<const Case> CombatCases();
std::span<const Case> ItemCases();

}  // namespace authoring_test::golden
