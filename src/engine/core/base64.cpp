/*
 * Converts between bytes and Base64 text with OpenSSL, sizing each buffer for the largest result
 * and cutting it to what was written.
 */
#include "engine/core/base64.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/exception.h"

namespace Tovra {

std::string EncodeBase64(std::span<const uint8_t> bytes) {
    // Each 3 bytes, or part of them, take 4 characters, and the library adds a closing zero: 4
    // bytes need 8 + 1. The returned length leaves out the zero, so resizing drops it.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

Bytes DecodeBase64(std::string_view text) {
    if (text.empty()) return {};
    const std::unique_ptr<EVP_ENCODE_CTX, void (*)(EVP_ENCODE_CTX*)> context(EVP_ENCODE_CTX_new(),
                                                                             &EVP_ENCODE_CTX_free);
    EVP_DecodeInit(context.get());
    // Four characters give at most three bytes, so the text's length is enough.
    Bytes bytes(text.size());
    int most = 0;
    int rest = 0;
    // The library would take a dash for the end of the data.
    if (text.find('-') != text.npos ||
        EVP_DecodeUpdate(context.get(), bytes.data(), &most, AsBytes(text).data(), std::ssize(text)) < 0 ||
        EVP_DecodeFinal(context.get(), bytes.data() + most, &rest) < 0) {
        throw FormatException("The text is not valid Base64");
    }
    bytes.resize(most + rest);
    return bytes;
}

}  // namespace Tovra
