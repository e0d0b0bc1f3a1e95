// A value or an error, for work that can fail without exceptions.
#pragma once

#include <utility>
#include <variant>

namespace nv {

template <typename E>
struct Err {
    E error;
};

// Decaying the type makes the Err own its error: a const QString& gives Err<QString>.
template <typename E>
Err<std::decay_t<E>> err(E&& e) { return {std::forward<E>(e)}; }

template <typename T, typename E>
class Result {
public:
    // The index picks the side, not the type, so Result<int, int> still tells a value from an
    // error.
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Err<E> e) : m_state(std::in_place_index<1>, std::move(e.error)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Check ok() first: std::get throws std::bad_variant_access when the other side is held.
    const T& value() const& { return std::get<0>(m_state); }
    T& value() & { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }
    const E& error() const& { return std::get<1>(m_state); }
    E&& error() && { return std::get<1>(std::move(m_state)); }

    // The fallback is built by the caller even when it goes unused.
    T valueOr(T fallback) const { return ok() ? value() : std::move(fallback); }

    bool operator==(const Result&) const = default;

private:
    std::variant<T, E> m_state;
};

} // namespace nv
