#pragma once
// Shows a grade as one of several objects, one per grade.

#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"

namespace Zelk {

class ItemTier : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> objects;
    int grade = 0;

    // Hides the previous grade's object and shows this one's (a grade without an object shows none).
    void SetData(int newGrade);
};

}  // namespace Zelk
