/*
 * Converts between UTF-8 and whole characters, and folds case on the latter. TakeCharacter removes
 * one character from the front of its view, or one byte when the sequence is malformed, so
 * decoding always moves forward.
 */
#include "engine/core/unicode.h"

#include <bit>
#include <cstdint>

namespace Tovra {
namespace {

constexpr char32_t Replacement = 0xFFFD;
/// The smallest character that needs that many bytes.
constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    // The leading one bits give the length: 0xC3 starts with two, ASCII has none, and a single one
    // marks a continuation byte, which cannot come first.
    const auto length = static_cast<size_t>(std::countl_one(lead));
    // Only the lead goes for now. If the sequence turns out bad, the bytes after it are decoded
    // afresh.
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return Replacement;

    char32_t c = lead & (0x7F >> length);
    for (char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return Replacement;
        c = c << 6 | (byte & 0x3F);
    }
    // Rejects characters written with more bytes than they need, those beyond Unicode, and
    // surrogates.
    if (c < SmallestOfLength[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return Replacement;
    text.remove_prefix(length - 1);
    return c;
}

char32_t Lower(char32_t c) {
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    // The multiplication sign lies among the Latin capitals but has no small letter.
    if (within(U'A', U'Z') || (within(U'À', U'Þ') && c != U'×') || within(U'Α', U'Ω') || within(U'А', U'Я')) {
        return c + 0x20;
    }
    if (within(U'Ѐ', U'Џ')) return c + 0x50;
    // In these runs each capital comes right before its small letter.
    if (within(U'Ā', U'į') || within(U'Ŋ', U'ŷ') || within(U'Ҋ', U'ҿ')) return c | 1;
    // Here the capitals are odd, so adding the lowest bit moves them on and leaves the even small
    // letters alone.
    if (within(U'Ĺ', U'ň') || within(U'Ź', U'ž')) return c + (c & 1);
    return c;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t c : characters) {
        int length = 4;
        while (length > 1 && c < SmallestOfLength[length]) --length;
        // The low byte holds `length` one bits: for U+00E9 it is 0xC0, and with the top bits 3 the
        // lead becomes 0xC3, followed by 0xA9.
        const char32_t mark = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(mark | c >> (6 * (length - 1)));
        for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
    }
    return text;
}

std::string FoldCase(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& c : characters) c = Lower(c);
    return EncodeUtf8(characters);
}

}  // namespace Tovra
