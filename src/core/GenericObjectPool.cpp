/*
 * Moves reusable nodes between a queue per class and one list of those in use. Both hold handles
 * that turn null when a node is destroyed elsewhere, so lookups have to allow for dead ones.
 * Waiting nodes are inactive children of the pool itself.
 */
#include "core/GenericObjectPool.h"

#include <algorithm>

namespace Tovrenix::Melodrift {

Node* GenericObjectPool::TakePooled(std::type_index type, Node& parent, const Place& where) {
    // Handed-out objects die with their screens.
    std::erase_if(spawnedObjects, [](const Handle<Node>& handle) { return !handle; });
    const auto pool = pooledObjects.find(type);
    while (pool != pooledObjects.end() && !pool->second.empty()) {
        Node* object = pool->second.front().Get();
        pool->second.pop_front();
        // A copy destroyed while waiting is dropped, and the next is tried.
        if (!object) continue;
        object->SetParent(parent);
        object->place = where;
        object->rotation = 0;
        object->SetActive(true);
        return object;
    }
    return nullptr;
}

void GenericObjectPool::Recycle(Node& object) {
    const auto spawned = std::ranges::find(spawnedObjects, &object, &Handle<Node>::Get);
    // A node that is already back in its pool is no longer listed here, so recycling it twice
    // destroys it.
    if (spawned == spawnedObjects.end()) return object.Destroy();
    spawnedObjects.erase(spawned);
    pooledObjects[typeid(object)].emplace_back(&object);
    object.SetActive(false);
    object.SetParent(*this);
}

void GenericObjectPool::RecycleAll() {
    // Loops over a copy, because Recycle erases from spawnedObjects.
    for (const Handle<Node>& handle : Objects(spawnedObjects))
        if (handle) Recycle(*handle);
}

bool GenericObjectPool::IsSpawned(const Node& object) const {
    return std::ranges::count(spawnedObjects, &object, &Handle<Node>::Get) > 0;
}

int GenericObjectPool::CountAllPooled() const {
    int count = 0;
    for (const auto& pool : pooledObjects) count += std::ranges::count_if(pool.second, &Handle<Node>::Get);
    return count;
}

}  // namespace Tovrenix::Melodrift
