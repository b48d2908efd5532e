#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/function.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/type_id.hpp"

namespace platform {

// Names one listener of an event, for removal. 0 is never handed out.
using ListenerId = std::uint64_t;

namespace detail {

template <class... Args>
class EventCallable {
  public:
    virtual ~EventCallable() = default;
    // `receiver` is the live receiver, or nullptr for a listener that has none.
    virtual void Call(Object* receiver, const Args&... args) const = 0;
    // True when both are the same operation (for removal by (receiver, operation) pair).
    virtual bool SameOperation(const EventCallable&) const { return false; }
    // The class of operation that SameOperation compares by; none for other listeners.
    virtual TypeId OperationType() const { return {}; }
};

// The operation part of a (receiver, operation) pair, compared by member pointer alone so that
// a pair added through a derived-class pointer is removed through a base-class one too.
template <class Method, class... Args>
class MethodOperation : public EventCallable<Args...> {
  public:
    explicit MethodOperation(Method method) : method_(method) {}
    bool SameOperation(const EventCallable<Args...>& other) const override {
        return other.OperationType() == OperationType() &&
               static_cast<const MethodOperation&>(other).method_ == method_;
    }
    TypeId OperationType() const final { return TypeId::Of<MethodOperation>(); }

  protected:
    Method method_;
};

template <class Receiver, class Method, class... Args>
class MethodCall final : public MethodOperation<Method, Args...> {
  public:
    using MethodOperation<Method, Args...>::MethodOperation;
    void Call(Object* receiver, const Args&... args) const override {
        std::invoke(this->method_, static_cast<Receiver*>(receiver), args...);
    }
};

template <class... Args>
class FunctionCall final : public EventCallable<Args...> {
  public:
    explicit FunctionCall(platform::Function<void(Args...)> function)
        : function_(std::move(function)) {}
    void Call(Object*, const Args&... args) const override { function_(args...); }

  private:
    platform::Function<void(Args...)> function_;
};

template <class... Args>
class PersistentCall final : public EventCallable<Args...> {
  public:
    explicit PersistentCall(platform::Function<void(Object&, const Args&...)> function)
        : function_(std::move(function)) {}
    void Call(Object* target, const Args&... args) const override { function_(*target, args...); }

  private:
    platform::Function<void(Object&, const Args&...)> function_;
};

}  // namespace detail

// An event with ordered listeners (a button's click: Event<>; a toggle's value: Event<bool>).
//
// Two lists, run in this order by Invoke:
// - persistent listeners, configured in data (a target component and one of its registered
//   methods, bound when the scene or template is loaded);
// - runtime listeners, added by code: (receiver, operation) pairs, or callbacks.
// A listener whose receiver (or target, or owner) has been destroyed is skipped, and runtime
// ones are dropped after the next Invoke. Receivers are held by Ref, never by raw pointer.
//
// Changes made while the event is being invoked (adding, removing, from a listener or from
// code it calls) apply, in the order they were asked for, when the outermost Invoke returns:
// the invoke in progress runs the list as it was when it started. Main thread only.
template <class... Args>
class Event {
  public:
    Event() = default;
    ~Event() {
        if (alive_) *alive_ = false;
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Appends the pair (receiver, method): `method` is a member function of the receiver's
    // class (or a base) taking the event's arguments. The same pair may be added twice, and
    // then runs twice. A null receiver adds nothing and returns 0.
    template <class Receiver, class Method>
    requires std::is_member_function_pointer_v<Method> ListenerId AddListener(Receiver* receiver,
                                                                              Method method) {
        static_assert(std::is_base_of_v<Object, Receiver>, "receivers are engine objects");
        static_assert(std::is_invocable_v<Method, Receiver*, const Args&...>,
                      "the method does not take the event's arguments");
        if (!receiver) return 0;
        return Add(false, {Ref<Object>(receiver), true,
                           std::make_shared<detail::MethodCall<Receiver, Method, Args...>>(method),
                           NextId()});
    }
    template <class Receiver, class Method>
    requires std::is_member_function_pointer_v<Method> ListenerId
    AddListener(const Ref<Receiver>& receiver, Method method) {
        return AddListener(receiver.get(), method);
    }

    // Takes out the first listener equal to the pair (receiver, method), if there is one; does
    // nothing otherwise.
    template <class Receiver, class Method>
    requires std::is_member_function_pointer_v<Method>
    void RemoveListener(Receiver* receiver, Method method) {
        if (!receiver) return;
        Entry key{Ref<Object>(receiver), true,
                  std::make_shared<detail::MethodCall<Receiver, Method, Args...>>(method), 0};
        if (invoking_ > 0)
            pending_.push_back({PendingKind::RemovePair, std::move(key), 0});
        else
            RemovePair(key);
    }
    template <class Receiver, class Method>
    requires std::is_member_function_pointer_v<Method>
    void RemoveListener(const Ref<Receiver>& receiver, Method method) {
        RemoveListener(receiver.get(), method);
    }

    // Appends a callback with no receiver; it runs on every Invoke until removed by its id.
    ListenerId AddListener(platform::Function<void(Args...)> callback) {
        if (!callback) return 0;
        return Add(false, {nullptr, false,
                           std::make_shared<detail::FunctionCall<Args...>>(std::move(callback)),
                           NextId()});
    }
    // Appends a callback that belongs to `owner`: skipped, and dropped, once the owner is
    // destroyed. A null owner adds nothing and returns 0.
    ListenerId AddListener(Object* owner, platform::Function<void(Args...)> callback) {
        if (!owner || !callback) return 0;
        return Add(false, {Ref<Object>(owner), true,
                           std::make_shared<detail::FunctionCall<Args...>>(std::move(callback)),
                           NextId()});
    }
    // Takes out the runtime listener with this id, if it is still there.
    void RemoveListener(ListenerId id) {
        if (id == 0) return;
        if (invoking_ > 0)
            pending_.push_back({PendingKind::RemoveId, {}, id});
        else
            RemoveId(id);
    }
    // Takes out every runtime listener; the persistent ones stay.
    void RemoveAllListeners() {
        if (invoking_ > 0)
            pending_.push_back({PendingKind::RemoveAll, {}, 0});
        else
            runtime_.clear();
    }

    // For the data layer: appends a persistent listener that calls `call` with the target
    // while the target lives.
    void AddPersistentListener(Object* target,
                               platform::Function<void(Object&, const Args&...)> call) {
        if (!target || !call) return;
        Add(true, {Ref<Object>(target), true,
                   std::make_shared<detail::PersistentCall<Args...>>(std::move(call)), NextId()});
    }

    // Runs the persistent listeners, then the runtime ones, each in the order added.
    void Invoke(const Args&... args) {
        if (!alive_) alive_ = std::make_shared<bool>(true);
        const std::shared_ptr<bool> alive = alive_;
        ++invoking_;
        // Neither list changes until the outermost invoke ends, so the sizes hold.
        const std::size_t persistentCount = persistent_.size();
        for (std::size_t i = 0; i < persistentCount; ++i) {
            Run(persistent_[i], args...);
            if (!*alive) return;  // a listener destroyed this event
        }
        const std::size_t runtimeCount = runtime_.size();
        for (std::size_t i = 0; i < runtimeCount; ++i) {
            Run(runtime_[i], args...);
            if (!*alive) return;
        }
        if (--invoking_ == 0) ApplyPending();
    }

    // Runtime listeners that can still run (their receiver, if any, is alive).
    std::size_t ListenerCount() const { return LiveCount(runtime_); }
    std::size_t PersistentListenerCount() const { return LiveCount(persistent_); }

  private:
    struct Entry {
        Ref<Object> receiver;
        bool bound = false;  // has a receiver, so it is skipped once that is gone
        std::shared_ptr<const detail::EventCallable<Args...>> callable;
        ListenerId id = 0;
    };
    enum class PendingKind { AddRuntime, AddPersistent, RemovePair, RemoveId, RemoveAll };
    struct Pending {
        PendingKind kind;
        Entry entry;
        ListenerId id;
    };

    ListenerId NextId() { return ++lastId_; }

    ListenerId Add(bool persistent, Entry entry) {
        const ListenerId id = entry.id;
        if (invoking_ > 0)
            pending_.push_back({persistent ? PendingKind::AddPersistent : PendingKind::AddRuntime,
                                std::move(entry), 0});
        else
            (persistent ? persistent_ : runtime_).push_back(std::move(entry));
        return id;
    }

    void RemovePair(const Entry& key) {
        Object* receiver = key.receiver.get();
        if (!receiver) return;
        for (auto it = runtime_.begin(); it != runtime_.end(); ++it)
            if (it->bound && it->receiver.get() == receiver &&
                it->callable->SameOperation(*key.callable)) {
                runtime_.erase(it);
                return;
            }
    }

    void RemoveId(ListenerId id) {
        std::erase_if(runtime_, [id](const Entry& e) { return e.id == id; });
    }

    static void Run(const Entry& entry, const Args&... args) {
        Object* receiver = entry.receiver.get();
        if (entry.bound && !receiver) return;
        // Held here: the listener may remove itself or destroy what owns this event.
        const auto callable = entry.callable;
        callable->Call(receiver, args...);
    }

    void ApplyPending() {
        auto pending = std::move(pending_);
        pending_.clear();
        for (auto& change : pending) {
            switch (change.kind) {
                case PendingKind::AddRuntime:
                    runtime_.push_back(std::move(change.entry));
                    break;
                case PendingKind::AddPersistent:
                    persistent_.push_back(std::move(change.entry));
                    break;
                case PendingKind::RemovePair:
                    RemovePair(change.entry);
                    break;
                case PendingKind::RemoveId:
                    RemoveId(change.id);
                    break;
                case PendingKind::RemoveAll:
                    runtime_.clear();
                    break;
            }
        }
        std::erase_if(runtime_, [](const Entry& e) { return e.bound && !e.receiver; });
    }

    static std::size_t LiveCount(const std::vector<Entry>& list) {
        std::size_t count = 0;
        for (const Entry& e : list)
            if (!e.bound || e.receiver) ++count;
        return count;
    }

    std::vector<Entry> persistent_;
    std::vector<Entry> runtime_;
    std::vector<Pending> pending_;
    std::shared_ptr<bool> alive_;  // made on first Invoke; false once this event is destroyed
    int invoking_ = 0;
    ListenerId lastId_ = 0;
};

}  // namespace platform
