#pragma once

#include <deque>
#include <map>
#include <typeindex>
#include <vector>

#include "core/SingletonMono.h"

namespace Tovrenix::Melodrift {

/// Keeps inactive copies of objects that are shown again and again. An object's class is its
/// template; a class without a pool is made and destroyed plainly.
class GenericObjectPool : public SingletonMono<GenericObjectPool> {
public:
    /// Does nothing when the class has a pool already.
    template <class T>
    void CreatePool(int initialPoolSize) {
        const auto [pool, added] = pooledObjects.try_emplace(typeid(T));
        for (int i = 0; added && i < initialPoolSize; ++i) pool->second.emplace_back(&AddInactive<T>({}));
    }

    /// The copy that has waited longest, or a new one. A reused copy is as it was when recycled.
    template <class T>
    T& Spawn(Node& parent, const Place& where = {}) {
        Node* object = TakePooled(typeid(T), parent, where);
        if (!object) object = &parent.Add<T>(where);
        if (pooledObjects.contains(typeid(T))) spawnedObjects.emplace_back(object);
        return static_cast<T&>(*object);
    }

    /// Returns an object to its pool, or destroys it when no pool handed it out.
    void Recycle(Node& object);
    void RecycleAll();
    bool IsSpawned(const Node& object) const;
    int CountAllPooled() const;

    template <class T>
    std::vector<T*> GetPooled() const {
        const auto pool = pooledObjects.find(typeid(T));
        return pool == pooledObjects.end() ? std::vector<T*>() : LiveOnes<T>(pool->second);
    }
    template <class T>
    std::vector<T*> GetSpawned() const {
        return LiveOnes<T>(spawnedObjects);
    }
    template <class T>
    int CountPooled() const {
        return static_cast<int>(GetPooled<T>().size());
    }
    template <class T>
    int CountSpawned() const {
        return static_cast<int>(GetSpawned<T>().size());
    }
    template <class T>
    void RecycleAll() {
        for (T* object : GetSpawned<T>()) Recycle(*object);
    }
    template <class T>
    void DestroyPooled() {
        for (T* object : GetPooled<T>()) object->Destroy();
    }
    template <class T>
    void DestroyAll() {
        RecycleAll<T>();
        DestroyPooled<T>();
    }

private:
    using Objects = std::deque<Handle<Node>>;

    template <class T>
    static std::vector<T*> LiveOnes(const Objects& objects) {
        std::vector<T*> live;
        for (const Handle<Node>& handle : objects)
            if (Node* object = handle.Get(); object && typeid(*object) == typeid(T))
                live.push_back(static_cast<T*>(object));
        return live;
    }
    Node* TakePooled(std::type_index type, Node& parent, const Place& where);

    std::map<std::type_index, Objects> pooledObjects;
    Objects spawnedObjects;
};

}  // namespace Tovrenix::Melodrift
