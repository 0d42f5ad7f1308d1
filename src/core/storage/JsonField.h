// Member lists for JSON records: one declaration of a class's stored members drives both directions.
//
// A class names its stored members once, in order, and gets JSON conversion from that list:
//
//     struct RankEntry {
//         std::string name;
//         int score = 0;
//         float ratio = 1.0f;
//         ORVANE_JSON_FIELDS(RankEntry, name, score, ratio)
//     };
//
// Each listed name is either a data member or a property: a getter `T name() const` with a setter
// `void name(T)` of the same name. A property is written through its getter and read back through
// its setter; the getter must be const and free of side effects, since reading calls it for the
// starting value (a getter that filled or saved a missing value would change a record mid-load).
// Members are written in list order. On reading, a member absent from the JSON keeps
// the value the object already has (its constructor's), and JSON members not in the list are
// ignored, so a class can gain members while old JSON still reads.
//
// Values use nlohmann-json's own conversions (numbers, text, booleans, enumerations as numbers,
// vectors, string-keyed maps, nested classes with their own list), with these changes: a float is
// written as the shortest text that reads back as the same float (0.1f gives 0.1, not
// 0.10000000149011612), also inside vectors, arrays and maps; a std::array reads the elements
// present, keeping its values beyond a shorter JSON array and ignoring those beyond its length; a
// map keyed by an integer or an enumeration is an object keyed by the number's decimal text
// ({"7": ...}); a std::optional is null when empty; and a whole number out of its member's range
// (or a fraction beyond it) is refused with std::out_of_range instead of wrapping, as is a number
// beyond a float member's range instead of becoming infinite. A member type of your own
// converts through its own ORVANE_JSON_FIELDS, or through to_json/from_json functions found by
// argument-dependent lookup (see nlohmann-json's documentation).
#pragma once
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Orvane::Data {

class JsonField {
public:
    /// The double whose shortest text is the float's shortest text.
    static double ShortestFloat(float value) {
        if (!std::isfinite(value)) return static_cast<double>(value);
        char buf[32];
        auto written = std::to_chars(buf, buf + sizeof buf, value);
        double result = 0;
        std::from_chars(buf, written.ptr, result);
        return result;
    }

    template <class J, class T>
    static void Write(J& j, const T& value) {
        if constexpr (std::is_same_v<T, float>) {
            j = ShortestFloat(value);
        } else if constexpr (IsSequence<T>::value) {
            j = J::array();
            for (const auto& element : value) Write(j.emplace_back(), element);
        } else if constexpr (IsStringMap<T>::value) {
            j = J::object();
            for (const auto& [key, element] : value) Write(j[key], element);
        } else if constexpr (IsNumberMap<T>::value) {
            j = J::object();
            for (const auto& [key, element] : value) Write(j[NumberKeyText(key)], element);
        } else if constexpr (IsOptional<T>::value) {
            if (value) Write(j, *value);
            else j = nullptr;
        } else {
            j = value;
        }
    }

    template <class J, class T>
    static void Read(const J& j, T& value) {
        if constexpr (std::is_same_v<T, float>) {
            value = ReadFloat(j);
        } else if constexpr (IsStdArray<T>::value) {
            Expect(j.is_array(), "array");
            for (size_t i = 0; i < value.size() && i < j.size(); ++i) Read(j[i], value[i]);
        } else if constexpr (IsSequence<T>::value) {
            Expect(j.is_array(), "array");
            T result;
            for (const auto& element : j) {
                typename T::value_type item{};
                Read(element, item);
                result.push_back(std::move(item));
            }
            value = std::move(result);
        } else if constexpr (IsStringMap<T>::value) {
            Expect(j.is_object(), "object");
            T result;
            for (auto it = j.begin(); it != j.end(); ++it) {
                typename T::mapped_type item{};
                Read(it.value(), item);
                result.emplace(it.key(), std::move(item));
            }
            value = std::move(result);
        } else if constexpr (IsNumberMap<T>::value) {
            Expect(j.is_object(), "object");
            T result;
            for (auto it = j.begin(); it != j.end(); ++it) {
                typename T::mapped_type item{};
                Read(it.value(), item);
                result.emplace(NumberKey<typename T::key_type>(it.key()), std::move(item));
            }
            value = std::move(result);
        } else if constexpr (IsOptional<T>::value) {
            if (j.is_null()) {
                value.reset();
            } else {
                typename T::value_type item{};
                Read(j, item);
                value = std::move(item);
            }
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            value = ReadInteger<T>(j);
        } else {
            j.get_to(value);
        }
    }

    /// A whole number that fits T; a number out of T's range is refused rather than wrapped
    /// (a damaged file or cloud document must not turn 1e20 coins into a negative count).
    template <class T, class J>
    static T ReadInteger(const J& j) {
        using L = std::numeric_limits<T>;
        if (j.is_number_unsigned()) {
            auto u = j.template get<uint64_t>();
            if (u <= static_cast<uint64_t>(L::max())) return static_cast<T>(u);
        } else if (j.is_number_integer()) {
            auto v = j.template get<int64_t>();
            if (std::cmp_greater_equal(v, L::min()) && std::cmp_less_equal(v, L::max())) return static_cast<T>(v);
        } else if (j.is_number_float()) {
            double d = j.template get<double>();
            if (std::isfinite(d) && d >= static_cast<double>(L::min()) && d < static_cast<double>(L::max()) + 1.0)
                return static_cast<T>(d);
        } else {
            T value{};
            j.get_to(value); // raises the library's type error
            return value;
        }
        OutOfRange(j);
    }

    /// A number that fits a float; one beyond it is refused rather than made infinite (which the
    /// JSON of the next save could not hold).
    template <class J>
    static float ReadFloat(const J& j) {
        double d = j.template get<double>();
        // Below this a double rounds to a finite float.
        constexpr double limit = 0x1.ffffffp127;
        if (!std::isfinite(d) || std::fabs(d) >= limit) OutOfRange(j);
        return static_cast<float>(d);
    }

    template <class J>
    [[noreturn]] static void OutOfRange(const J& j) {
        throw std::out_of_range("JSON number " + j.dump() + " is out of range for its member");
    }

    static void Expect(bool ok, const char* kind) {
        if (!ok) throw std::runtime_error(std::string("JSON value is not an ") + kind);
    }

private:
    template <class K>
    static std::string NumberKeyText(K key) {
        if constexpr (std::is_enum_v<K>) return std::to_string(static_cast<std::underlying_type_t<K>>(key));
        else return std::to_string(key);
    }

    /// The key of a number-keyed map from its member name; the whole name must be the number.
    template <class K>
    static K NumberKey(const std::string& text) {
        using N = typename KeyNumber<K>::type;
        N number{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size())
            throw std::runtime_error("JSON map key \"" + text + "\" is not a number");
        return static_cast<K>(number);
    }

    template <class K, bool = std::is_enum_v<K>> struct KeyNumber { using type = K; };
    template <class K> struct KeyNumber<K, true> { using type = std::underlying_type_t<K>; };

    template <class T> struct IsStdArray : std::false_type {};
    template <class T, size_t N> struct IsStdArray<std::array<T, N>> : std::true_type {};
    template <class T> struct IsSequence : IsStdArray<T> {};
    // vector<bool> keeps nlohmann's own handling: its elements are not addressable.
    template <class T, class A> struct IsSequence<std::vector<T, A>> : std::bool_constant<!std::is_same_v<T, bool>> {};
    template <class T> struct IsStringMap : std::false_type {};
    template <class V, class C, class A> struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
    template <class V, class H, class E, class A>
    struct IsStringMap<std::unordered_map<std::string, V, H, E, A>> : std::true_type {};
    template <class K> static constexpr bool IsNumberKey = (std::is_integral_v<K> && !std::is_same_v<K, bool>) || std::is_enum_v<K>;
    template <class T> struct IsNumberMap : std::false_type {};
    template <class K, class V, class C, class A>
    struct IsNumberMap<std::map<K, V, C, A>> : std::bool_constant<IsNumberKey<K>> {};
    template <class K, class V, class H, class E, class A>
    struct IsNumberMap<std::unordered_map<K, V, H, E, A>> : std::bool_constant<IsNumberKey<K>> {};
    template <class T> struct IsOptional : std::false_type {};
    template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
};

} // namespace Orvane::Data

// Calls macro(x) for each further argument.
#define ORVANE_JSON_PARENS ()
#define ORVANE_JSON_EXPAND(...) ORVANE_JSON_EXPAND4(ORVANE_JSON_EXPAND4(ORVANE_JSON_EXPAND4(ORVANE_JSON_EXPAND4(__VA_ARGS__))))
#define ORVANE_JSON_EXPAND4(...) ORVANE_JSON_EXPAND3(ORVANE_JSON_EXPAND3(ORVANE_JSON_EXPAND3(ORVANE_JSON_EXPAND3(__VA_ARGS__))))
#define ORVANE_JSON_EXPAND3(...) ORVANE_JSON_EXPAND2(ORVANE_JSON_EXPAND2(ORVANE_JSON_EXPAND2(ORVANE_JSON_EXPAND2(__VA_ARGS__))))
#define ORVANE_JSON_EXPAND2(...) ORVANE_JSON_EXPAND1(ORVANE_JSON_EXPAND1(ORVANE_JSON_EXPAND1(ORVANE_JSON_EXPAND1(__VA_ARGS__))))
#define ORVANE_JSON_EXPAND1(...) __VA_ARGS__
#define ORVANE_JSON_FOR_EACH(macro, ...) __VA_OPT__(ORVANE_JSON_EXPAND(ORVANE_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ORVANE_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(ORVANE_JSON_FOR_EACH_AGAIN ORVANE_JSON_PARENS(macro, __VA_ARGS__))
#define ORVANE_JSON_FOR_EACH_AGAIN() ORVANE_JSON_FOR_EACH_STEP

// A listed name that is a data member is read and written in place; any other name is a property.
#define ORVANE_JSON_IS_FIELD_(name) \
    requires { requires std::is_member_object_pointer_v<decltype(&std::remove_cvref_t<S_>::name)>; }

#define ORVANE_JSON_WRITE_ONE_(name)                                  \
    if constexpr (ORVANE_JSON_IS_FIELD_(name))                        \
        ::Orvane::Data::JsonField::Write(j_[#name], s_.name);         \
    else                                                              \
        ::Orvane::Data::JsonField::Write(j_[#name], std::as_const(s_).name());

#define ORVANE_JSON_READ_ONE_(name)                                   \
    if (auto it_ = j_.find(#name); it_ != j_.end()) {                 \
        if constexpr (ORVANE_JSON_IS_FIELD_(name)) {                  \
            ::Orvane::Data::JsonField::Read(*it_, s_.name);           \
        } else {                                                      \
            auto value_ = std::as_const(s_).name();                   \
            ::Orvane::Data::JsonField::Read(*it_, value_);            \
            s_.name(std::move(value_));                               \
        }                                                             \
    }

// The two member templates behind every member list (templates, so that each name is checked for
// being a field or a property only where it is used).
#define ORVANE_JSON_MEMBER_TEMPLATES_(...)                                                 \
    template <class S_, class J_>                                                          \
    static void OrvaneWriteMembers_(const S_& s_, J_& j_) {                                \
        (void)s_;                                                                          \
        if (!j_.is_object()) j_ = J_::object();                                            \
        ORVANE_JSON_FOR_EACH(ORVANE_JSON_WRITE_ONE_, __VA_ARGS__)                          \
    }                                                                                      \
    template <class S_, class J_>                                                          \
    static void OrvaneReadMembers_(S_& s_, const J_& j_) {                                 \
        (void)s_;                                                                          \
        ::Orvane::Data::JsonField::Expect(j_.is_object(), "object");                       \
        ORVANE_JSON_FOR_EACH(ORVANE_JSON_READ_ONE_, __VA_ARGS__)                           \
    }

/// Declares the stored members of a plain class (not a saved record) and its JSON conversion.
#define ORVANE_JSON_FIELDS(Type, ...)                                                      \
    ORVANE_JSON_MEMBER_TEMPLATES_(__VA_ARGS__)                                             \
    template <class J_>                                                                    \
    friend void to_json(J_& j_, const Type& s_) {                                          \
        j_ = J_::object();                                                                 \
        Type::OrvaneWriteMembers_(s_, j_);                                                 \
    }                                                                                      \
    template <class J_>                                                                    \
    friend void from_json(const J_& j_, Type& s_) {                                        \
        Type::OrvaneReadMembers_(s_, j_);                                                  \
    }
