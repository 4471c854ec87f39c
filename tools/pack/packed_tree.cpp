#include "pack/packed_tree.h"

#include <openssl/evp.h>

#include <set>

namespace Zarn {

Bytes PackTree(const FileSet& files) {
    Bytes out;
    const auto entry = [&](uint8_t type, const std::string& name) {
        out.push_back(type);
        size_t length = name.size();
        for (; length > 127; length >>= 7) out.push_back(static_cast<uint8_t>(length | 128));
        out.push_back(static_cast<uint8_t>(length));
        out.insert(out.end(), name.begin(), name.end());
    };
    std::set<std::string> folders;
    for (const auto& [path, content] : files) {
        for (size_t slash = path.find('/'); slash != path.npos; slash = path.find('/', slash + 1)) {
            if (folders.insert(path.substr(0, slash)).second) entry(2, path.substr(0, slash));
        }
        entry(1, path);
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(content.size() >> 8 * i));
        out.insert(out.end(), content.begin(), content.end());
    }
    out.push_back(3);
    return out;
}

std::string ToBase64(const Bytes& bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                    static_cast<int>(bytes.size()));
    return text;
}

}  // namespace Zarn
