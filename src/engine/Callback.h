#pragma once

#include <concepts>
#include <functional>

namespace engine {

/// A function to be told of something. Whoever has no use for the arguments may leave them all out.
/// Calling an empty one does nothing, and a callback may replace itself while it runs.
template <class... Arguments>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::same_as<Function, Callback> && (std::invocable<Function&, Arguments...> ||
                                                   std::invocable<Function&>)) Callback(Function function) {
        if constexpr (std::invocable<Function&, Arguments...>) {
            function_ = std::move(function);
        } else {
            function_ = [function = std::move(function)](Arguments...) { function(); };
        }
    }

    explicit operator bool() const { return static_cast<bool>(function_); }

    void operator()(Arguments... arguments) const {
        if (const auto function = function_) {
            function(arguments...);
        }
    }

private:
    std::function<void(Arguments...)> function_;
};

}  // namespace engine
