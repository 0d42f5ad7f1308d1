// The cipher keys among the settings and the check each must pass before the game or a tool uses it.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class KeySettings {
public:
    struct Key {
        /// The setting, as a "/"-separated path.
        std::string_view path;
        /// The cipher's key length, in bytes.
        size_t bytes;
        /// What the key enciphers, for the message.
        std::string_view use;
    };
    /// Every key the game reads.
    static const std::vector<Key>& All();
    /// The key of a setting path, nullopt for a path that is not a key.
    static std::optional<Key> Find(std::string_view path);

    /// What is wrong with `text` as a key of `bytes` bytes, nullopt when nothing is.
    static std::optional<std::string> ProblemOfText(const std::string& text, size_t bytes);
    /// One line naming the setting, the file that set it and what is wrong with it; nullopt when
    /// the loaded settings hold a good key there.
    static std::optional<std::string> Problem(const Key& key);
    /// The first problem among All().
    static std::optional<std::string> FirstProblem();
};
