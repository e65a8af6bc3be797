#pragma once

#include <cstdint>
#include <optional>

namespace platform {

/// The app's random numbers: the ids that it makes for orders, messages and redeems, order codes, slogans and
/// shuffles. A phone draws each from the system's cryptographically strong source, so that no two phones make the same
/// ids, however alike their clocks; a test seeds a repeatable sequence instead.
class Random {
public:
    /// Repeatable: one seed gives one sequence, with every compiler.
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// Draws from the system's source.
    [[nodiscard]] static Random fromSystem();

    /// Repeats from `value` on, even a source that drew from the system.
    void seed(std::uint64_t value) { state_ = value; }

    /// A whole number from `lowest` to `highest`, both included, each as likely as the others.
    [[nodiscard]] int between(int lowest, int highest);

private:
    struct SystemSource {};
    explicit Random(SystemSource) {}

    [[nodiscard]] std::uint64_t draw();

    std::optional<std::uint64_t> state_; ///< Absent while the system's source serves.
};

} // namespace platform
