/*
 * Searches a screen's key bindings for a command, and lists their letters.
 */
#include "core/key_table.h"

KeyCommand commandOf(std::span<const KeyBinding> keys, std::string_view key) {
    if (key.size() != 1) return KeyCommand::None;
    // The capital comes from shifting the letter: 's' - 'a' + 'A' is 'S'.
    for (const KeyBinding& binding : keys)
        if (key[0] == binding.letter || key[0] == binding.letter - 'a' + 'A')
            return binding.command;
    return KeyCommand::None;
}

std::string offeredKeys(std::span<const KeyBinding> keys) {
    std::string letters;
    // Keeps table order: mainDisplayKeys gives "shndix".
    for (const KeyBinding& binding : keys) letters += binding.letter;
    return letters;
}
