/*
 * Provides type-erased callables that can be compared and hashed. A constructor stores its target
 * in one of three places (object plus method bytes, function pointer, shared callable) and sets
 * _invoker to the static function that can read that place back; a call goes through _invoker
 * alone. A null _invoker is the empty state, which the bool test, the nullptr comparison and the
 * call operator check. Equality and Hash read the same five fields, so the two must change
 * together.
 */
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Velto::Tools {

template <class Signature>
class Delegate;

// A copyable callable with equality: either a member function bound to an
// object, a free function, or any other callable. Two delegates are equal when
// they call the same member function on the same object, the same free
// function, or share the same stored callable (copies of one delegate).
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using FunctionPointer = R (*)(Args...);

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    Delegate(FunctionPointer function) {
        if (function != nullptr) {
            _function = function;
            _invoker = &InvokeFunction;
        }
    }

    // Leaves out Delegate itself, so that copying does not wrap one delegate in another, and the
    // plain function pointer, which has its own comparable field.
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> &&
                 !std::is_same_v<std::decay_t<F>, FunctionPointer> && std::is_invocable_r_v<R, F&, Args...>)
    Delegate(F&& callable) {
        using Stored = std::remove_cvref_t<F>;
        // Copies of this delegate share the one stored object, including any state it changes when
        // called. Wrapping the same lambda twice makes two objects and so two unequal delegates.
        _callable = std::make_shared<Stored>(std::forward<F>(callable));
        _invoker = &InvokeCallable<Stored>;
    }

    template <class C, class M>
        requires std::is_base_of_v<M, C>
    Delegate(C* object, R (M::*method)(Args...)) {
        // Converts to the class M that the method pointer belongs to, because InvokeMember casts
        // the stored void* back to M*. With several base classes that address can differ from the
        // one in object.
        BindMember<M>(static_cast<M*>(object), method);
    }

    template <class C, class M>
        requires std::is_base_of_v<M, C>
    Delegate(const C* object, R (M::*method)(Args...) const) {
        BindMember<const M>(static_cast<const M*>(object), method);
    }

    // Delegate<void(int)>::Bind<&Foo::OnX>(&foo)
    template <auto Method, class C>
    static Delegate Bind(C* object) {
        return Delegate(object, Method);
    }

    R operator()(Args... args) const {
        if (_invoker == nullptr) {
            throw std::bad_function_call();
        }
        return _invoker(*this, std::forward<Args>(args)...);
    }

    explicit operator bool() const { return _invoker != nullptr; }

    // The object a member function is bound to; nullptr for other kinds.
    const void* Target() const { return _object; }

    // The whole method buffer is compared, so bytes beyond a shorter method pointer must stay
    // zero, as the field's initialiser leaves them.
    bool operator==(const Delegate& other) const {
        return _invoker == other._invoker && _object == other._object && _function == other._function &&
               _callable == other._callable && std::memcmp(_method, other._method, sizeof(_method)) == 0;
    }
    bool operator==(std::nullptr_t) const { return _invoker == nullptr; }

    std::size_t Hash() const {
        std::size_t h = std::hash<const void*>{}(_object);
        Mix(h, reinterpret_cast<std::size_t>(_invoker));
        Mix(h, reinterpret_cast<std::size_t>(_function));
        Mix(h, std::hash<const void*>{}(_callable.get()));
        // Reads the method bytes a word at a time: with 8-byte pointers and size_t, the 16 bytes
        // give two words.
        for (std::size_t i = 0; i < sizeof(_method); i += sizeof(std::size_t)) {
            std::size_t word = 0;
            std::memcpy(&word, _method + i, sizeof(word));
            Mix(h, word);
        }
        return h;
    }

private:
    using Invoker = R (*)(const Delegate&, Args&&...);
    static constexpr std::size_t MethodStorage = 2 * sizeof(void*);

    template <class M, class Method>
    void BindMember(M* object, Method method) {
        static_assert(sizeof(Method) <= MethodStorage, "member function pointer too large");
        // Nothing has been written yet, so a null object or method leaves the delegate empty.
        if (object == nullptr || method == nullptr) {
            return;
        }
        // The const is dropped for storage only; M keeps it, so InvokeMember calls through a const
        // pointer again.
        _object = const_cast<std::remove_const_t<M>*>(object);
        std::memcpy(_method, &method, sizeof(Method));
        _invoker = &InvokeMember<M, Method>;
    }

    template <class M, class Method>
    static R InvokeMember(const Delegate& self, Args&&... args) {
        Method method;
        std::memcpy(&method, self._method, sizeof(Method));
        return (static_cast<M*>(self._object)->*method)(std::forward<Args>(args)...);
    }

    static R InvokeFunction(const Delegate& self, Args&&... args) {
        return self._function(std::forward<Args>(args)...);
    }

    template <class Stored>
    static R InvokeCallable(const Delegate& self, Args&&... args) {
        return std::invoke(*static_cast<Stored*>(self._callable.get()), std::forward<Args>(args)...);
    }

    // The shifts of the running hash make the result depend on the order in which the values are
    // mixed.
    static void Mix(std::size_t& h, std::size_t value) {
        h ^= value + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    }

    Invoker _invoker = nullptr;
    // Not owned: the bound object must outlive each call made through this delegate or its copies.
    void* _object = nullptr;
    alignas(void*) unsigned char _method[MethodStorage] = {};
    FunctionPointer _function = nullptr;
    std::shared_ptr<void> _callable;
};

// The guides deduce the signature, so Delegate(&foo, &Foo::OnX) needs no template arguments.
template <class C, class M, class R, class... Args>
Delegate(C*, R (M::*)(Args...)) -> Delegate<R(Args...)>;
template <class C, class M, class R, class... Args>
Delegate(const C*, R (M::*)(Args...) const) -> Delegate<R(Args...)>;
template <class R, class... Args>
Delegate(R (*)(Args...)) -> Delegate<R(Args...)>;

}  // namespace Velto::Tools

template <class Signature>
struct std::hash<Velto::Tools::Delegate<Signature>> {
    std::size_t operator()(const Velto::Tools::Delegate<Signature>& d) const { return d.Hash(); }
};
