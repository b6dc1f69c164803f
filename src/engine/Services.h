#pragma once

#include <memory>
#include <vector>

namespace Tovrenix {

/// One object per type, owned by the application and destroyed newest first.
class Services {
public:
    ~Services() { Clear(); }

    /// Installs the object that answers for `T`, which may be an interface.
    template <class T>
    T& Provide(std::shared_ptr<T> service) {
        T& provided = *service;
        Store(SlotOf<T>(), std::move(service));
        return provided;
    }

    template <class T>
    T* Find() const {
        const std::size_t slot = SlotOf<T>();
        return slot < bySlot.size() ? static_cast<T*>(bySlot[slot]) : nullptr;
    }

    /// The provided object, or else a default-constructed one that is kept from then on.
    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        return Provide(std::make_shared<T>());
    }

    void Clear();

private:
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }
    static std::size_t NewSlot();
    void Store(std::size_t slot, std::shared_ptr<void> service);

    std::vector<void*> bySlot;
    std::vector<std::shared_ptr<void>> owned;
};

}  // namespace Tovrenix
