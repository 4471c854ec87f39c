/*
 * Wraps an OpenSSL digest context: the constructor starts it, Add feeds it and Finish reads out
 * the result as text.
 */
#include "engine/core/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

#include "engine/core/exception.h"

namespace Tovra {

Md5::Md5() : context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    // The context already has its owner here, so it is freed when this throws.
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) {
        throw Exception("MD5 is not available");
    }
}

std::string Md5::Of(std::string_view data) {
    Md5 md5;
    md5.Add(data);
    return md5.Finish();
}

void Md5::Add(std::string_view data) { EVP_DigestUpdate(context.get(), data.data(), data.size()); }

std::string Md5::Finish() {
    // An MD5 digest has 16 bytes, each written as two digits.
    std::array<unsigned char, 16> digest{};
    EVP_DigestFinal_ex(context.get(), digest.data(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Tovra
