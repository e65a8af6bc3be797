#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace app_framework {

/// Holds one value of each type that is asked for, made with its defaults at the first use.
class TypedSlots {
public:
    template <class T>
    T& get()
    {
        std::shared_ptr<void>& slot = slots_[typeid(T)];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> slots_;
};

} // namespace app_framework
