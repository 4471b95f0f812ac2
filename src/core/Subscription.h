// A listener list whose subscriptions end when their token dies, so an
// object that listens can never be called after it is gone, whichever of
// the two dies first.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace nilara {

// Ends its subscription when destroyed (or on Reset). Move-only.
class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            cancel_ = std::exchange(other.cancel_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (cancel_) std::exchange(cancel_, {})();
    }

  private:
    std::function<void()> cancel_;
};

class Signal {
  public:
    [[nodiscard]] Subscription Connect(std::function<void()> listener) {
        const int id = state_->next++;
        state_->listeners.emplace(id, std::move(listener));
        // The token may outlive the signal: it then has nothing to end.
        return Subscription([weak = std::weak_ptr<State>(state_), id] {
            if (auto state = weak.lock()) state->listeners.erase(id);
        });
    }

    void Emit() const {
        for (const auto& [id, listener] : state_->listeners) listener();
    }

    size_t Count() const { return state_->listeners.size(); }

  private:
    struct State {
        std::map<int, std::function<void()>> listeners;
        int next = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace nilara
