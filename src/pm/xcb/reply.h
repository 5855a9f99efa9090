// Owns a reply (or any block) xcb handed over with malloc.
#pragma once

#include <cstdlib>
#include <memory>

namespace pm::xcb {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

}  // namespace pm::xcb
