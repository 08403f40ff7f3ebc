#pragma once
// Every live instance of a component type, in the order they were made, without a search
// through all components: a type derives from Registered<T>.

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class Registered {
public:
    // Every instance made and not yet destroyed (attached or not; check IsActiveAndEnabled).
    static std::vector<T*> Instances() {
        std::vector<T*> out;
        out.reserve(List().size());
        for (Registered* r : List()) out.push_back(static_cast<T*>(r));
        return out;
    }

protected:
    // The base pointer is kept (not T*): during construction and destruction this is not a T yet.
    Registered() { List().push_back(this); }
    ~Registered() {
        auto& list = List();
        list.erase(std::find(list.begin(), list.end(), this));
    }
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

private:
    static std::vector<Registered*>& List() {
        static std::vector<Registered*> list;
        return list;
    }
};

}  // namespace engine
