#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace Tovra {

/// A running MD5 checksum. It tells content apart and finds damage; it is no defence against forgery.
class Md5 {
public:
    Md5();

    static std::string Of(std::string_view data);

    void Add(std::string_view data);
    /// 32 lower-case hexadecimal digits. Nothing may be added afterwards.
    std::string Finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context;
};

}  // namespace Tovra
