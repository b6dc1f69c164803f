#pragma once

#include <memory>
#include <utility>

namespace Tovrenix {

/// A weak view of an owner's life: cheap to copy, and safe to keep after the owner is gone.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(std::weak_ptr<const void> token) : token(std::move(token)) {}

    bool IsAlive() const { return !token.expired(); }
    bool operator==(const Lifetime& other) const {
        return !token.owner_before(other.token) && !other.token.owner_before(token);
    }

private:
    std::weak_ptr<const void> token;
};

/// What routines, tweens, subscriptions and callbacks belong to: they end when it does.
/// Derive from it, or keep one as a member to cancel a group of them with `Renew`.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Lifetime GetLifetime() const {
        if (!token && !expired) token = std::make_shared<char>();
        return Lifetime(token);
    }

    /// Wraps a callback so that calling it after this owner's end does nothing.
    template <class Function>
    auto Guard(Function function) const {
        return [lifetime = GetLifetime(), function = std::move(function)](auto&&... arguments) mutable {
            if (lifetime.IsAlive()) function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Ends everything that belongs to this owner so far; it can own new things afterwards.
    void Renew() {
        token.reset();
        expired = false;
    }

    /// Ends everything that belongs to this owner, and whatever is given to it from now on.
    void Expire() {
        token.reset();
        expired = true;
    }

private:
    mutable std::shared_ptr<const void> token;
    bool expired = false;
};

/// A pointer that reads as null once its owner has ended. Use it for anything kept across frames
/// that is not your own child.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target(target), lifetime(target ? target->GetLifetime() : Lifetime()) {}

    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return lifetime.IsAlive(); }

private:
    T* target = nullptr;
    Lifetime lifetime;
};

}  // namespace Tovrenix
