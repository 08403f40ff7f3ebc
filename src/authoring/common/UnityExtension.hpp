#pragma once

namespace ZelkEditor::Common::Extensions {

class UnityExtension {
public:
    // The object's component of kind T, added to the object when it has none
    // (for an engine::GameObject or any scene object with GetOrAddComponent<T>()).
    template <class T, class SceneObject>
    static decltype(auto) GetOrAddComponent(SceneObject& object) {
        return object.template GetOrAddComponent<T>();
    }
};

}  // namespace ZelkEditor::Common::Extensions
