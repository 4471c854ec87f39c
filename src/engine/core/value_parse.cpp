/*
 * Turns JSON text into a Value by letting the parser report each token to a handler that keeps its
 * own stack of unfinished containers. An opening bracket pushes a container, a scalar goes into
 * the top one, and a closing bracket pops the top and adds it to the one below. With the stack
 * empty, what is added becomes the result.
 */
#include <nlohmann/json.hpp>

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/core/value.h"

namespace Tovra {
namespace {

/// Builds a Value from the parser's callbacks, without recursion.
class Builder final : public nlohmann::json::json_sax_t {
public:
    explicit Builder(int depthLimit) : depthLimit(depthLimit) {}

    Value Take() { return std::move(result); }

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(number_integer_t number) override { return Add(number); }
    bool number_unsigned(number_unsigned_t number) override {
        // Above 9223372036854775807 the number becomes a double, so 18446744073709551615 is
        // rounded to 18446744073709551616.
        return number > INT64_MAX ? Add(static_cast<double>(number)) : Add(number);
    }
    bool number_float(number_float_t number, const string_t&) override { return Add(number); }
    bool string(string_t& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(size_t) override { return Open(); }
    bool key(string_t& text) override {
        // The member waits with an empty value until Add fills it, and its presence tells Add that
        // this container is an object.
        open.back().members.push_back({std::move(text), {}});
        return true;
    }
    bool end_object() override { return Close(std::move(open.back().members)); }
    bool start_array(size_t) override { return Open(); }
    bool end_array() override { return Close(std::move(open.back().items)); }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        // The library's messages begin with an identifier in brackets, such as
        // "[json.exception.parse_error.101] ", which is dropped.
        throw FormatException(std::string(message.substr(message.find("] ") + 2, 240)));
    }

private:
    /// An array, unless a key has been read into it.
    struct Container {
        Value::Array items;
        Value::Object members;
    };

    bool Open() {
        // Checked before the push: with a limit of 2, "[[1]]" passes and the third bracket of
        // "[[[1]]]" throws.
        if (std::ssize(open) >= depthLimit)
            throw FormatException(Format("nested deeper than {0} levels", depthLimit));
        open.emplace_back();
        return true;
    }

    // Taken by value, so the contents have left the top container before pop_back destroys it.
    bool Close(Value container) {
        open.pop_back();
        return Add(std::move(container));
    }

    bool Add(Value value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().members.empty()) {
            open.back().items.push_back(std::move(value));
        } else {
            open.back().members.back().value = std::move(value);
        }
        return true;
    }

    int depthLimit;
    std::vector<Container> open;
    Value result;
};

}  // namespace

Value Value::Parse(std::string_view text, int depthLimit) {
    Builder builder(depthLimit);
    nlohmann::json::sax_parse(text, &builder);
    return builder.Take();
}

}  // namespace Tovra
