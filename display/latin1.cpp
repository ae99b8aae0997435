/*
 * Converts text between UTF-8 and Latin-1, one character at a time. ASCII passes through unchanged
 * both ways, and codes from 0x80 up correspond to two-byte sequences.
 */
#include "display/latin1.h"

std::string latin1FromUtf8(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            i += 1;
            continue;
        }
        // Latin-1 above 0x7F is exactly the two-byte sequences C2 80 .. C3 BF.
        const bool twoByteLatin1 = (lead == 0xC2 || lead == 0xC3) && i + 1 < utf8.size() &&
                                   (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80;
        if (twoByteLatin1) {
            // The lead's low two bits become the top bits of the code: C3 BC gives 0xC0 | 0x3C =
            // 0xFC.
            out += static_cast<char>(((lead & 0x03) << 6) |
                                     (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
            i += 2;
            continue;
        }
        // Skip the whole sequence of a character that Latin-1 does not have.
        i += 1;
        while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) i += 1;
    }
    return out;
}

std::string utf8FromLatin1(std::string_view latin1) {
    std::string out;
    for (const char c : latin1) {
        // Where char is signed, codes from 0x80 up would be negative and pass the ASCII test below
        // without this cast.
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            out += c;
        } else {
            // The reverse split: 0xFC gives C3, then BC.
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}
